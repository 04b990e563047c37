#include "section/hybrid_solver.h"

#include <cminpack.h>

#include <algorithm>
#include <cmath>

namespace {

// ---- MINPACK's building blocks, any n --------------------------------------------

struct Minpack_Bausteine {
  int n;
  int groesse() const { return n; }
  double norm(int laenge, const double* x) const { return enorm(laenge, x); }
  void qr(double* a, int lda, double* rdiag, double* acnorm, double* wa) const {
    int ipvt[1];
    qrfac(n, n, a, lda, 0, ipvt, 1, rdiag, acnorm, wa);
  }
  void q_bilden(double* q, int ldq, double* wa) const { qform(n, n, q, ldq, wa); }
  void doglegschritt(const double* r, int lr, const double* diag, const double* qtb, double delta, double* x,
                     double* wa1, double* wa2) const {
    dogleg(n, r, lr, diag, qtb, delta, x, wa1, wa2);
  }
  void rang1(double* s, int ls, const double* u, double* v, double* w, int* sing) const {
    r1updt(n, n, s, ls, u, v, w, sing);
  }
  void drehungen(int m, double* a, int lda, const double* v, const double* w) const { r1mpyq(m, n, a, lda, v, w); }
};

// ---- the same blocks for a fixed small n ---------------------------------------------
//
// Each is the library routine's algorithm for m = n = N (no column pivoting
// in the factorisation), with its operations in the library's order, so
// that the results agree to the last bit; the loops have fixed bounds.

template <int N>
struct Feste_Bausteine {
  double epsmch, giant;
  static constexpr int groesse() { return N; }

  // Euclidean norm.  The library sums the squares of its "intermediate"
  // components unscaled and takes the root; components that are zero add
  // nothing.  Vectors with a component outside a range that is
  // intermediate under every definition of the library's bounds go to the
  // library itself.
  static double norm(int laenge, const double* x) {
    constexpr double KLEIN = 1e-19, GROSS = 1e18;
    double s = 0.0;
    for (int i = 0; i < laenge; ++i) {
      double a = std::fabs(x[i]);
      if (a == 0.0) continue;
      if (!(a > KLEIN && a < GROSS)) return enorm(laenge, x);
      s += a * a;
    }
    return std::sqrt(s);
  }

  // Householder QR of the N x N matrix a, without pivoting.
  static void qr(double* a, int lda, double* rdiag, double* acnorm, double* wa) {
    for (int j = 0; j < N; ++j) {
      acnorm[j] = norm(N, &a[j * lda]);
      rdiag[j] = acnorm[j];
      wa[j] = rdiag[j];
    }
    for (int j = 0; j < N; ++j) {
      double* aj = &a[j * lda];
      double ajnorm = norm(N - j, &aj[j]);
      if (ajnorm != 0.0) {
        if (aj[j] < 0.0) ajnorm = -ajnorm;
        for (int i = j; i < N; ++i) aj[i] /= ajnorm;
        aj[j] += 1;
        for (int k = j + 1; k < N; ++k) {
          double* ak = &a[k * lda];
          double summe = 0.0;
          for (int i = j; i < N; ++i) summe += aj[i] * ak[i];
          double temp = summe / aj[j];
          for (int i = j; i < N; ++i) ak[i] -= temp * aj[i];
        }
      }
      rdiag[j] = -ajnorm;
    }
  }

  // Q accumulated from its factored form.
  static void q_bilden(double* q, int ldq, double* wa) {
    for (int j = 1; j < N; ++j)
      for (int i = 0; i < j; ++i) q[i + j * ldq] = 0.0;
    for (int k = N - 1; k >= 0; --k) {
      for (int i = k; i < N; ++i) {
        wa[i] = q[i + k * ldq];
        q[i + k * ldq] = 0.0;
      }
      q[k + k * ldq] = 1.0;
      if (wa[k] == 0.0) continue;
      for (int j = k; j < N; ++j) {
        double summe = 0.0;
        for (int i = k; i < N; ++i) summe += q[i + j * ldq] * wa[i];
        double temp = summe / wa[k];
        for (int i = k; i < N; ++i) q[i + j * ldq] -= temp * wa[i];
      }
    }
  }

