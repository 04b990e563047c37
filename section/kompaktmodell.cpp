#include "section/kompaktmodell.h"

#include <memory>

#include "section/querschnittszustand.h"
#include "section/schnittgroessen.h"

namespace {

using kompaktmodell_intern::aktiv;

// The models of the searches in progress, innermost last, and those kept
// for the next searches (their arrays keep their room).
thread_local std::vector<std::unique_ptr<Kompaktmodell>> vorrat;
thread_local size_t belegt = 0;

}  // namespace

bool Baue_Kompaktmodell(Querschnitt* q, Kompaktmodell* m) {
  if (!m) return false;
  m->modell = nullptr;
  m->probe_gueltig = false;
  m->gruppen.clear();
  m->elemente.clear();
  if (!q || q->gesetze || Get_Schnittgroessen_Weg() != Schnittgroessen_Weg::Direkt) return false;
  if ((q->status & 7) != 7) Update_Querschnitt(q, 0);
  const double y0 = q->bezug.y0, z0 = q->bezug.z0;
  auto element = [&](const Querschnittsknoten* a, const Querschnittsknoten* b, double wert) {
    m->elemente.push_back(Kompaktelement{a->y - y0, a->z - z0, b ? b->y - y0 : 0.0, b ? b->z - z0 : 0.0, wert});
  };
  int elemente = 0;
  for (int i = 0; i < q->gruppen.count; ++i) {
    const Querschnittsgruppe* g = static_cast<const Querschnittsgruppe*>(q->gruppen.items[i]);
    if (g) elemente += g->art == GRUPPE_KREIS ? 1 : g->glieder.count;
  }
  m->gruppen.reserve(q->gruppen.count);
  m->elemente.reserve(elemente);
  for (int i = 0; i < q->gruppen.count; ++i) {
    Querschnittsgruppe* g = static_cast<Querschnittsgruppe*>(q->gruppen.items[i]);
    Kompaktgruppe k{g, static_cast<int>(m->elemente.size()), 0, true};
    if (g) {
      switch (g->art) {
        case GRUPPE_PUNKTE:
          for (int j = 0; j < g->glieder.count; ++j) {
            const Gruppenglied* e = static_cast<const Gruppenglied*>(g->glieder.items[j]);
            if (e && e->knoten) element(e->knoten, nullptr, e->wert);
          }
          break;
        case GRUPPE_FLAECHE:
          for (int j = 0; j < g->glieder.count; ++j) {
            const Querschnittskante* e = static_cast<const Querschnittskante*>(g->glieder.items[j]);
            if (!e) continue;
            if (e->anfang && e->ende) element(e->anfang, e->ende, 0.0);
            else if (e->anfang || e->ende) k.bereich_vollstaendig = false;
          }
          break;
        case GRUPPE_KREIS:
          if (g->mittelpunkt) element(g->mittelpunkt, nullptr, g->radius);
          break;
        case GRUPPE_LINIEN:
          for (int j = 0; j < g->glieder.count; ++j) {
            const Gruppenglied* e = static_cast<const Gruppenglied*>(g->glieder.items[j]);
            if (!e || !e->kante) continue;
            if (e->kante->anfang && e->kante->ende) element(e->kante->anfang, e->kante->ende, e->wert);
            else if (e->kante->anfang || e->kante->ende) k.bereich_vollstaendig = false;
          }
          break;
        default:
          break;
      }
    }
    k.anzahl = static_cast<int>(m->elemente.size()) - k.anfang;
    m->gruppen.push_back(k);
  }
  m->modell = q;
  m->y0 = y0, m->z0 = z0, m->winkel = q->bezug.winkel;
  return true;
}

Kompaktmodell_Aktiv::Kompaktmodell_Aktiv(const Kompaktmodell* m) : vorher_(aktiv) {
  if (m && m->modell) aktiv = m;
}

Kompaktmodell_Aktiv::~Kompaktmodell_Aktiv() { aktiv = vorher_; }

Kompaktmodell_Suche::Kompaktmodell_Suche(Querschnitt* q) {
  if (!q || Kompaktmodell_Fuer(q)) return;
  if (belegt == vorrat.size()) vorrat.push_back(std::make_unique<Kompaktmodell>());
  Kompaktmodell* m = vorrat[belegt].get();
  if (!Baue_Kompaktmodell(q, m)) return;
  ++belegt;
  eigenes_ = true;
  vorher_ = aktiv;
  aktiv = m;
}

Kompaktmodell_Suche::~Kompaktmodell_Suche() {
  if (!eigenes_) return;
  aktiv = vorher_;
  --belegt;
}
