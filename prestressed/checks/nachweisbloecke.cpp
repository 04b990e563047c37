#include "prestressed/checks/nachweisbloecke.h"

#include "prestressed/checks/punktnachweis.h"
#include "prestressed/checks/spannungsberechnung.h"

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

void Ermuedung(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e, Ermuedungsdaten* d)
{
    const double* w = e->komponentenvektor;
    const double ecken[4] = {w[12], w[13], w[14], w[15]};
    const int nr = a.nachweisnummer;
    Zustandssatz& z = k->ergebnisse.zustand;
    if (a.pass == 0) {
        (void)Calc_Spannungszustand_Punkt(*k, nr, e->nummer, &z, e->komponente, e->seite, a.punktnummer, ecken);
        return;
    }
    Ermuedungsbeiwerte b;
    if (!Get_Ermuedungsbeiwerte_Vorlaeufig(*a.punktsatz, a.x, &b) && nr == ERMUEDUNG_STUFE2) {
        Setze(e, 0, -1.0, a.ergebnisanzahl);
        Flags(e, 0x41);
        return;
    }
    const int r = Calc_Ermuedung(k, nr, z.zugflag, e->nummer, d, e->komponente, e->seite, a.punktnummer, ecken, w[6],
                                 w[9], w[10], w[11], w[7], w[8], a.winkel, b);
    if (r != ERMUEDUNG_BERECHNET || d->anzahl <= 0) {
        Setze(e, 0, -1.0, a.ergebnisanzahl);
        Flags(e, GRENZWORT_6206);
        return;
    }
    const int i = d->stahl_massgebend;
    const bool stahl = i >= 0 && i < static_cast<int>(d->stahl_schwingbreite.size());
    Setze(e, 0, d->ausnutzung, a.ergebnisanzahl);
    Setze(e, 6, stahl ? d->stahl_schwingbreite[i] : 0.0, a.ergebnisanzahl);
    Setze(e, 13, stahl ? d->stahl_ausnutzung[i] : 0.0, a.ergebnisanzahl);
    Setze(e, 8, d->stahl_lage, a.ergebnisanzahl);
    Setze(e, 10, d->punktart, a.ergebnisanzahl);
    if (nr == ERMUEDUNG_STUFE1) {
        const Ermuedungseintrag& letzter = d->eintraege.back();
        for (int j = 0; j < 4; ++j) Setze(e, 1 + j, letzter.eckspannung[j], a.ergebnisanzahl);
        Setze(e, 5, letzter.sigma_V, a.ergebnisanzahl);
        Setze(e, 11, d->ecke_ausnutzung[d->ecke_massgebend], a.ergebnisanzahl);
        Setze(e, 12, d->strebe_ausnutzung, a.ergebnisanzahl);
    }
    const bool spann = Hat_Spannglieder(*k);
    if (spann) {
        const int t = d->spannglied_massgebend;
        Setze(e, 7, d->spann_schwingbreite[t], a.ergebnisanzahl);
        Setze(e, 14, d->spann_ausnutzung[t], a.ergebnisanzahl);
        Setze(e, 9, t + 1, a.ergebnisanzahl);
    }
    Flags(e, (nr == ERMUEDUNG_STUFE1 ? 0x69 : 0x49) | (spann ? 0x10 : 0));
}

}  // namespace

Nachweisbloecke::~Nachweisbloecke() { Free_Dekompressionsdaten(&dekompression); }

bool Run_Nachweisblock(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e, Nachweisbloecke* b)
{
    if (!k || !e || !b || !e->komponentenvektor || !a.punktsatz) return false;
    switch (a.nachweisnummer) {
    case 371: case 372: case 373: Dekompression(a, k, e, &b->dekompression); return true;
    case 342: case 343: Ermuedung(a, k, e, &b->ermuedung); return true;
    default: return false;
    }
}
