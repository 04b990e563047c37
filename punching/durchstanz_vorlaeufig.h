// Stand-ins of the parts of the punching check that are not built yet.
// It answers so that no result is taken for verified: the soil pressure
// inside the perimeter is not deducted (the safe side).
#pragma once

#include "punching/durchstanz_ergebnis.h"

double Calc_Sohldruck_Rundschnitt_Vorlaeufig(int norm, int i, const DurchstanzGeometrie* g, double abstand,
                                             double V, double M_x, double M_y, double g_F);
