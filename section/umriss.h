// A complete section model from plain arrays: a closed outline of straight
// edges of one concrete-like line and single bars of one steel-like line.
#pragma once

#include "section/querschnitt.h"

// Null lines are replaced by the built-in "B25" and "BSt 500 SA" where they
// are not needed; an outline needs its line (n >= 3), bars need theirs (m > 0).
Querschnitt* Create_Querschnitt_aus_Polygon(int benutzernummer, int n, const double* y, const double* z, int m,
                                            const double* stab_y, const double* stab_z, const double* stab_flaeche,
                                            const Spannungsdehnungslinie* beton,
                                            const Spannungsdehnungslinie* stahl);
