// The bending design of a single footing: 3 x 3 m under a 0.4 m column,
// 10 load collectives (eccentric, some with lifting bases), the 4 sections
// at the column faces, both directions with their bar choices (confirmed by
// script) into a scratch document.  Goal: under 20 ms per design.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "footing/slab/biegebemessung_fund.h"
#include "footing/model/fundament_lasten.h"
#include "slabtools/meldungslisten.h"
#include "footing/model/projektdaten.h"
#include "frame/orvi.h"
#include "kit/symbolliste.h"

namespace {

void Position()
{
    Init_Projektdaten();
    FundamentDaten& f = fundamentdaten;
    f.schnittlage = 1;
    f.abhebende_bereiche = 0;
    const double pi2 = std::numbers::pi / 2.0;
    f.schnitte = {{1.5, 1.3, 0.4, 0.0, 1}, {1.5, 1.7, 0.4, 0.0, 1}, {1.3, 1.5, 0.4, pi2, 2}, {1.7, 1.5, 0.4, pi2, 2}};
    fundamentlasten.kollektive.assign(10, fundamentlasten.kollektive[0]);
    for (int k = 0; k < 10; ++k) {
        Lastkollektiv& lk = fundamentlasten.kollektive[static_cast<size_t>(k)];
        std::snprintf(lk.name, sizeof lk.name, "LK %d", k + 1);
        lk.satz[0][LAST_Z] = 0.0;
        lk.satz[0][LAST_N] = 600.0 + 100.0 * k;
        lk.satz[0][LAST_MX] = 40.0 * (k % 4);
        lk.satz[0][LAST_MY] = -60.0 * (k % 3);
        lk.satz[0][LAST_HX] = 5.0 * k;
    }
}

void BM_Biegebemessung_10_LK_4_Schnitte(benchmark::State& state)
{
    Orvi_Test_Reset_();
    Position();
    FILE* f = std::tmpfile();
    for (auto _ : state) {
        Orvi_Test_Set_Script_("press 45\npress 45\n");
        std::rewind(f);
        Clear_Symbolliste();
        Clear_Literaturliste();
        Clear_Meldungsliste(MELDUNGEN_FEHLER);
        double as_x, as_y;
        benchmark::DoNotOptimize(Calc_Biegebemessung_Fundament(f, fundamentlasten, 61.8, 1.1175, &as_x, &as_y));
        benchmark::DoNotOptimize(as_x);
    }
    std::fclose(f);
}
BENCHMARK(BM_Biegebemessung_10_LK_4_Schnitte)->Unit(benchmark::kMillisecond);

}  // namespace
