// The law table of a polygonal model: a program with material laws of its
// own puts its segment builder, group dispatcher or point-member routine in
// place of the engine's, per model.  A model without a table (or with an
// empty one) integrates exactly as the engine does alone.
#include <gtest/gtest.h>

#include <cmath>

#include "section/dehnungssuche.h"
#include "section/element_integration.h"
#include "section/linienabschnitte.h"
#include "section/querschnitt.h"
#include "section/schnittgroessen.h"
#include "section/tests/querschnitt_bau.h"

namespace {

// Every stress of every line twice the engine's.
int Build_Verdoppelt(Spannungsdehnungslinie* l, const Querschnittsoptionen* o) {
  if (!Build_Linienabschnitte(l, o)) return 0;
  for (int i = 0; i < l->arbeit.anzahl; ++i) {
    Linienabschnitt& a = l->arbeit.abschnitt[i];
    a.offset *= 2;
    a.amplitude *= 2;
    a.spannungssprung *= 2;
    a.steigungssprung *= 2;
  }
  return 1;
}
const Querschnittsgesetze verdoppelt{Build_Verdoppelt, nullptr, nullptr};

// Concrete-like lines: -20 N/mm² at every compressive strain, nothing in
// tension (a no-tension constant block); other lines as the engine builds them.
constexpr double BLOCK = 20000.0;
int Build_Ohne_Zug(Spannungsdehnungslinie* l, const Querschnittsoptionen* o) {
  if (!Build_Linienabschnitte(l, o)) return 0;
  if (Linie_Typ(l) != LINIE_BETON) return 1;
  Integrand& t = l->arbeit;
  for (Linienabschnitt& a : t.abschnitt) a = Linienabschnitt{0, 0, 0, 0, 0, 0, 1, 0, ABSCHNITT_LEER};
  t.abschnitt[0] = Linienabschnitt{-OFFENE_GRENZE, 0.0, BLOCK, 0, -BLOCK, 0, 1, 0, ABSCHNITT_KONSTANT};
  t.abschnitt[1] = Linienabschnitt{0.0, OFFENE_GRENZE, 0, 0, 0, 0, 1, 0, ABSCHNITT_LEER};
  t.anzahl = 2;
  return 1;
}
const Querschnittsgesetze ohne_zug{Build_Ohne_Zug, nullptr, nullptr};

// Only the concrete-like groups count.
int Nur_Beton(const Dehnungsebene* e, Querschnittsgruppe* g, double f, Schnittgroessenintegral* I, int flags) {
  if (Linie_Typ(g->linie) != LINIE_BETON) return 1;
  return Integrate_Querschnittsgruppe(e, g, f, I, flags);
}
const Querschnittsgesetze nur_beton{nullptr, Nur_Beton, nullptr};

// Every bar carries +1000 kN/m² whatever its strain.
void Punkt_Konstant(const Integrand*, double, double, const Gruppenglied* m, double f, Schnittgroessenintegral* I,
                    int flags) {
  if (!(flags & INTEGRATION_KRAEFTE)) return;
  const double F = 1000.0 * f * m->wert;
  I->w[SG_N] += F;
  I->w[SG_MY] += F * m->knoten->z_bezug;
  I->w[SG_MZ] -= F * m->knoten->y_bezug;
}
const Querschnittsgesetze punkt_konstant{nullptr, nullptr, Punkt_Konstant};

const Querschnittsgesetze leer{nullptr, nullptr, nullptr};

// Bars of a 0.3 m x 0.5 m rectangle: four corners, 5 cm cover.
const std::vector<double> stab_y{-0.1, 0.1, 0.1, -0.1}, stab_z{-0.2, -0.2, 0.2, 0.2},
    stab_a{4e-4, 4e-4, 6e-4, 6e-4};

struct Modell {
  Querschnitt* q;
  explicit Modell(Querschnitt* m) : q(m) {}
  ~Modell() { Free_Querschnitt(q); }
};

Querschnitt* Rechteck_Mit_Staeben() {
  return bau::modell(bau::rechteck(0.3, 0.5), Find_Spannungsdehnungslinie_Bibliothek("B35"), stab_y, stab_z, stab_a);
}

// An L-shaped outline (not symmetric about either axis) with two bars.
Querschnitt* L_Polygon() {
  bau::Polygon p;
  p.y = {-0.2, 0.3, 0.3, -0.05, -0.05, -0.2};
  p.z = {-0.3, -0.3, -0.15, -0.15, 0.4, 0.4};
  return bau::modell(p, Find_Spannungsdehnungslinie_Bibliothek("B25"), {-0.15, 0.25}, {0.35, -0.25},
                     {5e-4, 3e-4});
}

const Dehnungsebene ebenen[] = {
    {bau::PI / 2, -0.5, 4.0},   // bending about y with compression on top
    {0.3, -1.2, 6.0},           // biaxial
    {2.5, 0.4, 9.0},            // mostly tension
    {0.0, -1.0, 0.0},           // uniform compression
};

Schnittgroessen Kraefte(Querschnitt* q, const Dehnungsebene& e) {
  Schnittgroessen k{};
  EXPECT_EQ(Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, 1.0, &k), 1);
  return k;
}

TEST(Querschnittsgesetze, DoubledStressesDoubleTheForcesOfRectangleAndPolygon) {
  for (auto bauen : {Rechteck_Mit_Staeben, L_Polygon}) {
    Modell a(bauen()), b(bauen());
    ASSERT_TRUE(a.q && b.q);
    ASSERT_EQ(Set_Querschnitt_Gesetze(b.q, &verdoppelt), 1);
    for (const Dehnungsebene& e : ebenen) {
      const Schnittgroessen ka = Kraefte(a.q, e), kb = Kraefte(b.q, e);
      EXPECT_NE(ka.N, 0.0);
      // Scaling by two is exact in floating point: the doubled table gives
      // exactly twice every sum.
      EXPECT_DOUBLE_EQ(kb.N, 2 * ka.N);
      EXPECT_DOUBLE_EQ(kb.My, 2 * ka.My);
      EXPECT_DOUBLE_EQ(kb.Mz, 2 * ka.Mz);
    }
  }
}

TEST(Querschnittsgesetze, StrainSearchFindsThePlaneOfTheDoubledForces) {
  Modell a(L_Polygon()), b(L_Polygon());
  ASSERT_EQ(Set_Querschnitt_Gesetze(b.q, &verdoppelt), 1);
  const Dehnungsebene gegeben{0.3, -1.2, 1.5};
  Schnittgroessen k = Kraefte(a.q, gegeben);
  k.N *= 2;
  k.My *= 2;
  k.Mz *= 2;
  Dehnungsebene gefunden{0, 0, 0};
  ASSERT_EQ(Calc_Dehnungsebene_Polygon(b.q, &k, &gefunden), 1);
  // compare the strains at the outline corners, not the angle (free at kappa 0)
  for (double y : {-0.2, 0.3}) {
    for (double z : {-0.3, 0.4}) {
      double e1 = 0, e2 = 0;
      Calc_Dehnung_Punkt(&gegeben, y, z, &e1);
      Calc_Dehnung_Punkt(&gefunden, y, z, &e2);
      EXPECT_NEAR(e2, e1, 1e-4) << y << " " << z;
    }
  }
}

TEST(Querschnittsgesetze, NoTensionConstantConcreteLawByHand) {
  Modell m(bau::modell(bau::rechteck(0.3, 0.5), Find_Spannungsdehnungslinie_Bibliothek("B35")));
  ASSERT_EQ(Set_Querschnitt_Gesetze(m.q, &ohne_zug), 1);
  // eps = kappa z: the top half (z < 0) is compressed.  N = -20000 * 0.3 *
  // 0.25 = -1500 kN; My = int sigma z dA = -20000 * 0.3 * (-0.25^2 / 2) = 187.5 kNm.
  Schnittgroessen k = Kraefte(m.q, Dehnungsebene{bau::PI / 2, 0.0, 2.0});
  EXPECT_NEAR(k.N, -1500.0, 1e-9);
  EXPECT_NEAR(k.My, 187.5, 1e-9);
  EXPECT_NEAR(k.Mz, 0.0, 1e-9);
  // Neutral axis 0.1 m below the centroid: eps = 0.2 + 2 z < 0 for z < -0.1:
  // compressed depth 0.15 m, N = -20000 * 0.3 * 0.15 = -900 kN,
  // My = -20000 * 0.3 * (0.1^2 - 0.25^2) / 2 = 157.5 kNm.
  k = Kraefte(m.q, Dehnungsebene{bau::PI / 2, 0.2, 2.0});
  EXPECT_NEAR(k.N, -900.0, 1e-9);
  EXPECT_NEAR(k.My, 157.5, 1e-9);
  // All in tension: nothing.
  k = Kraefte(m.q, Dehnungsebene{0.0, 0.5, 0.0});
  EXPECT_EQ(k.N, 0.0);
  // The engine's own model of the same section carries tension-free
  // parabola-rectangle stresses: different from the block.
  Modell e(bau::modell(bau::rechteck(0.3, 0.5), Find_Spannungsdehnungslinie_Bibliothek("B35")));
  EXPECT_NE(Kraefte(e.q, Dehnungsebene{bau::PI / 2, 0.0, 2.0}).N, -1500.0);
}

