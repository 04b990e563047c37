#include "section/dehnungssuche.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "section/dehnungsgrenzen.h"
#include "section/hybrid_solver.h"
#include "section/kompaktmodell.h"
#include "section/newton_solver.h"
#include "section/querschnittswerte.h"
#include "section/sicherheit.h"

static const double PI = 4.0 * std::atan(1.0);
// Newton steps before the hybrid method takes over.
static const int NEWTON_SCHRITTE = 12;
// Newton's start without a plane from the caller: a uniform strain of
// -0.0001 (the elastic estimate's preset plane).  All of the section is
// compressed there, so the first step is that of the uncracked section with
// the initial stiffness of every line, and the iteration comes to a cracked
// or yielding state from the stiff side.  The elastic estimate puts that
// strain at the centroid of a curved plane turned a quarter from the
// direction of the elastic curvature, which leaves a part of the concrete
// without stiffness; the first step of a cracked section from there
// overshoots and has to be halved.
static const Dehnungsebene NEWTON_START{0.0, -0.0001, 0.0};

void Ebene_zu_Variablen(const Dehnungsebene& e, double x[3]) {
  x[0] = -e.eps0;
  x[1] = e.kappa * std::cos(e.alpha);
  x[2] = e.kappa * std::sin(e.alpha);
}

Dehnungsebene Variablen_zu_Ebene(const double x[3]) {
  Dehnungsebene e;
  e.eps0 = -x[0];
  e.kappa = std::sqrt(x[1] * x[1] + x[2] * x[2]);
  e.alpha = e.kappa > 0 ? std::atan2(x[2], x[1]) : 0.0;
  return e;
}

double Winkel_Positiv(double alpha) { return alpha < 0 ? alpha + 2 * PI : alpha; }

Schnittgroessen* Transform_Schnittgroessen_Bezugspunkt(const Suchkontext* k, Schnittgroessen* f) {
  f->My -= k->zr * f->N;
  f->Mz += k->yr * f->N;
  return f;
}

Schnittgroessen* Transform_Schnittgroessen_Gewichtet(const Suchkontext* k, Schnittgroessen* f) {
  Transform_Schnittgroessen_Bezugspunkt(k, f);
  f->N *= k->wN;
  f->My *= k->wMy;
  f->Mz *= k->wMz;
  return f;
}

void merke_newton(Suchkontext* k, const double* x, int n, const Schnittgroessen& R) {
  std::memcpy(k->newton.x, x, n * sizeof(double));
  k->newton.kraefte = R;
  k->newton.gueltig = true;
}

bool newton_kraefte(const Suchkontext* k, const double* x, int n, Schnittgroessen* R) {
  if (!k->newton.gueltig || std::memcmp(k->newton.x, x, n * sizeof(double)) != 0) return false;
  *R = k->newton.kraefte;
  return true;
}

void Skaliere_auf_Ausnutzung(Querschnitt* q, double s, double* x) {
  Dehnungsebene e = Variablen_zu_Ebene(x);
  Dehnungsausnutzung u;
  if (!Calc_Dehnungsausnutzung(q, &e, &u) || !(u.U1 > 0) || !std::isfinite(s / u.U1)) return;
  const double m = s / u.U1;
  for (int i = 0; i < 3; ++i) x[i] *= m;
}

void Set_Suchkontext_Querschnittswerte(Suchkontext* k) {
  Calc_Querschnittswerte(k->modell, QW_ALLE, 0, &k->werte);
  k->werte_bekannt = true;
  k->yr = k->werte.ys;
  k->zr = k->werte.zs;
}

static Querschnittswerte werte(const Suchkontext* k) {
  if (k->werte_bekannt) return k->werte;
  Querschnittswerte w;
  Calc_Querschnittswerte(k->modell, QW_ALLE, 0, &w);
  return w;
}

void Calc_Residuengewichte(Suchkontext* k, const Schnittgroessen* F) {
  const Querschnittswerte w = werte(k);
  double M = std::hypot(F->My - w.zs * F->N, F->Mz + w.ys * F->N);
  double a = w.A > 0 ? 1.0 / w.A : 1.0;
  double wurzel = std::sqrt(w.I1 * w.I1 + w.I2 * w.I2);
  double b = wurzel > 0 ? 1.0 / wurzel : 1.0;
  double t = std::fabs(F->N) * a + M * b;
  if (t <= 0) {
    k->wN = k->wMy = k->wMz = 1.0;
    return;
  }
  k->wN = std::sqrt(a / t);
  k->wMy = k->wMz = std::sqrt(b / t);
}

void Schaetze_Dehnungsebene_Elastisch(const Suchkontext* k, const Schnittgroessen* F, Dehnungsebene* e) {
  *e = Dehnungsebene{0.0, -0.0001, 0.0};
  const Querschnittswerte w = werte(k);
  double myc = F->My - w.zs * F->N, mzc = F->Mz + w.ys * F->N;
  double c = std::cos(w.phi), s = std::sin(w.phi);
  double M1 = c * myc + s * mzc, M2 = c * mzc - s * myc;
  double a = w.A > 0 ? 1.0 / w.A : 1.0;
  double c1 = w.I1 > 0 ? 1.0 / w.I1 : 1.0;
  double c2 = w.I2 > 0 ? 1.0 / w.I2 : 1.0;
  double k1 = M1 * c1, k2 = M2 * c2;
  if (k1 == 0.0 && k2 == 0.0) return;
  double alpha = w.phi + std::atan2(k2 * c2, k1 * c1);
  double kk = std::sqrt(k1 * k1 + k2 * k2);
  double n = std::fabs(F->N) * a;
  double r = 10000 * n > kk ? kk / n : 10000;
  e->alpha = alpha;
  e->kappa = 0.0001 * r;
  e->eps0 = -0.0001 - e->kappa * (w.ys * std::cos(alpha) + w.zs * std::sin(alpha));
}

// Weighted residuals of the resultants R into fvec; true when they meet the
// search's tolerance.
static bool residuen(const Suchkontext* k, Schnittgroessen R, double* fvec) {
  Transform_Schnittgroessen_Gewichtet(k, &R);
  fvec[0] = R.N - k->ziel->N;
  fvec[1] = R.My - k->ziel->My;
  fvec[2] = R.Mz - k->ziel->Mz;
  return fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] <= k->toleranz2;
}

void Residuum_Dehnungszustand(void* kontext, int, const double* x, double* fvec, double* fjac, int ldfjac,
                              int* anfrage) {
  Suchkontext* k = static_cast<Suchkontext*>(kontext);
  const int r = *anfrage;
  if (r != 1 && r != 2 && r != NEWTON_ANFRAGE && r != NEWTON_RESIDUEN && r != NEWTON_JACOBI) return;
  Dehnungsebene e = Variablen_zu_Ebene(x);
  // At the start the kept integral: its forces are those of an integration
  // of the forces alone, to the last bit.
  const bool am_start = k->start_integral && std::memcmp(x, k->start_x, sizeof k->start_x) == 0;
  if (r == 1 || r == NEWTON_RESIDUEN) {
    Schnittgroessen R;
    const int ok = am_start ? k->start_ok : Calc_ZRV_Querschnitt_Schnittgroessen(k->modell, &e, k->bemessungsfaktor, &R);
    if (am_start) R = Schnittgroessen{k->start_integral->w[SG_N], k->start_integral->w[SG_MY], k->start_integral->w[SG_MZ]};
    if (!ok) {
      fvec[0] = fvec[1] = fvec[2] = 0.0;
      if (r == NEWTON_RESIDUEN) *anfrage = 0;
      return;
    }
    if (residuen(k, R, fvec)) *anfrage = -1;
    return;
  }
  Schnittgroessenintegral K;
  const int ok = am_start ? k->start_ok : Calc_Schnittgroessen_Steifigkeit(k->modell, &e, k->bemessungsfaktor, &K);
  if (am_start) K = *k->start_integral;
  if (!ok) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) fjac[i + j * ldfjac] = 0.0;
    if (r == NEWTON_ANFRAGE) fvec[0] = fvec[1] = fvec[2] = 0.0;
    if (r != 2) *anfrage = 0;
    return;
  }
  for (int j = 0; j < 3; ++j) {
    Schnittgroessen s{K.w[SG_N_E + 3 * j], K.w[SG_MY_E + 3 * j], K.w[SG_MZ_E + 3 * j]};
    Transform_Schnittgroessen_Gewichtet(k, &s);
    double v = j == 0 ? -1.0 : 1.0;
    fjac[0 + j * ldfjac] = v * s.N;
    fjac[1 + j * ldfjac] = v * s.My;
    fjac[2 + j * ldfjac] = v * s.Mz;
  }
  if (r == NEWTON_ANFRAGE && residuen(k, Schnittgroessen{K.w[SG_N], K.w[SG_MY], K.w[SG_MZ]}, fvec)) *anfrage = -1;
}

namespace {
thread_local Dehnungssuche_Verfahren verfahren = Dehnungssuche_Verfahren::Newton_dann_Hybrid;
}

Dehnungssuche_Verfahren Get_Dehnungssuche_Verfahren() { return verfahren; }

Dehnungssuche_Verfahren Set_Dehnungssuche_Verfahren(Dehnungssuche_Verfahren wahl) {
  Dehnungssuche_Verfahren alt = verfahren;
  verfahren = wahl;
  return alt;
}

