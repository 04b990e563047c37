#include "punching/durchstanz_zeichnung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "slabtools/meldungslisten.h"
#include "frame/numerik.h"
#include "frame/polygon_integrale.h"
#include "graphics/annotationen.h"
#include "graphics/grafik_writer.h"
#include "graphics/primitive.h"
#include "punching/durchstanz_bericht_teile.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// The largest rise of a drawn chord above its arc, in output units (cm of
// paper): 0.02 mm, below the dot of a 600 dpi printer.
constexpr double BOGEN_STICH = 0.002;

double massstab = 0.0;  // set by the caller; 0: fitted per drawing

// Frame of the current drawing.
double rahmen_w = 0.0, rahmen_h = 0.0;

void Klasse(int n) { Write_Grafik_Int(4, n); }
void Textklasse(int n) { Write_Grafik_Int(7, n); }
void Gestrichelt() { Write_Grafik_Line_Pattern(2, "0.1 0.1", 0); }
void Fein_Gestrichelt() { Write_Grafik_Line_Pattern(2, "0.03 0.05", 0); }
void Durchgezogen() { Write_Grafik_Line_Pattern(0, " ", 0); }

int Anzahl_Aussparungen(const DurchstanzGeometrie* g) {
  return std::clamp(g->anzahl_aussparungen, 0, DURCHSTANZ_MAX_AUSSPARUNGEN);
}

bool Beschattet(double x, double y, int n, const double* a, const double* e) {
  if (n <= 0) return false;
  const double w = Calc_Polarwinkel(x, y);
  for (int k = 0; k < n; ++k)
    if (Ist_Beschattet(w, a[k], e[k])) return true;
  return false;
}

int Kette(const Rundschnitt& rs, int n_aussparungen, double xc, double yc, int spiegeln) {
  if (rs.n <= 0 || static_cast<int>(rs.art.size()) < rs.n) return 0;
  return Draw_Rundschnitt_Kette(rs.n, rs.art.data(), rs.anfang.data(), rs.ende.data(), rs.mitte.data(),
                                n_aussparungen, rs.aussparung_anfang, rs.aussparung_ende, xc, yc, spiegeln);
}

// The largest distance of a section from the loaded area's centre.
double Ausdehnung(const DurchstanzGeometrie* g, const DurchstanzErgebnis1045_1* e) {
  double r = std::max({e->krit.r, e->red.r, e->aussen.r, e->schraeg_aussen.r, e->schraeg.r});
  for (int i = 0; i < std::min(e->reihen, DURCHSTANZ_MAX_REIHEN); ++i) r = std::max(r, e->reihe[i].r);
  const double b = std::max(e->b_x, e->form == FORM_RUNDSTUETZE ? e->b_x : e->b_y);
  double a = 0.5 * b + r;
  // A footing: its outline about the column's centroid.
  const Durchstanzpolygon& fp = g->fundament[0];
  const Durchstanzpolygon& sp = g->fundament[1];
  if (durchstanz_bericht::Ist_Fundament(g) && fp.n >= 2 && fp.x && fp.y) {
    double cx = 0.0, cy = 0.0;
    if (sp.n >= 3 && sp.x && sp.y) Calc_Polygon_Centroid(sp.n, sp.x, sp.y, &cx, &cy);
    for (int k = 0; k < fp.n; ++k) a = std::max({a, std::fabs(fp.x[k] - cx), std::fabs(fp.y[k] - cy)});
  }
  return a;
}

}  // namespace

void Set_Durchstanz_Zeichenmassstab(double S) { massstab = S; }

double Calc_Durchstanz_Zeichenmassstab(const DurchstanzGeometrie* g, const DurchstanzErgebnis1045_1* e) {
  const double a = Ausdehnung(g, e);
  // The sections and a tenth more fill the frame of 5 units.
  return a > 0.0 ? 5.0 / (2.2 * a) : 1.0;
}

