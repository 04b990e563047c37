// The input sheets of the beam web opening: "GEOMETRIE" (section, edge
// distances of the chord bars, opening) and "BELASTUNG im Schnitt m"
// (internal forces in the middle of the opening, distribution number,
// methods).  Both edit copies and store only on OK.
#pragma once

#include "special/traegerdurchbruch.h"

// 1 stored, 0 cancelled.
int Edit_Traegerdurchbruch_Geometrie(BauteilTraegerdurchbruch* b);
int Edit_Traegerdurchbruch_Belastung(Werkstoffnormfamilie familie, BauteilTraegerdurchbruch* b,
                                     TraegerdurchbruchBelastung* l);
