#include "section/bemessungssuche.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "section/dehnungsgrenzen.h"
#include "section/hybrid_solver.h"
#include "section/querschnittswerte.h"

double Calc_Sicherheitsbeiwert_DIN1045(double gamma, double es) {
  if (gamma > 0) return gamma;
  double g = 2.1 - 0.35 * es / 3;
  return std::clamp(g, 1.75, 2.1);
}

int Calc_Erforderlicher_Sicherheitsbeiwert(Querschnitt* q, const Dehnungsebene* e, double gamma, double* aus,
                                           Randdehnungen* rand) {
  if (!q || !e) {
    if (aus) *aus = gamma;
    return 0;
  }
  int r = 1;
  if (gamma <= 0 || rand) {
    Randdehnungen lokal;
    Randdehnungen* R = rand ? rand : &lokal;
    r = Calc_Randdehnungen(q, e, R);
    if (gamma <= 0) gamma = Calc_Sicherheitsbeiwert_DIN1045(gamma, R->stahl_max);
  }
  if (aus) *aus = gamma;
  return r;
}

void Set_Bemessungsfaktor_Bereich(Suchkontext* k, double lo, double hi) {
  k->f_lo = lo;
  k->f_hi = hi;
  k->ln_lo = std::log(std::max(lo, 1e-10));
  k->ln_hi = std::log(std::max(hi, 1e-10));
}

static double begrenzt(const Suchkontext* k, double f) { return std::clamp(f, k->f_lo, std::max(k->f_lo, k->f_hi)); }

double Log_Bemessungsfaktor(const Suchkontext* k, double f) { return std::log(std::max(begrenzt(k, f), 1e-10)); }
double Exp_Bemessungsfaktor(const Suchkontext* k, double g) {
  return std::exp(std::clamp(g, k->ln_lo, std::max(k->ln_lo, k->ln_hi)));
}

namespace {

Schnittgroessen gewichtete_kraefte(Suchkontext* k, const Dehnungsebene& e, double f) {
  Schnittgroessen R{0, 0, 0};
  Calc_ZRV_Querschnitt_Schnittgroessen(k->modell, &e, f, &R);
  Transform_Schnittgroessen_Gewichtet(k, &R);
  return R;
}

void residuen(const Suchkontext* k, const Schnittgroessen& R, double gamma, double r[3]) {
  r[0] = R.N - gamma * k->ziel->N;
  r[1] = R.My - gamma * k->ziel->My;
  r[2] = R.Mz - gamma * k->ziel->Mz;
}

void gewichtete_residuen(Suchkontext* k, const Dehnungsebene& e, double f, double gamma, double r[3]) {
  residuen(k, gewichtete_kraefte(k, e, f), gamma, r);
}

double ausnutzung_x(Suchkontext* k, const double* x) {
  Dehnungsebene e = Variablen_zu_Ebene(x);
  Dehnungsausnutzung u;
  return Calc_Dehnungsausnutzung(k->modell, &e, &u) ? u.U1 : 1.0;
}

}  // namespace

