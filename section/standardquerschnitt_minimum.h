// Alternative free design of the two layers: the least total area along the
// boundary of ultimate strain states.  The design driver can take it instead
// of the two-layer design by a build-time switch, which is off.
#pragma once

#include "section/standardquerschnitt.h"

// Objective of the search: As_oben + As_unten of the boundary state at the
// travel s (context of the search); inadmissible states are penalised.
double Minimum_Zielfunktion(double s, void* kontext);

// 0 designed, 1 not designed.
int Calc_Biegebemessung_Minimum(const Standardquerschnitt* q, double N, double M, double gamma,
                                Bemessungsergebnis* erg);
