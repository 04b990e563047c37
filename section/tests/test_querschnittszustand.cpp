#include "section/querschnittszustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "section/sicherheit.h"
#include "section/tests/querschnitt_bau.h"
#include "section/zustandsmodi.h"

namespace {

using bau::PI;

struct ModellLoeschen {
  void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};
using Modell = std::unique_ptr<Querschnitt, ModellLoeschen>;

bool alles_null(const Querschnittszustand& z) {
  static const Querschnittszustand null{};
  return std::memcmp(&z, &null, sizeof z) == 0;
}

// Rectangle 0.4 wide (y) and 0.6 high (z), four corner bars of 5 cm2.
Querschnitt* stuetze() {
  return bau::modell(bau::rechteck(0.4, 0.6), Find_Spannungsdehnungslinie_Bibliothek("C30/37"),
                     {-0.15, 0.15, -0.15, 0.15}, {-0.25, -0.25, 0.25, 0.25}, {5e-4, 5e-4, 5e-4, 5e-4},
                     Find_Spannungsdehnungslinie_Bibliothek("BSt 500 SA"));
}

struct Zustand : ::testing::Test {
  Modell q{stuetze()};
  Querschnittszustand z{};
  Zustand() { Set_Aktueller_Querschnitt(" ", " ", 0, q.get(), 0, 1); }
  ~Zustand() override { Clear_Aktueller_Querschnitt(); }
};

TEST_F(Zustand, UnknownModeAndMissingSectionLeaveTheRecordZero) {
  double ein[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Calc_Querschnittszustand(7, ein, &z), 0);
  EXPECT_TRUE(alles_null(z));
  EXPECT_EQ(Clear_Aktueller_Querschnitt(), 1);
  EXPECT_EQ(Clear_Aktueller_Querschnitt(), 0);
  EXPECT_EQ(Calc_Querschnittszustand(2, ein, &z), 0);
  EXPECT_TRUE(alles_null(z));
  // Registering nothing with the replace flag drops the section; without it keeps it.
  Set_Aktueller_Querschnitt(" ", " ", 0, q.get(), 0, 0);
  EXPECT_EQ(Set_Aktueller_Querschnitt(" ", " ", 0, nullptr, 0, 0), 0);
  EXPECT_EQ(Get_Aktueller_Querschnitt(), q.get());
  EXPECT_EQ(Set_Aktueller_Querschnitt("TORVEX-Test", " ", 0, nullptr, 0, 1), 0);
  EXPECT_EQ(Get_Aktueller_Querschnitt(), nullptr);
}

TEST_F(Zustand, EdgeStrainsSelectConcreteOrSteelFibres) {
  // Angle 90 degrees: strain grows with z.  e1 at the lowest concrete fibre.
  double beton[4] = {90, -3.5, 0.0, 1.0}, stahl[4] = {90, -3.5, 0.0, 0.999};
  ASSERT_EQ(Calc_Querschnittszustand(1, beton, &z), 1);
  EXPECT_NEAR(z.eps_beton_min, -3.5, 1e-12);
  EXPECT_NEAR(z.eps_beton_max, 0.0, 1e-12);
  EXPECT_NEAR(z.winkel, 90, 1e-12);
  Querschnittszustand s{};
  ASSERT_EQ(Calc_Querschnittszustand(1, stahl, &s), 1);
  EXPECT_NEAR(s.eps_stahl_max, 0.0, 1e-12);  // now the top bars carry the zero strain
  EXPECT_GT(s.eps_beton_max, 0.0);
  // The reported resultants are those of the plane about the concrete centroid (the origin).
  Dehnungsebene e{PI / 2, -3.5 / 2, 3.5 / 0.6};
  Schnittgroessen R;
  Calc_ZRV_Querschnitt_Schnittgroessen(q.get(), &e, 1.0, &R);
  EXPECT_NEAR(z.N, R.N, 1e-6);
  EXPECT_NEAR(z.My, R.My, 1e-6);
  // 4 corners of the outline, then one point per bar.
  EXPECT_NEAR(z.dehnung[0], -3.5, 1e-12);
  EXPECT_NEAR(z.dehnung[2], 0.0, 1e-12);
  EXPECT_NEAR(z.dehnung[4], -3.5 * 0.55 / 0.6, 1e-12);  // bar 0.05 above the bottom edge
  EXPECT_NEAR(z.spannung[0], -17500, 1e-9);  // the plateau of C30/37 at -3.5
  EXPECT_NEAR(z.spannung[2], 0.0, 1e-9);
}

TEST_F(Zustand, StrainStateReproducesTheForcesAboutTheCentroid) {
  double lasten[][3] = {{0, 0, 0}, {-2000, 150, 0}, {-800, -100, 120}, {300, 50, -40}};
  for (auto& l : lasten) {
    ASSERT_EQ(Calc_Querschnittszustand(2, l, &z), 1) << l[0];
    EXPECT_EQ(z.N_gegeben, l[0]);
    EXPECT_EQ(z.My_gegeben, l[1]);
    EXPECT_NEAR(z.N, l[0], 0.01 + 1e-4 * std::fabs(l[0]));
    EXPECT_NEAR(z.My, l[1], 0.01 + 1e-4 * std::fabs(l[1]));
    EXPECT_NEAR(z.Mz, l[2], 0.01 + 1e-4 * std::fabs(l[2]));
  }
}

TEST_F(Zustand, SafetyFactorOfHalfTheResistanceIsTwo) {
  Grenzparameter p{2.0, 9.0};
  Schnittgroessen F;
  Calc_Grenzschnittgroessen(q.get(), &p, 1.0, &F);
  double ein[3] = {F.N / 2, F.My / 2, F.Mz / 2};
  ASSERT_EQ(Calc_Querschnittszustand(3, ein, &z), 1);
  EXPECT_NEAR(z.faktor, 2.0, 2e-3);
  EXPECT_NEAR(z.N, ein[0], 2e-3 * std::fabs(F.N));
  EXPECT_NEAR(z.My, ein[1], 2e-3 * std::fabs(F.My) + 0.01);
  EXPECT_NEAR(z.Mz, ein[2], 2e-3 * std::fabs(F.Mz) + 0.01);
  // Overloaded slightly: the strain state is reported at the failure plane.
  double mehr[3] = {F.N * 1.004, F.My * 1.004, F.Mz * 1.004};
  ASSERT_EQ(Calc_Querschnittszustand(2, mehr, &z), 1);
  EXPECT_NEAR(z.N, F.N, 1e-2 * std::fabs(F.N));
  // Far beyond the resistance no strain state is found.
  double zuviel[3] = {F.N * 1.5, F.My * 1.5, F.Mz * 1.5};
  EXPECT_EQ(Calc_Querschnittszustand(2, zuviel, &z), 0);
  EXPECT_TRUE(alles_null(z));
}

TEST_F(Zustand, BiaxialResistanceIsSymmetricInBothAxes) {
  double basis[3] = {-1200, 180, 90};
  ASSERT_EQ(Calc_Querschnittszustand(3, basis, &z), 1);
  double nu = z.faktor;
  for (double sy : {1.0, -1.0})
    for (double sz : {1.0, -1.0}) {
      double ein[3] = {basis[0], sy * basis[1], sz * basis[2]};
      ASSERT_EQ(Calc_Querschnittszustand(3, ein, &z), 1);
      EXPECT_NEAR(z.faktor, nu, 1e-3 * nu) << sy << " " << sz;
    }
}

TEST_F(Zustand, DesignFactorOfTheFlaggedBars) {
  for (int i = 1; i <= 4; ++i) Get_Querschnittsgruppe(q.get(), i)->bemessung = 1;
  Schnittgroessen F{-500, 350, 60};
  // The concrete alone does not carry the load.
  Ergebnis_Sicherheitsnachweis s{};
  ASSERT_EQ(Calc_Sicherheitsnachweis_Polygon(q.get(), &F, 0.0, nullptr, &s, 0), 1);
  ASSERT_LT(s.sicherheit, 1.0);
  double ein[6] = {F.N, F.My, F.Mz, 1.0, 0.0, 8.0};
  ASSERT_EQ(Calc_Querschnittszustand(4, ein, &z), 1);
  EXPECT_NEAR(z.faktor, 1.0, 2e-3);
  EXPECT_GT(z.bemessungswert, 0.0);
  ASSERT_EQ(Calc_Sicherheitsnachweis_Polygon(q.get(), &F, z.bemessungswert, nullptr, &s, 0), 1);
  EXPECT_NEAR(s.sicherheit, 1.0, 5e-3);
  // The reported forces are the design state's, brought back to the load level.
  EXPECT_NEAR(z.N, F.N, 5e-3 * 500);
  EXPECT_NEAR(z.My, F.My, 5e-3 * 350);
  // Without flagged bars there is nothing to design.
  for (int i = 1; i <= 4; ++i) Get_Querschnittsgruppe(q.get(), i)->bemessung = 0;
  EXPECT_EQ(Calc_Querschnittszustand(4, ein, &z), 0);
  EXPECT_TRUE(alles_null(z));
}

TEST_F(Zustand, LeverArmOfABeamPlane) {
  // -3.5 at the top edge, 0 at the bottom bars' level is given as steel-fibre selection.
  double ein[4] = {270, -3.5, 10.0, 0.0};
  ASSERT_EQ(Calc_Querschnittszustand(5, ein, &z), 1);
  double Z = z.N, zZ = z.Mz, D = z.faktor, zD = z.winkel;
  EXPECT_GT(Z, 0);
  EXPECT_LT(D, 0);
  EXPECT_NEAR(zZ, -0.25, 1e-9);
  EXPECT_NEAR(z.nulllinie_winkel, zD - zZ, 1e-9);
  EXPECT_NEAR(z.nulllinie_z, 0.55, 1e-9);  // d: top edge to the bottom bars
  double x = 0.55 * 3.5 / 13.5;
  EXPECT_NEAR(z.nulllinie_y, x, 1e-9);
  EXPECT_EQ(z.arbeit[0], 0.0);
  EXPECT_EQ(z.eps_beton_min, 0.0);
  // All in compression: no tension resultant, lever arm 0.
  double druck[4] = {270, -3.5, -2.0, 1.0};
  ASSERT_EQ(Calc_Querschnittszustand(5, druck, &z), 1);
  EXPECT_EQ(z.N, 0.0);
  EXPECT_EQ(z.nulllinie_winkel, 0.0);
}

TEST(Punktwerte, CirclesLinesAndMoreThanTheRecordHolds) {
  Modell q(Create_Querschnitt(1, 0));
  Spannungsdehnungslinie* l = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie_Bibliothek("BSt 500 S"));
  Add_Spannungsdehnungslinie(q.get(), l);
  bau::kreis(q.get(), l, 0, 0, 0.5);
  Querschnittsknoten* a = Create_Querschnittsknoten(1, 0, 0);
  Querschnittsknoten* b = Create_Querschnittsknoten(2, 1, 0);
  Add_Querschnittsknoten(q.get(), a);
  Add_Querschnittsknoten(q.get(), b);
  Querschnittskante* e = Create_Querschnittskante(1, a, b, 0);
  Add_Querschnittskante(q.get(), e);
  Querschnittsgruppe* lg = Create_Liniengruppe(1, l);
  Add_Querschnittsgruppe(q.get(), lg);
  Add_Liniengruppe_Linie(lg, e, 0.01);
  Add_Liniengruppe_Linie(lg, e, 0.01);
  Querschnittszustand z{};
  Dehnungsebene ebene{0, 0, 1.0};
  z.spannung[37] = 99;
  ASSERT_EQ(Calc_Punktspannungen(q.get(), &ebene, &z), 1);
  // The 32 points lie on the radius of the 32-gon with the circle's area.
  double phi = 2 * PI / 32, r = 0.5 * std::sqrt(phi / std::sin(phi));
  EXPECT_NEAR(z.dehnung[0], r, 1e-12);
  EXPECT_NEAR(z.dehnung[16], -r, 1e-12);
  EXPECT_NEAR(z.dehnung[32], 0.0, 1e-12);
  EXPECT_NEAR(z.dehnung[33], 1.0, 1e-12);
  EXPECT_NEAR(z.dehnung[35], 1.0, 1e-12);
  EXPECT_EQ(z.spannung[36], 0.0);
  EXPECT_EQ(z.spannung[37], 99.0);  // 32 + 2 x 2 points: nothing beyond
  // 300 bars: the record takes the first 256 and nothing is written beyond it.
  std::vector<double> y, zz, f;
  for (int i = 0; i < 300; ++i) y.push_back(i * 0.001), zz.push_back(0), f.push_back(1e-5);
  Modell viele(Create_Querschnitt_aus_Polygon(1, 0, nullptr, nullptr, 300, y.data(), zz.data(), f.data(), nullptr,
                                              Find_Spannungsdehnungslinie_Bibliothek("BSt 500 S")));
  struct { Querschnittszustand z; double waechter[64]; } mit_rand{};
  for (double& w : mit_rand.waechter) w = 7.0;
  mit_rand.z.frei3 = 7.0;
  ASSERT_EQ(Calc_Punktspannungen(viele.get(), &ebene, &mit_rand.z), 1);
  EXPECT_NEAR(mit_rand.z.dehnung[255], 0.255, 1e-12);
  EXPECT_EQ(mit_rand.z.frei3, 7.0);
  for (double w : mit_rand.waechter) EXPECT_EQ(w, 7.0);
}

