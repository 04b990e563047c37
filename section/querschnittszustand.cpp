/*
 * Keeps a pointer to the current section, maintains the data derived from its nodes and lines, and
 * starts the state computations on it. A section must be registered before
 * Calc_Querschnittszustand can work; that function marks the derived data as stale and passes the
 * input on to the computation chosen by the mode. Status bits in the section record which derived
 * data are valid, and Prepare_Querschnitt rebuilds what is missing. The setters for materials and
 * area factors return the previous values, so a caller can change them for a while and put them
 * back.
 */
#include "section/querschnittszustand.h"

#include <cmath>
#include <cstring>

#include "section/linienabschnitte.h"
#include "section/querschnittswerte.h"
#include "section/zustandsmodi.h"

// Stands for an unbounded strain. Inside Calc_Querschnittszustand the same name is a local force
// triple that hides this one.
static const double F = OFFENE_GRENZE;

// ---- current section ---------------------------------------------------------

static Querschnitt* aktueller_querschnitt = nullptr;
static int querschnitt_registriert = 0;

// Stores the pointer without taking ownership, so the section must outlive its registration. With
// ersetzen set and q null the old registration is removed and the result is 0; without ersetzen a
// non-null q still takes the place of the old one.
int Set_Aktueller_Querschnitt(const char*, const char*, double, Querschnitt* q, int, int ersetzen) {
  if (ersetzen && querschnitt_registriert) Clear_Aktueller_Querschnitt();
  if (!q) return 0;
  aktueller_querschnitt = q;
  querschnitt_registriert = 1;
  return 1;
}

int Clear_Aktueller_Querschnitt() {
  if (!querschnitt_registriert) return 0;
  aktueller_querschnitt = nullptr;
  querschnitt_registriert = 0;
  return 1;
}

Querschnitt* Get_Aktueller_Querschnitt() { return querschnitt_registriert ? aktueller_querschnitt : nullptr; }

// ---- group switches ----------------------------------------------------------

void Get_Gruppe_Werkstoffwerte(const Querschnittsgruppe* g, double werte[ANZAHL_LINIENPARAMETER]) {
  if (!werte) return;
  // No group at all means the library line "B35"; a group without a line gives zeros.
  const Spannungsdehnungslinie* l = g ? g->linie : Find_Spannungsdehnungslinie_Bibliothek("B35");
  if (!l) {
    for (int i = 0; i < ANZAHL_LINIENPARAMETER; ++i) werte[i] = 0.0;
    return;
  }
  memcpy(werte, l->parameter, sizeof(l->parameter));
}

void Set_Gruppe_Werkstoffwerte(Querschnittsgruppe* g, const double* neu,
                               double vorher[ANZAHL_LINIENPARAMETER]) {
  // The old values are saved before the new ones are written, so neu and vorher must be different
  // buffers. The parameters belong to the line, so other groups using it change too. The status
  // bits stay as they are; strain limits computed earlier need Invalidate_Querschnitt.
  Get_Gruppe_Werkstoffwerte(g, vorher);
  if (g && g->linie && neu) memcpy(g->linie->parameter, neu, sizeof(g->linie->parameter));
}

Bewehrungsfaktor Get_Gruppe_Bewehrungsfaktor(const Querschnittsgruppe* g) {
  if (!g) return Bewehrungsfaktor{0, 1.0};
  return Bewehrungsfaktor{g->bemessung, g->flaechenfaktor};
}

Bewehrungsfaktor Set_Gruppe_Bewehrungsfaktor(Querschnittsgruppe* g, const Bewehrungsfaktor* neu) {
  // Nothing is changed here, and the neutral factor 1.0 is returned instead of an old value.
  if (!g || !neu) return Bewehrungsfaktor{0, 1.0};
  Bewehrungsfaktor alt = Get_Gruppe_Bewehrungsfaktor(g);
  g->bemessung = neu->bemessung;
  g->flaechenfaktor = neu->flaechenfaktor;
  return alt;
}

// ---- derived data ------------------------------------------------------------

int Invalidate_Querschnitt(Querschnitt* q, int maske) {
  if (!q) return 0;
  // Just the low three bits can be cleared: a mask of 0xFF has the same effect as 7.
  q->status &= ~(maske & 7);
  return 1;
}

