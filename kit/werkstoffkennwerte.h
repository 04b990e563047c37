// Concrete and reinforcing-steel grade records of the prestressed, footing
// and punching programs: the grade tables of DIN 1045-1 (normal-weight and
// lightweight concrete, BSt 500 S(A)/(B)) and the old grades of DIN 1045
// (7.88), the DIN 1045-1 formulas of the derived concrete values, and the
// text form of a freely defined grade.
//
// Strengths and moduli in kN/m² (12000 = 12 N/mm²), strains as plain ratios
// (-0.0035), densities in kg/m³.
#pragma once

#include <cstdint>

inline constexpr int KENNWERTE_NAME_GROESSE = 50;

struct BetonKennwerte {
    char name[KENNWERTE_NAME_GROESSE];
    double fck;
    double alpha;       // 0.85, lightweight 0.80
    double eps_c1;      // strain at peak stress of the nonlinear law
    double eps_c1u;     // ultimate strain of the nonlinear law
    double eps_c2;      // end of the parabola of the parabola-rectangle law
    double eps_c2u;     // ultimate strain of the parabola-rectangle law
    double n;           // exponent of the parabola
    int32_t leichtbeton;  // 0 normal weight; any other value lightweight
    double dichte;        // 2200 for normal-weight concrete
    int32_t zusatzwert;   // 1 from every grade setter; stored from record version 1.2 on
    double Ecm;
    double reserve;     // 0 from every setter
};

struct StahlKennwerte {
    char name[KENNWERTE_NAME_GROESSE];
    double fyk;
    double ftk;
    double eps_uk;
    double Es;
    double reserve;
};

inline constexpr int BETON_NORMAL_ANZAHL = 15;   // C12/15 .. C100/115
inline constexpr int BETON_LEICHT_ANZAHL = 11;   // LC12/13 .. LC60/66
inline constexpr int BETON_ALT_ANZAHL = 5;       // B15 .. B55
inline constexpr int STAHL_ALT_ANZAHL = 3;       // BSt 220/340, BSt 420 S, BSt 500 S
inline constexpr int STAHL_BST500_ANZAHL = 2;    // BSt 500 S(A), BSt 500 S(B)
inline constexpr double NORMALBETON_DICHTE = 2200.0;

// Highest record version of the free concrete text form a program reads:
// the prestressed program stops at 1.1, the footing and punching programs
// write and read 1.2 (with the further int).
inline constexpr double BETONKENNWERTE_VERSION_SPANN = 1.1;
inline constexpr double BETONKENNWERTE_VERSION_FUND = 1.2;
inline constexpr double STAHLKENNWERTE_VERSION = 1.0;

inline bool Is_Leichtbeton(const BetonKennwerte* b) { return b->leichtbeton != 0; }

// Grade `index` of the normal-weight table (lightweight: of the lightweight
// table).  Returns 1 when the grade was set.  Returns 0 with only flag,
// density and spare set when the index lies outside its table (below 0, 15
// or more, lightweight 11 or more); returns 0 and changes nothing for a
// lightweight density that is not a positive finite number.
int Set_Betonkennwerte(BetonKennwerte* b, int index, int leichtbeton, double dichte);
// Old grade 0..4 as a DIN 1045-1 record ("%s (nicht mehr genormt!)");
// 0 and nothing changed outside 0..4.
int Set_Betonkennwerte_Altnorm(BetonKennwerte* b, int index);
// eps_c1 and eps_c1u for fck, interpolated in the normal-weight table.
void Interpolate_Betondehnungen(double* eps_c1, double* eps_c1u, double fck);
// Old steel 0..2; 0 and nothing changed outside.
int Set_Stahlkennwerte_Altnorm(StahlKennwerte* s, int index);
// BSt 500 S(A) (0) or (B) (1); every index clears the spare, other indexes
// change nothing else (result 0).
int Set_Stahlkennwerte_BSt500(StahlKennwerte* s, int index);

// Bounds of the numbers of the material text forms, by what the sheets that
// enter them can enter: a field of w characters holds at most 10^w - 1,
// either sign, in the units of the sheet.  "FREI DEFINIERT" enters in MN/m²
// and per mille what the records hold in kN/m² and as ratios: f_ck, f_yk and
// f_tk in fields of five characters, the ratio alpha in five, the strains
// in four, the exponent n and the moduli E_cm and E_s in eight; the density
// field of the concrete choice has five (kg/m³).  The values no sheet
// enters (the spare value, the values read and not kept) lie within 1e15.
inline constexpr double KENNWERT_FESTIGKEIT_GRENZE = 99999.0 * 1000.0;
inline constexpr double KENNWERT_VERHAELTNIS_GRENZE = 99999.0;
inline constexpr double KENNWERT_DEHNUNG_GRENZE = 9999.0 / 1000.0;
inline constexpr double KENNWERT_EXPONENT_GRENZE = 99999999.0;
inline constexpr double KENNWERT_MODUL_GRENZE = 99999999.0 * 1000.0;
inline constexpr double KENNWERT_DICHTE_GRENZE = 99999.0;
inline constexpr double KENNWERT_MITGEFUEHRT_GRENZE = 1.0e15;

// One real number through the versioned field reader (kit/versionsdaten.h)
// at the current data version: 0 done; 1 on a failed read or |value| above
// `grenze` (`ziel` unchanged; Get_Versionsdaten_Fehlerstelle names the
// number).
[[nodiscard]] int Read_Kennwert(double* ziel, double grenze);

// Free definitions through the versioned field reader (kit/versionsdaten.h),
// whose file must be open.  0 done; 1 on a failed field, a number beyond its
// bound above, a record newer than hoechste_version (concrete; 1.0 for
// steel), or a value outside its range (strengths, moduli, exponent and
// lightweight density positive, strains of the concrete negative, of the
// steel positive).
[[nodiscard]] int Read_Betonkennwerte_Frei(BetonKennwerte* b, double hoechste_version);
[[nodiscard]] int Read_Stahlkennwerte_Frei(StahlKennwerte* s);

// DIN 1045-1 (kN/m²): Ec0m = 9500 fcm^(1/3); Ecm = (0.8 + 0.2 fcm/88) Ec0m
// with the factor capped at 1.0 (9.1.3); fcm = fck + 8 N/mm².
double Calc_Ecm_DIN1045_1(double fck);
double Calc_Ec0m_DIN1045_1(double fck);
// fctm rounded to 0.1 N/mm², times 0.40 + 0.60 density/2200.
double Calc_fctm_DIN1045_1(double fck, double dichte);
double Calc_fctk005_DIN1045_1(double fck, double dichte);
// Strength development exp(s (1 - sqrt(28/t))), s = 0.38 (class 1), 0.25
// (2), 0.20 (3), 0.21 otherwise; 0 for t <= 0 or t not finite.
double Calc_Festigkeitsentwicklung_beta_cc(double t, int zementklasse);
// -(k f)/E; 0 when |E| < 1e-5.
double Calc_Leichtbeton_Dehnung(double k, double f, double E);
