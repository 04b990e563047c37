// Temperature field of the fire design: a 30 × 30 cm column heated on four
// sides for 90 minutes, five zones (goal: under 150 ms), and the zone
// method's answer from the cache.
#include <benchmark/benchmark.h>

#include "design/brand_temperaturfeld.h"

namespace {

Zonenverfahren Stuetze() {
  Zonenverfahren z;
  Init_Zonenverfahren(&z);
  z.seiten = 15, z.b = z.h = 30.0, z.dauer = 90, z.zonen = 5, z.tragverhalten = 1;
  return z;
}

void BM_Feld_Stuetze_R90(benchmark::State& state) {
  for (auto _ : state) {
    Zonenverfahren z = Stuetze();
    if (!Calc_Zonenverfahren(&z)) state.SkipWithError("field failed");
    benchmark::DoNotOptimize(z.a_z);
    Free_Zonenverfahren(&z);
  }
}
BENCHMARK(BM_Feld_Stuetze_R90)->Unit(benchmark::kMillisecond);

void BM_Feld_Stuetze_Cache(benchmark::State& state) {
  Zonenverfahren z = Stuetze();
  if (!Calc_Zonenverfahren(&z)) state.SkipWithError("field failed");
  Save_Zonenverfahren_Cache(&z);
  Free_Zonenverfahren(&z);
  for (auto _ : state) {
    Zonenverfahren c = Stuetze();
    if (!Load_Zonenverfahren_Cache(&c)) state.SkipWithError("cache missed");
    benchmark::DoNotOptimize(c.a_z);
    Free_Zonenverfahren(&c);
  }
  Clear_Zonenverfahren_Cache();
}
BENCHMARK(BM_Feld_Stuetze_Cache)->Unit(benchmark::kMicrosecond);

}  // namespace
