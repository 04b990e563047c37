// Stand-in for the scaled system sketch of the footing, which a later step
// of the footing program brings: the drawing scale of the footing drawings
// and the system page of the document.  Until then the scale is chosen from
// the footing's size only and the system page holds a short line.
#pragma once

#include <cstdio>

// cm of paper per m of the footing drawings; the drawings of the loads use
// half of it as their scale.
extern double Skizzenmassstab_Faktor;

// Chooses the scale for the current footing (larger side up to 4 m: 4.0,
// else 2.0).
void Calc_Systemskizze_Massstab_Vorlaeufig();

// The system page: a line of the footing's size and the material tables
// (the scaled sketch and the soil profile come with the later step).
int Print_Systemblatt_Vorlaeufig(FILE* stream);

// The sketch of the preview of the slab sheet: the line of the footing's size.
int Draw_Systemskizze_Vorlaeufig(FILE* stream);
