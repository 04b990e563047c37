// The L-sections the polygon benchmarks and the fibre yardstick share.
#pragma once

#include <cmath>
#include <vector>

#include "section/schnittgroessen.h"
#include "section/umriss.h"

namespace bench_querschnitte {

inline const Spannungsdehnungslinie* linie(const char* name) { return Find_Spannungsdehnungslinie_Bibliothek(name); }

// L-section: a 600/250 flange and a 250/550 web, 20 bars of 16 mm.
inline Querschnitt* l_form20() {
  double y[6] = {0, 0.6, 0.6, 0.25, 0.25, 0}, z[6] = {0, 0, 0.25, 0.25, 0.8, 0.8};
  std::vector<double> sy, sz, sa;
  for (int i = 0; i < 10; ++i) sy.push_back(0.05 + i * 0.5 / 9), sz.push_back(0.05);
  for (int i = 0; i < 5; ++i) sy.push_back(0.05 + i * 0.5 / 4), sz.push_back(0.2);
  for (int i = 0; i < 5; ++i) sy.push_back(i % 2 ? 0.2 : 0.05), sz.push_back(0.3 + (i / 2) * 0.22 + 0.02);
  sa.assign(sy.size(), 2.01e-4);
  return Create_Querschnitt_aus_Polygon(1, 6, y, z, (int)sy.size(), sy.data(), sz.data(), sa.data(), linie("C30/37"),
                                        linie("BSt 500 SA"));
}

// L-section 600/600 with a 300/300 notch, 8 bars of 20 mm.
inline Querschnitt* l_form8() {
  const double PI = 4.0 * std::atan(1.0);
  double y[6] = {0, 0.6, 0.6, 0.3, 0.3, 0}, z[6] = {0, 0, 0.3, 0.3, 0.6, 0.6};
  double sy[8] = {0.05, 0.3, 0.55, 0.55, 0.25, 0.05, 0.25, 0.05};
  double sz[8] = {0.05, 0.05, 0.05, 0.25, 0.25, 0.55, 0.55, 0.3};
  double sa[8];
  for (double& a : sa) a = PI * 0.01 * 0.01;
  return Create_Querschnitt_aus_Polygon(1, 6, y, z, 8, sy, sz, sa, linie("C30/37"), linie("BSt 500 SA"));
}

// The forces of the L-section benchmarks: l_form8 takes N = -1200 kN at its
// centroid (0.25, 0.25) with 90 and -60 kNm about it, l_form20 -800 kN with
// 120 and 40 kNm about the origin.
inline Schnittgroessen kraefte_l_form8() { return Schnittgroessen{-1200, -1200 * 0.25 + 90, 1200 * 0.25 - 60}; }
inline Schnittgroessen kraefte_l_form20() { return Schnittgroessen{-800, 120, 40}; }

}  // namespace bench_querschnitte
