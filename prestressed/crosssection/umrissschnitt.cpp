#include "prestressed/crosssection/umrissschnitt.h"

#include <algorithm>
#include <cmath>

#include "prestressed/crosssection/nachweisquerschnitt.h"
#include "prestressed/crosssection/polygongeometrie.h"

namespace {

bool Ist_Null(double v) { return std::fabs(v) < GEOMETRIE_TOLERANZ; }

// Intersection of the horizontal line z = h with the edge (a, b).
void Schnitt_Horizontal(double h, const double* Y, const double* Z, int a, int b, double* y, double* z)
{
    if (Calc_Geradenschnittpunkt_Punkte(y, z, Y[0], h, Y[1], h, Y[a], Z[a], Y[b], Z[b]) != 1) {
        *y = Y[a];
        *z = h;
    }
}

}  // namespace

int Cut_Querschnittspolygon(int typ, double h, const double* Y, const double* Z, double* Yc, double* Zc,
                            double* breite)
{
    *breite = 0.0;
    if (typ == QTYP_RECHTECK) {
        *breite = Y[1] - Y[0];
        if (Ist_Null(h)) {
            Yc[0] = Y[2]; Zc[0] = Z[2];
            Yc[1] = Y[3]; Zc[1] = Z[3];
            return 1;
        }
        Yc[0] = Y[0]; Zc[0] = h;
        Yc[1] = Y[1]; Zc[1] = h;
        Yc[2] = Y[2]; Zc[2] = Z[2];
        Yc[3] = Y[3]; Zc[3] = Z[3];
        return 4;
    }
    if (typ != QTYP_PLATTENBALKEN && typ != QTYP_DOPPELT) return 0;
    const bool T = typ == QTYP_PLATTENBALKEN;
    const int unten = T ? 5 : 6;       // deepest point of the descending side
    const int letzter = T ? 9 : 11;
    const int aufsteigend_min = T ? 6 : 7;
    const double tiefe = Z[unten] - Z[0];
    if (Ist_Null(h - tiefe)) {
        Yc[0] = Y[unten]; Zc[0] = Z[unten];
        Yc[1] = Y[unten + 1]; Zc[1] = Z[unten + 1];
        *breite = Y[unten] - Y[unten + 1];
        return 1;
    }
    if (Ist_Null(h)) {
        Yc[0] = Y[0]; Zc[0] = Z[0];
        Yc[1] = Y[1]; Zc[1] = Z[1];
        *breite = Y[1] - Y[0];
        return 1;
    }
    if (h > Z[unten]) return 0;
    int i = 1;
    while (i < unten && Z[i] < h) ++i;
    int m = letzter;
    while (m > aufsteigend_min && Z[m] < h) --m;
    if (m == letzter)
        Schnitt_Horizontal(h, Y, Z, letzter, 0, &Yc[0], &Zc[0]);
    else
        Schnitt_Horizontal(h, Y, Z, m, m + 1, &Yc[0], &Zc[0]);
    Schnitt_Horizontal(h, Y, Z, i - 1, i, &Yc[1], &Zc[1]);
    int k = 2;
    for (int p = i; p <= m; ++p) {
        Yc[k] = Y[p];
        Zc[k] = Z[p];
        ++k;
    }
    *breite = Yc[1] - Yc[0];
    return m - i + 3;
}

void Append_Polygonindex(int index, int* indizes, int* gesamt, int* groesse)
{
    indizes[*gesamt] = index;
    ++*gesamt;
    ++*groesse;
}

namespace {

struct Kreuzung {
    int kante;      // edge from point kante to kante + 1 (the closing edge: n - 1)
    int positiv;    // end point on the positive side
    int negativ;    // end point on the negative side
    double t;       // abscissa along the line
    int nummer;     // index among the appended points
};

}  // namespace

