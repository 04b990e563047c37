// Node coordinates in a model's reference system turned by a plane angle,
// worked out on the way: the values Transform_Querschnittsknoten gives the
// turned system (the same formula, so the same numbers), without turning
// the model's nodes.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "section/querschnitt.h"

// cos and sin of an angle.  The searches turn by one angle several times in
// a row (the forces of a plane, its utilisation, its extreme strains), so
// the values of the last angle are kept per thread; the same bits give the
// same values.
inline void Kosinus_Sinus(double winkel, double* c, double* s) {
  thread_local std::uint64_t letzter = std::bit_cast<std::uint64_t>(0.0);
  thread_local double letzter_c = 1.0, letzter_s = 0.0;
  const std::uint64_t w = std::bit_cast<std::uint64_t>(winkel);
  if (w != letzter) {
    letzter_c = std::cos(winkel);
    letzter_s = std::sin(winkel);
    letzter = w;
  }
  *c = letzter_c;
  *s = letzter_s;
}

struct Gedrehte_Koordinaten {
  double c, s, y0, z0;
  // The reference system of `q` turned by `alpha`, as Bezugsdrehung sets it.
  Gedrehte_Koordinaten(const Querschnitt* q, double alpha) {
    const double winkel = alpha != 0.0 ? q->bezug.winkel + alpha : q->bezug.winkel;
    Kosinus_Sinus(winkel, &c, &s);
    y0 = q->bezug.y0;
    z0 = q->bezug.z0;
  }
  // A point at (dy, dz) from the reference point.
  double y(double dy, double dz) const { return c * dy + s * dz; }
  void operator()(double dy, double dz, double* y, double* z) const {
    *y = c * dy + s * dz;
    *z = c * dz - s * dy;
  }
  double y(const Querschnittsknoten* k) const { return y(k->y - y0, k->z - z0); }
  void operator()(const Querschnittsknoten* k, double* y, double* z) const { (*this)(k->y - y0, k->z - z0, y, z); }
};