int Draw_Rundschnitt_Kette(int n, const int* art, const Punkt2* anfang, const Punkt2* ende, const Punkt2* mitte,
                           int n_aussparungen, const double* anfangswinkel, const double* endwinkel, double xc,
                           double yc, int spiegeln) {
  const double s = spiegeln ? -1.0 : 1.0;
  int stuecke = 0;
  // A line waits until the next one shows whether it goes on straight (the
  // halves of a side are one line).
  bool offen = false;
  Punkt2 von{}, bis{};
  auto ausgeben = [&]() {
    if (!offen) return;
    Draw_Grafik_Line(xc + s * von.x, yc + von.y, xc + s * bis.x, yc + bis.y);
    ++stuecke;
    offen = false;
  };
  auto linie = [&](Punkt2 p0, Punkt2 p1) {
    if (offen && std::hypot(p0.x - bis.x, p0.y - bis.y) < 1e-12) {
      const double ux = bis.x - von.x, uy = bis.y - von.y, vx = p1.x - p0.x, vy = p1.y - p0.y;
      const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
      if (ux * vx + uy * vy > 0.0 && std::fabs(ux * vy - uy * vx) <= 1e-9 * lu * lv) {
        bis = p1;
        return;
      }
    }
    ausgeben();
    von = p0;
    bis = p1;
    offen = true;
  };
  // The shadow boundaries: the rays of the openings' angles and the axis
  // directions where the polar angle wraps.
  std::vector<double> strahlen;
  if (n_aussparungen > 0) {
    strahlen = {0.0, PI};
    for (int k = 0; k < n_aussparungen; ++k) {
      strahlen.push_back(anfangswinkel[k]);
      strahlen.push_back(endwinkel[k]);
    }
  }
  const double massstab_papier = grafik.larger_scale > 0.0 ? grafik.larger_scale : 1.0;
  for (int k = 0; k < n; ++k) {
    const Punkt2 a = anfang[k], e = ende[k];
    const bool bogen = art[k] == SEGMENT_BOGEN;
    if (!bogen && art[k] != SEGMENT_GERADE) continue;
    // Point of the segment at t in [0, 1].
    Punkt2 m{};
    double r = 0.0, w0 = 0.0, dw = 0.0;
    if (bogen) {
      m = mitte[k];
      r = std::hypot(a.x - m.x, a.y - m.y);
      if (!(r > 0.0)) continue;
      const double c = std::hypot(e.x - a.x, e.y - a.y);
      dw = 2.0 * std::asin(std::min(1.0, c / (2.0 * r)));
      w0 = std::atan2(a.y - m.y, a.x - m.x);
    }
    auto punkt = [&](double t) -> Punkt2 {
      if (!bogen) return {a.x + t * (e.x - a.x), a.y + t * (e.y - a.y)};
      if (t >= 1.0) return e;
      return {m.x + r * std::cos(w0 + t * dw), m.y + r * std::sin(w0 + t * dw)};
    };
    // Where the segment crosses a shadow boundary.
    std::vector<double> teilung{0.0, 1.0};
    for (double phi : strahlen) {
      const double dx = std::cos(phi), dy = std::sin(phi);
      auto auf_strahl = [&](double t) {
        if (!(t > 1e-12 && t < 1.0 - 1e-12)) return;
        const Punkt2 p = punkt(t);
        if (p.x * dx + p.y * dy > 0.0) teilung.push_back(t);
      };
      if (!bogen) {
        const double nenner = (e.x - a.x) * dy - (e.y - a.y) * dx;
        if (std::fabs(nenner) > 1e-15) auf_strahl(-(a.x * dy - a.y * dx) / nenner);
      } else if (dw > 0.0) {
        // m x d + r sin(phi - w) = 0
        const double c = -(m.x * dy - m.y * dx) / r;
        if (std::fabs(c) > 1.0) continue;
        const double as = std::asin(c);
        for (double w : {phi - as, phi - PI + as}) {
          double u = std::fmod(w - w0, 2.0 * PI);
          if (u < 0.0) u += 2.0 * PI;
          auf_strahl(u / dw);
        }
      }
    }
    std::sort(teilung.begin(), teilung.end());
    // Each stretch between boundaries is in the shadow or not as a whole;
    // neighbouring stretches outside every shadow are drawn as one.
    size_t i = 0;
    while (i + 1 < teilung.size()) {
      const double t0 = teilung[i];
      const Punkt2 pm = punkt(0.5 * (t0 + teilung[i + 1]));
      const bool verschattet = Beschattet(pm.x, pm.y, n_aussparungen, anfangswinkel, endwinkel);
      size_t j = i + 1;
      while (j + 1 < teilung.size()) {
        const Punkt2 q = punkt(0.5 * (teilung[j] + teilung[j + 1]));
        if (Beschattet(q.x, q.y, n_aussparungen, anfangswinkel, endwinkel) != verschattet) break;
        ++j;
      }
      const double t1 = teilung[j];
      i = j;
      if (verschattet || !(t1 - t0 > 1e-12)) continue;
      if (!bogen) {
        linie(punkt(t0), punkt(t1));
        continue;
      }
      // Chords whose rise above the arc stays below 0.02 mm of paper.
      const double r_papier = r * massstab_papier;
      const double hoehe = std::min(1.0, BOGEN_STICH / r_papier);
      const double schritt = std::max(2.0 * std::acos(1.0 - hoehe), 1e-3);
      const int teile = std::clamp(static_cast<int>(std::ceil((t1 - t0) * dw / schritt - 1e-9)), 1, 4096);
      Punkt2 p0 = punkt(t0);
      for (int q = 1; q <= teile; ++q) {
        const Punkt2 p1 = punkt(q == teile ? t1 : t0 + (t1 - t0) * q / teile);
        linie(p0, p1);
        p0 = p1;
      }
    }
  }
  ausgeben();
  return stuecke;
}

