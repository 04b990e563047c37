#include "section/newton_solver.h"

#include <cmath>
#include <utility>

namespace {

// Halvings of a step that does not lower the residual norm before giving up.
// A cracked section started from the elastic plane needs up to four: the
// full first step overshoots where the tension zone has no stiffness.
const int HALBIERUNGEN = 4;

// The routines take the size as a template argument, 0 for a size known
// only at run time: the three-unknown searches get loops of fixed length,
// with the same operations in the same order.
template <int N>
double norm2(int n_lauf, const double* f) {
  const int n = N > 0 ? N : n_lauf;
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += f[i] * f[i];
  return s;
}

// Solves J d = -f by elimination with partial pivoting; false when a pivot
// is zero or d is not finite.
template <int N>
bool newtonschritt(int n_lauf, const double* fjac, int ldfjac, const double* fvec, double* d) {
  const int n = N > 0 ? N : n_lauf;
  double a[NEWTON_MAX_N][NEWTON_MAX_N + 1];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) a[i][j] = fjac[i + j * ldfjac];
    a[i][n] = -fvec[i];
  }
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    if (a[p][c] == 0.0) return false;
    if (p != c)
      for (int j = c; j <= n; ++j) std::swap(a[c][j], a[p][j]);
    for (int r = c + 1; r < n; ++r) {
      double m = a[r][c] / a[c][c];
      for (int j = c + 1; j <= n; ++j) a[r][j] -= m * a[c][j];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    double t = a[i][n];
    for (int j = i + 1; j < n; ++j) t -= a[i][j] * d[j];
    d[i] = t / a[i][i];
    if (!std::isfinite(d[i])) return false;
  }
  return true;
}

template <int N>
Newton_Ausgang loese(Residuumfunktion fcn, void* kontext, int n_lauf, double* x, double* fvec, double* fjac,
                     int ldfjac, int maxit, bool getrennt, double toleranz2, int* schritte) {
  const int n = N > 0 ? N : n_lauf;
  // Two sets of point, residuals and Jacobian (leading dimension n): the
  // accepted one and the trial; they swap when a step is taken.
  double p[2][NEWTON_MAX_N] = {}, f[2][NEWTON_MAX_N], J[2][NEWTON_MAX_N * NEWTON_MAX_N], d[NEWTON_MAX_N];
  int a = 0;
  int auswertungen = 0;
  double norm[2] = {0.0, 0.0};
  Newton_Ausgang ausgang = Newton_Ausgang::Schrittgrenze;
  // Evaluates set s (residuals only when `nur_residuen`); false when it
  // converged or failed (ausgang says which).
  auto auswerten = [&](int s, bool nur_residuen) {
    int anfrage = nur_residuen ? NEWTON_RESIDUEN : NEWTON_ANFRAGE;
    ++auswertungen;
    fcn(kontext, n, p[s], f[s], J[s], n, &anfrage);
    if (anfrage < 0) {
      ausgang = Newton_Ausgang::Konvergiert;
      return false;
    }
    norm[s] = norm2<N>(n, f[s]);
    if (anfrage == 0 || !std::isfinite(norm[s])) {
      ausgang = Newton_Ausgang::Auswertung;
      return false;
    }
    return true;
  };
  // Squared residual norms before the last two steps while these were
  // full steps (else -1): the next full step's residual is foreseen from
  // them.
  double norm_vor1 = -1.0, norm_vor2 = -1.0;
  for (int i = 0; i < n; ++i) p[0][i] = x[i];
  if (auswerten(0, false)) {
    for (int schritt = 0; schritt < maxit; ++schritt) {
      if (!newtonschritt<N>(n, J[a], n, f[a], d)) {
        ausgang = Newton_Ausgang::Singulaer;
        break;
      }
      const int t = 1 - a;
      // Quadratic convergence: r_next = C r^2 with C = r / r_before^2; C
      // taken as the larger of the values of the last two steps, so that
      // the step from a start far off does not count.  In squared norms
      // r_next^2 = max(norm^3 / norm_vor1^2, norm_vor1 norm^2 / norm_vor2^2).
      const double na = norm[a];
      const bool nur_residuen = getrennt && norm_vor1 > 0.0 && norm_vor2 > 0.0 &&
                                na * na * na <= toleranz2 * norm_vor1 * norm_vor1 &&
                                norm_vor1 * na * na <= toleranz2 * norm_vor2 * norm_vor2;
      bool weiter = false;
      double lambda = 1.0;
      int h = 0;
      for (;; ++h, lambda *= 0.5) {
        for (int i = 0; i < n; ++i) p[t][i] = p[a][i] + lambda * d[i];
        weiter = auswerten(t, nur_residuen && h == 0);
        if (!weiter || norm[t] < norm[a] || h == HALBIERUNGEN) break;
      }
      if (ausgang == Newton_Ausgang::Auswertung) break;
      if (weiter && !(norm[t] < norm[a])) {
        ausgang = Newton_Ausgang::Kein_Abstieg;
        break;
      }
      if (nur_residuen && h == 0) {
        if (!weiter) {
          // Converged on the residuals alone: the Jacobian of the point before.
          for (int i = 0; i < n * n; ++i) J[t][i] = J[a][i];
        } else {
          int anfrage = NEWTON_JACOBI;
          fcn(kontext, n, p[t], f[t], J[t], n, &anfrage);
          if (anfrage == 0) {
            ausgang = Newton_Ausgang::Auswertung;
            break;
          }
        }
      }
      norm_vor2 = h == 0 ? norm_vor1 : -1.0;
      norm_vor1 = h == 0 ? norm[a] : -1.0;
      a = t;
      if (!weiter) break;
    }
  }
  for (int i = 0; i < n; ++i) {
    x[i] = p[a][i];
    fvec[i] = f[a][i];
    for (int j = 0; j < n; ++j) fjac[i + j * ldfjac] = J[a][i + j * n];
  }
  if (schritte) *schritte = auswertungen;
  return ausgang;
}

Newton_Ausgang starte(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec, double* fjac, int ldfjac,
                      int maxit, bool getrennt, double toleranz2, int* schritte) {
  if (schritte) *schritte = 0;
  if (!fcn || n < 1 || n > NEWTON_MAX_N || ldfjac < n || !x || !fvec || !fjac) return Newton_Ausgang::Eingabe;
  if (n == 3) return loese<3>(fcn, kontext, n, x, fvec, fjac, ldfjac, maxit, getrennt, toleranz2, schritte);
  return loese<0>(fcn, kontext, n, x, fvec, fjac, ldfjac, maxit, getrennt, toleranz2, schritte);
}

}  // namespace

Newton_Ausgang Loese_Newton(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec, double* fjac,
                            int ldfjac, int maxit, int* schritte) {
  return starte(fcn, kontext, n, x, fvec, fjac, ldfjac, maxit, false, 0.0, schritte);
}

Newton_Ausgang Loese_Newton_Getrennt(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec,
                                     double* fjac, int ldfjac, int maxit, double toleranz2, int* schritte) {
  return starte(fcn, kontext, n, x, fvec, fjac, ldfjac, maxit, true, toleranz2, schritte);
}
