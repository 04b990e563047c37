#include "prestressed/results/ergebniseintraege.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Symbols of the output font.
const char SYMBOL_INDEX_Y[] = "\301";
const char SYMBOL_INDEX_Z[] = "\323";
const char SYMBOL_SPANNUNG[] = "\314";

}  // namespace

char* Format_Komponentenbezeichnung(int komponente, int maxflag, char* ziel)
{
    const char* kopf = maxflag == EXTREM_MIN ? " min " : maxflag == EXTREM_MAX ? " max " : "  ---";
    char teil[8] = "- ";
    switch (komponente) {
    case KOMPONENTE_U: std::strcpy(teil, "u "); break;
    case KOMPONENTE_UY: std::snprintf(teil, sizeof teil, "u%s", SYMBOL_INDEX_Y); break;
    case KOMPONENTE_UZ: std::snprintf(teil, sizeof teil, "u%s", SYMBOL_INDEX_Z); break;
    case KOMPONENTE_V: std::strcpy(teil, "v "); break;
    case KOMPONENTE_VY: std::snprintf(teil, sizeof teil, "v%s", SYMBOL_INDEX_Y); break;
    case KOMPONENTE_VZ: std::snprintf(teil, sizeof teil, "v%s", SYMBOL_INDEX_Z); break;
    case KOMPONENTE_N: std::strcpy(teil, "N "); break;
    case KOMPONENTE_QY: std::snprintf(teil, sizeof teil, "Q%s", SYMBOL_INDEX_Y); break;
    case KOMPONENTE_QZ: std::snprintf(teil, sizeof teil, "Q%s", SYMBOL_INDEX_Z); break;
    case KOMPONENTE_T: std::strcpy(teil, "T "); break;
    case KOMPONENTE_MY: std::snprintf(teil, sizeof teil, "M%s", SYMBOL_INDEX_Y); break;
    case KOMPONENTE_MZ: std::snprintf(teil, sizeof teil, "M%s", SYMBOL_INDEX_Z); break;
    case KOMPONENTE_ECKE1:
    case KOMPONENTE_ECKE2:
    case KOMPONENTE_ECKE3:
    case KOMPONENTE_ECKE4:
        std::snprintf(teil, sizeof teil, "%s\316\\%d\316r", SYMBOL_SPANNUNG, komponente - KOMPONENTE_ECKE1 + 1);
        break;
    default: break;
    }
    const std::string text = std::string(kopf) + teil;  // cut to the field
    std::snprintf(ziel, KOMPONENTENBEZEICHNUNG_GROESSE, "%.*s", KOMPONENTENBEZEICHNUNG_GROESSE - 1, text.c_str());
    return ziel;
}

char* Get_Eintragsbezeichnung(Nachweiseintrag* e) { return reinterpret_cast<char*>(e->wort); }
const char* Get_Eintragsbezeichnung(const Nachweiseintrag* e) { return reinterpret_cast<const char*>(e->wort); }

void* Add_Feldeintrag(void** feld, int* anzahl, int groesse)
{
    if (*anzahl < 0 || groesse <= 0) return nullptr;
    const size_t neu_anzahl = static_cast<size_t>(*anzahl) + 1;
    void* neu = std::realloc(*feld, neu_anzahl * static_cast<size_t>(groesse));
    if (!neu) return nullptr;
    *feld = neu;
    char* eintrag = static_cast<char*>(neu) + static_cast<size_t>(*anzahl) * static_cast<size_t>(groesse);
    std::memset(eintrag, 0, static_cast<size_t>(groesse));
    ++*anzahl;
    return eintrag;
}

int Add_Nachweiseintrag(Nachweiseintrag** feld, int wort50, int* anzahl, int wort39, int komponente, int maxflag,
                        int wort38, int wort15, int wort16)
{
    if (*anzahl < 0) return EINTRAG_ANZAHL_UNGUELTIG;
    Nachweiseintrag* e = Add_Feldeintrag(feld, anzahl);
    if (!e) return EINTRAG_KEIN_SPEICHER;
    char bezeichnung[KOMPONENTENBEZEICHNUNG_GROESSE];
    Format_Komponentenbezeichnung(komponente, maxflag, bezeichnung);
    std::memcpy(Get_Eintragsbezeichnung(e), bezeichnung, sizeof bezeichnung);
    e->wort[15] = wort15;
    e->wort[16] = wort16;
    e->wort[EINTRAG_WORT_FEST] = -1;
    e->wort[EINTRAG_WORT_KOMPONENTE] = komponente;
    e->wort[EINTRAG_WORT_MAXFLAG] = maxflag;
    e->wort[38] = wort38;
    e->wort[39] = wort39;
    e->wort[50] = wort50;
    return EINTRAG_ANGEFUEGT;
}
