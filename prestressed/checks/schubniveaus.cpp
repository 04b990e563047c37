#include "prestressed/checks/schubniveaus.h"

#include <cmath>

#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/crosssection/nachweisspannungen.h"
#include "prestressed/crosssection/polygongeometrie.h"
#include "prestressed/crosssection/umrissschnitt.h"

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

namespace {

// The smallest and largest abscissa where the horizontal z = zl crosses the
// closed outline; false when it does not.
bool Kreuzungen(const Nachweisumriss& u, double zl, double* ymin, double* ymax)
{
    bool gefunden = false;
    for (int i = 0; i < u.n; ++i) {
        const int j = (i + 1) % u.n;
        const double z1 = u.z[i], z2 = u.z[j];
        if ((zl < std::fmin(z1, z2)) || (zl > std::fmax(z1, z2))) continue;
        double y;
        if (std::fabs(z2 - z1) < 1e-9) {
            for (double yy : {u.y[i], u.y[j]}) {
                *ymin = gefunden ? std::fmin(*ymin, yy) : yy;
                *ymax = gefunden ? std::fmax(*ymax, yy) : yy;
                gefunden = true;
            }
            continue;
        }
        y = u.y[i] + (zl - z1) * (u.y[j] - u.y[i]) / (z2 - z1);
        *ymin = gefunden ? std::fmin(*ymin, y) : y;
        *ymax = gefunden ? std::fmax(*ymax, y) : y;
        gefunden = true;
    }
    return gefunden;
}

}  // namespace

void Calc_Schnitt_Niveaus(const Nachweiskontext& k, int a, int n, double* y, double* z)
{
    if (n < 2 || a < 0 || a >= NACHWEIS_VARIANTEN) return;
    const Nachweisumriss& u = k.umrisse[a];
    const int typ = k.querschnitte[a].typ;
    if (typ == QTYP_HOHLKASTEN || u.n < 1) return;
    const double h = k.querschnitte[a].h;
    // The circle's polygon lies about its centre: its levels run from the
    // bottom (z = r) to the top (z = -r) on the vertical through the centre.
    double yc = 0.0;
    if (typ == QTYP_KREIS)
        for (int i = 0; i < u.n; ++i) yc += u.y[i] / u.n;
    for (int i = 0; i < n; ++i) {
        z[i] = h - u.z[0] - i * h / (n - 1);
        switch (typ) {
        case QTYP_RECHTECK: y[i] = u.n >= 2 ? 0.5 * (u.y[0] + u.y[1]) : u.y[0]; break;
        case QTYP_KREIS:
            y[i] = yc;
            z[i] = 0.5 * h - i * h / (n - 1);
            break;
        default: {
            double y1 = 0.0, y2 = 0.0;
            y[i] = Kreuzungen(u, z[i], &y1, &y2) ? 0.5 * (y1 + y2) : 0.0;
            break;
        }
        }
    }
}

void Calc_Statische_Momente(int typ, const Nachweisumriss& u, double yc, double zc, int n, const double* z,
                            double* breite, double* Sy, double* Sz, double h, double d)
{
    double Yc[UMRISS_KAPAZITAET + 2], Zc[UMRISS_KAPAZITAET + 2];
    for (int i = 0; i < n; ++i) {
        breite[i] = Sy[i] = Sz[i] = 0.0;
        if (typ == QTYP_KREIS) {
            double A = 0.0, s = 0.0, e = 0.0;
            // The segment below the level (z_i from the centre, downwards):
            // depth r - z_i from the bottom, its centroid e below the centre.
            if (Calc_Kreissegment(0.5 * h, 0.5 * d, 0.5 * h - (z[i] - zc), &A, &s, &e) == 1) {
                breite[i] = s;
                Sy[i] = e * A;
            }
            continue;
        }
        if (u.n < 3 || u.n > UMRISS_KAPAZITAET) continue;
        double b = 0.0;
        const int m = Cut_Querschnittspolygon(typ, z[i], u.y, u.z, Yc, Zc, &b);
        if (m < 1) continue;
        breite[i] = b;
        if (m < 3) continue;
        double ys = 0.0, zs = 0.0, A = 0.0;
        if (Calc_Polygon_Flaeche_Schwerpunkt(Yc, Zc, m, &ys, &zs, &A) != FLAECHE_BERECHNET) continue;
        Sy[i] = (zs - zc) * A;
        Sz[i] = (ys - yc) * A;
    }
}

void Calc_Normalspannung_Niveaus(double* sigma, int a, int n, const double* y, const double* z, double N, double My,
                                 double Mz, const Nachweiskontext& k)
{
    const BeiwerteTabelle& b = Nachweislauf_Brueckeneinstellungen;
    const int i_flaeche = b.zustand1_normalkraft ? a : 0, i_werte = b.zustand1_moment ? a : 0;
    for (int i = 0; i < n; ++i)
        sigma[i] = Calc_Spannung_Querschnittspunkt(1, y[i], z[i], N, My, Mz, k.werte, i_flaeche, i_werte);
}

void Calc_Schubspannung_Niveaus(int n, double Vy, double Vz, double Iy, double Iz, const double* Sy, const double* Sz,
                                const double* breite, double* tau)
{
    const bool null = std::fabs(Iy) < NULL_TOL || std::fabs(Iz) < NULL_TOL;
    for (int i = 0; i < n; ++i) {
        const double b = breite[i];
        tau[i] = null || std::fabs(b) < NULL_TOL ? 0.0 : 0.001 * (-Vz * Sy[i] / (Iy * b) - Vy * Sz[i] / (Iz * b));
    }
}
