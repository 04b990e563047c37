#include "section/sicherheit.h"

#include <cmath>
#include <cstring>

#include "section/hybrid_solver.h"

namespace {

double ausnutzung(Suchkontext* k, const Dehnungsebene& e) {
  Dehnungsausnutzung u;
  if (!Calc_Dehnungsausnutzung(k->modell, &e, &u)) return k->ziel_ausnutzung;
  return u.U1;
}

double ausnutzung_x(Suchkontext* k, const double* x) { return ausnutzung(k, Variablen_zu_Ebene(x)); }

}  // namespace

void Residuum_Ausnutzung(void* kontext, int, const double* x, double* fvec, double* fjac, int ld, int* anfrage) {
  Suchkontext* k = static_cast<Suchkontext*>(kontext);
  if (*anfrage != 1 && *anfrage != 2) return;
  if (!k->basis_gebaut) Calc_Richtungsbasis(k);
  Dehnungsebene e = Variablen_zu_Ebene(x);
  // The Jacobian mostly comes at the point whose residuals were just
  // evaluated: the same bits of x give the same utilisation and forces.
  Suchkontext::Letzte_Auswertung& l = k->letzte;
  if (!(*anfrage == 2 && l.gueltig && std::memcmp(l.x, x, 3 * sizeof(double)) == 0)) {
    l.ausnutzung = ausnutzung(k, e);
    l.kraefte = Schnittgroessen{0, 0, 0};
    Calc_ZRV_Querschnitt_Schnittgroessen(k->modell, &e, k->bemessungsfaktor, &l.kraefte);
    Transform_Schnittgroessen_Bezugspunkt(k, &l.kraefte);
    std::memcpy(l.x, x, 3 * sizeof(double));
    l.gueltig = true;
  }
  const double u = l.ausnutzung;
  double r3 = k->ziel_ausnutzung - u;
  const Schnittgroessen R = l.kraefte;
  double n = std::sqrt(R.N * R.N + R.My * R.My + R.Mz * R.Mz);
  double h[3], inv;
  if (n > 0) {
    h[0] = R.N / n, h[1] = R.My / n, h[2] = R.Mz / n;
    inv = 1.0 / n;
  } else {
    h[0] = e.eps0 < 0 ? -1.0 : 1.0, h[1] = 0, h[2] = 0;
    inv = 1.0;
  }
  auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  double r1 = dot(k->e2, h), r2 = dot(k->e1, h);
  if (*anfrage == 1) {
    fvec[0] = r1, fvec[1] = r2, fvec[2] = r3;
    if (r1 * r1 + r2 * r2 + r3 * r3 <= k->toleranz2) *anfrage = -1;
    return;
  }
  Schnittgroessenintegral K;
  if (!Calc_Schnittgroessen_Steifigkeit(k->modell, &e, k->bemessungsfaktor, &K)) {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) fjac[i + j * ld] = 0.0;
    return;
  }
  for (int j = 0; j < 3; ++j) {
    Schnittgroessen s{K.w[SG_N_E + 3 * j], K.w[SG_MY_E + 3 * j], K.w[SG_MZ_E + 3 * j]};
    Transform_Schnittgroessen_Bezugspunkt(k, &s);
    double D[3] = {s.N, s.My, s.Mz};
    double v = j == 0 ? -1.0 : 1.0;
    double hd = dot(h, D);
    fjac[0 + j * ld] = v * (dot(k->e2, D) - r1 * hd) * inv;
    fjac[1 + j * ld] = v * (dot(k->e1, D) - r2 * hd) * inv;
  }
  const double d = 0.001;
  // Column 1 by the plane strain (x1 = -eps0): both planes keep the angle
  // and the curvature of e, so they share the groups' extents.
  const double eps0[2] = {-(x[0] - d), -(x[0] + d)};
  Dehnungsausnutzung U[2];
  fjac[2] = Calc_Dehnungsausnutzung_Reihe(k->modell, &e, eps0, 2, U) ? (U[0].U1 - U[1].U1) * 500 : 0.0;
  for (int j = 1; j < 3; ++j) {
    double a[3] = {x[0], x[1], x[2]}, b[3] = {x[0], x[1], x[2]};
    a[j] -= d, b[j] += d;
    fjac[2 + j * ld] = (ausnutzung_x(k, a) - ausnutzung_x(k, b)) * 500;
  }
}

