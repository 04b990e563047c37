#include "prestressed/bridge/schlaffstahllagen.h"

#include <cmath>
#include <numbers>

#include "prestressed/crosssection/bewehrungslagen_nachweis.h"
#include "prestressed/crosssection/polygongeometrie.h"

namespace {

// Faces shared by neighbouring layers take the axis distance of the middle
// one.
void Gleiche_Randabstaende(int typ, Schlaffstahllage* l, int anzahl)
{
    auto kopiere = [&](int von, std::initializer_list<int> nach) {
        if (von >= anzahl) return;
        for (int i : nach)
            if (i < anzahl) l[i].c = l[von].c;
    };
    switch (typ) {
    case QTYP_PLATTENBALKEN: kopiere(1, {0, 2}); break;
    case QTYP_DOPPELT: kopiere(1, {0, 2}); kopiere(9, {8, 10}); break;
    case QTYP_HOHLKASTEN: kopiere(0, {1, 2}); kopiere(19, {17, 18}); break;
    default: break;
    }
}

// As from the spacing (mode 1) or the spacing from As, and the area of
// the minimum reinforcement of an edge layer.
void Flaechen(Schlaffstahllage& l, bool randlage)
{
    const double L = l.laenge;
    if (L < 0.1) l.As = 0.0;
    const double a = Get_Stabflaeche(l.iDs);
    if (l.modus == LAGE_S_GEGEBEN) l.As = l.s >= 0.008 ? L * a / l.s : 0.0;
    else if (l.As > 0.01) l.s = L * a / l.As;
    if (randlage) l.As_min = l.s_max >= 0.008 ? L * Get_Stabflaeche(l.iDs_min) / l.s_max : 0.0;
}

}  // namespace

void Calc_Schlaffstahllagen_Umriss(int typ, Schlaffstahllage* lagen, int anzahl_rand, int anzahl_zusatz,
                                   const double* y, const double* z, int n, double h, double di)
{
    const int anzahl = anzahl_rand + anzahl_zusatz;
    if (!lagen || anzahl <= 0) return;
    for (int i = 0; i < anzahl; ++i) {
        Schlaffstahllage& l = lagen[i];
        l.s_max = 20.0;
        l.i2 = 2;
        l.iDs_min = 2;
        l.as_min[0] = l.as_min[1] = 2.51;
    }
    if (typ == QTYP_KREIS) {
        lagen[0].laenge = std::numbers::pi * (h - 2.0 * lagen[0].c);
        if (anzahl > 1) {
            if (di >= 5.0) {
                lagen[1].laenge = std::numbers::pi * (di + 2.0 * lagen[1].c);
            } else {
                lagen[1].laenge = 0.0;
                lagen[1].As = 0.0;
            }
        }
    } else if (y && z) {
        Nachweisumriss u{};
        u.n = n < UMRISS_KAPAZITAET ? n : UMRISS_KAPAZITAET;
        for (int i = 0; i < u.n; ++i) {
            u.y[i] = y[i];
            u.z[i] = z[i];
        }
        double py[LAGENPOLYGON_MAX], pz[LAGENPOLYGON_MAX];
        int zusatzkante[2];
        const int m = Get_Lagenpolygon(typ, &u, py, pz, zusatzkante);
        if (m < 3) return;
        Gleiche_Randabstaende(typ, lagen, anzahl_rand);
        // End levels of the extra layers from their edge before the offset.
        double ez[2][2] = {};
        for (int k = 0; k < 2; ++k) {
            const int e = zusatzkante[k];
            if (e < 0) continue;
            ez[k][0] = pz[e];
            ez[k][1] = pz[(e + 1) % m];
        }
        double d[LAGENPOLYGON_MAX] = {};
        for (int i = 0; i < m; ++i) d[i] = i < anzahl_rand ? lagen[i].c : 0.0;
        double oy[LAGENPOLYGON_MAX], oz[LAGENPOLYGON_MAX];
        for (int i = 0; i < m; ++i) {
            oy[i] = py[i];
            oz[i] = pz[i];
        }
        (void)Offset_Polygon_Kantenweise(oy, oz, m, d, nullptr);
        for (int i = 0; i < anzahl_rand && i < m; ++i) {
            Schlaffstahllage& l = lagen[i];
            const int j = (i + 1) % m;
            l.y1 = oy[i];
            l.z1 = oz[i];
            l.y2 = oy[j];
            l.z2 = oz[j];
            l.laenge = std::hypot(l.y2 - l.y1, l.z2 - l.z1);
        }
        for (int k = 0; k < anzahl_zusatz && k < 2; ++k) {
            const int e = zusatzkante[k];
            if (e < 0) continue;
            Schlaffstahllage& l = lagen[anzahl_rand + k];
            l.y1 = oy[e] + 0.01;
            l.y2 = oy[(e + 1) % m] - 0.01;
            l.z1 = ez[k][0];
            l.z2 = ez[k][1];
            Offset_Strecke(&l.y1, &l.z1, &l.y2, &l.z2, l.c);
            l.laenge = std::hypot(l.y2 - l.y1, l.z2 - l.z1);
        }
    }
    for (int i = 0; i < anzahl; ++i) Flaechen(lagen[i], i < anzahl_rand);
}

void Calc_Schlaffstahllagen(BrueckenQuerschnitt* q)
{
    Calc_Schlaffstahllagen_Umriss(q->typ, q->lagen, q->anzahl_rand, q->anzahl_zusatz, q->y, q->z, q->n, q->werte.h,
                                  q->werte.di);
}
