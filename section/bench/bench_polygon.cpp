// Cost of the polygonal resistance engine: strain-state and safety-factor
// searches of a rectangle with 8 bars and L-shapes with 8 and 20 bars, the
// whole search and the section values of a circle as its bars grow, and the
// cost of one evaluation as nodes and bars grow.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "section/bench/bench_querschnitte.h"
#include "section/dehnungssuche.h"
#include "section/querschnittswerte.h"
#include "section/sicherheit.h"
#include "section/umriss.h"

namespace {

const double PI = 4.0 * std::atan(1.0);

using bench_querschnitte::l_form20;
using bench_querschnitte::l_form8;
using bench_querschnitte::linie;

Querschnitt* rechteck8() {
  double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
  double sy[8] = {-0.1, 0, 0.1, -0.1, 0, 0.1, -0.1, 0.1}, sz[8] = {-0.2, -0.2, -0.2, 0.2, 0.2, 0.2, 0, 0};
  double sa[8];
  for (double& a : sa) a = 3.14e-4;
  return Create_Querschnitt_aus_Polygon(1, 4, y, z, 8, sy, sz, sa, linie("C30/37"), linie("BSt 500 SA"));
}

// An n-gon of radius 0.4 with m bars on radius 0.35.
Querschnitt* vieleck(int n, int m) {
  std::vector<double> y, z, sy, sz, sa;
  for (int i = 0; i < n; ++i) y.push_back(0.4 * std::cos(2 * PI * i / n)), z.push_back(0.4 * std::sin(2 * PI * i / n));
  for (int j = 0; j < m; ++j)
    sy.push_back(0.35 * std::cos(2 * PI * j / m)), sz.push_back(0.35 * std::sin(2 * PI * j / m)), sa.push_back(2e-4);
  return Create_Querschnitt_aus_Polygon(1, n, y.data(), z.data(), m, sy.data(), sz.data(), sa.data(), linie("C30/37"),
                                        linie("BSt 500 SA"));
}

// A 16-gon of radius 0.4 with m bars on radius 0.35 and 1 % steel in all,
// so that the search takes about the same steps for every m.
Querschnitt* kreis16(int m) {
  std::vector<double> y, z, sy, sz, sa;
  for (int i = 0; i < 16; ++i) y.push_back(0.4 * std::cos(2 * PI * i / 16)), z.push_back(0.4 * std::sin(2 * PI * i / 16));
  const double As = 0.01 * 8 * 0.4 * 0.4 * std::sin(2 * PI / 16);  // 1 % of the 16-gon
  for (int j = 0; j < m; ++j)
    sy.push_back(0.35 * std::cos(2 * PI * j / m)), sz.push_back(0.35 * std::sin(2 * PI * j / m)), sa.push_back(As / m);
  return Create_Querschnitt_aus_Polygon(1, 16, y.data(), z.data(), m, sy.data(), sz.data(), sa.data(), linie("C30/37"),
                                        linie("BSt 500 SA"));
}

// The whole strain-state search (section values, weights, start estimate,
// solve, retry when needed) of a model under F; frees the model.
void dehnungszustand_messen(benchmark::State& state, Querschnitt* q, Schnittgroessen F) {
  int schritte = 0, ok = 0;
  for (auto _ : state) {
    Dehnungsebene_Loesung l{};
    ok = Calc_Dehnungszustand_Polygon(q, &F, 1.0, nullptr, &l, 0);
    benchmark::DoNotOptimize(ok);
    schritte = l.iterationen;
  }
  if (!ok) state.SkipWithError("no strain state");
  state.counters["Schritte"] = schritte;
  Free_Querschnitt(q);
}

template <Querschnitt* (*Bau)()>
void BM_Dehnungszustand(benchmark::State& state) {
  dehnungszustand_messen(state, Bau(), Schnittgroessen{-800, 120, 40});
}

template <Querschnitt* (*Bau)()>
void BM_Sicherheit(benchmark::State& state) {
  Querschnitt* q = Bau();
  Schnittgroessen F{-800, 120, 40};
  for (auto _ : state) {
    Ergebnis_Sicherheitsnachweis s{};
    benchmark::DoNotOptimize(Calc_Sicherheitsnachweis_Polygon(q, &F, 1.0, nullptr, &s, 0));
  }
  Free_Querschnitt(q);
}

BENCHMARK(BM_Dehnungszustand<rechteck8>)->Name("Dehnungszustand/Rechteck8");
BENCHMARK(BM_Dehnungszustand<l_form20>)->Name("Dehnungszustand/LForm20");
BENCHMARK(BM_Sicherheit<rechteck8>)->Name("Sicherheit/Rechteck8");
BENCHMARK(BM_Sicherheit<l_form20>)->Name("Sicherheit/LForm20");

// The whole strain-state search (section values, weights, start estimate,
// solve) of the notched L-section under N, My, Mz about its corner.
// Goal: at most 1.5 microseconds per search.
void BM_Dehnungszustand_LForm8(benchmark::State& state) {
  // N = -1200 kN at the centroid (0.25, 0.25) with 90 and -60 kNm about it.
  dehnungszustand_messen(state, l_form8(), bench_querschnitte::kraefte_l_form8());
}
BENCHMARK(BM_Dehnungszustand_LForm8)->Name("Dehnungszustand/LForm8");

// The safety factor of that section under the same forces (the strain
// utilisation at every trial plane).
void BM_Sicherheit_LForm8(benchmark::State& state) {
  Querschnitt* q = l_form8();
  Schnittgroessen F = bench_querschnitte::kraefte_l_form8();
  int ok = 0;
  for (auto _ : state) {
    Ergebnis_Sicherheitsnachweis s{};
    ok = Calc_Sicherheitsnachweis_Polygon(q, &F, 1.0, nullptr, &s, 0);
    benchmark::DoNotOptimize(ok);
  }
  if (!ok) state.SkipWithError("no safety factor");
  Free_Querschnitt(q);
}
BENCHMARK(BM_Sicherheit_LForm8)->Name("Sicherheit/LForm8");

// One residual evaluation of that search (forces at a plane with a new
// angle, as every trial step has) and one with the tangent stiffness.
void BM_Auswertung_LForm8(benchmark::State& state) {
  Querschnitt* q = l_form8();
  Dehnungsebene e[2] = {{0.88, -0.71, 1.32}, {0.8801, -0.71, 1.32}};
  int flags = state.range(0) ? INTEGRATION_KRAEFTE | INTEGRATION_STEIFIGKEIT : INTEGRATION_KRAEFTE;
  Schnittgroessenintegral I;
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Schnittgroessen_Gesamt(q, &e[i ^= 1], 1.0, &I, flags));
  Free_Querschnitt(q);
}
BENCHMARK(BM_Auswertung_LForm8)->Name("Auswertung/LForm8")->Arg(0)->Arg(1);

