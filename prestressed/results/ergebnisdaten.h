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
    double eta;        // utilisation: M/M_u, raised to xd_quote when larger; -1.0 when the section fails
    double eta_M;      // M_Ed/M_Rd alone (1 / the safety factor of the forces)
    double xd_quote;   // (x/d) / (x/d)_lim of the failure state; 0 when the check takes no x/d limit
    // The bonded tendon layer of the largest strain at the failure state
    // (numbered from 1; 0: none): its total strain (plane plus pre-strain,
    // per mille), the pre-strain and its stress (MN/m²), for the hand check
    // of M_Rd.
    int32_t lage_p;
    double eps_p, eps_pv, sigma_p;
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

// Checks 336..338: shear and torsion (w = web 0, 1).
struct QuerkraftTorsionEintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double h_bz;                // cm
    int32_t massgebend;
    double T_Ed, V_red;         // kNm, kN
    double quote[2];            // per web; web 1's selects the rows
    double rho_l[2];
    double d[2];                // per web the depth of the steel of rho_l and V_Rd,ct, cm (0: the record's d)
    double z;                   // lever arm, cm (the head reads the first entry with one)
    double b_w[2];              // cm
    double V_Rdct[2];
    double as_bQ[2];            // cm²/m
    double as_bT;               // cm²/m
    double A_sl;                // cm²
    double sum_asb[2];          // cm²/m
    double gl447;               // value of equation 4.47
    const Ergebniseintrag* eintrag;
};
struct QuerkraftTorsionErgebnis_Druck {
    int32_t anzahl;
    int32_t massgebend;
    int32_t situation;          // 1..3
    double min_asbQ[2], erf_asb[2];
    double erf_AslT;
    double d, theta, alpha;     // depth of the lever arm of the last entry, cm; degrees
    double V_Rdmax[2], T_Rdmax;
    double V_redmax[2], T_Edmax;
    double interaktion;         // largest value of equation 4.47
    QuerkraftTorsionEintrag* eintraege;
};
// What the table reads of the check point's record.
struct Querkraft_Punktangaben {
    double hebelarm_faktor;
    int32_t hebelarm_modus;     // 2: the nominal cover line
    double nom_c;               // cm
    int32_t platte;             // minimum shear reinforcement as a plate
    double b_zu_h;
};

// Checks 316, 317, 380: principal stresses.  One maximum record per stress
// component and extreme.
struct Hauptspannungswert {
    double wert;               // the principal stress, MN/m²
    double sigma_x;
    double zweiter;            // second normal-stress term (0)
    double Sy, Sz;             // cm³
    double tau_T, tau_Q;
    double z, b;               // cm
    double reserve;
};
inline constexpr int HAUPTSPANNUNG_STUFEN = 31;
// What the principal-stress tables read of the point's section.
struct Hauptspannung_Querschnitt {
    int typ;
    double A_Kern;             // cm²
    double Iz;                 // dm⁴, kind 1
    double h;                  // height (circle: outer diameter), cm
    double di;                 // inner diameter of a circle, cm
    const double* y;           // point set
    const double* z;
    int n;
};
// Checks 316 and 317 (components 0 Q, 1 T, 2 QT; 3..5 the compressive Z1..Z3).
struct Schubeintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    int32_t bereich;           // 0 zone a, else b
    Hauptspannungswert max[6];
    double stufen[6][HAUPTSPANNUNG_STUFEN];
    double Q, T;               // resultant shear force kN, |T| kNm
    double as_Q, as_T, as_ges; // cm²/m
    double z;                  // lever arm, cm
    double tau_Q_max, theta, b_schnitt;  // MN/m², rad, cm
    double bereichswert;
    const Ergebniseintrag* eintrag;
};
struct Schubergebnis_Druck {
    int32_t anzahl;
    int32_t eta_eintrag[6];    // governing extreme per component
    int32_t as_eintrag;        // extreme of the largest stirrups
    double grenze_bereich, grenze_norm, grenze_gebrauch, grenze_QT, grenze_Q, grenze_T, tau_o;
    double eta1, eta2;         // governing utilisation of the tension and compression sets
    Schubeintrag* eintraege;
};
// Check 380.
struct Hauptzugeintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    Hauptspannungswert max[2];  // web 1, web 2
    double sigma[2][HAUPTSPANNUNG_STUFEN];
    int32_t steg;               // governing web 0, 1
    const Ergebniseintrag* eintrag;
};
struct Hauptzugergebnis_Druck {
    int32_t anzahl;
    int32_t massgebend;
    double wert;
    double stufen[HAUPTSPANNUNG_STUFEN];  // heights of the levels, cm
    double fctk005;
    Hauptzugeintrag* eintraege;
};

// Checks 371..373: decompression.
struct Dekompressionseintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double ecke[4];            // corner stresses (second copy)
    double massgebend_spannung;  // the decisive stress
    double quote;
    int32_t markiert;          // -1; 1 on the governing entry
    const Ergebniseintrag* eintrag;
};
struct Dekompressionsergebnis_Druck {
    int32_t anzahl;
    int32_t massgebend;
    int32_t bauzustand;        // construction-stage mode
    double wert;
    double grenze;             // 0.85 f_ctk;0.05, 0 in the normal mode
    Dekompressionseintrag* eintraege;
};

// Checks 321..324: concrete stresses after DIN 4227.
inline constexpr int BETONSPANNUNG_NACHWEISE = 10;
struct Betonspannungseintrag {
    char bezeichnung[ERGEBNIS_BEZEICHNUNG];
    double ecke[4];            // sigma_e1..e4
    double rand[4];            // sigma_r1..r4
    double rand_min, rand_max, ecke_min, ecke_max;
    double schwerpunkt;        // centroid stress
    const Ergebniseintrag* eintrag;
};
struct Betonspannungsergebnis {
    int32_t anzahl;
    int32_t max_eintrag[BETONSPANNUNG_NACHWEISE];  // entry of the maximum of eta1..eta10
    double max_eta[BETONSPANNUNG_NACHWEISE];
    Betonspannungseintrag* eintraege;
};

// Checks 342, 343: fatigue (one governing state of the point).
struct Ermuedungsergebnis_Druck {
    int32_t anzahl;
    int32_t punktart;          // 2 with fehlercode 128: not carried in state II
    int32_t ecke;              // governing corner g
    int32_t spannlage;         // governing tendon layer kp
    int32_t stahlposition;     // governing steel position ks (2 per layer: start, end)
    double cc_faktor, fcd_fat, beton_faktor, alter;
    double faktor_betonstahl, faktor_spannstahl;
    double s_max, s_min;       // strut stresses
    double zul_dsigma_p[ERGEBNIS_SPANNLAGEN];
    double zul_dsigma_s;
    const double* dsigma_s;    // per steel position
    const double* min_zaehler;
    const double* max_zaehler;
    const double* min_faktor;
    const double* max_faktor;
    double dsigma_p[ERGEBNIS_SPANNLAGEN];
    double c_max[4], c_min[4];
    double u_c[4];
    double u_p[ERGEBNIS_SPANNLAGEN];
    const double* u_s;         // per steel position
    double u_cV_max;
    const Ergebniseintrag* massgebend;  // the governing combination
    int32_t fehlercode;        // 128: external load not carried in state II
};
