#include "section/querschnittswerte.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "section/element_integration.h"
#include "section/linienabschnitte.h"
#include "section/querschnittszustand.h"
#include "section/schnittgroessen.h"

namespace {

const double PI = 4.0 * std::atan(1.0);

Integrand einheit(double eps0, double kappa, int art, double offset, double amplitude, double parameter) {
  Integrand r{};
  r.ebene = Dehnungsebene{0.0, eps0, kappa};
  r.anzahl = 1;
  Linienabschnitt& a = r.abschnitt[0];
  a.von = 0.0;
  a.bis = OFFENE_GRENZE;
  a.art = art;
  a.offset = offset;
  a.amplitude = amplitude;
  a.skala = 1.0;
  a.parameter = parameter;
  for (int i = 1; i < MAX_LINIENABSCHNITTE; ++i) {
    r.abschnitt[i] = Linienabschnitt{};
    r.abschnitt[i].skala = 1.0;
    r.abschnitt[i].art = ABSCHNITT_LEER;
  }
  return r;
}

// Stress 1 everywhere, and stress = y'.
const Integrand Einheitsintegrand_Flaeche = einheit(1.0, 0.0, ABSCHNITT_KONSTANT, 1.0, 0.0, 0.0);
const Integrand Einheitsintegrand_Linear = einheit(0.0, 1.0, ABSCHNITT_LINEAR, 0.0, 1.0, 1.0);

bool ausgewaehlt(const Querschnittsgruppe* g, int maske) {
  int typ = Linie_Typ(g->linie);
  if (typ == LINIE_BETON) return maske & QW_BETON;
  if (typ == LINIE_STAHL) return maske & (g->bemessung ? QW_STAHL_BEMESSUNG : QW_STAHL_FEST);
  return maske & QW_SONSTIGE;
}

int integriere(const Integrand* tab, const Querschnittsgruppe* g, double f, Schnittgroessenintegral* I,
               int flags = INTEGRATION_KRAEFTE) {
  *I = Schnittgroessenintegral{};
  return Integrate_Gruppe_Dehnung(tab, tab->ebene.eps0, tab->ebene.kappa, g, f, I, flags);
}

// The values of a point group with the unit stress and with the stress
// y', by the operations the element integrator does with these two tables
// (stress offset + amplitude * shape, tangent 1), without the integrator:
// the same numbers to the last bit.
void punktgruppe(const Querschnittsgruppe* g, double f, int stufe, Querschnittswerte* e) {
  const int n = g->glieder.count;
  void* const* glieder = g->glieder.items;
  // Unit stress: N, My, Mz; stress y': My, Mz and the stiffness by the z'-curvature.
  double N = 0.0, My = 0.0, Mz = 0.0, Myy = 0.0, Mzy = 0.0, Mkz = 0.0;
  for (int i = 0; i < n; ++i) {
    const Gruppenglied* m = static_cast<const Gruppenglied*>(glieder[i]);
    if (!m || !m->knoten) continue;
    const double y = m->knoten->y_bezug, z = m->knoten->z_bezug;
    const double A = f * m->wert;
    // A strain beyond the single segment of a unit table (not finite) adds nothing.
    if (OFFENE_GRENZE >= 1.0 + 0.0 * y) {
      N += A * 1.0;
      My += A * (1.0 * z);
      Mz -= A * (1.0 * y);
    }
    const double eps = 0.0 + 1.0 * y;
    if (OFFENE_GRENZE >= eps) {
      const double sigma = 1.0 * ((eps - 0.0) * 1.0) + 0.0;
      Myy += A * (sigma * z);
      Mzy -= A * (sigma * y);
      Mkz += A * ((1.0 * z) * z);
    }
  }
  e->A += N;
  if (stufe >= 1) {
    e->ys += -Mz;
    e->zs += My;
  }
  if (stufe < 2) return;
  e->Iz0 += -Mzy;
  e->Iyz0 += Myy;
  e->Iy0 += Mkz;
}

}  // namespace

