#include "section/hybrid_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// x^2 + y^2 = 4, x y = 1; the routine stops on its own residual test.
struct Kreisproblem {
  double toleranz = 1e-12;
  int auswertungen = 0;
  double groesster_schritt = 0;
  double schrittgrenze = 1e9;
};

void kreis(void* p, int, const double* x, double* f, double* J, int ld, int* anfrage) {
  Kreisproblem* k = static_cast<Kreisproblem*>(p);
  if (*anfrage == 1) {
    ++k->auswertungen;
    f[0] = x[0] * x[0] + x[1] * x[1] - 4;
    f[1] = x[0] * x[1] - 1;
    if (f[0] * f[0] + f[1] * f[1] <= k->toleranz) *anfrage = -1;
  } else if (*anfrage == 2) {
    J[0] = 2 * x[0], J[1] = x[1], J[ld] = 2 * x[1], J[ld + 1] = x[0];
  } else if (*anfrage == 3) {
    double n = std::hypot(f[0], f[1]);
    if (n > k->schrittgrenze) f[0] *= k->schrittgrenze / n, f[1] *= k->schrittgrenze / n;
    k->groesster_schritt = std::max(k->groesster_schritt, std::hypot(f[0], f[1]));
  }
}

TEST(HybridSolver, ConvergesByTheRoutinesOwnTest) {
  Kreisproblem k;
  double x[2] = {2, 0.3}, f[2], J[4], wa[15];
  int schritte = -1;
  int info = Loese_Hybrid(kreis, &k, 2, x, f, J, 2, 1e-10, 100, wa, 15, &schritte);
  EXPECT_EQ(info, -1);
  EXPECT_NEAR(x[0] * x[0] + x[1] * x[1], 4, 1e-5);
  EXPECT_NEAR(x[0] * x[1], 1, 1e-5);
  EXPECT_GT(schritte, 1);
  EXPECT_LT(schritte, 30);
}

TEST(HybridSolver, StepHookShortensEveryStep) {
  Kreisproblem k;
  k.schrittgrenze = 0.05;
  double x[2] = {3, 0.1}, f[2], J[4], wa[15];
  int schritte = 0;
  EXPECT_EQ(Loese_Hybrid(kreis, &k, 2, x, f, J, 2, 1e-10, 200, wa, 15, &schritte), -1);
  EXPECT_LE(k.groesster_schritt, 0.05 + 1e-15);
  EXPECT_GT(schritte, 10);  // far more steps than without the limit
}

TEST(HybridSolver, StepLimitCountsSuccessfulSteps) {
  Kreisproblem k;
  k.schrittgrenze = 0.01;
  double x[2] = {3, 0.1}, f[2], J[4], wa[15];
  int schritte = 0;
  EXPECT_EQ(Loese_Hybrid(kreis, &k, 2, x, f, J, 2, 1e-10, 5, wa, 15, &schritte), 2);
  EXPECT_EQ(schritte, 5);
  // Without the routine's own test the step tolerance ends the search: info 1, a failure to the searches.
  Kreisproblem streng;
  streng.toleranz = -1;
  double y[2] = {2, 0.3};
  EXPECT_NE(Loese_Hybrid(kreis, &streng, 2, y, f, J, 2, 1e-8, 100, wa, 15, &schritte), -1);
}

TEST(HybridSolver, RejectsBadInput) {
  Kreisproblem k;
  double x[2] = {1, 1}, f[2], J[4], wa[15];
  int schritte = 7;
  struct { int n, ld; double tol; int lwa; } faelle[] = {{0, 2, 1e-6, 15}, {2, 1, 1e-6, 15}, {2, 2, -1, 15}, {2, 2, 1e-6, 14}};
  for (auto c : faelle) {
    EXPECT_EQ(Loese_Hybrid(kreis, &k, c.n, x, f, J, c.ld, c.tol, 10, wa, c.lwa, &schritte), 0);
    EXPECT_EQ(schritte, 0);
  }
  EXPECT_EQ(k.auswertungen, 0);
  EXPECT_EQ(Hybrid_Arbeitslaenge(3), 24);
  EXPECT_EQ(Hybrid_Arbeitslaenge(4), 34);
}

// ---- the fixed-size building blocks against MINPACK's --------------------------

// Test systems of 2 to 5 unknowns; every evaluation is recorded so that the
// two paths can be compared request by request.
struct Testsystem {
  const char* name;
  int n;
  int art;
  std::vector<double> start;
  double toleranz;  // the routine's own residual test; negative: none
  double schrittgrenze = 0;  // > 0: request 3 shortens the steps to this length
};

