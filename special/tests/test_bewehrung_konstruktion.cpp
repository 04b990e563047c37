// Detailing rules against hand values of the codes: anchorage lengths
// (DIN 1045 (7.88) 18.5, DIN 1045-1 12.6, EN 1992-1-1 8.4), mandrel
// diameters (EN 1992-1-1 table 8.1), bar counts and spacings, drawing scales
// and the three rounding rules with the offset 5/9.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/texte.h"
#include "materials/gueten.h"
#include "materials/kennwerte.h"
#include "special/bewehrung_konstruktion.h"

namespace {

constexpr int C30 = BETON_ERSTE_NEU + 4;  // C30/37
constexpr double RHO = 2400.0;
const double PI = 4.0 * std::atan(1.0);

struct Anker {
  double lb = -7.0, lmin = -7.0;
  double Rechne(Bemessungsnorm norm, int stahl, double f_s, double teiler, int beton, double fck, double unten,
                double oben, double ds, double A_erf = 1.0, double A_vorh = 1.0, double alpha_a = 1.0,
                double gamma_c = 1.5)
  {
    const double lage[2] = {unten, oben};
    return Calc_Verankerungslaenge(norm, stahl, f_s, teiler, beton, fck, RHO, gamma_c, lage, ds, A_erf,
                                   A_vorh, alpha_a, 10.0, &lb, &lmin);
  }
};

// f_bd = 2.25 f_ctk,0.05 / gamma_c = 2.25 0.7 0.3 f_ck^(2/3) / 1.5 = 3.042 for C30/37.
const double FBD_C30 = 2.25 * 0.7 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 1.5;

TEST(Verankerung, BondStrengthOfTheMaterials)
{
  EXPECT_NEAR(Calc_fbd_Basis(Bemessungsnorm::EC2, C30, 30.0, RHO) / 1.5, FBD_C30, 1e-3);
  EXPECT_NEAR(FBD_C30, 3.042, 1e-3);
}

TEST(Verankerung, Ec2GoodAndModerateBond)
{
  // l_b,rqd = ds/4 f_yd/f_bd = 16/4 434.78/3.042 = 571.6 mm
  const double lb = 16.0 / 4.0 * (500.0 / 1.15) / FBD_C30;
  EXPECT_NEAR(lb, 571.8, 0.1);
  Anker a;
  EXPECT_NEAR(a.Rechne(Bemessungsnorm::EC2, STAHL_BST500B, 500.0, 1.15, C30, 30.0, 5.0, 35.0, 16.0, 0.8, 1.0), 0.8 * lb,
              0.5);
  EXPECT_NEAR(a.lb, lb, 0.5);
  EXPECT_NEAR(a.lmin, 0.3 * lb, 0.2);  // above 10 ds = 160
  // bond condition by the height H at the bar and the distance from the top
  struct Fall { Bemessungsnorm norm; double unten, oben; double k; };
  const Fall faelle[] = {
      {Bemessungsnorm::EC2, 65.0, 5.0, 0.7},         // H > 60, top < 30: all codes
      {Bemessungsnorm::DIN1045_1, 65.0, 5.0, 0.7},
      {Bemessungsnorm::EC2, 30.0, 20.0, 0.7},        // H = 50: H - 25 > top
      {Bemessungsnorm::DIN1045_1, 30.0, 20.0, 1.0},  // H - 30 = top: good bond
      {Bemessungsnorm::DIN1045_1, 31.0, 20.0, 0.7},
      {Bemessungsnorm::OENORM_B4700, 26.0, 24.0, 0.7},  // H/2 > top
      {Bemessungsnorm::OENORM_B4700, 24.0, 26.0, 1.0},
      {Bemessungsnorm::EC2, 20.0, 5.0, 1.0},         // H = 25: good bond
  };
  for (const Fall& f : faelle) {
    const double fbd = Calc_fbd_Basis(f.norm, C30, 30.0, RHO) / 1.5 * f.k;
    a.Rechne(f.norm, STAHL_BST500B, 500.0, 1.15, C30, 30.0, f.unten, f.oben, 16.0);
    EXPECT_NEAR(a.lb, 16.0 * 0.25 * 500.0 / 1.15 / fbd, 1e-9) << Norm_Zahl(f.norm) << " " << f.unten << " " << f.oben;
  }
  // bars above 32 mm: f_bd (132 - ds)/100
  a.Rechne(Bemessungsnorm::EC2, STAHL_BST500B, 500.0, 1.15, C30, 30.0, 5.0, 35.0, 40.0);
  EXPECT_NEAR(a.lb, 40.0 / 4.0 * (500.0 / 1.15) / (FBD_C30 * 0.92), 0.5);
}

// A thin bar with little required steel: the minimum governs; EN 1992-1-1
// never goes below 10 (cm, as the standard components pass ds), DIN 1045-1 may.
TEST(Verankerung, MinimumLengthPerCode)
{
  Anker a;
  const double ds = 0.6;  // cm
  const double lb_din = ds * 0.25 * (500.0 / 1.15) / (Calc_fbd_Basis(Bemessungsnorm::DIN1045_1, C30, 30.0, RHO) / 1.5);
  const double l_din = a.Rechne(Bemessungsnorm::DIN1045_1, STAHL_BST500B, 500.0, 1.15, C30, 30.0, 5.0, 35.0, ds, 0.1, 1.0);
  EXPECT_NEAR(a.lmin, std::max(0.3 * lb_din, 10.0 * ds), 1e-9);
  EXPECT_LT(l_din, 10.0);
  EXPECT_NEAR(l_din, a.lmin, 1e-12);
  EXPECT_EQ(a.Rechne(Bemessungsnorm::EC2, STAHL_BST500B, 500.0, 1.15, C30, 30.0, 5.0, 35.0, ds, 0.1, 1.0), 10.0);
  EXPECT_EQ(a.lmin, 10.0);
}

// DIN 1045 (7.88): l_0 = ds beta_S / (7 tau_1) with the global factor 1.75;
// BSt 500, B 25: tau_1 = 1.8; in moderate bond tau_1 is halved.
TEST(Verankerung, Din1045Alt)
{
  Anker a;
  const double l0 = 16.0 * 500.0 / (7.0 * 1.8);
  EXPECT_NEAR(a.Rechne(Bemessungsnorm::DIN1045_88, 2, 500.0, 1.75, 1, 25.0, 5.0, 35.0, 16.0), l0, 1e-9);  // H 40, top 35
  EXPECT_EQ(a.lmin, 160.0);
  EXPECT_NEAR(a.Rechne(Bemessungsnorm::DIN1045_88, 2, 500.0, 1.75, 1, 25.0, 35.0, 5.0, 16.0), 2.0 * l0, 1e-9);
  EXPECT_NEAR(a.Rechne(Bemessungsnorm::DIN1045_88, 2, 500.0, 1.75, 1, 25.0, 5.0, 15.0, 16.0), l0, 1e-9);  // H 20
  EXPECT_NEAR(a.Rechne(Bemessungsnorm::DIN1045_88, 2, 500.0, 1.75, 1, 25.0, 5.0, 25.0, 16.0), 2.0 * l0, 1e-9);  // top < 30
  // BSt 220/340 in B 15: tau_1 = 0.6; the minimum 10 ds governs a small share
  EXPECT_NEAR(a.Rechne(Bemessungsnorm::DIN1045_88, 0, 220.0, 1.75, 0, 15.0, 5.0, 35.0, 10.0), 10.0 * 220.0 / (7.0 * 0.6),
              1e-9);
  EXPECT_EQ(a.Rechne(Bemessungsnorm::DIN1045_88, 2, 500.0, 1.75, 1, 25.0, 5.0, 35.0, 16.0, 0.01, 1.0), 160.0);
}

TEST(Verankerung, InvalidInput)
{
  Anker a;
  EXPECT_EQ(a.Rechne(Bemessungsnorm::EC2, STAHL_BST500B, 500.0, 1.15, C30, 30.0, 5.0, 35.0, 16.0, 1.0, 0.0), -1.0);
  EXPECT_EQ(a.lb, 0.0);
  EXPECT_EQ(a.lmin, 0.0);
  EXPECT_EQ(a.Rechne(Bemessungsnorm::EC2, STAHL_BST500B, 500.0, 0.0, C30, 30.0, 5.0, 35.0, 16.0), -1.0);
  EXPECT_EQ(a.Rechne(Bemessungsnorm::EC2, STAHL_BST500B, 500.0, 1.15, C30, 30.0, 5.0, 35.0, 16.0, 1.0, 1.0, 1.0, 0.0), -1.0);
  EXPECT_EQ(a.Rechne(Bemessungsnorm::EC2, -1, 500.0, 1.15, C30, 30.0, 5.0, 35.0, 16.0), -1.0);
  EXPECT_EQ(a.Rechne(Bemessungsnorm::EC2, STAHL_BST500B, 500.0, 1.15, -1, 30.0, 5.0, 35.0, 16.0), -1.0);
  EXPECT_EQ(a.Rechne(Bemessungsnorm::DIN1045_88, 3, 500.0, 1.75, 1, 25.0, 5.0, 35.0, 16.0), -1.0);  // newer steel
  EXPECT_EQ(a.Rechne(Bemessungsnorm::DIN1045_88, 2, 500.0, 1.75, 5, 25.0, 5.0, 35.0, 16.0), -1.0);  // newer concrete
  EXPECT_NEAR(a.Rechne(Norm_Aus_Zahl(-1), 2, 500.0, 1.75, 1, 25.0, 5.0, 35.0, 16.0), 16.0 * 500.0 / (7.0 * 1.8), 1e-9);
}

// EN 1992-1-1 table 8.1: hooks 4 ds up to 16 mm, 7 ds above; bent bars
// 10 / 15 / 20 ds by the cover perpendicular to the bending plane.
TEST(Biegerolle, MandrelDiameters)
{
  struct Fall { int erhoehen, art; double ds, c, faktor, d_br; };
  const Fall faelle[] = {
      {0, BIEGUNG_HAKEN, 16.0, 0.0, 1.0, 64.0},
      {0, BIEGUNG_HAKEN, 20.0, 0.0, 1.0, 140.0},
      {0, BIEGUNG_HAKEN, 19.99, 0.0, 1.0, 79.96},
      {1, BIEGUNG_HAKEN, 16.0, 0.0, 1.0, 83.2},
      {0, BIEGUNG_HAKEN, 0.016, 0.0, 1000.0, 0.064},  // lengths in m
      {0, BIEGUNG_HAKEN, 16.0, 0.0, 0.0, 64.0},       // no factor: mm
      {0, BIEGUNG_AUFBIEGUNG, 16.0, 120.0, 1.0, 160.0},  // c > 100 and > 7 ds
      {0, BIEGUNG_AUFBIEGUNG, 16.0, 110.0, 1.0, 240.0},  // c > 50 and > 3 ds
      {0, BIEGUNG_AUFBIEGUNG, 20.0, 61.0, 1.0, 300.0},
      {0, BIEGUNG_AUFBIEGUNG, 20.0, 60.0, 1.0, 400.0},   // c = 3 ds: not above
      {0, BIEGUNG_AUFBIEGUNG, 16.0, 40.0, 1.0, 320.0},
      {1, BIEGUNG_AUFBIEGUNG, 1.6, 12.0, 10.0, 20.8},    // cm
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Calc_Biegerollendurchmesser(f.erhoehen, f.art, f.ds, f.c, f.faktor), f.d_br, 1e-9)
        << f.art << " " << f.ds << " " << f.c;
}

TEST(Zeichnungsmassstab, SmallestListedScaleThatFits)
{
  struct Fall { double e1, e2, p1, p2; int n; };
  const Fall faelle[] = {
      {3.0, 1.0, 2.0, 10.0, 150},     // exactly 150
      {3.004, 1.0, 2.0, 10.0, 175},   // 150.2
      {2.01, 0.0, 1.0, 1.0, 201},     // beyond the list: the value itself
      {0.004, 0.0, 1.0, 1.0, 1},      // 0.4
      {1.0, 6.0, 10.0, 10.0, 75},     // the second extent governs: 60
      {0.26, 0.1, 1.0, 1.0, 30},      // 26
      {0.0, 0.0, 10.0, 10.0, 1},
      {2.0, 1.0, 0.0, 1.0, 100},      // a space of no size limits nothing
  };
  for (const Fall& f : faelle)
    EXPECT_DOUBLE_EQ(Calc_Zeichnungsmassstab(f.e1, f.e2, f.p1, f.p2), 100.0 / f.n) << f.e1 << " " << f.e2;
}

TEST(Stabanzahl, CountForTheRequiredArea)
{
  const double a10 = PI / 4.0 * 100.0 * 0.01;  // 0.7854 cm²
  struct Fall { int n_ein; int ds; double A_erf; int n_aus; double A; };
  const Fall faelle[] = {
      {-1, 10, 3.14, 4, 4 * a10},
      {-1, 10, 3.15, 5, 5 * a10},     // trunc(4.0107 + 0.99) = 5
      {-1, 10, 4 * a10 - 0.0005, 4, 4 * a10},
      {-1, 10, 100.0, 100, 100 * a10},  // capped at 99, then raised by one
      {3, 12, 99.0, 3, 3 * PI / 4.0 * 1.44},  // given count
      {0, 12, 5.0, 0, 0.0},
      {-1, 10, 0.0005, 0, 0.0},       // nothing required: no bars
      {-1, 10, -0.5, -1, 0.0},        // negative: untouched
      {5, 10, -0.5, 5, 0.0},
      {-1, 0, 3.0, -1, 0.0},          // no diameter: untouched
  };
  for (const Fall& f : faelle) {
    int n = f.n_ein;
    EXPECT_NEAR(Calc_Stabanzahl(&n, f.ds, f.A_erf), f.A, 1e-9) << f.A_erf;
    EXPECT_EQ(n, f.n_aus) << f.A_erf;
  }
}

TEST(Stababstand, SpacingForTheRequiredAreaPerMetre)
{
  const double a = 2.0 * PI / 4.0 * 100.0;  // two legs of 10 mm: 157.08 mm²
  struct Fall { double s_ein; int ds, schenkel; double a_erf; double s_aus; double a_vorh; };
  const Fall faelle[] = {
      {-1.0, 10, 2, 5.0, 31.0, a / 31.0},   // 5.07 cm²/m
      {15.0, 10, 2, 99.0, 15.0, a / 15.0},  // given spacing
      {0.0, 10, 2, 5.0, 0.0, 0.0},
      {-1.0, 10, 2, 0.0, 0.0, 0.0},
      {-1.0, 10, 2, -1.0, -1.0, 0.0},
      {-1.0, 0, 2, 5.0, -1.0, 0.0},
      {-1.0, 10, 2, 200.0, 0.0, 0.0},       // less than 1 cm: no spacing
  };
  for (const Fall& f : faelle) {
    double s = f.s_ein;
    EXPECT_NEAR(Calc_Stababstand(&s, f.ds, f.schenkel, f.a_erf), f.a_vorh, 1e-9) << f.a_erf;
    EXPECT_EQ(s, f.s_aus) << f.a_erf;
  }
  double s = -1.0;
  EXPECT_NEAR(Calc_Stababstand(&s, 10, 2, 5.0), 5.067, 5e-4);
}

// The offset 5/9: d = trunc(10 |x| + 5/9), r = d mod 10.  2.25: d = 23,
// r = 3, the half 2.5; 2.2: d = 22, r = 2, the whole trunc(2.756) = 2;
// 2.74: d = 27, 2.5; 2.75: d = 28, trunc(3.306) = 3.  The whole number of
// 2.45 is trunc(3.006) = 3, where an offset of 1/2 would give trunc(2.95) =
// 2; 2.44 gives trunc(2.996) = 2.
TEST(Runden, OffsetFiveNinths)
{
  struct Fall { double x, ganz, halb, zehntel; };
  const Fall faelle[] = {
      {2.25, 2.0, 2.5, 2.3},
      {2.2, 2.0, 2.0, 2.2},
      {2.74, 3.0, 2.5, 2.7},
      {2.75, 3.0, 3.0, 2.8},
      {-2.25, -2.0, -2.5, -2.3},
      {2.44, 2.0, 2.5, 2.4},
      {2.45, 3.0, 2.5, 2.5},
      {2.344, 2.0, 2.5, 2.3},
      {2.345, 2.0, 2.5, 2.4},
      {0.0, 0.0, 0.0, 0.0},
      {0.2, 0.0, 0.0, 0.2},
      {0.3, 0.0, 0.5, 0.3},
      {-0.74, -1.0, -0.5, -0.7},
  };
  for (const Fall& f : faelle) {
    EXPECT_DOUBLE_EQ(Runden_Ganzzahl(f.x), f.ganz) << f.x;
    EXPECT_DOUBLE_EQ(Runden_Halbe(f.x), f.halb) << f.x;
    EXPECT_NEAR(Runden_Zehntel(f.x), f.zehntel, 1e-12) << f.x;
  }
}

}  // namespace
