#include "section/grenzparameter.h"

#include <cmath>

#include "section/hybrid_solver.h"

static const double PI = 4.0 * std::atan(1.0);

static double skalar(const Schnittgroessen& a, const Schnittgroessen& b) {
  return a.N * b.N + a.My * b.My + a.Mz * b.Mz;
}
static double betrag(const Schnittgroessen& a) { return std::sqrt(skalar(a, a)); }

double Lastfaktor(const Schnittgroessen& R, const Schnittgroessen& F) {
  double rf = skalar(R, F), ff = skalar(F, F);
  if (std::fabs(rf) >= 1e10 * ff) return 1e10;
  return rf / ff;
}

namespace {

// The line of action of the axial limit force (the limit plane of angle 0
// at t = 0 under compression, t = 33 under tension) into (yr, zr), the
// origin where the plane cannot be formed or carries no axial force;
// false when it cannot be formed.  R: the limit forces.
bool axialer_bezugspunkt(Querschnitt* q, const Schnittgroessen* F, double f, double* yr, double* zr,
                         Schnittgroessen* R) {
  *yr = *zr = 0.0;
  Grenzparameter p{0.0, F->N <= 0 ? 0.0 : 33.0};
  if (!Calc_Grenzschnittgroessen(q, &p, f, R)) return false;
  if (std::fabs(R->N) > 0.000001 * std::hypot(R->My, R->Mz)) {
    *yr = -R->Mz / R->N;
    *zr = R->My / R->N;
  }
  return true;
}

}  // namespace

int Calc_Bezugspunkt_Widerstand(Querschnitt* q, const Schnittgroessen* F, double f, double* yr, double* zr) {
  if (!q || !F || !yr || !zr) return 0;
  Schnittgroessen R;
  axialer_bezugspunkt(q, F, f, yr, zr, &R);
  return 1;
}

int Calc_Bezugswerte_Widerstand(Querschnitt* q, const Schnittgroessen* F, double f, double ref[3], double* yr,
                                double* zr) {
  if (!q || !F) return 0;
  Suchkontext k;  // reference point (0, 0)
  double refN, refMy, refMz;
  Schnittgroessen R;
  if (axialer_bezugspunkt(q, F, f, &k.yr, &k.zr, &R)) {
    refN = std::max(std::fabs(F->N), std::fabs(R.N));
  } else {
    refN = std::fabs(F->N);
  }
  Schnittgroessen Fs = *F;
  Transform_Schnittgroessen_Bezugspunkt(&k, &Fs);
  Grenzparameter p{Fs.My >= 0 ? PI / 2 : -PI / 2, 12.0};
  if (Calc_Grenzschnittgroessen(q, &p, f, &R)) {
    Transform_Schnittgroessen_Bezugspunkt(&k, &R);
    refMy = std::max(std::fabs(Fs.My), std::fabs(R.My));
  } else {
    refMy = std::fabs(Fs.My);
  }
  p = Grenzparameter{Fs.Mz >= 0 ? PI : 0.0, 12.0};
  if (Calc_Grenzschnittgroessen(q, &p, f, &R)) {
    Transform_Schnittgroessen_Bezugspunkt(&k, &R);
    refMz = std::max(std::fabs(Fs.Mz), std::fabs(R.Mz));
  } else {
    refMz = std::fabs(Fs.Mz);
  }
  if (ref) {
    ref[0] = refN;
    ref[1] = refMy;
    ref[2] = refMz;
  }
  if (yr) *yr = k.yr;
  if (zr) *zr = k.zr;
  return 1;
}

double Calc_Lastvergroesserung(const Schnittgroessen* F, const double ref[3]) {
  double nf = betrag(*F);
  double nr = std::sqrt(ref[0] * ref[0] + ref[1] * ref[1] + ref[2] * ref[2]);
  if (nf >= 0.001 * nr) return 1.0;
  if (1e6 * nf <= 0.001 * nr) return 1e6;
  return 0.001 * nr / nf;
}

