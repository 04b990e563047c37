// The scaled reinforcement drawing of the load introduction: the
// cross-section at the loaded end face with the web elevation beside it, and
// the plate in plan; into the document and into the position's plot file,
// whose head (two coordinate systems) the drawing writes itself.
#pragma once

#include <cstdio>

#include "special/lasteinleitung.h"

// The positions of n bars in a zone of the web (distance from the end
// face, m): zone start u, length t, reference length r.  n = 1 ... 3 in the
// zone and towards r; from 4 bars on three groups (returned in gruppen,
// bar counts; 0 for fewer bars).  pos holds n values.
void Calc_Stabpositionen_Steg(double u, double t, double r, int n, double pos[], int gruppen[3]);
// The positions of n plate bars measured from the plate offset: zone start
// a, length t, plate width W.
void Calc_Stabpositionen_Platte(double a, double t, double W, int n, double pos[], int gruppen[3]);

// Both graphic blocks into f; the plot file is written when it can be
// opened.  Returns 1.
int Draw_Bewehrung_Lasteinleitung(FILE* f, const BauteilLasteinleitung* b);
