#include "section/hybrid_solver.h"

#include <cminpack.h>

#include <algorithm>
#include <cmath>

int Loese_Hybrid(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec, double* fjac, int ldfjac,
                 double tol, int maxit, double* wa, int lwa, int* schritte) {
  if (schritte) *schritte = 0;
  if (!fcn || n <= 0 || ldfjac < n || tol < 0 || !wa || lwa < Hybrid_Arbeitslaenge(n)) return 0;
  if (maxit <= 0) maxit = 200;
  const double epsmch = dpmpar(1);
  const double faktor = 100.0;
  // Hard bound on evaluations besides the step limit: unsuccessful steps
  // shrink the trust region but must not loop for ever.
  const int max_auswertungen = 50 * maxit + 100;

  double* diag = wa;
  double* qtf = wa + n;
  double* wa1 = wa + 2 * n;
  double* wa2 = wa + 3 * n;
  double* wa3 = wa + 4 * n;
  double* wa4 = wa + 5 * n;
  double* r = wa + 6 * n;
  const int lr = n * (n + 1) / 2;
  int ipvt[1];

  for (int j = 0; j < n; ++j) diag[j] = 1.0;

  int info = 0;
  int anfrage = 1;
  int auswertungen = 1;
  fcn(kontext, n, x, fvec, fjac, ldfjac, &anfrage);
  if (anfrage < 0) {
    if (schritte) *schritte = 1;
    return -1;
  }
  double fnorm = enorm(n, fvec);
  int iter = 1, ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
  double delta = 0.0, xnorm = 0.0;

  for (;;) {
    bool jeval = true;
    anfrage = 2;
    fcn(kontext, n, x, fvec, fjac, ldfjac, &anfrage);
    if (anfrage < 0) {
      info = -1;
      break;
    }
    // QR factorisation of the Jacobian; wa1 = diagonal of R, wa2 = column norms.
    qrfac(n, n, fjac, ldfjac, 0, ipvt, 1, wa1, wa2, wa3);
    if (iter == 1) {
      for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
      xnorm = enorm(n, wa3);
      delta = faktor * xnorm;
      if (delta == 0.0) delta = faktor;
    }
    // qtf = Q^T fvec.
    for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
    for (int j = 0; j < n; ++j) {
      double fjj = fjac[j + j * ldfjac];
      if (fjj == 0.0) continue;
      double summe = 0.0;
      for (int i = j; i < n; ++i) summe += fjac[i + j * ldfjac] * qtf[i];
      double t = -summe / fjj;
      for (int i = j; i < n; ++i) qtf[i] += fjac[i + j * ldfjac] * t;
    }
    // R packed by rows into r.
    for (int j = 0; j < n; ++j) {
      int l = j;
      for (int i = 0; i < j; ++i) {
        r[l] = fjac[i + j * ldfjac];
        l += n - i - 1;
      }
      r[l] = wa1[j];
    }
    qform(n, n, fjac, ldfjac, wa1);

    for (;;) {
      dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);
      for (int j = 0; j < n; ++j) wa1[j] = -wa1[j];
      anfrage = 3;
      fcn(kontext, n, x, wa1, fjac, ldfjac, &anfrage);
      if (anfrage < 0) {
        info = -1;
        break;
      }
      for (int j = 0; j < n; ++j) {
        wa2[j] = x[j] + wa1[j];
        wa3[j] = diag[j] * wa1[j];
      }
      double pnorm = enorm(n, wa3);
      if (iter == 1) delta = std::min(delta, pnorm);

      anfrage = 1;
      ++auswertungen;
      fcn(kontext, n, wa2, wa4, fjac, ldfjac, &anfrage);
      if (anfrage < 0) {
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          fvec[j] = wa4[j];
        }
        ++iter;
        info = -1;
        break;
      }
      double fnorm1 = enorm(n, wa4);
      double actred = fnorm1 < fnorm ? 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm) : -1.0;
      // Predicted reduction from the linear model R p + Q^T f.
      int l = 0;
      for (int i = 0; i < n; ++i) {
        double summe = 0.0;
        for (int j = i; j < n; ++j) summe += r[l++] * wa1[j];
        wa3[i] = qtf[i] + summe;
      }
      double t = enorm(n, wa3);
      double prered = t < fnorm ? 1.0 - (t / fnorm) * (t / fnorm) : 0.0;
      double ratio = prered > 0.0 ? actred / prered : 0.0;

      if (ratio < 0.1) {
        ncsuc = 0;
        ++ncfail;
        delta *= 0.5;
      } else {
        ncfail = 0;
        ++ncsuc;
        if (ratio >= 0.5 || ncsuc > 1) delta = std::max(delta, pnorm / 0.5);
        if (std::fabs(ratio - 1.0) <= 0.1) delta = pnorm / 0.5;
      }
      if (ratio >= 1e-4) {
        for (int j = 0; j < n; ++j) {
          x[j] = wa2[j];
          wa2[j] = diag[j] * x[j];
          fvec[j] = wa4[j];
        }
        xnorm = enorm(n, wa2);
        fnorm = fnorm1;
        ++iter;
      }
      ++nslow1;
      if (actred >= 0.001) nslow1 = 0;
      if (jeval) ++nslow2;
      if (actred >= 0.1) nslow2 = 0;

      if (delta <= tol * xnorm || fnorm == 0.0) info = 1;
      if (info != 0) break;
      if (iter >= maxit || auswertungen >= max_auswertungen) info = 2;
      if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm) info = 3;
      if (nslow2 == 5) info = 4;
      if (nslow1 == 10) info = 4;
      if (info != 0) break;
      if (ncfail == 2) break;

      // Broyden rank-one update of R and of Q^T f.
      for (int j = 0; j < n; ++j) {
        double summe = 0.0;
        for (int i = 0; i < n; ++i) summe += fjac[i + j * ldfjac] * wa4[i];
        wa2[j] = (summe - wa3[j]) / pnorm;
        wa1[j] = diag[j] * ((diag[j] * wa1[j]) / pnorm);
        if (ratio >= 1e-4) qtf[j] = summe;
      }
      int sing;
      r1updt(n, n, r, lr, wa1, wa2, wa3, &sing);
      r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
      r1mpyq(1, n, qtf, 1, wa2, wa3);
      jeval = false;
    }
    if (info != 0) break;
  }
  if (schritte) *schritte = iter;
  return info;
}
