#include "section/zustandsmodi.h"

#include <cmath>

#include "section/linienabschnitte.h"

namespace {

const double GRAD = 45.0 / std::atan(1.0);
const double PI = 4.0 * std::atan(1.0);
const Loeseroptionen MODUS_OPTIONEN = {0.000001, 100};

// Coordinates of a node in the model's reference system.
void bezug(const Querschnitt* q, const Querschnittsknoten* k, double* y, double* z) {
  double c = std::cos(q->bezug.winkel), s = std::sin(q->bezug.winkel);
  double dy = k->y - q->bezug.y0, dz = k->z - q->bezug.z0;
  *y = c * dy + s * dz;
  *z = c * dz - s * dy;
}

// Calls `punkt(group, y, z)` for every evaluation point in group order;
// false for a group that cannot be walked.
template <class Punkt>
bool fuer_punkte(const Querschnitt* q, Punkt&& punkt) {
  for (int i = 0; i < q->gruppen.count; ++i) {
    const Querschnittsgruppe* g = static_cast<const Querschnittsgruppe*>(q->gruppen.items[i]);
    if (!g) return false;
    double y, z;
    if (g->art == GRUPPE_KREIS) {
      if (!g->mittelpunkt) return false;
      double phi = 2 * PI / UMKREIS_PUNKTZAHL;
      double r = std::fabs(g->radius) * std::sqrt(phi / std::sin(phi));
      double richtung = g->radius < 0 ? -1.0 : 1.0;
      double yc, zc;
      bezug(q, g->mittelpunkt, &yc, &zc);
      for (int k = 0; k < UMKREIS_PUNKTZAHL; ++k) {
        double w = richtung * k * phi;
        punkt(g, yc + r * std::cos(w), zc + r * std::sin(w));
      }
      continue;
    }
    if (g->art < GRUPPE_PUNKTE || g->art > GRUPPE_LINIEN || g->glieder.count == 0) return false;
    for (int j = 0; j < g->glieder.count; ++j) {
      const void* m = g->glieder.items[j];
      if (!m) return false;
      if (g->art == GRUPPE_PUNKTE) {
        const Gruppenglied* p = static_cast<const Gruppenglied*>(m);
        if (!p->knoten) return false;
        bezug(q, p->knoten, &y, &z);
        punkt(g, y, z);
      } else if (g->art == GRUPPE_FLAECHE) {
        const Querschnittskante* e = static_cast<const Querschnittskante*>(m);
        bezug(q, e->anfang, &y, &z);
        punkt(g, y, z);
      } else {
        const Querschnittskante* e = static_cast<const Gruppenglied*>(m)->kante;
        if (!e) return false;
        bezug(q, e->anfang, &y, &z);
        punkt(g, y, z);
        bezug(q, e->ende, &y, &z);
        punkt(g, y, z);
      }
    }
  }
  return true;
}

// Concrete centroid into the record; forces carried to the reference point.
bool beton_schwerpunkt(Querschnitt* q, Schnittgroessen* F, Querschnittszustand* z, Querschnittswerte* w) {
  if (!Calc_Querschnittswerte(q, QW_BETON, 1, w)) return false;
  z->schwerpunkt_y = w->ys;
  z->schwerpunkt_z = w->zs;
  if (F) {
    F->My += w->zs * F->N;
    F->Mz -= w->ys * F->N;
  }
  return true;
}

void berichte_kraefte(Querschnittszustand* z, const Schnittgroessen& R, double faktor) {
  z->N = faktor * R.N;
  z->My = faktor * (R.My - z->schwerpunkt_z * R.N);
  z->Mz = faktor * (R.Mz + z->schwerpunkt_y * R.N);
}

bool extreme(Querschnitt* q, const Dehnungsebene& e, Querschnittszustand* z) {
  Randdehnungen r;
  if (!Calc_Randdehnungen(q, &e, &r)) return false;
  z->eps_beton_min = r.beton_min;
  z->eps_beton_max = r.beton_max;
  z->eps_stahl_max = r.stahl_max;
  return true;
}

bool nulllinie(Querschnitt* q, const Dehnungsebene& e, Querschnittszustand* z) {
  Nulllinie n;
  if (!Calc_Nulllinie(q, &e, &n)) return false;
  z->nulllinie_winkel = n.winkel * GRAD;
  z->nulllinie_y = n.y;
  z->nulllinie_z = n.z;
  return true;
}

bool ebene_melden(Querschnitt* q, const Dehnungsebene& e, Querschnittszustand* z, bool mit_nulllinie) {
  z->winkel = e.alpha * GRAD;
  z->eps0 = e.eps0;
  if (!extreme(q, e, z)) return false;
  if (mit_nulllinie && !nulllinie(q, e, z)) return false;
  return Calc_Punktspannungen(q, &e, z) != 0;
}

double kehrwert(double nu) { return nu == 0.0 ? 0.0 : 1.0 / nu; }

}  // namespace

