// Punching with shear studs on the punching program's default position
// (45 x 45 cm interior column, d = 22 cm, B25: tau_011 500 / 350, tau_02
// 1800 kN/m², BSt 500 S alpha_s 1.4, a_s 19.5 / 19.0 cm²/m): the extent of
// the studded zone, the table entry, the plain section lengths and the
// walked chains with free edges and openings, the stresses and safeties.
// Hand values in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "frame/orvi.h"
#include "kit/werkstoffauswahl.h"
#include "punching/tests/durchstanz_altnorm_fall.h"
#include "punching/durchstanz_duebel.h"

namespace {

constexpr double PI = 3.14159265358979323846;

class Duebel : public DurchstanzAltnormFall {
 protected:
  void SetUp() override {
    DurchstanzAltnormFall::SetUp();
    p.duebel = 1;
  }
  const DurchstanzErgebnisDuebel& E() const { return e->duebel[0]; }
  void Rand_Oben(double ey) {
    g.lage[0] = LAGE_X_RAND;
    g.randabstand_y[0] = ey;
  }
};

// mu_g = 0.875 %, kappa_1 = 1.3 * 1.4 * sqrt(0.875) = 1.702454, L = pi d
// tau_0 = 345.575; interior: Y = d + B = 0.67, f = 2;
// X1 = (905.34 - kappa_1 L Y) / (2 kappa_1 L - V / 4d) = 3.457,
// X2 = (905.34 - L Y) / (2 L) = 0.97491: l_s = X2, l_s/d = 4.43 > 3.85: six
// studs, t = 3.85 d = 0.847.  u_i = 2 (0.9) + pi d, u_a = pi (0.45 + 0.22 +
// 2 t).  Chains: inner 4 sides of 0.45 and 4 quarter arcs pi d / 2 =
// 0.3456 walked as 0.35: 3.20; outer two half circles pi t = 2.6609 as
// 2.67: 5.34.  tau_1 = 905.34 / (3.2 d) = 1286.0, tau_max = 0.7 * 1.4 *
// sqrt(0.875) * 1800 = 1650.07; tau_a,zul = max(500, 851.23 / (1 + 0.25 *
// 3.85)) = 500 against tau_2 = 905.34 / (5.34 d) = 770.6.
TEST_F(Duebel, InteriorColumnOfTheDefaultCase) {
  ASSERT_EQ(Rechnen(), 0);
  const DurchstanzErgebnisDuebel& r = E();
  const double L = PI * 0.22 * 500.0;
  EXPECT_NEAR(r.kappa_1, 1.702454, 1e-6);
  EXPECT_NEAR(r.l_s, (905.34 - L * 0.67) / (2.0 * L), 1e-9);
  EXPECT_NEAR(r.l_s, 0.97491, 1e-5);
  EXPECT_EQ(r.duebeleintrag, 4);
  EXPECT_EQ(r.lage, DUEBEL_INNEN);
  EXPECT_NEAR(r.u_i, 1.8 + PI * 0.22, 1e-12);
  EXPECT_NEAR(r.u_a, PI * (0.67 + 2.0 * 0.847), 1e-9);
  EXPECT_NEAR(r.u_1, 3.20, 1e-9);
  EXPECT_NEAR(r.u_2, 5.34, 1e-9);
  EXPECT_DOUBLE_EQ(r.beta, 1.0);
  EXPECT_NEAR(r.tau_1, 905.34 / (3.2 * 0.22), 1e-6);
  EXPECT_NEAR(r.tau_max, 1650.07, 0.01);
  EXPECT_NEAR(r.tau_a_zul, 500.0, 1e-12);
  EXPECT_NEAR(r.sicherheit_1, r.tau_max / r.tau_1, 1e-12);
  EXPECT_NEAR(r.sicherheit_2, 500.0 / (905.34 / (5.34 * 0.22)), 1e-9);
}

// V = 200 is carried without studs (X2 < 0): the smallest entry, t = 1.05
// d; the outer chain 2 pi 0.231 = 1.4514 walked as 2 * 0.73.
TEST_F(Duebel, SmallLoadTakesTwoStudsPerLine) {
  l.V_Ed[0] = 200.0;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_LT(E().l_s, 1.05 * 0.22);
  EXPECT_EQ(E().duebeleintrag, 0);
  EXPECT_NEAR(E().u_2, 1.46, 1e-9);
  // the other anchorage: tau_0 = 350 in L and in tau_a,zul = max(350,
  // 1.702454 * 350 / (1 + 0.25 * 1.05)) = 471.98
  p.verankerung = 1;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_NEAR(E().tau_a_zul, 1.702454 * 350.0 / 1.2625, 1e-3);
}

TEST(DuebelTabelle, EntryByTheExtent) {
  struct Fall {
    double x;
    int k;
  } faelle[] = {{-1.0, 0}, {1.0, 0}, {1.05, 0}, {1.06, 1}, {1.75, 1}, {2.0, 2}, {3.15, 3}, {3.85, 4}, {3.86, 4}, {9.0, 4}};
  for (const Fall& f : faelle) EXPECT_EQ(Find_Duebelanzahl(f.x), f.k) << f.x;
  for (int k = 0; k < DUEBEL_EINTRAEGE; ++k) {
    EXPECT_NEAR(DUEBELTABELLE[k].bereich, 0.35 + 0.7 * (DUEBELTABELLE[k].anzahl - 1), 1e-12);
    EXPECT_EQ(DUEBELTABELLE[k].anzahl_2, DUEBELTABELLE[k].anzahl - 2);
    EXPECT_EQ(2 * DUEBELTABELLE[k].schienen_2 + 3 * DUEBELTABELLE[k].schienen_3, DUEBELTABELLE[k].anzahl);
  }
}

// A rectangular column at an edge 0.2 d away cuts its inner chain 0.2 d
// beyond the face: the two end arcs d asin(0.2) = 0.0443 walk as 0.05 each,
// with 3 sides of 0.45 and 2 quarter arcs of 0.35: 2.15; at 2 d the cut lies
// at 0.35 d: d asin(0.35) = 0.0787 as 0.08: 2.21.  The plain length:
// A + 2 B + pi d (0.5 + 0.25 * 0.2 / 0.35), at 2 d with 0.75 pi d.
TEST_F(Duebel, RectangularColumnAtAnEdge) {
  Rand_Oben(0.044);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(E().lage, DUEBEL_RAND_OBEN);
  EXPECT_NEAR(E().u_1, 2.15, 1e-9);
  EXPECT_NEAR(E().u_i, 1.35 + PI * 0.22 * (0.5 + 0.25 * 0.2 / 0.35), 1e-9);
  Rand_Oben(0.44);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_NEAR(E().u_1, 2.21, 1e-9);
  EXPECT_NEAR(E().u_i, 1.35 + 0.75 * PI * 0.22, 1e-9);
  // Y = (d + B) / 2 + (2 e_B + B) / pi, f = 1: X2 = (V - L Y) / L = 1.861.
  // X1 has the denominator kappa_1 L - V / 4d = 588.3 - 1028.8 < 0: the
  // stress kappa_1 tau_0 / (1 + 0.25 l / d) is never reached, and its
  // negative root (-1.04) must not pass for "no studs needed".
  const double L = PI * 0.22 * 500.0, Y = 0.335 + (0.88 + 0.45) / PI;
  EXPECT_NEAR(E().l_s, (905.34 - L * Y) / L, 1e-9);
  EXPECT_EQ(E().duebeleintrag, 4);
  // the outer chain: two straight parts from the edge and a half circle
  const double t = 0.22 * DUEBELTABELLE[E().duebeleintrag].bereich;
  EXPECT_NEAR(E().u_2, 2.0 * std::ceil((0.225 + 0.44) / 0.01 - 1e-9) * 0.01 + std::ceil(PI * t / 0.01) * 0.01, 1e-9);
  // an edge beyond 5 d is none
  Rand_Oben(1.2);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(E().lage, DUEBEL_INNEN);
}

// Moments raise the stress only away from the interior.
TEST_F(Duebel, LoadIncreaseOnlyAtEdgesAndCorners) {
  l.M_Ed_x[0] = 50.0;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_DOUBLE_EQ(E().beta, 1.0);
  Rand_Oben(0.3);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_DOUBLE_EQ(E().beta, 1.4);
  EXPECT_NEAR(E().tau_1, 1.4 * 905.34 / (E().u_1 * 0.22), 1e-9);
  l.M_Ed_x[0] = 0.0;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_DOUBLE_EQ(E().beta, 1.0);
}

// Circular column D = 0.4: the chain radius R = 0.42; interior two half
// circles pi R = 1.3195 as 1.32.  An edge 0.2 away (0.2 + 0.2 >= R / sqrt 2)
// keeps three quarters (two arcs of 0.75 pi R / 2 = 0.9896 as 0.99), a
// corner half (0.99 + 0.33); the plain lengths (D + d)(pi - pi/4) and
// (D + d)(0.75 pi - pi/4).
TEST_F(Duebel, CircularColumnInteriorEdgeAndCorner) {
  g.form[0] = FORM_RUNDSTUETZE;
  g.b_x[0] = 0.4;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_NEAR(E().u_1, 2.64, 1e-9);
  EXPECT_NEAR(E().u_i, PI * 0.62, 1e-12);
  Rand_Oben(0.2);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(E().lage, DUEBEL_RAND_OBEN);
  EXPECT_NEAR(E().u_1, 1.98, 1e-9);
  EXPECT_NEAR(E().u_i, 0.62 * 0.75 * PI, 1e-9);
  g.lage[0] = LAGE_ECKE;
  g.randabstand_x[0] = 0.2;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(E().lage, DUEBEL_ECKE);
  EXPECT_NEAR(E().u_1, 1.32, 1e-9);
  EXPECT_NEAR(E().u_i, 0.62 * 0.5 * PI, 1e-9);
}

// An opening far beyond 6 d still shades both chains; four long openings
// around the column shade them whole: no section, no resistance (safety 0,
// no division by zero).
TEST_F(Duebel, OpeningsShadowTheChains) {
  g.anzahl_aussparungen = 1;
  g.aussparung_art[0] = 2;
  g.aussparung_a[0] = 0.5;
  g.aussparung_x[0] = 3.0;
  ASSERT_EQ(Rechnen(), 0);
  // the shadow +-atan(0.25 / 3): on the right side (x = 0.445) |y| < 0.0371,
  // on the outer circle an arc of 2 * 0.08314 * 0.847 = 0.1408
  EXPECT_NEAR(E().u_1, 3.20 - 0.07, 0.011);
  EXPECT_NEAR(E().u_2, 5.34 - 0.14, 0.011);
  g.anzahl_aussparungen = 4;
  const double x[4] = {0.0, 0.0, 1.0, -1.0}, y[4] = {1.0, -1.0, 0.0, 0.0};
  for (int k = 0; k < 4; ++k) {
    g.aussparung_art[k] = 1;
    g.aussparung_x[k] = x[k];
    g.aussparung_y[k] = y[k];
    g.aussparung_a[k] = k < 2 ? 100.0 : 0.5;
    g.aussparung_b[k] = k < 2 ? 0.5 : 100.0;
  }
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(E().u_1, 0.0);
  EXPECT_EQ(E().u_2, 0.0);
  EXPECT_LT(E().sicherheit_1, 1e-90);
  EXPECT_LT(E().sicherheit_2, 1e-90);
}

TEST_F(Duebel, ColumnHeadsAndSeveralAreasAreRefused) {
  g.kopfform[0] = KOPF_RECHTECKIG;
  Orvi_Test_Reset_();
  Orvi_Test_Set_Script_("ok\n");
  EXPECT_EQ(Rechnen(), DURCHSTANZ_STUETZENKOPF_DUEBEL);
  g.kopfform[0] = KOPF_KEIN;
  g.anzahl_flaechen = 2;
  Orvi_Test_Reset_();
  Orvi_Test_Set_Script_("ok\n");
  EXPECT_EQ(Rechnen(), DURCHSTANZ_MEHRERE_FLAECHEN);
  // under DIN 1045-1 the stud flag is not read
  g.anzahl_flaechen = 1;
  g.kopfform[0] = KOPF_RECHTECKIG;
  p.norm = Norm_Zahl(Bemessungsnorm::DIN1045_1);
  EXPECT_NE(Rechnen(), DURCHSTANZ_STUETZENKOPF_DUEBEL);
}

// Walls: a wall end (the chain open towards -x) and a wall corner.
TEST_F(Duebel, WallEndAndCorner) {
  g.form[0] = FORM_WANDENDE;
  g.b_x[0] = 0.3;
  g.b_y[0] = 0.25;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(E().lage, DUEBEL_RAND_LINKS);
  // a = min(0.3, 0.5): u_i = 2 a + b_y + pi d / 2
  EXPECT_NEAR(E().u_i, 0.6 + 0.25 + 0.5 * PI * 0.22, 1e-12);
  // inner chain: 0.3 + 0.35 + 0.25 + 0.35 + 0.3
  EXPECT_NEAR(E().u_1, 1.55, 1e-9);
  g.form[0] = FORM_WANDECKE;
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(E().lage, DUEBEL_ECKE);
  EXPECT_NEAR(E().u_i, 0.6 + 0.25 * PI * 0.22, 1e-12);
  // inner chain: 0.25 + 0.35 + 0.3
  EXPECT_NEAR(E().u_1, 0.90, 1e-9);
}

}  // namespace
