/*
 * Designs headed-stud punching reinforcement for one loaded area by the DIN 1045 shear stresses.
 * The column outline and its free edges are first sorted into an interior, edge or corner case,
 * from which closed formulas give the required stud extent and the plain lengths of the inner and
 * outer sections. The extent is rounded up to a table row, and that tabulated extent, not the
 * required one, fixes the outer section. Both sections are then built again as clockwise chains of
 * lines and arcs and measured in small steps, leaving out what openings shadow. Stresses and
 * safety ratios use these measured lengths.
 */
#include "punching/durchstanz_duebel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/meldung.h"

// The rows must stay in ascending order of bereich, since the search takes the first one that is
// large enough. The extents are multiples of d and rise by 0.7 from row to row.
const Duebeleintrag DUEBELTABELLE[DUEBEL_EINTRAEGE] = {
    {2, 1.05, 1, 0, 2, 0}, {3, 1.75, 0, 1, 2, 1}, {4, 2.45, 2, 0, 2, 2}, {5, 3.15, 1, 1, 2, 3}, {6, 3.85, 0, 2, 2, 4},
};

namespace {

constexpr double PI = 3.14159265358979323846;
// Sampling step along the chains. A smaller step sharpens the shadow limits and the rounding at
// segment ends, but costs proportionally more angle tests.
constexpr double SCHRITT = 0.01;
constexpr double FERN = RUNDSCHNITT_OFFEN;

// Edge distances of the column position (the other direction has no edge).
void Randabstaende(const DurchstanzGeometrie* g, int i, double* ex, double* ey) {
  const int lage = g->lage[i];
  *ex = lage == LAGE_Y_RAND || lage == LAGE_ECKE ? g->randabstand_x[i] : FERN;
  *ey = lage == LAGE_X_RAND || lage == LAGE_ECKE ? g->randabstand_y[i] : FERN;
}

// The quantities of the extent and of the plain lengths.
struct Duebelgeometrie {
  int form = FORM_RECHTECKSTUETZE;
  int fall = 0;  // 0 interior, 1 edge along A (circle: edge), 2 edge along B, 3 corner
  double A = 0.0, B = 0.0, eA = FERN, eB = FERN;  // rectangle: larger / smaller side
  double D = 0.0, e = FERN;                        // circle: diameter, nearer edge
  double ex = FERN, ey = FERN;
  // Used for the plain lengths only; the wall chains run along the full b_x. For b_x = 1.0 and b_y
  // = 0.3 the plain length counts a = 0.6.
  double a = 0.0;  // walls: min(b_x, 2 b_y)
  int lage = DUEBEL_INNEN;
};

// An edge matters only within 5 d of the column face; with d = 0.2 an edge 1.2 away is ignored and
// one 0.8 away counts. Walls return early, because their case follows from the form alone, so fall
// keeps its default and must not be read for them.
Duebelgeometrie Geometrie(int i, const DurchstanzGeometrie* g, double d) {
  Duebelgeometrie k;
  k.form = g->form[i];
  Randabstaende(g, i, &k.ex, &k.ey);
  const double bx = g->b_x[i], by = g->b_y[i], grenze = 5.0 * d;
  if (k.form == FORM_WANDENDE || k.form == FORM_WANDECKE) {
    k.a = std::min(bx, 2.0 * by);
    k.B = by;
    k.lage = k.form == FORM_WANDENDE ? DUEBEL_RAND_LINKS : DUEBEL_ECKE;
    return k;
  }
  if (k.form == FORM_RUNDSTUETZE) {
    k.D = bx;
    const bool fx = k.ex > grenze, fy = k.ey > grenze;
    k.fall = fx && fy ? 0 : (!fx && !fy ? 3 : 1);
    k.e = std::min(k.ex, k.ey);
  } else {
    k.A = bx;
    k.B = by;
    k.eA = k.ex;
    k.eB = k.ey;
    // The sides are sorted so that A is the larger one, and the edge distances must be swapped
    // with them, or the fall would refer to the wrong side. ex and ey stay unsorted.
    if (bx < by) {
      std::swap(k.A, k.B);
      std::swap(k.eA, k.eB);
    }
    if (k.eA > grenze && k.eB > grenze)
      k.fall = 0;
    else if (k.eB < grenze && grenze < k.eA)
      k.fall = 1;
    else if (k.eA < grenze && grenze < k.eB)
      k.fall = 2;
    else
      k.fall = 3;
  }
  // Here the unsorted distances decide, because the chains are drawn in the real x and y axes:
  // with a single near edge, the smaller distance tells whether it is the upper or the left one.
  k.lage = k.fall == 0 ? DUEBEL_INNEN : (k.fall == 3 ? DUEBEL_ECKE : (k.ex >= k.ey ? DUEBEL_RAND_OBEN : DUEBEL_RAND_LINKS));
  return k;
}

// Y and f of the outer section's length pi (Y + f l).
void Umfangswerte(const Duebelgeometrie& k, double d, double* Y, double* f) {
  if (k.form == FORM_WANDENDE) {
    *Y = 0.5 * (d + k.B) + k.a / PI;
    *f = 1.0;
  } else if (k.form == FORM_WANDECKE) {
    *Y = 0.25 * (d + k.a) + k.a / PI;
    *f = 0.5;
  } else if (k.form == FORM_RUNDSTUETZE) {
    switch (k.fall) {
      case 0: *Y = d + k.D; *f = 2.0; break;
      case 3: *Y = 0.25 * (d + k.D) + (k.D + k.ex + k.ey) / PI; *f = 0.5; break;
      default: *Y = 0.5 * (d + k.D) + (k.D + 2.0 * k.e) / PI; *f = 1.0; break;
    }
  } else {
    switch (k.fall) {
      case 0: *Y = d + k.B; *f = 2.0; break;
      case 1: *Y = 0.5 * (d + k.B) + (2.0 * k.eB + k.B) / PI; *f = 1.0; break;
      case 2: *Y = 0.5 * (d + k.B) + (2.0 * k.eA + k.A) / PI; *f = 1.0; break;
      default: *Y = 0.25 * (d + k.B) + (k.eA + k.eB + 0.5 * (k.A + k.B)) / PI; *f = 0.5; break;
    }
  }
}

// Angle phi of a circular section of radius r (half the diameter D + d of
// the plain length, or the chain's D/2 + d) cut by an edge at distance e
// from the column face: arccos(min(e + D/2, r/sqrt 2) / r).
double Kantenabstand_Kreis(double e, double D, double r) { return std::min(e + 0.5 * D, r / std::sqrt(2.0)); }

// The inner length runs d/2 outside the column, so full corner arcs add up to pi d, whereas the
// inner chain runs at the distance d. Near free edges u_a is the arc plus the straight legs to the
// edge, limited by counting those legs with at most one outer diameter (aussen).
void Grundlaengen(const Duebelgeometrie& k, double d, double t, double* u_i, double* u_a) {
  if (k.form == FORM_WANDENDE) {
    *u_i = 2.0 * k.a + k.B + 0.5 * PI * d;
    *u_a = k.a + 0.5 * PI * (k.B + d + 2.0 * t);
    return;
  }
  if (k.form == FORM_WANDECKE) {
    *u_i = 2.0 * k.a + 0.25 * PI * d;
    *u_a = k.a + 0.25 * PI * (k.a + d + 2.0 * t);
    return;
  }
  if (k.form == FORM_RUNDSTUETZE) {
    const double Dd = k.D + d, r = 0.5 * Dd, aussen = k.D + d + 2.0 * t;
    switch (k.fall) {
      case 0:
        *u_i = PI * Dd;
        *u_a = PI * aussen;
        break;
      case 3: {
        // Each distance is limited to r/sqrt 2, so phi does not fall below 45 degrees, and a far
        // edge leaves at most half of the circle here or three quarters in the single-edge case.
        const double phi = std::acos(
            std::min(1.0, (Kantenabstand_Kreis(k.ex, k.D, r) + Kantenabstand_Kreis(k.ey, k.D, r)) / Dd));
        *u_i = Dd * (0.75 * PI - phi);
        *u_a = std::min(0.25 * PI * aussen + k.ex + k.ey + k.D, (1.0 + 0.25 * PI) * aussen);
        break;
      }
      default: {
        const double phi = std::acos(std::min(1.0, 2.0 * Kantenabstand_Kreis(k.e, k.D, r) / Dd));
        *u_i = Dd * (PI - phi);
        *u_a = std::min(0.5 * PI * aussen + 2.0 * k.e + k.D, (1.0 + 0.5 * PI) * aussen);
        break;
      }
    }
    return;
  }
  const double aussen = k.B + d + 2.0 * t;
  // the arc part at a free edge at distance e (edge or corner)
  auto bogen = [&](double e, bool ecke) {
    // The arc grows linearly from basis at the edge to basis + 0.25 at 0.35 d. With d = 0.2 and e
    // = 0.035, half of 0.07, an edge column gets 0.5 + 0.125 = 0.625 of pi d, about 0.393.
    const double basis = ecke ? 0.25 : 0.5;
    if (e >= 0.35 * d) return (basis + 0.25) * PI * d;
    return PI * d * (basis + 0.25 * std::max(0.0, e) / (0.35 * d));
  };
  switch (k.fall) {
    case 0:
      *u_i = 2.0 * (k.A + k.B) + PI * d;
      *u_a = PI * aussen;
      break;
    case 1:
      *u_i = k.A + 2.0 * k.B + bogen(k.eB, false);
      *u_a = std::min(0.5 * PI * aussen + 2.0 * k.eB + k.B, (1.0 + 0.5 * PI) * aussen);
      break;
    case 2:
      *u_i = 2.0 * k.A + k.B + bogen(k.eA, false);
      *u_a = std::min(0.5 * PI * aussen + 2.0 * k.eA + k.A, (1.0 + 0.5 * PI) * aussen);
      break;
    default:
      *u_i = k.A + k.B + bogen(k.eB, true);
      *u_a = std::min(0.25 * PI * aussen + k.eA + k.eB + 0.5 * (k.A + k.B), (1.0 + 0.25 * PI) * aussen);
      break;
  }
}

// A chain under construction.
struct Kette {
  // The three vectors run in parallel. A segment stores only its start and ends where the next
  // entry starts, so a chain must be closed with Ende, which also stops the measuring loop. Bogen
  // expects a clockwise arc of at most a half circle.
  std::vector<int> art;
  std::vector<Punkt2> anfang, mitte;
  void Gerade(double x, double y) { Add(KETTE_GERADE, x, y, 0.0, 0.0); }
  void Bogen(double x, double y, double mx, double my) { Add(KETTE_BOGEN, x, y, mx, my); }
  void Ende(double x, double y) { Add(KETTE_ENDE, x, y, 0.0, 0.0); }
  void Add(int a, double x, double y, double mx, double my) {
    art.push_back(a);
    anfang.push_back({x, y});
    mitte.push_back({mx, my});
  }
};

// The corner arcs and sides of a rectangle from the top side clockwise;
// `von` and `bis` pick the part (0 top side, 1 right, 2 bottom, 3 left).
void Rechteckseiten(Kette* k, double p, double q, double d, int von, int bis) {
  // Each side adds its straight and then the arc at its far corner. The last arc has no end point
  // yet; the caller must add the next point.
  for (int s = von; s <= bis; ++s) {
    switch (s) {
      case 0: k->Gerade(-p, q + d); k->Bogen(p, q + d, p, q); break;
      case 1: k->Gerade(p + d, q); k->Bogen(p + d, -q, p, -q); break;
      case 2: k->Gerade(p, -q - d); k->Bogen(-p, -q - d, -p, -q); break;
      default: k->Gerade(-p - d, -q); k->Bogen(-p - d, q, -p, q); break;
    }
  }
}

void Innere_Kette(const DurchstanzGeometrie* g, int i, int lage, double d, Kette* k) {
  const int form = g->form[i];
  const double p = 0.5 * g->b_x[i], q = 0.5 * (form == FORM_RUNDSTUETZE ? g->b_x[i] : g->b_y[i]);
  double ex, ey;
  Randabstaende(g, i, &ex, &ey);
  // Cuts the corner arc of radius d at the free edge: c is the reach towards the edge, at most
  // 0.35 d, and w the matching offset, so the point stays on the arc. For d = 0.2 and a far edge,
  // c = 0.07 and w = 0.187.
  auto schnitt = [&](double e, double* c, double* w) {
    *c = std::min(std::max(0.0, e), 0.35 * d);
    *w = std::sqrt(d * d - *c * *c);
  };
  if (form == FORM_RECHTECKSTUETZE) {
    double cx, wx, cy, wy;
    schnitt(ex, &cx, &wx);
    schnitt(ey, &cy, &wy);
    switch (lage) {
      case DUEBEL_RAND_OBEN:
        k->Bogen(p + wy, q + cy, p, q);
        Rechteckseiten(k, p, q, d, 1, 3);
        k->Ende(-p - wy, q + cy);
        break;
      case DUEBEL_RAND_LINKS:
        k->Bogen(-p - cx, q + wx, -p, q);
        Rechteckseiten(k, p, q, d, 0, 2);
        k->Ende(-p - cx, -q - wx);
        break;
      case DUEBEL_ECKE:
        k->Bogen(p + wy, q + cy, p, q);
        Rechteckseiten(k, p, q, d, 1, 2);
        k->Ende(-p - cx, -q - wx);
        break;
      default:
        Rechteckseiten(k, p, q, d, 0, 3);
        k->Ende(-p, q + d);
        break;
    }
    return;
  }
  if (form == FORM_RUNDSTUETZE) {
    const double R = p + d, D = 2.0 * p;
    // The angle is measured from the axis pointing to the free edge, so R cos(phi) is the height
    // at which the circle is cut.
    auto phi = [&](double e) { return std::acos(std::min(1.0, Kantenabstand_Kreis(e, D, R) / R)); };
    switch (lage) {
      case DUEBEL_RAND_OBEN: {
        const double f = phi(ey);
        k->Bogen(R * std::sin(f), R * std::cos(f), 0.0, 0.0);
        // The arc is split at the axis because the measuring takes its angle from the chord and
        // cannot tell more than a half circle from less.
        k->Bogen(0.0, -R, 0.0, 0.0);
        k->Ende(-R * std::sin(f), R * std::cos(f));
        break;
      }
      case DUEBEL_RAND_LINKS: {
        const double f = phi(ex);
        k->Bogen(-R * std::cos(f), R * std::sin(f), 0.0, 0.0);
        k->Bogen(R, 0.0, 0.0, 0.0);
        k->Ende(-R * std::cos(f), -R * std::sin(f));
        break;
      }
      case DUEBEL_ECKE: {
        const double fy = phi(ey), fx = phi(ex);
        k->Bogen(R * std::sin(fy), R * std::cos(fy), 0.0, 0.0);
        k->Bogen(0.0, -R, 0.0, 0.0);
        k->Ende(-R * std::cos(fx), -R * std::sin(fx));
        break;
      }
      default:
        k->Bogen(0.0, R, 0.0, 0.0);
        k->Bogen(0.0, -R, 0.0, 0.0);
        k->Ende(0.0, R);
        break;
    }
    return;
  }
  if (form == FORM_WANDECKE) {
    Rechteckseiten(k, p, q, d, 1, 1);
    k->Gerade(p, -q - d);
    k->Ende(-p, -q - d);
    return;
  }
  // wall end, and every other shape
  Rechteckseiten(k, p, q, d, 0, 1);
  k->Gerade(p, -q - d);
  k->Ende(-p, -q - d);
}

// Here t is the radius about the column centre, not a distance from the face. At free edges,
// straight legs tangential to the arc lead to the edge; for walls they lead to the end of the
// modelled wall length at -p.
void Aeussere_Kette(const DurchstanzGeometrie* g, int i, int lage, double t, Kette* k) {
  const int form = g->form[i];
  const double p = 0.5 * g->b_x[i], q = 0.5 * (form == FORM_RUNDSTUETZE ? g->b_x[i] : g->b_y[i]);
  double ex, ey;
  Randabstaende(g, i, &ex, &ey);
  if (form == FORM_WANDECKE) {
    k->Gerade(t, q);
    k->Bogen(t, 0.0, 0.0, 0.0);
    k->Gerade(0.0, -t);
    k->Ende(-p, -t);
    return;
  }
  if (form != FORM_RECHTECKSTUETZE && form != FORM_RUNDSTUETZE) {
    k->Gerade(-p, t);
    k->Bogen(0.0, t, 0.0, 0.0);
    k->Gerade(0.0, -t);
    k->Ende(-p, -t);
    return;
  }
  switch (lage) {
    case DUEBEL_RAND_OBEN:
      k->Gerade(t, q + ey);
      k->Bogen(t, 0.0, 0.0, 0.0);
      k->Gerade(-t, 0.0);
      k->Ende(-t, q + ey);
      break;
    case DUEBEL_RAND_LINKS:
      k->Gerade(-p - ex, t);
      k->Bogen(0.0, t, 0.0, 0.0);
      k->Gerade(0.0, -t);
      k->Ende(-p - ex, -t);
      break;
    case DUEBEL_ECKE:
      k->Gerade(t, q + ey);
      k->Bogen(t, 0.0, 0.0, 0.0);
      k->Gerade(0.0, -t);
      k->Ende(-p - ex, -t);
      break;
    default:
      k->Bogen(0.0, t, 0.0, 0.0);
      k->Bogen(0.0, -t, 0.0, 0.0);
      k->Ende(0.0, t);
      break;
  }
}

}  // namespace