TEST(Querschnittsgesetze, GroupDispatcherAndPointMemberAreRouted) {
  Modell mit(Rechteck_Mit_Staeben()), ohne_staebe(bau::modell(bau::rechteck(0.3, 0.5),
                                                              Find_Spannungsdehnungslinie_Bibliothek("B35")));
  Modell konstant(Rechteck_Mit_Staeben());
  ASSERT_EQ(Set_Querschnitt_Gesetze(mit.q, &nur_beton), 1);
  ASSERT_EQ(Set_Querschnitt_Gesetze(konstant.q, &punkt_konstant), 1);
  Modell rein(bau::modell(bau::rechteck(0.3, 0.5), Find_Spannungsdehnungslinie_Bibliothek("B35")));
  for (const Dehnungsebene& e : ebenen) {
    const Schnittgroessen a = Kraefte(mit.q, e), b = Kraefte(ohne_staebe.q, e);
    EXPECT_EQ(a.N, b.N);
    EXPECT_EQ(a.My, b.My);
    EXPECT_EQ(a.Mz, b.Mz);
    // Bars at +1000 kN/m²: N = 1000 * 20e-4 = 2 kN over the concrete;
    // My = 1000 (0.8e-4 * -0.2 + 1.2e-4 * 0.2) = 0.08 kNm, Mz = 0.
    const Schnittgroessen c = Kraefte(konstant.q, e), beton = Kraefte(rein.q, e);
    EXPECT_NEAR(c.N - beton.N, 2.0, 1e-9);
    EXPECT_NEAR(c.My - beton.My, 0.08, 1e-9);
    EXPECT_NEAR(c.Mz - beton.Mz, 0.0, 1e-9);
  }
}

TEST(Querschnittsgesetze, WithoutATableTheEngineIsUnchanged) {
  // An empty table and no table give identical forces and stiffness; a
  // table set after a first integration takes effect at the next one, and
  // taking it away brings the engine's results back bit for bit.
  for (auto bauen : {Rechteck_Mit_Staeben, L_Polygon}) {
    Modell a(bauen()), b(bauen());
    ASSERT_EQ(Set_Querschnitt_Gesetze(b.q, &leer), 1);
    for (const Dehnungsebene& e : ebenen) {
      Schnittgroessenintegral ia{}, ib{};
      ASSERT_EQ(Calc_Schnittgroessen_Steifigkeit(a.q, &e, 1.15, &ia), 1);
      ASSERT_EQ(Calc_Schnittgroessen_Steifigkeit(b.q, &e, 1.15, &ib), 1);
      for (int i = 0; i < SG_ANZAHL; ++i) EXPECT_EQ(ia.w[i], ib.w[i]) << i;
    }
    const Schnittgroessen vorher = Kraefte(a.q, ebenen[1]);
    Set_Querschnitt_Gesetze(a.q, &verdoppelt);
    EXPECT_DOUBLE_EQ(Kraefte(a.q, ebenen[1]).N, 2 * vorher.N);
    Set_Querschnitt_Gesetze(a.q, nullptr);
    const Schnittgroessen danach = Kraefte(a.q, ebenen[1]);
    EXPECT_EQ(danach.N, vorher.N);
    EXPECT_EQ(danach.My, vorher.My);
    EXPECT_EQ(danach.Mz, vorher.Mz);
  }
  EXPECT_EQ(Set_Querschnitt_Gesetze(nullptr, &leer), 0);
}

}  // namespace
