#include "prestressed/documents/punktausgabe.h"

#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/checks/laufzustand.h"
#include "prestressed/checks/nachweisbloecke.h"
#include "prestressed/checks/nachweisplugins.h"
#include "prestressed/checks/nachweistabelle.h"
#include "prestressed/checks/punktnachweis.h"
#include "prestressed/checks/punktparameter.h"
#include "prestressed/documents/nachweisausgabe.h"
#include "prestressed/results/ergebnisrahmen.h"
#include "prestressed/run/ergebnisausgabe.h"
#include "prestressed/run/fortschritt.h"
#include "prestressed/run/laufhaken.h"

int Run_Nachweise_Punkt(Werteliste* nachweis, int punkt, Punktvektorsatz* satz)
{
    (void)Write_Punktergebnisse(punkt, satz);
    (void)Begin_Ausgabeabschnitt_Titel(punkt, nullptr);
    if (FILE* o = Get_Aktuelle_Ausgabe())
        if (const Zeilenlayout* l = Get_Detailpunkt_Layout(punkt))
            (void)Print_Eckspannungen_Kombinationen(o, l->flags, l->layoutflag, satz);
    (void)Run_Punktnachweis(nachweis, punkt, satz);
    Step_Fortschritt(punkt);
    return 1;
}

int Run_Punktnachweis(Werteliste* nachweis, int punkt, Punktvektorsatz* satz)
{
    if (!nachweis || !satz) return 0;
    NachweiskontextPtr k = Create_Nachweiskontext();
    Punktparameter_Werte p{};
    static Punktsatzkopie kopie;
    const Nachweispunktsatz* s = Get_Nachweispunktdaten(punkt, &kopie, &p);
    Nachweisbloecke bloecke;
    if (k && s)
        Run_Punktnachweis_Daten(nachweis->id, Get_Auswahlwert(nachweis, 0), Get_Auswahlwert(nachweis, 1), p,
                                Get_Globale_Punktnummer(punkt), *s, satz, k.get(), &bloecke);
    if (!s) return 0;
    const int art_ausgabe = Get_Detailausgabe_Punkt(punkt);
    Nachweisausgabe_Angaben angaben;
    angaben.robustheit_raender = Get_Koerper_Int(*s, KOERPER_ROBUSTHEIT) - 1;
    angaben.vorspanngrad = s->kopf[KOPF_VORSPANNGRAD];
    // The admissible stresses of the table are those of the class the
    // checks 321..324 took, not the grade of the other code family.
    angaben.betonklasse_4227 = Get_Kopf_Int(*s, KOPF_BETON_DIN1045);
    // The given k_c of the crack checks (none when it comes from restraint)
    // and the age of the construction stage, as the checks took them.
    angaben.kc_vorgegeben =
        Get_Koerper_Int(*s, KOERPER_KC_AUS_ZWANG) == 1 ? -1.0 : Get_Koerper_Double(*s, KOERPER_KC);
    if (k) angaben.alter_bau = Get_Alter_Bauzustand(k->kus102);
    const Nachweisausgabe& ausgabe = Get_Nachweisausgabe();
    FILE* dokument = ausgabe.dokument ? ausgabe.dokument() : nullptr;
    // A number without a row gets the stand-in line within the numbers of the tables.
    const Nachweiszeile* zeile = Get_Nachweiszeile(nachweis->id);
    const bool drucken = zeile ? zeile->im_dokument
                               : Get_Nummer(NACHWEIS_ERSTE_TABELLE) <= nachweis->id &&
                                     nachweis->id <= Get_Nummer(NACHWEIS_LETZTE_TABELLE);
    if (dokument && art_ausgabe != 0 && drucken &&
        !(k && Print_Nachweisergebnis(dokument, nachweis->id, art_ausgabe, bloecke, *k, angaben)))
        Print_Nachweis_Ohne_Tabelle(dokument, nachweis->id);
    return 0;
}
