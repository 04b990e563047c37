// Minimum moments m_Ed = eta V_Ed (DIN 1045-1 10.5.6, Table 14) and the
// reinforcement of the 1 m strip for each, designed by the section engine
// with the footing and punching programs' laws.
#include <gtest/gtest.h>

#include <cmath>

#include "slabtools/werkstoffgesetze_fund.h"
#include "punching/mindestmomente.h"

namespace {

class Mindestmoment : public ::testing::Test {
 protected:
  DurchstanzGeometrie g{};
  void SetUp() override {
    Init_Durchstanz_Geometrie(&g);
    ASSERT_EQ(Set_Betonkennwerte(&g.beton, 3, 0, NORMALBETON_DICHTE), 1);  // C25/30
    ASSERT_EQ(Set_Stahlkennwerte_BSt500(&g.stahl, 0), 1);
    g.h = 0.26;
    g.d = 0.22;
    g.gamma_c = 1.5;
    g.gamma_s = 1.15;
    g.stuetzweite_x[0] = 6.0;
    g.stuetzweite_y[0] = 5.0;
  }
};

// Corner column: eta = 0.5 everywhere, m = 0.5 * 400 = 200 kNm/m in all four
// directions, per metre of slab width; the top and bottom areas are the
// strip's design for -200 and +200 kNm/m.  mu = 200 / (0.22² 14167) = 0.29
// lies just below mu_lim (x/d = 0.45): no compression layer.
TEST_F(Mindestmoment, CornerColumnAllFourMomentsAndTheirReinforcement) {
  g.lage[0] = LAGE_ECKE;
  Mindestmomente m;
  Calc_Mindestmomente(0, &g, 400.0, &m);
  for (double mom : {m.m_x_oben, m.m_y_oben, m.m_x_unten, m.m_y_unten}) EXPECT_DOUBLE_EQ(mom, 200.0);
  EXPECT_STREQ(m.breite_x_text, "(je m Plattenbreite)");
  EXPECT_STREQ(m.breite_y_text, "(je m Plattenbreite)");
  double As, As2;
  ASSERT_EQ(Calc_Bemessung_Plattenstreifen_DIN1045_1(0.26, 0.22, &g.beton, &g.stahl, 1.5, 1.15, 200.0, &As, &As2), 0);
  EXPECT_GT(As, 20e-4);  // about 25 cm²/m
  EXPECT_LT(As, 30e-4);
  for (double a : {m.As_x_oben, m.As_y_oben, m.As_x_unten, m.As_y_unten}) EXPECT_NEAR(a, As, 1e-4 * As);
  for (double a : {m.As2_x_oben, m.As2_y_oben, m.As2_x_unten, m.As2_y_unten}) EXPECT_NEAR(a, 0.0, 1e-8);
}

// Interior column: top moments 0.125 V over 0.3 of the spans, no bottom
// moments, so no bottom reinforcement.
TEST_F(Mindestmoment, InteriorColumnHasNoBottomReinforcement) {
  g.lage[0] = LAGE_INNEN;
  Mindestmomente m;
  Calc_Mindestmomente(0, &g, 800.0, &m);
  EXPECT_DOUBLE_EQ(m.m_x_oben, 100.0);
  EXPECT_DOUBLE_EQ(m.m_x_unten, 0.0);
  EXPECT_STREQ(m.breite_x_text, "    1.50");
  EXPECT_STREQ(m.breite_y_text, "    1.80");
  EXPECT_GT(m.As_x_oben, 10e-4);
  EXPECT_NEAR(m.As_x_oben, m.As_y_oben, 1e-12);
  EXPECT_NEAR(m.As_x_unten, 0.0, 1e-9);
  EXPECT_NEAR(m.As_y_unten, 0.0, 1e-9);
}

// The strip design by hand, DIN 1045-1 with the parabola-rectangle law and
// the steel law of the grade (its hardening ratio f_tk/f_yk up to its limit
// strain), m = 0.125 * 461.10 = 57.64 kNm/m of an interior column, h = 28 cm,
// d = 24 cm, gamma_c = 1.5, gamma_s = 1.15, f_yd = 434.8 N/mm².
// - The old grades B25 / BSt 500 S in their DIN 1045-1 form: f_ck = 25 *
//   0.78125 = 19.53, f_cd = 0.85 * 19.53 / 1.5 = 11.07 N/mm²; steel at its
//   limit 5 permille, sigma_s = 1.1 * 434.8 = 478.3 N/mm².  Equilibrium at
//   eps_c = -1.236 permille: alpha_R = 1.236/2 - 1.236²/12 = 0.4907, k_a =
//   (8 - 1.236)/(4 (6 - 1.236)) = 0.355, x = 1.236/6.236 * 24 = 4.757 cm;
//   F_c = 0.4907 * 0.04757 * 11068 = 258.3 kN/m, z = 24 - 0.355 * 4.757 =
//   22.31 cm, M = 57.63 kNm/m; a_s = 258.3 / 47.83 = 5.40 cm²/m.
// - C30/37 / BSt 500 S(A): f_cd = 17.0 N/mm², steel at 25 permille, sigma_s =
//   1.05 * 434.8 = 456.5 N/mm²; eps_c = -2.33 permille: alpha_R = 1 -
//   2/(3 * 2.33) = 0.714, k_a = 0.386, x = 2.33/27.33 * 24 = 2.046 cm; F_c =
//   0.714 * 0.02046 * 17000 = 248.3 kN/m, z = 23.21 cm; a_s = 248.3 / 45.65 =
//   5.44 cm²/m.
TEST(MindestmomentStreifen, ReinforcementAsDesignedByHand) {
  struct Fall {
    const char* was;
    bool alt;
    double a_s;  // cm²/m
  } const faelle[] = {{"B25 / BSt 500 S", true, 5.40}, {"C30/37 / BSt 500 S(A)", false, 5.44}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    BetonKennwerte beton{};
    StahlKennwerte stahl{};
    ASSERT_EQ(f.alt ? Set_Betonkennwerte_Altnorm(&beton, 1) : Set_Betonkennwerte(&beton, 4, 0, NORMALBETON_DICHTE), 1);
    ASSERT_EQ(f.alt ? Set_Stahlkennwerte_Altnorm(&stahl, 2) : Set_Stahlkennwerte_BSt500(&stahl, 0), 1);
    double As = 0.0, As2 = 0.0;
    ASSERT_EQ(Calc_Bemessung_Plattenstreifen_DIN1045_1(0.28, 0.24, &beton, &stahl, 1.5, 1.15, -57.64, &As, &As2), 0);
    EXPECT_NEAR(As * 1e4, f.a_s, 0.005);
    EXPECT_NEAR(As2, 0.0, 1e-8);
  }
}

}  // namespace