double bau_pi();

struct Protokoll {
  const Testsystem* s;
  std::vector<std::vector<double>> aufrufe;  // request code followed by x or the step
};

void testsystem(void* p, int n, const double* x, double* f, double* J, int ld, int* anfrage) {
  Protokoll* pr = static_cast<Protokoll*>(p);
  const Testsystem& s = *pr->s;
  std::vector<double> eintrag{double(*anfrage)};
  eintrag.insert(eintrag.end(), *anfrage == 3 ? f : x, (*anfrage == 3 ? f : x) + n);
  pr->aufrufe.push_back(eintrag);
  if (*anfrage == 3) {
    double l = 0;
    for (int i = 0; i < n; ++i) l += f[i] * f[i];
    l = std::sqrt(l);
    if (s.schrittgrenze > 0 && l > s.schrittgrenze)
      for (int i = 0; i < n; ++i) f[i] *= s.schrittgrenze / l;
    return;
  }
  auto jac = [&](int i, int j) -> double& { return J[i + j * ld]; };
  const bool werte = *anfrage == 1;
  if (!werte)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) jac(i, j) = 0.0;
  switch (s.art) {
    case 0:  // Rosenbrock's valley written as two equations
      if (werte) {
        f[0] = 10 * (x[1] - x[0] * x[0]);
        f[1] = 1 - x[0];
      } else {
        jac(0, 0) = -20 * x[0], jac(0, 1) = 10, jac(1, 0) = -1;
      }
      break;
    case 1:  // Broyden's tridiagonal system
      for (int i = 0; i < n; ++i) {
        double l = i > 0 ? x[i - 1] : 0, r = i + 1 < n ? x[i + 1] : 0;
        if (werte) {
          f[i] = (3 - 2 * x[i]) * x[i] - l - 2 * r + 1;
        } else {
          jac(i, i) = 3 - 4 * x[i];
          if (i > 0) jac(i, i - 1) = -1;
          if (i + 1 < n) jac(i, i + 1) = -2;
        }
      }
      break;
    case 2:  // Powell's singular function: the Jacobian is singular at the root
      if (werte) {
        f[0] = x[0] + 10 * x[1];
        f[1] = std::sqrt(5.0) * (x[2] - x[3]);
        f[2] = (x[1] - 2 * x[2]) * (x[1] - 2 * x[2]);
        f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
      } else {
        jac(0, 0) = 1, jac(0, 1) = 10;
        jac(1, 2) = std::sqrt(5.0), jac(1, 3) = -std::sqrt(5.0);
        jac(2, 1) = 2 * (x[1] - 2 * x[2]), jac(2, 2) = -4 * (x[1] - 2 * x[2]);
        jac(3, 0) = 2 * std::sqrt(10.0) * (x[0] - x[3]), jac(3, 3) = -jac(3, 0);
      }
      break;
    case 3:  // Helical valley: an angle as one unknown, like the plane searches
      if (werte) {
        double th = std::atan2(x[1], x[0]) / (2 * bau_pi());
        f[0] = 10 * (x[2] - 10 * th);
        f[1] = 10 * (std::hypot(x[0], x[1]) - 1);
        f[2] = x[2];
      } else {
        double r2 = x[0] * x[0] + x[1] * x[1], r = std::sqrt(r2);
        jac(0, 0) = 100 * x[1] / (2 * bau_pi() * r2), jac(0, 1) = -100 * x[0] / (2 * bau_pi() * r2), jac(0, 2) = 10;
        jac(1, 0) = 10 * x[0] / r, jac(1, 1) = 10 * x[1] / r;
        jac(2, 2) = 1;
      }
      break;
    case 4:  // tiny unknowns and a vanishing column: the library's scaled norm and a zero pivot
      if (werte) {
        f[0] = 1e-170 * (x[0] - 3e-21) + x[1] * x[1] * 1e-150;
        f[1] = x[1] - 2e-20;
        f[2] = 0.0 * x[2] + 1e-170;
      } else {
        jac(0, 0) = 1e-170, jac(0, 1) = 2e-150 * x[1];
        jac(1, 1) = 1;
      }
      break;
    default:  // large forces: components beyond the library's unscaled range
      for (int i = 0; i < n; ++i) {
        if (werte) {
          f[i] = 1e170 * (std::exp(0.3 * x[i]) - 1.5) + 1e169 * x[(i + 1) % n];
        } else {
          jac(i, i) = 0.3e170 * std::exp(0.3 * x[i]);
          jac(i, (i + 1) % n) += 1e169;
        }
      }
      break;
  }
  if (werte && s.toleranz >= 0) {
    double q = 0;
    for (int i = 0; i < n; ++i) q += f[i] * f[i];
    if (q <= s.toleranz) *anfrage = -1;
  }
}