void Draw_Aussparung_Strahlen(int n, const double* anfangswinkel, const double* endwinkel, double xc, double yc,
                              double laenge) {
  auto strahl = [&](double w) {
    const double dx = std::cos(w), dy = std::sin(w);
    double t = laenge;
    // Moved back along the ray to the edge of the frame.
    if (dx > 1e-12) t = std::min(t, (rahmen_w - xc) / dx);
    if (dx < -1e-12) t = std::min(t, -xc / dx);
    if (dy > 1e-12) t = std::min(t, (rahmen_h - yc) / dy);
    if (dy < -1e-12) t = std::min(t, -yc / dy);
    t = std::max(t, 0.0);
    Draw_Grafik_Line(xc, yc, xc + t * dx, yc + t * dy);
  };
  for (int k = 0; k < n; ++k) {
    if (anfangswinkel[k] == 0.0 && endwinkel[k] == 0.0) continue;  // no shadow (opening too far away)
    strahl(anfangswinkel[k]);
    strahl(endwinkel[k]);
  }
}

void Draw_Durchstanz_Nachweisschnitte(FILE* f, const DurchstanzGeometrie* g, const DurchstanzParameter* p,
                                      const DurchstanzErgebnis1045_1* e, int modus) {
  using namespace durchstanz_bericht;
  if (!f || !g || !p || !e) return;
  const double S = massstab > 0.0 ? massstab : Calc_Durchstanz_Zeichenmassstab(g, e);
  const double W = 5.0 / S, H = 5.0 / S, m = 0.3 / S, t = 0.2 / S, L = 0.6 / S;
  rahmen_w = W;
  rahmen_h = H;
  const int c = modus == 1 ? 4 : 7;
  Begin_Showgrafic(f, -m, -m, W + m, H + m + c * t, S, 0.0, nullptr);

  // Title and legend texts.
  Textklasse(7);
  const bool schraeg = p->bewehrungsart == 1;
  if (modus == 1) {
    Draw_Grafik_Text_Bold(0.0, H + t, "Nachweisschnitt");
  } else {
    Draw_Grafik_Text_Bold(0.0, H + 4.0 * t, "Nachweisschnitte");
    Textklasse(9);
    Draw_Grafik_Text(L + t, H + 2.5 * t, "Kritischer Rundschnitt");
    Draw_Grafik_Text(L + t, H + 1.5 * t, schraeg ? "Nachweisschn. für Schrägstäbe" : "Nachweisschn. der Bew.Reihen");
    Draw_Grafik_Text(L + t, H + 0.5 * t, "Äußerer Rundschnitt");
  }

  // Member outline and the loaded area.
  const int form = g->form[0];
  const int lage = g->lage[0];
  const double bx = g->b_x[0], by = form == FORM_RUNDSTUETZE ? g->b_x[0] : g->b_y[0];
  double xc = 0.5 * W, yc = 0.5 * H;
  double kette_x = xc, kette_y = yc;  // origin of the perimeter chains
  if (!Ist_Fundament(g)) {
    Klasse(1);
    if (lage != LAGE_X_RAND && lage != LAGE_ECKE) Gestrichelt();
    Draw_Grafik_Line(0.0, 0.0, W, 0.0);
    Klasse(1);
    Gestrichelt();
    Draw_Grafik_Line(W, 0.0, W, H);
    Draw_Grafik_Line(W, H, 0.0, H);
    if (lage == LAGE_Y_RAND || lage == LAGE_ECKE) {
      Klasse(1);
      Durchgezogen();
    }
    Draw_Grafik_Line(0.0, H, 0.0, 0.0);
    Klasse(1);
    Set_Grafik_Pen(59);
    Durchgezogen();
    if (lage == LAGE_X_RAND || lage == LAGE_ECKE) yc = 0.5 * by + g->randabstand_y[0];
    if (lage == LAGE_Y_RAND || lage == LAGE_ECKE) xc = 0.5 * bx + g->randabstand_x[0];
    if (form == FORM_RECHTECKSTUETZE) {
      Draw_Grafik_Filled_Rectangle_Centred(xc, yc, bx, by);
      Draw_Grafik_Rectangle_Centred(xc, yc, bx, by);
    } else if (form == FORM_RUNDSTUETZE) {
      Draw_Grafik_Filled_Circle(xc, yc, bx);
      Draw_Grafik_Arc(xc, yc, bx, 0.0, 360.0);
    }
  } else {
    // The footing outlines are given about the loaded area; the column's
    // centroid goes to the middle of the frame.
    const Durchstanzpolygon& fp = g->fundament[0];
    const Durchstanzpolygon& sp = g->fundament[1];
    double cx = 0.0, cy = 0.0;
    if (sp.n >= 3 && sp.x && sp.y) Calc_Polygon_Centroid(sp.n, sp.x, sp.y, &cx, &cy);
    const double ox = 0.5 * W - cx, oy = 0.5 * H - cy;
    kette_x = ox;
    kette_y = oy;
    Klasse(1);
    Durchgezogen();
    if (fp.n >= 2 && fp.x && fp.y) {
      std::vector<double> x(fp.n), y(fp.n);
      for (int k = 0; k < fp.n; ++k) {
        x[k] = fp.x[k] + ox;
        y[k] = fp.y[k] + oy;
      }
      if (Ist_Wand(form) && fp.n >= 4) {
        Draw_Grafik_Polyline(-4, x.data(), y.data());
        Gestrichelt();
        Draw_Grafik_Line(x[3], y[3], x[0], y[0]);
      } else {
        Draw_Grafik_Polyline(fp.n, x.data(), y.data());
      }
    }
    Klasse(1);
    Set_Grafik_Pen(59);
    Durchgezogen();
    if (sp.n >= 3 && sp.x && sp.y) {
      std::vector<double> x(sp.n), y(sp.n);
      for (int k = 0; k < sp.n; ++k) {
        x[k] = sp.x[k] + ox;
        y[k] = sp.y[k] + oy;
      }
      Draw_Grafik_Filled_Polygon(sp.n, x.data(), y.data());
      Draw_Grafik_Polyline(sp.n, x.data(), y.data());
      xc = cx + ox;
      yc = cy + oy;
      if (Ist_Wand(form) && fp.n >= 1 && fp.x) {
        const double x1 = fp.x[Find_Extremum_Index(fp.n, fp.x, 0)] + ox;
        const double x2 = x[Find_Extremum_Index(sp.n, x.data(), 0)];
        const double h = 0.5 * g->b_y[0];
        Draw_Grafik_Line(x1, yc - h, x2, yc - h);
        Draw_Grafik_Line(x2, yc - h, x2, yc + h);
        Draw_Grafik_Line(x1, yc + h, x2, yc + h);
      }
    }
  }
  // The chains of a column outline polygon are in the outline's own
  // coordinates, all others about the loaded area's centre.
  if (!(Ist_Fundament(g) && e->form == FORM_POLYGON)) {
    kette_x = xc;
    kette_y = yc;
  }

  // Column head.
  Klasse(1);
  Set_Grafik_Pen(59);
  Durchgezogen();
  if (g->kopfform[0] == KOPF_RECHTECKIG)
    Draw_Grafik_Rectangle_Centred(xc, yc, bx + 2.0 * g->kopf_l_x[0], by + 2.0 * g->kopf_l_y[0]);
  else if (g->kopfform[0] == KOPF_RUND)
    Draw_Grafik_Arc(xc, yc, bx + 2.0 * g->kopf_l_x[0], 0.0, 360.0);

  // Openings.
  Klasse(1);
  Set_Grafik_Pen(0);
  Durchgezogen();
  const int na = Anzahl_Aussparungen(g);
  bool ersetzt = false;
  for (int k = 0; k < na; ++k) {
    const double ox = xc + g->aussparung_x[k], oy = yc + g->aussparung_y[k];
    if (g->aussparung_art[k] == 1) {
      Draw_Grafik_Rectangle_Centred(ox, oy, g->aussparung_a[k], g->aussparung_b[k]);
      if (e->krit.aussparung_ersetzt[k]) {
        Draw_Grafik_Text_Angle_Centred(ox, oy, "*");
        ersetzt = true;
      }
    } else {
      Draw_Grafik_Arc(ox, oy, g->aussparung_a[k], 0.0, 360.0);
    }
  }
  if (ersetzt) {
    Textklasse(10);
    char text[96];
    std::snprintf(text, sizeof text, "* Lochfläche mit l1>l2 entsprechend [%d] Bild 40", Ref(REF_DIN1045_1));
    Draw_Grafik_Text(0.0, -t, text);
  }

  // Critical (and reduced) perimeter.
  Klasse(2);
  Durchgezogen();
  if (modus == 0) Draw_Grafik_Line(0.0, H + 2.75 * t, L, H + 2.75 * t);
  const int n_krit = g->bauteil == static_cast<int>(Durchstanzbauteil::Fundament) ? 0 : na;
  Kette(e->krit, n_krit, kette_x, kette_y, 0);
  if (e->reduziert) Kette(e->red, n_krit, kette_x, kette_y, 0);
  if (Ist_Fundament(g) && form == FORM_WAND) {
    const double xs = xc + 0.5 * bx + g->streifenbreite;
    Kette(e->krit, n_krit, xs, kette_y, 1);
    if (e->reduziert) Kette(e->red, n_krit, xs, kette_y, 1);
  }

  if (modus == 0) {
    Klasse(2);
    Gestrichelt();
    Draw_Grafik_Line(0.0, H + 1.75 * t, L, H + 1.75 * t);
    if (!schraeg) {
      const int n = e->reihen > 2 ? std::min(e->reihen, DURCHSTANZ_MAX_REIHEN) : 2;
      for (int i = 0; i < n; ++i) Kette(e->reihe[i], n_krit, kette_x, kette_y, 0);
      Klasse(2);
      Fein_Gestrichelt();
      Draw_Grafik_Line(0.0, H + 0.75 * t, L, H + 0.75 * t);
      if (e->aussen.u > 0.0) Kette(e->aussen, n_krit, kette_x, kette_y, 0);
    } else {
      if (e->schraeg.code == 0) Kette(e->schraeg, n_krit, kette_x, kette_y, 0);
      Klasse(2);
      Fein_Gestrichelt();
      Draw_Grafik_Line(0.0, H + 0.75 * t, L, H + 0.75 * t);
      if (e->schraeg_aussen.u > 0.0) Kette(e->schraeg_aussen, n_krit, kette_x, kette_y, 0);
    }
  }

  // Shadow rays of the openings.
  Klasse(1);
  Durchgezogen();
  const double r_max = std::max(e->krit.r, e->aussen.r);
  Draw_Aussparung_Strahlen(n_krit, e->krit.aussparung_anfang, e->krit.aussparung_ende, xc, yc,
                           1.1 * (0.5 * std::max(bx, by) + r_max));
  std::fputs(" -1\n", f);
}
