// Cost of the bridge cross-sections: the update of the derived values of
// the default box girder after an edit (goal 10 us) and the reading of a
// library of 100 sections, twenty of each type (goal 10 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "prestressed/bridge/brueckenquerschnittswerte.h"
#include "prestressed/bridge/querschnittsbibliothek_text.h"

namespace {

void BM_Update_Hohlkasten(benchmark::State& state)
{
    BrueckenQuerschnitt q{};
    if (Init_Brueckenquerschnitt(QTYP_HOHLKASTEN, &q, 0) != 0) {
        state.SkipWithError("no memory");
        return;
    }
    for (auto _ : state) {
        Update_Brueckenquerschnitt(&q);
        benchmark::DoNotOptimize(q.werte.It);
    }
    Free_Brueckenquerschnitt(&q);
}
BENCHMARK(BM_Update_Hohlkasten);

void BM_Lies_Bibliothek_100(benchmark::State& state)
{
    Querschnittsliste l;
    for (int i = 0; i < 100; ++i)
        if (Add_Querschnitt(l, i % BRUECKENQUERSCHNITT_TYPEN, "Querschnitt") != 0) {
            state.SkipWithError("no memory");
            return;
        }
    FILE* f = std::tmpfile();
    if (!f || Write_Querschnittsliste(f, l) != 0) {
        state.SkipWithError("cannot write");
        return;
    }
    for (auto _ : state) {
        Querschnittsliste r;
        benchmark::DoNotOptimize(Read_Querschnittsliste(f, &r));
        benchmark::DoNotOptimize(r.Anzahl());
    }
    std::fclose(f);
}
BENCHMARK(BM_Lies_Bibliothek_100)->Unit(benchmark::kMillisecond);

}  // namespace