double bau_pi() { return 4.0 * std::atan(1.0); }

struct Lauf {
  int info = 0, schritte = 0;
  std::vector<double> x, f;
  Protokoll p;
};

Lauf loese(const Testsystem& s, bool minpack) {
  Lauf l;
  l.p.s = &s;
  const int n = s.n;
  l.x = s.start;
  l.f.assign(n, 0.0);
  std::vector<double> J(n * n), wa(Hybrid_Arbeitslaenge(n));
  l.info = minpack ? Loese_Hybrid_Minpack(testsystem, &l.p, n, l.x.data(), l.f.data(), J.data(), n, 1e-10, 100,
                                          wa.data(), (int)wa.size(), &l.schritte)
                   : Loese_Hybrid(testsystem, &l.p, n, l.x.data(), l.f.data(), J.data(), n, 1e-10, 100, wa.data(),
                                  (int)wa.size(), &l.schritte);
  return l;
}

bool bitgleich(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(HybridSolver, FixedSizeBlocksTakeMinpacksStepsToTheLastBit) {
  const Testsystem systeme[] = {
      {"Rosenbrock", 2, 0, {-1.2, 1}, -1},
      {"Rosenbrock, own test", 2, 0, {-1.2, 1}, 1e-14},
      {"Rosenbrock, short steps", 2, 0, {-1.2, 1}, -1, 0.05},
      {"Broyden 3", 3, 1, {-1, -1, -1}, -1},
      {"Broyden 3 from zero", 3, 1, {0, 0, 0}, 1e-20},
      {"Broyden 4", 4, 1, {-1, -1, -1, -1}, -1},
      {"Broyden 5 (MINPACK for both)", 5, 1, {-1, -1, -1, -1, -1}, -1},
      {"Powell singular", 4, 2, {3, -1, 0, 1}, -1},
      {"helical valley", 3, 3, {-1, 0, 0}, -1},
      {"helical valley, short steps", 3, 3, {-1, 0, 0}, 1e-16, 0.1},
      {"tiny unknowns, zero column", 3, 4, {1e-20, 0, 0}, -1},
      {"large forces", 3, 5, {1, 2, 0.5}, -1},
      {"large forces 4", 4, 5, {1, 2, 0.5, -1}, -1},
  };
  for (const Testsystem& s : systeme) {
    SCOPED_TRACE(s.name);
    Lauf a = loese(s, false), b = loese(s, true);
    EXPECT_EQ(a.info, b.info);
    EXPECT_EQ(a.schritte, b.schritte);
    EXPECT_TRUE(bitgleich(a.x, b.x));
    EXPECT_TRUE(bitgleich(a.f, b.f));
    ASSERT_EQ(a.p.aufrufe.size(), b.p.aufrufe.size());
    for (size_t i = 0; i < a.p.aufrufe.size(); ++i) ASSERT_TRUE(bitgleich(a.p.aufrufe[i], b.p.aufrufe[i])) << i;
    EXPECT_GT(a.p.aufrufe.size(), 3u);
  }
}

TEST(HybridSolver, BlockChoiceIsASwitchPerThread) {
  EXPECT_EQ(Set_Hybrid_Bausteine(Hybrid_Bausteine::Minpack), Hybrid_Bausteine::Fest);
  EXPECT_EQ(Set_Hybrid_Bausteine(Hybrid_Bausteine::Fest), Hybrid_Bausteine::Minpack);
  // The switched path is MINPACK's: the same results as calling it directly.
  Testsystem s{"Broyden 3", 3, 1, {-1, -1, -1}, -1};
  Hybrid_Bausteine alt = Set_Hybrid_Bausteine(Hybrid_Bausteine::Minpack);
  Lauf a = loese(s, false);
  Set_Hybrid_Bausteine(alt);
  Lauf b = loese(s, true);
  EXPECT_TRUE(bitgleich(a.x, b.x));
  EXPECT_EQ(a.p.aufrufe.size(), b.p.aufrufe.size());
}

}  // namespace
