#include "prestressed/bridge/mitwirkende_breiten.h"

#include "prestressed/crosssection/mitwirkende_breite.h"

int Get_Gurtteil_Geometrie(int typ, const double* y, const double* z, int n, int k, double* b, double* v, double* w)
{
    *b = *v = *w = 0.0;
    switch (typ) {
    case QTYP_PLATTENBALKEN:
        if (n < 10) return 0;
        if (k == 0) { *b = y[7] - y[9]; *v = y[7] - y[8]; *w = z[7] - z[8]; return 1; }
        if (k == 1) { *b = y[2] - y[4]; *v = y[3] - y[4]; *w = z[4] - z[3]; return 1; }
        return 0;
    case QTYP_DOPPELT:
        if (n < 12) return 0;
        switch (k) {
        case 0: *b = y[10] - y[11]; *v = y[10] - y[11]; *w = z[10] - z[11]; return 1;
        case 1: *b = y[2] - y[3]; *v = y[2] - y[3]; *w = z[3] - z[2]; return 1;
        case 2: *b = y[9] - y[8]; *v = y[9] - y[8]; *w = z[8] - z[9]; return 1;
        case 3: *b = y[5] - y[4]; *v = y[5] - y[4]; *w = z[5] - z[4]; return 1;
        default: return 0;
        }
    case QTYP_HOHLKASTEN:
        if (n < 36) return 0;
        switch (k) {
        case 0: *b = y[18] - y[16]; *v = y[18] - y[16]; *w = z[13] - z[15]; return 1;
        case 1: *b = y[20] - y[19]; *v = y[22] - y[23]; *w = z[23] - z[22]; return 1;
        case 2: *b = y[28] - y[26]; *v = y[27] - y[26]; *w = z[27] - z[26]; return 1;
        case 3: *b = y[1] - y[0]; *v = y[33] - y[34]; *w = z[33] - z[34]; return 1;
        case 4: *b = y[4] - y[2]; *v = y[5] - y[7]; *w = z[7] - z[5]; return 1;
        case 5: *b = y[30] - y[28]; *v = y[30] - y[29]; *w = z[29] - z[30]; return 1;
        default: return 0;
        }
    default: return 0;
    }
}

double Get_Bezugshoehe_DIN1075(int typ, const double* z, int n)
{
    switch (typ) {
    case QTYP_PLATTENBALKEN: return n >= 10 ? z[5] - z[1] : 0.0;
    case QTYP_DOPPELT: return n >= 12 ? z[6] - z[1] : 0.0;
    case QTYP_HOHLKASTEN: return n >= 36 ? z[10] - z[1] : 0.0;
    default: return 0.0;
    }
}

namespace {

bool Hat_Gurtteile(int typ) { return typ == QTYP_PLATTENBALKEN || typ == QTYP_DOPPELT || typ == QTYP_HOHLKASTEN; }

}  // namespace

int Calc_Mitwirkende_Breiten_DIN1075(int typ, const double* y, const double* z, int n,
                                     MitwirkendeBreiteDIN1075 b[MITWIRKUNGSPOSITIONEN], int teile)
{
    if (!Hat_Gurtteile(typ) || !y || !z) return 0;
    if (teile > GURTTEILE_MAX) teile = GURTTEILE_MAX;
    const double d = Get_Bezugshoehe_DIN1075(typ, z, n);
    for (int p = 0; p < MITWIRKUNGSPOSITIONEN; ++p) {
        MitwirkendeBreiteDIN1075& m = b[p];
        for (int k = 0; k < teile; ++k) {
            double bi, v, w;
            if (m.modus == MWB_GEMAESS_NORM && Get_Gurtteil_Geometrie(typ, y, z, n, k, &bi, &v, &w)) m.b[k] = bi;
            if (m.modus <= MWB_B_GEGEBEN) {
                double feld = 0, stuetze = 0, bx = m.beff[k], a1 = 0, a2 = 0, r = 0;
                Calc_Mitwirkende_Breite_DIN1075(m.system, m.l, m.s, m.b[k], d, &feld, &stuetze, &bx, &a1, &a2, &r);
                m.beff[k] = bx;
            }
        }
    }
    return 0;
}

int Calc_Mitwirkende_Breiten_FB102(int typ, const double* y, const double* z, int n,
                                   MitwirkendeBreiteFB102 b[MITWIRKUNGSPOSITIONEN], int teile)
{
    if (!Hat_Gurtteile(typ) || !y || !z) return 0;
    if (teile > GURTTEILE_MAX) teile = GURTTEILE_MAX;
    for (int p = 0; p < MITWIRKUNGSPOSITIONEN; ++p) {
        MitwirkendeBreiteFB102& m = b[p];
        for (int k = 0; k < teile; ++k) {
            double bi = 0, v = 0, w = 0;
            const int hat = Get_Gurtteil_Geometrie(typ, y, z, n, k, &bi, &v, &w);
            if (m.modus == MWB_GEMAESS_NORM && hat) m.b[k] = bi;
            if (m.modus <= MWB_B_GEGEBEN) {
                double wb = m.w[k], feld = 0, stuetze = 0, bx = m.beff[k];
                Calc_Mitwirkende_Breite_FB102(m.system, m.l, m.s, m.b[k], v, w, &wb, &feld, &stuetze, &bx);
                m.w[k] = wb;
                m.beff[k] = bx;
            }
        }
    }
    return 0;
}
