#include "punching/durchstanz_vorlaeufig.h"

int Calc_Durchstanz_Schubduebel_Vorlaeufig(const DurchstanzGeometrie*, const DurchstanzLasten*,
                                           const DurchstanzParameter*, DurchstanzErgebnisDuebel* e) {
  *e = DurchstanzErgebnisDuebel{};
  Durchstanz_Notiz(" >>> Bemessung mit Schubdübeln ist in dieser Programmversion noch nicht verfügbar. <<<\n");
  return DURCHSTANZ_NICHT_MOEGLICH;
}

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
