#include "prestressed/crosssection/mitwirkender_querschnitt.h"

#include <algorithm>
#include <cstring>

#include "prestressed/crosssection/mitwirkende_breite.h"
#include "prestressed/crosssection/polygongeometrie.h"

namespace {

struct Punkt {
    double y, z;
};

// Intersection of the vertical line y = yc with the line of the edge (a, b);
// the point a where the edge is vertical itself.
Punkt Senkrecht(double yc, const double* y, const double* z, int a, int b)
{
    Punkt p{yc, z[a]};
    if (Calc_Geradenschnittpunkt_Punkte(&p.y, &p.z, yc, z[0], yc, z[0] + 100.0, y[a], z[a], y[b], z[b]) != 1)
        p = Punkt{y[a], z[a]};
    return p;
}

Punkt P(const double* y, const double* z, int i) { return Punkt{y[i], z[i]}; }

void Setze(Nachweisumriss* u, int i, Punkt p)
{
    u->y[i] = p.y;
    u->z[i] = p.z;
}

void Kopiere(const double* y, const double* z, int n, Nachweisumriss* u)
{
    const int m = std::clamp(n, 0, UMRISS_KAPAZITAET);
    std::memcpy(u->y, y, sizeof(double) * m);
    std::memcpy(u->z, z, sizeof(double) * m);
    u->n = m;
}

int Teile_Typ(int typ)
{
    switch (typ) {
    case QTYP_PLATTENBALKEN: return 2;
    case QTYP_DOPPELT: return 4;
    case QTYP_HOHLKASTEN: return 6;
    default: return 0;
    }
}

// v and w of the DIN-Fachbericht rule: horizontal and vertical extent of the
// haunch of flange part k.
void Voute(int typ, const double* y, const double* z, int k, double* v, double* w)
{
    static const int T[2][4] = {{7, 8, 7, 8}, {3, 4, 4, 3}};
    static const int I[4][4] = {{10, 11, 10, 11}, {2, 3, 3, 2}, {9, 8, 8, 9}, {5, 4, 5, 4}};
    static const int H[6][4] = {{18, 16, 13, 15}, {22, 23, 23, 22}, {27, 26, 27, 26},
                                {33, 34, 33, 34}, {5, 7, 7, 5},     {30, 29, 29, 30}};
    const int* t = typ == QTYP_PLATTENBALKEN ? T[k] : typ == QTYP_DOPPELT ? I[k] : H[k];
    *v = y[t[0]] - y[t[1]];
    *w = z[t[2]] - z[t[3]];
}

int Schneide(int typ, const double* y, const double* z, int n, Nachweisumriss* reduziert, const double* beff)
{
    switch (typ) {
    case QTYP_PLATTENBALKEN: return Cut_Gurte_Plattenbalken(y, z, n, reduziert, beff);
    case QTYP_DOPPELT: return Cut_Gurte_DoppelT(y, z, n, reduziert, beff);
    case QTYP_HOHLKASTEN: return Cut_Gurte_Hohlkasten(y, z, n, reduziert, beff);
    default: Kopiere(y, z, n, reduziert); return n;
    }
}

int Mindestpunkte(int typ)
{
    switch (typ) {
    case QTYP_PLATTENBALKEN: return UMRISS_PUNKTE_PLATTENBALKEN;
    case QTYP_DOPPELT: return UMRISS_PUNKTE_DOPPELT;
    case QTYP_HOHLKASTEN: return UMRISS_PUNKTE_HOHLKASTEN;
    default: return 0;
    }
}

// Both codes: widths from the outline (mode 1), the rule (modes up to 2),
// the clamp to the outline's flanges, the cut.
int Reduziere(bool fb102, int typ, const double* y, const double* z, int n, Mitwirkungsbreiten* block,
              int nTeile, Nachweisumriss* reduziert)
{
    const int teile = Teile_Typ(typ);
    if (teile == 0 || n < Mindestpunkte(typ)) {
        Kopiere(y, z, n, reduziert);
        return 0;
    }
    if (fb102)
        for (int k = 0; k < 4; ++k) block->wAnteil[k] = 0.0;
    double b_umriss[GURTTEILE_MAX] = {};
    Get_Gurtbreiten_Umriss(typ, y, z, b_umriss);
    if (block->Rechenmodus == MITWIRKUNG_AUS_UMRISS)
        for (int k = 0; k < teile; ++k) block->b[k] = b_umriss[k];
    const int anzahl = std::min(nTeile, teile);
    if (block->Rechenmodus < MITWIRKUNG_GESPEICHERT) {
        const double H = typ == QTYP_HOHLKASTEN ? z[10] - z[0] : z[6] - z[0];
        for (int k = 0; k < anzahl; ++k) {
            double feld = 0, stuetze = 0, bx = block->beff[k], a1 = 0, a2 = 0, r = 0;
            if (fb102) {
                double v, w, wb = 0;
                Voute(typ, y, z, k, &v, &w);
                Calc_Mitwirkende_Breite_FB102(block->System, block->l, block->s, block->b[k], v, w, &wb, &feld,
                                              &stuetze, &bx);
                block->wAnteil[k] = wb;
            } else {
                Calc_Mitwirkende_Breite_DIN1075(block->System, block->l, block->s, block->b[k], H, &feld,
                                                &stuetze, &bx, &a1, &a2, &r);
            }
            block->beff[k] = bx;
        }
    }
    double beff[GURTTEILE_MAX] = {};
    for (int k = 0; k < teile; ++k) beff[k] = std::min(block->beff[k], b_umriss[k]);
    Schneide(typ, y, z, n, reduziert, beff);
    return 0;
}

}  // namespace

