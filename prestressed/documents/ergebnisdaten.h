// The result records of the checks as the result tables of the check
// document read them: per check the governing values and one entry per
// evaluated extreme, each entry pointing to the engine's result entry it
// came from (group heading, active flag).  The checks fill these records;
// the tables only read them (besides the governing flag they set).
//
// Stresses MN/m² (tension positive), areas cm², lengths cm, forces kN and
// kNm; a utilisation of -1.0 means not determinable.
#pragma once

#include <cstdint>

#include "prestressed/run/nachweisplugin.h"

inline constexpr int ERGEBNIS_BEZEICHNUNG = 20;
inline constexpr int ERGEBNIS_SPANNLAGEN = 50;

// Checks 301 and 331..333: bending ultimate.
struct Biegeeintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double z;          // lever arm, cm
    double Z;          // tension resultant, kN
    double D;          // compression resultant, kN
    double x;          // depth of the compression zone, cm
    double N, My, Mz;  // kN, kNm
    double eta;        // M/M_u; -1.0 when the section fails
    int32_t massgebend;  // -1; 1 on the governing extreme of the table
    int32_t situation;   // 0 (check 301), 1..3
    double eps1, eps3;   // per mille
    const Ergebniseintrag* eintrag;
};
struct Biegeergebnis {
    int32_t anzahl;
    int32_t situation;   // 0 check 301, 1..3 checks 331..333
    int32_t massgebend;  // the record's governing entry
    int32_t iterieren;   // the check was asked to add reinforcement
    double eta;          // governing utilisation
    Biegeeintrag* eintraege;
};

// Check 341: robustness reinforcement (edges 0 top, 1 right, 2 bottom, 3 left).
struct Robustheitseintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double zs[4];
    double sigma[4];       // corner e
    double sigma_nH[4];    // edge middle under the non-frequent combination and P'
    double M_rep[4];       // MNm
    double As_erf[4];
    double As_vorh[4];
    double fctk005;
    int32_t rand;          // governing edge
    const Ergebniseintrag* eintrag;
};
struct Robustheitsdaten {
    int32_t anzahl;
    int32_t massgebend;
    double wert;           // governing utilisation
    Robustheitseintrag* eintraege;
};

// Check 364: prestressing-steel stresses.
struct Spannstahleintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double sigma_p[ERGEBNIS_SPANNLAGEN];
    double quote;          // utilisation; negative: the load cannot be carried
    int32_t massgebend;
    int32_t zeilenlage;    // layer of the row in output kinds 2 and 3
    int32_t urteilslage;   // layer quoted by the verdict
    const Ergebniseintrag* eintrag;
};
struct Spannstahlergebnis {
    int32_t anzahl;
    int32_t massgebend;
    double wert;
    double sigma_po[ERGEBNIS_SPANNLAGEN];
    double sigma_zul[ERGEBNIS_SPANNLAGEN];
    Spannstahleintrag* eintraege;
};

// Checks 311 and 351..355: minimum reinforcement for crack control.
struct Mindestbewehrungslage {
    double h_ct, A_ct, sigma_c, k1, k_c, k;
    double A_p, As_vorh, As_erf;
    double sigma_s, xi1, quote;
    double sigma_slt;      // edge stress
    const char* name;
};
inline constexpr int MINDESTBEWEHRUNG_TEILE = 8;
struct Mindestbewehrungseintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double quote;
    int32_t massgebend;
    Mindestbewehrungslage teil[MINDESTBEWEHRUNG_TEILE];
    const Ergebniseintrag* eintrag;
};
struct Mindestbewehrungsdaten {
    int32_t anzahl;
    int32_t teile;
    int32_t massgebend;
    double k_zt;           // checks 351..355
    double fct_eff;
    double wert;           // governing utilisation
    Mindestbewehrungseintrag* eintraege;
};

// Checks 360..362 (and 361 with the reinforcing steel): stress limits.
struct Randspannungseintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double sigma[4];           // corner stresses
    double sigma_s_min, sigma_s_max;
    double sigma_c_min;
    double quote;              // negative: the load cannot be carried
    int32_t massgebend;
    int32_t lage_min, lage_max;  // layers of sigma_s_min, sigma_s_max (from 0)
    const Ergebniseintrag* eintrag;
};
struct Randspannungsergebnis {
    int32_t anzahl;
    double L1;                 // permitted concrete compression (positive)
    double L2;                 // permitted steel stress (check 361)
    double sigma_s_max;        // of the point
    double sigma_c_min;        // of the point
    Randspannungseintrag* eintraege;
};

// Checks 351..355: crack widths.
inline constexpr int RISSBREITE_ZEILEN = 8;
struct Rissbreitenlage {
    double sigma_s;            // MN/m²
    double rho_eff;            // fraction
    double deps;               // eps_sm - eps_cm, fraction
    double sr_max;             // mm
    double wk;                 // mm
    double hc_ef;              // cm
    double ds;                 // mm
    double rho_tot;            // fraction
    double quote;              // negative: the load cannot be carried
    const char* ort;
};
struct Rissbreiteneintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double quote;
    int32_t massgebend;
    Rissbreitenlage zeile[RISSBREITE_ZEILEN];
    const Ergebniseintrag* eintrag;
};
struct Rissbreitendaten {
    int32_t anzahl;
    int32_t zeilen;            // rows per entry (at most 8)
    int32_t massgebend;
    double fct_eff, k_zt;
    double wk_zul;             // mm
    double wert;               // governing utilisation
    Rissbreiteneintrag* eintraege;
};
