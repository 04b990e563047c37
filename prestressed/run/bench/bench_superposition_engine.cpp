// The engine on top of the arithmetic: one verification with one
// extremisation of 50 load cases (a permanent action with 10, four variable
// actions with 10 each) over 1000 result points with 16 components through
// Run_Superposition_Speicher; argument 0: origins off/on; argument 1: 0 one
// combination (every row with one combination factor), 1 every variable
// action leading once (five variants).  Goal: under 100 ms for the single
// combination with origins.
#include "prestressed/run/superposition.h"

#include "definitionen/def_nachweise.h"
#include "definitionen/einwirkungen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int PUNKTE = 1000;
constexpr int K = 16;

std::map<int, std::vector<double>> werte;

int Quelle(int32_t id, int32_t, void*, Wertematrix* aus)
{
    auto it = werte.find(id);
    if (it == werte.end()) return 0;
    *aus = Wertematrix{it->second.data(), PUNKTE, K, K};
    return 1;
}

void BM_Verifikation_50_Lastfaelle_1000_Punkte(benchmark::State& state)
{
    EinwirkungslistePtr einwirkungen(Create_Einwirkungsliste());
    NachweislistePtr nachweise(Create_Nachweisliste());
    Komponentenbeschreibung kb;
    kb.komponenten = K;
    kb.lastfall = Quelle;
    NachweisPlugin plugin;
    Nachweisgruppenbeschreibung b{};
    b.punktanzahl = PUNKTE;
    b.komponenten = &kb;
    b.plugin = &plugin;
    Werteliste* w = Create_Werteliste(999, 10, 10, nullptr);
    w->beschreibung = &b;
    DefNachweis* v = Create_Nachweis(0, 1, 1, nullptr, 999, w);
    (void)Add_Nachweis(nachweise.get(), v);
    DefExtremierung* x = Create_Extremierung(2, 1, 1, nullptr);
    (void)Add_Extremierung(v, x);
    int id = 0;
    for (int a = 0; a < 5; ++a) {
        DefEinwirkung* e = Create_Einwirkung(a ? 1 : 0, a ? 2 : 1, 1, a + 1, a + 1, nullptr, 0, nullptr);
        (void)Add_Einwirkung(einwirkungen.get(), e);
        for (int l = 0; l < 10; ++l) {
            ++id;
            DefLastfall* lf = Create_Lastfall(1, id, id, nullptr, 0, nullptr, e, nullptr);
            (void)Add_Lastfall(e, lf);
            std::vector<double>& v_lf = werte[id];
            v_lf.resize(static_cast<size_t>(PUNKTE) * K);
            for (size_t i = 0; i < v_lf.size(); ++i) v_lf[i] = std::sin(id * 7.1 + static_cast<double>(i) * 0.37);
            if (a == 0)
                (void)Add_Extremierung_Zeile(x, DEF_ZEILE_LASTFALL, &lf->kopf, 1.0, 1.35, 1.0, 1.0);
            else
                (void)Add_Extremierung_Zeile(x, DEF_ZEILE_LASTFALL, &lf->kopf, 0.0, 1.5, 0.7,
                                             state.range(1) ? 1.0 : 0.7);
        }
    }
    const int vorher = Set_Herkunftsverfolgung(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SuperpositionsergebnisPtr e;
        benchmark::DoNotOptimize(Run_Superposition_Speicher(v, e, -1));
        benchmark::DoNotOptimize(e->werte.data());
    }
    Set_Herkunftsverfolgung(vorher);
}
BENCHMARK(BM_Verifikation_50_Lastfaelle_1000_Punkte)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace
