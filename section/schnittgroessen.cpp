#include "section/schnittgroessen.h"

#include <cmath>

#include "section/linienabschnitte.h"
#include "section/querschnittszustand.h"

static const double PI = 4.0 * std::atan(1.0);

Dehnungsebene Normiere_Dehnungsebene(const Dehnungsebene& e) {
  if (e.kappa >= 0) return e;
  return Dehnungsebene{e.alpha + PI, e.eps0, -e.kappa};
}

// Turns the pair (a, b) of moment-like entries back from the turned system.
static void drehe(double c, double s, double* my, double* mz) {
  double y = c * *my - s * *mz;
  double z = s * *my + c * *mz;
  *my = y;
  *mz = z;
}

int Calc_Schnittgroessen_Gesamt(Querschnitt* q, const Dehnungsebene* ebene, double bemessungsfaktor,
                                Schnittgroessenintegral* I, int flags) {
  if (!I) return 0;
  *I = Schnittgroessenintegral{};
  if (!q || !ebene) return 0;
  Dehnungsebene e = Normiere_Dehnungsebene(*ebene);
  // The nodes stay turned afterwards: the next evaluation at this angle (the
  // stiffness after the forces of one solver step) transforms nothing.
  Bezugsdrehung drehung(q, e.alpha);
  int ok = 1;
  const Querschnittsgesetze* t = q->gesetze;
  for (int i = 0; i < q->gruppen.count; ++i) {
    Querschnittsgruppe* g = static_cast<Querschnittsgruppe*>(q->gruppen.items[i]);
    if (!g) {
      ok = 0;
    } else if (t && t->integriere_gruppe) {
      if (!t->integriere_gruppe(&e, g, bemessungsfaktor, I, flags)) ok = 0;
    } else if (!Integrate_Querschnittsgruppe(&e, g, bemessungsfaktor, I, flags)) {
      ok = 0;
    }
  }
  if (e.alpha != 0.0) {
    double c = std::cos(e.alpha), s = std::sin(e.alpha);
    double* w = I->w;
    if (flags & INTEGRATION_KRAEFTE) drehe(c, s, &w[SG_MY], &w[SG_MZ]);
    if (flags & INTEGRATION_STEIFIGKEIT) {
      // Curvature columns: d/dky = c d/dky' - s d/dkz', d/dkz = s d/dky' + c d/dkz'.
      for (int r = 0; r < 3; ++r) drehe(c, s, &w[SG_N_KY + r], &w[SG_N_KZ + r]);
      for (int col = SG_N_E; col <= SG_N_KZ; col += 3) drehe(c, s, &w[col + 1], &w[col + 2]);
    }
  }
  return ok;
}

int Calc_ZRV_Querschnitt_Schnittgroessen(Querschnitt* q, const Dehnungsebene* ebene, double bemessungsfaktor,
                                         Schnittgroessen* k) {
  if (!k) return 0;
  Schnittgroessenintegral I;
  int ok = Calc_Schnittgroessen_Gesamt(q, ebene, bemessungsfaktor, &I, INTEGRATION_KRAEFTE);
  k->N = I.w[SG_N];
  k->My = I.w[SG_MY];
  k->Mz = I.w[SG_MZ];
  return ok;
}

int Calc_Schnittgroessen_Steifigkeit(Querschnitt* q, const Dehnungsebene* ebene, double bemessungsfaktor,
                                     Schnittgroessenintegral* I) {
  return Calc_Schnittgroessen_Gesamt(q, ebene, bemessungsfaktor, I, 255);
}

static void resultierende(Querschnitt* q, const Dehnungsebene* e, double f, double* F, double* y, double* z) {
  Schnittgroessen k;
  Calc_ZRV_Querschnitt_Schnittgroessen(q, e, f, &k);
  *F = k.N;
  *y = k.N != 0.0 ? -k.Mz / k.N : 0.0;
  *z = k.N != 0.0 ? k.My / k.N : 0.0;
}

