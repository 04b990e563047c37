// The project file of a footing position with 20 load collectives and 10
// additional load images (each with 4 point and 2 line loads, every
// collective attaching 3 images): written and read back.  Goal: both
// together under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "footing/model/projektdaten.h"

namespace {

void Position_20_10()
{
    Projektdatei_Lesen_Ein = Projektdatei_Schreiben_Ein = 1;
    Init_Projektdaten();
    FundamentLasten& l = fundamentlasten;
    l.bilder.assign(10, Zusatzlastbild{});
    for (int i = 0; i < 10; ++i) {
        Zusatzlastbild& b = l.bilder[i];
        b.nummer = i;
        std::snprintf(b.name, sizeof b.name, "Zusatzlastbild %d", i + 1);
        for (int k = 0; k < 4; ++k) b.einzellasten.push_back({10.0 * (k + 1), 0.5 + 0.5 * k, 1.0});
        b.linienlasten = {{5.0, 0.2, 0.2, 2.8, 0.2}, {7.5, 0.2, 2.8, 2.8, 2.8}};
    }
    l.kollektive.assign(20, Lastkollektiv{});
    for (int j = 0; j < 20; ++j) {
        Lastkollektiv& k = l.kollektive[j];
        Init_Lastkollektiv(&k);
        std::snprintf(k.name, sizeof k.name, "Lastkollektiv %d mit Wind", j + 1);
        for (auto& satz : k.satz) satz[LAST_N] = 500.0 + 10.0 * j;
        k.bilder = {j % 10, (j + 3) % 10, (j + 6) % 10};
        for (auto& f : k.faktoren) f = {1.0, 1.35, 0.9};
    }
}

void BM_Projektdatei_Schreiben_Lesen(benchmark::State& state)
{
    Position_20_10();
    FILE* f = std::tmpfile();
    for (auto _ : state) {
        std::rewind(f);
        if (Write_Projektdatei(f) != 0) state.SkipWithError("write");
        std::fflush(f);
        std::rewind(f);
        if (Read_Projektdatei(f) != 0) state.SkipWithError("read");
    }
    std::fclose(f);
}
BENCHMARK(BM_Projektdatei_Schreiben_Lesen)->Unit(benchmark::kMicrosecond);

}  // namespace