void Get_Gurtbreiten_Umriss(int typ, const double* y, const double* z, double* b)
{
    (void)z;
    switch (typ) {
    case QTYP_PLATTENBALKEN:
        b[0] = y[7] - y[9];
        b[1] = y[2] - y[4];
        break;
    case QTYP_DOPPELT:
        b[0] = y[10] - y[11];
        b[1] = y[2] - y[3];
        b[2] = y[9] - y[8];
        b[3] = y[5] - y[4];
        break;
    case QTYP_HOHLKASTEN:
        b[0] = y[18] - y[16];
        b[1] = y[20] - y[19];
        b[2] = y[28] - y[26];
        b[3] = y[1] - y[0];
        b[4] = y[4] - y[2];
        b[5] = y[30] - y[28];
        break;
    default: break;
    }
}

int Calc_Mitwirkender_Querschnitt_DIN1075(int typ, const double* y, const double* z, int n,
                                          Mitwirkungsbreiten* block, int nTeile, Nachweisumriss* reduziert)
{
    return Reduziere(false, typ, y, z, n, block, nTeile, reduziert);
}

int Calc_Mitwirkender_Querschnitt_FB102(int typ, const double* y, const double* z, int n,
                                        Mitwirkungsbreiten* block, int nTeile, Nachweisumriss* reduziert)
{
    return Reduziere(true, typ, y, z, n, block, nTeile, reduziert);
}

int Cut_Gurte_Plattenbalken(const double* y, const double* z, int n, Nachweisumriss* r, const double* beff)
{
    (void)n;
    // Left flange.
    Punkt links_oben = P(y, z, 7), links_unten = P(y, z, 7);
    bool links_voute = true;
    if (beff[0] > 0.0) {
        const double yc = y[7] - beff[0];
        links_oben = Senkrecht(yc, y, z, 0, 1);
        links_voute = !(yc < y[8]);
        links_unten = links_voute ? Senkrecht(yc, y, z, 7, 8) : Senkrecht(yc, y, z, 8, 9);
    } else {
        links_oben = Punkt{y[7], z[0]};
    }
    // Right flange.
    Punkt rechts_oben, rechts_unten = P(y, z, 4);
    bool rechts_voute = true;
    if (beff[1] > 0.0) {
        const double yc = y[4] + beff[1];
        rechts_oben = Senkrecht(yc, y, z, 0, 1);
        rechts_voute = !(yc > y[3]);
        rechts_unten = rechts_voute ? Senkrecht(yc, y, z, 3, 4) : Senkrecht(yc, y, z, 2, 3);
    } else {
        rechts_oben = Punkt{y[4], z[0]};
    }
    int k = 0;
    Setze(r, k++, links_oben);
    Setze(r, k++, rechts_oben);
    Setze(r, k++, rechts_unten);
    if (rechts_voute) Setze(r, k++, rechts_unten);
    const int von = rechts_voute ? 4 : 3, bis = links_voute ? 7 : 8;
    for (int i = von; i <= bis; ++i) Setze(r, k++, P(y, z, i));
    Setze(r, k++, links_unten);
    if (links_voute) Setze(r, k++, links_unten);
    r->n = k;
    return k;
}

int Cut_Gurte_DoppelT(const double* y, const double* z, int n, Nachweisumriss* r, const double* beff)
{
    Kopiere(y, z, n, r);
    if (beff[0] > 0.0) {
        const double yc = y[10] - beff[0];
        Setze(r, 0, Senkrecht(yc, y, z, 0, 1));
        Setze(r, 11, Senkrecht(yc, y, z, 10, 11));
    }
    if (beff[1] > 0.0) {
        const double yc = y[3] + beff[1];
        Setze(r, 1, Senkrecht(yc, y, z, 0, 1));
        Setze(r, 2, Senkrecht(yc, y, z, 2, 3));
    }
    if (beff[2] > 0.0) {
        const double yc = y[9] - beff[2];
        Setze(r, 7, Senkrecht(yc, y, z, 6, 7));
        Setze(r, 8, Senkrecht(yc, y, z, 8, 9));
    }
    if (beff[3] > 0.0) {
        const double yc = y[4] + beff[3];
        Setze(r, 5, Senkrecht(yc, y, z, 4, 5));
        Setze(r, 6, Senkrecht(yc, y, z, 6, 7));
    }
    r->n = UMRISS_PUNKTE_DOPPELT;
    return r->n;
}