int Calc_Punktspannungen(Querschnitt* q, const Dehnungsebene* e, Querschnittszustand* z) {
  if (!q || !e || !z) return 0;
  int n = 0;
  return fuer_punkte(q, [&](const Querschnittsgruppe* g, double y, double zz) {
           if (n >= QZ_MAX_PUNKTE) return;
           double eps, sigma = 0.0;
           Calc_Dehnung_Punkt(e, y, zz, &eps);
           if (g->linie) Calc_Spannung_Spannungsdehnungslinie(g->linie, eps, &sigma);
           z->spannung[n] = sigma;
           z->dehnung[n] = eps;
           ++n;
         })
             ? 1
             : 0;
}

int Calc_Hebelarm_Randpunkte(Querschnitt* q, const Dehnungsebene* e, Querschnittszustand* z) {
  if (!q || !e || !z) return 0;
  bool hat_min = false, hat_max = false;
  double emin = 0, emax = 0, yc = 0, zc = 0, ys = 0, zs = 0;
  bool ok = fuer_punkte(q, [&](const Querschnittsgruppe* g, double y, double zz) {
    double eps;
    Calc_Dehnung_Punkt(e, y, zz, &eps);
    if (g->art == GRUPPE_FLAECHE || g->art == GRUPPE_KREIS) {
      if (!hat_min || eps < emin) emin = eps, yc = y, zc = zz, hat_min = true;
    } else if (!hat_max || eps > emax) {
      emax = eps, ys = y, zs = zz, hat_max = true;
    }
  });
  if (!ok) return 0;
  if (hat_min && hat_max && emin < 0 && emax > 0) {
    z->arbeit[0] = yc;
    z->arbeit[1] = zc;
    z->eps_beton_min = ys;
    z->eps_beton_max = zs;
  }
  return 1;
}

int Calc_Zustand_Schnittgroessen(Querschnitt* q, const double kante[3], int auswahl, Querschnittszustand* z) {
  if (!q || !kante || !z) return 0;
  Dehnungsebene e;
  Schnittgroessen R;
  Querschnittswerte w;
  if (!Calc_Dehnungsebene_aus_Randdehnungen(q, kante, auswahl, &e)) return 0;
  if (!Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, 1.0, &R)) return 0;
  if (!beton_schwerpunkt(q, nullptr, z, &w)) return 0;
  berichte_kraefte(z, R, 1.0);
  return ebene_melden(q, e, z, true) ? 1 : 0;
}

int Calc_Zustand_Dehnungszustand(Querschnitt* q, Schnittgroessen* F, Querschnittszustand* z) {
  if (!q || !F || !z) return 0;
  Querschnittswerte w;
  if (!beton_schwerpunkt(q, F, z, &w)) return 0;
  Dehnungsebene_Loesung P{};
  if (!Calc_Dehnungszustand_Polygon(q, F, 1.0, &MODUS_OPTIONEN, &P, 0)) return 0;
  Dehnungsebene e = P.ebene();
  Dehnungsausnutzung U;
  if (!Calc_Dehnungsausnutzung(q, &e, &U)) return 0;
  if (U.U1 > 1.0) {
    if (U.U1 >= 1.2) return 0;
    Ergebnis_Sicherheitsnachweis S{};
    if (!Calc_Sicherheitsnachweis_Polygon(q, F, 1.0, &MODUS_OPTIONEN, &S, 0)) return 0;
    if (S.sicherheit <= 0.995) return 0;
    e = S.ebene;
  }
  Schnittgroessen R;
  if (!Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, 1.0, &R)) return 0;
  berichte_kraefte(z, R, 1.0);
  return ebene_melden(q, e, z, true) ? 1 : 0;
}

int Calc_Zustand_Sicherheit(Querschnitt* q, Schnittgroessen* F, Querschnittszustand* z) {
  if (!q || !F || !z) return 0;
  Querschnittswerte w;
  if (!beton_schwerpunkt(q, F, z, &w)) return 0;
  Ergebnis_Sicherheitsnachweis S{};
  if (!Calc_Sicherheitsnachweis_Polygon(q, F, 1.0, &MODUS_OPTIONEN, &S, 0)) return 0;
  berichte_kraefte(z, Schnittgroessen{S.N, S.My, S.Mz}, kehrwert(S.sicherheit));
  z->faktor = S.sicherheit;
  return ebene_melden(q, S.ebene, z, true) ? 1 : 0;
}