// Returns a table index, not a number of studs. A value of 2.0 passes 1.05 and 1.75 and gives
// index 2 (2.45); negative values give index 0. Beyond 3.85 the last index is returned although
// its extent is too short, which then shows only in the outer stress.
int Find_Duebelanzahl(double bereich) {
  for (int k = 0; k < DUEBEL_EINTRAEGE; ++k)
    if (DUEBELTABELLE[k].bereich >= bereich) return k;
  return DUEBEL_EINTRAEGE - 1;
}

void Calc_Schatten_Aussparung_Duebel(int art, double x, double y, double a, double b, double winkel, double* anfang,
                                     double* ende) {
  // The rules of the perimeters, seen from a loaded area without extent, so
  // that a rectangular opening keeps its own sides.
  static const DurchstanzGeometrie punkt{};
  int ersetzt;
  Calc_Schatten_Aussparung(0, &punkt, art, x, y, a, b, winkel, anfang, ende, &ersetzt);
}

// Stops at the first shadow that covers the point, so overlapping shadows are not deducted twice.
int Punkt_Verschattet_Duebel(double x, double y, int n_aussparungen, const double* anfangswinkel,
                             const double* endwinkel) {
  const double w = Calc_Polarwinkel(x, y);
  for (int k = 0; k < n_aussparungen; ++k)
    if (Ist_Beschattet(w, anfangswinkel[k], endwinkel[k])) return 1;
  return 0;
}

