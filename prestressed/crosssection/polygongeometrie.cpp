#include "prestressed/crosssection/polygongeometrie.h"

#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double GRAD = PI / 180.0;

bool Ist_Null(double v) { return v > -GEOMETRIE_TOLERANZ && v < GEOMETRIE_TOLERANZ; }

// Shifted copy of the edge from (ya, za) to (yb, zb).
struct Kante {
    double y[2], z[2];
};
Kante Verschoben(double ya, double za, double yb, double zb, double d)
{
    Kante k{{ya, yb}, {za, zb}};
    Offset_Strecke(&k.y[0], &k.z[0], &k.y[1], &k.z[1], d);
    return k;
}

// Corner between two shifted edges: their intersection, or the midpoint of
// the end of the first and the start of the second where they have none.
void Ecke(const Kante& a, const Kante& b, double* y, double* z)
{
    if (Calc_Geradenschnittpunkt(y, z, a.y, a.z, b.y, b.z) != 1) {
        *y = 0.5 * (a.y[1] + b.y[0]);
        *z = 0.5 * (a.z[1] + b.z[0]);
    }
}

// Offsets with a distance per edge; m points, |m| 2..99.
void Offset_Je_Kante(double* y, double* z, int m, const double* d)
{
    const bool offen = m < 0;
    const int n = offen ? -m : m;
    if (n < 2 || n > POLYGON_PUNKTE_MAX) return;
    const int kanten = offen ? n - 1 : n;
    Kante k[POLYGON_PUNKTE_MAX];
    for (int i = 0; i < kanten; ++i) {
        const int j = (i + 1) % n;
        k[i] = Verschoben(y[i], z[i], y[j], z[j], d[i]);
    }
    if (n == 2) {
        y[0] = k[0].y[0]; z[0] = k[0].z[0];
        y[1] = k[0].y[1]; z[1] = k[0].z[1];
        return;
    }
    for (int i = 1; i <= n - 2; ++i) Ecke(k[i - 1], k[i], &y[i], &z[i]);
    if (offen) {
        y[0] = k[0].y[0]; z[0] = k[0].z[0];
        y[n - 1] = k[n - 2].y[1]; z[n - 1] = k[n - 2].z[1];
    } else {
        Ecke(k[n - 1], k[0], &y[0], &z[0]);
        Ecke(k[n - 2], k[n - 1], &y[n - 1], &z[n - 1]);
    }
}

}  // namespace

int Calc_Polygon_Flaeche_Schwerpunkt(const double* y, const double* z, int n, double* ys, double* zs, double* A)
{
    if (ys) *ys = 0.0;
    if (zs) *zs = 0.0;
    if (A) *A = 0.0;
    if (n == 2) return FLAECHE_ZWEI_PUNKTE;
    if (n == 1) {
        if (ys) *ys = y[0];
        if (zs) *zs = z[0];
        return FLAECHE_EIN_PUNKT;
    }
    double S = 0.0, Sy = 0.0, Sz = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        const double c = y[i] * z[j] - y[j] * z[i];
        S += c;
        Sy += c * (y[i] + y[j]);
        Sz += c * (z[i] + z[j]);
    }
    if (Ist_Null(S)) {
        if (A) *A = S;
        return FLAECHE_BERECHNET;
    }
    const double a = 0.5 * S;
    if (ys) *ys = Sy / (6.0 * a);
    if (zs) *zs = Sz / (6.0 * a);
    if (A) *A = std::fabs(a);
    return FLAECHE_BERECHNET;
}

double Calc_Polygon_Umfang(const double* y, const double* z, int n)
{
    if (n < 3 || n > POLYGON_PUNKTE_MAX) return 0.0;
    double u = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        u += std::hypot(y[j] - y[i], z[j] - z[i]);
    }
    return u;
}

