// An extremisation of 50 load cases over 1000 result points with 16
// components and origins on: every load case initialises or updates the
// min and max vectors of every component (two factors), with its origin
// entry.  Goal: under 100 ms.
#include "prestressed/run/superposition_primitive.h"

#include "definitionen/def_kopf.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int LASTFAELLE = 50;
constexpr int PUNKTE = 1000;
constexpr int K = 16;

void BM_Extremierung_50_Lastfaelle_1000_Punkte(benchmark::State& state) {
    std::vector<std::vector<double>> werte(LASTFAELLE, std::vector<double>(PUNKTE * K));
    std::vector<DefKopf> koepfe(LASTFAELLE);
    for (int l = 0; l < LASTFAELLE; ++l) {
        koepfe[static_cast<size_t>(l)] = DefKopf{0, l + 1, l + 1, nullptr};
        for (int i = 0; i < PUNKTE * K; ++i) werte[static_cast<size_t>(l)][static_cast<size_t>(i)] = std::sin(l * 7.1 + i * 0.37);
    }
    std::vector<double> block(static_cast<size_t>(PUNKTE) * 2 * K * K);
    Extremblock x{block.data(), PUNKTE, K, 2 * K * K, 0, K * K};
    const Extremziel ziel{&x};
    HerkunftstabellePtr t(Create_Herkunftstabelle(PUNKTE, K, 0));
    for (auto _ : state) {
        Reset_Herkunftstabelle(t.get());
        for (int l = 0; l < LASTFAELLE; ++l) {
            Wertematrix m{werte[static_cast<size_t>(l)].data(), PUNKTE, K, K};
            Herkunftseintrag sup{HERKUNFT_LASTFALL, 1.35f, 1.0f, &koepfe[static_cast<size_t>(l)]};
            Herkunftseintrag inf{HERKUNFT_LASTFALL, 1.0f, 1.0f, &koepfe[static_cast<size_t>(l)]};
            Herkunftsangabe h;
            h.ziel = t.get();
            h.eintrag[0] = &sup;
            h.eintrag[1] = &inf;
            int ok = l == 0 ? Init_Extrem_Werte_Herkunft(m, 0, K, ziel, 1.35, 1.0, h)
                            : Update_Extrem_Werte_Herkunft(m, 0, K, ziel, 1.35, 1.0, h);
            benchmark::DoNotOptimize(ok);
        }
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_Extremierung_50_Lastfaelle_1000_Punkte)->Unit(benchmark::kMillisecond);

}  // namespace
