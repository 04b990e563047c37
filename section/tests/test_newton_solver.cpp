#include "section/newton_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// x^2 + y^2 = 4, x y = 1 (roots near (1.932, 0.518)); the routine stops on
// its own residual test and can refuse points with x below a bound.
struct Kreisproblem {
  double toleranz = 1e-20;
  double x_grenze = -1e9;
  int auswertungen = 0;
};

void kreis(void* p, int, const double* x, double* f, double* J, int ld, int* anfrage) {
  Kreisproblem* k = static_cast<Kreisproblem*>(p);
  ASSERT_EQ(*anfrage, NEWTON_ANFRAGE);
  ++k->auswertungen;
  if (x[0] < k->x_grenze) {
    *anfrage = 0;
    return;
  }
  f[0] = x[0] * x[0] + x[1] * x[1] - 4;
  f[1] = x[0] * x[1] - 1;
  J[0] = 2 * x[0], J[1] = x[1], J[ld] = 2 * x[1], J[ld + 1] = x[0];
  if (f[0] * f[0] + f[1] * f[1] <= k->toleranz) *anfrage = -1;
}

TEST(NewtonSolver, ConvergesQuadraticallyByTheRoutinesOwnTest) {
  Kreisproblem k;
  double x[2] = {2.5, 0.3}, f[2], J[6];
  int schritte = 0;
  EXPECT_EQ(Loese_Newton(kreis, &k, 2, x, f, J, 3, 20, &schritte), Newton_Ausgang::Konvergiert);
  EXPECT_LE(f[0] * f[0] + f[1] * f[1], 1e-20);
  EXPECT_NEAR(x[0] * x[0] + x[1] * x[1], 4, 1e-10);
  EXPECT_NEAR(x[0] * x[1], 1, 1e-10);
  // From 0.6 off the root, a residual of 1e-10 within a handful of steps.
  EXPECT_LE(schritte, 7);
  EXPECT_EQ(schritte, k.auswertungen);
  // The Jacobian handed back is the one at x, in the caller's layout.
  EXPECT_EQ(J[0], 2 * x[0]);
  EXPECT_EQ(J[1], x[1]);
  EXPECT_EQ(J[3], 2 * x[1]);
  EXPECT_EQ(J[4], x[0]);
}

TEST(NewtonSolver, StartThatMeetsTheTestIsOneEvaluation) {
  Kreisproblem k;
  k.toleranz = 1.0;
  double x[2] = {1.9, 0.5}, f[2], J[4];
  int schritte = 0;
  EXPECT_EQ(Loese_Newton(kreis, &k, 2, x, f, J, 2, 0, &schritte), Newton_Ausgang::Konvergiert);
  EXPECT_EQ(schritte, 1);
  EXPECT_EQ(x[0], 1.9);
}

// x^2 + 1 = 0 has no root: from just right of the minimum of the residual the
// full step and its four halvings all raise it; the start is kept.
void ohne_wurzel(void*, int, const double* x, double* f, double* J, int, int*) {
  f[0] = x[0] * x[0] + 1;
  J[0] = 2 * x[0];
}

// The second residual does not depend on the unknowns.
void singulaer(void*, int, const double* x, double* f, double* J, int ld, int*) {
  f[0] = x[0] - 1, f[1] = 2;
  J[0] = 1, J[1] = 0, J[ld] = 0, J[ld + 1] = 0;
}

void nicht_endlich(void*, int, const double* x, double* f, double* J, int, int*) {
  f[0] = x[0] > 1.5 ? NAN : x[0] * x[0] - 4;
  J[0] = 2 * x[0];
}