int Calc_Querschnittswerte_Gruppe(Querschnitt* q, Querschnittsgruppe* g, int stufe, Querschnittswerte* e) {
  if (!q || !g || !e) return 0;
  double f = g->flaechenfaktor;
  if (f == 0.0) return 1;
  if (g->art < GRUPPE_PUNKTE || g->art > GRUPPE_LINIEN) return 0;
  if (g->art == GRUPPE_PUNKTE && Get_Schnittgroessen_Weg() == Schnittgroessen_Weg::Direkt) {
    punktgruppe(g, f, stufe, e);
    return 1;
  }
  Schnittgroessenintegral I;
  if (!integriere(&Einheitsintegrand_Flaeche, g, f, &I)) return 0;
  e->A += I.w[SG_N];
  if (stufe >= 1) {
    e->ys += -I.w[SG_MZ];
    e->zs += I.w[SG_MY];
  }
  if (stufe < 2) return 1;
  // Stress y' with the tangent 1: the forces give int y'^2 and int y'z', the
  // stiffness by the curvature along z' gives int z'^2.  Points, lines and
  // polygon edges integrate all three exactly, so the model need not be
  // turned for the last one.
  bool kreis = g->art == GRUPPE_KREIS;
  if (!integriere(&Einheitsintegrand_Linear, g, f, &I,
                  kreis ? INTEGRATION_KRAEFTE : INTEGRATION_KRAEFTE | INTEGRATION_STEIFIGKEIT))
    return 0;
  e->Iz0 += -I.w[SG_MZ];
  e->Iyz0 += I.w[SG_MY];
  if (!kreis) {
    e->Iy0 += I.w[SG_MY_KZ];
    return 1;
  }
  // A circle takes its second moments by a rule in the sweep angle, which
  // treats y'^2 and z'^2 differently.  Seen from axes turned by 90 degrees
  // (y'' = z', z'' = -y') int z'^2 is int y''^2 and comes from the same rule
  // as int y'^2, so a circle stays round.
  if (!g->mittelpunkt) return 1;
  Querschnittsknoten mitte = *g->mittelpunkt;
  mitte.y_bezug = g->mittelpunkt->z_bezug;
  mitte.z_bezug = -g->mittelpunkt->y_bezug;
  Querschnittsgruppe gedreht{};
  gedreht.art = GRUPPE_KREIS;
  gedreht.linie = g->linie;
  gedreht.mittelpunkt = &mitte;
  gedreht.radius = g->radius;
  if (!integriere(&Einheitsintegrand_Linear, &gedreht, f, &I)) return 0;
  e->Iy0 += -I.w[SG_MZ];
  return 1;
}

