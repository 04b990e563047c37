#include "prestressed/results/nachweisergebnisse.h"

#include <cstdlib>
#include <cstring>

#include "prestressed/bridge/satzbytes.h"

namespace {

template <typename R>
void Leere_Einfach(R* r)
{
    std::free(r->eintraege);
    r->eintraege = nullptr;
    r->anzahl = 0;
}

template <typename R>
void Leere_Mit_Feldern(R* r)
{
    if (r->eintraege)
        for (int i = 0; i < r->anzahl; ++i) Free_Eintragsfelder(&r->eintraege[i]);
    Leere_Einfach(r);
}

}  // namespace

using namespace satzbytes;

int Get_Nachweisteile(int typ)
{
    switch (typ) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 6;
    case 3: return 8;
    case 4: return 2;
    default: return 0;
    }
}

void Free_Eintragsfelder(Nachweiseintrag_Felder* e)
{
    for (int k = 0; k < EINTRAG_FELDER; ++k) {
        std::free(e->feld[k]);
        e->feld[k] = nullptr;
        e->feldlaenge[k] = 0;
    }
}

void Init_Nachweisergebnisse(Nachweisergebnisse* e, int typ)
{
    *e = Nachweisergebnisse{};
    const int teile = Get_Nachweisteile(typ);
    e->riss.teile = teile;
    e->mindestbewehrung.teile = teile;
    e->rissbreiten.raender = teile;
    for (int k = 0; k < NACHWEIS_ECKEN; ++k) {
        e->riss.randspannung[k] = -ERGEBNIS_START_GROSS;
        e->mindestbewehrung.eckspannung[k] = -ERGEBNIS_START_GROSS;
        e->zustand.max_ecke[k] = -ERGEBNIS_START_GROSS;
    }
    e->zustand.max_spannung = -ERGEBNIS_START_GROSS;
    e->spannungsgrenzen.stahl_min = ERGEBNIS_START_GROSS;
    e->spannungsgrenzen.ecke_min = ERGEBNIS_START_GROSS;
}

void Free_Nachweisergebnisse(Nachweisergebnisse* e)
{
    Leere_Einfach(&e->spannung);
    Leere_Einfach(&e->schub316);
    Leere_Einfach(&e->schub317);
    Leere_Einfach(&e->biegung301);
    Leere_Einfach(&e->riss);
    Leere_Einfach(&e->hauptzug);
    for (auto& b : e->biegung) Leere_Einfach(&b);
    for (auto& q : e->querkraft) Leere_Einfach(&q);
    Leere_Einfach(&e->dekompression);
    Leere_Einfach(&e->robustheit);
    Leere_Einfach(&e->zustand);
    Leere_Mit_Feldern(&e->spannungsgrenzen);
    Leere_Einfach(&e->mindestbewehrung);
    Leere_Mit_Feldern(&e->rissbreiten);
    Leere_Mit_Feldern(&e->ermuedung);
    for (int k = 0; k < ERMUEDUNG_FELDER; ++k) {
        std::free(e->ermuedung.feld[k]);
        e->ermuedung.feld[k] = nullptr;
        e->ermuedung.feldlaenge[k] = 0;
    }
}

void Pack_Zustandssatz(const Zustandssatz& z, unsigned char (&satz)[72])
{
    Schreibe_I32(satz + 0, z.zustand);
    Schreibe_I32(satz + 4, z.zugflag);
    Schreibe_I32(satz + 8, z.extremart);
    Schreibe_I32(satz + 12, z.nachweis);
    Schreibe_F64(satz + 16, z.fctm);
    Schreibe_F64(satz + 24, z.max_spannung);
    for (int k = 0; k < NACHWEIS_ECKEN; ++k) Schreibe_F64(satz + 32 + 8 * k, z.max_ecke[k]);
    Schreibe_F64(satz + 64, z.max_ausnutzung);
}

void Unpack_Zustandssatz(const unsigned char (&satz)[72], Zustandssatz* z)
{
    z->zustand = Lies_I32(satz + 0);
    z->zugflag = Lies_I32(satz + 4);
    z->extremart = Lies_I32(satz + 8);
    z->nachweis = Lies_I32(satz + 12);
    z->fctm = Lies_F64(satz + 16);
    z->max_spannung = Lies_F64(satz + 24);
    for (int k = 0; k < NACHWEIS_ECKEN; ++k) z->max_ecke[k] = Lies_F64(satz + 32 + 8 * k);
    z->max_ausnutzung = Lies_F64(satz + 64);
}
