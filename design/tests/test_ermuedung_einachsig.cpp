// Fatigue module of the uniaxial design: f_cd,fat with beta_cc(t0), the
// groups of rows and the layer results.
#include <gtest/gtest.h>

#include <memory>

#include "design/ermuedung_einachsig.h"
#include "design/tests/test_ermuedung_hilfe.h"

namespace {

// Beam 30 x 50 cm; own rows of pure tension 0, 100, 200 kN.
struct Balken {
  erm_test::Material mat;
  std::unique_ptr<BauteilEinachsig> b{new BauteilEinachsig()};
  LastzeileStab zeilen[8]{};

  Balken() {
    mat.m.Betoneintraege[0].alpha = 0.85;
    mat.m.Nad->k1_ermuedung = 0.85;
    b->typ = BAUTEIL_RECHTECK;
    b->hoehe = 50.0;
    b->stegbreite = 30.0;
    b->randabstand_oben = b->randabstand_unten = 5.0;
    b->material = mat.m;
    NachweisparameterEinachsig& p = b->parameter;
    p.ermued_status = 2;
    p.ermued_stahl = 1;
    p.ermued_merker = 1;
    p.ermued_gamma_s = 1.15;
    p.ermued_gamma_c = 1.5;
    p.ermued_dsigma_rsk = p.schwingbreite = 57.5;  // 50 N/mm² permitted
    zeilen[1].n = 100.0;
    zeilen[2].n = 200.0;
    p.ermued_lasten.n_stab = 3;
    p.ermued_lasten.stab = zeilen;
  }
};

// alpha f_ck / gamma_c,fat k_1 beta_cc(28) (1 - f_ck/250)
//   = 0.85 30 / 1.5 0.85 1.0 0.88 = 12.716
TEST(ErmuedungEinachsig, FatigueStrengthOfTheConcrete)
{
  for (int t0 : {28, 0}) {
    Balken t;
    t.b->parameter.ermued_t0 = t0;
    EXPECT_NEAR(Calc_f_cd_fat_Einachsig(t.b.get()), 0.85 * 30.0 / 1.5 * 0.85 * 0.88, 1e-9) << t0;
  }
  Balken t;
  t.b->material.Arbeitslinie_GZG = 1;  // EC 2: alpha 1.0
  EXPECT_NEAR(Calc_f_cd_fat_Einachsig(t.b.get()), 30.0 / 1.5 * 0.85 * 0.88, 1e-9);
  t.b->material.Normfamilie = 0;
  EXPECT_EQ(Calc_f_cd_fat_Einachsig(t.b.get()), 1.0);
}

TEST(ErmuedungEinachsig, BeamRowsFormOneGroup)
{
  Balken t;
  double As[2] = {10.0, 10.0};
  EXPECT_EQ(Calc_Ermuedungsnachweis_Einachsig(t.b.get(), &t.b->parameter.ermued_lasten, 1, 2, As), 0);
  const BauteilErgebnisEinachsig& e = t.b->ergebnis;
  for (int l = 0; l < 2; ++l) {
    EXPECT_GE(As[l], 20.0);
    EXPECT_LE(As[l], 20.0 * 1.002);
    EXPECT_NEAR(e.erm_sigma_s_max_anf[l], 100000.0, 50.0);
    EXPECT_NEAR(e.erm_sigma_s_min_anf[l], 0.0, 1e-6);
    EXPECT_NEAR(e.erm_sigma_s_max[l], 1.0e6 / As[l], 50.0);
  }
}

TEST(ErmuedungEinachsig, TooFewRowsAndSwitchedOffChecks)
{
  Balken t;
  t.b->parameter.ermued_lasten.n_stab = 1;
  double As[2] = {10.0, 10.0};
  Calc_Ermuedungsnachweis_Einachsig(t.b.get(), &t.b->parameter.ermued_lasten, 1, 2, As);
  EXPECT_EQ(As[0], -3.0);

  Balken p;  // plate: 7 rows are fewer than 2 m
  p.b->typ = BAUTEIL_PLATTE;
  p.b->parameter.ermued_lasten.n_stab = 7;
  double As4[4] = {10.0, 10.0, 10.0, 10.0};
  Calc_Ermuedungsnachweis_Einachsig(p.b.get(), &p.b->parameter.ermued_lasten, 4, 4, As4);
  EXPECT_EQ(As4[0], -3.0);

  Balken aus;
  aus.b->parameter.ermued_stahl = 0;
  double As2[2] = {10.0, 10.0};
  Calc_Ermuedungsnachweis_Einachsig(aus.b.get(), &aus.b->parameter.ermued_lasten, 1, 2, As2);
  EXPECT_EQ(As2[0], 10.0);
  EXPECT_NEAR(aus.b->ergebnis.erm_f_cd_fat, 12.716, 1e-3);
}

}  // namespace