void Calc_Richtungsbasis(Suchkontext* k) {
  const Schnittgroessen& T = *k->ziel;
  double n = betrag(T);
  double* d = k->d;
  double* e2 = k->e2;
  if (n <= 0) {
    d[0] = 1, d[1] = 0, d[2] = 0;
    e2[0] = 0, e2[1] = 1, e2[2] = 0;
  } else {
    d[0] = T.N / n, d[1] = T.My / n, d[2] = T.Mz / n;
    double aN = std::fabs(d[0]), aMy = std::fabs(d[1]), aMz = std::fabs(d[2]);
    if (aN < aMy) {
      if (aMz > aN) e2[0] = 0, e2[1] = -d[2], e2[2] = d[1];
      else e2[0] = -d[1], e2[1] = d[0], e2[2] = 0;
    } else {
      if (aMz > aMy) e2[0] = d[2], e2[1] = 0, e2[2] = -d[0];
      else e2[0] = -d[1], e2[1] = d[0], e2[2] = 0;
    }
    double m = std::sqrt(e2[0] * e2[0] + e2[1] * e2[1] + e2[2] * e2[2]);
    if (m > 0)
      for (int i = 0; i < 3; ++i) e2[i] /= m;
  }
  k->e1[0] = d[1] * e2[2] - d[2] * e2[1];
  k->e1[1] = d[2] * e2[0] - d[0] * e2[2];
  k->e1[2] = d[0] * e2[1] - d[1] * e2[0];
  k->basis_gebaut = 1;
}

static double punkt(const double* a, const Schnittgroessen& R) { return a[0] * R.N + a[1] * R.My + a[2] * R.Mz; }

void Calc_Richtungsresiduen(const Suchkontext* k, const Grenzparameter* p, Schnittgroessen* R, double r[2]) {
  Transform_Schnittgroessen_Bezugspunkt(k, R);
  double n = betrag(*R);
  if (n > 0) {
    R->N /= n;
    R->My /= n;
    R->Mz /= n;
  } else {
    *R = Schnittgroessen{p->t < 16 ? -1.0 : 1.0, 0.0, 0.0};
  }
  r[0] = punkt(k->e2, *R);
  r[1] = punkt(k->e1, *R);
}

void Calc_Richtungswinkel(const Suchkontext* k, Schnittgroessen* R, double* r, double* norm) {
  Transform_Schnittgroessen_Gewichtet(k, R);
  double mR = std::hypot(R->My, R->Mz);
  const Schnittgroessen& T = *k->ziel;
  double mT = k->ziel_moment;
  if (r) {
    r[0] = k->wNM * std::atan2(R->N * mT - mR * T.N, R->N * T.N + mR * mT);
    r[1] = k->wMM * std::atan2(R->Mz * T.My - R->My * T.Mz, R->My * T.My + R->Mz * T.Mz);
  }
  if (norm) *norm = std::hypot(R->N, mR);
}

// Residuals of one form at (t, angle); false when the limit state fails.
static bool grenzresiduen(Suchkontext* k, double t, double winkel, int form, double r[2]) {
  Grenzparameter p{winkel, t};
  Schnittgroessen R;
  if (!Calc_Grenzschnittgroessen(k->modell, &p, k->bemessungsfaktor, &R)) {
    r[0] = r[1] = 0.0;
    return false;
  }
  if (form == 2) Calc_Richtungsresiduen(k, &p, &R, r);
  else Calc_Richtungswinkel(k, &R, r, nullptr);
  return true;
}

// Keeps the step inside an ellipse that shrinks near the ends of the t range.
static void begrenze_schritt(const double* x, double* schritt) {
  double t = x[0];
  double a = 2.0;
  if (t <= 3) a = std::min(std::max(0.5 * std::fabs(t), 0.5), 2.0);
  else if (t >= 30) a = std::min(std::max(0.5 * std::fabs(33 - t), 0.5), 2.0);
  double r = std::hypot(schritt[0] / a, schritt[1] / 0.35);
  if (r > 1) {
    schritt[0] /= r;
    schritt[1] /= r;
  }
}