double Calc_Kette_Laenge_Duebel(const int* art, const Punkt2* anfang, const Punkt2* mitte, int n_aussparungen,
                                const double* anfangswinkel, const double* endwinkel) {
  double u = 0.0;
  for (int s = 0; art[s] != KETTE_ENDE; ++s) {
    const Punkt2 a = anfang[s], b = anfang[s + 1], m = mitte[s];
    const bool bogen = art[s] == KETTE_BOGEN;
    double laenge, r = 0.0;
    if (bogen) {
      r = std::hypot(a.x - m.x, a.y - m.y);
      const double sehne = std::hypot(b.x - a.x, b.y - a.y);
      laenge = r > 0.0 ? r * 2.0 * std::asin(std::min(1.0, sehne / (2.0 * r))) : 0.0;
    } else {
      laenge = std::hypot(b.x - a.x, b.y - a.y);
    }
    if (!(laenge > 0.0)) continue;
    // Every step is tested at its midpoint and counts whole or not at all. A started last step
    // also counts whole: an unshadowed segment of 0.125 gives 13 steps, or 0.13.
    for (int k = 0; k * SCHRITT < laenge; ++k) {
      const double l = k * SCHRITT + 0.5 * SCHRITT;
      Punkt2 pm;
      if (bogen) {
        // turned clockwise about the centre by l / r
        const double w = l / r, vx = a.x - m.x, vy = a.y - m.y;
        pm = {m.x + vx * std::cos(w) + vy * std::sin(w), m.y - vx * std::sin(w) + vy * std::cos(w)};
      } else {
        pm = {a.x + (b.x - a.x) * l / laenge, a.y + (b.y - a.y) * l / laenge};
      }
      if (!Punkt_Verschattet_Duebel(pm.x, pm.y, n_aussparungen, anfangswinkel, endwinkel)) u += SCHRITT;
    }
  }
  return u;
}