void Residuum_Bemessung(void* kontext, int, const double* x, double* fvec, double* fjac, int ld, int* anfrage) {
  Suchkontext* k = static_cast<Suchkontext*>(kontext);
  if (*anfrage != 1 && *anfrage != 2) return;
  Dehnungsebene e = Variablen_zu_Ebene(x);
  double f = Exp_Bemessungsfaktor(k, x[3]);
  double gamma = k->sicherheit_erforderlich;
  if (gamma <= 0) {
    Randdehnungen R;
    double es = Calc_Randdehnungen(k->modell, &e, &R) ? R.stahl_max : 0.0;
    gamma = Calc_Sicherheitsbeiwert_DIN1045(gamma, es);
  }
  Suchkontext::Letzte_Auswertung& l = k->letzte;
  if (*anfrage == 1) {
    l.kraefte = gewichtete_kraefte(k, e, f);
    std::memcpy(l.x, x, 4 * sizeof(double));
    l.gueltig = true;
    residuen(k, l.kraefte, gamma, fvec);
    fvec[3] = 1.0 - ausnutzung_x(k, x);
    double s = 0;
    for (int i = 0; i < 4; ++i) s += fvec[i] * fvec[i];
    if (s <= k->toleranz2) *anfrage = -1;
    return;
  }
  for (int i = 0; i < 16; ++i) fjac[i % 4 + (i / 4) * ld] = 0.0;
  Schnittgroessenintegral K;
  if (!Calc_Schnittgroessen_Steifigkeit(k->modell, &e, f, &K)) return;
  for (int j = 0; j < 3; ++j) {
    Schnittgroessen s{K.w[SG_N_E + 3 * j], K.w[SG_MY_E + 3 * j], K.w[SG_MZ_E + 3 * j]};
    Transform_Schnittgroessen_Gewichtet(k, &s);
    double v = j == 0 ? -1.0 : 1.0;
    fjac[0 + j * ld] = v * s.N;
    fjac[1 + j * ld] = v * s.My;
    fjac[2 + j * ld] = v * s.Mz;
  }
  // By x4 = ln f: f dR/df, from a forward difference over f.  The forces
  // at f are mostly those of the residuals just evaluated at this x.
  double ra[3], rb[3];
  if (l.gueltig && std::memcmp(l.x, x, 4 * sizeof(double)) == 0) residuen(k, l.kraefte, gamma, ra);
  else gewichtete_residuen(k, e, f, gamma, ra);
  gewichtete_residuen(k, e, 1.1 * f, gamma, rb);
  for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (rb[i] - ra[i]) / 0.1;
  const double d = 0.001;
  // By the plane strain (x1 = -eps0): both planes keep the angle and the
  // curvature of e, so they share the groups' extents.
  const double eps0[2] = {-(x[0] - d), -(x[0] + d)};
  Dehnungsausnutzung U[2];
  fjac[3] = Calc_Dehnungsausnutzung_Reihe(k->modell, &e, eps0, 2, U) ? (U[0].U1 - U[1].U1) * 500 : 0.0;
  for (int j = 1; j < 3; ++j) {
    double xa[4] = {x[0], x[1], x[2], x[3]}, xb[4] = {x[0], x[1], x[2], x[3]};
    xa[j] -= d, xb[j] += d;
    fjac[3 + j * ld] = (ausnutzung_x(k, xa) - ausnutzung_x(k, xb)) * 500;
  }
}

int Calc_Bemessung_Polygon_Direkt(Querschnitt* q, const Schnittgroessen* F, const Bemessungsvorgaben* V,
                                  const Loeseroptionen* optionen, Bemessungsergebnis_Polygon* R, int flags) {
  if (!R) return 0;
  R->zustand.status = 1;
  if (!q || !F || !V) return 0;
  double lo = std::max(V->faktor_min, 0.0), hi = std::max(V->faktor_max, lo);
  if (!(flags & 0x100)) R->faktor = lo;
  Loeseroptionen o = optionen ? *optionen : STANDARD_LOESEROPTIONEN;
  Schnittgroessen ziel = *F;
  Suchkontext k;
  k.modell = q;
  k.ziel = &ziel;
  k.bemessungsfaktor = 1.0;
  k.sicherheit_erforderlich = V->sicherheit;
  k.toleranz2 = o.toleranz * o.toleranz;
  Set_Bemessungsfaktor_Bereich(&k, lo, hi);
  Set_Suchkontext_Querschnittswerte(&k);
  Calc_Residuengewichte(&k, &ziel);
  Transform_Schnittgroessen_Gewichtet(&k, &ziel);
  if (!(flags & 1)) Schaetze_Dehnungsebene_Elastisch(&k, F, &R->zustand.ebene);
  double x[4], fvec[4] = {0, 0, 0, 0}, fjac[16], wa[34];
  Ebene_zu_Variablen(R->zustand.ebene, x);
  x[3] = Log_Bemessungsfaktor(&k, R->faktor);
  int schritte = 0;
  int info = Loese_Hybrid(Residuum_Bemessung, &k, 4, x, fvec, fjac, 4, 0.001 * o.toleranz, o.iterationen, wa, 34,
                          &schritte);
  Ergebnis_Sicherheitsnachweis& S = R->zustand;
  S.status = info + 1;
  S.residuum = info == 0 ? 0.0 : std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] + fvec[3] * fvec[3]);
  R->faktor = Exp_Bemessungsfaktor(&k, x[3]);
  R->flags = 0;
  Dehnungsebene e = Variablen_zu_Ebene(x);
  e.alpha = Winkel_Positiv(e.alpha);
  S.ebene = e;
  S.iterationen = schritte;
  Schnittgroessen res{0, 0, 0};
  Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, R->faktor, &res);
  S.N = res.N, S.My = res.My, S.Mz = res.Mz;
  S.sicherheit = Lastfaktor(res, *F);
  S.ausnutzung = 1.0;
  return S.status == 0 ? 1 : 0;
}

namespace {

// Safety at factor f from the plane in S, with a second try from the estimate.
bool sicherheit_bei(Querschnitt* q, const Schnittgroessen* F, double f, const Loeseroptionen* o,
                    Ergebnis_Sicherheitsnachweis* S) {
  Dehnungsebene start = S->ebene;
  if (Calc_Sicherheitsnachweis_Polygon(q, F, f, o, S, 1)) return true;
  S->ebene = start;
  return Calc_Sicherheitsnachweis_Polygon(q, F, f, o, S, 0) != 0;
}

double verhaeltnis(Querschnitt* q, const Ergebnis_Sicherheitsnachweis& S, double gamma_vorgabe) {
  double g;
  Calc_Erforderlicher_Sicherheitsbeiwert(q, &S.ebene, gamma_vorgabe, &g, nullptr);
  return g > 0 ? S.sicherheit / g : 1.0;
}

}  // namespace

int Calc_Bemessung_Polygon(Querschnitt* q, const Schnittgroessen* F, const Bemessungsvorgaben* V,
                           const Loeseroptionen* optionen, Bemessungsergebnis_Polygon* R, int flags) {
  if (!R) return 0;
  R->zustand.status = 1;
  if (!q || !F || !V) return 0;
  int summe = 0, fl = 0;
  double lo = std::max(V->faktor_min, 0.0), hi = std::max(V->faktor_max, lo);
  double f = hi;
  Ergebnis_Sicherheitsnachweis& S = R->zustand;
  auto fertig = [&]() {
    R->faktor = f;
    R->flags = fl;
    S.iterationen = summe;
    return S.status == 0 ? 1 : 0;
  };
  if (!Calc_Sicherheitsnachweis_Polygon(q, F, hi, optionen, &S, 0)) {
    fl |= BEMESSUNG_SICHERHEIT_FEHLT;
    return fertig();
  }
  double ratio = verhaeltnis(q, S, V->sicherheit);
  summe += S.iterationen;
  if (ratio < 0.999) {
    fl |= BEMESSUNG_MAXIMUM_ZU_KLEIN;
    return fertig();
  }
  if (ratio <= 1.001) return fertig();

  Ergebnis_Sicherheitsnachweis HI = S, LO = S;
  LO.ebene.eps0 = 0.0;
  LO.ebene.kappa = 0.0;
  double fH = hi, rH = ratio - 1, fL = 0.0, rL = -1.0, rP = -1.0, tau = 3.0;
  for (int schritt = 0; schritt < BEMESSUNG_MAX_SCHRITTE; ++schritt) {
    double a = std::min(fL, fH), b = std::max(fL, fH), delta = 0.001 * (a + 1);
    if (b - a <= delta) {
      S = fH >= fL ? HI : LO;
      f = fH >= fL ? fH : fL;
      return fertig();
    }
    if (b <= lo + delta) {
      const Ergebnis_Sicherheitsnachweis& E = fH >= fL ? HI : LO;
      fl |= BEMESSUNG_MINIMUM;
      S = E;
      f = b;
      if (b >= lo - delta) return fertig();
      if (sicherheit_bei(q, F, lo, optionen, &S)) {
        f = lo;
      } else {
        S = E;
      }
      return fertig();
    }
    double w = rH / (rH - rL);
    double fN = w * fL + (1 - w) * fH;
    double xh[3], xl[3], xm[3];
    Ebene_zu_Variablen(HI.ebene, xh);
    Ebene_zu_Variablen(LO.ebene, xl);
    for (int i = 0; i < 3; ++i) xm[i] = (1 - w) * xh[i] + w * xl[i];
    Dehnungsebene T = Variablen_zu_Ebene(xm);
    if (std::fabs(rH - rP) < tau) {
      R->faktor = fN;
      S.ebene = T;
      if (Calc_Bemessung_Polygon_Direkt(q, F, V, optionen, R, flags | 0x101)) {
        S.iterationen += summe;
        return 1;
      }
      tau /= 2;
      summe += S.iterationen;
    }
    S.ebene = T;
    if (!sicherheit_bei(q, F, fN, optionen, &S)) {
      fl |= BEMESSUNG_SICHERHEIT_FEHLT;
      f = fN;
      return fertig();
    }
    summe += S.iterationen;
    double rN = verhaeltnis(q, S, V->sicherheit) - 1;
    if (std::fabs(rN) <= 0.001) {
      f = fN;
      return fertig();
    }
    if (rN * rH < 0) {
      LO = HI;
      fL = fH;
      rL = rH;
      rP = rH;
    } else {
      double m = 1 - rN / rH;
      rL *= m <= 0 ? 0.5 : m;
    }
    HI = S;
    fH = fN;
    rH = rN;
  }
  // The bracket did not close: a failure of its own, not a converged design.
  fl |= BEMESSUNG_SCHRITTGRENZE;
  S = HI;
  S.status = 3;
  f = fH;
  return fertig();
}
