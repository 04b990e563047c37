// The polygonal engine and the standard-section engine on the same
// reinforced rectangle with the same laws must agree on the resistance.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "section/sicherheit.h"
#include "section/standardquerschnitt.h"
#include "section/standardquerschnitt_schnittgroessen.h"
#include "section/tests/querschnitt_bau.h"

namespace {

struct ModellLoeschen {
  void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};
using Modell = std::unique_ptr<Querschnitt, ModellLoeschen>;

TEST(VergleichStandard, RectangleHasTheSameSafetyFactorInBothEngines) {
  // 0.3 x 0.5, layers 0.05 from the edges; B25 and BSt 500 S are the
  // standard record's default laws (fc 17500, -3.5 / -2.0, n 2; fy 500000, E 2.1e8, 5 per mille).
  const double b = 0.3, h = 0.5, a = 0.05;
  Standardquerschnitt s;
  Init_Standardquerschnitt(&s);
  Build_Standardquerschnitt_Geometrie(&s, 0, h * 100, b * 100, 0, 0, 0, 0, a * 100, a * 100, h / 2 * 100);
  Calc_Breitengesetz_Standardquerschnitt(&s);
  struct { double As_oben, As_unten, N, M; } faelle[] = {
      {2e-4, 10e-4, 0, 200},    {2e-4, 10e-4, -1000, 150}, {6e-4, 6e-4, -2500, 60},
      {6e-4, 6e-4, 300, 100},   {10e-4, 2e-4, 0, -150},    {4e-4, 12e-4, -400, 260},
  };
  for (auto f : faelle) {
    double As[2] = {f.As_oben, f.As_unten}, z[2] = {a, h - a};
    double gamma = 0, eo = 0, eu = 0;
    ASSERT_EQ(Calc_Sicherheitsnachweis_Standardquerschnitt(&s, As, z, 2, f.N, f.M, 0, &gamma, &eo, &eu), 0)
        << f.N << " " << f.M;
    Modell q(bau::modell(bau::rechteck(b, h), Find_Spannungsdehnungslinie_Bibliothek("B25"), {0.0, 0.0},
                         {h / 2 - a, -h / 2 + a}, {f.As_oben, f.As_unten},
                         Find_Spannungsdehnungslinie_Bibliothek("BSt 500 S")));
    // Polygon: z upwards, My = int sigma z; a moment stretching the bottom is negative.
    Schnittgroessen F{f.N, -f.M, 0};
    Ergebnis_Sicherheitsnachweis S{};
    ASSERT_EQ(Calc_Sicherheitsnachweis_Polygon(q.get(), &F, 1.0, nullptr, &S, 0), 1) << f.N << " " << f.M;
    EXPECT_NEAR(S.sicherheit / gamma, 1.0, 3e-3) << f.N << " " << f.M << ": " << S.sicherheit << " / " << gamma;
    // The failure states agree: edge strains in per mille against plain strains.
    Randdehnungen r;
    Calc_Randdehnungen(q.get(), &S.ebene, &r);
    EXPECT_NEAR(std::min(r.beton_min, 0.0), std::min(std::min(eo, eu), 0.0) * 1000, 0.02) << f.N << " " << f.M;
  }
}

}  // namespace
