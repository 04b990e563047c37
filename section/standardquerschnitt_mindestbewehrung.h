// Minimum reinforcement of a standard-section design: the layer areas are
// raised to rho_min of the gross concrete area, reduced by the safety that
// the minimum reinforcement itself provides.
#pragma once

#include "section/standardquerschnitt.h"

// 0 nothing had to change or the raised reinforcement passed its safety
// check; 1 the safety computation for the minimum reinforcement failed or
// gave a factor of zero, or the section has no concrete area; otherwise the
// code of the final safety check.  The areas are changed in place.
int Apply_Mindestbewehrung(const Standardquerschnitt* q, double* As, const double* z, int i_oben,
                           int i_unten, int n, double N, double M, int modus, double gamma,
                           Bemessungsergebnis* erg);
