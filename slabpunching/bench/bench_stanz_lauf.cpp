// One whole run of the punching program's default case under DIN 1045-1:
// the check, the document with its drawings and the result tables written
// into a discarding stream; goal: under 30 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "punching/durchstanz_bericht.h"
#include "slabpunching/stanz_datei.h"
#include "slabpunching/stanz_dokument.h"

static void BM_Durchstanzlauf_DIN1045_1(benchmark::State& state) {
  DurchstanzGeometrie g{};
  DurchstanzLasten l{};
  DurchstanzParameter p{};
  Init_Durchstanz_Defaults(&g, &l, &p);
  p.norm = Norm_Zahl(Bemessungsnorm::DIN1045_1);
  g.beton_index = 8;  // C25/30
  auto e = std::make_unique<DurchstanzErgebnis>();
  FILE* aus = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    benchmark::DoNotOptimize(Calc_Durchstanznachweis(&g, &l, &p, e.get(), nullptr));
    Print_Durchstanz_Dokument(aus, p.norm, -1, &g, &l, &p, 1, 1);
    benchmark::DoNotOptimize(Print_Durchstanznachweis_DIN1045_1(aus, 0.0, &g, &l, &p, e->e1045_1));
  }
  std::fclose(aus);
}
BENCHMARK(BM_Durchstanzlauf_DIN1045_1)->Unit(benchmark::kMillisecond);
