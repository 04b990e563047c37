// The checks of one T-beam check point, each over 50 extremes of the
// superposed forces through the check-point driver: the section state
// (350), minimum reinforcement and crack width (353), the stress limits
// (361, 364), decompression (372), robustness (341), the minimum crack
// reinforcement (311), fatigue (342, 343), the DIN 4227 stress and shear
// checks (321, 316, 317) and the principal tensile stresses (380).  Goal: all of them together at most 20 ms.  And one
// bending extreme (332) whose section needs added reinforcement: at most
// 2 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "bench_laufdateien.h"
#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "prestressed/bridge/austauschdateien.h"
#include "prestressed/bridge/brueckenquerschnitt.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/checks/punktnachweis.h"
#include "prestressed/model/materialeinstellungen.h"
#include "prestressed/model/spannstahl.h"

namespace {

constexpr int EXTREME = 50;

struct Punkt {
    Nachweispunktsatz satz{};
    Punktparameter_Werte p{};
};

void Setze_Koerper(Nachweispunktsatz* s, int offset, int32_t wert) { std::memcpy(s->koerper + offset, &wert, 4); }

Punkt& Dateien()
{
    static Punkt d = [] {
        Punkt l;
        Write_Bench_Laufdateien("bench_nachweise", QTYP_PLATTENBALKEN, "Plattenbalken", 3, {80, 4, true}, &l.satz);
        const int schalter[] = {KOERPER_BIEGUNG_FB102, KOERPER_BIEGUNG_SITUATION1 + 4, KOERPER_MINDESTBEWEHRUNG,
                                KOERPER_RISSBREITE,    KOERPER_SPANNUNGEN,             KOERPER_DEKOMPRESSION,
                                KOERPER_ROBUSTHEIT,    KOERPER_ERMUEDUNG};
        for (int o : schalter)
            Setze_Koerper(&l.satz, o, 1);
        l.satz.kopf[KOPF_MINDESTBEWEHRUNG_4227] = 1;
        for (int o : {KOPF_SPANNUNGEN_4227, KOPF_HAUPTZUG_4227, KOPF_SCHUB_4227}) l.satz.kopf[o] = 1;
        l.satz.kopf[KOPF_BETON_DIN1045] = 2;
        l.p.a = l.p.b = 0;
        l.p.x = 0.5;
        l.p.laenge = 30.0;
        (void)Close_Nachweis_Arbeitsdateien();
        Load_Querschnittsbibliothek();
        return l;
    }();
    return d;
}

// 50 extremes: bending moments, normal forces and collectives with corner stresses.
struct Satz {
    std::vector<Vektoreintrag> e;
    std::vector<Ergebnisflags> f;
    std::vector<double> w;
    Punktvektorsatz s;
    Satz()
    {
        e.resize(EXTREME);
        f.assign(EXTREME, Ergebnisflags{1, 0});
        w.assign(EXTREME * 35, 0.0);
        const int komponenten[3] = {KOMPONENTE_MY, KOMPONENTE_N, KOMPONENTE_KOLLEKTIV};
        for (int i = 0; i < EXTREME; ++i) {
            double* v = &w[i * 35];
            v[6] = -2000.0 - 20.0 * i;
            v[10] = 200.0 + 25.0 * i;
            v[8] = 300.0 + 10.0 * i;
            v[9] = 2.0 * i;
            v[12] = v[13] = -6.0 + 0.05 * i;
            v[14] = v[15] = -1.0 + 0.1 * i;
            e[i].komponente = i % 4 == 3 ? KOMPONENTE_ECKE3 : komponenten[i % 3];
            e[i].seite = i % 2;
            e[i].flags = &f[i];
            e[i].komponentenvektor = v;
            e[i].ergebnisvektor = v + 16;
        }
        s.anzahl = EXTREME;
        s.eintraege = e.data();
        s.ergebnisanzahl = 19;
    }
};

void BM_Nachweise_Plattenbalken_50(benchmark::State& state)
{
    Punkt& d = Dateien();
    Satz satz;
    int bearbeitet = 0;
    for (auto _ : state) {
        bearbeitet = 0;
        for (int nr : {350, 353, 361, 364, 372, 341, 311, 342, 343, 316, 317, 321, 380}) {
            for (Ergebnisflags& f : satz.f) f.flags = 0;
            NachweiskontextPtr k = Create_Nachweiskontext();
            Run_Punktnachweis_Daten(nr, 1, 1, d.p, 0, d.satz, &satz.s, k.get());
            for (const Ergebnisflags& f : satz.f) bearbeitet += f.flags != 0;
        }
        benchmark::DoNotOptimize(satz.w.data());
    }
    // Extremes the checks treated in one pass over all of them.
    state.counters["Eintraege"] = bearbeitet;
}
BENCHMARK(BM_Nachweise_Plattenbalken_50)->Unit(benchmark::kMillisecond);

void BM_Biegebruch_Mit_Zulage(benchmark::State& state)
{
    Punkt& d = Dateien();
    Satz satz;
    satz.s.anzahl = 1;
    satz.e[0].komponente = KOMPONENTE_MY;
    double* v = satz.e[0].komponentenvektor;
    v[6] = 0.0;
    v[10] = 10000.0;  // beyond the section without added steel
    double eta = 0.0;
    for (auto _ : state) {
        satz.f[0].flags = 0;
        NachweiskontextPtr k = Create_Nachweiskontext();
        Run_Punktnachweis_Daten(332, 1, 0, d.p, 0, d.satz, &satz.s, k.get());
        eta = satz.e[0].ergebnisvektor[0];
    }
    state.counters["eta"] = eta;
    state.counters["Zulage"] = satz.e[0].ergebnisvektor[1] + satz.e[0].ergebnisvektor[2] + satz.e[0].ergebnisvektor[3] +
                               satz.e[0].ergebnisvektor[4];
}
BENCHMARK(BM_Biegebruch_Mit_Zulage)->Unit(benchmark::kMillisecond);

}  // namespace
