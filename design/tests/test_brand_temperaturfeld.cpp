// Temperature field and zone method against EN 1992-1-2 Annex A and B.2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "design/brand_temperaturfeld.h"
#include "design/brand_werkstoff.h"

namespace {

// A slab of depth h heated from below for t minutes (Annex A: lower limit
// of λ, 1.5 % moisture, 2300 kg/m³, α_c = 25, ε = 0.7).
Temperaturfeld Platte(double h, double t, int zellen) {
  Temperaturfeld f;
  Init_Temperaturfeld(&f);
  f.breite = h;
  f.hoehe = 2.0;
  f.zellen_x = zellen;
  f.zellen_y = 2;
  f.raender = 1;
  f.dauer = t;
  f.leitfaehigkeit = BRAND_LAMBDA_UNTEN;
  return f;
}

double T_Punkt(const Temperaturfeld& f, double x, double y) { return Get_Feldtemperatur(x, y, f.n_knoten, f.knoten); }

TEST(BrandTemperaturfeld, SlabHeatedOnOneSideAgainstAnnexA) {
  // Annex A, Figure A.2 (slab h = 200 mm, lower limit of λ, 1.5 % moisture),
  // read off the figure: R60 about 500 °C at 20 mm, 300 °C at 40 mm;
  // R120 about 690 °C at 20 mm, 480 °C at 40 mm.  Tolerance 60 K.
  struct Fall { double t, x, theta; } faelle[] = {{60, 2, 500}, {60, 4, 300}, {120, 2, 690}, {120, 4, 480}};
  for (auto c : faelle) {
    Temperaturfeld f = Platte(20, c.t, 80);
    ASSERT_EQ(Calc_Temperaturfeld(&f), FELD_OK);
    EXPECT_NEAR(T_Punkt(f, c.x, 1.0), c.theta, 60.0) << c.t << " min, " << c.x << " cm";
    // one-dimensional: every row alike
    EXPECT_NEAR(T_Punkt(f, c.x, 0.0), T_Punkt(f, c.x, 2.0), 1e-6);
    // the temperature falls into the slab
    EXPECT_GT(T_Punkt(f, 0.0, 1.0), T_Punkt(f, 1.0, 1.0));
    Free_Temperaturfeld_Knoten(&f);
  }
}

TEST(BrandTemperaturfeld, HalvingTheCellsChangesLittle) {
  Temperaturfeld a = Platte(20, 60, 40), b = Platte(20, 60, 80);
  ASSERT_EQ(Calc_Temperaturfeld(&a), FELD_OK);
  ASSERT_EQ(Calc_Temperaturfeld(&b), FELD_OK);
  for (double x : {1.0, 2.0, 3.0, 5.0}) EXPECT_NEAR(T_Punkt(a, x, 1), T_Punkt(b, x, 1), 15.0) << x;
  Free_Temperaturfeld_Knoten(&a);
  Free_Temperaturfeld_Knoten(&b);
}

TEST(BrandTemperaturfeld, WithoutTransferTheSurfaceFollowsTheGas) {
  Temperaturfeld f = Platte(10, 30, 20);
  f.konvektion = f.emission = 0.0;
  ASSERT_EQ(Calc_Temperaturfeld(&f), FELD_OK);
  // the step ends at or just past 30 min (steps below a minute)
  const double g30 = Calc_Gastemperatur(30, 20);
  EXPECT_NEAR(T_Punkt(f, 0.0, 1.0), g30, 2.0);
  EXPECT_LT(T_Punkt(f, 1.0, 1.0), g30);
  Free_Temperaturfeld_Knoten(&f);
}

Temperaturfeld Stuetze(double t, int zellen, int grenze) {
  Temperaturfeld f;
  Init_Temperaturfeld(&f);
  f.breite = f.hoehe = 30.0;
  f.zellen_x = f.zellen_y = zellen;
  f.raender = 15;
  f.dauer = t;
  f.leitfaehigkeit = grenze;
  return f;
}

TEST(BrandTemperaturfeld, ColumnHeatedOnFourSides) {
  // 300 × 300 mm column, R90 (Annex A, Figure A.14): mirror symmetric (to
  // the solver's tolerance), the corner hottest, the centre near the
  // moisture plateau (about 100 °C).
  Temperaturfeld f = Stuetze(90, 40, BRAND_LAMBDA_UNTEN);
  ASSERT_EQ(Calc_Temperaturfeld(&f), FELD_OK);
  for (double x : {0.0, 3.0, 7.5, 12.0}) {
    for (double y : {0.0, 4.5, 9.0, 15.0}) {
      const double t = T_Punkt(f, x, y);
      EXPECT_NEAR(t, T_Punkt(f, 30 - x, y), 0.01);
      EXPECT_NEAR(t, T_Punkt(f, x, 30 - y), 0.01);
      EXPECT_NEAR(t, T_Punkt(f, y, x), 0.01);
    }
  }
  const double mitte = T_Punkt(f, 15, 15);
  EXPECT_GT(mitte, 80.0);
  EXPECT_LT(mitte, 200.0);
  EXPECT_GT(T_Punkt(f, 0, 0), T_Punkt(f, 0, 15));
  // a corner bar (axis 4 cm both ways) is hotter than a middle bar at 4 cm
  EXPECT_GT(T_Punkt(f, 4, 4), T_Punkt(f, 4, 15) + 50.0);
  Free_Temperaturfeld_Knoten(&f);
}

TEST(BrandTemperaturfeld, LongFireStaysBoundedAndTheCornerHottest) {
  // R240: the node balance converges everywhere (the fixed point of the
  // corner node oscillated from about 110 min on); no node colder than its
  // inner neighbour near the corner; nothing beyond the gas.
  Temperaturfeld f = Stuetze(240, 20, BRAND_LAMBDA_OBEN);
  ASSERT_EQ(Calc_Temperaturfeld(&f), FELD_OK);
  const double gas = Calc_Gastemperatur(241, 20);
  double hoechste = -1;
  for (int i = 0; i < f.n_knoten; ++i) hoechste = std::max(hoechste, f.knoten[i].temperatur);
  EXPECT_NEAR(hoechste, f.knoten[0].temperatur, 1e-3);
  EXPECT_LT(hoechste, gas);
  EXPECT_GT(T_Punkt(f, 0, 0), T_Punkt(f, 1.5, 1.5));
  EXPECT_GT(T_Punkt(f, 0, 0), 1050.0);
  Free_Temperaturfeld_Knoten(&f);
  // beyond R240 the field refuses
  Temperaturfeld g = Stuetze(241, 20, 0);
  EXPECT_EQ(Calc_Temperaturfeld(&g), FELD_FEHLER);
  EXPECT_EQ(g.n_knoten, 0);
}

TEST(BrandTemperaturfeld, BadGrids) {
  Temperaturfeld f = Stuetze(30, 0, 0);
  EXPECT_EQ(Calc_Temperaturfeld(&f), FELD_FEHLER);
  f = Stuetze(30, 400, 0);  // cells of 0.075 cm
  EXPECT_EQ(Calc_Temperaturfeld(&f), FELD_FEHLER);
  EXPECT_DOUBLE_EQ(Get_Feldtemperatur(1, 1, 0, nullptr), -1.0);
}

// A field given by hand: 3 × 2 nodes along x = 0, 5, 10 cm with 800, 400,
// 100 °C on both rows y = 0, 10.
TEST(BrandZonenverfahren, B2ByHandOnAGivenField) {
  Temperaturknoten k[6] = {};
  const double th[3] = {800, 400, 100};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) {
      Temperaturknoten& e = k[j * 3 + i];
      e.x = 5.0 * i, e.y = 10.0 * j, e.temperatur = th[i];
    }
  EXPECT_DOUBLE_EQ(Get_Feldtemperatur(2.5, 3.0, 6, k), 600.0);
  EXPECT_DOUBLE_EQ(Get_Feldtemperatur(12.5, 5.0, 6, k), 250.0);  // mirrored at x = 10
  EXPECT_DOUBLE_EQ(Get_Feldtemperatur(-1, 5, 6, k), -1.0);
  Zonenverfahren z;
  Init_Zonenverfahren(&z);
  z.zonen = 4;
  double zt[4], zf[4];
  z.zonen_temperatur = zt;
  z.zonen_faktor = zf;
  // zones of 2.5 cm: middles 1.25, 3.75, 6.25, 8.75 cm → 700, 500, 325, 175 °C
  // k_c (siliceous): 0.30 + 0.15·0 = 0.375?  700: 0.30; 500: 0.60; 325: 0.825; 175: 0.9625
  Calc_Zonenwerte(&z, 6, k, 10.0, 5.0);
  EXPECT_NEAR(zt[0], 700, 1e-9);
  EXPECT_NEAR(zt[3], 175, 1e-9);
  const double summe = 0.30 + 0.60 + 0.825 + 0.9625;
  const double kcm = (1 - 0.2 / 4) / 4 * summe;  // 0.63590625
  EXPECT_NEAR(z.kc_m, kcm, 1e-12);
  // θ_M = 100 °C, k_c = 1.0: beam a_z = 10 (1 - 0.6359) = 3.64 cm
  EXPECT_NEAR(z.theta_M, 100.0, 1e-12);
  EXPECT_NEAR(z.a_z, 10.0 * (1 - kcm), 1e-9);
  // the equivalent temperature: 0.6359 between 0.75 (400) and 0.60 (500)
  EXPECT_NEAR(z.theta_aeq, 400 + (0.75 - kcm) / 0.15 * 100, 1e-6);
  // a column: exponent 1.3
  z.tragverhalten = 1;
  Calc_Zonenwerte(&z, 6, k, 10.0, 5.0);
  EXPECT_NEAR(z.a_z, 10.0 * (1 - std::pow(kcm, 1.3)), 1e-9);
  z.zonen_temperatur = z.zonen_faktor = nullptr;
}