void Calc_Duebel_Rundschnitte(int i, const DurchstanzGeometrie* g, int lage, double d, double t, double* u_1,
                              double* u_2) {
  // The limit protects the fixed arrays below; openings beyond the maximum are not considered.
  const int n = std::clamp(g->anzahl_aussparungen, 0, DURCHSTANZ_MAX_AUSSPARUNGEN);
  double von[DURCHSTANZ_MAX_AUSSPARUNGEN], bis[DURCHSTANZ_MAX_AUSSPARUNGEN];
  for (int k = 0; k < n; ++k)
    Calc_Schatten_Aussparung_Duebel(g->aussparung_art[k], g->aussparung_x[k], g->aussparung_y[k], g->aussparung_a[k],
                                    g->aussparung_b[k], g->aussparung_winkel[k], &von[k], &bis[k]);
  Kette innen, aussen;
  Innere_Kette(g, i, lage, d, &innen);
  Aeussere_Kette(g, i, lage, t, &aussen);
  *u_1 = Calc_Kette_Laenge_Duebel(innen.art.data(), innen.anfang.data(), innen.mitte.data(), n, von, bis);
  *u_2 = Calc_Kette_Laenge_Duebel(aussen.art.data(), aussen.anfang.data(), aussen.mitte.data(), n, von, bis);
}