int Prepare_Querschnitt(Querschnitt* q, int ungueltig) {
  if (!q) return 0;
  q->status &= ~(ungueltig & 7);
  int ok = 1;
  // The nodes are also transformed again when the reference system differs from the one last used,
  // so changing it needs no invalidation. A failed step does not keep the later ones from running;
  // it only makes the result 0.
  if (!(q->status & QS_KNOTEN_TRANSFORMIERT) ||
      memcmp(&q->bezug, &q->bezug_benutzt, sizeof(Bezugssystem)) != 0) {
    if (!Transform_Querschnittsknoten(q)) ok = 0;
  }
  if (!(q->status & QS_GRENZEN_AKTUELL) && !Calc_Dehnungsgrenzen_Querschnitt(q)) ok = 0;
  if (!(q->status & QS_ABSCHNITTE_AKTUELL) && !Build_Linienabschnitte_Querschnitt(q)) ok = 0;
  return ok;
}

int Transform_Querschnittsknoten(Querschnitt* q) {
  if (!q) return 0;
  double c = std::cos(q->bezug.winkel), s = std::sin(q->bezug.winkel);
  double y0 = q->bezug.y0, z0 = q->bezug.z0;
  for (int i = 0; i < q->knoten.count; ++i) {
    Querschnittsknoten* k = static_cast<Querschnittsknoten*>(q->knoten.items[i]);
    if (!k) continue;
    // Shift to the new origin, then turn the axes by winkel: with the origin at zero and 90
    // degrees, the node (1, 0) gets the reference coordinates (0, -1).
    double dy = k->y - y0, dz = k->z - z0;
    k->y_bezug = c * dy + s * dz;
    k->z_bezug = c * dz - s * dy;
  }
  // Prepare_Querschnitt compares against this copy to see whether the coordinates are still
  // current.
  q->bezug_benutzt = q->bezug;
  q->status |= QS_KNOTEN_TRANSFORMIERT;
  return 1;
}

int Get_Dehnungsgrenzen(const Spannungsdehnungslinie* l, double* unten, double* oben) {
  if (!l || !unten || !oben) return 0;
  double eu = std::fabs(l->parameter[P_EPS_U]);
  // For a line that is neither concrete nor steel the sign of P_EPS_U decides: -3.5 gives the
  // concrete class with limits -3.5 and open, 25 the steel class with -25 and 25.
  int typ = Linie_Typ(l);
  int klasse = typ == LINIE_BETON || typ == LINIE_STAHL ? typ
               : l->parameter[P_EPS_U] < 0          ? LINIE_BETON
                                                    : LINIE_STAHL;
  *unten = -eu;
  *oben = klasse == LINIE_BETON ? F : eu;
  return klasse;
}

int Calc_Dehnungsgrenzen_Querschnitt(Querschnitt* q) {
  if (!q) return 0;
  // The ranges start reversed so that the first line of a class sets both ends; further lines can
  // only widen them.
  double b_min = F, b_max = -F, s_min = F, s_max = -F;
  bool beton = false, stahl = false;
  for (int i = 0; i < q->linien.count; ++i) {
    const Spannungsdehnungslinie* l = static_cast<const Spannungsdehnungslinie*>(q->linien.items[i]);
    double unten, oben;
    int klasse = Get_Dehnungsgrenzen(l, &unten, &oben);
    if (klasse == LINIE_BETON) {
      beton = true;
      if (unten < b_min) b_min = unten;
      // The upper value for concrete is P_EPS_D, because the upper limit returned for this class
      // is open.
      if (l->parameter[P_EPS_D] > b_max) b_max = l->parameter[P_EPS_D];
    } else if (klasse == LINIE_STAHL) {
      stahl = true;
      if (unten < s_min) s_min = unten;
      if (oben > s_max) s_max = oben;
    }
  }
  // A class that is absent borrows the range of the other, which keeps its reversed start values
  // out of the section. With steel of limit 25 alone, eps_cu becomes -25 and eps_c2 becomes 25.
  if (!beton && !stahl) {
    b_min = b_max = s_min = s_max = 0.0;
  } else if (!beton) {
    b_min = s_min;
    b_max = s_max;
  } else if (!stahl) {
    s_min = b_min;
    s_max = b_max;
  }
  q->grenze_frei = 0.0;
  q->eps_cu = b_min;
  q->eps_c2 = b_max;
  q->eps_s_min = s_min;
  q->eps_s_max = s_max;
  for (double& r : q->grenze_rest) r = 0.0;
  q->status |= QS_GRENZEN_AKTUELL;
  return 1;
}

