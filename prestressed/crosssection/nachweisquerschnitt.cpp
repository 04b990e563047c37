#include "prestressed/crosssection/nachweisquerschnitt.h"

#include <cstring>

#include "section/querschnitt.h"

void Free_Nachweismodell(Nachweismodell* m)
{
    if (m->modell) Free_Querschnitt(m->modell);
    std::memset(m, 0, sizeof *m);
}

void Free_Nachweismodellsatz(Nachweismodellsatz* satz)
{
    for (Nachweismodell& m : satz->slot) Free_Nachweismodell(&m);
}
