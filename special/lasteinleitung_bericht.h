// The body of the load-introduction document: variant and method, the echo
// of geometry and loads, the splitting forces with their positions and
// reinforcement for the single load and the load group, and the governing
// reinforcement.
#pragma once

#include <cstdio>

#include "special/lasteinleitung.h"

// Writes the body into the open stream after the design.  After a failed
// design it ends after the echo of the input.  Returns the result of its
// last write (negative after a write error).
int Write_Berichtsrumpf_Lasteinleitung(FILE* f, const BauteilLasteinleitung* b);

// The required area of a chosen-reinforcement row (LasteinleitungReihe):
// the larger of the single-load and the load-group area (A_s,u its one
// value), cm².
double Get_Erforderlich_Lasteinleitung(const BauteilLasteinleitung* b, int reihe);
