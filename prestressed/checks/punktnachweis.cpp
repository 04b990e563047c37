#include "prestressed/checks/punktnachweis.h"

#include <cstring>

#include "kit/werteliste.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/checks/laufzustand.h"
#include "prestressed/checks/nachweisbloecke.h"
#include "prestressed/checks/nachweisplugins.h"
#include "prestressed/checks/punktparameter.h"
#include "prestressed/checks/spannungsberechnung.h"

namespace {

Nachweisblock_Funktion blockfunktion = nullptr;

bool Biegesatz(int k) { return k == 6 || k == 10 || k == 11 || k == -1; }
bool Kraftsatz(int k) { return (k >= 6 && k <= 11) || k == -1; }
bool Ecksatz(int k) { return (k >= 12 && k <= 15) || k == -1; }
bool NMaxsatz(const Vektoreintrag& e) { return (e.komponente == 6 && e.seite == 1) || e.komponente == -1; }

// Class match of the crack checks and of decompression.
bool Klasse_Passt(int nr, int k) { return (k != 4 && nr == k + 350) || (k == 4 && nr == 353); }
bool Dekompression_Passt(int nr, int k) { return nr == k + 370 && nr >= 371 && nr <= 373; }

void Setze(Vektoreintrag* e, int index, double wert, int anzahl)
{
    if (e->ergebnisvektor && index >= 0 && index < anzahl) e->ergebnisvektor[index] = wert;
}

void Flags(Vektoreintrag* e, int32_t bits)
{
    if (e->flags) e->flags->flags |= bits;
}

bool Liest_Br350(int nr)
{
    switch (nr) {
    case 351: case 352: case 353: case 355: case 361: case 362: case 363: case 364: return true;
    default: return false;
    }
}

// After the passes of the stress-limit checks: when an extreme of the point
// had no cracked state, the point's stresses are not determinable, so the
// values of every active entry the check takes at the point become -1.0
// (those that were computed before the failing one as well).
void Invalidate_Spannungsgrenzen(int nr, bool br350, bool spann, int zustand, const Spannungsgrenzendaten& d,
                                 Punktvektorsatz* satz, int anzahl)
{
    if (!d.gescheitert) return;
    if ((nr == 361 || nr == 364) && !br350) return;
    if (nr == 364 && !spann) return;
    static const int werte_360[] = {0, 1, 2, 3, 4, -1};
    static const int werte_361[] = {0, 1, 2, 3, 4, 6, 7, -1};
    static const int werte_364[] = {0, 1, 2, 3, -1};
    const int* werte = nullptr;
    switch (nr) {
    case 360: case 362: werte = werte_360; break;
    case 361: werte = werte_361; break;
    case 364: werte = werte_364; break;
    default: return;
    }
    for (int i = 0; i < satz->anzahl; ++i) {
        Vektoreintrag* e = &satz->eintraege[i];
        if (!e->flags || !e->flags->berechnet || !e->komponentenvektor) continue;
        const int c = e->komponente;
        const bool satzweise = nr == 361 || nr == 364;
        if (!((zustand == 1 && Ecksatz(c)) || (zustand == 2 && Biegesatz(c)) || (satzweise && c == -1))) continue;
        for (const int* w = werte; *w >= 0; ++w) Setze(e, *w, -1.0, anzahl);
    }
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
    const int typ = Get_Querschnittstyp(k);
    const bool spann = Hat_Spannglieder(k);
    const bool hohlkasten = typ == QTYP_HOHLKASTEN;
    const int ergebnisse = satz->ergebnisanzahl > 0 ? satz->ergebnisanzahl : 1;
    auto kopf = [&](int off) { return Get_Kopf_Int(s, off); };
    auto koerper = [&](int off) { return Get_Koerper_Int(s, off); };
    const int klasse = koerper(KOERPER_ANFORDERUNGSKLASSE);
    // The section state of check 350 at the point.
    Zustandssatz& z = k.ergebnisse.zustand;
    bool br350 = false;
    if (Liest_Br350(nr)) {
        unsigned char b[BR350_SATZ_BYTES];
        if (Read_Br350_Satz(b, punktnummer) == SATZ_GELESEN) {
            Unpack_Zustandssatz(b, &z);
            br350 = true;
        }
    }
    Nachweisbloecke lokal;
    Nachweisbloecke& bloecke = bloecke_aus ? *bloecke_aus : lokal;
    const Nachweisblock_Aufruf aufruf{nr, s0, s1, punktnummer, &s, ergebnisse, p.winkel, p.x};
    const Nachweisblock_Funktion blockaufruf = blockfunktion ? blockfunktion : Run_Nachweisblock;
    const int paesse = nr == 311 || nr == 342 || nr == 343 || nr == 360 ? 2 : 1;
    for (int pass = 0; pass < paesse; ++pass)
        for (int i = 0; i < satz->anzahl; ++i) {
            Vektoreintrag* e = &satz->eintraege[i];
            if (!e->flags || !e->flags->berechnet || !e->komponentenvektor) continue;
            const double* w = e->komponentenvektor;
            const int c = e->komponente;
            if (pass == 0 && paesse == 2) Run_Nachweisvorlauf(aufruf, &k, e);
            bool laeuft = false;
            switch (nr) {
            case 398:
            case 399: {
                const double r[8] = {w[10], w[11], w[6], p.winkel, w[12], w[13], w[14], w[15]};
                (void)Write_Arbeitsdatei_Satz(nr == 398 ? ARBEITSDATEI_BRKS00 : ARBEITSDATEI_BRKS01, r,
                                              BRKS_SATZ_BYTES, punktnummer);
                break;
            }
            case 301: laeuft = kopf(KOPF_BIEGUNG_4227) && Biegesatz(c); break;
            case 316: laeuft = spann && kopf(KOPF_HAUPTZUG_4227) && !hohlkasten && Kraftsatz(c); break;
            case 317: laeuft = spann && kopf(KOPF_SCHUB_4227) && !hohlkasten && Kraftsatz(c); break;
            case 321: case 322: case 323: case 324: laeuft = spann && kopf(KOPF_SPANNUNGEN_4227) && Ecksatz(c); break;
            case 311:
                laeuft = pass == 1 && spann && kopf(KOPF_MINDESTBEWEHRUNG_4227) && !hohlkasten && NMaxsatz(*e);
                break;
            case 331: case 332: case 333:
                laeuft = koerper(KOERPER_BIEGUNG_FB102) && koerper(KOERPER_BIEGUNG_SITUATION1 + 4 * (nr - 331)) &&
                         Biegesatz(c);
                break;
            case 336: case 337: case 338:
                laeuft = koerper(KOERPER_QUERKRAFT_TORSION) &&
                         koerper(KOERPER_QUERKRAFT_SITUATION1 + 4 * (nr - 336)) && Kraftsatz(c);
                break;
            case 341: {
                const int r = koerper(KOERPER_ROBUSTHEIT);
                laeuft = spann && (r == 1 || r == 3) && Ecksatz(c);
                break;
            }
            case 350: laeuft = Ecksatz(c); break;
            case 351: case 352: case 353: case 354: case 355: {
                const bool mb = s0 && koerper(KOERPER_MINDESTBEWEHRUNG), rb = s1 && koerper(KOERPER_RISSBREITE);
                if (!Klasse_Passt(nr, klasse)) break;
                if (!br350 && (mb || rb)) {
                    Setze(e, 0, -1.0, ergebnisse);
                    Flags(e, GRENZWORT_6204 | 0x41);
                    break;
                }
                laeuft = (mb && NMaxsatz(*e)) || (rb && Biegesatz(c));
                break;
            }
            case 342: case 343: {
                const int f = z.zugflag;
                laeuft = pass == 1 && koerper(KOERPER_ERMUEDUNG) &&
                         ((f == 1 && Ecksatz(c)) || (f == 2 && Kraftsatz(c)));
                break;
            }
            case 360: case 362: {
                const int st = z.zustand;
                laeuft = (nr == 362 || pass == 1) && koerper(KOERPER_SPANNUNGEN) &&
                         ((st == 1 && Ecksatz(c)) || (st == 2 && Biegesatz(c)));
                break;
            }
            case 361: case 364: {
                if (!koerper(KOERPER_SPANNUNGEN) || (nr == 364 && !spann)) break;
                if (!br350) {
                    Setze(e, 0, -1.0, ergebnisse);
                    Flags(e, GRENZWORT_6204 | 0x41);
                    break;
                }
                const int st = z.zustand;
                laeuft = (st == 1 && Ecksatz(c)) || (st == 2 && Biegesatz(c)) || c == -1;
                break;
            }
            case 371: case 372: case 373:
                laeuft = spann && koerper(KOERPER_DEKOMPRESSION) && Dekompression_Passt(nr, klasse) && Ecksatz(c);
                break;
            case 380: laeuft = spann && koerper(KOERPER_SPANNUNGEN) && Kraftsatz(c); break;
            default: break;
            }
            if (!laeuft) continue;
            bloecke.satz_leer = false;
            if (!blockaufruf(aufruf, &k, e, &bloecke)) Set_Nachweis_Nicht_Ermittelbar(e, ergebnisse);
            // Nothing to record: the rest of the entries of this pass keep their values.
            if (bloecke.satz_leer) break;
        }
    Invalidate_Spannungsgrenzen(nr, br350, spann, z.zustand, bloecke.spannungsgrenzen, satz, ergebnisse);
    if (nr == 350) {
        unsigned char b[BR350_SATZ_BYTES];
        Pack_Zustandssatz(z, b);
        (void)Write_Br350_Satz(b, punktnummer);
    }
}
