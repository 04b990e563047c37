// Sliding resistances: the earth pressure coefficients of the standard
// cases (K_pgh = 3.0 for φ = 30°, δ = 0; K_0 = 0.5), the sole resistance
// and the passive force over a layer table split at the water.
#include <gtest/gtest.h>

#include <cmath>

#include "footing/soil/gleitbeiwerte.h"
#include "footing/model/projektdaten.h"
#include "footing/soil/schichttabelle.h"

namespace {

TEST(Gleitbeiwerte, EarthPressureCoefficients) {
  // Passive, vertical face, level ground, δ = 0: cos²φ/(1 - sin φ)² = 0.75/0.25.
  EXPECT_NEAR(Calc_Erdwiderstandsbeiwert(1, 0.0, 0.0, 0.0, 30.0), 3.0, 1e-12);
  // Active, the same: (1 - sin φ)/(1 + sin φ) = 1/3.
  EXPECT_NEAR(Calc_Erdwiderstandsbeiwert(0, 0.0, 0.0, 0.0, 30.0), 1.0 / 3.0, 1e-12);
  // Wall friction raises the passive value (Coulomb): δ = 10° gives more than 3.
  EXPECT_GT(Calc_Erdwiderstandsbeiwert(1, 0.0, 0.0, 10.0, 30.0), 3.0);
  EXPECT_NEAR(Calc_Erdruhedruckbeiwert(0.0, 0.0, 0.0, 30.0), 0.5, 1e-12);
}

TEST(Gleitbeiwerte, SoleResistance) {
  // Consolidated, α = 0: N tan δ; unconsolidated: A' c_u whatever N.
  EXPECT_NEAR(Calc_Sohlwiderstand(1000.0, 100.0, 0.0, 30.0, 6.0, 0.0, 1), 1000.0 / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(Calc_Sohlwiderstand(1000.0, 100.0, 0.0, 0.0, 6.0, 25.0, 0), 150.0, 1e-12);
  // α = 2.8624° (tan α = 0.05): (N cos α + H sin α) tan δ.
  const double a = std::atan(0.05);
  EXPECT_NEAR(Calc_Sohlwiderstand(1000.0, 100.0, a * 180.0 / M_PI, 30.0, 6.0, 0.0, 1),
              (1000.0 * std::cos(a) + 100.0 * std::sin(a)) / std::sqrt(3.0), 1e-9);
}

TEST(Gleitbeiwerte, PassiveForceOverTheLayers) {
  // γ = 18 to the water at 1.0 m, γ' = 10 below; K = 3 over 0.5 .. 1.5,
  // e_p = K σ_v with the weight of everything above (DIN 4085):
  //   0.5 .. 1.0: 3·18·(1 - 0.25)/2 = 20.25
  //   1.0 .. 1.5: σ_v = 18 + 10 (z - 1): 3·(18·0.5 + 10·0.5²/2) = 30.75
  // 51.0 (before 39.0: the 1 m of γ = 18 above the water was not counted).
  Bodenschicht s{};
  s.dicke = 5.0;
  s.gamma = 18.0;
  s.gamma_auftrieb = 10.0;
  s.phi = 30.0;
  Schichttabelle t;
  Calc_Schichttabelle(1, &s, 1.0, 10.0, &t);
  EXPECT_NEAR(Calc_Erdwiderstand_Schichten(t, 3.0, 0.5, 1.5), 51.0, 1e-12);
  // One layer alone: K γ (z2² - z1²)/2 = 3·18·(1 - 0.25)/2.
  EXPECT_NEAR(Calc_Erdwiderstand_Schichten(t, 3.0, 0.5, 1.0), 20.25, 1e-12);
  EXPECT_EQ(Calc_Erdwiderstand_Schichten(t, 3.0, 1.5, 1.5), 0.0);
}

}  // namespace
