// Chosen ("provided") reinforcement of the biaxial component: bar rows per
// reinforcement group, stirrups and torsion reinforcement, or free text
// lines.  Kept at the end of the component record and stored with it.
#pragma once

constexpr int ZWEIACHSIG_GRUPPEN = 49;
constexpr int GEWAEHLT_TEXTZEILEN = 10;
constexpr int GEWAEHLT_TEXTLAENGE = 60;  // bytes per line, terminator included

// The bar diameters of every diameter choice, mm.
inline constexpr int STABDURCHMESSER_ANZAHL = 10;
inline constexpr double Stabdurchmesserliste[STABDURCHMESSER_ANZAHL] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32};

struct Bewehrungseintrag {
  int wert;         // bars: count; stirrups: spacing cm; 0 none; negative automatic
  int durchmesser;  // index into Stabdurchmesserliste, -1 none
  double erf;       // requirement the entry was sized for (not stored)
};

struct GewaehlteBewehrungZweiachsig {
  int drucken;
  int schnittigkeit;  // legs 2..6, negative: torsion stirrups as the shear stirrups
  int zeichnung;
  int maskendialog;  // 1 mask dialog, 0 text lines
  int massstab;      // 1 : n, 0 not set
  Bewehrungseintrag stabgruppen[ZWEIACHSIG_GRUPPEN];
  Bewehrungseintrag buegel;
  Bewehrungseintrag torsionsbuegel;
  Bewehrungseintrag torsionslaengs;
  double vorh_as_summe;  // cm², not stored
  int n_zeilen;
  char zeilen[GEWAEHLT_TEXTZEILEN][GEWAEHLT_TEXTLAENGE];
};

// Counts 0, entries 0, the ten text lines empty.
void Clear_Gewaehlte_Bewehrung_Zweiachsig(GewaehlteBewehrungZweiachsig* g);

// "E%d" for the single-bar groups, "L%d" for the line groups, numbered from
// 1 over both kinds.  Static buffer, overwritten by the next call.
const char* Get_Gruppenname(int gruppe, int anzahl_einzelgruppen);
