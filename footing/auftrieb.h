// Uplift check: with the groundwater above the base, the vertical load that
// holds the footing down against the buoyancy force F_A must reach the
// uplift safety factor eta_a of the collective's load case.
#pragma once

#include <cstdio>

#include "footing/kippen.h"
#include "footing/standsicherheit.h"

struct Auftriebsparameter {
    double gamma_E_A = 25.0;  // unit weight of the slab for this check
    int startnummer = 0;
    Nachweis_Prolog prolog = nullptr;
};

// Always 0.  The result array (may be null) is set to 999 and, when the
// check runs, gets (V/F_A)/eta_a per collective.  No buoyancy (F_A = 0 with
// the water at or below the base, or switched off) means no check.
int Check_Auftrieb(FILE* stream, int ebene, const Standsicherheitsdaten* daten, int n, const Sohlfugenlast* lasten,
                   const Sicherheitsbeiwerte* beiwerte, const double* k, const Auftriebsparameter* parameter, int liste,
                   double* ergebnis);
