// Cost of the body of the uniaxial result document of a folded plate with
// 99 load combinations (eight layer rows each) and every check switched on,
// own combinations of each check included.  Goal: under 5 ms per body.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "components/reports/bericht_inhalt_einachsig.h"
#include "components/tests/beispiel_bauteil.h"

namespace {

constexpr int KOMBINATIONEN = 99;
constexpr int LAGEN = 8;

struct Faltwerk {
    beispiel::Bauteil t;
    std::vector<LastzeileStab> stab;
    std::vector<LastzeilePlatte> platte;
    std::vector<ErgebnisEinachsig> satz;
    LastblockEinachsig alt{};
    ErgebnisEinachsig* alt_e = nullptr;
    Faltwerk() : stab(KOMBINATIONEN * LAGEN), platte(KOMBINATIONEN), satz(KOMBINATIONEN * LAGEN)
    {
        BauteilEinachsig* b = t.b;
        b->typ = BAUTEIL_FALTWERK;
        b->hoehe = 30.0;
        b->flaeche = 0.3;
        for (int i = 0; i < KOMBINATIONEN * LAGEN; ++i) {
            stab[i].faktor = 1.0;
            stab[i].n = -100.0 + i;
            stab[i].m = 20.0 + 0.5 * (i % 17);
            satz[i].gamma = 1.0;
            satz[i].eps_c2 = -3.5;
            satz[i].eps_s1 = 10.0;
            satz[i].As_unten = 5.0 + (i % 7);
            satz[i].xi = 0.2;
            satz[i].zeta = 0.9;
            satz[i].d = 25.0;
            satz[i].tau_T[0] = 50.0 + i % 11;
            satz[i].asbue[0] = 2.5;
            satz[i].sigma_c = -1.0;
        }
        for (int k = 0; k < KOMBINATIONEN; ++k) {
            platte[k].faktor = 1.0;
            platte[k].n_x = -100.0 - k;
            platte[k].m_x = 30.0 + k;
            platte[k].v_x = 40.0 + k;
            platte[k].v_y = 10.0;
        }
        alt = b->lasten;
        alt_e = b->ergebnisse;
        b->lasten.n_stab = KOMBINATIONEN * LAGEN;
        b->lasten.stab = stab.data();
        b->lasten.n_platte = KOMBINATIONEN;
        b->lasten.platte = platte.data();
        b->ergebnisse = satz.data();
        NachweisparameterEinachsig& p = b->parameter;
        p.schub_status = 1;
        p.schub_richtung = 1;
        p.riss_status = p.ermued_status = p.spann_status = p.dicht_status = 2;
        p.dicht_regel_gesetzt = 1;
        for (LastblockEinachsig* blk : {&p.riss_lasten, &p.ermued_lasten, &p.spann_lasten, &p.dicht_lasten}) {
            blk->n_stab = KOMBINATIONEN * LAGEN;
            blk->stab = stab.data();
            blk->n_platte = KOMBINATIONEN;
            blk->platte = platte.data();
        }
        b->ergebnis.As_max[0] = b->ergebnis.As_max[1] = 12.0;
        for (double& a : b->ergebnis.As_gesamt) a = 14.0;
    }
    ~Faltwerk()
    {
        NachweisparameterEinachsig& p = t.b->parameter;
        for (LastblockEinachsig* blk : {&p.riss_lasten, &p.ermued_lasten, &p.spann_lasten, &p.dicht_lasten}) *blk = {};
        t.b->lasten = alt;
        t.b->ergebnisse = alt_e;
    }
};

void BM_Bericht_Faltwerk_99_Kombinationen(benchmark::State& state)
{
    Faltwerk fw;
    FILE* f = std::tmpfile();
    for (auto _ : state) {
        std::rewind(f);
        Write_Berichtsinhalt_Einachsig(f, fw.t.b);
        std::fflush(f);
        benchmark::DoNotOptimize(std::ftell(f));
    }
    state.counters["bytes"] = static_cast<double>(std::ftell(f));
    std::fclose(f);
}
BENCHMARK(BM_Bericht_Faltwerk_99_Kombinationen)->Unit(benchmark::kMillisecond);

}  // namespace
