#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "section/dehnungssuche.h"
#include "section/hybrid_solver.h"
#include "section/sicherheit.h"
#include "section/tests/querschnitt_bau.h"

namespace {

using bau::PI;

struct ModellLoeschen {
  void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};
using Modell = std::unique_ptr<Querschnitt, ModellLoeschen>;

Schnittgroessen kraefte(Querschnitt* q, const Dehnungsebene& e) {
  Schnittgroessen k{};
  Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, 1.0, &k);
  return k;
}

// Rectangle 0.3 x 0.5 with 8 bars of 3.14 cm2 round the edge.
Querschnitt* rechteck8() {
  std::vector<double> y = {-0.1, 0, 0.1, -0.1, 0, 0.1, -0.1, 0.1}, z = {-0.2, -0.2, -0.2, 0.2, 0.2, 0.2, 0, 0};
  std::vector<double> a(8, 3.14e-4);
  return bau::modell(bau::rechteck(0.3, 0.5), Find_Spannungsdehnungslinie_Bibliothek("C30/37"), y, z, a,
                     Find_Spannungsdehnungslinie_Bibliothek("BSt 500 SA"));
}

TEST(Dehnungssuche, FoundPlaneReproducesTheForces) {
  Modell q(rechteck8());
  Dehnungsebene ebenen[] = {
      {0.3, -0.5, 4.0}, {2.0, 0.5, 10.0}, {4.5, -1.0, 2.0}, {PI / 2, 0.0, 8.0}, {0.0, -1.5, 0.0}, {1.0, 2.0, 0.5}};
  for (const Dehnungsebene& e : ebenen) {
    Schnittgroessen F = kraefte(q.get(), e);
    Dehnungsebene_Loesung l{};
    ASSERT_EQ(Calc_Dehnungszustand_Polygon(q.get(), &F, 1.0, nullptr, &l, 0), 1) << e.alpha << " " << e.eps0;
    EXPECT_EQ(l.status, 0);
    EXPECT_GE(l.alpha, 0.0);
    Schnittgroessen R = kraefte(q.get(), l.ebene());
    double m = std::fabs(F.N) + 100 * (std::fabs(F.My) + std::fabs(F.Mz)) + 1;
    EXPECT_NEAR(R.N, F.N, 1e-3 * m);
    EXPECT_NEAR(R.My, F.My, 1e-3 * m / 10);
    EXPECT_NEAR(R.Mz, F.Mz, 1e-3 * m / 10);
  }
}

TEST(Dehnungssuche, ZeroForcesAndPureBendingStartPlanes) {
  Modell q(rechteck8());
  Suchkontext k;
  k.modell = q.get();
  Dehnungsebene e;
  Schnittgroessen null{0, 0, 0};
  Schaetze_Dehnungsebene_Elastisch(&k, &null, &e);
  EXPECT_EQ(e.alpha, 0.0);
  EXPECT_EQ(e.eps0, -0.0001);
  EXPECT_EQ(e.kappa, 0.0);
  Calc_Residuengewichte(&k, &null);
  EXPECT_EQ(k.wN, 1.0);
  Schnittgroessen biegung{0, 50, 0};
  Schaetze_Dehnungsebene_Elastisch(&k, &biegung, &e);
  EXPECT_NEAR(e.kappa, 1.0, 1e-12);
  EXPECT_NEAR(e.eps0, -0.0001, 1e-12);  // the centroid is the origin
}

TEST(Sicherheit, FactorIsOneOnTheResistanceAndScalesWithTheLoad) {
  Modell q(rechteck8());
  Grenzparameter grenzen[] = {{PI / 2, 12}, {0.4, 10}, {3.6, 3}, {5.0, 20}, {1.0, 14}};
  for (const Grenzparameter& p : grenzen) {
    Schnittgroessen F;
    ASSERT_EQ(Calc_Grenzschnittgroessen(q.get(), &p, 1.0, &F), 1);
    for (double skala : {1.0, 0.5, 1e-7}) {
      Schnittgroessen P{F.N * skala, F.My * skala, F.Mz * skala};
      Ergebnis_Sicherheitsnachweis S{};
      ASSERT_EQ(Calc_Sicherheitsnachweis_Polygon(q.get(), &P, 1.0, nullptr, &S, 0), 1) << p.winkel << " " << p.t;
      EXPECT_NEAR(S.sicherheit * skala, 1.0, 2e-3) << p.winkel << " " << p.t << " " << skala;
      Dehnungsausnutzung u;
      Calc_Dehnungsausnutzung(q.get(), &S.ebene, &u);
      EXPECT_NEAR(u.U1, 1.0, 1e-3);
    }
  }
}

}  // namespace
