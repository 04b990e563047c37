// The values of the sheet "Köcher" and their checks, apart from the sheet:
// the project file's reader tests a socket read from the file by the same
// checks (Check_Projektdaten_Eingabegrenzen).
#pragma once

#include "footing/model/projektdaten.h"

// The sheet's values: lengths cm, areas cm², the largest diameter mm, and
// the choices as the sheet codes them (alternatives from 1).
struct Koecher_Blatt {
    double wand_oben_x = 0, wand_oben_y = 0, hoehe = 0, tiefe = 0;
    double fuge_x = 0, fuge_y = 0, fuge_fuss = 0, fuge_unten_x = 0, fuge_unten_y = 0;
    double randabstand = 0, randabstand_innen = 0, schenkelabstand = 0;
    double As1 = 0, As3 = 0, durchmesser = 0;
    double stuetze_x = 0, stuetze_y = 0;  // shown only
    double faktor_f = 0, strebenwinkel = 0, bauzustand_N = 0;
    int fuge = 1;       // 1 "verzahnt", 2 "glatt"
    int wand = 2;       // 1 "konstant", 2 "konisch"
    int achsensymmetrisch = 0;
    int modell = 2;     // 1 "Heft 411", 2 "DBV "
    int verbund = 1;    // 1 "gut", 2 "schlecht"
    int stabende = 1;   // 1 "Stabende gerade", 2 "Stabende als Haken"
    int durchstanzen = 0;
    int plattenwerkstoff = 0;  // the column takes the slab's materials
};

// The sheet values of the records (the lower joint widths from the wall
// thicknesses: the inner face narrows the joint over the pocket's depth
// h + t as the wall thickens over h).
void Read_Koecher_Blatt(Koecher_Blatt* b, const Koecherdaten& k, const Stuetzendaten& s, const FundamentDaten& f);

// The values into the records (every other field stays).  The wall
// thickness at the footing top follows from the lower joint width; without
// pocket depth (h + t = 0) it is the top thickness.
void Store_Koecher_Eingaben(const Koecher_Blatt& b, Koecherdaten* k, Stuetzendaten* s);

// 1 when the socket stands on the footing (h >= 0.001 cm).
int Is_Koecher_Aufgesetzt(const Koecher_Blatt& b);

// The choices the values force (the model, constant walls without wall,
// the couplings of the symmetric socket and of constant walls).
void Apply_Koecher_Zwaenge(Koecher_Blatt* b);

// The checks of the sheet in their order: the field codes of every failing
// check (the first one first), and with report != 0 each message through
// Print_Hinweis.  0 when all pass, else the code of the first failing field.
int Check_Koecher_Eingaben(const Koecher_Blatt& b, int report, int* felder = nullptr, int* anzahl = nullptr);
