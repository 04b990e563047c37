// The system sketch of a profiled socket footing (h_s + h_t = 1.0 m: 20
// teeth, 76 bodies, three views) written into a scratch file.  Goal:
// under 5 ms per sketch.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "footing/model/projektdaten.h"
#include "footing/documents/systemskizze.h"

namespace {

void BM_Systemskizze_Koecher_Verzahnt(benchmark::State& state)
{
    Init_Projektdaten();
    koecherdaten.art = KOECHER_VERZAHNT;
    koecherdaten.hoehe_oben = 0.6;
    koecherdaten.tiefe_unten = 0.4;
    FILE* f = std::tmpfile();
    for (auto _ : state) {
        std::rewind(f);
        benchmark::DoNotOptimize(Draw_Systemskizze(f));
    }
    std::fclose(f);
}
BENCHMARK(BM_Systemskizze_Koecher_Verzahnt)->Unit(benchmark::kMillisecond);

}  // namespace
