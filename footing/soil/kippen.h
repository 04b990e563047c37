// Tilting checks of DIN 1054 (11.76): under permanent load the resultant in
// the base joint must lie in the first core (no gaping joint: e/b <= 1/6,
// e_x/b_x + e_y/b_y <= 1/6), under total load in the second core (the gap
// does not reach past the centroid: e/b <= 1/3, (e_x/b_x)² + (e_y/b_y)² <=
// 1/9).  A polygonal (or circular) base gets the stresses instead: the
// linear stresses at the corners under permanent load, which must all press,
// and the gaping-joint pressure at the centroid under total load, which
// must press as well.
//
// N_0 = N + G - F_A with G and F_A of the check run (footing/soil/standsicherheit.h).
#pragma once

#include <cstdio>

#include "footing/soil/standsicherheit.h"

// Prologue of a check: called with the stream before the check's output.
typedef void (*Nachweis_Prolog)(FILE* stream);

struct Kippparameter {
    int startnummer = 0;
    Nachweis_Prolog prolog = nullptr;
    const Nachweishinweise* hinweise = nullptr;  // printed below the heading (may be null)
};

// Ratio allowable/actual value (>= 1 when the check holds, 999 without
// eccentricity).  Polygon: 1 when every corner presses, else 0.
double Check_Kippen_Staendig(FILE* stream, int ebene, const Standsicherheitsdaten* daten, Sohlfugenlast last,
                             const Kippparameter* parameter, int liste);

// The same over n collectives under total load; the result array (may be
// null) gets each collective's ratio (polygon: 1 or 0 per collective).
double Check_Kippen_Gesamt(FILE* stream, int ebene, const Standsicherheitsdaten* daten, int n,
                           const Sohlfugenlast* lasten, const Kippparameter* parameter, int liste, double* ergebnis);