TEST(NewtonSolver, GivesUpAndKeepsTheBestPoint) {
  double x[2] = {1e-3, 0}, f[2], J[4];
  int schritte = 0;
  EXPECT_EQ(Loese_Newton(ohne_wurzel, nullptr, 1, x, f, J, 1, 20, &schritte), Newton_Ausgang::Kein_Abstieg);
  EXPECT_EQ(x[0], 1e-3);
  EXPECT_EQ(f[0], 1e-6 + 1);
  EXPECT_EQ(schritte, 6);  // the start, the full step, four halvings

  x[0] = 3, x[1] = 7;
  EXPECT_EQ(Loese_Newton(singulaer, nullptr, 2, x, f, J, 2, 20, &schritte), Newton_Ausgang::Singulaer);
  EXPECT_EQ(schritte, 1);
  EXPECT_EQ(x[0], 3.0);
  EXPECT_EQ(x[1], 7.0);

  // 1 -> 2.5 gives NaN: the routine could not evaluate; 1 is kept.
  x[0] = 1;
  EXPECT_EQ(Loese_Newton(nicht_endlich, nullptr, 1, x, f, J, 1, 20, &schritte), Newton_Ausgang::Auswertung);
  EXPECT_EQ(schritte, 2);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(f[0], -3.0);

  // A routine that refuses the trial point (the first step from x = 2.5
  // reaches x = 2.01): the same.
  Kreisproblem k;
  k.x_grenze = 2.2;
  double y[2] = {2.5, 0.3};
  EXPECT_EQ(Loese_Newton(kreis, &k, 2, y, f, J, 2, 20, &schritte), Newton_Ausgang::Auswertung);
  EXPECT_EQ(schritte, 2);
  EXPECT_EQ(y[0], 2.5);
  EXPECT_EQ(y[1], 0.3);
}

TEST(NewtonSolver, StepLimitCountsStepsAfterTheStart) {
  Kreisproblem k;
  double x[2] = {2.5, 0.3}, f[2], J[4];
  int schritte = 0;
  EXPECT_EQ(Loese_Newton(kreis, &k, 2, x, f, J, 2, 1, &schritte), Newton_Ausgang::Schrittgrenze);
  EXPECT_EQ(schritte, 2);
  // x is the point after the one step, fvec its residuals.
  EXPECT_NE(x[0], 2.5);
  EXPECT_EQ(f[0], x[0] * x[0] + x[1] * x[1] - 4);
  EXPECT_EQ(Loese_Newton(kreis, &k, 2, x, f, J, 2, 0, &schritte), Newton_Ausgang::Schrittgrenze);
  EXPECT_EQ(schritte, 1);
}

// The circle problem for the split requests: residuals alone (5), the
// Jacobian alone (6) or both (4), counted; the Jacobian can be refused at
// points with x below a bound.
struct Geteiltes_Kreisproblem {
  double toleranz = 1e-24;
  double jacobi_grenze = -1e9;
  int beide = 0, residuen = 0, jacobis = 0;
};

void geteilter_kreis(void* p, int, const double* x, double* f, double* J, int ld, int* anfrage) {
  Geteiltes_Kreisproblem* k = static_cast<Geteiltes_Kreisproblem*>(p);
  const int r = *anfrage;
  ASSERT_TRUE(r == NEWTON_ANFRAGE || r == NEWTON_RESIDUEN || r == NEWTON_JACOBI);
  (r == NEWTON_ANFRAGE ? k->beide : r == NEWTON_RESIDUEN ? k->residuen : k->jacobis)++;
  if (r != NEWTON_RESIDUEN) {
    if (x[0] < k->jacobi_grenze) {
      *anfrage = 0;
      return;
    }
    J[0] = 2 * x[0], J[1] = x[1], J[ld] = 2 * x[1], J[ld + 1] = x[0];
  }
  if (r == NEWTON_JACOBI) return;
  f[0] = x[0] * x[0] + x[1] * x[1] - 4;
  f[1] = x[0] * x[1] - 1;
  if (f[0] * f[0] + f[1] * f[1] <= k->toleranz) *anfrage = -1;
}

struct Newtonlauf {
  Newton_Ausgang ausgang;
  double x[2], f[2];
  int schritte;
};

Newtonlauf newton(bool getrennt, Geteiltes_Kreisproblem* k, double x0, double x1, double toleranz2) {
  Newtonlauf l{};
  l.x[0] = x0, l.x[1] = x1;
  double J[4];
  l.ausgang = getrennt ? Loese_Newton_Getrennt(geteilter_kreis, k, 2, l.x, l.f, J, 2, 20, toleranz2, &l.schritte)
                       : Loese_Newton(geteilter_kreis, k, 2, l.x, l.f, J, 2, 20, &l.schritte);
  return l;
}