// Section values and the whole strain-state search of the 16-gon as its
// bars grow (one group per bar): both should grow linearly with the bars.
void BM_Querschnittswerte_Kreis(benchmark::State& state) {
  Querschnitt* q = kreis16((int)state.range(0));
  Querschnittswerte w;
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Querschnittswerte(q, QW_ALLE, 0, &w));
  state.SetComplexityN(state.range(0));
  Free_Querschnitt(q);
}
BENCHMARK(BM_Querschnittswerte_Kreis)->Name("Querschnittswerte/Kreis16")->Arg(8)->Arg(128)->Arg(512)
    ->Complexity(benchmark::oN);

void BM_Dehnungszustand_Kreis(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  dehnungszustand_messen(state, kreis16((int)state.range(0)), Schnittgroessen{-2500, 250, -120});
}
BENCHMARK(BM_Dehnungszustand_Kreis)->Name("Dehnungszustand/Kreis16")->Arg(8)->Arg(128)->Arg(512)
    ->Complexity(benchmark::oN);

// One evaluation of forces with the tangent stiffness; should grow linearly
// with the nodes (first argument) and the bars (second).
void BM_Auswertung(benchmark::State& state) {
  Querschnitt* q = vieleck((int)state.range(0), (int)state.range(1));
  Dehnungsebene e{0.7, -0.8, 6.0};
  Schnittgroessenintegral I;
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Schnittgroessen_Steifigkeit(q, &e, 1.0, &I));
  state.SetComplexityN(state.range(0) + state.range(1));
  Free_Querschnitt(q);
}
BENCHMARK(BM_Auswertung)->Args({8, 8})->Args({32, 8})->Args({128, 8})->Args({512, 8})->Args({8, 32})->Args({8, 128})
    ->Args({8, 512})->Args({128, 128})->Args({512, 512})->Complexity(benchmark::oN);

// Building the 16-gon model with one group per bar: should grow linearly
// with the bars.
void BM_Aufbau_Kreis(benchmark::State& state) {
  for (auto _ : state) {
    Querschnitt* q = kreis16((int)state.range(0));
    benchmark::DoNotOptimize(q);
    Free_Querschnitt(q);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Aufbau_Kreis)->Name("Aufbau/Kreis16")->Arg(512)->Arg(4096)->Arg(32768)->Complexity(benchmark::oN);

}  // namespace
