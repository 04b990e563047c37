// Forces at the design sections: the transfer of a load set, the loads on a
// polygon (column point inside or outside, trimmed line loads, area loads),
// and the section moment of a centric square worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "slabtools/bodenpressung.h"
#include "footing/model/fundament_lasten.h"
#include "footing/model/projektdaten.h"
#include "footing/model/schnittgroessen_fund.h"
#include "frame/meldungen.h"

namespace {

struct Quadrat {
  FundamentDaten f{};
  FundamentLasten lasten;
  Lastkollektiv lk{};
  Quadrat() {
    f.dicke = 0.5;
    f.px = {0.0, 2.0, 2.0, 0.0};
    f.py = {0.0, 0.0, 2.0, 2.0};
    double* s = lk.satz[0];
    s[LAST_N] = 400.0;
    s[LAST_X] = 1.0;
    s[LAST_Y] = 1.0;
  }
};

TEST(Fundamentlasten, LoadTransfer) {
  // N = 100 at (1, 2, 0), H_x = 10, H_y = 20 moved to (0, 0, 0.5):
  // Mx = 0 - 100 (0 - 2) + 20 · 0.5 = 210; My = 0 + 100 (0 - 1) - 10 · 0.5 = -105.
  const Lastsatz r = Verschiebe_Lastsatz({100.0, 10.0, 20.0, 0.0, 0.0, 1.0, 2.0, 0.0}, 0.0, 0.0, 0.5);
  EXPECT_DOUBLE_EQ(r.Mx, 210.0);
  EXPECT_DOUBLE_EQ(r.My, -105.0);
  EXPECT_DOUBLE_EQ(r.N, 100.0);
  EXPECT_DOUBLE_EQ(r.z, 0.5);
}

TEST(Fundamentlasten, LoadsOnAPolygon) {
  Quadrat q;
  // Column load, area load 10 kN/m² over 4 m² at the centroid.
  Lastsatz r = Calc_Lasten_Polygon(4, q.f.px.data(), q.f.py.data(), q.lk, q.lasten, 0, 10.0);
  EXPECT_DOUBLE_EQ(r.N, 440.0);
  EXPECT_DOUBLE_EQ(r.x, 1.0);
  // A column point outside contributes nothing, not even its moments.
  q.lk.satz[0][LAST_X] = 5.0;
  q.lk.satz[0][LAST_MX] = 50.0;
  r = Calc_Lasten_Polygon(4, q.f.px.data(), q.f.py.data(), q.lk, q.lasten, 0, 0.0);
  EXPECT_EQ(r.N, 0.0);
  EXPECT_EQ(r.Mx, 0.0);
  // A line load from outside (-1, 1) to (1, 1) is trimmed at x = 0:
  // 1 m of q = 10 with the factor 2, at (0.5, 1); a point load 30 at (1.5, 0.5).
  Zusatzlastbild bild;
  bild.linienlasten.push_back({10.0, -1.0, 1.0, 1.0, 1.0});
  bild.einzellasten.push_back({30.0, 1.5, 0.5});
  bild.einzellasten.push_back({99.0, 3.0, 0.5});  // outside
  q.lasten.bilder.push_back(bild);
  q.lk.bilder = {0};
  q.lk.faktoren[0] = {2.0};
  r = Calc_Lasten_Polygon(4, q.f.px.data(), q.f.py.data(), q.lk, q.lasten, 0, 0.0);
  EXPECT_NEAR(r.N, 20.0 + 60.0, 1e-9);
  EXPECT_NEAR(r.x, (20.0 * 0.5 + 60.0 * 1.5) / 80.0, 1e-9);
  // A polygon of no area: nothing.
  const double x0[3] = {0.0, 1.0, 2.0}, y0[3] = {0.0, 0.0, 0.0};
  EXPECT_EQ(Calc_Lasten_Polygon(3, x0, y0, q.lk, q.lasten, 0, 10.0).N, 0.0);
}

// The sign convention of the column moments, as the load pictograms and
// the load sheet show it: M_x = N e_y (M_x > 0 presses the +y edge), M_y =
// -N e_x (M_y > 0 presses the -x edge).  N = 400 kN on the 2 x 2 m square
// (corner pressures by the straight line inside the core, N/A = 100 kN/m²):
//   column 0.25 m towards +x with M_y = +100 kNm: e_x = 0.25 - 100/400 = 0,
//     uniform 100 kN/m²;
//   the same with M_y = -100: e_x = 0.5 beyond the core 1/3: the +x corners
//     carry the triangle 2 N/(3 (1 - 0.5) 2) = 266.67, the -x corners 0;
//   column 0.25 m towards +y with M_x = -100: uniform; M_x = +100: the +y
//     corners 266.67.
TEST(Fundamentlasten, MomentSignsAgainstAnEccentricColumn)
{
    struct Fall {
        double dx, dy, Mx, My;
        double p_plus, p_minus;  // corners on the +side and the -side of the offset
    } faelle[] = {
        {0.25, 0.0, 0.0, 100.0, 100.0, 100.0},
        {0.25, 0.0, 0.0, -100.0, 266.67, 0.0},
        {0.0, 0.25, -100.0, 0.0, 100.0, 100.0},
        {0.0, 0.25, 100.0, 0.0, 266.67, 0.0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.Mx + 10.0 * c.My);
        Quadrat q;
        double* s = q.lk.satz[0];
        s[LAST_X] = 1.0 + c.dx;
        s[LAST_Y] = 1.0 + c.dy;
        s[LAST_MX] = c.Mx;
        s[LAST_MY] = c.My;
        const Lastsatz T = Calc_Lastresultierende(q.f, 1.0, 1.0, 0.5, q.lk, q.lasten, 0, 0.0);
        const double x[4] = {-1.0, 1.0, 1.0, -1.0}, y[4] = {-1.0, -1.0, 1.0, 1.0};
        double p[4];
        ASSERT_EQ(Calc_Bodenpressung_Eckpunkte(4, x, y, T.N, T.Mx, T.My, p), 0);
        for (int i = 0; i < 4; ++i) {
            const double seite = c.dx > 0.0 ? x[i] : y[i];
            EXPECT_NEAR(p[i], seite > 0.0 ? c.p_plus : c.p_minus, 0.05) << i;
        }
    }
}

class Schnitt : public ::testing::Test {
 protected:
  int vorher = 0;
  void SetUp() override {
    vorher = Get_Meldungsstapel()->mode;
    Set_Meldungsausgabe(MELDUNG_VERWERFEN);
  }
  void TearDown() override { Set_Meldungsausgabe(vorher); }
};

TEST_F(Schnitt, CentricSquareWorkedByHand) {
  Quadrat q;
  // Section through the column centre, α = π/2: the half x < 1.  Soil
  // pressure (400 + 4 g)/4; the area load on the half cancels its own
  // pressure: moment = 100 kN/m² · 2 m² · 0.5 m = 100 kNm, shear 200 kN.
  for (double g : {0.0, 10.0}) {
    double m, v;
    ASSERT_EQ(Calc_Schnittgroessen_Schnitt(q.f, 1.0, 1.0, q.lk, q.lasten, g, 1.0, 1.0, std::numbers::pi / 2.0, &m, &v),
              0);
    EXPECT_NEAR(m, 100.0, 1e-3) << g;
    EXPECT_NEAR(v, 200.0, 1e-3) << g;
  }
  // Section at x = 1.5 (face of a column 1 m wide): cantilever 0.5 m,
  // moment 100 · 2 · 0.5 · 0.25 = 25 kNm, shear 100 kN.
  EXPECT_NEAR(Calc_Schnittmoment(q.f, 1.0, 1.0, q.lk, q.lasten, 0.0, 1.5, 1.0, std::numbers::pi / 2.0), 25.0, 1e-3);
  // α = 0 through the centre keeps the part y > 1.
  EXPECT_NEAR(Calc_Schnittmoment(q.f, 1.0, 1.0, q.lk, q.lasten, 0.0, 1.0, 1.5, 0.0), 25.0, 1e-3);
  // A line missing the base: 0 and 0.
  double m, v;
  ASSERT_EQ(Calc_Schnittgroessen_Schnitt(q.f, 1.0, 1.0, q.lk, q.lasten, 0.0, 5.0, 1.0, std::numbers::pi / 2.0, &m, &v),
            0);
  EXPECT_EQ(m, 0.0);
  EXPECT_EQ(v, 0.0);
  // No pressure under a lifting load: failure and the sentinel.
  q.lk.satz[0][LAST_N] = -10.0;
  EXPECT_EQ(Calc_Schnittgroessen_Schnitt(q.f, 1.0, 1.0, q.lk, q.lasten, 0.0, 1.5, 1.0, std::numbers::pi / 2.0, &m, &v),
            1);
  EXPECT_EQ(m, -1.0);
  EXPECT_EQ(Calc_Schnittmoment(q.f, 1.0, 1.0, q.lk, q.lasten, 0.0, 1.5, 1.0, std::numbers::pi / 2.0), -1.0e100);
}

TEST_F(Schnitt, EccentricColumnAgainstTheTrianglePressure) {
  Quadrat q;
  // N = 400 at the centre with M_y = -N e_x, e_x = 1/3 (the core edge):
  // p = 200 (x/2) triangle from 0 at x = 0 to 200 at x = 2.  Section at
  // x = 1.5 on the side x > 1.5: F = ∫ 2 · 100 x dx over 1.5..2 = 175,
  // moment about x = 1.5: ∫ 200 x (x - 1.5) dx = 200 (x³/3 - 0.75 x²) = 200·(8/3-3-1.125+1.6875) = 45.833.
  q.lk.satz[0][LAST_MY] = -400.0 / 3.0;
  double m, v;
  ASSERT_EQ(Calc_Schnittgroessen_Schnitt(q.f, 1.0, 1.0, q.lk, q.lasten, 0.0, 1.5, 1.0, std::numbers::pi / 2.0, &m, &v),
            0);
  EXPECT_NEAR(v, 175.0, 0.05);
  EXPECT_NEAR(m, 200.0 * (8.0 / 3.0 - 3.0 - 1.125 + 1.6875), 0.05);
}

}  // namespace
