#include "section/hybrid_solver.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
