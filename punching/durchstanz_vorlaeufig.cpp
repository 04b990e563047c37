#include "punching/durchstanz_vorlaeufig.h"

double Calc_Sohldruck_Rundschnitt_Vorlaeufig(int, int, const DurchstanzGeometrie*, double, double, double, double,
                                             double) {
  return 0.0;
}

void Reset_Zwischenbereiche_Vorlaeufig() {}

void Calc_Zwischenbereich_Vorlaeufig(double, int) {
  Durchstanz_Notiz(
      " >>> Querkraftnachweis der Bereiche zwischen den Rundschnitten ist in dieser Programmversion noch nicht "
      "verfügbar. <<<\n");
}
