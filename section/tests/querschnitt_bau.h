// Small section builders and independent reference formulas for the tests.
#pragma once

#include <cmath>
#include <vector>

#include "section/querschnitt.h"
#include "section/umriss.h"

namespace bau {

inline const double PI = 4.0 * std::atan(1.0);

// A line with stress -s for eps <= 0 and +s above (rigid-plastic), steel-like or concrete-like.
inline Spannungsdehnungslinie* konstant_linie(double s, unsigned typ = LINIE_STAHL) {
  double p[10] = {s, s, -1, 1, typ == LINIE_STAHL ? 1e6 : -1e6, 0, 10000, 0, 0, 0};
  return Create_Spannungsdehnungslinie(1, typ, "konstant", p);
}

// Linear elastic line sigma = E eps over a wide range.
inline Spannungsdehnungslinie* elastische_linie(double E, unsigned typ = LINIE_STAHL) {
  double p[10] = {E * 1000, E * 1000, -1000, 1000, typ == LINIE_STAHL ? 1000.0 : -1000.0, 0, 1, 0, 0, 0};
  return Create_Spannungsdehnungslinie(1, typ, "elastisch", p);
}

struct Polygon {
  std::vector<double> y, z;
};

// Rectangle b (along y) x h (along z) about (yc, zc) turned by `winkel`, counter-clockwise.
inline Polygon rechteck(double b, double h, double winkel = 0, double yc = 0, double zc = 0) {
  Polygon p;
  double ey[4] = {-b / 2, b / 2, b / 2, -b / 2}, ez[4] = {-h / 2, -h / 2, h / 2, h / 2};
  double c = std::cos(winkel), s = std::sin(winkel);
  for (int i = 0; i < 4; ++i) {
    p.y.push_back(yc + c * ey[i] - s * ez[i]);
    p.z.push_back(zc + s * ey[i] + c * ez[i]);
  }
  return p;
}

inline Polygon umgekehrt(Polygon p) {
  Polygon r;
  for (int i = (int)p.y.size() - 1; i >= 0; --i) {
    r.y.push_back(p.y[i]);
    r.z.push_back(p.z[i]);
  }
  return r;
}

// Shoelace sums of a closed polygon (signed, positive counter-clockwise).
struct Flaechenwerte {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;  // int 1, int y, int z, int y^2, int z^2, int yz
};
inline Flaechenwerte schnuersenkel(const Polygon& p) {
  Flaechenwerte w;
  int n = (int)p.y.size();
  for (int i = 0; i < n; ++i) {
    double y0 = p.y[i], z0 = p.z[i], y1 = p.y[(i + 1) % n], z1 = p.z[(i + 1) % n];
    double a = y0 * z1 - y1 * z0;
    w.A += a / 2;
    w.Sy += (y0 + y1) * a / 6;
    w.Sz += (z0 + z1) * a / 6;
    w.Iyy += (y0 * y0 + y0 * y1 + y1 * y1) * a / 12;
    w.Izz += (z0 * z0 + z0 * z1 + z1 * z1) * a / 12;
    w.Iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * a / 24;
  }
  return w;
}

// Model of an outline with a line and bars with another.
inline Querschnitt* modell(const Polygon& p, const Spannungsdehnungslinie* beton, const std::vector<double>& sy = {},
                           const std::vector<double>& sz = {}, const std::vector<double>& sa = {},
                           const Spannungsdehnungslinie* stahl = nullptr) {
  if (!stahl) stahl = Find_Spannungsdehnungslinie_Bibliothek("BSt 500 S");
  return Create_Querschnitt_aus_Polygon(1, (int)p.y.size(), p.y.data(), p.z.data(), (int)sy.size(), sy.data(),
                                        sz.data(), sa.data(), beton, stahl);
}

inline Querschnittsgruppe* kreis(Querschnitt* q, Spannungsdehnungslinie* l, double yc, double zc, double r) {
  Querschnittsknoten* m = Create_Querschnittsknoten(0, yc, zc);
  Add_Querschnittsknoten(q, m);
  Querschnittsgruppe* g = Create_Querschnittskreis(0, l, m, r);
  Add_Querschnittsgruppe(q, g);
  return g;
}

// Rectangle b x h with its top edge at z = +h/2, bars at given depth from the edges.
inline Querschnitt* stahlbeton_rechteck(double b, double h, const char* beton, const char* stahl, int stabanzahl_unten,
                                        int stabanzahl_oben, double abstand, double stabflaeche) {
  std::vector<double> sy, sz, sa;
  auto reihe = [&](int n, double z) {
    for (int i = 0; i < n; ++i) {
      sy.push_back(n == 1 ? 0 : -b / 2 + abstand + i * (b - 2 * abstand) / (n - 1));
      sz.push_back(z);
      sa.push_back(stabflaeche);
    }
  };
  reihe(stabanzahl_unten, -h / 2 + abstand);
  reihe(stabanzahl_oben, h / 2 - abstand);
  return modell(rechteck(b, h), Find_Spannungsdehnungslinie_Bibliothek(beton), sy, sz, sa,
                Find_Spannungsdehnungslinie_Bibliothek(stahl));
}

// A model with a group of every kind: the outline, three bars, a circle
// inside it (the hole's place), a circle away from it and a line member.
inline Querschnitt* alle_gruppenarten(const Spannungsdehnungslinie* beton, const Spannungsdehnungslinie* stahl = nullptr) {
  Querschnitt* q = modell({{-0.3, 0.5, 0.6, -0.2}, {-0.4, -0.3, 0.5, 0.45}}, beton, {0.1, -0.15, 0.3},
                          {-0.2, 0.3, 0.25}, {3e-4, 2e-4, 5e-4}, stahl);
  Spannungsdehnungslinie* linie_beton = Get_Spannungsdehnungslinie(q, 0);
  kreis(q, linie_beton, 0.1, 0.05, -0.12);
  kreis(q, linie_beton, 0.9, -0.7, 0.2);
  Querschnittsknoten* a = Create_Querschnittsknoten(0, -0.2, -0.35);
  Querschnittsknoten* b = Create_Querschnittsknoten(0, 0.45, 0.2);
  Add_Querschnittsknoten(q, a);
  Add_Querschnittsknoten(q, b);
  Querschnittskante* k = Create_Querschnittskante(0, a, b, 0.0);
  Add_Querschnittskante(q, k);
  Querschnittsgruppe* linie = Create_Liniengruppe(0, Get_Spannungsdehnungslinie(q, 1));
  Add_Querschnittsgruppe(q, linie);
  Add_Liniengruppe_Linie(linie, k, 0.004);
  return q;
}

}  // namespace bau