  // Index of the diagonal element of row j of an upper triangle packed by rows.
  static constexpr int diagonale(int j) { return j * N - j * (j - 1) / 2; }

  // Convex combination of the Gauss-Newton and the scaled gradient
  // direction within the trust region delta.  The iteration's scaling is
  // the identity: the library's products and quotients by it change no bit
  // and are left out.
  void doglegschritt(const double* r, int, const double*, const double* qtb, double delta, double* x,
                     double* wa1, double* wa2) const {
    for (int j = N - 1; j >= 0; --j) {
      const int jj = diagonale(j);
      double summe = 0.0;
      for (int i = j + 1, l = jj + 1; i < N; ++i, ++l) summe += r[l] * x[i];
      double temp = r[jj];
      if (temp == 0.0) {
        for (int i = 0, l = j; i <= j; ++i) {
          double d = std::fabs(r[l]);
          temp = temp >= d ? temp : d;
          l += N - i - 1;
        }
        temp = epsmch * temp;
        if (temp == 0.0) temp = epsmch;
      }
      x[j] = (qtb[j] - summe) / temp;
    }
    for (int j = 0; j < N; ++j) {
      wa1[j] = 0.0;
      wa2[j] = x[j];
    }
    const double qnorm = norm(N, wa2);
    if (qnorm <= delta) return;

    for (int j = 0, l = 0; j < N; ++j) {
      double temp = qtb[j];
      for (int i = j; i < N; ++i, ++l) wa1[i] += r[l] * temp;
    }
    const double gnorm = norm(N, wa1);
    double sgnorm = 0.0;
    double alpha = delta / qnorm;
    if (gnorm != 0.0) {
      for (int j = 0; j < N; ++j) wa1[j] = wa1[j] / gnorm;
      for (int j = 0, l = 0; j < N; ++j) {
        double summe = 0.0;
        for (int i = j; i < N; ++i, ++l) summe += r[l] * wa1[i];
        wa2[j] = summe;
      }
      double temp = norm(N, wa2);
      sgnorm = gnorm / temp / temp;
      alpha = 0.0;
      if (sgnorm < delta) {
        const double bnorm = norm(N, qtb);
        temp = bnorm / gnorm * (bnorm / qnorm) * (sgnorm / delta);
        const double d1 = sgnorm / delta;
        const double d2 = temp - delta / qnorm;
        const double d3 = delta / qnorm;
        const double d4 = sgnorm / delta;
        temp = temp - delta / qnorm * (d1 * d1) + std::sqrt(d2 * d2 + (1. - d3 * d3) * (1. - d4 * d4));
        alpha = delta / qnorm * (1. - d1 * d1) / temp;
      }
    }
    const double temp = (1. - alpha) * (sgnorm <= delta ? sgnorm : delta);
    for (int j = 0; j < N; ++j) x[j] = temp * wa1[j] + alpha * x[j];
  }

  // Givens rotation that eliminates b against a: (cos, sin) and the
  // number that recovers it.
  void givens(double a, double b, double* c, double* s, double* tau) const {
    if (std::fabs(a) < std::fabs(b)) {
      double cotan = a / b;
      *s = 0.5 / std::sqrt(0.25 + 0.25 * (cotan * cotan));
      *c = *s * cotan;
      *tau = 1.;
      if (std::fabs(*c) * giant > 1.) *tau = 1. / *c;
    } else {
      double tan = b / a;
      *c = 0.5 / std::sqrt(0.25 + 0.25 * (tan * tan));
      *s = *c * tan;
      *tau = *s;
    }
  }

