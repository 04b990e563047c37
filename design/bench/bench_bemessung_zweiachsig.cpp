// Cost of a whole biaxial design run: an L-section (6 outline points, 20
// bars in 4 groups) with 20 load rows and shear.  Goal: the 20 rows in half
// the time the engine took before its searches were made faster, measured
// beside that build in one sitting (on the machine of that measurement
// 2.5-2.7 ms then, 1.2-1.3 ms now; 21.8 M and 10.4 M instructions).  Three
// of the rows need no bars of a rank and one row's shear has no strain state:
// the hybrid method's failing solves there are a third of the time.
#include <benchmark/benchmark.h>

#include "design/tests/zweiachsig_hilfe.h"
#include "frame/orvi.h"

namespace {

Querschnitt* L_Querschnitt() {
  const double y[6] = {0.3, -0.3, -0.3, 0.0, 0.0, 0.3}, z[6] = {0.7, 0.7, 0.5, 0.5, 0.0, 0.0};
  Spannungsdehnungslinie* stahl = nullptr;
  Querschnitt* q = zw_test::Umriss(y, z, 6, &stahl);
  // 4 groups of 5 bars: bottom, top of the stem, left end, inner corner
  const double gy[4][2] = {{0.25, -0.25}, {0.25, 0.05}, {-0.25, -0.25}, {0.05, 0.05}};
  const double gz[4][2] = {{0.65, 0.65}, {0.05, 0.05}, {0.55, 0.65}, {0.1, 0.45}};
  for (int g = 0; g < 4; ++g) {
    Querschnittsgruppe* p = Create_Punktgruppe(2 + g, stahl);
    Add_Querschnittsgruppe(q, p);
    for (int i = 0; i < 5; ++i) {
      const double t = i / 4.0;
      Querschnittsknoten* n =
          Create_Querschnittsknoten(0, gy[g][0] + t * (gy[g][1] - gy[g][0]), gz[g][0] + t * (gz[g][1] - gz[g][0]));
      Add_Querschnittsknoten(q, n);
      Add_Punktgruppe_Punkt(p, n, 1e-4);
    }
  }
  return q;
}

// The L-section as a polygon component with 4 groups of 5 bars.
void L_Bauteil(zw_test::Bauteil& t) {
  Orvi_Test_Reset_();
  BauteilZweiachsig* b = t.b;
  b->typ = ZWEIACHSIG_POLYGON;
  b->hoehe = 0, b->gurtdicke_oben = 4, b->gurtdicke_unten = 0;
  b->querschnitt = L_Querschnitt();
  b->betonflaeche = 0.6 * 0.2 + 0.3 * 0.5;
  b->parameter.n_gruppen = 4;
}

void BM_Bemessung_Zweiachsig_L_20_Zeilen(benchmark::State& state) {
  zw_test::Bauteil t(zw_test::Norm::EC2);
  L_Bauteil(t);
  BauteilZweiachsig* b = t.b;
  NachweisparameterZweiachsig& p = b->parameter;
  for (int j = 0; j < 4; ++j) p.gruppen[j] = {1, 0.0, 100.0, 1.0, 0.0, 0.0};
  p.schub_status = 1;
  p.schub_stahl = 9;
  for (int i = 0; i < 20; ++i) t.Zeile(1.0, -100.0 * (i % 7), 50.0 + 15.0 * i, 10.0 * (i % 5) - 20.0, 20.0, 80.0 + 5.0 * i, 0.0);
  int r = 0;
  for (auto _ : state) {
    r = Calc_Bemessung_Zweiachsig(b, nullptr);
    Restore_Lastzeilen_Zweiachsig(b);
    benchmark::DoNotOptimize(r);
  }
  if (r != 0 || !(b->summen[ZW_SUMME_AS] > 0.0)) state.SkipWithError("design failed");
}
BENCHMARK(BM_Bemessung_Zweiachsig_L_20_Zeilen)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The stress check of the L-section with 20 rows and several adapting
// passes (checks only), and the fatigue check of a four-group rectangle.
void BM_Spannungsnachweis_Zweiachsig_L_20_Zeilen(benchmark::State& state) {
  zw_test::Bauteil t(zw_test::Norm::EC2);
  L_Bauteil(t);
  BauteilZweiachsig* b = t.b;
  NachweisparameterZweiachsig& p = b->parameter;
  p.rechenmodus = 4;
  for (int j = 0; j < 4; ++j) p.gruppen[j] = {0, 10.0, 60.0, 1.0, 0.0, 0.0};
  p.spann_status = 1;
  p.spann_stahl = p.spann_beton = 1;
  p.spann_stahl_vorgabe = p.spann_beton_vorgabe = 1;
  p.spann_stahl_grenze = 300;
  p.spann_beton_grenze = 20;
  for (int i = 0; i < 20; ++i) t.Zeile(1.0, -50.0 * (i % 5), 60.0 + 10.0 * i, 8.0 * (i % 4) - 12.0);
  int r = 0;
  for (auto _ : state) {
    r = Calc_Bemessung_Zweiachsig(b, nullptr);
    benchmark::DoNotOptimize(r);
  }
  if (r != 0 || !(b->gruppenergebnis[0].As_Zusatz_Spannung >= 0.0)) state.SkipWithError("check failed");
}
BENCHMARK(BM_Spannungsnachweis_Zweiachsig_L_20_Zeilen)->Unit(benchmark::kMillisecond);

void BM_Ermuedungsnachweis_Zweiachsig_Rechteck_20_Zeilen(benchmark::State& state) {
  Orvi_Test_Reset_();
  zw_test::Bauteil t(zw_test::Norm::EC2);
  t.Rechteck(60, 30, 5);
  NachweisparameterZweiachsig& p = t.b->parameter;
  p.rechenmodus = 4;
  for (int j = 0; j < 4; ++j) p.gruppen[j] = {0, 6.0, 6.0, 1.0, 0.0, 0.0};
  p.ermued_status = 1;
  p.ermued_stahl = p.ermued_beton = 1;
  p.ermued_dsigma_rsk = 500;
  for (int i = 0; i < 20; ++i) t.Zeile(1.0, -20.0 * (i % 3), 40.0 + 6.0 * i, 5.0 * (i % 4));
  int r = 0;
  for (auto _ : state) {
    r = Calc_Bemessung_Zweiachsig(t.b, nullptr);
    benchmark::DoNotOptimize(r);
  }
  if (r != 0 || t.b->gruppenergebnis[0].As_Gesamt < 0.0) state.SkipWithError("check failed");
}
BENCHMARK(BM_Ermuedungsnachweis_Zweiachsig_Rechteck_20_Zeilen)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The crack-width check of a four-group rectangle with 20 rows (checks
// only, direct calculation with adaptation and restraint).
void BM_Rissnachweis_Zweiachsig_Rechteck_20_Zeilen(benchmark::State& state) {
  Orvi_Test_Reset_();
  zw_test::Bauteil t(zw_test::Norm::EC2);
  t.Pruefrechteck();
  NachweisparameterZweiachsig& p = t.b->parameter;
  for (int j = 0; j < 4; ++j) p.gruppen[j] = {0, 6.0, 30.0, 1.0, 20.0, 0.0};
  p.riss_status = 2;
  p.riss_verfahren = 4;
  p.riss_wk = 0.3;
  p.riss_art = 1;
  p.riss_kzt = 1.0;
  LastblockZweiachsig& e = p.riss_lasten;
  if (Alloc_Lastzeilen_Zweiachsig(&e.zeilen, 20) == 1) state.SkipWithError("no memory");
  e.n = 20;
  for (int i = 0; i < 20; ++i) e.zeilen[i] = {1.0, -20.0 * (i % 3), 40.0 + 6.0 * i, 5.0 * (i % 4), 0, 0, 0, 0, 1.0, 0, 0, 0};
  t.Zeile(1.0, 0, 100, 0);
  int r = 0;
  for (auto _ : state) {
    r = Calc_Bemessung_Zweiachsig(t.b, nullptr);
    benchmark::DoNotOptimize(r);
  }
  if (r != 0 || t.b->gruppenergebnis[0].As_Gesamt < 0.0 || !t.b->riss.ermittelt) state.SkipWithError("check failed");
}
BENCHMARK(BM_Rissnachweis_Zweiachsig_Rechteck_20_Zeilen)->Unit(benchmark::kMillisecond);

}  // namespace