int Calc_Dehnungszustand_Loeser(Querschnitt* q, const Schnittgroessen* F, double bemessungsfaktor,
                                const Loeseroptionen* optionen, Dehnungsebene_Loesung* ebene, int flags) {
  if (!ebene) return 0;
  ebene->status = 1;
  if (!q || !F) return 0;
  Loeseroptionen o = optionen ? *optionen : STANDARD_LOESEROPTIONEN;
  Schnittgroessen ziel = *F;
  Suchkontext k;
  k.modell = q;
  k.ziel = &ziel;
  k.bemessungsfaktor = bemessungsfaktor;
  k.toleranz2 = o.toleranz * o.toleranz;
  Set_Suchkontext_Querschnittswerte(&k);
  Calc_Residuengewichte(&k, &ziel);
  Transform_Schnittgroessen_Gewichtet(&k, &ziel);
  double x[3], fvec[3], fjac[9], wa[24];
  const int grenze = o.iterationen > 0 ? o.iterationen : 200;
  int newton = 0, schritte = 0, info = -1;
  Newton_Ausgang a = Newton_Ausgang::Eingabe;
  if (verfahren == Dehnungssuche_Verfahren::Newton_dann_Hybrid) {
    Schnittgroessenintegral start_integral;
    if (flags & 1) {
      Ebene_zu_Variablen(ebene->ebene(), x);
    } else {
      Ebene_zu_Variablen(NEWTON_START, x);
      const Dehnungsebene e = Variablen_zu_Ebene(x);
      k.start_ok = Calc_Schnittgroessen_Gemerkt(q, &e, bemessungsfaktor, &start_integral, 255);
      k.start_integral = &start_integral;
      for (int i = 0; i < 3; ++i) k.start_x[i] = x[i];
    }
    a = Loese_Newton_Getrennt(Residuum_Dehnungszustand, &k, 3, x, fvec, fjac, 3, std::min(NEWTON_SCHRITTE, grenze - 1),
                              k.toleranz2, &newton);
    k.start_integral = nullptr;
  }
  if (a == Newton_Ausgang::Konvergiert) {
    schritte = newton;
  } else {
    // The hybrid method from the elastic estimate (or the caller's plane),
    // as if Newton had not been tried; its many evaluations read the model
    // flattened (Newton's few do not repay that).
    const Kompaktmodell_Suche kompakt(q);
    if (!(flags & 1)) {
      Dehnungsebene start;
      Schaetze_Dehnungsebene_Elastisch(&k, F, &start);
      ebene->setze(start);
    }
    Ebene_zu_Variablen(ebene->ebene(), x);
    info = Loese_Hybrid(Residuum_Dehnungszustand, &k, 3, x, fvec, fjac, 3, 0.001 * o.toleranz, o.iterationen, wa,
                        24, &schritte);
    schritte += newton;
  }
  ebene->status = info + 1;
  ebene->residuum = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2]);
  if (info == 0) ebene->residuum = 0.0;
  ebene->iterationen = schritte;
  Dehnungsebene e = Variablen_zu_Ebene(x);
  e.alpha = Winkel_Positiv(e.alpha);
  ebene->setze(e);
  return ebene->status == 0 ? 1 : 0;
}

int Calc_Dehnungszustand_Polygon(Querschnitt* q, const Schnittgroessen* F, double bemessungsfaktor,
                                 const Loeseroptionen* optionen, Dehnungsebene_Loesung* ebene, int flags) {
  int r = Calc_Dehnungszustand_Loeser(q, F, bemessungsfaktor, optionen, ebene, flags);
  if (r != 0 || !q || !F || !ebene || (flags & 2)) return r;
  const Kompaktmodell_Suche kompakt(q);
  int summe = ebene->iterationen;
  Ergebnis_Sicherheitsnachweis S{};
  int s = Calc_Sicherheitsnachweis_Polygon(q, F, bemessungsfaktor, optionen, &S, 0);
  summe += S.iterationen;
  if (s && S.sicherheit != 0.0) {
    for (double m : {8.0, 4.0, 2.0, 1.0}) {
      double teiler = 1.0 / (S.sicherheit * m);
      ebene->setze(Dehnungsebene{S.ebene.alpha, S.ebene.eps0 * teiler, S.ebene.kappa * teiler});
      r = Calc_Dehnungszustand_Loeser(q, F, bemessungsfaktor, optionen, ebene, 1);
      summe += ebene->iterationen;
      if (r) break;
    }
  }
  ebene->iterationen = summe;
  return r;
}

int Calc_Dehnungsebene_Polygon(Querschnitt* q, const Schnittgroessen* F, Dehnungsebene* aus) {
  Loeseroptionen o{0.000001, 100};
  Dehnungsebene_Loesung l{};
  if (!Calc_Dehnungszustand_Polygon(q, F, 1.0, &o, &l, 0)) return 0;
  if (aus) *aus = l.ebene();
  return 1;
}