  // Rank-one update s + u v^T of the lower triangle s (packed by columns),
  // brought back to triangular form by 2 (N - 1) Givens rotations whose
  // information is left in v and w.
  void rang1(double* s, int, const double* u, double* v, double* w, int* sing) const {
    int jj = N * (N + 1) / 2 - 1;
    w[N - 1] = s[jj];
    for (int j = N - 2; j >= 0; --j) {
      jj -= N - j;
      w[j] = 0.0;
      if (v[j] == 0.0) continue;
      double c, sn, tau;
      givens(v[N - 1], v[j], &c, &sn, &tau);
      v[N - 1] = sn * v[j] + c * v[N - 1];
      v[j] = tau;
      for (int i = j, l = jj; i < N; ++i, ++l) {
        double temp = c * s[l] - sn * w[i];
        w[i] = sn * s[l] + c * w[i];
        s[l] = temp;
      }
    }
    for (int i = 0; i < N; ++i) w[i] += v[N - 1] * u[i];
    *sing = 0;
    for (int j = 0; j < N - 1; ++j) {
      if (w[j] != 0.0) {
        double c, sn, tau;
        givens(s[jj], w[j], &c, &sn, &tau);
        for (int i = j, l = jj; i < N; ++i, ++l) {
          double temp = c * s[l] + sn * w[i];
          w[i] = -sn * s[l] + c * w[i];
          s[l] = temp;
        }
        w[j] = tau;
      }
      if (s[jj] == 0.0) *sing = 1;
      jj += N - j;
    }
    s[jj] = w[N - 1];
    if (s[jj] == 0.0) *sing = 1;
  }

  static void zurueck(double t, double* c, double* s) {
    if (std::fabs(t) > 1.) {
      *c = 1 / t;
      *s = std::sqrt(1 - *c * *c);
    } else {
      *s = t;
      *c = std::sqrt(1 - *s * *s);
    }
  }

  // a (m x N) times the product of the rotations recorded in v and w.
  static void drehungen(int m, double* a, int lda, const double* v, const double* w) {
    double* an = &a[(N - 1) * lda];
    for (int j = N - 2; j >= 0; --j) {
      double c, s;
      zurueck(v[j], &c, &s);
      double* aj = &a[j * lda];
      for (int i = 0; i < m; ++i) {
        double temp = c * aj[i] - s * an[i];
        an[i] = s * aj[i] + c * an[i];
        aj[i] = temp;
      }
    }
    for (int j = 0; j < N - 1; ++j) {
      double c, s;
      zurueck(w[j], &c, &s);
      double* aj = &a[j * lda];
      for (int i = 0; i < m; ++i) {
        double temp = c * aj[i] + s * an[i];
        an[i] = -s * aj[i] + c * an[i];
        aj[i] = temp;
      }
    }
  }
};

// ---- the iteration -----------------------------------------------------------

template <class B>
int hybrid(const B& b, Residuumfunktion fcn, void* kontext, double* x, double* fvec, double* fjac, int ldfjac,
           double tol, int maxit, double* wa, int* schritte) {
  const int n = b.groesse();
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

  // The scaling of the variables is the identity (MINPACK's dogleg still
  // reads it); products and quotients by it are left out of the loop.
  for (int j = 0; j < n; ++j) diag[j] = 1.0;

  int info = 0;
  int anfrage = 1;
  int auswertungen = 1;
  fcn(kontext, n, x, fvec, fjac, ldfjac, &anfrage);
  if (anfrage < 0) {
    if (schritte) *schritte = 1;
    return -1;
  }
  double fnorm = b.norm(n, fvec);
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
    b.qr(fjac, ldfjac, wa1, wa2, wa3);
    if (iter == 1) {
      xnorm = b.norm(n, x);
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
    b.q_bilden(fjac, ldfjac, wa1);

    for (;;) {
      b.doglegschritt(r, lr, diag, qtf, delta, wa1, wa2, wa3);
      for (int j = 0; j < n; ++j) wa1[j] = -wa1[j];
      anfrage = 3;
      fcn(kontext, n, x, wa1, fjac, ldfjac, &anfrage);
      if (anfrage < 0) {
        info = -1;
        break;
      }
      for (int j = 0; j < n; ++j) wa2[j] = x[j] + wa1[j];
      double pnorm = b.norm(n, wa1);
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
      double fnorm1 = b.norm(n, wa4);
      double actred = fnorm1 < fnorm ? 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm) : -1.0;
      // Predicted reduction from the linear model R p + Q^T f.
      int l = 0;
      for (int i = 0; i < n; ++i) {
        double summe = 0.0;
        for (int j = i; j < n; ++j) summe += r[l++] * wa1[j];
        wa3[i] = qtf[i] + summe;
      }
      double t = b.norm(n, wa3);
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
          fvec[j] = wa4[j];
        }
        xnorm = b.norm(n, x);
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
        wa1[j] = wa1[j] / pnorm;
        if (ratio >= 1e-4) qtf[j] = summe;
      }
      int sing;
      b.rang1(r, lr, wa1, wa2, wa3, &sing);
      b.drehungen(n, fjac, ldfjac, wa2, wa3);
      b.drehungen(1, qtf, 1, wa2, wa3);
      jeval = false;
    }
    if (info != 0) break;
  }
  if (schritte) *schritte = iter;
  return info;
}

