// Creep and shrinkage against hand evaluations of EN 1992-1-1 Annex B and
// 3.1.4 (and the shrinkage model of DIN 1045-1 for the other codes).
#include <gtest/gtest.h>

#include <cmath>

#include "materials/kriechen_schwinden.h"

namespace {

constexpr double T_END = 25550;  // 70 years

class KriechenSchwinden : public testing::Test {
 protected:
  Bemessungsnorm vorher = Kriechnorm;
  void TearDown() override { Kriechnorm = vorher; }
};

TEST_F(KriechenSchwinden, Kriechzahl) {
  struct F {
    const char* fall;
    double RH;
    int klasse;
    double h0, t0, fcm, phi;
  } faelle[] = {
      {"C30/37, 42.5 N, RH 50, h0 200, t0 28", 50, 2, 200, 28, 38, 2.34600},
      {"C30/37, 32.5 N (slow): older equivalent age", 50, 0, 200, 7, 38, 3.37629},
      {"C60/75, 52.5 R, RH 80, h0 500, t0 60", 80, 5, 500, 60, 68, 0.84945},
      {"C12/15-like fcm 20: the alpha forms for every fcm", 50, 1, 150, 28, 20, 4.86626},
      {"fcm 0", 50, 1, 200, 28, 0, 0.0},
      {"h0 0", 50, 1, 0, 28, 38, 0.0},
      {"loaded at the end of the time", 50, 1, 200, T_END, 38, 0.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    EXPECT_NEAR(Calc_Endkriechzahl(f.RH, f.klasse, f.h0, f.t0, T_END, f.fcm), f.phi, 5e-5);
  }
  // Beyond the end time nothing is computed from a negative duration.
  EXPECT_EQ(Calc_Endkriechzahl(50, 1, 200, T_END + 100, T_END, 38), 0.0);
  // An unknown class counts as 32.5 R.
  EXPECT_DOUBLE_EQ(Calc_Endkriechzahl(50, 17, 200, 7, T_END, 38),
                   Calc_Endkriechzahl(50, 1, 200, 7, T_END, 38));
}

TEST_F(KriechenSchwinden, SchwindmassEc2) {
  Kriechnorm = Bemessungsnorm::EC2;
  // C30/37, class N: eps_cd,0 = 0.85 (220 + 440) exp(-0.456) 1.35625 = 0.482 per mille
  // (Table 3.2: 0.48 at fck 30, RH 50); k_h(200) = 0.85; eps_ca = 2.5 (30 - 10) 1e-3.
  EXPECT_NEAR(Calc_Endschwindmass(50, 2, 200, 0, T_END, 38, 30), -0.458098, 1e-6);
  EXPECT_NEAR(Calc_Endschwindmass(70, 1, 400, 0, T_END, 38, 30), -0.309271, 1e-6);
  // Young concrete, class R: drying after 28 days.
  EXPECT_NEAR(Calc_Endschwindmass(60, 3, 100, 0, 28, 48, 40), -0.269717, 1e-6);
  // h0 = 0: k_h = 0, no drying; autogenous part alone.
  EXPECT_NEAR(Calc_Endschwindmass(50, 2, 0, 0, T_END, 38, 30), -0.05, 1e-9);
  // Both parts negligible.
  EXPECT_EQ(Calc_Endschwindmass(100, 2, 0, 0, T_END, 38, 10), 0.0);
}

TEST_F(KriechenSchwinden, SchwindmassAndereNormen) {
  Kriechnorm = Bemessungsnorm::DIN1045_1;
  EXPECT_NEAR(Calc_Endschwindmass(50, 1, 200, 0, T_END, 38, 30), -0.617948, 1e-6);
  // RH 99 with fcm 20 (beta_s1 = 1): beta_RH = 0.25.
  EXPECT_NEAR(Calc_Endschwindmass(99, 1, 200, 0, T_END, 20, 12), -0.148252, 1e-6);
  // fck is not used; h0 = 0 leaves the autogenous part.
  EXPECT_DOUBLE_EQ(Calc_Endschwindmass(50, 1, 200, 0, T_END, 38, 99),
                   Calc_Endschwindmass(50, 1, 200, 0, T_END, 38, 30));
  EXPECT_NEAR(Calc_Endschwindmass(50, 1, 0, 0, T_END, 38, 30), -0.065538, 1e-6);
}

TEST_F(KriechenSchwinden, BeiwertKh) {
  struct F {
    double h0, kh;
  } faelle[] = {{0, 0}, {50, 1.0}, {100, 1.0}, {150, 0.925}, {200, 0.85},
                {250, 0.80}, {400, 0.725}, {500, 0.70}, {600, 0.70}};
  for (const auto& f : faelle) EXPECT_NEAR(Calc_Beiwert_kh(f.h0), f.kh, 1e-12) << f.h0;
}

TEST_F(KriechenSchwinden, Festigkeitsentwicklung) {
  Kriechnorm = Bemessungsnorm::EC2;
  EXPECT_NEAR(Calc_Beta_cc_Zement(0, 7), std::exp(-0.38), 1e-12);  // 32.5 N, s = 0.38
  EXPECT_NEAR(Calc_Beta_cc_Zement(2, 7), std::exp(-0.25), 1e-12);  // 42.5 N, s = 0.25
  EXPECT_NEAR(Calc_Beta_cc_Zement(5, 7), std::exp(-0.20), 1e-12);  // 52.5 R, s = 0.20
  EXPECT_DOUBLE_EQ(Calc_Beta_cc_Zement(0, 28), 1.0);
  EXPECT_EQ(Calc_Beta_cc_Zement(0, 0), 0.0);
  Kriechnorm = Bemessungsnorm::DIN1045_1;
  EXPECT_NEAR(Calc_Beta_cc_Zement(0, 7), std::exp(-0.20), 1e-12);
  EXPECT_EQ(Get_Zement_Gruppe(0), 0);
  EXPECT_EQ(Get_Zement_Gruppe(2), 1);
  EXPECT_EQ(Get_Zement_Gruppe(3), 2);
  EXPECT_EQ(Get_Zement_Gruppe(-1), 1);
}

}  // namespace
