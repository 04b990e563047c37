// The sampling overlap of two polygons tests at most 200 x 100 points; the
// grid, not the polygon size, bounds the work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "graphics/polygon2d.h"

namespace {

void Circle(int n, double r, double cx, std::vector<double>& x, std::vector<double>& y) {
  x.resize(n);
  y.resize(n);
  Make_Circle_Polygon(r, cx, 0, n, x.data(), y.data());
}

void BM_PolygonOverlapArea(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::vector<double> x1, y1, x2, y2;
  Circle(n, 1.0, 0.0, x1, y1);
  Circle(n, 1.0, 0.8, x2, y2);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        Calc_Polygon_Overlap_Area_Value(n, x1.data(), y1.data(), n, x2.data(), y2.data()));
}
BENCHMARK(BM_PolygonOverlapArea)->Arg(4)->Arg(32)->Arg(128);

void BM_PointInPolygon(benchmark::State& state) {
  std::vector<double> x, y;
  Circle(64, 1.0, 0.0, x, y);
  double p = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Check_Point_In_Polygon(64, x.data(), y.data(), 0.3 + p, 0.2));
    p = p > 0.5 ? 0.0 : p + 0.01;
  }
}
BENCHMARK(BM_PointInPolygon);

}  // namespace
