// The fast paths of the searches against the general ones on a table of
// sections and load cases: the fixed-size solver blocks against MINPACK's
// and the direct evaluation of the forces against the one through the
// turned model must give the same planes, forces, stiffness and step counts
// to the last bit.  Newton's method ahead of the hybrid one in the
// strain-state solve must give the hybrid method's states within its
// tolerance, and exactly its outcome where Newton gives up; so must it in
// the direct solves of the safety and design searches at a tight
// tolerance.  The flattened model a search evaluates gives the model's
// integrals, utilisations and extreme strains to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "section/bemessungssuche.h"
#include "section/dehnungsgrenzen.h"
#include "section/dehnungssuche.h"
#include "section/gedrehte_koordinaten.h"
#include "section/hybrid_solver.h"
#include "section/kompaktmodell.h"
#include "section/newton_solver.h"
#include "section/querschnittswerte.h"
#include "section/querschnittszustand.h"
#include "section/sicherheit.h"
#include "section/tests/querschnitt_bau.h"

namespace {

using bau::PI;

struct ModellLoeschen {
  void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};
using Modell = std::unique_ptr<Querschnitt, ModellLoeschen>;

const Spannungsdehnungslinie* linie(const char* name) { return Find_Spannungsdehnungslinie_Bibliothek(name); }

void bemessen(Querschnitt* q) {
  for (int i = 0; i < Count_Querschnittsgruppen(q); ++i) {
    Querschnittsgruppe* g = Get_Querschnittsgruppe(q, i);
    if (Linie_Typ(g->linie) == LINIE_STAHL) g->bemessung = 1;
  }
}

// An n-gon of radius r with m bars on radius rs, area a each.
Querschnitt* vieleck(int n, double r, int m, double rs, double a) {
  std::vector<double> y, z, sy, sz, sa;
  for (int i = 0; i < n; ++i) y.push_back(r * std::cos(2 * PI * i / n)), z.push_back(r * std::sin(2 * PI * i / n));
  for (int j = 0; j < m; ++j)
    sy.push_back(rs * std::cos(2 * PI * j / m)), sz.push_back(rs * std::sin(2 * PI * j / m)), sa.push_back(a);
  return bau::modell({y, z}, linie("C30/37"), sy, sz, sa, linie("BSt 500 SA"));
}

// The sections of the comparison; the bars are flagged for design.
Querschnitt* abschnitt(int nummer) {
  Querschnitt* q = nullptr;
  switch (nummer) {
    case 0:  // rectangle 0.3 x 0.5 with 8 bars
      q = bau::modell(bau::rechteck(0.3, 0.5), linie("C30/37"), {-0.1, 0, 0.1, -0.1, 0, 0.1, -0.1, 0.1},
                      {-0.2, -0.2, -0.2, 0.2, 0.2, 0.2, 0, 0}, std::vector<double>(8, 3.14e-4), linie("BSt 500 SA"));
      break;
    case 1:  // L 600/600 with a 300/300 notch and 8 bars of 20 mm
      q = bau::modell({{0, 0.6, 0.6, 0.3, 0.3, 0}, {0, 0, 0.3, 0.3, 0.6, 0.6}}, linie("C30/37"),
                      {0.05, 0.3, 0.55, 0.55, 0.25, 0.05, 0.25, 0.05}, {0.05, 0.05, 0.05, 0.25, 0.25, 0.55, 0.55, 0.3},
                      std::vector<double>(8, PI * 1e-4), linie("BSt 500 SA"));
      break;
    case 2:  // 16-gon with 8 bars
      q = vieleck(16, 0.4, 8, 0.35, 3.1e-4);
      break;
    case 3:  // 16-gon with 128 bars
      q = vieleck(16, 0.4, 128, 0.35, 2e-5);
      break;
    case 4: {  // a circle of radius 0.3 (circle group) with 6 bars
      std::vector<double> sy, sz, sa;
      for (int j = 0; j < 6; ++j)
        sy.push_back(0.25 * std::cos(PI * j / 3)), sz.push_back(0.25 * std::sin(PI * j / 3)), sa.push_back(3.14e-4);
      q = Create_Querschnitt_aus_Polygon(1, 0, nullptr, nullptr, 6, sy.data(), sz.data(), sa.data(), nullptr,
                                         linie("BSt 500 SA"));
      Spannungsdehnungslinie* b = Copy_Spannungsdehnungslinie(linie("C30/37"));
      Add_Spannungsdehnungslinie(q, b);
      bau::kreis(q, b, 0.0, 0.0, 0.3);
      break;
    }
    case 5: {  // box 0.8 x 0.6 with an opening 0.4 x 0.3 off centre and a circular duct, 10 bars
      std::vector<double> sy = {-0.35, -0.175, 0, 0.175, 0.35, -0.35, -0.175, 0, 0.175, 0.35};
      std::vector<double> sz = {-0.25, -0.25, -0.25, -0.25, -0.25, 0.25, 0.25, 0.25, 0.25, 0.25};
      q = bau::modell(bau::rechteck(0.8, 0.6), linie("C30/37"), sy, sz, std::vector<double>(10, 2.01e-4),
                      linie("BSt 500 SA"));
      Querschnittsgruppe* flaeche = nullptr;
      for (int i = 0; i < Count_Querschnittsgruppen(q); ++i)
        if (Get_Querschnittsgruppe(q, i)->art == GRUPPE_FLAECHE) flaeche = Get_Querschnittsgruppe(q, i);
      bau::Polygon loch = bau::umgekehrt(bau::rechteck(0.4, 0.3, 0, 0.05, 0.02));
      std::vector<Querschnittsknoten*> k;
      for (size_t i = 0; i < loch.y.size(); ++i) {
        k.push_back(Create_Querschnittsknoten(0, loch.y[i], loch.z[i]));
        Add_Querschnittsknoten(q, k.back());
      }
      for (size_t i = 0; i < k.size(); ++i) {
        Querschnittskante* e = Create_Querschnittskante(0, k[i], k[(i + 1) % k.size()], 0);
        Add_Querschnittskante(q, e);
        Add_Querschnittsflaeche_Kante(flaeche, e);
      }
      bau::kreis(q, flaeche->linie, -0.3, 0.1, -0.06);
      break;
    }
  }
  if (q) bemessen(q);
  return q;
}
const char* const ABSCHNITTE[] = {"rectangle", "L-section", "16-gon", "16-gon 128 bars", "circle", "box opening"};

Schnittgroessen kraefte(Querschnitt* q, const Dehnungsebene& e) {
  Schnittgroessen k{};
  Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, 1.0, &k);
  return k;
}

Schnittgroessen mal(Schnittgroessen F, double f) { return Schnittgroessen{F.N * f, F.My * f, F.Mz * f}; }

// Load cases of a section: centric compression and tension close to the
// resistance, biaxial bending with compression near failure and well inside,
// bending about an axis, and no load.
std::vector<Schnittgroessen> lastfaelle(Querschnitt* q) {
  Querschnittswerte w;
  Calc_Querschnittswerte(q, QW_ALLE, 0, &w);
  const double h = std::sqrt(w.A);  // a length of the section
  // Planes about the centroid: eps0 is the strain there.
  auto um_schwerpunkt = [&](double alpha, double eps_s, double kappa) {
    return Dehnungsebene{alpha, eps_s - kappa * (w.ys * std::cos(alpha) + w.zs * std::sin(alpha)), kappa};
  };
  return {
      mal(kraefte(q, um_schwerpunkt(0, -2.0, 0)), 0.97),             // compression near the squash load
      mal(kraefte(q, um_schwerpunkt(0, 20.0, 0)), 0.95),             // tension near yield of all bars
      mal(kraefte(q, um_schwerpunkt(0.7, -0.9, 6.5 / h)), 0.98),     // biaxial, near the compression limit
      mal(kraefte(q, um_schwerpunkt(2.4, 1.5, 11.0 / h)), 0.9),      // tension with biaxial bending
      kraefte(q, um_schwerpunkt(4.0, -0.4, 1.2 / h)),                // service-like state
      kraefte(q, um_schwerpunkt(PI / 2, 0.0, 3.0 / h)),              // bending about one axis
      Schnittgroessen{0, 0, 0},
  };
}

bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every result of the three searches under one block choice.
struct Ergebnisse {
  int dz_ok, dz_it, dz_status;
  Dehnungsebene dz;
  double dz_res;
  int s_ok, s_it, s_status;
  Dehnungsebene s;
  double s_sicherheit, s_N, s_My, s_Mz;
  int b_ok, b_flags;
  double b_faktor, b_sicherheit;
  Dehnungsebene b;
};

Ergebnisse suchen(Querschnitt* q, const Schnittgroessen& F, Hybrid_Bausteine wahl,
                  Schnittgroessen_Weg weg = Schnittgroessen_Weg::Direkt) {
  Hybrid_Bausteine alt = Set_Hybrid_Bausteine(wahl);
  Schnittgroessen_Weg alter_weg = Set_Schnittgroessen_Weg(weg);
  Ergebnisse e{};
  Dehnungsebene_Loesung l{};
  e.dz_ok = Calc_Dehnungszustand_Polygon(q, &F, 1.0, nullptr, &l, 0);
  e.dz_it = l.iterationen, e.dz_status = l.status, e.dz = l.ebene(), e.dz_res = l.residuum;
  Ergebnis_Sicherheitsnachweis s{};
  e.s_ok = Calc_Sicherheitsnachweis_Polygon(q, &F, 1.0, nullptr, &s, 0);
  e.s_it = s.iterationen, e.s_status = s.status, e.s = s.ebene, e.s_sicherheit = s.sicherheit;
  e.s_N = s.N, e.s_My = s.My, e.s_Mz = s.Mz;
  Querschnittswerte as;
  Calc_Querschnittswerte(q, QW_STAHL_BEMESSUNG, 0, &as);
  Bemessungsvorgaben v{0.0, 20.0, as.A, 1.75};
  Bemessungsergebnis_Polygon b{};
  e.b_ok = Calc_Bemessung_Polygon(q, &F, &v, nullptr, &b, 0);
  e.b_flags = b.flags, e.b_faktor = b.faktor, e.b_sicherheit = b.zustand.sicherheit, e.b = b.zustand.ebene;
  Set_Hybrid_Bausteine(alt);
  Set_Schnittgroessen_Weg(alter_weg);
  return e;
}

void vergleiche(const Ergebnisse& a, const Ergebnisse& b) {
  EXPECT_EQ(a.dz_ok, b.dz_ok);
  EXPECT_EQ(a.dz_it, b.dz_it);
  EXPECT_EQ(a.dz_status, b.dz_status);
  EXPECT_TRUE(gleich(a.dz.alpha, b.dz.alpha) && gleich(a.dz.eps0, b.dz.eps0) && gleich(a.dz.kappa, b.dz.kappa))
      << a.dz.alpha << " " << b.dz.alpha;
  EXPECT_TRUE(gleich(a.dz_res, b.dz_res));
  EXPECT_EQ(a.s_ok, b.s_ok);
  EXPECT_EQ(a.s_it, b.s_it);
  EXPECT_EQ(a.s_status, b.s_status);
  EXPECT_TRUE(gleich(a.s.alpha, b.s.alpha) && gleich(a.s.eps0, b.s.eps0) && gleich(a.s.kappa, b.s.kappa));
  EXPECT_TRUE(gleich(a.s_sicherheit, b.s_sicherheit));
  EXPECT_TRUE(gleich(a.s_N, b.s_N) && gleich(a.s_My, b.s_My) && gleich(a.s_Mz, b.s_Mz));
  EXPECT_EQ(a.b_ok, b.b_ok);
  EXPECT_EQ(a.b_flags, b.b_flags);
  EXPECT_TRUE(gleich(a.b_faktor, b.b_faktor) && gleich(a.b_sicherheit, b.b_sicherheit));
  EXPECT_TRUE(gleich(a.b.alpha, b.b.alpha) && gleich(a.b.eps0, b.b.eps0) && gleich(a.b.kappa, b.b.kappa));
}

TEST(Schnellpfade, SearchesGiveTheGeneralPathsResultsToTheLastBit) {
  int konvergiert = 0, faelle = 0;
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    ASSERT_TRUE(q) << n;
    std::vector<Schnittgroessen> lasten = lastfaelle(q.get());
    for (size_t i = 0; i < lasten.size(); ++i) {
      SCOPED_TRACE(std::string(ABSCHNITTE[n]) + ", load case " + std::to_string(i));
      Ergebnisse fest = suchen(q.get(), lasten[i], Hybrid_Bausteine::Fest);
      // The general paths of both: MINPACK's blocks and the turned model.
      Ergebnisse allgemein = suchen(q.get(), lasten[i], Hybrid_Bausteine::Minpack, Schnittgroessen_Weg::Gedreht);
      vergleiche(fest, allgemein);
      vergleiche(fest, suchen(q.get(), lasten[i], Hybrid_Bausteine::Minpack));
      konvergiert += fest.dz_ok;
      ++faelle;
    }
  }
  // The table exercises the searches, not their failures.
  EXPECT_GE(konvergiert, faelle - 3);
}

Ergebnisse nur_hybrid(Querschnitt* q, const Schnittgroessen& F) {
  Dehnungssuche_Verfahren alt = Set_Dehnungssuche_Verfahren(Dehnungssuche_Verfahren::Nur_Hybrid);
  Ergebnisse e = suchen(q, F, Hybrid_Bausteine::Fest);
  Set_Dehnungssuche_Verfahren(alt);
  return e;
}

// Newton's method before the hybrid one meets the same residual test, so
// the planes, and the factors the safety and design searches build on them,
// agree with those of the hybrid method alone within its tolerance; and the
// plane found is in equilibrium with the load.
TEST(Schnellpfade, NewtonFirstGivesTheHybridMethodsStatesWithinTheTolerance) {
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    std::vector<Schnittgroessen> lasten = lastfaelle(q.get());
    Querschnittswerte w;
    Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w);
    for (size_t i = 0; i < lasten.size(); ++i) {
      SCOPED_TRACE(std::string(ABSCHNITTE[n]) + ", load case " + std::to_string(i));
      const Schnittgroessen& F = lasten[i];
      Ergebnisse a = suchen(q.get(), F, Hybrid_Bausteine::Fest);
      Ergebnisse b = nur_hybrid(q.get(), F);
      ASSERT_GE(a.dz_ok, b.dz_ok);
      if (!b.dz_ok) continue;
      EXPECT_LE(a.dz_res, STANDARD_LOESEROPTIONEN.toleranz);
      // Equilibrium: the forces of the plane are the load, to 1e-5 of the
      // section's squash load and of that load on a lever of the section's size.
      Schnittgroessen R = kraefte(q.get(), a.dz);
      const double Nu = std::fabs(kraefte(q.get(), Dehnungsebene{0, -2.0, 0}).N), Mu = Nu * std::sqrt(w.A);
      EXPECT_NEAR(R.N, F.N, 1e-5 * Nu);
      EXPECT_NEAR(R.My, F.My, 1e-5 * Mu);
      EXPECT_NEAR(R.Mz, F.Mz, 1e-5 * Mu);
      // Strains at the extreme concrete fibres and bars, in per mille.
      Randdehnungen ra{}, rb{};
      ASSERT_TRUE(Calc_Randdehnungen(q.get(), &a.dz, &ra) && Calc_Randdehnungen(q.get(), &b.dz, &rb));
      EXPECT_NEAR(ra.beton_min, rb.beton_min, 1e-4);
      EXPECT_NEAR(ra.beton_max, rb.beton_max, 1e-4);
      EXPECT_NEAR(ra.stahl_max, rb.stahl_max, 1e-4);
      EXPECT_EQ(a.s_ok, b.s_ok);
      EXPECT_NEAR(a.s_sicherheit, b.s_sicherheit, 1e-6 * std::fabs(b.s_sicherheit));
      EXPECT_EQ(a.b_ok, b.b_ok);
      EXPECT_EQ(a.b_flags, b.b_flags);
      EXPECT_NEAR(a.b_faktor, b.b_faktor, 1e-6 * std::fabs(b.b_faktor));
    }
  }
}

// Beyond the resistance Newton's method gives up and the search ends as the
// hybrid method alone ends it, to the last bit, with the Newton evaluations
// added to its steps.
TEST(Schnellpfade, WhenNewtonGivesUpTheHybridMethodAloneDecides) {
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    std::vector<Schnittgroessen> lasten = lastfaelle(q.get());
    for (size_t i = 0; i + 1 < lasten.size(); ++i) {
      SCOPED_TRACE(std::string(ABSCHNITTE[n]) + ", load case " + std::to_string(i));
      Schnittgroessen F = mal(lasten[i], 3.0);
      Dehnungsebene_Loesung a{}, b{};
      EXPECT_EQ(Calc_Dehnungszustand_Polygon(q.get(), &F, 1.0, nullptr, &a, 2), 0);
      Dehnungssuche_Verfahren alt = Set_Dehnungssuche_Verfahren(Dehnungssuche_Verfahren::Nur_Hybrid);
      EXPECT_EQ(Calc_Dehnungszustand_Polygon(q.get(), &F, 1.0, nullptr, &b, 2), 0);
      Set_Dehnungssuche_Verfahren(alt);
      EXPECT_EQ(a.status, b.status);
      EXPECT_TRUE(gleich(a.alpha, b.alpha) && gleich(a.eps0, b.eps0) && gleich(a.kappa, b.kappa));
      EXPECT_TRUE(gleich(a.residuum, b.residuum));
      EXPECT_GT(a.iterationen, b.iterationen);
    }
  }
}

// Counts the requests on their way to the strain-state residual routine.
struct Anfragezaehler {
  Suchkontext* kontext;
  int beide = 0, residuen = 0, jacobis = 0;
};

void zaehlend(void* p, int n, const double* x, double* f, double* J, int ld, int* anfrage) {
  Anfragezaehler* z = static_cast<Anfragezaehler*>(p);
  (*anfrage == NEWTON_RESIDUEN ? z->residuen : *anfrage == NEWTON_JACOBI ? z->jacobis : z->beide)++;
  Residuum_Dehnungszustand(z->kontext, n, x, f, J, ld, anfrage);
}

// Newton's method on the strain-state residuals, asking for the stiffness
// only where a point is taken without converging, goes the way of the method
// that asks for forces and stiffness at every point, to the last bit, and
// spares the stiffness of most converged points.
TEST(Schnellpfade, NewtonSparesTheStiffnessOfTheConvergedPoint) {
  int beide = 0, gespart = 0, faelle = 0;
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    for (const Schnittgroessen& F : lastfaelle(q.get()))
      for (double toleranz : {1e-4, 1e-6})
        for (double bemessungsfaktor : {1.0, 1.3}) {
          SCOPED_TRACE(std::string(ABSCHNITTE[n]) + " " + std::to_string(F.N) + " " + std::to_string(F.My) + " " +
                       std::to_string(toleranz) + " " + std::to_string(bemessungsfaktor));
          Schnittgroessen ziel = F;
          Suchkontext k;
          k.modell = q.get();
          k.ziel = &ziel;
          k.bemessungsfaktor = bemessungsfaktor;
          k.toleranz2 = toleranz * toleranz;
          Set_Suchkontext_Querschnittswerte(&k);
          Calc_Residuengewichte(&k, &ziel);
          Transform_Schnittgroessen_Gewichtet(&k, &ziel);
          Dehnungsebene start;
          Schaetze_Dehnungsebene_Elastisch(&k, &F, &start);
          double x[2][3], f[2][3], J[9];
          int schritte[2];
          Newton_Ausgang ausgang[2];
          Anfragezaehler z[2] = {{&k}, {&k}};
          for (int i = 0; i < 2; ++i) {
            Ebene_zu_Variablen(start, x[i]);
            ausgang[i] = i == 0 ? Loese_Newton(zaehlend, &z[i], 3, x[i], f[i], J, 3, 12, &schritte[i])
                                : Loese_Newton_Getrennt(zaehlend, &z[i], 3, x[i], f[i], J, 3, 12, k.toleranz2,
                                                        &schritte[i]);
          }
          EXPECT_EQ(ausgang[0], ausgang[1]);
          EXPECT_EQ(schritte[0], schritte[1]);
          EXPECT_EQ(std::memcmp(x[0], x[1], sizeof x[0]), 0);
          EXPECT_EQ(std::memcmp(f[0], f[1], sizeof f[0]), 0);
          EXPECT_EQ(z[1].beide + z[1].residuen, z[0].beide);
          beide += z[0].beide;
          gespart += z[1].residuen - z[1].jacobis;
          ++faelle;
        }
  }
  // Most converged searches end on the residuals alone.
  EXPECT_GT(gespart, faelle / 2);
  EXPECT_GT(beide, 3 * faelle);
}

// A concrete line whose stress falls beyond its peak at -2 per mille (6000
// kN/m2 per per mille, more than the bars of the rectangle take up), so that
// the section's response to a uniform shortening falls too.  The model
// takes a copy.
struct LinieLoeschen {
  void operator()(Spannungsdehnungslinie* l) const { Free_Spannungsdehnungslinie(l); }
};
std::unique_ptr<Spannungsdehnungslinie, LinieLoeschen> fallende_linie() {
  const double p[10] = {17500, 0, -2.0, 0, -3.5, 0, 2.0, -6000, 0, 0};
  return std::unique_ptr<Spannungsdehnungslinie, LinieLoeschen>(
      Create_Spannungsdehnungslinie(1, LINIE_BETON, "fallend", p));
}

// The strain-state solve as it was: Newton's method from the elastic
// estimate, then the hybrid method from it when Newton gives up.
bool loesung_vom_schaetzwert(Querschnitt* q, const Schnittgroessen& F, double toleranz, Dehnungsebene* e) {
  Schnittgroessen ziel = F;
  Suchkontext k;
  k.modell = q;
  k.ziel = &ziel;
  k.toleranz2 = toleranz * toleranz;
  Set_Suchkontext_Querschnittswerte(&k);
  Calc_Residuengewichte(&k, &ziel);
  Transform_Schnittgroessen_Gewichtet(&k, &ziel);
  Dehnungsebene start;
  Schaetze_Dehnungsebene_Elastisch(&k, &F, &start);
  double x[3], f[3], J[9], wa[24];
  Ebene_zu_Variablen(start, x);
  int schritte = 0;
  bool ok = Loese_Newton(Residuum_Dehnungszustand, &k, 3, x, f, J, 3, 12, &schritte) == Newton_Ausgang::Konvergiert;
  if (!ok) {
    Ebene_zu_Variablen(start, x);
    ok = Loese_Hybrid(Residuum_Dehnungszustand, &k, 3, x, f, J, 3, 0.001 * toleranz, 100, wa, 24, &schritte) == -1;
  }
  *e = Variablen_zu_Ebene(x);
  return ok;
}

// Newton's start from a uniform strain finds the states the elastic start
// found, within the tolerance: on every section of the table and on a
// rectangle whose concrete softens beyond its peak, under centric
// compression and tension, biaxial bending near the limit and inside it,
// bending about one axis, no load, and compression without moment.
TEST(Schnellpfade, NewtonFromAUniformStrainFindsTheStatesOfTheElasticStart) {
  int verglichen = 0;
  for (int n = 0; n < 7; ++n) {
    Modell q(n < 6 ? abschnitt(n)
                   : bau::modell(bau::rechteck(0.3, 0.5), fallende_linie().get(), {-0.1, 0, 0.1, -0.1, 0, 0.1, -0.1, 0.1},
                                 {-0.2, -0.2, -0.2, 0.2, 0.2, 0.2, 0, 0}, std::vector<double>(8, 3.14e-4),
                                 linie("BSt 500 SA")));
    std::vector<Schnittgroessen> lasten = lastfaelle(q.get());
    Querschnittswerte w;
    Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w);
    lasten.push_back(mal(kraefte(q.get(), Dehnungsebene{0.0, -1.0, 0.0}), 1.0));  // compression, no moment
    for (double toleranz : {1e-4, 1e-6})
      for (const Schnittgroessen& F : lasten) {
        SCOPED_TRACE(std::string(n < 6 ? ABSCHNITTE[n] : "falling branch") + " " + std::to_string(F.N) + " " +
                     std::to_string(F.My) + " " + std::to_string(F.Mz) + " " + std::to_string(toleranz));
        Dehnungsebene alt;
        const bool alt_ok = loesung_vom_schaetzwert(q.get(), F, toleranz, &alt);
        Loeseroptionen o{toleranz, 100};
        Dehnungsebene_Loesung l{};
        const int ok = Calc_Dehnungszustand_Loeser(q.get(), &F, 1.0, &o, &l, 0);
        ASSERT_EQ(ok, alt_ok ? 1 : 0);
        if (!ok) continue;
        Dehnungsebene neu = l.ebene();
        Randdehnungen ra{}, rb{};
        ASSERT_TRUE(Calc_Randdehnungen(q.get(), &neu, &ra) && Calc_Randdehnungen(q.get(), &alt, &rb));
        EXPECT_NEAR(ra.beton_min, rb.beton_min, 1e-4);
        EXPECT_NEAR(ra.beton_max, rb.beton_max, 1e-4);
        EXPECT_NEAR(ra.stahl_min, rb.stahl_min, 1e-4);
        EXPECT_NEAR(ra.stahl_max, rb.stahl_max, 1e-4);
        // Equilibrium to 1e-5 of the squash load and of that load on a lever of the section's size.
        Schnittgroessen R = kraefte(q.get(), neu);
        const double Nu = std::fabs(kraefte(q.get(), Dehnungsebene{0, -2.0, 0}).N), Mu = Nu * std::sqrt(w.A);
        EXPECT_NEAR(R.N, F.N, 1e-5 * Nu);
        EXPECT_NEAR(R.My, F.My, 1e-5 * Mu);
        EXPECT_NEAR(R.Mz, F.Mz, 1e-5 * Mu);
        ++verglichen;
      }
  }
  EXPECT_GE(verglichen, 7 * 8 * 2 - 6);
}

// Newton's start taken from the kept integral goes the way of the start
// integrated afresh, to the last bit, whether the integral was kept before
// or is made now.
TEST(Schnellpfade, NewtonFromTheKeptStartGoesTheWayOfAFreshStart) {
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    for (const Schnittgroessen& F : lastfaelle(q.get()))
      for (double bemessungsfaktor : {1.0, 1.3}) {
        SCOPED_TRACE(std::string(ABSCHNITTE[n]) + " " + std::to_string(F.N) + " " + std::to_string(bemessungsfaktor));
        double x[3][3], f[3][3], J[9];
        int schritte[3];
        Newton_Ausgang ausgang[3];
        for (int i = 0; i < 3; ++i) {
          Schnittgroessen ziel = F;
          Suchkontext k;
          k.modell = q.get();
          k.ziel = &ziel;
          k.bemessungsfaktor = bemessungsfaktor;
          k.toleranz2 = 1e-8;
          Set_Suchkontext_Querschnittswerte(&k);
          Calc_Residuengewichte(&k, &ziel);
          Transform_Schnittgroessen_Gewichtet(&k, &ziel);
          Ebene_zu_Variablen(Dehnungsebene{0.0, -0.0001, 0.0}, x[i]);
          Schnittgroessenintegral start;
          if (i > 0) {
            const Dehnungsebene e = Variablen_zu_Ebene(x[i]);
            k.start_ok = Calc_Schnittgroessen_Gemerkt(q.get(), &e, bemessungsfaktor, &start, 255);
            k.start_integral = &start;
            std::memcpy(k.start_x, x[i], sizeof k.start_x);
          }
          ausgang[i] = Loese_Newton_Getrennt(Residuum_Dehnungszustand, &k, 3, x[i], f[i], J, 3, 12, k.toleranz2,
                                             &schritte[i]);
        }
        for (int i = 1; i < 3; ++i) {
          EXPECT_EQ(ausgang[i], ausgang[0]);
          EXPECT_EQ(schritte[i], schritte[0]);
          EXPECT_EQ(std::memcmp(x[i], x[0], sizeof x[0]), 0);
          EXPECT_EQ(std::memcmp(f[i], f[0], sizeof f[0]), 0);
        }
      }
  }
}

bool gleich(const Schnittgroessenintegral& a, const Schnittgroessenintegral& b) {
  return std::memcmp(a.w, b.w, sizeof a.w) == 0;
}

// Planes of every kind: all directions, both signs of curvature, no
// curvature, the zero plane, pure tension and compression, steep planes.
std::vector<Dehnungsebene> ebenen(double h) {
  std::vector<Dehnungsebene> r;
  for (int i = 0; i < 16; ++i) {
    double a = i * PI / 8 + 0.05 * (i % 3);
    r.push_back({a, -0.8 + 0.2 * (i % 5), (2.0 + i) / h});
    r.push_back({a, 1.5, -(4.0 + i) / h});
    r.push_back({-a, -3.0, 25.0 / h});
  }
  for (double eps : {-3.5, -2.0, -0.5, 0.0, 0.7, 2.5, 20.0}) r.push_back({0.0, eps, 0.0});
  r.push_back({0.0, 0.0, 0.0});
  r.push_back({PI / 2, 0.0, 1e-9});
  return r;
}

TEST(Schnellpfade, DirectEvaluationGivesTheTurnedModelsForcesAndStiffnessToTheLastBit) {
  int verglichen = 0;
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    Querschnittswerte w;
    Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w);
    // Once in the model's own system, once in a system turned and moved,
    // and with a design factor and an area factor on one group.
    for (int fall = 0; fall < 3; ++fall) {
      if (fall == 1) Set_Bezugssystem_Werte(q.get(), 0.11, -0.07, 0.4, 0);
      double bemessungsfaktor = fall == 2 ? 1.7 : 1.0;
      if (fall == 2) Get_Querschnittsgruppe(q.get(), 1)->flaechenfaktor = 0.6;
      for (const Dehnungsebene& e : ebenen(std::sqrt(w.A))) {
        SCOPED_TRACE(std::string(ABSCHNITTE[n]) + " case " + std::to_string(fall) + " plane " +
                     std::to_string(e.alpha) + " " + std::to_string(e.eps0) + " " + std::to_string(e.kappa));
        for (int flags : {int(INTEGRATION_KRAEFTE), INTEGRATION_KRAEFTE | INTEGRATION_STEIFIGKEIT, 255}) {
          Schnittgroessenintegral a, b;
          int ra = Calc_Schnittgroessen_Gesamt(q.get(), &e, bemessungsfaktor, &a, flags);
          int rb = Calc_Schnittgroessen_Gedreht(q.get(), &e, bemessungsfaktor, &b, flags);
          EXPECT_EQ(ra, rb);
          ASSERT_TRUE(gleich(a, b));
          ++verglichen;
        }
      }
    }
  }
  EXPECT_GT(verglichen, 1000);
}

// The kept cos and sin of the last angle are those of that angle's bits:
// repeated angles, an angle between two others, +0 and -0 (whose sines
// differ), a number that is not finite.
TEST(Schnellpfade, KeptCosineAndSineBelongToTheirAngle) {
  const double folge[] = {0.0, -0.0, -0.0, 0.0, 0.7, 0.7, 0.7000000000000001, 0.7, std::nan(""), std::nan(""),
                          -2.5, PI, PI, -0.0, 1e300};
  for (double w : folge) {
    double c = -9, s = -9;
    Kosinus_Sinus(w, &c, &s);
    const double cw = std::cos(w), sw = std::sin(w);
    EXPECT_EQ(std::memcmp(&c, &cw, sizeof c), 0) << w;
    EXPECT_EQ(std::memcmp(&s, &sw, sizeof s), 0) << w;
  }
}

