/*
 * Computes the stress below rectangular, strip and circular footings and the coefficients for
 * their settlement and tilt. For rectangles a point splits the base into four parts meeting there,
 * and the closed-form corner values of the four are added. A strip takes the same path with one
 * very long side. Circles and tilts are interpolated from the fixed tables, and no state is kept
 * between calls.
 */
#include "footing/soil/setzungsbeiwerte.h"

#include "frame/numerik.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double PI = std::numbers::pi;

// σ/σ0 below the characteristic point of a circle against z/r.
constexpr double Spannungsbeiwerte_Kreis[14][2] = {
    {0.2, 0.817}, {0.4, 0.650}, {0.6, 0.546}, {0.8, 0.470}, {1.0, 0.409}, {1.2, 0.358}, {1.4, 0.314},
    {1.6, 0.276}, {1.8, 0.244}, {2.0, 0.216}, {2.5, 0.162}, {3.0, 0.124}, {4.0, 0.078}, {5.0, 0.053},
};

// Two columns of settlement coefficients of a circle against z/r.
constexpr double Setzungsbeiwerte_Kreis[14][3] = {
    {0.1, 0.098, 0.049}, {0.2, 0.191, 0.096}, {0.3, 0.276, 0.142}, {0.4, 0.353, 0.186}, {0.5, 0.423, 0.228},
    {0.6, 0.487, 0.269}, {0.7, 0.547, 0.307}, {0.8, 0.601, 0.344}, {0.9, 0.652, 0.380}, {1.0, 0.698, 0.414},
    {1.2, 0.782, 0.476}, {1.4, 0.854, 0.533}, {1.6, 0.917, 0.584}, {1.8, 0.973, 0.630},
};

// Tilt coefficients of a rigid rectangle: rows q/p, columns z/m (m the
// shorter side; 100 stands for an unlimited depth).
constexpr double Kippbeiwerte_Rechteck[8][6] = {
    {999.0, 0.1, 0.5, 1.0, 2.0, 100.0},
    {5.0, 1.0884, 3.3862, 4.3584, 4.8405, 5.0241},
    {2.0, 1.0869, 3.2411, 4.0347, 4.4076, 4.5323},
    {1.0, 1.0755, 2.9671, 3.6177, 3.8987, 3.9752},
    {0.5, 0.5734, 1.8922, 2.5955, 3.0737, 3.2878},
    {0.25, 0.2952, 1.0839, 1.6247, 2.1263, 2.5313},
    {0.15, 0.1791, 0.6875, 1.0759, 1.4916, 1.9896},
    {0.1, 0.1202, 0.4709, 0.7544, 1.0818, 1.6002},
};

}  // namespace

double Calc_Spannungsbeiwert_Ecke(double a, double b, double z)
{
    if (a <= 1.0e-5) a = 1.0e100;
    if (a < b) std::swap(a, b);
    // Limit at the base, where z would divide by zero; four corners then add up to the full
    // pressure p.
    if (Runden_Dezimalstellen(z, 3) <= 0.0) return 0.25;
    const double R = std::sqrt(a * a + b * b + z * z);
    return (std::atan(a * b / (z * R)) + (a * b * z / R) * (1.0 / (a * a + z * z) + 1.0 / (b * b + z * z))) /
           (2.0 * PI);
}

double Calc_Bodenspannung_Punkt(double p, double A, double B, double x0, double y0, double z)
{
    if (A < B) {
        // The point's coordinates must swap with the sides, or it would move to another place in
        // the base.
        std::swap(A, B);
        std::swap(x0, y0);
    }
    x0 = std::min(x0, A);
    y0 = std::min(y0, B);
    return p * (Calc_Spannungsbeiwert_Ecke(x0, y0, z) + Calc_Spannungsbeiwert_Ecke(x0, B - y0, z) +
                Calc_Spannungsbeiwert_Ecke(A - x0, y0, z) + Calc_Spannungsbeiwert_Ecke(A - x0, B - y0, z));
}

double Calc_Bodenspannung_Streifen(double p, double b, double z)
{
    // 8.7e99 is 0.87 of the length 1e100, whose square still fits a double.
    return Calc_Bodenspannung_Punkt(p, 1.0e100, b, 8.7e99, 0.87 * b, z);
}

double Calc_Spannungsbeiwert_Kreis(double r, double z)
{
    return Interpolate_Table_Column(&Spannungsbeiwerte_Kreis[0][0], 14, 2, z / r, 0, 1, 1);
}

double Calc_Bodenspannung_Kreis(double p, double r, double z) { return p * Calc_Spannungsbeiwert_Kreis(r, z); }

double Calc_Setzungsbeiwert_Ecke(double A, double B, double Z)
{
    // Only 100·B, not 1e100: there S - A would round to 0 and the second logarithm fail.
    if (A <= 1.0e-5) A = 100.0 * B;
    const double S = std::sqrt(A * A + B * B);
    const double R = std::sqrt(A * A + B * B + Z * Z);
    double F = A * std::log(((S + B) * (R - B)) / ((R + B) * (S - B))) +
               B * std::log(((S + A) * (R - A)) / ((R + A) * (S - A)));
    // At Z = 0 the quotient is undefined; R equals S there, so both logarithms vanish and F is 0.
    if (Z > 0.0) F += Z * std::atan(A * B / (Z * R));
    return F / (2.0 * PI);
}

double Calc_Setzungsbeiwert(double a, double b, double z)
{
    // The corner values are lengths, so dividing by b makes the sum dimensionless.
    return (Calc_Setzungsbeiwert_Ecke(0.87 * a, 0.87 * b, z) + Calc_Setzungsbeiwert_Ecke(0.87 * a, 0.13 * b, z) +
            Calc_Setzungsbeiwert_Ecke(0.13 * a, 0.87 * b, z) + Calc_Setzungsbeiwert_Ecke(0.13 * a, 0.13 * b, z)) /
           b;
}

double Calc_Setzungsbeiwert_Kreis(double r, double z)
{
    const double c1 = Interpolate_Table_Column(&Setzungsbeiwerte_Kreis[0][0], 14, 3, z / r, 0, 1, 1);
    const double c2 = Interpolate_Table_Column(&Setzungsbeiwerte_Kreis[0][0], 14, 3, z / r, 0, 2, 1);
    // Moves 0.38 of the way from c1 to c2: z = r gives 0.698 - 0.38·0.284 = 0.590.
    return c1 + 4.0 * 0.095 * (c2 - c1);
}

double Calc_Kippbeiwert(double p, double q, double z)
{
    q = std::min(q, 10.0 * p);
    const double m = std::min(p, q);
    // Row 0 holds the z/m keys and is not counted in the 7; p = 2, q = 4, z = 2 meets 4.0347.
    const double T = Interpolate_Table_2D(&Kippbeiwerte_Rechteck[0][0], 7, 5, q / p, z / m, 1);
    return std::clamp(T, 0.1, 5.09);
}
