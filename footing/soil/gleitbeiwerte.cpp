#include "footing/soil/gleitbeiwerte.h"

#include "footing/soil/schichttabelle.h"
#include "graphics/polygon2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double GRAD = std::numbers::pi / 180.0;

}  // namespace

double Calc_Sohlwiderstand(double N, double H, double alpha, double delta, double A_, double c_u, int konsolidiert)
{
    if (!konsolidiert) return A_ * c_u;
    const double a = alpha * GRAD;
    return (N * std::cos(a) + H * std::sin(a)) * std::tan(delta * GRAD);
}

double Calc_Erdwiderstandsbeiwert(int passiv, double alpha, double beta, double delta, double phi)
{
    const double s = passiv ? -1.0 : 1.0;
    const double a = alpha * GRAD, b = beta * GRAD, d = std::fabs(delta) * GRAD, p = phi * GRAD;
    const double wurzel = std::sqrt(std::max(0.0, std::sin(p - s * b) * std::sin(p + d) / (std::cos(s * a - d) * std::cos(a + b))));
    const double nenner = std::cos(a) * std::cos(a) * std::pow(1.0 + s * wurzel, 2);
    return std::pow(std::cos(p + s * a), 2) / nenner;
}

double Calc_Erdruhedruckbeiwert(double, double, double, double phi)
{
    return 1.0 - std::sin(phi * GRAD);
}

double Calc_Erdwiderstand_Schichten(const Schichttabelle& tabelle, double K, double z1, double z2)
{
    // e_p(z) = K sigma_v(z), sigma_v the weight of all layers above z.
    double oben = 0.0, sigma_oben = 0.0, summe = 0.0;
    for (int i = 0; i < tabelle.anzahl && oben < z2; ++i) {
        const double unten = oben + tabelle.dicke[i];
        const double zt = std::max(oben, z1), zb = std::min(unten, z2);
        const double g = tabelle.gamma[i];
        if (zb > zt)
            summe += K * (sigma_oben * (zb - zt) + g * ((zb - oben) * (zb - oben) - (zt - oben) * (zt - oben)) / 2.0);
        sigma_oben += g * tabelle.dicke[i];
        oben = unten;
    }
    return summe;
}

double Calc_Erdwiderstand_Rechteck(const Schichttabelle& tabelle, const Erdwiderstandsansatz& ansatz, double b1,
                                   double b2, double H_x, double H_y)
{
    const double H = std::hypot(H_x, H_y);
    if (!(H > 0.0)) return 0.0;
    return Calc_Erdwiderstand_Schichten(tabelle, ansatz.K, ansatz.z1, ansatz.z2) * ansatz.f *
           (std::fabs(H_y) * b1 + std::fabs(H_x) * b2) / H;
}

double Calc_Erdwiderstand_Polygon(const Schichttabelle& tabelle, const Erdwiderstandsansatz& ansatz, int n,
                                  const double* x, const double* y, const Sohlfugenlast& last, double* A_)
{
    const double N = last.N, M_x = last.Mx, M_y = last.My, H_x = last.Hx, H_y = last.Hy;
    const double z1 = ansatz.z1, z2 = ansatz.z2, K = ansatz.K, f = ansatz.f;
    if (A_) *A_ = 0.0;
    if (n < 3 || (N > -1.0e-5 && N < 1.0e-5)) return 0.0;
    // The resultant at (e_x, e_y) = (-M_y/N, M_x/N).
    const double dx = -2.0 * M_y / N, dy = 2.0 * M_x / N;
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = dx - x[i];
        ys[i] = dy - y[i];
    }
    double flaeche = 0.0, w1 = 0.0, w2 = 0.0;
    Calc_Polygon_Overlap_Area(n, x, y, n, xs.data(), ys.data(), flaeche, w1, w2);
    if (A_) *A_ = flaeche;
    const double H = std::hypot(H_x, H_y);
    if (!(H > 0.0) || !(flaeche > 0.0)) return 0.0;
    return Calc_Erdwiderstand_Schichten(tabelle, K, z1, z2) * f * (std::fabs(H_y) * w1 + std::fabs(H_x) * w2) / H;
}