void Calc_Duebelbereich(int i, const DurchstanzGeometrie* g, double kappa_1, double d, double V,
                        const DurchstanzParameter* p, double* l_s, int* eintrag, double* u_i, double* u_a,
                        int* lage) {
  const double tau_0 = p->verankerung ? g->beton_788.tau011 : g->beton_788.tau012;
  const double L = PI * d * tau_0;
  const Duebelgeometrie k = Geometrie(i, g, d);
  double Y, f;
  Umfangswerte(k, d, &Y, &f);
  // the stress kappa_1 tau_0 / (1 + 0.25 l / d), and tau_0 itself
  const double n1 = f * kappa_1 * L - V / (4.0 * d);
  const double X1 = n1 > 0.0 ? (V - kappa_1 * L * Y) / n1 : 1e100;
  const double X2 = f * L > 0.0 ? (V - L * Y) / (f * L) : 1e100;
  *l_s = std::min(X1, X2);
  *eintrag = d > 0.0 ? Find_Duebelanzahl(*l_s / d) : DUEBEL_EINTRAEGE - 1;
  const double t = DUEBELTABELLE[*eintrag].bereich * d;
  Grundlaengen(k, d, t, u_i, u_a);
  *lage = k.lage;
}

int Calc_Durchstanz_Schubduebel(const DurchstanzGeometrie* g, const DurchstanzLasten* l,
                                const DurchstanzParameter* p, DurchstanzErgebnisDuebel* entries) {
  // The result record holds one loaded area.
  if (g->anzahl_flaechen >= 2) {
    Show_Meldung(0, MELDUNGSMODUS_ZEIGEN, "Noch nicht implementiert!");
    return DURCHSTANZ_MEHRERE_FLAECHEN;
  }
  for (int i = 0; i < g->anzahl_flaechen; ++i) {
    if (g->kopfform[i] != KOPF_KEIN) {
      Show_Meldung(0, MELDUNGSMODUS_ZEIGEN, "Stuetzenkopfverstärkung bei Bemessung mit Schubdübeln nicht möglich!");
      return DURCHSTANZ_STUETZENKOPF_DUEBEL;
    }
    DurchstanzErgebnisDuebel* e = &entries[i];
    *e = DurchstanzErgebnisDuebel{};
    const double d = g->d, V = std::fabs(l->V_Ed[i]);
    e->d = d;
    e->V = V;
    const double alpha_s = g->stahl_788.verhaeltnis;
    const double mu_g = d > 0.0 ? (p->a_s_x + p->a_s_y) / (2.0 * d) : 0.0;
    // The root is taken of the mean ratio in percent: 0.002 in each direction with d = 0.2 gives
    // 0.01, thus 1 percent and a root of 1.
    const double wurzel = std::sqrt(std::max(0.0, 100.0 * mu_g));
    e->kappa_1 = 1.3 * alpha_s * wurzel;
    Calc_Duebelbereich(i, g, e->kappa_1, d, V, p, &e->l_s, &e->duebeleintrag, &e->u_i, &e->u_a, &e->lage);
    const double t = DUEBELTABELLE[e->duebeleintrag].bereich * d;
    Calc_Duebel_Rundschnitte(i, g, e->lage, d, t, &e->u_1, &e->u_2);
    const double Vs = l->V_Ed[i];
    const double ausmitte = std::fabs(Vs) > 1e-9 ? std::hypot(l->M_Ed_y[i] / Vs, l->M_Ed_x[i] / Vs) : 0.0;
    // The moments enter only through the size of the eccentricity, and the increase applies only
    // near a free edge.
    e->beta = ausmitte > 1e-5 && e->lage != DUEBEL_INNEN ? p->erhoehungsfaktor_788 : 1.0;
    // a section shadowed whole carries nothing
    auto spannung = [&](double u) { return u * d > 0.0 ? e->beta * V / (u * d) : (V > 0.0 ? 1e100 : 0.0); };
    e->tau_1 = spannung(e->u_1);
    e->tau_2 = spannung(e->u_2);
    e->kappa_s = 0.7 * alpha_s * wurzel;
    e->tau_max = e->kappa_s * g->beton_788.tau02;
    const double tau_0 = p->verankerung ? g->beton_788.tau011 : g->beton_788.tau012;
    // Must use the tabulated extent, as u_2 does. With kappa_1 = 2 and t/d = 2.45 the factor is 2
    // / 1.6125 = 1.24; with kappa_1 = 1.4 it would be 0.87, so tau_0 governs.
    e->tau_a_zul = std::max(tau_0, d > 0.0 ? e->kappa_1 * tau_0 / (1.0 + 0.25 * t / d) : tau_0);
    e->sicherheit_1 = e->tau_1 > 0.0 ? e->tau_max / e->tau_1 : 1e100;
    e->sicherheit_2 = e->tau_2 > 0.0 ? e->tau_a_zul / e->tau_2 : 1e100;
  }
  return 0;
}
