// The DIN 1045-1 punching check of the punching program's default case
// (45 x 45 cm interior column, d = 22 cm, C25/30, V_Ed = 905.34 kN) with
// its stirrup rows; goal: under 200 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "punching/durchstanz_ergebnis.h"

static void BM_Durchstanznachweis_DIN1045_1(benchmark::State& state) {
  DurchstanzGeometrie g{};
  DurchstanzLasten l{};
  DurchstanzParameter p{};
  Init_Durchstanz_Geometrie(&g);
  Init_Durchstanz_Lasten(&l);
  Init_Durchstanz_Parameter(&p);
  p.norm = Norm_Zahl(Bemessungsnorm::DIN1045_1);
  (void)Set_Betonkennwerte(&g.beton, 3, 0, NORMALBETON_DICHTE);
  (void)Set_Stahlkennwerte_BSt500(&g.stahl, 0);
  auto e = std::make_unique<DurchstanzErgebnis>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Calc_Durchstanznachweis(&g, &l, &p, e.get(), nullptr));
    benchmark::ClobberMemory();
  }
  state.counters["Reihen"] = e->e1045_1[0].reihen;
}
BENCHMARK(BM_Durchstanznachweis_DIN1045_1);
