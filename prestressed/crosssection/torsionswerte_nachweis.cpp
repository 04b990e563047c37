#include "prestressed/crosssection/torsionswerte_nachweis.h"

#include <algorithm>
#include <cmath>

#include "prestressed/crosssection/polygongeometrie.h"

namespace {

constexpr double PI = 3.14159265358979323846;

bool Ist_Null(double v) { return std::fabs(v) < GEOMETRIE_TOLERANZ; }

struct Punkt {
    double y, z;
};

double Abstand(Punkt a, Punkt b) { return std::hypot(b.y - a.y, b.z - a.z); }

// Width of the web between the lines of its two faces at the height of the
// edge (e0, e1).
double Breite_an_Kante(const double* y, const double* z, int rechts0, int rechts1, int links0, int links1,
                       int e0, int e1)
{
    double yr = 0, zr = 0, yl = 0, zl = 0;
    Calc_Geradenschnittpunkt_Punkte(&yr, &zr, y[rechts0], z[rechts0], y[rechts1], z[rechts1], y[e0], z[e0],
                                    y[e1], z[e1]);
    Calc_Geradenschnittpunkt_Punkte(&yl, &zl, y[links0], z[links0], y[links1], z[links1], y[e0], z[e0], y[e1],
                                    z[e1]);
    return yr - yl;
}

double IT_Rechteck(double a, double b)
{
    double IT = 0, WT = 0;
    spannquerschnitt::Calc_Torsionswerte_Rechteck(a, b, &IT, &WT);
    return IT;
}

// WT of a web with flange parts: WTsteg times the sum of IT over ITsteg.
double WT_Steg_Gurte(double tw, double hw, const Nachweisquerschnitt* q, const double* w, int teile)
{
    double ITs = 0, WTs = 0;
    spannquerschnitt::Calc_Torsionswerte_Rechteck(tw, hw, &ITs, &WTs);
    if (Ist_Null(ITs)) return 0.0;
    double summe = ITs;
    for (int k = 0; k < teile; ++k)
        if (q->Af[k] > 0.0 && !Ist_Null(w[k])) summe += IT_Rechteck(w[k], q->Af[k] / w[k]);
    return WTs * summe / ITs;
}

// Core of a web with sloped faces: the trapezoid of the four edges shifted
// inwards; writes Ak, uk and the diameter d of the largest inscribed circle.
void Trapezkern(const double* y, const double* z, int o0, int o1, int u0, int u1, int r0, int r1, int l0, int l1,
                const Stegdaten& c, double hk, double* Ak, double* uk, double* d)
{
    double oy[2] = {y[o0], y[o1]}, oz[2] = {z[o0], z[o1]};
    double uy[2] = {y[u0], y[u1]}, uz[2] = {z[u0], z[u1]};
    double ry[2] = {y[r0], y[r1]}, rz[2] = {z[r0], z[r1]};
    double ly[2] = {y[l0], y[l1]}, lz[2] = {z[l0], z[l1]};
    Offset_Strecke(&oy[0], &oz[0], &oy[1], &oz[1], c.c_oben);
    Offset_Strecke(&uy[0], &uz[0], &uy[1], &uz[1], c.c_unten);
    Offset_Strecke(&ry[0], &rz[0], &ry[1], &rz[1], c.c_rechts);
    Offset_Strecke(&ly[0], &lz[0], &ly[1], &lz[1], c.c_links);
    Punkt TL{}, TR{}, BL{}, BR{}, V{};
    Calc_Geradenschnittpunkt(&TL.y, &TL.z, oy, oz, ly, lz);
    Calc_Geradenschnittpunkt(&TR.y, &TR.z, oy, oz, ry, rz);
    Calc_Geradenschnittpunkt(&BL.y, &BL.z, uy, uz, ly, lz);
    Calc_Geradenschnittpunkt(&BR.y, &BR.z, uy, uz, ry, rz);
    const double oben = TR.y - TL.y, unten = BR.y - BL.y;
    *Ak = 0.5 * (oben + unten) * (BL.z - TL.z);
    *uk = Abstand(TL, BL) + oben + unten + Abstand(TR, BR);
    // The circle inscribed in the triangle of the wider base and the apex
    // of the two faces, at most the core height.  Parallel faces: the
    // narrower width.
    if (Calc_Geradenschnittpunkt(&V.y, &V.z, ly, lz, ry, rz) != 1) {
        *d = std::min(std::min(oben, unten), hk);
        return;
    }
    const Punkt A = oben >= unten ? TL : BL, B = oben >= unten ? TR : BR;
    const double a = Abstand(A, B), s1 = Abstand(A, V), s2 = Abstand(B, V);
    const double p = 0.5 * (a + s1 + s2);
    const double flaeche = 0.5 * std::fabs((B.y - A.y) * (V.z - A.z) - (B.z - A.z) * (V.y - A.y));
    *d = p > 0.0 ? std::min(2.0 * flaeche / p, hk) : 0.0;
}

}  // namespace

int spannquerschnitt::Calc_Torsionswerte_Rechteck(double a, double b, double* IT, double* WT)
{
    *IT = *WT = 0.0;
    if (a <= 0.0 || b < 0.0) return 0;
    const double d = std::min(a, b), c = std::max(a, b);
    if (d <= 0.0) return 1;
    const double n = c / d;
    double alpha, eta;
    if (n > 4.0) {
        alpha = (1.0 - 0.63 / n) / 3.0;
        eta = 1.0;
    } else {
        alpha = (1.0 - 0.63 / n + 0.052 / std::pow(n, 5)) / 3.0;
        eta = 1.0 - 0.65 / (1.0 + n * n * n);
    }
    *IT = alpha * c * d * d * d;
    *WT = alpha * c * d * d / eta;
    return 1;
}

