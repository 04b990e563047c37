// Concrete and steel values per code against the code tables and hand
// calculations of the formulas the codes give.
#include <gtest/gtest.h>

#include <cmath>

#include "materials/gueten.h"
#include "materials/kennwerte.h"

namespace {

constexpr Bemessungsnorm DIN88 = Bemessungsnorm::DIN1045_88, DIN1045_1 = Bemessungsnorm::DIN1045_1,
                         DINFB = Bemessungsnorm::DIN_FB102, OENORM = Bemessungsnorm::OENORM_B4700,
                         EC2 = Bemessungsnorm::EC2;

// EN 1992-1-1 Table 3.1, rounded as the table prints them.
struct Ec2Zeile {
  int guete;
  double fck, fcm, fctm, Ecm_GPa, eps_c2, eps_cu2, n, eps_c1, eps_cu1;
};

TEST(Ec2Tabelle31, FormelnTreffenDieTabellenwerte) {
  const Ec2Zeile zeilen[] = {
      {5, 12, 20, 1.6, 27, 2.0, 3.5, 2.0, 1.8, 3.5},   {8, 25, 33, 2.6, 31, 2.0, 3.5, 2.0, 2.1, 3.5},
      {9, 30, 38, 2.9, 33, 2.0, 3.5, 2.0, 2.2, 3.5},   {13, 50, 58, 4.1, 37, 2.0, 3.5, 2.0, 2.45, 3.5},
      {14, 55, 63, 4.2, 38, 2.2, 3.1, 1.75, 2.5, 3.2}, {15, 60, 68, 4.4, 39, 2.3, 2.9, 1.6, 2.6, 3.0},
      {16, 70, 78, 4.6, 41, 2.4, 2.7, 1.45, 2.7, 2.8}, {18, 90, 98, 5.0, 44, 2.6, 2.6, 1.4, 2.8, 2.8},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(Betongueten_Neu[z.guete - 5].Name);
    EXPECT_DOUBLE_EQ(Get_fck(EC2, z.guete), z.fck);
    EXPECT_DOUBLE_EQ(Calc_fcm(EC2, z.fck, 2200), z.fcm);
    EXPECT_NEAR(Calc_fctm(EC2, z.guete, z.fck, 2200), z.fctm, 0.05);
    double E0 = 0;
    EXPECT_NEAR(Calc_Ecm(EC2, z.guete, z.fck, 2200, &E0) / 1000.0, z.Ecm_GPa, 0.5);
    EXPECT_NEAR(E0, 1.1 * Calc_Ecm(EC2, z.guete, z.fck, 2200, nullptr), 1e-9);
    double eu = 0;
    EXPECT_NEAR(-Calc_eps_c2(EC2, z.guete, z.fck, 2200, &eu), z.eps_c2, 0.02);
    EXPECT_NEAR(-eu, z.eps_cu2, 0.05);  // the table rounds to 0.1
    EXPECT_NEAR(Calc_n_Parabel(EC2, z.guete, z.fck), z.n, 0.02);
    double e1u = 0;
    EXPECT_NEAR(-Calc_eps_c1(EC2, z.guete, z.fck, 2200, &e1u), z.eps_c1, 0.06);
    EXPECT_NEAR(-e1u, z.eps_cu1, 0.06);
  }
}

// DIN 1045-1 Table 9: E_c0m, E_cm (with alpha_i) and the strain columns.
TEST(Din1045_1Tabelle9, ModulnUndDehnungen) {
  struct Z {
    int guete;
    double fctm, Ec0m, Ecm, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
  } zeilen[] = {
      {7, 2.2, 28800, 24900, -2.1, -3.5, -2.0, -3.5, 2.0},
      {9, 2.9, 31900, 28300, -2.3, -3.5, -2.0, -3.5, 2.0},
      {13, 4.1, 36800, 34300, -2.6, -3.5, -2.0, -3.5, 2.0},
      {15, 4.4, 38800, 37000, -2.7, -3.3, -2.06, -2.7, 1.9},
      {19, 5.2, 45200, 45200, -3.0, -3.0, -2.2, -2.2, 1.55},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(Betongueten_Neu[z.guete - 5].Name);
    const double fck = Get_fck(DIN1045_1, z.guete);
    EXPECT_NEAR(Calc_fctm(DIN1045_1, z.guete, fck, 2200), z.fctm, 0.05);
    double E0 = 0;
    const double E = Calc_Ecm(DIN1045_1, z.guete, fck, 2200, &E0);
    EXPECT_NEAR(E0, z.Ec0m, 100);
    EXPECT_NEAR(E, z.Ecm, 100);
    double e1u = 0, e2u = 0;
    EXPECT_DOUBLE_EQ(Calc_eps_c1(DIN1045_1, z.guete, fck, 2200, &e1u), z.eps_c1);
    EXPECT_DOUBLE_EQ(e1u, z.eps_c1u);
    EXPECT_DOUBLE_EQ(Calc_eps_c2(DIN1045_1, z.guete, fck, 2200, &e2u), z.eps_c2);
    EXPECT_DOUBLE_EQ(e2u, z.eps_c2u);
    EXPECT_DOUBLE_EQ(Calc_n_Parabel(DIN1045_1, z.guete, fck), z.n);
  }
}

TEST(Betonkennwerte, RandfaelleDerFormeln) {
  EXPECT_DOUBLE_EQ(Calc_fcm(EC2, 16, 1800), 24);
  EXPECT_DOUBLE_EQ(Calc_fcm(OENORM, 11.3, 2200), 11.3);
  EXPECT_DOUBLE_EQ(Calc_fcm(DIN88, 25, 2200), 30);
  EXPECT_NEAR(Calc_fctm(DIN1045_1, 15, 60, 2200), 2.12 * std::log(7.8), 1e-12);
  EXPECT_NEAR(Calc_fctm(EC2, 9, 30, 1600), 0.30 * std::pow(30, 2.0 / 3.0) * (0.4 + 0.6 * 1600 / 2200),
              1e-12);
  // Old grades: the nominal strength, 0.81 of it under the newer codes.
  EXPECT_DOUBLE_EQ(Get_fck(DIN88, 1), 25);
  EXPECT_DOUBLE_EQ(Get_fck(DIN1045_1, 1), 0.81 * 25);
  EXPECT_DOUBLE_EQ(Get_fck(DIN88, 9), 0);
  EXPECT_DOUBLE_EQ(Get_fck(EC2, 30), 0);
  EXPECT_NEAR(Calc_fctm(DIN88, 1, 25, 2200), 0.25 * std::pow(25, 2.0 / 3.0), 1e-12);
  // ÖNORM reads its own columns.
  EXPECT_DOUBLE_EQ(Calc_fctm(OENORM, 23, 22.5, 2200), 2.6);
  EXPECT_DOUBLE_EQ(Calc_Ecm(OENORM, 23, 22.5, 2200, nullptr), 30500);
  // DIN 1045-1 with fcm = 38.
  double E0 = 0;
  const double E = Calc_Ecm(DIN1045_1, 9, 30, 2200, &E0);
  EXPECT_NEAR(E0, 9500 * std::cbrt(38.0), 1e-9);
  EXPECT_NEAR(E, (0.8 + 0.2 * 38 / 88) * 9500 * std::cbrt(38.0), 1e-9);
  // Lightweight EN modulus with eta_E = (rho/2200)^2, fcm of normal concrete.
  EXPECT_NEAR(Calc_Ecm(EC2, 9, 30, 1650, nullptr), 22000 * std::pow(3.8, 0.3) * 0.75 * 0.75, 1e-9);
  EXPECT_DOUBLE_EQ(Calc_n_Parabel(DIN1045_1, 15, 60), 1.9);
  EXPECT_DOUBLE_EQ(Calc_n_Parabel(DIN1045_1, 2, 35), 2.0);
  EXPECT_NEAR(Calc_n_Parabel(EC2, 16, 70), 1.4 + 23.4 * std::pow(0.2, 4), 1e-12);
  double eu = 0;
  EXPECT_DOUBLE_EQ(Calc_eps_c2(EC2, 9, 30, 1500, &eu), -2.0);
  EXPECT_NEAR(eu, -3.5 * (0.4 + 0.6 * 1500 / 2200.0), 1e-12);
  // The lightweight ultimate strain is not smaller than eps_c2.
  const double e2 = Calc_eps_c2(EC2, 18, 90, 1500, &eu);
  EXPECT_NEAR(e2, -(2.0 + 0.085 * std::pow(40.0, 0.53)), 1e-12);
  EXPECT_DOUBLE_EQ(eu, e2);
  EXPECT_DOUBLE_EQ(Calc_eps_c1(EC2, 18, 90, 2200, &eu), -2.8);
  EXPECT_DOUBLE_EQ(eu, -2.8);
  // Lightweight realistic law: both strains fcm / Ecm.
  const double Elc = Calc_Ecm(EC2, 9, 30, 1800, nullptr);
  EXPECT_NEAR(Calc_eps_c1(EC2, 9, 30, 1800, &eu), -1000 * 38 / Elc, 1e-12);
  EXPECT_NEAR(eu, -1000 * 38 / Elc, 1e-12);
  EXPECT_NEAR(Calc_fbd_Basis(EC2, 9, 30, 2200), 0.3 * std::pow(30, 2.0 / 3.0) * 0.7 * 2.25, 1e-12);
  // k of the realistic law, EN: 1.05 Ecm |eps_c1| / fcm.
  const double Ecm = Calc_Ecm(EC2, 9, 30, 2200, nullptr);
  EXPECT_NEAR(Calc_k_Arbeitslinie(EC2, 9, 30, 2200, 38, Ecm),
              std::min(0.7 * std::pow(38, 0.31), 2.8) * Ecm * 1.1 / 38000, 1e-12);
}

TEST(Betonkennwerte, SchubspannungUndGuetensuche) {
  EXPECT_DOUBLE_EQ(Calc_tau_Rd(23, 22.5), 0.26);
  EXPECT_DOUBLE_EQ(Calc_tau_Rd(29, 45), 0.33);
  EXPECT_NEAR(Calc_tau_Rd(9, 30), 0.09 * std::cbrt(30.0), 1e-12);
  EXPECT_EQ(Find_Betonguete_By_fck(47), 8);
  EXPECT_EQ(Find_Betonguete_By_fck(45.0), 7);
  EXPECT_EQ(Find_Betonguete_By_fck(200), 24);
  EXPECT_EQ(Find_Betonguete_By_fck(100.05), 14);
  EXPECT_EQ(Find_Altbetonguete_By_Festigkeit(35), 2);
  EXPECT_EQ(Find_Altbetonguete_By_Festigkeit(30), 2);
  EXPECT_EQ(Find_Altbetonguete_By_Festigkeit(80), 4);
  // A free grade takes the strains of the next table grade.
  double eu = 0;
  EXPECT_DOUBLE_EQ(Calc_eps_c2(DIN1045_1, 30, 57, 2200, &eu), -2.06);
  EXPECT_DOUBLE_EQ(eu, -2.7);
}

TEST(Stahlkennwerte, GuetenUndZugfestigkeit) {
  double eps = -1;
  EXPECT_DOUBLE_EQ(Calc_Stahl_ftk(4, 500, &eps), 540);
  EXPECT_DOUBLE_EQ(eps, 50);
  EXPECT_DOUBLE_EQ(Calc_Stahl_ftk(3, 500, &eps), 525);
  EXPECT_DOUBLE_EQ(eps, 25);
  eps = -1;
  EXPECT_DOUBLE_EQ(Calc_Stahl_ftk(9, 500, &eps), 0);
  EXPECT_DOUBLE_EQ(eps, -1);
  EXPECT_DOUBLE_EQ(Calc_Stahl_ftk(1, 420, &eps), 420);
  EXPECT_DOUBLE_EQ(eps, 5);
  EXPECT_DOUBLE_EQ(Get_Stahl_fyk(0), 220);
  EXPECT_DOUBLE_EQ(Get_Stahl_fyk(8), 600);
  EXPECT_DOUBLE_EQ(Get_Stahl_fyk(9), 0);
  EXPECT_DOUBLE_EQ(Get_Stahl_Es(2), 210000);
  EXPECT_DOUBLE_EQ(Get_Stahl_Es(5), 60000);
  EXPECT_DOUBLE_EQ(Get_Stahl_Es(9), 0);
}

TEST(Teilsicherheitsbeiwerte, ProNormUndSituation) {
  struct F {
    Bemessungsnorm k;
    double fck;
    int situation;
    double gc_vorher, gs_vorher, gc, gs;
  } faelle[] = {
      {EC2, 30, 0, 0, 0, 1.5, 1.15},          {EC2, 30, 1, 0, 0, 1.2, 1.0},
      {EC2, 30, 2, 1.7, 1.3, 1.7, 1.3},       {EC2, 30, 5, 0, 0, 1.0, 1.0},
      {DIN88, 30, 0, 2, 2, 1.0, 1.0},         {DIN1045_1, 30, 0, 0, 0, 1.5, 1.15},
      {DIN1045_1, 70, 0, 0, 0, 1.5 / 0.96, 1.15}, {DIN1045_1, 100, 1, 0, 0, 1.3 / 0.9, 1.0},
      {DINFB, 80, 2, 1.5, 1.2, 1.5 / 0.94, 1.2}, {OENORM, 30, 0, 0, 0, 1.5, 1.15},
      {DIN1045_1, 600, 0, 3, 3, 1.0, 1.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "k " << Norm_Zahl(f.k) << " fck " << f.fck << " sit " << f.situation);
    double gc = f.gc_vorher, gs = f.gs_vorher;
    Set_Teilsicherheitsbeiwerte(f.k, f.fck, f.situation, &gc, &gs);
    EXPECT_NEAR(gc, f.gc, 1e-12);
    EXPECT_NEAR(gs, f.gs, 1e-12);
  }
}

}  // namespace
