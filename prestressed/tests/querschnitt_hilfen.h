// Check sections of the tests: one of each type, numbered as the check
// section prescribes (cm, y to the right, z downwards from the top edge).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "prestressed/crosssection/nachweisquerschnitt.h"
#include "prestressed/crosssection/polygongeometrie.h"
#include "prestressed/crosssection/querschnittswerte_nachweis.h"

namespace querschnitt_hilfen {

inline Nachweisumriss Umriss(std::initializer_list<std::pair<double, double>> punkte)
{
    Nachweisumriss u{};
    for (auto [y, z] : punkte) {
        u.y[u.n] = y;
        u.z[u.n] = z;
        ++u.n;
    }
    return u;
}

inline Nachweisumriss Rechteck(double b = 80, double h = 120) { return Umriss({{0, 0}, {b, 0}, {b, h}, {0, h}}); }

// Symmetric about y = 150: flanges 130 wide each side of a 40 cm web.
inline Nachweisumriss Plattenbalken()
{
    return Umriss({{0, 0}, {300, 0}, {300, 20}, {190, 25}, {170, 40}, {170, 150}, {130, 150}, {130, 40},
                   {110, 25}, {0, 20}});
}

inline Nachweisumriss DoppelT()
{
    return Umriss({{0, 0}, {120, 0}, {120, 20}, {70, 30}, {70, 110}, {100, 120}, {100, 140}, {20, 140},
                   {20, 120}, {50, 110}, {50, 30}, {0, 20}});
}

// Box girder 1200 wide, 200 high, symmetric about y = 0; webs 50 thick.
inline Nachweisumriss Hohlkasten()
{
    return Umriss({{0, 0},      {250, 0},    {300, 0},    {350, 0},    {600, 5},    {600, 25},
                   {350, 40},   {300, 50},   {300, 190},  {290, 200},  {0, 200},    {-290, 200},
                   {-300, 190}, {-300, 50},  {-350, 40},  {-600, 25},  {-600, 5},   {-350, 0},
                   {-300, 0},   {-250, 0},   {0, 0},      {0, 25},     {-150, 25},  {-230, 45},
                   {-230, 45},  {-250, 65},  {-250, 170}, {-200, 180}, {0, 180},    {200, 180},
                   {250, 170},  {250, 65},   {230, 45},   {230, 45},   {150, 25},   {0, 25}});
}

// Web corners of the box girder as the check runner fills them: top left,
// top right, bottom right, bottom left.
inline void Hohlkastenstege(Stegdaten webs[2])
{
    const double y[2][4] = {{-300, -250, -250, -300}, {250, 300, 300, 250}};
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 4; ++i) {
            webs[w].y[i] = y[w][i];
            webs[w].z[i] = i < 2 ? 25 : 180;
        }
    webs[0].anzahl = 2;
}

inline Nachweisumriss Kreis(double D = 200)
{
    Nachweisumriss u{};
    u.n = UMRISS_PUNKTE_KREIS;
    Calc_Kreispolygon(u.n, D, D / 2, D / 2, u.y, u.z);
    return u;
}

// Independent integration of a polygon by slices: between two successive
// vertex ordinates the even-odd width of the polygon is linear, so two
// Gauss points per slice integrate w, w v and w v² exactly.  Area (cm²),
// int z dA, int z² dA (horizontal slices), int y dA, int y² dA (vertical).
struct Streifenwerte {
    double A = 0, Sz = 0, Izz = 0, Sy = 0, Iyy = 0;
};
inline double Breite_bei(const Nachweisumriss& u, double z, bool waagrecht)
{
    std::vector<double> x;
    for (int i = 0; i < u.n; ++i) {
        const int j = (i + 1) % u.n;
        const double za = waagrecht ? u.z[i] : u.y[i], zb = waagrecht ? u.z[j] : u.y[j];
        const double ya = waagrecht ? u.y[i] : u.z[i], yb = waagrecht ? u.y[j] : u.z[j];
        if ((za <= z) == (zb <= z)) continue;
        x.push_back(ya + (z - za) * (yb - ya) / (zb - za));
    }
    std::sort(x.begin(), x.end());
    double w = 0;
    for (size_t k = 0; k + 1 < x.size(); k += 2) w += x[k + 1] - x[k];
    return w;
}
inline Streifenwerte Streifenintegration(const Nachweisumriss& u)
{
    Streifenwerte s;
    const double g = 0.5 / std::sqrt(3.0);
    for (int richtung = 0; richtung < 2; ++richtung) {
        const bool waagrecht = richtung == 0;
        std::vector<double> v;
        for (int i = 0; i < u.n; ++i) v.push_back(waagrecht ? u.z[i] : u.y[i]);
        std::sort(v.begin(), v.end());
        for (size_t k = 0; k + 1 < v.size(); ++k) {
            const double a = v[k], b = v[k + 1];
            if (b - a < 1e-12) continue;
            for (double t : {0.5 - g, 0.5 + g}) {
                const double x = a + t * (b - a);
                const double dA = Breite_bei(u, x, waagrecht) * 0.5 * (b - a);
                if (waagrecht) {
                    s.A += dA;
                    s.Sz += x * dA;
                    s.Izz += x * x * dA;
                } else {
                    s.Sy += x * dA;
                    s.Iyy += x * x * dA;
                }
            }
        }
    }
    return s;
}

// A check section of one type with its three variants, webs and
// effective-width blocks, as the check runner hands it to the section values.
struct Pruefling {
    Nachweisumriss umrisse[NACHWEIS_VARIANTEN]{};
    Nachweisquerschnitt q[NACHWEIS_VARIANTEN]{};
    Mitwirkungsbreiten din1075{};
    Mitwirkungsbreiten fb102{};
    Stegdaten webs[STEGE_MAX]{};

    Pruefling(int typ, const Nachweisumriss& voll, double di = 0)
    {
        umrisse[0] = voll;
        q[0].typ = typ;
        q[0].di = di;
        webs[0].anzahl = typ == QTYP_HOHLKASTEN ? 2 : 1;
        if (typ == QTYP_HOHLKASTEN) Hohlkastenstege(webs);
        // No reduction unless a test asks for one: stored widths of 0 and
        // mode 3 keep every flange whole.
        din1075.Rechenmodus = fb102.Rechenmodus = MITWIRKUNG_GESPEICHERT;
        for (int k = 0; k < GURTTEILE_MAX; ++k) din1075.beff[k] = fb102.beff[k] = 1e6;
    }
    int Rechne() { return Calc_Nachweisquerschnitt_Werte(umrisse, q, &din1075, &fb102, webs); }
};

}  // namespace querschnitt_hilfen
