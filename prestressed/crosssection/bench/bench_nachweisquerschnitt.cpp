// Cost of the check-section values per check point: the static moments of
// the 10-node thin-walled box (goal 5 us) and the section values of the
// default box girder with both effective-width outlines (goal 20 us).
#include <benchmark/benchmark.h>

#include "../../tests/querschnitt_hilfen.h"
#include "prestressed/crosssection/duennwandmodell.h"
#include "prestressed/crosssection/querschnittswerte_nachweis.h"

namespace {

void BM_Duennwand_Kasten(benchmark::State& state)
{
    const double y[10] = {-300, -150, 0, 150, 300, 150, 150, 0, -150, -150};
    const double z[10] = {0, 0, 0, 0, 0, 100, 200, 200, 200, 100};
    const int e[10][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 2}};
    const double t[10] = {20, 20, 20, 20, 40, 40, 20, 20, 40, 40};
    for (auto _ : state) {
        Init_Duennwand_Modell();
        for (int i = 0; i < 10; ++i) Add_Duennwand_Knoten(i + 1, y[i], z[i]);
        for (int i = 0; i < 10; ++i) Add_Duennwand_Element(i + 1, e[i][0], e[i][1], t[i]);
        benchmark::DoNotOptimize(Calc_Duennwand_Schubfluss(Collect_Duennwand_Modell()));
        const double *Sz, *Sy;
        benchmark::DoNotOptimize(Get_Duennwand_Elementergebnis(6, &Sz, &Sy));
    }
}
BENCHMARK(BM_Duennwand_Kasten);

void BM_Nachweisquerschnitt_Werte_Hohlkasten(benchmark::State& state)
{
    Nachweisumriss umrisse[NACHWEIS_VARIANTEN]{};
    Nachweisquerschnitt q[NACHWEIS_VARIANTEN]{};
    Stegdaten webs[STEGE_MAX]{};
    querschnitt_hilfen::Hohlkastenstege(webs);
    const Mitwirkungsbreiten block{MITWIRKUNG_AUS_UMRISS, SYSTEM_INNENFELD, 3000, 400, {}, {}, {}};
    for (auto _ : state) {
        umrisse[0] = querschnitt_hilfen::Hohlkasten();
        q[0].typ = QTYP_HOHLKASTEN;
        Mitwirkungsbreiten din = block, fb = block;
        benchmark::DoNotOptimize(Calc_Nachweisquerschnitt_Werte(umrisse, q, &din, &fb, webs));
    }
}
BENCHMARK(BM_Nachweisquerschnitt_Werte_Hohlkasten);

}  // namespace
