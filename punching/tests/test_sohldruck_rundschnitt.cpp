// Soil pressure inside the punching region of a footing: the uniform case
// by hand, a gaping joint under the region against a fine numerical
// integration of the same plane, the dead load exceeding the local
// pressure, the widened column outline, and the deduction in the DIN
// 1045-1 route of a footing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "slabtools/bodenpressung.h"
#include "frame/meldungen.h"
#include "frame/polygon_integrale.h"
#include "punching/durchstanz_ergebnis.h"
#include "punching/sohldruck_rundschnitt.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class Sohldruck : public ::testing::Test {
 protected:
  // Footing 3 x 3 m, column 0.4 x 0.4 m at (0.2, -0.1) of the footing's
  // coordinates (the footing centred on (0.2, -0.1) too, unless moved).
  double fx[4], fy[4], sx[4] = {0.0, 0.4, 0.4, 0.0}, sy[4] = {-0.3, -0.3, 0.1, 0.1};
  DurchstanzGeometrie g{};
  int vorher = 0;
  void SetUp() override {
    Init_Durchstanz_Geometrie(&g);
    Fundament(0.0, 0.0);
    g.fundament[0] = {4, fx, fy};
    g.fundament[1] = {4, sx, sy};
    vorher = Get_Meldungsstapel()->mode;
    Set_Meldungsausgabe(MELDUNG_VERWERFEN);
  }
  void TearDown() override { Set_Meldungsausgabe(vorher); }
  // the footing centre moved by (dx, dy) from the column centre
  void Fundament(double dx, double dy) {
    const double x[4] = {-1.5, 1.5, 1.5, -1.5}, y[4] = {-1.5, -1.5, 1.5, 1.5};
    for (int k = 0; k < 4; ++k) {
      fx[k] = 0.2 + dx + x[k];
      fy[k] = -0.1 + dy + y[k];
    }
  }
};

// Centric: p = (V + 9 g_F) / 9 everywhere, sigma_0 = p - g_F = V / 9.
TEST_F(Sohldruck, CentricLoadGivesTheColumnLoadOverTheBase) {
  for (int norm : {0, 1}) EXPECT_NEAR(Calc_Sohldruck_Rundschnitt(norm, 0, &g, 0.5, 900.0, 0.0, 0.0, 10.0), 100.0, 1e-3);
  // the footing centre 0.3 beside the column in x: the resultant of V at
  // the column and W = 90 at the footing centre lies 0.3 - 0.3 * 90 / 990 =
  // 0.2727 from the footing centre towards the column; at the column (0.3
  // from the centre) p = 110 + 990 * 0.2727 * 0.3 / (3 * 3³ / 12) = 122, and
  // the region symmetric about the column keeps that mean: 122 - 10
  Fundament(0.3, 0.0);
  EXPECT_NEAR(Calc_Sohldruck_Rundschnitt(0, 0, &g, 0.5, 900.0, 0.0, 0.0, 10.0), 112.0, 1e-2);
  Fundament(0.0, 0.0);
  // the dead load larger than the local pressure: nothing
  EXPECT_EQ(Calc_Sohldruck_Rundschnitt(1, 0, &g, 0.5, -50.0, 0.0, 0.0, 10.0), 0.0);
  // the resultant beyond the base: no plane, nothing deducted, with a note
  FILE* notizen = std::tmpfile();
  Set_Durchstanz_Notizen(notizen);
  EXPECT_EQ(Calc_Sohldruck_Rundschnitt(1, 0, &g, 0.5, 900.0, 5000.0, 0.0, 10.0), 0.0);
  Set_Durchstanz_Notizen(nullptr);
  EXPECT_GT(std::ftell(notizen), 0L);
  std::fclose(notizen);
  // no outlines (the punching program): nothing
  g.fundament[0].n = 0;
  EXPECT_EQ(Calc_Sohldruck_Rundschnitt(1, 0, &g, 0.5, 900.0, 0.0, 0.0, 10.0), 0.0);
}

// The column outline widened by 0.3: the square, four strips 0.4 x 0.3 and
// four corner arcs of six chords: 24 (0.09/2) sin(15 degrees) in all.
TEST_F(Sohldruck, WidenedColumnOutline) {
  double x[28], y[28];
  int m;
  const double ux[4] = {0.4, 0.4, 0.0, 0.0}, uy[4] = {-0.3, 0.1, 0.1, -0.3};  // clockwise
  Build_Polygon_Rundschnitt(4, ux, uy, 0.3, &m, x, y);
  ASSERT_EQ(m, 28);
  EXPECT_NEAR(Calc_Polygon_Area(m, x, y), 0.16 + 4 * 0.12 + 12 * 0.09 * std::sin(PI / 12.0), 1e-12);
  for (int k = 0; k < m; ++k) {
    // every point at 0.3 from the square
    const double dx = std::max({0.0 - x[k], 0.0, x[k] - 0.4}), dy = std::max({-0.3 - y[k], 0.0, y[k] - 0.1});
    EXPECT_NEAR(std::hypot(dx, dy), 0.3, 1e-12) << k;
  }
}

