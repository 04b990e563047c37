// Node coordinates in a model's reference system turned by a plane angle,
// worked out on the way: the values Transform_Querschnittsknoten gives the
// turned system (the same formula, so the same numbers), without turning
// the model's nodes.
#pragma once

#include <cmath>

#include "section/querschnitt.h"

struct Gedrehte_Koordinaten {
  double c, s, y0, z0;
  // The reference system of `q` turned by `alpha`, as Bezugsdrehung sets it.
  Gedrehte_Koordinaten(const Querschnitt* q, double alpha) {
    const double winkel = alpha != 0.0 ? q->bezug.winkel + alpha : q->bezug.winkel;
    c = std::cos(winkel);
    s = std::sin(winkel);
    y0 = q->bezug.y0;
    z0 = q->bezug.z0;
  }
  double y(const Querschnittsknoten* k) const { return c * (k->y - y0) + s * (k->z - z0); }
  void operator()(const Querschnittsknoten* k, double* y, double* z) const {
    double dy = k->y - y0, dz = k->z - z0;
    *y = c * dy + s * dz;
    *z = c * dz - s * dy;
  }
};
