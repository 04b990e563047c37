// Stand-ins of the serviceability checks, the fire design and the
// utilisation of the biaxial design until they are built: no check adds
// reinforcement, and the group totals are the bending areas.
#include <algorithm>

#include "design/zweiachsig_kern_daten.h"

int Calc_Nachweise_Zweiachsig_Vorlaeufig(KernZweiachsig* /*K*/) { return 0; }

int Calc_Brandschutz_Zweiachsig_Vorlaeufig(KernZweiachsig* /*K*/) { return 0; }

int Calc_Ausnutzung_Zweiachsig_Vorlaeufig(KernZweiachsig* /*K*/) { return 0; }

int Calc_Gruppensummen_Zweiachsig_Vorlaeufig(KernZweiachsig* K) {
  BauteilZweiachsig* b = K->b;
  double summe = 0.0;
  for (int j = 0; j < K->ng; ++j) {
    GruppenergebnisZweiachsig& g = b->gruppenergebnis[j];
    g.As_Gesamt = std::max(g.As_Biegung + g.As_Zusatz_Riss + g.As_Zusatz_Ermuedung + g.As_Zusatz_Spannung, g.As_Heiss);
    summe += g.As_Gesamt;
  }
  b->summen[ZW_SUMME_AS] = summe;
  return 0;
}
