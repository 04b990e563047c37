// Influence values of DIN 4019 against hand values: the stress below the
// characteristic point of a square and of a strip (the plane closed form),
// the settlement coefficient of a 2 m x 2 m footing, and the table ends of
// the circle and tilt coefficients.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "footing/soil/setzungsbeiwerte.h"

namespace {

TEST(Setzungsbeiwerte, StressBelowTheCharacteristicPointOfASquare) {
  // 2 m x 2 m, the point at 0.87 a, 0.87 b; the corner formula over four
  // sub-rectangles.  Directly below the base every corner gives 0.25.
  struct Fall { double z, sigma; } faelle[] = {{0.0, 1.0}, {0.5, 0.617}, {1.0, 0.409}, {2.0, 0.234}, {4.0, 0.094}};
  for (const Fall& f : faelle)
    EXPECT_NEAR(Calc_Bodenspannung_Punkt(1.0, 2.0, 2.0, 1.74, 1.74, f.z), f.sigma, 0.0015) << "z = " << f.z;
  // z rounding to 0 at 3 decimals counts as the base itself.
  EXPECT_DOUBLE_EQ(Calc_Spannungsbeiwert_Ecke(1.0, 2.0, 0.0004), 0.25);
  // The centre of a square: 4 equal corners; Boussinesq below the centre
  // of a 2 x 2 square at z = 1: 4 · i(1, 1, 1) = 4 · 0.1752 = 0.701.
  EXPECT_NEAR(Calc_Bodenspannung_Punkt(1.0, 2.0, 2.0, 1.0, 1.0, 1.0), 0.701, 0.001);
  // Sides and point coordinates swapped give the same stress.
  EXPECT_NEAR(Calc_Bodenspannung_Punkt(100.0, 2.0, 3.0, 0.4, 2.1, 1.3),
              Calc_Bodenspannung_Punkt(100.0, 3.0, 2.0, 2.1, 0.4, 1.3), 1e-9);
}

TEST(Setzungsbeiwerte, StripAgainstThePlaneClosedForm) {
  // Plane strip, point at distances x1 = 0.87 b and x2 = 0.13 b from the
  // edges: σ/p = [θ1 + θ2 + sin θ1 cos θ1 + sin θ2 cos θ2] / π, θi = atan(xi/z).
  const double b = 2.0;
  for (double z : {0.3, 1.0, 2.0, 5.0, 12.0}) {
    double summe = 0.0;
    for (double x : {0.87 * b, 0.13 * b}) {
      const double th = std::atan(x / z);
      summe += th + std::sin(th) * std::cos(th);
    }
    EXPECT_NEAR(Calc_Bodenspannung_Streifen(50.0, b, z), 50.0 * summe / std::numbers::pi, 1e-6) << "z = " << z;
  }
  EXPECT_NEAR(Calc_Bodenspannung_Streifen(50.0, b, 0.0), 50.0, 1e-12);
}

TEST(Setzungsbeiwerte, SettlementCoefficientOfASquare) {
  EXPECT_NEAR(Calc_Setzungsbeiwert(2.0, 2.0, 1.0), 0.333, 0.001);
  EXPECT_NEAR(Calc_Setzungsbeiwert(2.0, 2.0, 2.0), 0.488, 0.001);
  EXPECT_NEAR(Calc_Setzungsbeiwert(2.0, 2.0, 0.0), 0.0, 1e-12);
  // The coefficient grows with the depth and stays finite for a strip.
  double vorher = 0.0;
  for (double z : {0.5, 1.0, 2.0, 4.0, 8.0}) {
    const double f = Calc_Setzungsbeiwert(200.0, 2.0, z);
    EXPECT_GT(f, vorher);
    EXPECT_TRUE(std::isfinite(f));
    vorher = f;
  }
}

TEST(Setzungsbeiwerte, CircleTablesAndTheirEnds) {
  EXPECT_NEAR(Calc_Spannungsbeiwert_Kreis(2.0, 2.0), 0.409, 1e-12);
  EXPECT_NEAR(Calc_Bodenspannung_Kreis(100.0, 2.0, 3.0), 100.0 * (0.314 + 0.276) / 2.0, 1e-9);  // z/r = 1.5
  // Extrapolated: z = 0 from the first interval 0.817 + (0.817 - 0.650);
  // z/r = 6 from the last: 0.053 - 0.025.
  EXPECT_NEAR(Calc_Spannungsbeiwert_Kreis(1.0, 0.0), 0.984, 1e-12);
  EXPECT_NEAR(Calc_Spannungsbeiwert_Kreis(1.0, 6.0), 0.028, 1e-12);
  // f = c1 + 0.38 (c2 - c1) at z/r = 1: 0.698 - 0.38 · 0.284.
  EXPECT_NEAR(Calc_Setzungsbeiwert_Kreis(2.0, 2.0), 0.698 - 0.38 * 0.284, 1e-12);
}

TEST(Setzungsbeiwerte, TiltCoefficients) {
  struct Fall { double p, q, z, f; } faelle[] = {
      {2.0, 2.0, 2.0, 3.6177},                       // a table value: q/p = 1, z/m = 1
      {1.0, 20.0, 1.0, 4.3584 + 0.3237 / 3.0 * 5.0},  // q/p cut to 10, rows 5 and 2 extended
      {1.0, 20.0, 100.0, 5.09},                       // 5.844 cut to 5.09
      {10.0, 1.0, 0.0, 0.1},                          // 0.033 raised to 0.1
      {1.0, 1.5, 0.75, (3.2411 + 2.9671) / 2.0 + ((4.0347 + 3.6177) / 2.0 - (3.2411 + 2.9671) / 2.0) * 0.5},
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(Calc_Kippbeiwert(f.p, f.q, f.z), f.f, 1e-4) << f.p << " " << f.q << " " << f.z;
}

}  // namespace
