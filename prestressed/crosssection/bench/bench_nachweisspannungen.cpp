// Cost of one check-stress call on a cached model (goal 20 us): a T-beam
// with 14 reinforcement layers and 6 bonded tendon layers, the stress
// analysis in the fatigue situation, uncracked under prestress and cracked.
#include <benchmark/benchmark.h>

#include <vector>

#include "../../tests/querschnitt_hilfen.h"
#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/crosssection/nachweisspannungen.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {

struct Plattenbalken_Fall {
    querschnitt_hilfen::Pruefling p{QTYP_PLATTENBALKEN, querschnitt_hilfen::Plattenbalken()};
    Werkstoffauswahl w{};
    BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
    std::vector<NachweisLage> lagen;
    std::vector<Spanngliedlage> spannlagen;
    std::vector<Spanngliedtyp> spanntypen;
    Spannstahldaten sp{};
    Nachweismodelldaten d;
    Nachweismodellsatz satz{};

    static NachweisLage Lage(double y1, double z1, double y2, double z2, double As)
    {
        NachweisLage L{};
        for (int v = 0; v < NACHWEIS_VARIANTEN; ++v) {
            L.y1[v] = y1, L.z1[v] = z1, L.y2[v] = y2, L.z2[v] = z2, L.As[v] = As;
        }
        L.c = 5;
        return L;
    }

    Plattenbalken_Fall()
    {
        Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
        b.zustand2_linie = BETONLINIE_LINEAR;
        Set_Nachweislauf_Brueckeneinstellungen(b);
        p.Rechne();
        // The 12 edge layers along the layer polygon and the 2 extra layers.
        const double y[13] = {5, 110, 190, 295, 295, 190, 165, 165, 135, 135, 110, 5, 5};
        const double z[13] = {5, 5, 5, 5, 15, 20, 35, 145, 145, 35, 20, 15, 5};
        for (int i = 0; i < 12; ++i) lagen.push_back(Lage(y[i], z[i], y[i + 1], z[i + 1], 4 + i % 3));
        lagen.push_back(Lage(115, 10, 185, 10, 6));
        lagen.push_back(Lage(140, 140, 160, 140, 12));
        for (int k = 0; k < 6; ++k) {
            Spanngliedtyp t{};
            t.E = 195000, t.fp01k = 1500, t.fpk = 1770, t.A_p = 1.4, t.A_huellrohr = 3.0;
            t.verbundart = VERBUND_NACHTRAEGLICH;
            spanntypen.push_back(t);
            Spanngliedlage L{};
            L.typ = k, L.y = 140 + 4 * k, L.z = 120 + 3 * (k % 3), L.exzentrizitaet = 2, L.anzahl = 4;
            L.vordehnung = 5, L.sigma_v0 = 975;
            spannlagen.push_back(L);
        }
        sp.lagen_anzahl = sp.typ_anzahl = 6;
        sp.lagen = spannlagen.data();
        sp.typen = spanntypen.data();
        d.umrisse = p.umrisse;
        d.querschnitte = p.q;
        d.y0 = -p.q[0].ys;
        d.z0 = -p.q[0].zs;
        d.lagen = lagen.data();
        d.anzahl_rand = 12;
        d.anzahl_zusatz = 2;
        d.spannstahl = &sp;
        d.werkstoffe = &w;
        d.einstellungen = &b;
    }
    ~Plattenbalken_Fall()
    {
        Free_Nachweismodellsatz(&satz);
        Set_Nachweislauf_Brueckeneinstellungen(Standardbild_Brueckeneinstellungen);
    }
};

void Spannungsberechnung(benchmark::State& state, double N, double My)
{
    Plattenbalken_Fall f;
    double beton[4], smin, smax, spann[6];
    int imin, imax;
    int i = 0;
    for (auto _ : state) {
        const double s = 1.0 + 0.001 * (++i & 7);
        const int r = Calc_Nachweisspannungen_Spannungsberechnung(f.d, &f.satz, N * s, My * s, 0, 0, beton, &smin,
                                                                  &smax, &imin, &imax, spann,
                                                                  NACHWEISSITUATION_ERMUEDUNG);
        if (r != SPANNUNGEN_BERECHNET) state.SkipWithError("no strain state");
        benchmark::DoNotOptimize(beton);
        benchmark::DoNotOptimize(spann);
    }
}

void BM_Spannungen_Plattenbalken_Ungerissen(benchmark::State& state) { Spannungsberechnung(state, -5000, 1500); }
BENCHMARK(BM_Spannungen_Plattenbalken_Ungerissen);

void BM_Spannungen_Plattenbalken_Gerissen(benchmark::State& state) { Spannungsberechnung(state, -500, 2500); }
BENCHMARK(BM_Spannungen_Plattenbalken_Gerissen);

}  // namespace