// Point in polygon (crossing rule).
bool Innen(int n, const double* x, const double* y, double px, double py) {
  bool in = false;
  for (int i = 0, j = n - 1; i < n; j = i++)
    if ((y[i] > py) != (y[j] > py) && px < (x[j] - x[i]) * (py - y[i]) / (y[j] - y[i]) + x[i]) in = !in;
  return in;
}

// A moment that lifts the joint under half the column region (resultant
// 1.0 beyond the core 0.5 in y): the mean pressure against a midpoint
// integration of the same plane over the 64-corner circle of radius 0.6.
TEST_F(Sohldruck, GapingJointUnderTheRegion) {
  const double V = 800.0, gF = 10.0, N = V + 90.0, M_x = N * 1.0;
  const double s = Calc_Sohldruck_Rundschnitt(0, 0, &g, 0.6, V, M_x, 0.0, gF);
  // the same plane in column coordinates
  double bx[4], by[4];
  for (int k = 0; k < 4; ++k) {
    bx[k] = fx[k] - 0.2;
    by[k] = fy[k] + 0.1;
  }
  double e0, c1, c2, E;
  ASSERT_EQ(Calc_Bodenspannungen(4, bx, by, N, M_x, 0.0, &e0, &c1, &c2, &E), 0);
  // pressed from y = 1.5 - 3 * 0.5 = 0 on: the region's lower half gapes
  EXPECT_NEAR(-(e0 + c2 * 0.0) * E, 0.0, 0.5);
  const double a = 2.0 * PI / 64, R = 0.6 * std::sqrt(a / std::sin(a));
  double cx[64], cy[64];
  for (int k = 0; k < 64; ++k) {
    cx[k] = R * std::cos(k * a);
    cy[k] = R * std::sin(k * a);
  }
  double summe = 0.0, flaeche = 0.0;
  const int schritte = 600;
  const double h = 2.0 * R / schritte;
  for (int i = 0; i < schritte; ++i)
    for (int j = 0; j < schritte; ++j) {
      const double px = -R + (i + 0.5) * h, py = -R + (j + 0.5) * h;
      if (!Innen(64, cx, cy, px, py)) continue;
      summe += E * std::max(0.0, -(e0 + c1 * px + c2 * py)) * h * h;
      flaeche += h * h;
    }
  EXPECT_NEAR(s, summe / flaeche - gF, 0.5);
  EXPECT_LT(s, N / 9.0);  // less than the mean: half of it lifts off
}

// The DIN 1045-1 route on a footing: the mean pressure under the perimeter
// is deducted with half its area (the cone takes half of it).
TEST_F(Sohldruck, TheFootingRouteDeductsThePressure) {
  Init_Durchstanz_Geometrie(&g);
  g.fundament[0] = {4, fx, fy};
  g.fundament[1] = {4, sx, sy};
  g.bauteil = static_cast<int>(Durchstanzbauteil::Fundament);
  g.b_x[0] = g.b_y[0] = 0.4;
  g.h = 0.8;
  g.d = 0.7;
  g.ueberstand = g.ueberstand_gross = 1.3;
  ASSERT_EQ(Set_Betonkennwerte(&g.beton, 3, 0, NORMALBETON_DICHTE), 1);
  ASSERT_EQ(Set_Stahlkennwerte_BSt500(&g.stahl, 0), 1);
  DurchstanzLasten l{};
  Init_Durchstanz_Lasten(&l);
  l.V_Ed[0] = 1800.0;
  l.g_F = 20.0;
  DurchstanzParameter p{};
  Init_Durchstanz_Parameter(&p);
  p.norm = Norm_Zahl(Bemessungsnorm::DIN1045_1);
  p.beta_modus = 0;
  p.a_s_x = p.a_s_y = 30e-4 * 3.0;
  auto e = std::make_unique<DurchstanzErgebnis>();
  ASSERT_EQ(Calc_Durchstanznachweis(&g, &l, &p, e.get(), nullptr), 0);
  const DurchstanzErgebnis1045_1& r = e->e1045_1[0];
  EXPECT_NEAR(r.sigma_0, 1800.0 / 9.0, 0.01);
  EXPECT_NEAR(r.V_Ed_red, 1800.0 - 0.5 * r.A_crit * 200.0, 0.05);
}

}  // namespace