bool gleich(const Newtonlauf& a, const Newtonlauf& b) {
  return a.ausgang == b.ausgang && a.schritte == b.schritte && std::memcmp(a.x, b.x, sizeof a.x) == 0 &&
         std::memcmp(a.f, b.f, sizeof a.f) == 0;
}

// Where the residuals fall quadratically the last step asks for the
// residuals alone; points, residuals, outcome and count stay those of the
// method that always asks for both, to the last bit, also when the
// foreseen convergence does not come (a hint larger than the routine's
// tolerance) and when the Jacobian of a point taken is refused.
TEST(NewtonSolver, ResidualsAloneWhereConvergenceIsForeseen) {
  struct Fall {
    double x0, x1, hinweis, jacobi_grenze;
    Newton_Ausgang erwartet;
  };
  const Fall faelle[] = {
      {2.5, 0.3, 1e-24, -1e9, Newton_Ausgang::Konvergiert},  // the hint is the routine's tolerance
      {3.5, 0.1, 1e-24, -1e9, Newton_Ausgang::Konvergiert},  // from further off
      {2.5, 0.3, 1e10, -1e9, Newton_Ausgang::Konvergiert},   // every step foreseen to converge
      {2.5, 0.3, 1e10, 1.933, Newton_Ausgang::Auswertung},   // the Jacobian of the fourth point refused
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(std::to_string(c.x0) + " " + std::to_string(c.hinweis) + " " + std::to_string(c.jacobi_grenze));
    Geteiltes_Kreisproblem beide, geteilt;
    beide.jacobi_grenze = geteilt.jacobi_grenze = c.jacobi_grenze;
    Newtonlauf a = newton(false, &beide, c.x0, c.x1, c.hinweis);
    Newtonlauf b = newton(true, &geteilt, c.x0, c.x1, c.hinweis);
    EXPECT_EQ(a.ausgang, c.erwartet);
    EXPECT_TRUE(gleich(a, b)) << a.x[0] << " " << b.x[0] << " " << a.schritte << " " << b.schritte;
    EXPECT_EQ(beide.residuen + beide.jacobis, 0);
    // Every point is evaluated once; the split one asked for residuals alone.
    EXPECT_EQ(geteilt.beide + geteilt.residuen, a.schritte);
    EXPECT_GE(geteilt.residuen, 1);
    if (c.hinweis == 1e-24) {
      // Foreseen rightly: the converged point alone, no Jacobian after it.
      EXPECT_EQ(geteilt.residuen, 1);
      EXPECT_EQ(geteilt.jacobis, 0);
      EXPECT_EQ(geteilt.beide, beide.beide - 1);
    } else {
      EXPECT_GE(geteilt.jacobis, 1);
    }
  }
}

TEST(NewtonSolver, RejectsBadInput) {
  double x[5] = {1, 1, 1, 1, 1}, f[5], J[25];
  int schritte = 9;
  EXPECT_EQ(Loese_Newton(nullptr, nullptr, 2, x, f, J, 2, 5, &schritte), Newton_Ausgang::Eingabe);
  EXPECT_EQ(schritte, 0);
  EXPECT_EQ(Loese_Newton(kreis, nullptr, 0, x, f, J, 2, 5, &schritte), Newton_Ausgang::Eingabe);
  EXPECT_EQ(Loese_Newton(kreis, nullptr, NEWTON_MAX_N + 1, x, f, J, 5, 5, &schritte), Newton_Ausgang::Eingabe);
  EXPECT_EQ(Loese_Newton(kreis, nullptr, 2, x, f, J, 1, 5, &schritte), Newton_Ausgang::Eingabe);
  EXPECT_EQ(Loese_Newton(kreis, nullptr, 2, nullptr, f, J, 2, 5, &schritte), Newton_Ausgang::Eingabe);
}

}  // namespace