int Split_Polygon_By_Line(int n, int kapazitaet, double* y, double* z, const double ly[2], const double lz[2],
                          int* anzahl, int* groessen, int* indizes)
{
    *anzahl = 0;
    groessen[0] = 0;
    if (n < 3 || n >= kapazitaet) return TEILUNG_ZU_WENIG_PUNKTE;
    // Frame of the line: abscissa along it, ordinate across.
    const double ux0 = ly[1] - ly[0], uz0 = lz[1] - lz[0];
    const double L = std::hypot(ux0, uz0);
    const double ux = L > 0.0 ? ux0 / L : 1.0, uz = L > 0.0 ? uz0 / L : 0.0;
    auto ordinate = [&](int i) { return -(y[i] - ly[0]) * uz + (z[i] - lz[0]) * ux; };
    auto negativ = [&](int i) { return ordinate(i) < 0.0; };

    Kreuzung k[SCHNITTPUNKTE_MAX];
    int nk = 0;
    for (int a = 0; a < n; ++a) {
        const int b = a + 1 < n ? a + 1 : 0;
        if (negativ(a) == negativ(b)) continue;
        if (nk >= SCHNITTPUNKTE_MAX || n + nk >= kapazitaet) return TEILUNG_KEIN_PLATZ;
        const double oa = ordinate(a), ob = ordinate(b);
        const double s = oa / (oa - ob);
        const double py = y[a] + s * (y[b] - y[a]), pz = z[a] + s * (z[b] - z[a]);
        k[nk] = Kreuzung{a, negativ(a) ? b : a, negativ(a) ? a : b, (py - ly[0]) * ux + (pz - lz[0]) * uz, 0};
        y[n + nk] = py;
        z[n + nk] = pz;
        ++nk;
    }
    if (nk < 2) return TEILUNG_KEIN_SCHNITT;
    // Number the crossings along the line.
    int ordnung[SCHNITTPUNKTE_MAX];
    for (int i = 0; i < nk; ++i) ordnung[i] = i;
    std::stable_sort(ordnung, ordnung + nk, [&](int a, int b) { return k[a].t < k[b].t; });
    Kreuzung sortiert[SCHNITTPUNKTE_MAX];
    double ys[SCHNITTPUNKTE_MAX], zs[SCHNITTPUNKTE_MAX];
    for (int i = 0; i < nk; ++i) {
        sortiert[i] = k[ordnung[i]];
        sortiert[i].nummer = i;
        ys[i] = y[n + ordnung[i]];
        zs[i] = z[n + ordnung[i]];
    }
    for (int i = 0; i < nk; ++i) {
        y[n + i] = ys[i];
        z[n + i] = zs[i];
    }

    int gesamt = 0;
    const int schritte_max = n + nk;
    for (int seite = 0; seite < 2; ++seite) {
        const bool neg = seite == 0;
        int r0 = 0;
        while (r0 < nk) {
            int groesse = 0;
            int r = r0, j_max = r0;
            int schritte = 0;
            do {
                const Kreuzung& c = sortiert[r];
                Append_Polygonindex(n + r, indizes, &gesamt, &groesse);
                const int innen = neg ? c.negativ : c.positiv;
                const int aussen = neg ? c.positiv : c.negativ;
                // Direction away from the outer end point along the polygon.
                const int richtung = (innen == (aussen + 1) % n) ? 1 : -1;
                int p = innen;
                int letzter = p;
                while (negativ(p) == neg) {
                    if (++schritte > schritte_max) return TEILUNG_NICHT_GESCHLOSSEN;
                    Append_Polygonindex(p, indizes, &gesamt, &groesse);
                    letzter = p;
                    p = (p + richtung + n) % n;
                }
                // The crossing on the edge (letzter, p).
                const int kante = richtung > 0 ? letzter : p;
                int j = -1;
                for (int q = 0; q < nk; ++q)
                    if (sortiert[q].kante == kante) j = q;
                if (j < 0) return TEILUNG_NICHT_GESCHLOSSEN;
                Append_Polygonindex(n + j, indizes, &gesamt, &groesse);
                j_max = std::max(j_max, j);
                r = j - 1;
                if (r < 0 || ++schritte > schritte_max) return TEILUNG_NICHT_GESCHLOSSEN;
            } while (r != r0);
            groessen[*anzahl] = neg ? -groesse : groesse;
            ++*anzahl;
            r0 = j_max + 1;
        }
    }
    return TEILUNG_OK;
}
