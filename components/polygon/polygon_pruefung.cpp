#include "components/polygon/polygon_pruefung.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "frame/orvi.h"
#include "section/querschnitt.h"

int Datenpruefung = 1;

namespace {

constexpr double EPS = 1e-6;
constexpr double IDENTISCH = 0.001;  // cm

int Meldung(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Meldung(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage_("%s", text);
  return 1;
}

int Begrenzt(int n, int maximum) { return std::clamp(n, 0, maximum); }

bool Identisch(double y1, double z1, double y2, double z2) {
  return std::fabs(y1 - y2) < IDENTISCH && std::fabs(z1 - z2) < IDENTISCH;
}

// ---- tables -------------------------------------------------------------------

// One table as seen by the checks: n points, closed or open.
struct Zug {
  const double* y;
  const double* z;
  int n;
  bool geschlossen;
  int Strecken() const { return geschlossen ? (n > 1 ? n : 0) : std::max(n - 1, 0); }
  int Ende(int i) const { return (i + 1) % n; }
  bool Schnitt(int i, const Zug& b, int j) const {
    return Check_Strecken_Schnitt(y[i], z[i], y[Ende(i)], z[Ende(i)], b.y[j], b.z[j], b.y[b.Ende(j)], b.z[b.Ende(j)]);
  }
};

double Umlaufflaeche(const Zug& p) {
  double s = 0.0;
  for (int i = 0; i < p.n; ++i) {
    const int k = (i + 1) % p.n;
    s += p.y[i] * p.z[k] - p.z[i] * p.y[k];
  }
  return s;
}

// First pair of identical points inside one table (i < j); the first and
// the last point of an open run may coincide.
bool Identische_Punkte(const Zug& p, int* a, int* b) {
  for (int i = 0; i < p.n; ++i)
    for (int j = i + 1; j < p.n; ++j) {
      if (!p.geschlossen && i == 0 && j == p.n - 1) continue;
      if (Identisch(p.y[i], p.z[i], p.y[j], p.z[j])) {
        *a = i;
        *b = j;
        return true;
      }
    }
  return false;
}

bool Identische_Punkte(const Zug& p, const Zug& q, int* a, int* b) {
  for (int i = 0; i < p.n; ++i)
    for (int j = 0; j < q.n; ++j)
      if (Identisch(p.y[i], p.z[i], q.y[j], q.z[j])) {
        *a = i;
        *b = j;
        return true;
      }
  return false;
}

bool Schneidende_Strecken(const Zug& p, int* a, int* b) {
  for (int i = 0; i < p.Strecken(); ++i)
    for (int j = i + 1; j < p.Strecken(); ++j)
      if (p.Schnitt(i, p, j)) {
        *a = i;
        *b = j;
        return true;
      }
  return false;
}

bool Schneidende_Strecken(const Zug& p, const Zug& q, int* a, int* b) {
  for (int i = 0; i < p.Strecken(); ++i)
    for (int j = 0; j < q.Strecken(); ++j)
      if (p.Schnitt(i, q, j)) {
        *a = i;
        *b = j;
        return true;
      }
  return false;
}

// Checks a family of tables (openings, bar groups, runs): inside each table,
// then against every later one.  The texts take the numbers of the tables
// and points, from 1.
struct Familienmeldungen {
  const char* anzahl;          // fewer points than allowed (none: not checked)
  int mindestens;
  const char* identisch;       // table, point, point
  const char* schnitt;         // table, edge points, edge points
  const char* identisch_zwei;  // table, point, table, point
  const char* schnitt_zwei;    // table, edge points, table, edge points
};

int Pruefe_Familie(const std::vector<Zug>& zuege, const Familienmeldungen& m) {
  for (size_t t = 0; t < zuege.size(); ++t) {
    const Zug& p = zuege[t];
    const int nr = static_cast<int>(t) + 1;
    if (p.n == 0) continue;
    if (m.anzahl && p.n < m.mindestens) return Meldung("%s", m.anzahl);
    int a, b;
    if (Identische_Punkte(p, &a, &b)) return Meldung(m.identisch, nr, a + 1, b + 1);
    if (m.schnitt && Schneidende_Strecken(p, &a, &b))
      return Meldung(m.schnitt, nr, a + 1, p.Ende(a) + 1, b + 1, p.Ende(b) + 1);
    for (size_t u = t + 1; u < zuege.size(); ++u) {
      const Zug& q = zuege[u];
      const int nr2 = static_cast<int>(u) + 1;
      if (Identische_Punkte(p, q, &a, &b)) return Meldung(m.identisch_zwei, nr, a + 1, nr2, b + 1);
      if (m.schnitt_zwei && Schneidende_Strecken(p, q, &a, &b))
        return Meldung(m.schnitt_zwei, nr, a + 1, p.Ende(a) + 1, nr2, b + 1, q.Ende(b) + 1);
    }
  }
  return 0;
}

std::vector<Zug> Zuege(const double y[][POLYGON_PUNKTE_EINGABE], const double z[][POLYGON_PUNKTE_EINGABE],
                       const int anzahl[], int tabellen, bool geschlossen) {
  std::vector<Zug> zuege;
  for (int t = 0; t < tabellen; ++t)
    zuege.push_back({y[t], z[t], Begrenzt(anzahl[t], POLYGON_PUNKTE_EINGABE), geschlossen});
  return zuege;
}

// ---- model --------------------------------------------------------------------

struct Strecke {
  const Querschnittsknoten* a;
  const Querschnittsknoten* e;
};

bool Schnitt(const Strecke& s, const Strecke& t) {
  return Check_Strecken_Schnitt(s.a->y, s.a->z, s.e->y, s.e->z, t.a->y, t.a->z, t.e->y, t.e->z);
}

std::vector<Strecke> Flaechenkanten(const Querschnittsgruppe* g) {
  std::vector<Strecke> s;
  for (int i = 0; i < Count_Querschnittsflaeche_Kanten(g); ++i) {
    const Querschnittskante* k = Get_Querschnittsflaeche_Kante(g, i);
    if (k && k->anfang && k->ende) s.push_back({k->anfang, k->ende});
  }
  return s;
}

std::vector<Strecke> Linienglieder(const Querschnittsgruppe* g) {
  std::vector<Strecke> s;
  for (int i = 0; i < Count_Liniengruppe_Linien(g); ++i) {
    const Gruppenglied* m = Get_Liniengruppe_Linie(g, i);
    if (m && m->kante && m->kante->anfang && m->kante->ende) s.push_back({m->kante->anfang, m->kante->ende});
  }
  return s;
}

double Flaeche(const std::vector<Strecke>& kanten) {
  double s = 0.0;
  for (const Strecke& k : kanten) s += k.a->y * k.e->z - k.a->z * k.e->y;
  return s;
}

// The edges of an opening and, when its chain is not closed, the segment
// from the end of its last edge back to its first node.
std::vector<Strecke> Mit_Schluss(std::vector<Strecke> kanten) {
  if (!kanten.empty() && kanten.back().e != kanten.front().a) kanten.push_back({kanten.back().e, kanten.front().a});
  return kanten;
}

// Ray from P to a point 1 m right of the box and 0.99 m higher: an odd
// number of crossed edges means inside.
bool Innen(double y, double z, double y_max_cm, const std::vector<Strecke>& polygon) {
  const double y2 = y_max_cm * 0.01 + 1.0, z2 = z + 0.99;
  int n = 0;
  for (const Strecke& k : polygon) n += Check_Strecken_Schnitt(y, z, y2, z2, k.a->y, k.a->z, k.e->y, k.e->z);
  return n % 2 == 1;
}

}  // namespace

int Check_Strecken_Schnitt(double y1, double z1, double y2, double z2, double y3, double z3, double y4,
                           double z4) {
  if (std::min(y1, y2) + EPS > std::max(y3, y4) || std::min(y3, y4) + EPS > std::max(y1, y2)) return 0;
  if (std::min(z1, z2) + EPS > std::max(z3, z4) || std::min(z3, z4) + EPS > std::max(z1, z2)) return 0;
  const double d = (z2 - z1) * (y3 - y4) - (y2 - y1) * (z3 - z4);
  if (std::fabs(d) < EPS) return 0;
  const double a = (z3 - z4) * (y1 - y3) - (y3 - y4) * (z1 - z3);
  const double b = (y2 - y1) * (z1 - z3) - (z2 - z1) * (y1 - y3);
  if (d > 0.0) return EPS <= a && a <= d && EPS <= b && b <= d;
  return d <= a && a <= -EPS && d <= b && b <= -EPS;
}

int Check_Aussenberandung(const double y[], const double z[], int n, int* umkehrung) {
  const Zug p{y, z, Begrenzt(n, POLYGON_MAX_PUNKTE), true};
  *umkehrung = Umlaufflaeche(p) < 0.0 ? 1 : 0;
  if (!Datenpruefung) return 0;
  if (p.n < 3) return Meldung("%s", "Fehler: Anzahl Knoten < 3");
  int a, b;
  if (Identische_Punkte(p, &a, &b)) return Meldung("Fehler: Knoten %d und %d identisch", a + 1, b + 1);
  if (Schneidende_Strecken(p, &a, &b))
    return Meldung("Fehler: Linien %d-%d und %d-%d schneiden sich", a + 1, p.Ende(a) + 1, b + 1, p.Ende(b) + 1);
  return 0;
}

int Check_Aussparungen(const double y[][POLYGON_PUNKTE_EINGABE], const double z[][POLYGON_PUNKTE_EINGABE],
                       const int anzahl[POLYGON_MAX_AUSSPARUNGEN], int umkehrung[POLYGON_MAX_AUSSPARUNGEN]) {
  const std::vector<Zug> zuege = Zuege(y, z, anzahl, POLYGON_MAX_AUSSPARUNGEN, true);
  for (int j = 0; j < POLYGON_MAX_AUSSPARUNGEN; ++j) umkehrung[j] = Umlaufflaeche(zuege[j]) > 0.0 ? 1 : 0;
  if (!Datenpruefung) return 0;
  return Pruefe_Familie(zuege, {"Fehler: Anzahl Knoten < 3", 3, "Fehler: Aussparung %d - Knoten %d und %d identisch",
                                "Fehler: Aussparung %d/Linien %d-%d und %d-%d schneiden sich",
                                "Fehler: Aussparung %d/Knoten %d und Aussparung %d/Knoten %d identisch",
                                "Fehler: Aussparung %d/Linie %d-%d und Aussparung %d/Linie %d-%d schneiden sich"});
}

int Check_Einzelbewehrungsgruppen(const double y[][POLYGON_PUNKTE_EINGABE],
                                  const double z[][POLYGON_PUNKTE_EINGABE], const int anzahl[POLYGON_MAX_GRUPPEN]) {
  if (!Datenpruefung) return 0;
  return Pruefe_Familie(Zuege(y, z, anzahl, POLYGON_MAX_GRUPPEN, true),
                        {nullptr, 0, "Fehler: Punktgruppe %d/Knoten %d und %d identisch", nullptr,
                         "Fehler: Punktgruppe %d/Knoten %d und Punktgruppe %d/Knoten %d identisch", nullptr});
}

int Check_Linienbewehrung(const double y[][POLYGON_PUNKTE_EINGABE], const double z[][POLYGON_PUNKTE_EINGABE],
                          const int anzahl[POLYGON_MAX_GRUPPEN]) {
  if (!Datenpruefung) return 0;
  return Pruefe_Familie(
      Zuege(y, z, anzahl, POLYGON_MAX_GRUPPEN, false),
      {"Fehler: Anzahl Knoten < 2", 2, "Fehler: Liniengruppe %d - Knoten %d und %d identisch",
       "Fehler: Liniengruppe %d/Linien %d-%d und %d-%d schneiden sich",
       "Fehler: Liniengruppe %d/Knoten %d und Liniengruppe %d/Knoten %d identisch",
       "Fehler: Liniengruppe %d/Linie %d-%d und Liniengruppe %d/Linie %d-%d schneiden sich"});
}

int Check_Punktaussparungen(const double y[], const double z[], int n) {
  if (!Datenpruefung) return 0;
  const Zug p{y, z, Begrenzt(n, POLYGON_MAX_PUNKTE), true};
  int a, b;
  if (Identische_Punkte(p, &a, &b)) return Meldung("Fehler: Knoten %d und %d identisch", a + 1, b + 1);
  return 0;
}

int Check_Polygonmodell(BauteilZweiachsig* kopf, int detailliert) {
  const Querschnitt* q = kopf->querschnitt;
  const int n_auss = Get_Polygon_Aussparungen(kopf);
  const int n_einzel = Get_Polygon_Einzelgruppen(kopf);
  const int n_linien = Get_Polygon_Linienzuege(kopf);
  const int g_einzel = 1 + n_auss, g_linien = g_einzel + n_einzel;

  const std::vector<Strecke> rand = Flaechenkanten(Get_Querschnittsgruppe(q, 0));
  std::vector<std::vector<Strecke>> auss;
  for (int j = 0; j < n_auss; ++j) auss.push_back(Flaechenkanten(Get_Querschnittsgruppe(q, 1 + j)));
  std::vector<const Querschnittsgruppe*> einzel;
  for (int g = 0; g < n_einzel; ++g) einzel.push_back(Get_Querschnittsgruppe(q, g_einzel + g));
  std::vector<std::vector<Strecke>> linien;
  for (int r = 0; r < n_linien; ++r) linien.push_back(Linienglieder(Get_Querschnittsgruppe(q, g_linien + r)));

  const double s = Flaeche(rand);
  if (s < 0.0) return Meldung("%s", "Fehler: äußere Berandung - Fläche negativ");
  kopf->betonflaeche = 0.5 * s;
  for (const std::vector<Strecke>& a : auss) {
    const double sa = Flaeche(a);
    if (sa > 0.0) return Meldung("%s", "Fehler: Aussparung - Fläche positiv");
    kopf->betonflaeche += 0.5 * sa;
  }
  if (kopf->betonflaeche < 0.0) return Meldung("%s", "Fehler: Betonfläche negativ");

  // Corners and bars exactly; a run counts its points.
  size_t knoten = rand.size();
  for (const std::vector<Strecke>& a : auss) knoten += a.size();
  for (const Querschnittsgruppe* g : einzel) knoten += Count_Punktgruppe_Punkte(g);
  for (const std::vector<Strecke>& l : linien) knoten += l.empty() ? 0 : l.size() + 1;
  if (knoten > POLYGON_MAX_KNOTEN) return Meldung("Fehler: Anzahl Knoten > %d", POLYGON_MAX_KNOTEN);
  if (!detailliert) return 0;

  std::vector<std::vector<Strecke>> auss_zu;
  for (const std::vector<Strecke>& a : auss) auss_zu.push_back(Mit_Schluss(a));
  for (int j = 0; j < n_auss; ++j)
    for (const Strecke& k : auss_zu[j])
      for (const Strecke& r : rand)
        if (Schnitt(k, r)) return Meldung("Fehler: Aussparung %d schneidet den Betonquerschnitt", j + 1);
  for (int l = 0; l < n_linien; ++l)
    for (const Strecke& k : linien[l])
      for (const Strecke& r : rand)
        if (Schnitt(k, r)) return Meldung("Fehler: Linienbewehrung %d schneidet den Betonquerschnitt", l + 1);
  for (int l = 0; l < n_linien; ++l)
    for (const Strecke& k : linien[l])
      for (int j = 0; j < n_auss; ++j)
        for (const Strecke& a : auss_zu[j])
          if (Schnitt(k, a)) return Meldung("Fehler: Linienbewehrung %d schneidet Aussparung %d", l + 1, j + 1);

  const double y_max = kopf->y_max;
  for (int j = 0; j < n_auss; ++j) {
    if (auss[j].empty()) continue;
    const Querschnittsknoten* p = auss[j].front().a;
    if (!Innen(p->y, p->z, y_max, rand))
      return Meldung("Fehler Aussparung %d: Punkt liegt außerhalb des Betonquerschnitts", j + 1);
    for (int i = 0; i < n_auss; ++i)
      if (i != j && Innen(p->y, p->z, y_max, auss[i]))
        return Meldung("Fehler Aussparung %d: Punkt liegt innerhalb Aussparung %d", j + 1, i + 1);
  }
  for (int g = 0; g < n_einzel; ++g)
    for (int i = 0; i < Count_Punktgruppe_Punkte(einzel[g]); ++i) {
      const Gruppenglied* m = Get_Punktgruppe_Punkt(einzel[g], i);
      if (!m || !m->knoten) continue;
      if (!Innen(m->knoten->y, m->knoten->z, y_max, rand))
        return Meldung("Fehler: Einzelstahl %d liegt außerhalb des Betonquerschnitts", g + 1);
      for (int j = 0; j < n_auss; ++j)
        if (Innen(m->knoten->y, m->knoten->z, y_max, auss[j]))
          return Meldung("Fehler: Einzelstahl %d liegt innerhalb Aussparung %d", g + 1, j + 1);
    }
  for (int l = 0; l < n_linien; ++l) {
    if (linien[l].empty()) continue;
    const Querschnittsknoten* p = linien[l].front().a;
    if (!Innen(p->y, p->z, y_max, rand))
      return Meldung("Fehler Flächenstahl %d: Punkt liegt außerhalb des Betonquerschnitts", l + 1);
    for (int j = 0; j < n_auss; ++j)
      if (Innen(p->y, p->z, y_max, auss[j]))
        return Meldung("Fehler Flächenstahl %d: Punkt liegt innerhalb Aussparung %d", l + 1, j + 1);
  }
  return 0;
}

int Check_Polygonquerschnitt(BauteilZweiachsig* kopf) {
  const auto ausserhalb = [](double wert, int maximum) { return !(wert >= 0.0 && wert < maximum + 1.0); };
  if (ausserhalb(kopf->hoehe, POLYGON_MAX_AUSSPARUNGEN) || ausserhalb(kopf->gurtdicke_oben, POLYGON_MAX_GRUPPEN) ||
      ausserhalb(kopf->gurtdicke_unten, POLYGON_MAX_GRUPPEN - Get_Polygon_Einzelgruppen(kopf)))
    return 1;
  for (int i = Get_Polygon_Aussparungen(kopf) + 1; i < ZWEIACHSIG_UMKEHRUNGEN; ++i) kopf->umkehrung[i] = 0;
  Calc_Polygonquerschnitt_Kennwerte(kopf);
  return Check_Polygonmodell(kopf, 0);
}
