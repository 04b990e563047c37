#include "prestressed/checks/schubniveaus.h"

#include <cmath>

#include "prestressed/section/nachweisspannungen.h"

namespace {
constexpr double NULL_TOL = 1e-5;
}

Gedrehte_Schnittgroessen Rotate_Schnittgroessen(double winkel, double My, double Mz, double Vy, double Vz)
{
    Gedrehte_Schnittgroessen g{My, Mz, Vy, Vz};
    if (std::fabs(winkel) < NULL_TOL) return g;
    const double c = std::cos(winkel), s = std::sin(winkel);
    Rotate_Momente(c, s, My, Mz, &g.My, &g.Mz);
    Rotate_Momente(c, s, Vy, Vz, &g.Vy, &g.Vz);
    return g;
}

double Calc_Querkraft_Reduziert(double M, double V, double z, double tan_oben, double tan_unten)
{
    if (std::fabs(tan_oben) < NULL_TOL && std::fabs(tan_unten) < NULL_TOL) return V;
    if (!(z > 0.01)) return V;
    double Vr = V;
    for (double t : {tan_oben, tan_unten}) {
        const double anteil = M / z * t;
        if (anteil * V > 0.0) Vr -= anteil;  // relieves the web
    }
    return std::fabs(Vr) > std::fabs(V) ? V : Vr;
}