thread_local Hybrid_Bausteine bausteine_wahl = Hybrid_Bausteine::Fest;

bool eingabe_gut(Residuumfunktion fcn, int n, int ldfjac, double tol, const double* wa, int lwa) {
  return fcn && n > 0 && ldfjac >= n && tol >= 0 && wa && lwa >= Hybrid_Arbeitslaenge(n);
}

template <int N>
int fest(Residuumfunktion fcn, void* kontext, double* x, double* fvec, double* fjac, int ldfjac, double tol,
         int maxit, double* wa, int* schritte) {
  const Feste_Bausteine<N> b{dpmpar(1), dpmpar(3)};
  return hybrid(b, fcn, kontext, x, fvec, fjac, ldfjac, tol, maxit, wa, schritte);
}

}  // namespace

Hybrid_Bausteine Set_Hybrid_Bausteine(Hybrid_Bausteine wahl) {
  Hybrid_Bausteine alt = bausteine_wahl;
  bausteine_wahl = wahl;
  return alt;
}

int Loese_Hybrid_Minpack(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec, double* fjac,
                         int ldfjac, double tol, int maxit, double* wa, int lwa, int* schritte) {
  if (schritte) *schritte = 0;
  if (!eingabe_gut(fcn, n, ldfjac, tol, wa, lwa)) return 0;
  if (maxit <= 0) maxit = 200;
  return hybrid(Minpack_Bausteine{n}, fcn, kontext, x, fvec, fjac, ldfjac, tol, maxit, wa, schritte);
}

int Loese_Hybrid(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec, double* fjac, int ldfjac,
                 double tol, int maxit, double* wa, int lwa, int* schritte) {
  if (bausteine_wahl == Hybrid_Bausteine::Minpack || n < 2 || n > 4)
    return Loese_Hybrid_Minpack(fcn, kontext, n, x, fvec, fjac, ldfjac, tol, maxit, wa, lwa, schritte);
  if (schritte) *schritte = 0;
  if (!eingabe_gut(fcn, n, ldfjac, tol, wa, lwa)) return 0;
  if (maxit <= 0) maxit = 200;
  switch (n) {
    case 2:
      return fest<2>(fcn, kontext, x, fvec, fjac, ldfjac, tol, maxit, wa, schritte);
    case 3:
      return fest<3>(fcn, kontext, x, fvec, fjac, ldfjac, tol, maxit, wa, schritte);
    default:
      return fest<4>(fcn, kontext, x, fvec, fjac, ldfjac, tol, maxit, wa, schritte);
  }
}
