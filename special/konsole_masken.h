// The input sheets of the corbel: "GEOMETRIE", the load sheet
// "BELASTUNG (DIREKTE EINLEITUNG)" / "BELASTUNG (INDIREKTE EINLEITUNG)" and
// its fatigue sub-sheet "ERMÜDUNGSNACHWEIS".  Each edits copies and stores
// them only on OK.
#pragma once

#include "special/konsole.h"

// 1 confirmed (record changed), 0 cancelled.
int Edit_Geometrie_Konsole(BauteilKonsole* k);
int Edit_Belastung_Konsole(Werkstoffnormfamilie familie, KonsoleLasten* l, BauteilKonsole* k);
int Edit_Ermuedung_Konsole(int* t0, double* dsigma_zug, double* dsigma_spalt, double* p1, double* h1, double* p2,
                           double* h2);
