// The stability chapter of the direct method written for a 3.0 × 2.5 m
// rectangle with 10 load collectives on 6 soil layers (water above the
// base): tilting under permanent and total load, bearing capacity, sliding,
// settlement with the limiting-depth search, uplift.  Goal: under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "footing/soil/auftrieb.h"
#include "footing/soil/gleiten.h"
#include "footing/soil/grundbruch.h"
#include "footing/soil/kippen.h"
#include "slabtools/meldungslisten.h"
#include "footing/soil/setzung.h"
#include "frame/meldungen.h"

namespace {

Standsicherheitsdaten Fundament()
{
    Standsicherheitsdaten d;
    d.form = SOHLE_RECHTECK;
    d.x = {3.0};
    d.y = {2.5};
    d.d = 0.8;
    d.t = 2.0;
    d.t_w = 1.5;
    d.verfahren = 1;
    d.A_St = 0.16;
    const double dicke[6] = {0.8, 1.2, 1.5, 2.0, 3.0, 5.0};
    for (int i = 0; i < 6; ++i) {
        Bodenschicht s{};
        std::snprintf(s.name, sizeof s.name, "Schicht %d", i + 1);
        s.dicke = dicke[i];
        s.gamma = 18.0 + 0.5 * i;
        s.gamma_auftrieb = 10.0 + 0.3 * i;
        s.phi = 27.5 + i;
        s.kohaesion = i % 2 ? 5.0 : 0.0;
        s.Es = 8000.0 + 4000.0 * i;
        d.schichten.push_back(s);
    }
    return d;
}

void BM_Standsicherheit_Direkt_10_Kollektive(benchmark::State& state)
{
    Set_Meldungsausgabe(MELDUNG_VERWERFEN);
    const Standsicherheitsdaten d = Fundament();
    constexpr int n = 10;
    std::vector<Sohlfugenlast> l(n);
    for (int i = 0; i < n; ++i) l[i] = {800.0 + 60.0 * i, 20.0 + 3.0 * i, -10.0 + 2.5 * i, 40.0 - 9.0 * i, 25.0 * i - 90.0, 0, 0};
    const std::vector<Sicherheitsbeiwerte> eta(n, Sicherheitsbeiwerte{2.0, 1.25, 2.0, 1.5, 1.1});
    const std::vector<double> eins(n, 1.0);
    std::vector<double> r(n);
    const Kippparameter kippen;
    const Grundbruchparameter grundbruch;
    Gleitparameter gleiten;
    gleiten.delta_s = gleiten.delta_w = 20.0;
    Setzungsparameter setzung;
    setzung.zul_alpha_x = setzung.zul_alpha_y = 0.0087;
    Auftriebsparameter auftrieb;
    auftrieb.gamma_E_A = 23.0;
    FILE* f = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        Clear_Meldungsliste(MELDUNGEN_NICHT_ERFUELLT);
        Clear_Literaturliste();
        Check_Kippen_Staendig(f, 3, &d, l[0], &kippen, MELDUNGEN_NICHT_ERFUELLT);
        Check_Kippen_Gesamt(f, 3, &d, n, l.data(), &kippen, MELDUNGEN_NICHT_ERFUELLT, r.data());
        const Nachweisrahmen rahmen{f, 2, MELDUNGEN_NICHT_ERFUELLT};
        const Kollektivlasten lasten{n, l.data(), l.data(), eta.data()};
        benchmark::DoNotOptimize(
            Calc_Grundbruchnachweis(rahmen, &d, lasten, eins.data(), eins.data(), &grundbruch, r.data()));
        benchmark::DoNotOptimize(
            Check_Gleiten(rahmen, &d, lasten, {eins.data(), eins.data(), eins.data()}, &gleiten, r.data()));
        benchmark::DoNotOptimize(Calc_Setzungsnachweis(rahmen, &d, n, l.data(), &setzung, r.data(), nullptr));
        benchmark::DoNotOptimize(Check_Auftrieb(rahmen, &d, lasten, eins.data(), &auftrieb, r.data()));
    }
    std::fclose(f);
}
BENCHMARK(BM_Standsicherheit_Direkt_10_Kollektive)->Unit(benchmark::kMillisecond);

}  // namespace
