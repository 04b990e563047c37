// Cost of one design of a beam web opening: the solid section beside the
// opening, both chords for bending at both ends and for shear, and the
// suspension reinforcement (goal: below 50 microseconds).
#include <benchmark/benchmark.h>

#include "special/durchbruch_bemessung.h"
#include "special/traegerdurchbruch.h"

namespace {

void BM_Durchbruchbemessung(benchmark::State& state) {
  BauteilTraegerdurchbruch b{};
  if (Init_Traegerdurchbruch(&b) != 0 || Check_Traegerdurchbruch_Daten(&b) != 0) {
    state.SkipWithError("defaults");
    return;
  }
  b.belastung.V = 20.0;
  int r = 0;
  for (auto _ : state) {
    r = Run_Durchbruchbemessung(&b, nullptr);
    benchmark::DoNotOptimize(r);
  }
  if (r != 0 || !(b.ergebnis.a_sBue2 > 0.0)) state.SkipWithError("design failed");
  Free_Traegerdurchbruch(&b);
}
BENCHMARK(BM_Durchbruchbemessung)->Unit(benchmark::kMicrosecond);

}  // namespace