// Reports a design state: factor, plane, resultants at the design factor.
static int melde_bemessung(Querschnitt* q, Schnittgroessen* F, const Ergebnis_Sicherheitsnachweis& S, double f,
                           Querschnittszustand* z) {
  z->faktor = S.sicherheit;
  z->bemessungswert = f;
  Dehnungsebene e = S.ebene;
  if (!Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, f, F)) return 0;
  berichte_kraefte(z, *F, kehrwert(S.sicherheit));
  return ebene_melden(q, e, z, false) ? 1 : 0;
}

int Calc_Bemessung_Mindestfaktor(Querschnitt* q, Schnittgroessen* F, const Bemessungsvorgaben* V,
                                 const Querschnittswerte* beton, Querschnittszustand* z) {
  if (!q || !F || !V || !beton || !z) return 0;
  if (V->faktor_min < 0.0001 || V->flaeche <= 0 || beton->A < 0.0001) return 0;
  double rho0 = 100 * V->faktor_min * V->flaeche / beton->A;
  Ergebnis_Sicherheitsnachweis S{};
  if (!Calc_Sicherheitsnachweis_Polygon(q, F, V->faktor_min, &MODUS_OPTIONEN, &S, 0)) return 0;
  Randdehnungen r;
  if (!Calc_Randdehnungen(q, &S.ebene, &r)) return 0;
  double gamma = V->sicherheit;
  if (gamma < 0.0001) gamma = Calc_Sicherheitsbeiwert_DIN1045(0.0, r.stahl_max);
  double ratio = S.sicherheit / gamma;
  if (ratio <= 1) return 0;
  double f = (rho0 / ratio) * 0.01 * beton->A / V->flaeche;
  if (!Calc_Sicherheitsnachweis_Polygon(q, F, f, &MODUS_OPTIONEN, &S, 0)) return 0;
  return melde_bemessung(q, F, S, f, z);
}

int Calc_Zustand_Bemessung(Querschnitt* q, Schnittgroessen* F, const Bemessungsvorgaben* V, Querschnittszustand* z) {
  if (!q || !F || !V || !z) return 0;
  Querschnittswerte w;
  if (!beton_schwerpunkt(q, F, z, &w)) return 0;
  if (Calc_Bemessung_Mindestfaktor(q, F, V, &w, z)) return 1;
  Bemessungsergebnis_Polygon R{};
  if (!Calc_Bemessung_Polygon(q, F, V, &MODUS_OPTIONEN, &R, 0) || (R.flags & BEMESSUNG_SICHERHEIT_FEHLT)) return 0;
  return melde_bemessung(q, F, R.zustand, R.faktor, z);
}

int Calc_Zustand_Hebelarm(Querschnitt* q, const double kante[3], int auswahl, Querschnittszustand* z) {
  if (!q || !kante || !z) return 0;
  auto ende = [z](int r) {
    z->arbeit[0] = z->arbeit[1] = z->eps_beton_min = z->eps_beton_max = 0.0;
    return r;
  };
  Dehnungsebene e;
  if (!Calc_Dehnungsebene_aus_Randdehnungen(q, kante, auswahl, &e)) return ende(0);
  Druck_Zug_Resultierende r;
  if (!Calc_Druck_Zug_Resultierende(q, &e, 1.0, &r)) return ende(0);
  z->N = r.Z, z->My = r.yZ, z->Mz = r.zZ;
  z->faktor = r.D, z->frei1 = r.yD, z->winkel = r.zD;
  if (r.Z == 0.0 || r.D == 0.0) return ende(1);
  z->nulllinie_winkel = std::hypot(r.yZ - r.yD, r.zZ - r.zD);
  Nulllinie n;
  if (!Calc_Nulllinie(q, &e, &n)) return ende(0);
  z->arbeit[0] = z->arbeit[1] = z->eps_beton_min = z->eps_beton_max = 1e10;
  if (!Calc_Hebelarm_Randpunkte(q, &e, z)) return ende(0);
  if (z->arbeit[0] == 1e10 || z->arbeit[1] == 1e10 || z->eps_beton_min == 1e10 || z->eps_beton_max == 1e10)
    return ende(0);
  double sb = std::sin(n.winkel), cb = std::cos(n.winkel);
  double yC = z->arbeit[0], zC = z->arbeit[1], yS = z->eps_beton_min, zS = z->eps_beton_max;
  z->nulllinie_y = sb * (n.y - yC) - cb * (n.z - zC);
  z->nulllinie_z = sb * (yS - yC) - cb * (zS - zC);
  return ende(1);
}
