#include "prestressed/checks/nachweisbloecke.h"

#include "prestressed/checks/punktnachweis.h"
#include "prestressed/checks/spannungsberechnung.h"
#include "prestressed/section/nachweisspannungen.h"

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
    Setze(e, 1, letzter.massgebend_spannung, a.ergebnisanzahl);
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

double Get_Punktwinkel(const Nachweisblock_Aufruf& a) { return a.winkel; }

bool NMaxsatz(const Vektoreintrag& e) { return (e.komponente == 6 && e.seite == 1) || e.komponente == -1; }
bool Biegesatz(int c) { return c == 6 || c == 10 || c == 11 || c == -1; }

// Checks 351..355 with the point's record of check 350: the minimum
// reinforcement on the normal-force maximum (and whole collectives), the
// crack width on the bending components.
bool Rissnachweise(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e, Nachweisbloecke* b)
{
    const Nachweispunktsatz& s = *a.punktsatz;
    const bool mb = a.s0 && Get_Koerper_Int(s, KOERPER_MINDESTBEWEHRUNG) && NMaxsatz(*e);
    const bool rb = a.s1 && Get_Koerper_Int(s, KOERPER_RISSBREITE) && Biegesatz(e->komponente);
    if (mb) {
        const double* w = e->komponentenvektor;
        const double kc = Get_Koerper_Int(s, KOERPER_KC_AUS_ZWANG) == 1 ? -1.0 : Get_Koerper_Double(s, KOERPER_KC);
        Mindestbewehrungsdaten* d = &b->mindestbewehrung;
        (void)Calc_Mindestbewehrung_Punkt(*k, Get_Koerper_Int(s, KOERPER_ANFORDERUNGSKLASSE), e->nummer, w[6],
                                          Get_Koerper_Double(s, KOERPER_KZT), kc, k->ergebnisse.zustand.max_ecke, d,
                                          e->komponente, e->seite, a.punktnummer, e);
        if (d->anzahl > 0) {
            const Mindestbewehrungseintrag& l = d->eintraege[d->anzahl - 1];
            for (int t = 0; t < 6; ++t) {
                Setze(e, 1 + t, Get_Fehlende_Bewehrung(l.teil[t]), a.ergebnisanzahl);
                Setze(e, 7 + t, l.teil[t].sigma_slt, a.ergebnisanzahl);
            }
            Flags(e, 0x25);
        }
    }
    if (rb) {
        const double* w = e->komponentenvektor;
        Rissbreitenpunkt* r = &b->rissbreite;
        const double ecken[4] = {w[12], w[13], w[14], w[15]};
        const int ergebnis = Calc_Rissbreite_Punkt(k, Get_Koerper_Int(s, KOERPER_ANFORDERUNGSKLASSE), e->nummer,
                                                   Get_Koerper_Double(s, KOERPER_KZT), w[6], w[10], w[11],
                                                   Get_Punktwinkel(a), r, e->komponente, e->seite, a.punktnummer,
                                                   ecken, e);
        if (ergebnis == SPANNUNGEN_KEIN_ZUSTAND) {
            for (int i : {0, 6, 7}) Setze(e, i, -1.0, a.ergebnisanzahl);
            Flags(e, GRENZWORT_6206 | 0x49);
        } else if (r->daten.anzahl > 0) {
            const Rissbreiteneintrag& l = r->daten.eintraege[r->daten.anzahl - 1];
            for (int t = 0; t < 6; ++t) Setze(e, 13 + t, l.zeile[t].wk, a.ergebnisanzahl);
            if (a.s0) {
                const Mindestbewehrungsdaten& m = b->mindestbewehrung;
                for (int t = 0; t < 6; ++t)
                    Setze(e, 7 + t, m.anzahl > 0 ? m.eintraege[m.anzahl - 1].teil[t].sigma_slt : -100000.0,
                          a.ergebnisanzahl);
                if (m.anzahl < 1) Flags(e, 0x20);
            }
            Setze(e, 0, l.quote, a.ergebnisanzahl);
            // An edge whose crack width cannot be limited fails the check.
            Flags(e, l.quote < 0.0 ? GRENZWORT_6206 | 0x49 : 0x49);
        }
    }
    return true;
}

}  // namespace

Nachweisbloecke::~Nachweisbloecke()
{
    Free_Dekompressionsdaten(&dekompression);
    Free_Mindestbewehrungsdaten(&mindestbewehrung);
    Free_Rissbreitenpunkt(&rissbreite);
}

bool Run_Nachweisblock(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e, Nachweisbloecke* b)
{
    if (!k || !e || !b || !e->komponentenvektor || !a.punktsatz) return false;
    switch (a.nachweisnummer) {
    case 351: case 352: case 353: case 355: return Rissnachweise(a, k, e, b);
    case 371: case 372: case 373: Dekompression(a, k, e, &b->dekompression); return true;
    case 342: case 343: Ermuedung(a, k, e, &b->ermuedung); return true;
    default: return false;
    }
}
