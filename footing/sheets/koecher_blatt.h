// The sheet "Köcher": the socket of a socket footing and the precast column
// in it.  Four tabs (the x/z and y/z sections with the wall thicknesses,
// height, depth and joints; the edge distances of the column and socket
// bars; the column bars), the panel of the design parameters (joint, walls,
// model with its parameters, punching check of the construction state) and
// the column's concrete and steel (or those of the slab).
//
// The sheet works on copies of FundamentDaten, Koecherdaten and
// Stuetzendaten and on sheet values in cm, cm² and mm; only a confirmed and
// checked OK converts and stores them (Berechnung_Veraltet = 1).  Cancel
// leaves every record and the flag as they were; the preview ("optische
// Kontrolle") writes the sketch of the edited values into a file of its own.
#pragma once

#include "footing/model/koecher_eingaben.h"

// 1 confirmed and stored, 0 cancelled.
int Edit_Koecher();