namespace {

// What the values of a selection come from, word by word: the selection,
// the level and the path, then for every selected group its area factor,
// kind and count and for every member the node coordinates in the
// reference system and the member's value, in the order the sums take
// them.  Equal words give equal values, whichever model they come from.
// `nimm` takes one word and returns false to stop the walk.
template <class Nimm>
[[gnu::always_inline]] inline bool gehe_eingaben(const Querschnitt* q, int maske, int stufe, Nimm&& nimm) {
  auto wort = [](double d) __attribute__((always_inline)) {
    std::uint64_t w;
    std::memcpy(&w, &d, sizeof w);
    return w;
  };
  auto knoten = [&](const Querschnittsknoten* k) __attribute__((always_inline)) {
    return nimm(wort(k->y_bezug)) && nimm(wort(k->z_bezug));
  };
  if (!nimm((std::uint64_t)(std::uint32_t)maske) || !nimm((std::uint64_t)stufe) ||
      !nimm((std::uint64_t)Get_Schnittgroessen_Weg()) || !nimm((std::uint64_t)q->gruppen.count))
    return false;
  for (int i = 0; i < q->gruppen.count; ++i) {
    const Querschnittsgruppe* g = static_cast<const Querschnittsgruppe*>(q->gruppen.items[i]);
    const bool mit = g && g->linie && ausgewaehlt(g, maske);
    if (!nimm(mit)) return false;
    if (!mit) continue;
    if (!nimm(wort(g->flaechenfaktor)) || !nimm((std::uint64_t)(std::uint32_t)g->art) ||
        !nimm((std::uint64_t)g->glieder.count))
      return false;
    switch (g->art) {
      case GRUPPE_PUNKTE:
        for (int j = 0; j < g->glieder.count; ++j) {
          const Gruppenglied* m = static_cast<const Gruppenglied*>(g->glieder.items[j]);
          const bool da = m && m->knoten;
          if (!nimm(da) || (da && (!knoten(m->knoten) || !nimm(wort(m->wert))))) return false;
        }
        break;
      case GRUPPE_FLAECHE:
        for (int j = 0; j < g->glieder.count; ++j) {
          const Querschnittskante* k = static_cast<const Querschnittskante*>(g->glieder.items[j]);
          const bool da = k && k->anfang && k->ende;
          if (!nimm(da) || (da && (!knoten(k->anfang) || !knoten(k->ende)))) return false;
        }
        break;
      case GRUPPE_KREIS:
        if (!nimm(g->mittelpunkt != nullptr) || !nimm(wort(g->radius)) || (g->mittelpunkt && !knoten(g->mittelpunkt)))
          return false;
        break;
      case GRUPPE_LINIEN:
        for (int j = 0; j < g->glieder.count; ++j) {
          const Gruppenglied* m = static_cast<const Gruppenglied*>(g->glieder.items[j]);
          const bool da = m && m->kante && m->kante->anfang && m->kante->ende;
          if (!nimm(da) || (da && (!nimm(wort(m->wert)) || !knoten(m->kante->anfang) || !knoten(m->kante->ende))))
            return false;
        }
        break;
      default:
        break;
    }
  }
  return true;
}

// The last values computed on this thread with what they came from; the
// searches ask for the same ones of an unchanged model again and again.
struct Gemerkte_Werte {
  std::vector<std::uint64_t> eingaben;
  Querschnittswerte werte{};
  int ok = 0;
};
constexpr int GEMERKTE_ANZAHL = 4;
thread_local Gemerkte_Werte gemerkt[GEMERKTE_ANZAHL];
thread_local int gemerkt_naechster = 0;

bool gleiche_eingaben(const Querschnitt* q, int maske, int stufe, const Gemerkte_Werte& m) {
  // Every count comes before what it counts, so while the words agree the
  // walk takes as many as were kept and never reads past them.
  if (m.eingaben.empty()) return false;
  const std::uint64_t* p = m.eingaben.data();
  auto gleich = [&](std::uint64_t w) __attribute__((always_inline)) { return *p++ == w; };
  return gehe_eingaben(q, maske, stufe, gleich);
}

int rechne(Querschnitt* q, int maske, int stufe, Querschnittswerte* e) {
  int ok = 1;
  for (int i = 0; i < q->gruppen.count; ++i) {
    Querschnittsgruppe* g = static_cast<Querschnittsgruppe*>(q->gruppen.items[i]);
    if (!g || !g->linie || !ausgewaehlt(g, maske)) continue;
    if (!Calc_Querschnittswerte_Gruppe(q, g, stufe, e)) ok = 0;
  }
  if (e->A != 0.0) {
    e->ys /= e->A;
    e->zs /= e->A;
  }
  if (stufe >= 2) {
    double a = e->Iy0 - e->A * e->zs * e->zs;
    double b = e->Iz0 - e->A * e->ys * e->ys;
    double c = e->Iyz0 - e->A * e->ys * e->zs;
    if (std::fabs(c) <= 1e-6 * (std::fabs(a) + std::fabs(b))) {
      e->I1 = a;
      e->I2 = b;
      e->phi = 0.0;
    } else {
      double R = std::sqrt((a - b) * (a - b) + 4 * c * c);
      e->I1 = (a + b + R) / 2;
      e->I2 = (a + b - R) / 2;
      e->phi = 0.5 * std::atan2(-2 * c, a - b);
      if (e->phi > PI / 4) {
        std::swap(e->I1, e->I2);
        e->phi -= PI / 2;
      } else if (e->phi < -PI / 4) {
        std::swap(e->I1, e->I2);
        e->phi += PI / 2;
      }
    }
  }
  return ok;
}

}  // namespace

int Calc_Querschnittswerte(Querschnitt* q, int maske, int stufe, Querschnittswerte* e) {
  if (!e) return 0;
  *e = Querschnittswerte{};
  if (!q) return 0;
  if (stufe < 1) stufe = 1000;
  Update_Querschnitt(q, 0);
  for (const Gemerkte_Werte& m : gemerkt)
    if (gleiche_eingaben(q, maske, stufe, m)) {
      *e = m.werte;
      return m.ok;
    }
  const int ok = rechne(q, maske, stufe, e);
  Gemerkte_Werte& m = gemerkt[gemerkt_naechster];
  gemerkt_naechster = (gemerkt_naechster + 1) % GEMERKTE_ANZAHL;
  m.eingaben.clear();
  gehe_eingaben(q, maske, stufe, [&](std::uint64_t w) {
    m.eingaben.push_back(w);
    return true;
  });
  m.werte = *e;
  m.ok = ok;
  return ok;
}
