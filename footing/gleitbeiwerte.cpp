#include "footing/gleitbeiwerte.h"

#include "footing/schichttabelle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    double oben = 0.0, summe = 0.0;
    for (int i = 0; i < tabelle.anzahl && oben < z2; ++i) {
        const double unten = oben + tabelle.dicke[i];
        const double zt = std::max(oben, z1), zb = std::min(unten, z2);
        if (zb > zt) summe += K * tabelle.gamma[i] * (zb * zb - zt * zt) / 2.0;
        oben = unten;
    }
    return summe;
}
