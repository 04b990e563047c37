#include "prestressed/checks/nachweisbloecke.h"

namespace {

void Setze(Vektoreintrag* e, int index, double wert, int anzahl)
{
    if (e->ergebnisvektor && index >= 0 && index < anzahl) e->ergebnisvektor[index] = wert;
}

void Flags(Vektoreintrag* e, int32_t bits)
{
    if (e->flags) e->flags->flags |= bits;
}

void Dekompression(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e, Dekompressionsdaten* d)
{
    const double* w = e->komponentenvektor;
    const double ecken[4] = {w[12], w[13], w[14], w[15]};
    const int klasse = Get_Koerper_Int(*a.punktsatz, KOERPER_ANFORDERUNGSKLASSE);
    (void)Calc_Dekompression_Punkt(*k, a.s0, klasse, e->nummer, e->komponente, e->seite, a.punktnummer, d, ecken, e);
    if (d->anzahl <= 0) return;
    const Dekompressionseintrag& letzter = d->eintraege[d->anzahl - 1];
    Setze(e, 1, letzter.spannung, a.ergebnisanzahl);
    Setze(e, 0, letzter.quote, a.ergebnisanzahl);
    Flags(e, 0x61);
}

}  // namespace

Nachweisbloecke::~Nachweisbloecke() { Free_Dekompressionsdaten(&dekompression); }

bool Run_Nachweisblock(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e, Nachweisbloecke* b)
{
    if (!k || !e || !b || !e->komponentenvektor || !a.punktsatz) return false;
    switch (a.nachweisnummer) {
    case 371: case 372: case 373: Dekompression(a, k, e, &b->dekompression); return true;
    default: return false;
    }
}