int Calc_Geradenschnittpunkt_Parameter(double* y, double* z, const double ly1[2], const double lz1[2],
                                       const double ly2[2], const double lz2[2], double* t1, double* t2)
{
    const double dy1 = ly1[1] - ly1[0], dz1 = lz1[1] - lz1[0];
    const double dy2 = ly2[1] - ly2[0], dz2 = lz2[1] - lz2[0];
    const double L1 = std::hypot(dy1, dz1), L2 = std::hypot(dy2, dz2);
    double uy = 1.0, uz = 0.0;
    if (L1 > 0.0) { uy = dy1 / L1; uz = dz1 / L1; }
    double my = 0.0, mz = 1.0;
    if (L2 > 0.0) { my = -dz2 / L2; mz = dy2 / L2; }
    const double c = uy * my + uz * mz;
    const double d = (ly2[0] - ly1[0]) * my + (lz2[0] - lz1[0]) * mz;
    if (Ist_Null(c)) return Ist_Null(d) ? -1 : 0;
    const double t = d / c;
    const double py = ly1[0] + t * uy, pz = lz1[0] + t * uz;
    if (y) *y = py;
    if (z) *z = pz;
    if (t1) *t1 = L1 > 0.0 ? t / L1 : 0.0;
    if (t2) *t2 = L2 > 0.0 ? ((py - ly2[0]) * dy2 + (pz - lz2[0]) * dz2) / (L2 * L2) : 0.0;
    return 1;
}

int Calc_Geradenschnittpunkt(double* y, double* z, const double ly1[2], const double lz1[2], const double ly2[2],
                             const double lz2[2])
{
    return Calc_Geradenschnittpunkt_Parameter(y, z, ly1, lz1, ly2, lz2, nullptr, nullptr);
}

int Calc_Geradenschnittpunkt_Punkte(double* y, double* z, double ya, double za, double yb, double zb, double yc,
                                    double zc, double yd, double zd)
{
    const double a_y[2] = {ya, yb}, a_z[2] = {za, zb}, b_y[2] = {yc, yd}, b_z[2] = {zc, zd};
    return Calc_Geradenschnittpunkt(y, z, a_y, a_z, b_y, b_z);
}

void Offset_Strecke(double* y1, double* z1, double* y2, double* z2, double d)
{
    if (Ist_Null(d)) return;
    const double phi = std::atan2(*z2 - *z1, *y2 - *y1);
    const double dy = -d * std::sin(phi), dz = d * std::cos(phi);
    *y1 += dy; *z1 += dz;
    *y2 += dy; *z2 += dz;
}

void Offset_Polygon(double* y, double* z, int n, double d)
{
    double dk[POLYGON_PUNKTE_MAX];
    const int m = n < 0 ? -n : n;
    if (m < 2 || m > POLYGON_PUNKTE_MAX) return;
    for (int i = 0; i < m; ++i) dk[i] = d;
    Offset_Je_Kante(y, z, n, dk);
}

int Offset_Polygon_Kantenweise(double* y, double* z, int n, const double* d, int* flags)
{
    const int m = n < 0 ? -n : n;
    if (m < 2 || m > POLYGON_PUNKTE_MAX) return 1;
    double yr[POLYGON_PUNKTE_MAX], zr[POLYGON_PUNKTE_MAX], dr[POLYGON_PUNKTE_MAX];
    int zuordnung[POLYGON_PUNKTE_MAX];
    int k = 0;
    Remove_Doppelte_Polygonpunkte_Zuordnung(y, z, d, m, yr, zr, dr, &k, zuordnung);
    if (k >= 2) Offset_Je_Kante(yr, zr, n < 0 ? -k : k, dr);
    for (int i = 0; i < m; ++i) {
        y[i] = yr[zuordnung[i]];
        z[i] = zr[zuordnung[i]];
        if (flags) flags[i] = (i + 1 < m ? zuordnung[i + 1] != zuordnung[i] : n > 0 && zuordnung[i] != 0) ? 1 : 0;
    }
    // An open polyline has no edge from its last point.
    if (flags && n < 0) flags[m - 1] = 0;
    return 0;
}