int Calc_Dehnungsebene_Ausnutzung(Querschnitt* q, const Schnittgroessen* F, double f, const Loeseroptionen* optionen,
                                  const double ref[3], double yr, double zr, Ergebnis_Sicherheitsnachweis* e,
                                  int flags, double s) {
  if (!e) return 0;
  e->status = 1;
  if (!q || !F || !ref) return 0;
  Loeseroptionen o = optionen ? *optionen : STANDARD_LOESEROPTIONEN;
  Schnittgroessen ziel = *F;
  Suchkontext k;
  k.ziel_ausnutzung = s;
  k.modell = q;
  k.ziel = &ziel;
  k.bemessungsfaktor = f;
  k.toleranz2 = o.toleranz * o.toleranz;
  k.basis_gebaut = 0;
  k.yr = yr, k.zr = zr;
  k.wN = ref[0] > 0 ? 1.0 / ref[0] : 1.0;
  double rm = std::hypot(ref[1], ref[2]);
  k.wMy = k.wMz = rm > 0 ? 1.0 / rm : 1.0;
  if (!(flags & 1)) {
    double w[3] = {k.wN, k.wMy, k.wMz};
    Grenzparameter p;
    Dehnungsebene start;
    if (Schaetze_Grenzparameter(q, F, f, w, yr, zr, &p) && Calc_Grenzdehnungsebene(q, &p, &start)) e->ebene = start;
  }
  k.wN = k.wMy = k.wMz = 1.0;
  Transform_Schnittgroessen_Bezugspunkt(&k, &ziel);
  double x[3], fvec[3] = {0, 0, 0}, fjac[9], wa[24];
  Ebene_zu_Variablen(e->ebene, x);
  int schritte = 0;
  int info =
      Loese_Hybrid(Residuum_Ausnutzung, &k, 3, x, fvec, fjac, 3, 0.001 * o.toleranz, o.iterationen, wa, 24, &schritte);
  e->status = info + 1;
  Dehnungsebene ebene = Variablen_zu_Ebene(x);
  ebene.alpha = Winkel_Positiv(ebene.alpha);
  e->ebene = ebene;
  Schnittgroessen R{0, 0, 0};
  Calc_ZRV_Querschnitt_Schnittgroessen(q, &ebene, f, &R);
  e->N = R.N, e->My = R.My, e->Mz = R.Mz;
  e->sicherheit = Lastfaktor(R, *F);
  e->residuum = info == 0 ? 0.0 : std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2]);
  e->ausnutzung = s;
  e->iterationen = schritte;
  return e->status == 0 ? 1 : 0;
}

namespace {

struct Klammerpunkt {
  Dehnungsebene_Loesung ebene{};
  double lastfaktor = -1.0;
  double ausnutzung = -1.0;
};

Dehnungsebene skaliert(const Dehnungsebene& e, double m) { return Dehnungsebene{e.alpha, e.eps0 * m, e.kappa * m}; }

}  // namespace