int Cut_Gurte_Hohlkasten(const double* y, const double* z, int n, Nachweisumriss* r, const double* beff)
{
    (void)n;
    // Per part: top (or inner) and underside (or outer) intersection; a part
    // with beff <= 0 stays whole and its own points stand for them.
    const bool ganz0 = !(beff[0] > 0.0), ganz1 = !(beff[1] > 0.0), ganz2 = !(beff[2] > 0.0);
    const bool ganz3 = !(beff[3] > 0.0), ganz4 = !(beff[4] > 0.0), ganz5 = !(beff[5] > 0.0);
    const double yc0 = y[18] - beff[0], yc1 = y[19] + beff[1], yc2 = y[26] + beff[2];
    const double yc3 = y[1] - beff[3], yc4 = y[2] + beff[4], yc5 = y[30] - beff[5];

    const Punkt p0o = ganz0 ? P(y, z, 16) : yc0 >= y[17] ? Senkrecht(yc0, y, z, 17, 18) : Senkrecht(yc0, y, z, 16, 17);
    const Punkt p0u = ganz0 ? P(y, z, 15) : yc0 >= y[14] ? Senkrecht(yc0, y, z, 13, 14) : Senkrecht(yc0, y, z, 14, 15);
    const Punkt p1o = ganz1 ? P(y, z, 20) : Senkrecht(yc1, y, z, 19, 20);
    const Punkt p1u = ganz1 ? P(y, z, 21) : yc1 >= y[22] ? Senkrecht(yc1, y, z, 21, 22) : Senkrecht(yc1, y, z, 22, 23);
    const Punkt p2i = ganz2 ? P(y, z, 28) : yc2 >= y[27] ? Senkrecht(yc2, y, z, 27, 28) : Senkrecht(yc2, y, z, 26, 27);
    const Punkt p2a = ganz2 ? P(y, z, 10) : Senkrecht(yc2, y, z, 10, 11);
    const Punkt p3o = ganz3 ? P(y, z, 0) : Senkrecht(yc3, y, z, 0, 1);
    const Punkt p3u = ganz3 ? P(y, z, 35) : yc3 >= y[34] ? Senkrecht(yc3, y, z, 33, 34) : Senkrecht(yc3, y, z, 34, 35);
    const Punkt p4o = ganz4 ? P(y, z, 4) : yc4 >= y[3] ? Senkrecht(yc4, y, z, 3, 4) : Senkrecht(yc4, y, z, 2, 3);
    const Punkt p4u = ganz4 ? P(y, z, 5) : yc4 >= y[6] ? Senkrecht(yc4, y, z, 5, 6) : Senkrecht(yc4, y, z, 6, 7);
    const Punkt p5i = ganz5 ? P(y, z, 28) : yc5 >= y[29] ? Senkrecht(yc5, y, z, 29, 30) : Senkrecht(yc5, y, z, 28, 29);
    const Punkt p5a = ganz5 ? P(y, z, 10) : Senkrecht(yc5, y, z, 9, 10);

    Setze(r, 0, p3o);
    Setze(r, 1, P(y, z, 1));
    Setze(r, 2, P(y, z, 2));
    Setze(r, 3, ganz4 || yc4 > y[3] ? P(y, z, 3) : p4o);
    Setze(r, 4, p4o);
    Setze(r, 5, p4u);
    Setze(r, 6, ganz4 || yc4 > y[6] ? P(y, z, 6) : p4u);
    for (int i = 7; i <= 13; ++i) Setze(r, i, P(y, z, i));
    Setze(r, 14, !ganz0 && yc0 >= y[14] ? p0u : P(y, z, 14));
    Setze(r, 15, p0u);
    Setze(r, 16, p0o);
    Setze(r, 17, !ganz0 && yc0 >= y[17] ? p0o : P(y, z, 17));
    Setze(r, 18, P(y, z, 18));
    Setze(r, 19, P(y, z, 19));
    Setze(r, 20, p1o);
    Setze(r, 21, p1u);
    Setze(r, 22, ganz1 || yc1 > y[22] ? P(y, z, 22) : p1u);
    for (int i = 23; i <= 27; ++i) Setze(r, i, P(y, z, i));
    if (ganz2 && ganz5) {
        for (int i = 28; i <= 31; ++i) Setze(r, i, P(y, z, 28));
    } else {
        Setze(r, 28, p2i);
        Setze(r, 29, p2a);
        Setze(r, 30, p5a);
        Setze(r, 31, p5i);
    }
    for (int i = 32; i <= 36; ++i) Setze(r, i, P(y, z, i - 3));
    Setze(r, 37, !ganz3 && yc3 >= y[34] ? p3u : P(y, z, 34));
    Setze(r, 38, p3u);
    r->n = UMRISS_PUNKTE_HOHLKASTEN_REDUZIERT;
    return r->n;
}