TEST(Gruppenschalter, MaterialAndDesignParticipation) {
  double w[10];
  Get_Gruppe_Werkstoffwerte(nullptr, w);
  EXPECT_EQ(w[P_BETA_D], 23000);
  EXPECT_EQ(w[P_EPS_D], -2.0);
  EXPECT_EQ(w[P_EPS_U], -3.5);
  EXPECT_EQ(w[P_EXPONENT], 2.0);
  Modell q(stuetze());
  Querschnittsgruppe* g = Get_Querschnittsgruppe(q.get(), 1);
  double neu[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, alt[10];
  Set_Gruppe_Werkstoffwerte(g, neu, alt);
  EXPECT_EQ(alt[P_BETA_D], 500000);
  EXPECT_EQ(g->linie->parameter[9], 10);
  Bewehrungsfaktor b{1, 0.25};
  Bewehrungsfaktor vorher = Set_Gruppe_Bewehrungsfaktor(g, &b);
  EXPECT_EQ(vorher.bemessung, 0);
  EXPECT_EQ(vorher.flaechenfaktor, 1.0);
  EXPECT_EQ(Get_Gruppe_Bewehrungsfaktor(g).flaechenfaktor, 0.25);
  EXPECT_EQ(Set_Gruppe_Bewehrungsfaktor(nullptr, &b).flaechenfaktor, 1.0);
}

TEST(Bezugssystem, InverseAndStrainLimits) {
  Modell q(Create_Querschnitt(1, 0));
  Set_Bezugssystem_Werte(q.get(), 1, 0, PI / 2, 1);
  EXPECT_NEAR(q->bezug.y0, 0, 1e-15);
  EXPECT_NEAR(q->bezug.z0, 1, 1e-15);
  EXPECT_NEAR(q->bezug.winkel, -PI / 2, 1e-15);
  // Only steel lines: the concrete range is the steel range.
  Add_Spannungsdehnungslinie(q.get(), Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie_Bibliothek("BSt 500 SA")));
  Calc_Dehnungsgrenzen_Querschnitt(q.get());
  EXPECT_EQ(q->eps_cu, -25.0);
  EXPECT_EQ(q->eps_c2, 25.0);
  EXPECT_EQ(q->eps_s_min, -25.0);
  Add_Spannungsdehnungslinie(q.get(), Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie_Bibliothek("C60/75")));
  Calc_Dehnungsgrenzen_Querschnitt(q.get());
  EXPECT_EQ(q->eps_cu, -2.7);
  EXPECT_EQ(q->eps_c2, -2.06);
  // A node is transformed into the system.
  Querschnittsknoten* k = Create_Querschnittsknoten(1, 2, 3);
  Add_Querschnittsknoten(q.get(), k);
  Set_Bezugssystem_Werte(q.get(), 1, 1, PI / 2, 0);
  Update_Querschnitt(q.get(), 0);
  EXPECT_NEAR(k->y_bezug, 2, 1e-15);
  EXPECT_NEAR(k->z_bezug, -1, 1e-15);
}

}  // namespace
