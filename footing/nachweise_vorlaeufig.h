// Stand-ins for the soil checks and the structural design of the footing
// (stability, bending, punching, unreinforced slab, socket) and for the
// input sheets that later steps of the footing program bring.  Each check
// stand-in writes one note into the notes list of the document (the check
// is not carried out) and answers 0; the sheets change nothing.
#pragma once

#include <cstdio>

int Calc_Durchstanznachweis_Fundament_Vorlaeufig(int n_kollektive);

