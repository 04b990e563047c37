// The frame services that the graphics writer calls: rounding, extremum and
// index sorts, swap, allocation checks and the polygon centroid.
//
// STAND-IN: the frame numerics and memory services have not reached this
// branch yet.  Until they do, the graphics code calls them through the
// namespace `rahmen`, whose bodies below are minimal stand-ins with the
// frame's own names and signatures.  When the frame headers land, this file
// shrinks to their includes and `using` declarations.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rahmen {

// x rounded to n decimals: floor(x * 10^n + 0.5) / 10^n.
inline double Runden_Dezimalstellen(double x, int n) {
  static const double zehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13};
  if (n >= 0 && n <= 13) return std::floor(x * zehner[n] + 0.5) / zehner[n];
  char text[400];
  std::snprintf(text, sizeof text, "%.*lf", n, x + std::pow(10.0, -(n + 6)));
  return std::atof(text);
}

// Index of the largest (largest = 1) or smallest (0) value, first on ties.
inline int Find_Extremum_Index(int n, const double* values, int largest) {
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
  return best;
}

inline void Swap_Doubles(double& a, double& b) {
  double t = a;
  a = b;
  b = t;
}

// index := 0..n-1 ordered by values[index] (ties within 1e-5 keep their order).
inline void Sort_Index_By_Doubles(int n, const double* values, int* index, int ascending) {
  for (int i = 0; i < n; ++i) index[i] = i;
  for (int i = 1; i < n; ++i) {
    int k = index[i];
    int j = i - 1;
    while (j >= 0) {
      double d = values[index[j]] - values[k];
      bool davor = ascending ? d > 1e-5 : d < -1e-5;
      if (!davor) break;
      index[j + 1] = index[j];
      --j;
    }
    index[j + 1] = k;
  }
}

// Ends the program with exit code 0 when memory ran out.
template <class T>
inline T* Check_Allocation(T* pointer) {
  if (!pointer) {
    std::fputs("Speicher nicht aussreichend!\n", stderr);
    std::exit(0);
  }
  return pointer;
}

template <class T>
inline void Free_And_Clear(T*& pointer) {
  if (pointer) std::free(pointer);
  pointer = nullptr;
}

inline void Copy_Double_Array(int n, double*& destination, const double* source) {
  destination = Check_Allocation(
      static_cast<double*>(std::realloc(destination, sizeof(double) * (n > 0 ? n : 1))));
  if (n > 0) std::memcpy(destination, source, sizeof(double) * n);
}

// Centroid of the closed polygon (y_i, z_i).
inline void Calc_Polygon_Centroid(int n, const double* y, const double* z, double& yc,
                                  double& zc) {
  double a = 0, sy = 0, sz = 0;
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    double ai = y[i] * z[j] - z[i] * y[j];
    a += ai;
    sy += (y[i] + y[j]) * ai;
    sz += (z[i] + z[j]) * ai;
  }
  double as = 0.5 * a;
  yc = sy / (6 * as);
  zc = sz / (6 * as);
}

}  // namespace rahmen