static void residuum_grenz(Suchkontext* k, const double* x, double* fvec, double* fjac, int ld, int* anfrage,
                           int form) {
  if (*anfrage == 3) {
    begrenze_schritt(x, fvec);
    return;
  }
  if (*anfrage != 1 && *anfrage != 2) return;
  if (form == 2 && !k->basis_gebaut) Calc_Richtungsbasis(k);
  if (*anfrage == 1) {
    grenzresiduen(k, x[0], x[1], form, fvec);
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= k->toleranz2) *anfrage = -1;
    return;
  }
  for (int i = 0; i < 4; ++i) fjac[i % 2 + (i / 2) * ld] = 0.0;
  double r0[2], ra[2], rb[2];
  if (!grenzresiduen(k, x[0], x[1], form, r0)) return;
  if (form == 2) {
    if (!grenzresiduen(k, x[0] - 0.001, x[1], form, ra)) return;
    fjac[0] = (r0[0] - ra[0]) * 1000;
    fjac[1] = (r0[1] - ra[1]) * 1000;
    if (!grenzresiduen(k, x[0], x[1] - 0.001, form, ra) || !grenzresiduen(k, x[0], x[1] + 0.001, form, rb)) return;
    fjac[0 + ld] = (rb[0] - ra[0]) * 500;
    fjac[1 + ld] = (rb[1] - ra[1]) * 500;
  } else {
    if (!grenzresiduen(k, x[0] - 0.0001, x[1], form, ra)) return;
    fjac[0] = (r0[0] - ra[0]) * 10000;
    fjac[1] = (r0[1] - ra[1]) * 10000;
    if (!grenzresiduen(k, x[0], x[1] + 0.0001, form, rb)) return;
    fjac[0 + ld] = (rb[0] - r0[0]) * 10000;
    fjac[1 + ld] = (rb[1] - r0[1]) * 10000;
  }
}

void Residuum_Grenzparameter(void* kontext, int, const double* x, double* fvec, double* fjac, int ldfjac,
                             int* anfrage) {
  residuum_grenz(static_cast<Suchkontext*>(kontext), x, fvec, fjac, ldfjac, anfrage, 2);
}

void Residuum_Grenzparameter_Winkel(void* kontext, int, const double* x, double* fvec, double* fjac, int ldfjac,
                                    int* anfrage) {
  residuum_grenz(static_cast<Suchkontext*>(kontext), x, fvec, fjac, ldfjac, anfrage, 1);
}

// Cosine of the angle between the limit resultants at (winkel, t) and F.
static double kosinus(Querschnitt* q, double f, double winkel, double t, const Schnittgroessen& F) {
  Grenzparameter p{winkel, t};
  Schnittgroessen R;
  if (!Calc_Grenzschnittgroessen(q, &p, f, &R)) return 0.0;
  double nr = betrag(R), nf = betrag(F);
  if (nr == 0 || nf == 0) return 0.0;
  return skalar(R, F) / (nr * nf);
}

int Schaetze_Grenzparameter(Querschnitt* q, const Schnittgroessen* F, double f, const double w[3], double yr,
                            double zr, Grenzparameter* e) {
  if (!q || !F || !e) return 0;
  Suchkontext k;
  k.wN = w[0], k.wMy = w[1], k.wMz = w[2];
  k.yr = yr, k.zr = zr;
  Schnittgroessen Fs = *F;
  Transform_Schnittgroessen_Bezugspunkt(&k, &Fs);
  double m = std::hypot(Fs.My, Fs.Mz);
  double theta = (Fs.N == 0 && m == 0) ? 0.0 : std::atan2(Fs.N, m);
  double t0 = 16 + 30 * theta / PI;
  t0 = t0 < 1 ? 1 : t0 > 20 ? 20 : t0;
  double a = 1, b = 0, c = 0, d = 1;
  auto probe = [&](double winkel, bool cosinus, double* u, double* v) {
    Grenzparameter p{winkel, t0};
    Dehnungsebene ebene;
    Schnittgroessen R;
    if (!Calc_Grenzdehnungsebene(q, &p, &ebene) || ebene.kappa == 0.0 ||
        !Calc_ZRV_Querschnitt_Schnittgroessen(q, &ebene, f, &R))
      return;
    double teiler = ebene.kappa * (cosinus ? std::cos(winkel) : std::sin(winkel));
    if (teiler == 0.0) return;
    Transform_Schnittgroessen_Bezugspunkt(&k, &R);
    *u = R.My / teiler;
    *v = R.Mz / teiler;
  };
  probe(Fs.Mz >= 0 ? PI : 0.0, true, &a, &b);
  probe(Fs.My >= 0 ? PI / 2 : -PI / 2, false, &c, &d);
  double winkel;
  double det = a * d - b * c;
  if (det != 0.0) {
    double ky = (d * Fs.My - c * Fs.Mz) / det, kz = (a * Fs.Mz - b * Fs.My) / det;
    winkel = (ky == 0 && kz == 0) ? 0.0 : std::atan2(kz, ky);
  } else {
    winkel = m == 0 ? 0.0 : std::atan2(Fs.Mz, Fs.My) + PI / 2;
  }
  double c0 = kosinus(q, f, winkel, t0, *F);
  if (c0 < 0.5) {
    double schritt = F->N > 0 ? 0.5 : -0.5;
    auto wert = [&](double t) { return (t < 0 || t > 33) ? c0 : kosinus(q, f, winkel, t, *F); };
    double cp = wert(t0 + schritt), cm = wert(t0 - schritt);
    if (cm > cp) {
      schritt = -schritt;
      cp = cm;
    }
    if (cp > c0) {
      double t = t0 + schritt, beste = cp;
      // At most 67 steps of 0.5 cover the range 0..33.
      for (int i = 0; i < 70; ++i) {
        double tn = t + schritt;
        if (tn < 0 || tn > 33) break;
        double cn = kosinus(q, f, winkel, tn, *F);
        if (!(cn > beste)) break;
        t = tn;
        beste = cn;
      }
      t0 = t;
    }
  }
  *e = Grenzparameter{winkel, t0};
  return 1;
}

