#include "frame/interpolation.h"

#include <cmath>

namespace {

const double Toleranz = 1e-4;

// The common steps of both linear interpolations; same_point is the rule for
// x1, x2 and x coinciding.
template <typename SamePoint>
int Interpoliere(double x1, double y1, double x2, double y2, double x, double* y,
                 SamePoint same_point)
{
    double dx = x2 - x1;
    double dy = y2 - y1;
    double u = x - x1;
    if (std::fabs(dx) >= Toleranz) {
        *y = y1 + u / dx * dy;
    } else if (std::fabs(u) >= Toleranz) {
        if (std::fabs(dy) >= Toleranz) {
            *y = 0.0;
            return 0;
        }
        *y = y1 + u;
    } else {
        same_point(y1, y2, y);
    }
    return (x - x1) * (x2 - x) >= -Toleranz * std::fabs(*y) ? 1 : 0;
}

}  // namespace

double Round_Value_To_Step(double x, double step)
{
    double k = step > 1e-12 ? 1.0 / step : 1e-12;
    double n = std::trunc(std::fabs(x) * k + 0.5555555555555556);
    double result = n / k;
    return x < 0.0 ? result * -1.0 : result;
}

double Get_Vorzeichen(double x) { return x < 0.0 ? -1.0 : 1.0; }

int Calc_Lineare_Interpolation(double x1, double y1, double x2, double y2, double x, double* y)
{
    return Interpoliere(x1, y1, x2, y2, x, y, [](double a, double b, double* v) {
        double lo = a < b ? a : b;
        double hi = a < b ? b : a;
        if (*v < lo) {
            *v = lo;
        } else if (*v > hi) {
            *v = hi;
        }
    });
}

int Calc_Lineare_Interpolation_Schub(double x1, double y1, double x2, double y2, double x,
                                     double* y)
{
    return Interpoliere(x1, y1, x2, y2, x, y, [](double, double b, double* v) { *v = b; });
}

int Calc_Interpolation_Zweizeilig(double r1, double xa1, double xb1, double ya1, double yb1,
                                  double r2, double xa2, double xb2, double ya2, double yb2,
                                  double r, double* y, double* x, int direction)
{
    double row1 = 0.0, row2 = 0.0;
    if (direction == 1) {
        if (!Calc_Lineare_Interpolation(xa1, ya1, xb1, yb1, *x, &row1) ||
            !Calc_Lineare_Interpolation(xa2, ya2, xb2, yb2, *x, &row2)) {
            return 0;
        }
        return Calc_Lineare_Interpolation(r1, row1, r2, row2, r, y);
    }
    if (!Calc_Lineare_Interpolation(ya1, xa1, yb1, xb1, *y, &row1) ||
        !Calc_Lineare_Interpolation(ya2, xa2, yb2, xb2, *y, &row2)) {
        return 0;
    }
    return Calc_Lineare_Interpolation(r1, row1, r2, row2, r, x);
}
