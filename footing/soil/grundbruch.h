// Safety against base failure of a single or strip footing after DIN 4017
// Teil 1 and Teil 2 (8.79): per collective the effective base from the
// eccentricity, the soil values averaged above the base and over the depth
// of the failure body, the factors of footing/soil/grundbruchbeiwerte.h and the
// vertical failure load V_b across b' and, for a horizontal force along it,
// across a'.  The allowable load follows from a global safety η_p on the
// load ("Last", iterated with the factored load) or from the shear
// parameters reduced by η_r and η_c ("Scherbeiwerte"); the smallest ratio
// V_zul/V_vorh over all collectives must reach 1.0.
//
// Units: m, kN (a strip per metre), kNm, kN/m², kN/m³; angles in degrees.
#pragma once

#include <cstdio>

#include "footing/soil/kippen.h"
#include "footing/soil/standsicherheit.h"

enum Grundbruchbezug : int {
    GRUNDBRUCH_LAST = 1,           // η_p on the load
    GRUNDBRUCH_SCHERBEIWERTE = 2,  // η_r, η_c on the shear parameters
    GRUNDBRUCH_GUENSTIGER = 3,     // the larger allowable load of the two (any other value too)
};

struct Grundbruchparameter {
    double reserve = 0.0;
    double beta = 2.8624;   // sole inclination of a strip, degrees (tan β = 0.05)
    int bezug = GRUNDBRUCH_GUENSTIGER;
    int startnummer = 0;
    Nachweis_Prolog prolog = nullptr;
};

// The check over the collectives: the set "Grundbr., Gleiten, Setzung,
// Auftrieb" (lasten.grundbruch_gleiten) gives the load to bear and every
// force in the base joint that sets the failure load.  f_G
// multiplies the dead load in V_vorh, f_R divides the resistance (both may
// be null: 1).  The result array (may be null) receives V_zul/V_vorh per
// collective (0 where no effective width is left or the base joint is not
// pressed).  Failed checks go to the message list.  Returns 0.
int Calc_Grundbruchnachweis(const Nachweisrahmen& rahmen, const Standsicherheitsdaten* daten,
                            const Kollektivlasten& lasten, const double* f_G, const double* f_R,
                            const Grundbruchparameter* parameter, double* ergebnis);