int Calc_Sicherheitsnachweis_Ausnutzung(Querschnitt* q, const Schnittgroessen* Fein, double f,
                                        const Loeseroptionen* optionen, Ergebnis_Sicherheitsnachweis* e, int flags,
                                        double s) {
  double L = 1.0, beste = 0.1;
  int summe = 0;
  if (!e || !q || !Fein) return 0;
  e->sicherheit = -1.0;
  Schnittgroessen F = *Fein;
  double ref[3], yr, zr;
  Calc_Bezugswerte_Widerstand(q, &F, f, ref, &yr, &zr);
  double k = Calc_Lastvergroesserung(&F, ref);
  if (k != 1.0) F.N *= k, F.My *= k, F.Mz *= k;

  // Attempt 1: direct solve.
  int r = Calc_Dehnungsebene_Ausnutzung(q, &F, f, optionen, ref, yr, zr, e, flags, s);
  summe += e->iterationen;
  if (!r && e->sicherheit > 0 && e->residuum < beste) {
    L = 0.5 * e->sicherheit;
    beste = e->residuum;
  }
  if (r && e->sicherheit >= 0) {
    e->iterationen = summe;
    e->sicherheit *= k;
    return r;
  }
  if (flags & 2) {
    e->iterationen = summe;
    e->sicherheit *= k;
    return r;
  }
  r = 0;
  {
    // Attempt 2: limit-parameter search.
    Grenzzustandsergebnis X{};
    int rx = Calc_Grenzparameter_Suche(q, &F, f, optionen, ref, yr, zr, &X, flags & ~1);
    summe += X.iterationen;
    if (rx && X.lastfaktor >= 0) {
      Grenzparameter p{X.winkel, X.t};
      Dehnungsebene P;
      Dehnungsausnutzung U;
      if (Calc_Grenzdehnungsebene(q, &p, &P) && Calc_Dehnungsausnutzung(q, &P, &U) && std::fabs(U.U1 - 1.0) <= 0.001) {
        e->ebene = P;
        e->N = X.N, e->My = X.My, e->Mz = X.Mz;
        e->residuum = X.residuum;
        e->iterationen = summe;
        e->sicherheit = X.lastfaktor * k;
        e->status = X.status;
        e->ausnutzung = U.U1;
        return rx;
      }
    } else if (!rx && X.lastfaktor > 0 && X.residuum < beste) {
      L = 0.5 * X.lastfaktor;
    }

    // Attempt 3: bracketing of the load factor from below.
    Klammerpunkt A, B;
    bool aus_klammer = false, angenaehert = false;
    Dehnungsebene_Loesung T{};
    T.setze(e->ebene);
    for (int schritt = 0; schritt < 100;) {
      Schnittgroessen P{L * F.N, L * F.My, L * F.Mz};
      if (aus_klammer) {
        if (A.lastfaktor > 0 && B.lastfaktor > 0) {
          double w = (L - A.lastfaktor) / (B.lastfaktor - A.lastfaktor);
          double xa[3], xb[3], xm[3];
          Ebene_zu_Variablen(A.ebene.ebene(), xa);
          Ebene_zu_Variablen(B.ebene.ebene(), xb);
          for (int i = 0; i < 3; ++i) xm[i] = (1 - w) * xa[i] + w * xb[i];
          T.setze(Variablen_zu_Ebene(xm));
        } else if (A.lastfaktor > 0) {
          T.setze(skaliert(A.ebene.ebene(), L / A.lastfaktor));
        } else if (B.lastfaktor > 0) {
          T.setze(skaliert(B.ebene.ebene(), L / B.lastfaktor));
        } else {
          aus_klammer = false;
        }
      }
      int rt = Calc_Dehnungszustand_Loeser(q, &P, f, optionen, &T, aus_klammer ? 1 : 0);
      summe += T.iterationen;
      if (!rt) {
        L = A.lastfaktor > 0 ? 0.75 * A.lastfaktor + 0.25 * L : 0.25 * L;
        ++schritt;
        continue;
      }
      Dehnungsausnutzung U;
      Dehnungsebene te = T.ebene();
      if (Calc_Dehnungsausnutzung(q, &te, &U)) {
        double u = U.U1;
        if (!angenaehert && std::fabs(s - u) <= 3 * s) angenaehert = true;
        Klammerpunkt& Z = u > s ? B : A;
        Z.ebene = T;
        Z.lastfaktor = L;
        Z.ausnutzung = u;
        aus_klammer = true;
      }
      if (angenaehert) {
        e->ebene = te;
        int r1 = Calc_Dehnungsebene_Ausnutzung(q, &F, f, optionen, ref, yr, zr, e, flags | 1, s);
        if (r1 && e->sicherheit >= 0) {
          e->iterationen += summe;
          e->sicherheit *= k;
          return r1;
        }
        summe += e->iterationen;
      }
      if (B.lastfaktor < 0) {
        if (A.lastfaktor < 0) {
          L = 2 * L;
        } else {
          double Ln = A.lastfaktor * s / A.ausnutzung;
          L = Ln > L ? Ln : 1.25 * L;
        }
      } else if (A.lastfaktor < 0) {
        double Ln = B.lastfaktor * s / B.ausnutzung;
        L = Ln < L ? Ln : 0.75 * L;
      } else {
        if (B.lastfaktor - A.lastfaktor < 0.01 * A.lastfaktor || s - A.ausnutzung < 0.01 * s) break;
        double w = (s - A.ausnutzung) / (B.ausnutzung - A.ausnutzung);
        L = (1 - w) * A.lastfaktor + w * B.lastfaktor;
      }
      ++schritt;
    }
    if (A.lastfaktor > 0) {
      Dehnungsebene a = A.ebene.ebene();
      e->ebene = a;
      Schnittgroessen R{0, 0, 0};
      Calc_ZRV_Querschnitt_Schnittgroessen(q, &a, f, &R);
      e->N = R.N, e->My = R.My, e->Mz = R.Mz;
      double ff = F.N * F.N + F.My * F.My + F.Mz * F.Mz;
      e->sicherheit = ff == 0 ? 0.0 : (R.N * F.N + R.My * F.My + R.Mz * F.Mz) / ff;
      e->status = 0;
      e->residuum = A.ebene.residuum;
      e->ausnutzung = A.ausnutzung;
      r = 1;
    }
  }
  e->iterationen = summe;
  e->sicherheit *= k;
  return r;
}

int Calc_Sicherheitsnachweis_Polygon(Querschnitt* q, const Schnittgroessen* F, double f,
                                     const Loeseroptionen* optionen, Ergebnis_Sicherheitsnachweis* e, int flags) {
  return Calc_Sicherheitsnachweis_Ausnutzung(q, F, f, optionen, e, flags, 1.0);
}
