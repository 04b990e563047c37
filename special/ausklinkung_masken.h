// The input sheets of the dapped beam end: "GEOMETRIE" and the load sheet
// "BELASTUNG (VARIANTE 1)" / "BELASTUNG (VARIANTE 2)".
#pragma once

#include "special/ausklinkung.h"

// 1 confirmed (record changed), 0 cancelled.
int Edit_Geometrie_Ausgeklinktes_Traegerende(BauteilAusgeklinktesTraegerende* a);
int Edit_Belastung_Ausgeklinktes_Traegerende(Werkstoffnormfamilie familie, AusklinkungBelastung* l,
                                             BauteilAusgeklinktesTraegerende* a);
