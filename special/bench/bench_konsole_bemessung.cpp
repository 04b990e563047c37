// Cost of one corbel design by each method (goal: below 20 microseconds),
// and of a DIN 1045-1 corbel with the fatigue check (below 100).
#include <benchmark/benchmark.h>

#include "materials/gueten.h"
#include "special/konsole.h"
#include "special/konsole_bemessung.h"

namespace {

void Neu(BauteilKonsole& k)
{
  MaterialRecord& m = k.material;
  m.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
  m.Bemessungssituation = 0;
  m.gamma_c = 1.5;
  m.gamma_s = 1.15;
  m.Betoneintraege[0].Guete = BETON_ERSTE_NEU + 4;
  m.Betoneintraege[0].Rohdichte = 2200.0;
  m.Stahleintraege[0].Guete = m.Stahleintraege[1].Guete = STAHL_BST500B;
}

void BM_Konsole(benchmark::State& state)
{
  const int verfahren = static_cast<int>(state.range(0));
  const bool ermuedung = state.range(1) != 0;
  BauteilKonsole k{};
  if (Init_Konsole(&k) != 0) return;
  if (verfahren >= 3) Neu(k);
  (void)Check_Konsole(&k);
  k.hoehe = 60;
  k.lasten.verfahren = verfahren;
  k.lasten.ermuedung = ermuedung ? 1 : 0;
  k.lasten.pFat1 = 100, k.lasten.pFat2 = 50, k.lasten.hFat1 = 20, k.lasten.hFat2 = 10;
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Bemessung_Konsole(&k, nullptr));
  Free_Konsole(&k);
}
BENCHMARK(BM_Konsole)->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({4, 0})->Args({5, 0})->Args({4, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