int Invert_Bezugssystem(const Bezugssystem* quelle, Bezugssystem* ziel, int flags) {
  if (!quelle || !ziel) return 0;
  // Working on a copy allows quelle and ziel to be the same object.
  Bezugssystem s = *quelle;
  // Bit 0 asks for the inverse system; without it this is a plain copy. The origin (2, 0) with 90
  // degrees becomes (0, 2) with -90 degrees, which maps the transformed coordinates back.
  if (flags & 1) {
    double c = std::cos(s.winkel), n = std::sin(s.winkel);
    if (s.y0 != 0.0 || s.z0 != 0.0) {
      double y0 = -(c * s.y0 + n * s.z0);
      double z0 = -(c * s.z0 - n * s.y0);
      s.y0 = y0;
      s.z0 = z0;
    }
    s.winkel = -s.winkel;
  }
  *ziel = s;
  return 1;
}

int Set_Bezugssystem(Querschnitt* q, const Bezugssystem* s, int flags) {
  if (!q || !s) return 0;
  // Only bezug changes here; the node coordinates follow at the next Prepare_Querschnitt.
  return Invert_Bezugssystem(s, &q->bezug, flags);
}

int Set_Bezugssystem_Werte(Querschnitt* q, double y0, double z0, double winkel, int flags) {
  Bezugssystem s{y0, z0, winkel};
  return Set_Bezugssystem(q, &s, flags);
}

// ---- state computation ---------------------------------------------------------

int Calc_Querschnittszustand(int modus, const double* ein, Querschnittszustand* z) {
  if (!z) return 0;
  *z = Querschnittszustand{};
  Querschnitt* q = Get_Aktueller_Querschnitt();
  if (!q || !ein) return 0;
  // Materials or factors may have been changed without touching the status, so all derived data
  // are dropped first.
  Invalidate_Querschnitt(q, 7);
  const double rad = std::atan(1.0) / 45.0;
  int ok = 0;
  switch (modus) {
    case 1:
    case 5: {
      // The angle comes in degrees: 90 becomes about 1.5708. These two modes read four values from
      // ein, modes 2 and 3 read three, and mode 4 reads six.
      double kante[3] = {ein[0] * rad, ein[1], ein[2]};
      int auswahl = ein[3] == 1.0 ? 16 : 32;
      ok = modus == 1 ? Calc_Zustand_Schnittgroessen(q, kante, auswahl, z) : Calc_Zustand_Hebelarm(q, kante, auswahl, z);
      break;
    }
    case 2:
    case 3: {
      z->N_gegeben = ein[0], z->My_gegeben = ein[1], z->Mz_gegeben = ein[2];
      Schnittgroessen F{ein[0], ein[1], ein[2]};
      ok = modus == 2 ? Calc_Zustand_Dehnungszustand(q, &F, z) : Calc_Zustand_Sicherheit(q, &F, z);
      break;
    }
    case 4: {
      z->N_gegeben = ein[0], z->My_gegeben = ein[1], z->Mz_gegeben = ein[2];
      Querschnittswerte as, ac;
      Calc_Querschnittswerte(q, QW_STAHL_BEMESSUNG, 0, &as);
      Calc_Querschnittswerte(q, QW_BETON, 0, &ac);
      // Without flagged reinforcement there is nothing to design.
      if (as.A <= 0) break;
      // ein[4] is a percentage of the concrete area, turned into a factor on the flagged steel: 1
      // with areas 0.18 and 0.0009 gives 2. The break above prevents a division by zero and leaves
      // ok at 0.
      Bemessungsvorgaben v{ein[4] * 0.01 * ac.A / as.A, ein[5] * ac.A * 100, as.A, ein[3]};
      Schnittgroessen F{ein[0], ein[1], ein[2]};
      ok = Calc_Zustand_Bemessung(q, &F, &v, z);
      break;
    }
    default:
      break;
  }
  // A failed computation or an unknown mode returns an all-zero state, including the given forces
  // stored earlier.
  if (!ok) {
    *z = Querschnittszustand{};
    return 0;
  }
  return 1;
}
