#include "punching/durchstanz_vorlaeufig.h"

double Calc_Sohldruck_Rundschnitt_Vorlaeufig(int, int, const DurchstanzGeometrie*, double, double, double, double,
                                             double) {
  return 0.0;
}