int Calc_Grenzparameter_Suche(Querschnitt* q, const Schnittgroessen* F, double f, const Loeseroptionen* optionen,
                              const double ref[3], double yr, double zr, Grenzzustandsergebnis* e, int flags) {
  if (!e) return 0;
  e->status = 1;
  if (!q || !F || !ref) return 0;
  Loeseroptionen o = optionen ? *optionen : STANDARD_LOESEROPTIONEN;
  double wN = ref[0] > 0 ? 1.0 / ref[0] : 1.0;
  double rm = std::hypot(ref[1], ref[2]);
  double wM = rm > 0 ? 1.0 / rm : 1.0;
  if (!(flags & 1)) {
    double w[3] = {wN, wM, wM};
    Grenzparameter p;
    Schaetze_Grenzparameter(q, F, f, w, yr, zr, &p);
    e->winkel = p.winkel;
    e->t = p.t;
  }
  double x[2] = {e->t, e->winkel}, fvec[2] = {0, 0}, fjac[4], wa[15];
  int info = 0, schritte = 0;
  for (int form = 2; form <= 2; ++form) {
    Schnittgroessen ziel = *F;
    Suchkontext k;
    k.modell = q;
    k.ziel = &ziel;
    k.bemessungsfaktor = f;
    k.toleranz2 = o.toleranz * o.toleranz;
    k.yr = yr, k.zr = zr;
    k.residuenform = form;
    if (form == 2) {
      k.wN = k.wMy = k.wMz = 1.0;
    } else {
      k.wN = wN, k.wMy = k.wMz = wM;
      double s = std::sqrt(wN * wN + std::fabs(wM * wM));
      k.wNM = wN / s;
      k.wMM = std::sqrt(std::fabs(wM * wM)) / s;
    }
    Transform_Schnittgroessen_Gewichtet(&k, &ziel);
    k.ziel_moment = std::hypot(ziel.My, ziel.Mz);
    k.basis_gebaut = 0;
    x[0] = e->t, x[1] = e->winkel;
    info = Loese_Hybrid(form == 2 ? Residuum_Grenzparameter : Residuum_Grenzparameter_Winkel, &k, 2, x, fvec, fjac,
                        2, 0.001 * o.toleranz, o.iterationen, wa, 15, &schritte);
    if (info == -1) break;
  }
  e->status = info + 1;
  e->t = x[0];
  double winkel = std::fmod(x[1], 2 * PI);
  e->winkel = winkel < 0 ? winkel + 2 * PI : winkel;
  Grenzparameter p{e->winkel, e->t};
  Schnittgroessen R{0, 0, 0};
  Calc_Grenzschnittgroessen(q, &p, f, &R);
  e->N = R.N, e->My = R.My, e->Mz = R.Mz;
  e->lastfaktor = Lastfaktor(R, *F);
  e->residuum = info == 0 ? 0.0 : std::hypot(fvec[0], fvec[1]);
  e->iterationen = schritte;
  return e->status == 0 ? 1 : 0;
}

int Calc_Grenzzustand_Polygon(Querschnitt* q, const Schnittgroessen* F, double f, const Loeseroptionen* optionen,
                              Grenzzustandsergebnis* e, int flags) {
  if (!e || !q || !F) return 0;
  Schnittgroessen kopie = *F;
  double ref[3], yr, zr;
  Calc_Bezugswerte_Widerstand(q, &kopie, f, ref, &yr, &zr);
  double k = Calc_Lastvergroesserung(&kopie, ref);
  if (k != 1.0) kopie.N *= k, kopie.My *= k, kopie.Mz *= k;
  int r = Calc_Grenzparameter_Suche(q, &kopie, f, optionen, ref, yr, zr, e, flags);
  e->lastfaktor *= k;
  return r;
}
