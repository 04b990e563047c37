// A model's groups flattened for the evaluations of one search: every
// member's node coordinates relative to the model's reference point in one
// array, so that an integration or a strain utilisation reads them in a row
// instead of through the member and node records.  The evaluations give the
// numbers of the model's own to the last bit: the same coordinates in the
// same order through the same arithmetic.
//
// A search that evaluates one model many times without changing it builds
// one and holds it active (Kompaktmodell_Aktiv) while its solver runs;
// Calc_Schnittgroessen_Gesamt and Calc_Dehnungsausnutzung (and their
// relatives) then read it for that model.  The nodes, the members of the
// groups and the reference system must not change while it is active; the
// groups' lines, factors and design flags are read from the model as ever.
// Internal to the section engine.
#pragma once

#include <vector>

#include "section/querschnitt.h"

// One member: the coordinates of its node (a bar, a circle's centre) or of
// the two ends of its edge, relative to the reference point, and its value
// (bar area, line thickness).
struct Kompaktelement {
  double y1, z1, y2, z2, wert;
};

struct Kompaktgruppe {
  Querschnittsgruppe* gruppe;  // null for a null group (it fails as on the model)
  int anfang, anzahl;          // its members in the element array
  // The members hold every node the group's extent is taken over (no
  // member with one end missing); otherwise the extent is taken on the model.
  bool bereich_vollstaendig;
};

struct Kompaktmodell {
  const Querschnitt* modell = nullptr;
  double y0 = 0.0, z0 = 0.0, winkel = 0.0;  // the reference system it was built in
  std::vector<Kompaktgruppe> gruppen;
  std::vector<Kompaktelement> elemente;
  // The extreme coordinates of the limit planes' probe (strain 0, curvature
  // 1) at the angle last asked for: a limit-parameter search asks for many
  // planes at one angle.
  mutable double probe_winkel = 0.0;
  mutable double probe[3] = {0.0, 0.0, 0.0};  // concrete min, concrete max, steel max
  mutable bool probe_gueltig = false;
};

// Builds m from q (its derived data brought up to date first): false, with m
// left for no model, where the direct integration does not apply (null
// model, a law table of its own, the turned integration path chosen).
bool Baue_Kompaktmodell(Querschnitt* q, Kompaktmodell* m);

namespace kompaktmodell_intern {
// The active flattened model of the thread, or null.
inline thread_local const Kompaktmodell* aktiv = nullptr;
}  // namespace kompaktmodell_intern

// The flattened model that the evaluations of q read, or null: the active
// one when it was built from q in q's present reference system.  Inline:
// every evaluation asks.
inline const Kompaktmodell* Kompaktmodell_Fuer(const Querschnitt* q) {
  const Kompaktmodell* m = kompaktmodell_intern::aktiv;
  if (!m || !q || m->modell != q || q->gesetze) return nullptr;
  if (m->y0 != q->bezug.y0 || m->z0 != q->bezug.z0 || m->winkel != q->bezug.winkel) return nullptr;
  if (m->gruppen.size() != static_cast<size_t>(q->gruppen.count)) return nullptr;
  return m;
}

// Holds a flattened model active for its lifetime (the one before comes
// back after it).  A model that could not be built is not made active.
class Kompaktmodell_Aktiv {
 public:
  explicit Kompaktmodell_Aktiv(const Kompaktmodell* m);
  ~Kompaktmodell_Aktiv();
  Kompaktmodell_Aktiv(const Kompaktmodell_Aktiv&) = delete;
  Kompaktmodell_Aktiv& operator=(const Kompaktmodell_Aktiv&) = delete;

 private:
  const Kompaktmodell* vorher_;
};

// A search's flattened model of q, active for the guard's lifetime, unless
// one of q is active already (an enclosing search's).  The models come from
// a pool of the thread's, one a level of nested searches, whose arrays keep
// their room from search to search.
class Kompaktmodell_Suche {
 public:
  explicit Kompaktmodell_Suche(Querschnitt* q);
  ~Kompaktmodell_Suche();
  Kompaktmodell_Suche(const Kompaktmodell_Suche&) = delete;
  Kompaktmodell_Suche& operator=(const Kompaktmodell_Suche&) = delete;

 private:
  bool eigenes_ = false;
  const Kompaktmodell* vorher_ = nullptr;
};
