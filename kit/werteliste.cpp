#include "kit/werteliste.h"

#include <cstdlib>

Werteliste* Create_Werteliste(int id, int n, int m, Nachweisgruppen_Suche suche)
{
    if (n < 0) n = 0;
    if (m < 0) m = 0;
    const Nachweisgruppenbeschreibung* b = suche ? suche(id, n) : nullptr;
    int e = b ? b->elementanzahl : 0;
    if (e < 0) e = 0;
    if (n > WERTELISTE_MAX || m > WERTELISTE_MAX || e > WERTELISTE_MAX) return nullptr;
    auto* w = static_cast<Werteliste*>(std::calloc(1, sizeof(Werteliste)));
    if (!w) return nullptr;
    const size_t groesse = sizeof(double) * static_cast<size_t>(n) + sizeof(int32_t) * static_cast<size_t>(m + e);
    void* block = std::calloc(1, groesse > 0 ? groesse : 1);
    if (!block) {
        std::free(w);
        return nullptr;
    }
    w->id = id;
    w->n = n;
    w->m = m;
    w->flaggenanzahl = e;
    w->werte = static_cast<double*>(block);
    w->ints = reinterpret_cast<int32_t*>(w->werte + n);
    w->elementflags = w->ints + m;
    w->beschreibung = b;
    return w;
}

void Free_Werteliste(Werteliste* w)
{
    if (!w) return;
    std::free(w->werte);
    std::free(w);
}

int Is_Punkt_Aktiv(const Werteliste* w, int punkt)
{
    const Nachweisgruppenbeschreibung* b = w ? w->beschreibung : nullptr;
    if (!b || !b->punkt_element || punkt < 0 || punkt >= b->punktanzahl) return 1;
    const int32_t e = b->punkt_element[punkt];
    if (e < 0 || e >= w->flaggenanzahl) return 1;
    return (w->elementflags[e] & ELEMENTFLAG_AKTIV) ? 1 : 0;
}
