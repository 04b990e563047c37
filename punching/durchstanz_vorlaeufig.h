// Stand-ins of the parts of the punching check that are not built yet.
// Each answers so that no result is taken for verified: the soil pressure
// inside the perimeter is not deducted (the safe side), the slab shear of
// the sections outside a large loaded area is left unchecked and said so in
// a note.
#pragma once

#include "punching/durchstanz_ergebnis.h"

double Calc_Sohldruck_Rundschnitt_Vorlaeufig(int norm, int i, const DurchstanzGeometrie* g, double abstand,
                                             double V, double M_x, double M_y, double g_F);
void Reset_Zwischenbereiche_Vorlaeufig();
void Calc_Zwischenbereich_Vorlaeufig(double v_Schub, int richtung);
