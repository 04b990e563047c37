// Cost of one dapped-end design by each method (goal: below 20 microseconds).
#include <benchmark/benchmark.h>

#include "materials/gueten.h"
#include "special/ausklinkung.h"
#include "special/ausklinkung_bemessung.h"

namespace {

void BM_Ausklinkung(benchmark::State& state)
{
  const int verfahren = static_cast<int>(state.range(0));
  BauteilAusgeklinktesTraegerende a{};
  if (Init_Ausgeklinktes_Traegerende(&a) != 0) return;
  if (verfahren >= 2) {
    MaterialRecord& m = a.material;
    m.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN, m.Bemessungssituation = 0, m.gamma_c = 1.5, m.gamma_s = 1.15;
    m.Betoneintraege[0].Guete = BETON_ERSTE_NEU + 4;
    m.Betoneintraege[0].Rohdichte = 2200.0;
    m.Stahleintraege[0].Guete = m.Stahleintraege[1].Guete = STAHL_BST500B;
  }
  a.geometrie.d_Strich = a.geometrie.dK_Strich = 5;
  a.belastung.Delta_a = 15;
  (void)Check_Ausgeklinktes_Traegerende_Daten(&a);
  a.belastung.Bemessungsverfahren = verfahren;
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Bemessung_Ausgeklinktes_Traegerende(&a, nullptr));
  Free_Ausgeklinktes_Traegerende(&a);
}
BENCHMARK(BM_Ausklinkung)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