int Calc_Druck_Zug_Resultierende(Querschnitt* q, const Dehnungsebene* ebene, double f,
                                 Druck_Zug_Resultierende* r) {
  if (!q || !ebene || !r) return 0;
  Set_Linienabschnitte_Bereich(q, 1);
  resultierende(q, ebene, f, &r->Z, &r->yZ, &r->zZ);
  Set_Linienabschnitte_Bereich(q, 2);
  resultierende(q, ebene, f, &r->D, &r->yD, &r->zD);
  Set_Linienabschnitte_Bereich(q, 0);
  return 1;
}

int Calc_Nulllinie(const Querschnitt* q, const Dehnungsebene* e, Nulllinie* r) {
  if (!q || !e || !r) return 0;
  double lambda = e->alpha + 2.0 * std::atan(1.0);
  if (lambda < 0) lambda += 2 * PI;
  double d;
  if (std::fabs(e->eps0) > 1e10 * std::fabs(e->kappa)) {
    d = e->eps0 * e->kappa > 0 ? -1e10 : 1e10;
  } else if (e->kappa == 0.0) {
    d = 1e10;  // no strain at all: no zero line, taken as far away
  } else {
    d = -e->eps0 / e->kappa;
  }
  r->winkel = lambda;
  r->y = d * std::cos(e->alpha);
  r->z = d * std::sin(e->alpha);
  return 1;
}

int Calc_Dehnung_Punkt(const Dehnungsebene* e, double y, double z, double* dehnung) {
  if (!e || !dehnung) return 0;
  *dehnung = e->eps0 + e->kappa * (y * std::cos(e->alpha) + z * std::sin(e->alpha));
  return 1;
}

int Calc_Knotenbereich(const Querschnitt* q, Knotenbereich* r, int bezug) {
  if (!q || !r) return 0;
  for (int i = 0; i < q->knoten.count; ++i) {
    const Querschnittsknoten* k = static_cast<const Querschnittsknoten*>(q->knoten.items[i]);
    double y = bezug ? k->y_bezug : k->y, z = bezug ? k->z_bezug : k->z;
    if (i == 0) {
      *r = Knotenbereich{y, y, z, z};
      continue;
    }
    if (y < r->ymin) r->ymin = y;
    else if (y > r->ymax) r->ymax = y;
    if (z < r->zmin) r->zmin = z;
    else if (z > r->zmax) r->zmax = z;
  }
  return 1;
}

int Transform_Schnittgroessen(const Schnittgroessen* ein, const Bezugssystem* s, Schnittgroessen* aus, int flags) {
  if (!ein || !s || !aus) return 0;
  Bezugssystem b;
  Invert_Bezugssystem(s, &b, flags & 1);
  *aus = *ein;
  aus->My -= aus->N * b.z0;
  aus->Mz += aus->N * b.y0;
  if (b.winkel != 0.0) {
    double c = std::cos(b.winkel), n = std::sin(b.winkel);
    double my = c * aus->My + n * aus->Mz;
    double mz = c * aus->Mz - n * aus->My;
    aus->My = my;
    aus->Mz = mz;
  }
  return 1;
}

int Transform_Schnittgroessen_Werte(const Schnittgroessen* ein, double y0, double z0, double winkel,
                                    Schnittgroessen* aus, int flags) {
  Bezugssystem s{y0, z0, winkel};
  return Transform_Schnittgroessen(ein, &s, aus, flags);
}

int Transform_Dehnungsebene(const Dehnungsebene* ein, const Bezugssystem* s, Dehnungsebene* aus, int flags) {
  if (!ein || !s || !aus) return 0;
  Bezugssystem b;
  Invert_Bezugssystem(s, &b, flags & 1);
  Dehnungsebene e = *ein;
  e.eps0 += e.kappa * (std::cos(e.alpha) * b.y0 + std::sin(e.alpha) * b.z0);
  e.alpha -= b.winkel;
  *aus = e;
  return 1;
}

int Transform_Dehnungsebene_Werte(const Dehnungsebene* ein, double y0, double z0, double winkel,
                                  Dehnungsebene* aus, int flags) {
  Bezugssystem s{y0, z0, winkel};
  return Transform_Dehnungsebene(ein, &s, aus, flags);
}
