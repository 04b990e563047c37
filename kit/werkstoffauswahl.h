// Material choice of a prestressed member, footing or punching design: one
// concrete and two reinforcing steels by grade index, with the records the
// index stands for under the old code family (DIN 1045 (7.88) grades) and
// under the new one (kit/werkstoffkennwerte.h).  Defaults, the versioned
// reader, and the DIN 1045 (7.88) grade tables.
#pragma once

#include "kit/werkstoffkennwerte.h"
#include "materials/werkstoffnormfamilie.h"

struct Spannungsdehnungslinie;

inline constexpr int DIN1045_NAME_GROESSE = 20;

// DIN 1045 (7.88) concrete, kN/m².
struct Beton_DIN1045 {
    char name[DIN1045_NAME_GROESSE];
    double beta_WN;   // nominal strength
    double beta_R;    // design compressive strength
    double tau011, tau012, tau02;  // shear stress limits
    double grenze1, grenze2;       // bond stress limits
    double E;
};

// DIN 1045 (7.88) reinforcing steel.
struct Betonstahl_DIN1045 {
    char name[DIN1045_NAME_GROESSE];
    double beta_S;       // yield strength, kN/m²
    double dehnung;      // strain limit 0.005
    double verhaeltnis;  // ratio of tensile to yield strength
    double E;            // 2.1e8 kN/m²
};

inline constexpr int WERKSTOFF_FREI = 999;          // index of a free definition in the file
inline constexpr int BETONINDEX_FREI = 20;          // concrete index after a free definition
inline constexpr int STAHLINDEX_FREI = 5;           // steel index after a free definition
inline constexpr int BETONINDEX_NEU_ERSTER = 5;     // first DIN 1045-1 grade
inline constexpr int STAHLINDEX_NEU_ERSTER = 3;     // first BSt 500 S(A)/(B) grade
inline constexpr int WERKSTOFF_LINIEN = 5;

struct Werkstoffauswahl {
    int betonindex;     // 0..4 old grades; 5.. the DIN 1045-1 grades (index - 5); 20 free
    int stahlindex[2];  // 0..2 old grades; 3, 4 BSt 500 S(A), (B); 5 free
    Beton_DIN1045 beton_alt;
    Betonstahl_DIN1045 stahl_alt[2];
    BetonKennwerte beton;
    StahlKennwerte stahl[2];
    // Lines the strain-solver models leave here (1 design concrete, 2 service
    // concrete, 4 reinforcing steel); owned by the model that made them.
    Spannungsdehnungslinie* linien[WERKSTOFF_LINIEN];
};

// Grade by index; indexes above 3 give "B55" (above 1 "BSt 500 S"),
// negative ones the first grade.
void Set_Beton_DIN1045(Beton_DIN1045* b, int index);
void Set_Betonstahl_DIN1045(Betonstahl_DIN1045* s, int index);
// A free definition met under the old code: the message on standard output
// and "B25" (resp. "BSt 500 S").  Return 1.
int Set_Beton_Ersatz_DIN1045(Beton_DIN1045* b);
int Set_Stahl_Ersatz_DIN1045(Betonstahl_DIN1045* s);

// Defaults: new code C25/30 and twice BSt 500 S(A), old code B25 and twice
// BSt 500 S; the new-code records are always C25/30 and BSt 500 S(A).
int Init_Werkstoffauswahl(Werkstoffauswahl* w, Werkstoffnormfamilie norm);

// Reads the choice through the versioned field reader (file open).  0 done;
// 1 on a failed field, a number beyond its bound (the density within
// KENNWERT_DICHTE_GRENZE, the values not kept within
// KENNWERT_MITGEFUEHRT_GRENZE), an index outside its table (other than
// 999), a lightweight density that is not positive, or a refused free
// definition.
// hoechste_betonversion: BETONKENNWERTE_VERSION_SPANN or _FUND.
[[nodiscard]] int Read_Werkstoffauswahl(Werkstoffauswahl* w, Werkstoffnormfamilie norm, double hoechste_betonversion);
