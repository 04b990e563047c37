// Reinforcing-steel layers of a bridge cross-section: one edge layer along
// each edge of the type's layer polygon (offset inwards by the layers' axis
// distances) and the extra layers of the rectangle, T-beam and I-beam; the
// circular ring has an outer and an inner ring.  The placement measures each
// layer and derives the missing one of spacing and area, and the minimum
// reinforcement of the edge layers.
#pragma once

#include "prestressed/bridge/brueckenquerschnitt.h"

// Places every layer of the section on the given outline; h is the height
// or, for the ring, the outer diameter, di the inner diameter.
void Calc_Schlaffstahllagen_Umriss(int typ, Schlaffstahllage* lagen, int anzahl_rand, int anzahl_zusatz,
                                   const double* y, const double* z, int n, double h, double di);
// The same on the record's own outline and derived h / di.
void Calc_Schlaffstahllagen(BrueckenQuerschnitt* q);