double Calc_Torsionswiderstandsmoment_Nachweis(const double* y, const double* z, int n, const Nachweisquerschnitt* q)
{
    (void)n;
    switch (q->typ) {
    case QTYP_RECHTECK: {
        double IT, WT;
        spannquerschnitt::Calc_Torsionswerte_Rechteck(z[2], y[2], &IT, &WT);
        return WT;
    }
    case QTYP_PLATTENBALKEN: {
        const bool senkrecht = Ist_Null(y[4] - y[5]) && Ist_Null(y[7] - y[6]);
        const double tw = senkrecht ? y[5] - y[6]
                                    : 0.5 * ((y[5] - y[6]) + Breite_an_Kante(y, z, 4, 5, 6, 7, 0, 1));
        const double w[2] = {y[7] - y[9], y[1] - y[4]};
        return WT_Steg_Gurte(tw, z[5] - z[0], q, w, 2);
    }
    case QTYP_DOPPELT: {
        const bool senkrecht = Ist_Null(y[3] - y[4]) && Ist_Null(y[10] - y[9]);
        const double tw = senkrecht ? y[4] - y[9]
                                    : 0.5 * (Breite_an_Kante(y, z, 3, 4, 9, 10, 0, 1) +
                                             Breite_an_Kante(y, z, 3, 4, 9, 10, 7, 6));
        const double w[4] = {y[10] - y[11], y[1] - y[3], y[9] - y[8], y[5] - y[4]};
        return WT_Steg_Gurte(tw, z[6] - z[0], q, w, 4);
    }
    case QTYP_KREIS: {
        const double D = q->h, di = q->di > 0.0 ? q->di : 0.0;
        if (!(D > 0.0)) return 0.0;
        return PI * (D * D * D * D - di * di * di * di) / (16.0 * D);
    }
    default: return 0.0;
    }
}

double Calc_Torsionskern_Nachweis(const double* y, const double* z, int n, Stegdaten* webs,
                                  const Nachweisquerschnitt* q, double* Ak, double* teff, double* uk)
{
    (void)n;
    Stegdaten& c = webs[0];
    double d = 0.0;
    *Ak = *uk = 0.0;
    switch (q->typ) {
    case QTYP_RECHTECK: {
        const double hk = (z[2] - z[1]) - c.c_oben - c.c_unten;
        const double bk = (y[1] - y[0]) - c.c_rechts - c.c_links;
        *Ak = bk * hk;
        *uk = 2.0 * (bk + hk);
        d = std::min(bk, hk);
        break;
    }
    case QTYP_PLATTENBALKEN:
    case QTYP_DOPPELT: {
        const bool T = q->typ == QTYP_PLATTENBALKEN;
        const double hk = (T ? z[5] - z[0] : z[6] - z[0]) - c.c_oben - c.c_unten;
        const bool senkrecht = T ? Ist_Null(y[4] - y[5]) && Ist_Null(y[7] - y[6])
                                 : Ist_Null(y[3] - y[4]) && Ist_Null(y[10] - y[9]);
        if (senkrecht) {
            const double bk = (T ? y[5] - y[6] : y[4] - y[9]) - c.c_rechts - c.c_links;
            *Ak = bk * hk;
            *uk = 2.0 * (bk + hk);
            d = std::min(bk, hk);
        } else if (T) {
            Trapezkern(y, z, 0, 1, 5, 6, 4, 5, 6, 7, c, hk, Ak, uk, &d);
        } else {
            Trapezkern(y, z, 0, 1, 6, 7, 3, 4, 9, 10, c, hk, Ak, uk, &d);
        }
        break;
    }
    case QTYP_HOHLKASTEN: {
        // Outer contour without the cantilevers and the void.
        static const int AUSSEN[] = {0, 2, 7, 8, 9, 10, 11, 12, 13, 18};
        double ya[10], za[10];
        for (int i = 0; i < 10; ++i) {
            ya[i] = y[AUSSEN[i]];
            za[i] = z[AUSSEN[i]];
        }
        const double aussen = Calc_Polygon_Umfang(ya, za, 10);
        const double innen = Calc_Polygon_Umfang(y + 21, z + 21, 14);
        *uk = 0.5 * (aussen + innen);
        double ym1 = 0, ym2 = 0;
        for (int i = 0; i < 4; ++i) {
            ym1 += 0.25 * webs[0].y[i];
            ym2 += 0.25 * webs[1].y[i];
        }
        d = std::min(ym2 - ym1, 0.5 * (z[10] + z[28]) - 0.5 * (z[35] + z[0]));
        // Area enclosed by the centre lines of the walls: the mean of the
        // outer contour's and the void's areas.
        double A_aussen = 0, A_innen = 0;
        Calc_Polygon_Flaeche_Schwerpunkt(ya, za, 10, nullptr, nullptr, &A_aussen);
        Calc_Polygon_Flaeche_Schwerpunkt(y + 21, z + 21, 14, nullptr, nullptr, &A_innen);
        *Ak = 0.5 * (std::fabs(A_aussen) + std::fabs(A_innen));
        break;
    }
    case QTYP_KREIS: {
        c.c_oben = c.c_rechts;
        const double rk = y[0] - c.c_rechts;
        const double ri = 0.5 * (q->di > 0.0 ? q->di : 0.0) + c.c_unten;
        *Ak = PI * rk * rk - PI * ri * ri;
        d = 2.0 * rk;
        *uk = PI * d;
        break;
    }
    default: break;
    }
    *teff = d / 6.0;
    return 2.0 * *Ak * *teff;
}
