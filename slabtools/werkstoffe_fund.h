// Materials of the footing and punching designs: partial safety factors by
// design situation (DIN 1045-1 5.3.3), the lightweight-concrete factor,
// rounding up, the material group of the project file and of freely defined
// grades, the printed material block, and the grade conversion when the
// design code goes back to DIN 1045 (7.88).
#pragma once

#include "kit/werkstoffauswahl.h"

#include <cstdio>

enum Bemessungssituation : int {
    SITUATION_STAENDIG = 0,          // permanent and transient
    SITUATION_AUSSERGEWOEHNLICH = 1, // accidental
    SITUATION_FREI = 2,              // factors entered by hand
};

enum Stahlblockart : int {
    STAHLBLOCK_EINFACH = 0,
    STAHLBLOCK_BIEGUNG = 1,
    STAHLBLOCK_SCHUB = 2,
};

inline constexpr double WERKSTOFFAUSWAHL_VERSION = 1.0;

// Reinforcing steel: 1.0 accidental, 1.15 for every other situation.
double Get_Gamma_S_Situation(int situation);
// Concrete: 1.3 accidental, else 1.5, times 1/(1.1 - fck/500) (fck in
// MN/m²) where that exceeds 1 (high-strength concrete).  fck in kN/m².
double Get_Gamma_C_Situation(double fck, int situation);
// eta1 = 0.40 + 0.60 rho/2200 (rho in kg/m³).
double Calc_Eta1_Leichtbeton(double dichte);
// The smallest whole number not below x.
double Round_Up(double x);

// A free grade record in the typed value format (current output); 0, or 1
// at the first failed field.
[[nodiscard]] int Write_StahlKennwerte(const StahlKennwerte* s);
[[nodiscard]] int Write_BetonKennwerte_Fund(const BetonKennwerte* b);
// The material selection as the project file holds it (read back by
// Read_Werkstoffauswahl of the kit with BETONKENNWERTE_VERSION_FUND).
[[nodiscard]] int Write_Werkstoffauswahl(const Werkstoffauswahl* w, Werkstoffnormfamilie norm);

// The material block of a document; a title (or none) is underlined above.
// Returns 0 (nothing for a null stream).
int Print_Werkstoffe(FILE* stream, const Werkstoffauswahl* w, Werkstoffnormfamilie norm, const char* titel);
void Print_BetonKennwerte(FILE* stream, const BetonKennwerte* b);
void Print_StahlKennwerte(FILE* stream, const StahlKennwerte* s, int art);

// The DIN 1045 (7.88) grade for a grade index; with a part name, the change
// is reported through Print_Meldung ("Betongüte C45/55 (Fundament) wird in
// B25 geändert").
int Convert_Betonguete_Altnorm(int index, const char* bauteil);
int Convert_Stahlguete_Altnorm(int index, const char* bauteil);

// Names of the grade indexes ("" for the free and unknown ones).
const char* Get_Betonname_Neu(int index);
