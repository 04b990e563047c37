// The small sheets of the bridge cross-section sheet: the name sheet, the
// data-check window, the web coordinates of the box girder, the input of
// one reinforcing-steel layer and the presetting of all edge layers.
#pragma once

#include "prestressed/bridge/brueckenquerschnitt.h"
#include "prestressed/bridge/datencheck.h"

// "NEUER QUERSCHNITT", "NAME ÄNDERN", "NAME DER KOPIE": 1 confirmed (name
// replaced, "%-20.20s"), 0 cancelled (name unchanged).
int Edit_Querschnittsname(const char* titel, char name[QUERSCHNITTSNAME_BYTES]);
// "Überpüfung des aktuellen Zustandes": the lines of the three checks of
// the current section; returns the number of fault lines.
int Show_Datencheck_Querschnitt(int typ, const Querschnittsblatt& b, const BrueckenQuerschnitt* q);
// "STEG LINKS" / "STEG RECHTS": 1 confirmed (corners and switch written),
// 0 cancelled.
int Edit_Stegkoordinaten(int steg, const double* y, const double* z, int n, double ys[4], double zs[4],
                         int32_t* automatisch);
// "BEWEHRUNG, b = %.2lf cm": 1 confirmed; 0 cancelled, or a layer shorter
// than 3 cm (its area becomes 0, no sheet).
int Edit_Bewehrungslage(Schlaffstahllage* lage, double cmax);
// "BEWEHRUNG VORBELEGEN" on the record's presets and edge layers (placed
// on the record's outline): 1 confirmed, 0 cancelled.
int Edit_Bewehrung_Vorbelegen(BrueckenQuerschnitt* q);
