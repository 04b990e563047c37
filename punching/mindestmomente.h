// Minimum moments m_Ed = eta V_Ed of a slab at a column (DIN 1045-1
// 10.5.6, Table 14) with the widths over which they act and their
// longitudinal reinforcement.
#pragma once

#include "punching/durchstanz_ergebnis.h"

void Calc_Mindestmomente(int i, const DurchstanzGeometrie* g, double V_Ed_red, Mindestmomente* m);
// Reinforcement of a 1 m strip for the moment m (negative: tension at the
// top): tension and compression layer in m²/m.
void Calc_Bewehrung_Mindestmoment(double h, double d, const BetonKennwerte* beton, const StahlKennwerte* stahl,
                                  double gamma_c, double gamma_s, double m, double* As, double* As2);