void Remove_Doppelte_Polygonpunkte_Zuordnung(const double* y, const double* z, const double* v, int n,
                                             double* y_aus, double* z_aus, double* v_aus, int* anzahl,
                                             int* zuordnung)
{
    const int m = n < 0 ? -n : n;
    if (m >= POLYGON_PUNKTE_MAX + 1) {
        *anzahl = 1;
        return;
    }
    int k = 0;
    for (int i = 0; i < m; ++i) {
        const bool doppelt = i > 0 && std::fabs(y[i] - y[i - 1]) < GEOMETRIE_TOLERANZ &&
                             std::fabs(z[i] - z[i - 1]) < GEOMETRIE_TOLERANZ;
        if (!doppelt) {
            y_aus[k] = y[i];
            z_aus[k] = z[i];
            if (v && v_aus) v_aus[k] = v[i];
            ++k;
        }
        if (zuordnung) zuordnung[i] = k - 1;
    }
    *anzahl = k;
}

void Remove_Doppelte_Polygonpunkte(const double* y, const double* z, int n, double* y_aus, double* z_aus,
                                   int* anzahl)
{
    Remove_Doppelte_Polygonpunkte_Zuordnung(y, z, nullptr, n, y_aus, z_aus, nullptr, anzahl, nullptr);
}

double Calc_Projektion_Auf_Richtung(double y0, double z0, double y, double z, double alpha)
{
    const double dy = y - y0, dz = z - z0;
    if (std::fabs(dy) < GEOMETRIE_TOLERANZ && std::fabs(dz) < GEOMETRIE_TOLERANZ) return 0.0;
    const double r = std::hypot(dy, dz);
    const double phi = std::atan2(dz, dy);
    return r * std::cos(phi - alpha * GRAD);
}

double Calc_Abstand_Punkt_Gerade(double y1, double z1, double y2, double z2, double y, double z)
{
    const double psi = std::atan2(z2 - z1, y2 - y1) / GRAD;
    return std::fabs(Calc_Projektion_Auf_Richtung(y1, z1, y, z, psi + 90.0));
}

int Calc_Kreispolygon(int n, double D, double yc, double zc, double* y, double* z)
{
    if (n < 3 || n > POLYGON_PUNKTE_MAX || !(D >= 0.1)) return 0;
    const double r = 0.5 * D;
    for (int k = 0; k < n; ++k) {
        const double w = (90.0 + k * 360.0 / n) * GRAD;
        y[k] = yc + r * std::cos(w);
        z[k] = zc + r * std::sin(w);
    }
    return 1;
}

namespace {
// Segment of depth h of a circle of radius R (0 < h < 2R).
void Segment(double R, double h, double* A, double* s, double* e)
{
    const double theta = 4.0 * std::asin(std::sqrt(h / (2.0 * R)));
    *A = R * R * (theta - std::sin(theta)) / 2.0;
    *s = 2.0 * R * std::sin(theta / 2.0);
    *e = std::fabs(*A) < GEOMETRIE_TOLERANZ ? 0.0 : (*s) * (*s) * (*s) / (12.0 * (*A));
}
}  // namespace

int Calc_Kreissegment(double R, double Ri, double h, double* A, double* s, double* e)
{
    *A = *s = *e = 0.0;
    if (!(h > 0.0) || !(h < 2.0 * R)) return 0;
    Segment(R, h, A, s, e);
    const double hi = Ri - R + h;
    if (hi > 0.0 && hi < 2.0 * Ri) {
        double Ai, si, ei;
        Segment(Ri, hi, &Ai, &si, &ei);
        if (std::fabs(Ai) >= GEOMETRIE_TOLERANZ) {
            *e = (*A * *e - Ai * ei) / (*A - Ai);
            *A -= Ai;
            *s -= si;
        }
    } else if (Ri > 0.0 && hi >= 2.0 * Ri) {
        // The zone holds the whole hole: none of it is concrete.  Its
        // centroid is the centre; the inner boundary passes beside it.
        const double Ai = 3.14159265358979323846 * Ri * Ri;
        *e = *A * *e / (*A - Ai);
        *A -= Ai;
    }
    return 1;
}

double Interpolate_Zweipunkt(double x, double x1, double y1, double x2, double y2)
{
    if (x2 - x1 == 0.0) return 0.5 * (y1 + y2);
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}
