#include "components/reports/bericht_lagen_einachsig.h"

#include <algorithm>

int Lagen_Je_Lastzeile(int typ)
{
    switch (typ) {
    case BAUTEIL_PLATTE: return 4;
    case BAUTEIL_SCHEIBE: return 2;
    case BAUTEIL_FALTWERK: return 8;
    default: return 1;
    }
}

int Lagenzeile_Gespeichert(int typ, int k)
{
    const int L = Lagen_Je_Lastzeile(typ);
    if (typ != BAUTEIL_PLATTE && typ != BAUTEIL_FALTWERK) return k;
    const int h = L / 2;
    return ((k + L / 4) % h) + h * (k / h);
}

int Lagenzeilen_Anzahl(const BauteilEinachsig* b, const LastblockEinachsig& block, bool mit_ergebnissen)
{
    const int L = Lagen_Je_Lastzeile(b->typ);
    if (!block.stab || !block.platte || block.n_stab <= 0 || block.n_platte <= 0) return 0;
    int n = std::min(block.n_stab / L, block.n_platte);
    if (mit_ergebnissen) {
        if (!b->ergebnisse) return 0;
        n = std::min(n, b->lasten.n_stab / L);
    }
    return n * L;
}

double Lagen_Winkel(int typ, int k, const LastzeilePlatte& r)
{
    const int L = Lagen_Je_Lastzeile(typ);
    const int h = L / 2 > 0 ? L / 2 : 1;
    return ((k % L) / h) * 90.0 + r.abgeleitet[PZ_THETA_M];
}
