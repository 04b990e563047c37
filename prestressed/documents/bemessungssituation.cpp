#include "prestressed/documents/bemessungssituation.h"

#include "frame/orvi.h"
#include "kit/werteliste.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/checks/laufzustand.h"
#include "prestressed/checks/nachweisplugins.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/checks/punktnachweis.h"
#include "prestressed/checks/punktparameter.h"
#include "prestressed/checks/vorspannhinweise.h"
#include "prestressed/documents/querschnittsdrucke.h"
#include "prestressed/model/sicherheitsbeiwerte_druck.h"
#include "prestressed/bridge/kriechen_fb102.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {

const char GAMMA[] = "\300";

}  // namespace

void Print_Bemessungssituation_Nummer(FILE* f, int nr, int s0)
{
    if (!f) return;
    const char* e = Get_Einzugstext();
    const BeiwerteTabelle& b = Get_Laufeinstellungen();
    const char* text = nullptr;
    int reihe = -1;
    switch (nr) {
    case 301: text = " %sNach DIN 4227, 11\n"; break;
    case 311: text = " %sNach DIN 4227-1/A1\n"; break;
    case 316: text = " %sNach DIN 4227, 12.2 (1)\n"; break;
    case 317: text = " %sNach DIN 4227, 12.3\n"; break;
    case 331:
        text = " %sNach 4.3.1, Ständige und vorübergehende Situation gemäß 2.3.2.2 (101)P a), mit %s\316\\c\316r = %.2lf und %s\316\\s\316r = %.2lf\n";
        reihe = 0;
        break;
    case 332:
        text = " %sNach 4.3.1, Außergewöhnliche Situation gemäß 2.3.2.2 (101)P b), mit %s\316\\c\316r = %.2lf und %s\316\\s\316r = %.2lf\n";
        reihe = 1;
        break;
    case 333:
        text = " %sNach 4.3.1, Erdbeben gemäß 2.3.2.2 (101)P c), mit %s\316\\c\316r = %.2lf und %s\316\\s\316r = %.2lf\n";
        reihe = 1;
        break;
    case 336:
        text = " %sNach 4.3.2 u. 4.3.3, Ständige und vorüberg. Situation gemäß 2.3.2.2 (101)P, mit %s\316\\c\316r = %.2lf und %s\316\\s\316r = %.2lf\n";
        reihe = 0;
        break;
    case 337:
        text = " %sNach 4.3.2 u. 4.3.3, Außergewöhnliche Situation gemäß 2.3.2.2 (101)P, mit %s\316\\c\316r = %.2lf und %s\316\\s\316r = %.2lf\n";
        reihe = 1;
        break;
    case 338:
        text = " %sNach 4.3.2 u. 4.3.3, Erdbeben gemäß 2.3.2.2 (101)P c), mit %s\316\\c\316r = %.2lf und %s\316\\s\316r = %.2lf\n";
        reihe = 1;
        break;
    case 341: text = " %sNach 4.3.1.3 (107) und Gl. (4.184)\n"; break;
    case 342:
        text = " %sNach 4.3.7.5 (101), vereinfachter Nachweis für Beton, Beton- und Spannstahl in der häufigen Einwirkungskombination\n";
        break;
    case 343:
        text = " %sNach 4.3.7.5 (102),  Nachweis mit schadensäquivalenten Schwingbreiten für Beton- und Spannstahl mit Lastmodell 3\n";
        break;
    case 350: text = " %sNach 4.4.2.2 (3)*P und 4.4.1.1(5)\n"; break;
    case 351: case 352: case 353: case 354: case 355: text = " %sNach 4.4.2.2 und 4.4.2.4\n"; break;
    case 360: text = " %sNach 4.4.1.1 (102)P im Bauzustand mit 1,0 x P\n"; break;
    case 361: text = " %sNach 4.4.1.1 (103)P unter nicht häufiger Einwirkungskombination mit 1,0 x P\n"; break;
    case 362: text = " %sNach 4.4.1.1 (104)*P unter quasi-ständiger Einwirkungskombination mit 1,0 x P\n"; break;
    case 364: text = " %sNach 4.4.1.4 (104)*P unter quasi-ständiger Einwirkungskombination mit 1,0 x P\n"; break;
    case 371: case 372: case 373:
        text = s0 == 2 ? " %sNach 4.4.2.1 (107)P und Tabelle 4.118\n" : " %sNach 4.4.2.1 (106)P und Tabelle 4.118\n";
        break;
    case 380: text = " %sNach ARS Nr. 11/2003 Abs. (16) unter häufiger Einwirkungskombination mit 1,0 x P\n"; break;
    default: return;
    }
    if (reihe >= 0)
        std::fprintf(f, text, e, GAMMA, b.gamma_c[reihe], GAMMA, b.gamma_s[reihe]);
    else
        std::fprintf(f, text, e);
}

void Print_Bemessungssituation(FILE* f, int punkt, const Werteliste* nachweis, const DefNachweis*)
{
    Punktparameter_Werte p{};
    static Punktsatzkopie kopie;
    if (!nachweis || !Get_Nachweispunktdaten(punkt, &kopie, &p)) return;
    Print_Bemessungssituation_Nummer(f, nachweis->id, Get_Auswahlwert(nachweis, 0));
}

void Print_Querschnittsdaten_Kontext(FILE* f, Nachweiskontext* k, int punkt, int vorspanngrad, int kategorie,
                                     int ausgabeart)
{
    if (!f) return;
    const int typ = Get_Querschnittstyp(*k);
    if (typ >= QTYP_RECHTECK && typ <= QTYP_KREIS)
        Print_Querschnitt_Nachweis(k, punkt, vorspanngrad, kategorie, f, ausgabeart);
    else
        std::fprintf(f, "Unbekannter Querschnittstyp %d\n", typ);
    if (ausgabeart < 2) Print_Materialsicherheitsbeiwerte(f, k->normfamilie);
}

int Print_Querschnittsdaten_Punkt(FILE* f, int punkt)
{
    const Nachweisausgabe& a = Get_Nachweisausgabe();
    int ausgabeart = a.ausgabeart ? a.ausgabeart(punkt) : 1;
    Punktparameter_Werte p{};
    static Punktsatzkopie kopie;
    const Nachweispunktsatz* s = Get_Nachweispunktdaten(punkt, &kopie, &p);
    if (!s) return 0;
    if (CurOb_Application_Number_() == ANWENDUNG_ZWEI_NORMEN) ausgabeart = 1;
    NachweiskontextPtr k = Create_Nachweiskontext();
    if (!k) return 0;
    const int nummer = Get_Globale_Punktnummer(punkt);
    (void)Load_Nachweiskontext_Punkt(k.get(), nummer, p, *s);
    if (!f) return 1;
    (void)Calc_KuS_FB102_Stufen(&k->kus102, k->werte[0].art[0].A * 1e6, k->querschnitte[0].u * 10.0,
                                Get_Koerper_Int(*s, KOERPER_BETONINDEX), k->werkstoffe.beton.fck * 0.001);
    Print_Querschnittsdaten_Kontext(f, k.get(), nummer, s->kopf[KOPF_VORSPANNGRAD],
                                    Get_Koerper_Int(*s, KOERPER_ANFORDERUNGSKLASSE), ausgabeart);
    (void)Print_Lastfall_Querschnittswerte(f);
    (void)Print_Vorspannhinweise(f, *k, punkt, p.winkel);
    (void)Print_Verlusthinweis(f, *k, nummer);
    return 1;
}

void Print_Querschnittsdaten(FILE* f, int punkt) { (void)Print_Querschnittsdaten_Punkt(f, punkt); }
