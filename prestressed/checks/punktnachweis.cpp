#include "prestressed/checks/punktnachweis.h"

#include <cstring>

#include "kit/werteliste.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/checks/laufzustand.h"
#include "prestressed/checks/nachweisbloecke.h"
#include "prestressed/checks/nachweisplugins.h"
#include "prestressed/checks/nachweistabelle.h"
#include "prestressed/checks/punktparameter.h"
#include "prestressed/checks/spannungsberechnung.h"

namespace {

Nachweisblock_Funktion blockfunktion = nullptr;

void Setze(Vektoreintrag* e, int index, double wert, int anzahl)
{
    if (e->ergebnisvektor && index >= 0 && index < anzahl) e->ergebnisvektor[index] = wert;
}

void Flags(Vektoreintrag* e, int32_t bits)
{
    if (e->flags) e->flags->flags |= bits;
}

}  // namespace

void Set_Nachweisblock_Funktion(Nachweisblock_Funktion f) { blockfunktion = f; }

double Sum_Lagen_Position(int typ, const NachweisLage* lagen, int anzahl, int position)
{
    static const int tabelle[4][4][5] = {
        {{0, 4, -1}, {2, 5, -1}, {-1}, {-1}},
        {{1, 12, -1}, {7, 13, -1}, {0, 9, 10, 11, -1}, {2, 3, 4, 5, -1}},
        {{1, 16, -1}, {6, 17, -1}, {0, 14, 15, -1}, {2, 3, 4, -1}},
        {{1, 18, -1}, {8, 9, 10, 11, -1}, {-1}, {-1}},
    };
    auto zulage = [&](int i) { return lagen && i >= 0 && i < anzahl ? lagen[i].As_zusatz : 0.0; };
    if (typ == QTYP_KREIS) return zulage(0);
    if (typ < QTYP_RECHTECK || typ > QTYP_HOHLKASTEN || position < 0 || position > 3) return 0.0;
    double s = 0.0;
    for (const int* i = tabelle[typ][position]; *i >= 0; ++i) s += zulage(*i);
    return s;
}

int Get_Detailausgabe_Punkt(int punkt)
{
    const Nachweisausgabe& ausgabe = Get_Nachweisausgabe();
    if (!ausgabe.begin_abschnitt || !ausgabe.begin_abschnitt(punkt, 1)) return 0;
    return ausgabe.ausgabeart ? ausgabe.ausgabeart(punkt) : 1;
}

void Set_Nachweis_Nicht_Ermittelbar(Vektoreintrag* e, int anzahl)
{
    Setze(e, 0, -1.0, anzahl);
    Flags(e, NACHWEISFLAG_AUSNUTZUNG | 0x01);
}

void Print_Nachweis_Ohne_Tabelle(FILE* f, int nr)
{
    if (!f) return;
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 1\n");
    std::fprintf(f, " Nachweis %d: keine Ergebnistabelle, Ausnutzung nicht ermittelbar\n", nr);
    std::fprintf(f, "#END_OF_TEXT\n");
}

void Run_Punktnachweis_Daten(int nr, int s0, int s1, const Punktparameter_Werte& p, int punktnummer,
                             const Nachweispunktsatz& s, Punktvektorsatz* satz, Nachweiskontext* kp,
                             Nachweisbloecke* bloecke_aus)
{
    Nachweiskontext& k = *kp;
    (void)Load_Nachweiskontext_Punkt(&k, punktnummer, p, s);
    const Nachweiszeile* zeile = Get_Nachweiszeile(nr);
    const int ergebnisse = satz->ergebnisanzahl > 0 ? satz->ergebnisanzahl : 1;
    Nachweislage lage;
    lage.s0 = s0, lage.s1 = s1, lage.punktnummer = punktnummer, lage.punktsatz = &s;
    lage.spannglieder = Hat_Spannglieder(k);
    lage.hohlkasten = Get_Querschnittstyp(k) == QTYP_HOHLKASTEN;
    lage.klasse = Get_Koerper_Int(s, KOERPER_ANFORDERUNGSKLASSE);
    // The section state of check 350 at the point.
    Zustandssatz& z = k.ergebnisse.zustand;
    lage.zustand = &z;
    if (zeile && zeile->liest_zustand) {
        unsigned char b[BR350_SATZ_BYTES];
        if (Read_Br350_Satz(b, punktnummer) == SATZ_GELESEN) {
            Unpack_Zustandssatz(b, &z);
            lage.zustand_gelesen = true;
        }
    }
    Nachweisbloecke lokal;
    Nachweisbloecke& bloecke = bloecke_aus ? *bloecke_aus : lokal;
    const Nachweisblock_Aufruf aufruf{nr, s0, s1, punktnummer, &s, ergebnisse, p.winkel, p.x};
    const Nachweisblock_Funktion blockaufruf = blockfunktion ? blockfunktion : Run_Nachweisblock;
    // A check with a first pass finds the section state there and runs in the second.
    const int paesse = Get_Nachweispaesse(zeile);
    for (int pass = 0; pass < paesse && zeile; ++pass)
        for (int i = 0; i < satz->anzahl; ++i) {
            Vektoreintrag* e = &satz->eintraege[i];
            if (!e->flags || !e->flags->berechnet || !e->komponentenvektor) continue;
            if (pass == 0 && paesse == 2) {
                Run_Nachweisvorlauf(aufruf, &k, e);
                continue;
            }
            if (zeile->kraftdatei >= 0) {
                const double* w = e->komponentenvektor;
                const double r[8] = {
                    w[KOMPONENTE_MY],    w[KOMPONENTE_MZ],    w[KOMPONENTE_N],     p.winkel,
                    w[KOMPONENTE_ECKE1], w[KOMPONENTE_ECKE2], w[KOMPONENTE_ECKE3], w[KOMPONENTE_ECKE4]};
                (void)Write_Arbeitsdatei_Satz(zeile->kraftdatei, r, BRKS_SATZ_BYTES, punktnummer);
            }
            const Eintragslauf lauf = zeile->bedingung ? zeile->bedingung(*zeile, lage, *e) : Eintragslauf::AUS;
            if (lauf == Eintragslauf::OHNE_ZUSTAND) {
                Setze(e, 0, -1.0, ergebnisse);
                Flags(e, GRENZWORT_6204 | 0x41);
            }
            if (lauf != Eintragslauf::LAEUFT) continue;
            bloecke.satz_leer = false;
            if (!blockaufruf(aufruf, &k, e, &bloecke)) Set_Nachweis_Nicht_Ermittelbar(e, ergebnisse);
            // Nothing to record: the rest of the entries of this pass keep their values.
            if (bloecke.satz_leer) break;
        }
    if (zeile && zeile->nachlauf) zeile->nachlauf(*zeile, lage, bloecke, satz, ergebnisse);
}