bool gleich(const Querschnittswerte& a, const Querschnittswerte& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Section values of every selection and level, in the model's system and in
// one turned and moved, with bars at zero coordinates, area factors and a
// bar with a non-finite coordinate.
TEST(Schnellpfade, PointGroupValuesGiveTheIntegratorsValuesToTheLastBit) {
  int verglichen = 0;
  for (int n = 0; n < 7; ++n) {
    Modell q(n < 6 ? abschnitt(n)
                   : bau::modell(bau::rechteck(0.4, 0.4), linie("C30/37"), {0.0, -0.0, 0.1, 1e300, std::nan("")},
                                 {-0.0, 0.0, -0.1, 0.1, 0.05}, {2e-4, 3e-4, 1e-4, 1e-4, 1e-4},
                                 linie("BSt 500 SA")));
    for (int fall = 0; fall < 3; ++fall) {
      if (fall == 1) Set_Bezugssystem_Werte(q.get(), 0.11, -0.07, 0.4, 0);
      if (fall == 2) Get_Querschnittsgruppe(q.get(), Count_Querschnittsgruppen(q.get()) - 1)->flaechenfaktor = 0.6;
      for (int maske : {int(QW_ALLE), int(QW_STAHL_BEMESSUNG), int(QW_STAHL_FEST | QW_BETON)})
        for (int stufe : {0, 1, 2}) {
          Querschnittswerte a, b;
          int ra = Calc_Querschnittswerte(q.get(), maske, stufe, &a);
          Schnittgroessen_Weg alt = Set_Schnittgroessen_Weg(Schnittgroessen_Weg::Gedreht);
          int rb = Calc_Querschnittswerte(q.get(), maske, stufe, &b);
          Set_Schnittgroessen_Weg(alt);
          EXPECT_EQ(ra, rb);
          EXPECT_TRUE(gleich(a, b)) << n << " " << fall << " " << maske << " " << stufe << ": " << a.A << " " << b.A
                                    << " " << a.Iy0 << " " << b.Iy0;
          ++verglichen;
        }
    }
  }
  EXPECT_EQ(verglichen, 7 * 3 * 3 * 3);
}

// A line with a prestrain plane that has a curvature of its own turns the
// working plane of its groups by another angle than the plane's.
TEST(Schnellpfade, PrestrainCurvatureGivesTheTurnedModelsResults) {
  Modell q(abschnitt(1));
  Spannungsdehnungslinie* stahl = nullptr;
  for (int i = 0; i < Count_Spannungsdehnungslinien(q.get()); ++i)
    if (Linie_Typ(Get_Spannungsdehnungslinie(q.get(), i)) == LINIE_STAHL) stahl = Get_Spannungsdehnungslinie(q.get(), i);
  ASSERT_TRUE(stahl);
  stahl->parameter[P_EPS_V] = 1.2;
  stahl->parameter[P_PARAM9] = 3.0;
  stahl->parameter[P_PARAM10] = 0.6;
  Invalidate_Querschnitt(q.get(), 7);
  Update_Querschnitt(q.get(), 0);
  ASSERT_NE(stahl->vordehnung.kappa, 0.0);
  for (const Dehnungsebene& e : ebenen(0.5)) {
    Schnittgroessenintegral a, b;
    Calc_Schnittgroessen_Gesamt(q.get(), &e, 1.0, &a, 255);
    Calc_Schnittgroessen_Gedreht(q.get(), &e, 1.0, &b, 255);
    ASSERT_TRUE(gleich(a, b)) << e.alpha << " " << e.kappa;
  }
}

bool gleich(const Dehnungsausnutzung& a, const Dehnungsausnutzung& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool gleich(const Randdehnungen& a, const Randdehnungen& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool gleich(const Schnittgroessen& a, const Schnittgroessen& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool gleich(const Dehnungsebene& a, const Dehnungsebene& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every evaluation a search makes of one plane, with or without the model
// flattened.
struct Auswertung {
  int ok[6];
  Schnittgroessenintegral I[3];
  Dehnungsausnutzung u, ug;
  double gradient[3];
  bool linear;
  Randdehnungen r;
  Schnittgroessen bemessungsgruppen;
  Dehnungsebene grenze[3];
};

Auswertung auswerten(Querschnitt* q, const Dehnungsebene& e, double f) {
  Auswertung a;
  std::memset(&a, 0, sizeof a);
  const int flags[3] = {INTEGRATION_KRAEFTE, INTEGRATION_STEIFIGKEIT, 255};
  for (int i = 0; i < 3; ++i) a.ok[i] = Calc_Schnittgroessen_Gesamt(q, &e, f, &a.I[i], flags[i]);
  a.ok[3] = Calc_Dehnungsausnutzung(q, &e, &a.u);
  a.ok[4] = Calc_Dehnungsausnutzung_Gradient(q, &e, &a.ug, a.gradient, &a.linear);
  a.ok[5] = Calc_Randdehnungen(q, &e, &a.r) + 2 * Calc_Bemessungsgruppen_Schnittgroessen(q, &e, f, &a.bemessungsgruppen);
  // Limit planes at the plane's angle: the probe of that angle is kept.
  for (int i = 0; i < 3; ++i) {
    const Grenzparameter p{e.alpha, 4.0 + 12.0 * i};
    Calc_Grenzdehnungsebene(q, &p, &a.grenze[i]);
  }
  return a;
}

void vergleiche(const Auswertung& a, const Auswertung& b) {
  EXPECT_EQ(std::memcmp(a.ok, b.ok, sizeof a.ok), 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(gleich(a.I[i], b.I[i])) << i;
  EXPECT_TRUE(gleich(a.u, b.u));
  EXPECT_TRUE(gleich(a.ug, b.ug));
  EXPECT_TRUE(gleich(a.u, a.ug));
  EXPECT_EQ(std::memcmp(a.gradient, b.gradient, sizeof a.gradient), 0);
  EXPECT_EQ(a.linear, b.linear);
  EXPECT_TRUE(gleich(a.r, b.r));
  EXPECT_TRUE(gleich(a.bemessungsgruppen, b.bemessungsgruppen));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(gleich(a.grenze[i], b.grenze[i])) << i;
}

// An L-section (6 outline points) with its bars in 4 groups of 5: bottom,
// top of the stem, left end and inner corner.
Querschnitt* l_mit_stabgruppen() {
  Querschnitt* q = bau::modell({{0.3, -0.3, -0.3, 0.0, 0.0, 0.3}, {0.7, 0.7, 0.5, 0.5, 0.0, 0.0}}, linie("C30/37"));
  Spannungsdehnungslinie* stahl = Copy_Spannungsdehnungslinie(linie("BSt 500 SA"));
  Add_Spannungsdehnungslinie(q, stahl);
  const double gy[4][2] = {{0.25, -0.25}, {0.25, 0.05}, {-0.25, -0.25}, {0.05, 0.05}};
  const double gz[4][2] = {{0.65, 0.65}, {0.05, 0.05}, {0.55, 0.65}, {0.1, 0.45}};
  for (int g = 0; g < 4; ++g) {
    Querschnittsgruppe* p = Create_Punktgruppe(2 + g, stahl);
    Add_Querschnittsgruppe(q, p);
    for (int i = 0; i < 5; ++i) {
      const double t = i / 4.0;
      Querschnittsknoten* k =
          Create_Querschnittsknoten(0, gy[g][0] + t * (gy[g][1] - gy[g][0]), gz[g][0] + t * (gz[g][1] - gz[g][0]));
      Add_Querschnittsknoten(q, k);
      Add_Punktgruppe_Punkt(p, k, 1e-4 * (1 + i));
    }
  }
  return q;
}

// The sections of the table, the L-section with groups of several bars and
// one with a group of every kind, whose line member in the last case has
// lost an end (the extent of that group is then taken on the model); each
// in its own system, turned and moved, and with a design factor and an
// area factor on one group.
TEST(Schnellpfade, FlattenedModelGivesTheModelsEvaluationsToTheLastBit) {
  int verglichen = 0;
  for (int n = 0; n < 9; ++n) {
    Modell q(n < 6 ? abschnitt(n)
             : n == 6 ? l_mit_stabgruppen()
                      : bau::alle_gruppenarten(linie("C30/37"), linie("BSt 500 SA")));
    ASSERT_TRUE(q);
    if (n >= 6) bemessen(q.get());
    Querschnittskante* halb = nullptr;
    Querschnittsknoten* ende = nullptr;
    if (n == 8) {
      Querschnittsgruppe* g = Get_Querschnittsgruppe(q.get(), Count_Querschnittsgruppen(q.get()) - 1);
      ASSERT_EQ(g->art, GRUPPE_LINIEN);
      halb = static_cast<Gruppenglied*>(g->glieder.items[0])->kante;
      ende = halb->ende;
      halb->ende = nullptr;
    }
    Querschnittswerte w;
    Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w);
    for (int fall = 0; fall < 3; ++fall) {
      if (fall == 1) Set_Bezugssystem_Werte(q.get(), 0.11, -0.07, 0.4, 0);
      const double bemessungsfaktor = fall == 2 ? 1.7 : 1.0;
      if (fall == 2) Get_Querschnittsgruppe(q.get(), 1)->flaechenfaktor = 0.6;
      Kompaktmodell m;
      ASSERT_TRUE(Baue_Kompaktmodell(q.get(), &m));
      for (const Dehnungsebene& e : ebenen(std::sqrt(w.A))) {
        SCOPED_TRACE(std::to_string(n) + " case " + std::to_string(fall) + " plane " + std::to_string(e.alpha) + " " +
                     std::to_string(e.eps0) + " " + std::to_string(e.kappa));
        const Auswertung ohne = auswerten(q.get(), e, bemessungsfaktor);
        Auswertung mit;
        {
          const Kompaktmodell_Aktiv aktiv(&m);
          ASSERT_EQ(Kompaktmodell_Fuer(q.get()), &m);
          mit = auswerten(q.get(), e, bemessungsfaktor);
        }
        ASSERT_EQ(Kompaktmodell_Fuer(q.get()), nullptr);
        vergleiche(mit, ohne);
        ++verglichen;
      }
    }
    if (halb) halb->ende = ende;
  }
  EXPECT_EQ(verglichen, 9 * 3 * 57);
}

// A flattened model is read only for the model it was built from, in the
// reference system it was built in; a model with a law table of its own or
// the turned path build none.  The guards nest.
TEST(Schnellpfade, FlattenedModelIsReadOnlyForItsModelAndSystem) {
  Modell q(abschnitt(1)), r(abschnitt(0));
  Kompaktmodell m, n;
  ASSERT_TRUE(Baue_Kompaktmodell(q.get(), &m));
  ASSERT_TRUE(Baue_Kompaktmodell(r.get(), &n));
  {
    const Kompaktmodell_Aktiv aussen(&m);
    EXPECT_EQ(Kompaktmodell_Fuer(q.get()), &m);
    EXPECT_EQ(Kompaktmodell_Fuer(r.get()), nullptr);
    {
      const Kompaktmodell_Aktiv innen(&n);
      EXPECT_EQ(Kompaktmodell_Fuer(r.get()), &n);
      EXPECT_EQ(Kompaktmodell_Fuer(q.get()), nullptr);
    }
    EXPECT_EQ(Kompaktmodell_Fuer(q.get()), &m);
    // A search's guard keeps the enclosing search's model.
    {
      const Kompaktmodell_Suche suche(q.get());
      EXPECT_EQ(Kompaktmodell_Fuer(q.get()), &m);
    }
    // Moved: the coordinates it holds belong to the old system.
    Set_Bezugssystem_Werte(q.get(), 0.2, 0.0, 0.0, 0);
    EXPECT_EQ(Kompaktmodell_Fuer(q.get()), nullptr);
    const Dehnungsebene e{0.3, -0.5, 4.0};
    Schnittgroessenintegral a, b;
    Calc_Schnittgroessen_Gesamt(q.get(), &e, 1.0, &a, 255);
    Calc_Schnittgroessen_Gedreht(q.get(), &e, 1.0, &b, 255);
    EXPECT_TRUE(gleich(a, b));
  }
  EXPECT_EQ(Kompaktmodell_Fuer(q.get()), nullptr);
  Schnittgroessen_Weg alt = Set_Schnittgroessen_Weg(Schnittgroessen_Weg::Gedreht);
  EXPECT_FALSE(Baue_Kompaktmodell(q.get(), &m));
  Set_Schnittgroessen_Weg(alt);
  EXPECT_FALSE(Baue_Kompaktmodell(nullptr, &m));
  {
    const Kompaktmodell_Aktiv aktiv(&m);  // not built: nothing made active
    EXPECT_EQ(Kompaktmodell_Fuer(q.get()), nullptr);
  }
}

// Where the governing ratio is one element's strain to a limit, the slope
// of the utilisation is the difference quotient of the utilisation over a
// small step of each variable; a fully compressed section has no such
// slope.  The forces of the flagged groups at f are f dR/df, the forward
// difference over f of the whole section's forces.
TEST(Schnellpfade, UtilisationSlopeAndFactorColumnAreTheDifferenceQuotients) {
  int linear = 0, faelle = 0;
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    Querschnittswerte w;
    Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w);
    for (const Dehnungsebene& e : ebenen(std::sqrt(w.A))) {
      SCOPED_TRACE(std::string(ABSCHNITTE[n]) + " plane " + std::to_string(e.alpha) + " " + std::to_string(e.eps0) +
                   " " + std::to_string(e.kappa));
      Dehnungsausnutzung u;
      double g[3];
      bool lin = false;
      ASSERT_EQ(Calc_Dehnungsausnutzung_Gradient(q.get(), &e, &u, g, &lin), 1);
      ++faelle;
      if (e.kappa < 0) continue;  // the variables hold planes of positive curvature
      Dehnungsebene d = e;
      d.alpha = Winkel_Positiv(d.alpha);
      if (!lin || !(u.U1 > 0)) continue;
      double x[3];
      Ebene_zu_Variablen(d, x);
      const double h = 1e-7;
      for (int j = 0; j < 3; ++j) {
        double a[3] = {x[0], x[1], x[2]}, b[3] = {x[0], x[1], x[2]};
        a[j] -= h, b[j] += h;
        Dehnungsebene ea = Variablen_zu_Ebene(a), eb = Variablen_zu_Ebene(b);
        Dehnungsausnutzung ua, ub;
        Calc_Dehnungsausnutzung(q.get(), &ea, &ua);
        Calc_Dehnungsausnutzung(q.get(), &eb, &ub);
        // A kink within the step (two elements governing alike): the
        // quotient mixes two slopes, and the second difference shows it.
        const double quotient = (ub.U1 - ua.U1) / (2 * h);
        if (std::fabs(ub.U1 + ua.U1 - 2 * u.U1) > 1e-12) continue;
        EXPECT_NEAR(g[j], quotient, 1e-5 * (1 + std::fabs(quotient))) << j;
      }
      ++linear;
    }
    // Fully compressed: the limit moves with the strains, no linear ratio.
    const Dehnungsebene druck{0.0, -2.5, 0.0};
    Dehnungsausnutzung u;
    double g[3];
    bool lin = true;
    ASSERT_EQ(Calc_Dehnungsausnutzung_Gradient(q.get(), &druck, &u, g, &lin), 1);
    EXPECT_FALSE(lin) << ABSCHNITTE[n];
    // The factor column.
    for (const Dehnungsebene& e : ebenen(std::sqrt(w.A))) {
      const double f = 1.3;
      Schnittgroessen B, R1, R2;
      ASSERT_EQ(Calc_Bemessungsgruppen_Schnittgroessen(q.get(), &e, f, &B), 1);
      Calc_ZRV_Querschnitt_Schnittgroessen(q.get(), &e, f, &R1);
      Calc_ZRV_Querschnitt_Schnittgroessen(q.get(), &e, 1.1 * f, &R2);
      const double s = 1e-9 * (1 + std::fabs(R1.N) + std::fabs(R1.My) + std::fabs(R1.Mz));
      EXPECT_NEAR(B.N, (R2.N - R1.N) / 0.1, s);
      EXPECT_NEAR(B.My, (R2.My - R1.My) / 0.1, s);
      EXPECT_NEAR(B.Mz, (R2.Mz - R1.Mz) / 0.1, s);
    }
  }
  EXPECT_GT(linear, faelle / 3);
  Schnittgroessen B;
  const Dehnungsebene e{0.0, 1.0, 0.0};
  Modell q(abschnitt(0));
  Schnittgroessen_Weg alt = Set_Schnittgroessen_Weg(Schnittgroessen_Weg::Gedreht);
  EXPECT_EQ(Calc_Bemessungsgruppen_Schnittgroessen(q.get(), &e, 1.0, &B), 0);
  Set_Schnittgroessen_Weg(alt);
}

// Newton's method first only where the tolerance is tight: at 1e-4 the
// point where a method stops shows in the printed forces of the prestressed
// checks.
TEST(Schnellpfade, SafetyAndDesignSearchesTakeNewtonFirstOnlyAtATightTolerance) {
  const Loeseroptionen eng{1e-6, 100}, weit{1e-4, 100};
  EXPECT_TRUE(Sicherheitssuche_Newton_zuerst(&eng));
  EXPECT_FALSE(Sicherheitssuche_Newton_zuerst(&weit));
  EXPECT_FALSE(Sicherheitssuche_Newton_zuerst(nullptr));
  Dehnungssuche_Verfahren alt = Set_Dehnungssuche_Verfahren(Dehnungssuche_Verfahren::Nur_Hybrid);
  EXPECT_FALSE(Sicherheitssuche_Newton_zuerst(&eng));
  Set_Dehnungssuche_Verfahren(alt);
}

struct Suchergebnisse {
  int s_ok, b_ok, b_flags;
  double s_sicherheit, s_ausnutzung, b_faktor, b_sicherheit;
  Dehnungsebene s, b;
};

Suchergebnisse suchen_eng(Querschnitt* q, const Schnittgroessen& F, Dehnungssuche_Verfahren v) {
  Dehnungssuche_Verfahren alt = Set_Dehnungssuche_Verfahren(v);
  const Loeseroptionen o{1e-6, 100};
  Suchergebnisse e{};
  Ergebnis_Sicherheitsnachweis s{};
  e.s_ok = Calc_Sicherheitsnachweis_Polygon(q, &F, 1.0, &o, &s, 0);
  e.s_sicherheit = s.sicherheit, e.s = s.ebene, e.s_ausnutzung = s.ausnutzung;
  Querschnittswerte as;
  Calc_Querschnittswerte(q, QW_STAHL_BEMESSUNG, 0, &as);
  Bemessungsvorgaben v_{0.0, 20.0, as.A, 1.75};
  Bemessungsergebnis_Polygon b{};
  e.b_ok = Calc_Bemessung_Polygon(q, &F, &v_, &o, &b, 0);
  e.b_flags = b.flags, e.b_faktor = b.faktor, e.b_sicherheit = b.zustand.sicherheit, e.b = b.zustand.ebene;
  Set_Dehnungssuche_Verfahren(alt);
  return e;
}

// At the tolerance of the section states (1e-6), Newton's method in the
// direct solves of the safety and design searches gives the factors of
// the hybrid method alone within about that tolerance, and its failure
// plane reaches the strain limits and carries a multiple of the forces.
TEST(Schnellpfade, NewtonFirstGivesTheSafetyAndDesignFactorsOfTheHybridMethod) {
  int verglichen = 0;
  for (int n = 0; n < 6; ++n) {
    Modell q(abschnitt(n));
    std::vector<Schnittgroessen> lasten = lastfaelle(q.get());
    for (size_t i = 0; i + 1 < lasten.size(); ++i) {
      SCOPED_TRACE(std::string(ABSCHNITTE[n]) + ", load case " + std::to_string(i));
      const Schnittgroessen& F = lasten[i];
      const Suchergebnisse a = suchen_eng(q.get(), F, Dehnungssuche_Verfahren::Newton_dann_Hybrid);
      const Suchergebnisse b = suchen_eng(q.get(), F, Dehnungssuche_Verfahren::Nur_Hybrid);
      EXPECT_EQ(a.s_ok, b.s_ok);
      if (!a.s_ok || !b.s_ok) continue;
      EXPECT_NEAR(a.s_sicherheit, b.s_sicherheit, 1e-5 * std::fabs(b.s_sicherheit));
      Dehnungsausnutzung u;
      ASSERT_TRUE(Calc_Dehnungsausnutzung(q.get(), &a.s, &u));
      EXPECT_NEAR(u.U1, 1.0, 1e-5);
      // The failure forces point along the load: nu F up to 1e-5 of their size.
      Schnittgroessen R = kraefte(q.get(), a.s);
      const double betrag = std::sqrt(R.N * R.N + R.My * R.My + R.Mz * R.Mz);
      EXPECT_NEAR(R.N, a.s_sicherheit * F.N, 1e-5 * betrag);
      EXPECT_NEAR(R.My, a.s_sicherheit * F.My, 1e-5 * betrag);
      EXPECT_NEAR(R.Mz, a.s_sicherheit * F.Mz, 1e-5 * betrag);
      EXPECT_EQ(a.b_ok, b.b_ok);
      EXPECT_EQ(a.b_flags, b.b_flags);
      EXPECT_NEAR(a.b_faktor, b.b_faktor, 1e-5 * std::fabs(b.b_faktor) + 1e-6);
      ++verglichen;
    }
  }
  EXPECT_GE(verglichen, 6 * 6 - 3);
}

// Where no factor in the range designs the section (it carries the forces
// without its flagged bars), Newton's direct solve does not converge and
// the direct solve ends as the hybrid method alone ends it, to the last
// bit, with the Newton evaluations added to its count; zero forces are no
// failure state for Newton at all.
TEST(Schnellpfade, WhereNewtonGivesUpTheDirectSolvesEndAsTheHybridMethodAlone) {
  Modell q(abschnitt(0));
  const Loeseroptionen o{1e-6, 100};
  // Bending the concrete carries alone: a tenth of the cracking moment.
  const Schnittgroessen F{0.0, 2.0, 0.0};
  Querschnittswerte as;
  Calc_Querschnittswerte(q.get(), QW_STAHL_BEMESSUNG, 0, &as);
  const Bemessungsvorgaben v{0.0, 20.0, as.A, 1.75};
  Bemessungsergebnis_Polygon r[2] = {};
  int ok[2];
  for (int i = 0; i < 2; ++i) {
    Dehnungssuche_Verfahren alt =
        Set_Dehnungssuche_Verfahren(i == 0 ? Dehnungssuche_Verfahren::Newton_dann_Hybrid : Dehnungssuche_Verfahren::Nur_Hybrid);
    r[i].faktor = 0.5;
    r[i].zustand.ebene = Dehnungsebene{PI / 2, 0.0, 2.0};
    ok[i] = Calc_Bemessung_Polygon_Direkt(q.get(), &F, &v, &o, &r[i], 0x101);
    Set_Dehnungssuche_Verfahren(alt);
  }
  EXPECT_EQ(ok[0], 0);
  EXPECT_EQ(ok[1], 0);
  EXPECT_EQ(r[0].zustand.status, r[1].zustand.status);
  EXPECT_TRUE(gleich(r[0].zustand.ebene, r[1].zustand.ebene));
  EXPECT_EQ(std::memcmp(&r[0].faktor, &r[1].faktor, sizeof(double)), 0);
  EXPECT_GT(r[0].zustand.iterationen, r[1].zustand.iterationen);
  Ergebnis_Sicherheitsnachweis s{};
  const Schnittgroessen null{0, 0, 0};
  EXPECT_EQ(Calc_Dehnungsebene_Ausnutzung_Newton(q.get(), &null, 1.0, &o, &s, 0, 1.0), 0);
}

}  // namespace
