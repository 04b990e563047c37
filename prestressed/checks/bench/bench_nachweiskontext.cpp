// The check context of a point: built from the exchange files for a box
// girder with one tendon layer (goal: at most 300 µs), taken from the cache
// record of the point (goal: at most 50 µs), and the preparation of 50
// load cases at one point with its corner stresses (goal: at most 1 ms;
// under application 53 the section library is read once per point, not
// once per load case).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "bench_laufdateien.h"
#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "prestressed/bridge/austauschdateien.h"
#include "prestressed/bridge/brueckenquerschnitt.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/checks/punktvorbereitung.h"
#include "prestressed/model/materialeinstellungen.h"
#include "prestressed/model/spannstahl.h"

namespace {

struct Laufdaten {
    Nachweispunktsatz satz{};
    Punktparameter_Werte p{};
};

// The files of a run with a box girder section and one tendon layer.
Laufdaten& Dateien()
{
    static Laufdaten d = [] {
        Laufdaten l;
        Write_Bench_Laufdateien("bench_punkte", QTYP_HOHLKASTEN, "Kasten", 0, {170, 12, false}, &l.satz);
        l.p.a = l.p.b = 0;
        l.p.x = 0.5;
        l.p.laenge = 30.0;
        return l;
    }();
    return d;
}

void Neuer_Lauf()
{
    (void)Close_Nachweis_Arbeitsdateien();
    for (const char* n : {"Brqu.tmp", "Brq2.tmp"}) (void)Remove_Bauteil_Datei(n);
    Load_Querschnittsbibliothek();
}

void BM_Kontext_Hohlkasten_Aufbau(benchmark::State& state)
{
    Laufdaten& d = Dateien();
    Neuer_Lauf();
    int punkt = 0;
    for (auto _ : state) {
        if (punkt == 500) {
            state.PauseTiming();
            Neuer_Lauf();
            punkt = 0;
            state.ResumeTiming();
        }
        NachweiskontextPtr k = Create_Nachweiskontext();
        benchmark::DoNotOptimize(Load_Nachweiskontext_Punkt(k.get(), punkt++, d.p, d.satz));
    }
}
BENCHMARK(BM_Kontext_Hohlkasten_Aufbau)->Unit(benchmark::kMicrosecond);

void BM_Kontext_Hohlkasten_Cache(benchmark::State& state)
{
    Laufdaten& d = Dateien();
    Neuer_Lauf();
    {
        NachweiskontextPtr k = Create_Nachweiskontext();
        (void)Load_Nachweiskontext_Punkt(k.get(), 0, d.p, d.satz);
    }
    for (auto _ : state) {
        NachweiskontextPtr k = Create_Nachweiskontext();
        benchmark::DoNotOptimize(Load_Nachweiskontext_Punkt(k.get(), 0, d.p, d.satz));
    }
}
BENCHMARK(BM_Kontext_Hohlkasten_Cache)->Unit(benchmark::kMicrosecond);

void BM_Vorbereitung_50_Lastfaelle(benchmark::State& state)
{
    Laufdaten& d = Dateien();
    // Argument: the application (53: two codes, the context is built for
    // every load case).
    if (state.range(0)) ::setenv("ZEV_APPNUMBER", std::to_string(state.range(0)).c_str(), 1);
    Neuer_Lauf();
    {
        NachweiskontextPtr k = Create_Nachweiskontext();
        (void)Load_Nachweiskontext_Punkt(k.get(), 0, d.p, d.satz);
    }
    double werte[50][16] = {};
    for (int l = 0; l < 50; ++l) {
        werte[l][6] = -1000.0 - 10 * l;
        werte[l][10] = 500.0 + 20 * l;
        werte[l][11] = 10.0 * l;
    }
    const Lastfallangaben lf;
    for (auto _ : state)
        for (auto& w : werte) benchmark::DoNotOptimize(Prepare_Nachweispunkt_Daten(d.p, 0, d.satz, lf, w));
    ::unsetenv("ZEV_APPNUMBER");
}
BENCHMARK(BM_Vorbereitung_50_Lastfaelle)->Arg(0)->Arg(53)->Unit(benchmark::kMicrosecond);

}  // namespace
