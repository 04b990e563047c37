// Newton's method with the analytic Jacobian at every step, for the small
// systems of the section searches: from a start in the basin of the
// solution it meets the residual routine's own test in a few steps, each
// one evaluation of residuals and Jacobian together.  It gives up as soon
// as a step does not lower the residual norm, the Jacobian is singular or
// an evaluation fails; the caller then takes the hybrid method
// (hybrid_solver.h) from its own start, so that a hard system costs only
// the few evaluations spent here.
#pragma once

#include "section/hybrid_solver.h"

// Request code of the residual routine: 4, residuals at x into fvec and the
// Jacobian at x into fjac (column-major, leading dimension ldfjac) in one
// evaluation.  The routine sets *anfrage negative when its own convergence
// test is met and to 0 when it cannot evaluate at x.
inline constexpr int NEWTON_ANFRAGE = 4;
// The two halves of that request, for a routine whose residuals alone cost
// less than both together: 5 the residuals only (negative when the test is
// met, 0 when it cannot evaluate), 6 the Jacobian only (0 when it cannot).
// They must give the residuals and the Jacobian of request 4 to the last bit.
inline constexpr int NEWTON_RESIDUEN = 5;
inline constexpr int NEWTON_JACOBI = 6;
inline constexpr int NEWTON_MAX_N = 4;

enum class Newton_Ausgang {
  Eingabe,        // bad input: no routine, n outside 1..NEWTON_MAX_N, ldfjac < n
  Konvergiert,    // the residual routine's own test met at x
  Kein_Abstieg,   // neither a step nor its halvings lowered the residual norm
  Singulaer,      // zero pivot or a step that is not finite
  Auswertung,     // the routine could not evaluate, or gave residuals that are not finite
  Schrittgrenze,  // maxit steps without meeting the test
};

// x: start in; out the converged point, else the last point whose
// residual norm fell (fvec and fjac hold its residuals and Jacobian).  A
// step that does not lower the norm is halved up to four times before the method
// gives up.  maxit limits the steps after the start (0 or less: only the
// start is tested); *schritte counts the evaluations, halvings included.
[[nodiscard]] Newton_Ausgang Loese_Newton(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec,
                                          double* fjac, int ldfjac, int maxit, int* schritte);

// The same method for a routine that also answers the requests 5 and 6:
// where the residuals fell quadratically over the last full step so that
// the next point is expected to meet the routine's test (squared residual
// norm at most toleranz2), it asks for the residuals alone there and for
// the Jacobian only if the point is taken without meeting the test.  The
// points, residuals, outcome and count are those of Loese_Newton to the
// last bit; only the work differs.  On convergence by a residuals-only
// request fjac holds the Jacobian of the point before.
[[nodiscard]] Newton_Ausgang Loese_Newton_Getrennt(Residuumfunktion fcn, void* kontext, int n, double* x,
                                                   double* fvec, double* fjac, int ldfjac, int maxit,
                                                   double toleranz2, int* schritte);
