// Number-field tools of the concrete cover and of the edge distance of the
// reinforcement: min c and delta c from the exposure class of the current
// national-annex page (DIN 1045-1, table 4).  They belong to the materials,
// which know the pages; their menus are handed to number fields like the
// frame's own (frame/float_menue.h), whose common tool sheet they use.
#pragma once

#include "frame/float_menue.h"
#include "materials/nad_seiten.h"

// The record of the edge-distance tool, provided by the sheet that offers
// it (exposure class as the page's entry number 1..11, 0 or less: none).
struct StahlrandabstandDaten {
    int klasse;
    int schalter;     // min c and delta c from the exposure class
    int aenderbar;    // 0: the class stays as it is
    int durchmesser;  // index into the bar diameters
    double min_c, delta_c;  // cm
};

extern const FloatFeldMenue Menue_Betondeckung;
extern const FloatFeldMenue Menue_Stahlrandabstand;

// Where the sheet offering the edge-distance menu puts its record (none: the
// tool does nothing).
extern StahlrandabstandDaten* Stahlrandabstand_Datensatz;
// The national-annex page the two tools read their exposure classes from;
// whoever links the material part points it at the current page.
extern NadMaterialseite* const* Werkzeug_Nad_Seite;

// min c and delta c of a class entry, min c raised to the bar diameter (cm).
void Calc_Tool_Deckung(const NadMaterialseite* seite, int klasse, double dsCm, double* minC,
                       double* deltaC);
// Bar diameter of a list index (mm); indices outside the list give 0.
double Tool_Stabdurchmesser(int index);

int Show_Tool_Betondeckung(int arg);
int Show_Tool_Stahlrandabstand(int arg);