Zonenverfahren Zonen(int seiten, double b, double h, int dauer, int zonen) {
  Zonenverfahren z;
  Init_Zonenverfahren(&z);
  z.seiten = seiten, z.b = b, z.h = h, z.dauer = dauer, z.zonen = zonen;
  return z;
}

TEST(BrandZonenverfahren, OrientationAndCache) {
  struct Fall { int seiten; double b, h; int winkel; double w, u; } faelle[] = {
      {15, 30, 50, 0, 15, 25}, {15, 50, 30, 90, 15, 25}, {BRAND_OBEN, 30, 50, 270, 50, 15},
      {BRAND_OBEN | BRAND_LINKS, 30, 50, 270, 50, 15}, {BRAND_RECHTS, 30, 20, 180, 30, 10}};
  for (auto c : faelle) {
    Zonenverfahren z = Zonen(c.seiten, c.b, c.h, 30, 3);
    ASSERT_NE(Calc_Zonenverfahren(&z), 0) << c.seiten << " " << c.b << " " << c.h;
    EXPECT_EQ(z.winkel, c.winkel);
    EXPECT_DOUBLE_EQ(z.w, c.w);
    EXPECT_DOUBLE_EQ(z.u, c.u);
    Free_Zonenverfahren(&z);
  }
  // top and left heated, 30 wide, 50 deep: the bar at the top left corner is
  // hotter than the one at the top right corner (left = plus-y face)
  Zonenverfahren z = Zonen(BRAND_OBEN | BRAND_LINKS, 30, 50, 60, 3);
  ASSERT_NE(Calc_Zonenverfahren(&z), 0);
  double yl = 11, zl = 4, yr = -11, zr = 4;
  Transform_Feldkoordinaten(&yl, &zl, z.winkel, 0, 30, 50);
  Transform_Feldkoordinaten(&yr, &zr, z.winkel, 0, 30, 50);
  EXPECT_GT(Get_Feldtemperatur(yl, zl, z.n_knoten, z.knoten), Get_Feldtemperatur(yr, zr, z.n_knoten, z.knoten) + 50);
  Free_Zonenverfahren(&z);
  // no side, too few zones, beyond R240
  Zonenverfahren leer = Zonen(0, 30, 30, 30, 3);
  EXPECT_EQ(Calc_Zonenverfahren(&leer), 0);
  Zonenverfahren zwei = Zonen(15, 30, 30, 30, 2);
  EXPECT_EQ(Calc_Zonenverfahren(&zwei), 0);
  Zonenverfahren lang = Zonen(15, 30, 30, 300, 3);
  EXPECT_EQ(Calc_Zonenverfahren(&lang), 0);
  // the cache: equal inputs compute the field once
  Clear_Zonenverfahren_Cache();
  const long vorher = Get_Zonenverfahren_Rechnungen();
  for (int lauf = 0; lauf < 3; ++lauf) {
    Zonenverfahren c = Zonen(15, 30, 30, 30, 3);
    if (!Load_Zonenverfahren_Cache(&c)) {
      ASSERT_NE(Calc_Zonenverfahren(&c), 0);
      Save_Zonenverfahren_Cache(&c);
    }
    EXPECT_GT(c.n_knoten, 0);
    EXPECT_GT(c.a_z, 0.0);
    Free_Zonenverfahren(&c);
  }
  EXPECT_EQ(Get_Zonenverfahren_Rechnungen() - vorher, 1);
  Zonenverfahren anders = Zonen(15, 30, 30, 30, 3);
  anders.feuchte = 3.0;
  EXPECT_EQ(Load_Zonenverfahren_Cache(&anders), 0);
  Clear_Zonenverfahren_Cache();
}

}  // namespace
