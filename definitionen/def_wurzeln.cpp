#include "definitionen/def_wurzeln.h"

#include <cstring>

namespace {
DefEinwirkungsliste* aktuelleEinwirkungen = nullptr;
DefNachweisliste* aktuelleNachweise = nullptr;
DefEinstellungen einstellungen;
}  // namespace

DefEinwirkungsliste* Get_Aktuelle_Einwirkungsliste() { return aktuelleEinwirkungen; }

DefEinwirkungsliste* Set_Aktuelle_Einwirkungsliste(DefEinwirkungsliste* liste)
{
    DefEinwirkungsliste* alt = aktuelleEinwirkungen;
    aktuelleEinwirkungen = liste;
    return alt;
}

DefNachweisliste* Get_Aktuelle_Nachweisliste() { return aktuelleNachweise; }

DefNachweisliste* Set_Aktuelle_Nachweisliste(DefNachweisliste* liste)
{
    DefNachweisliste* alt = aktuelleNachweise;
    aktuelleNachweise = liste;
    return alt;
}

DefEinstellungen& Get_Def_Einstellungen() { return einstellungen; }

DefEinstellungen Get_Def_Einstellungen_Spann()
{
    DefEinstellungen e;
    e.einwirkungsModus = 8;
    e.nummerierung[0] = 5;
    e.nummerierung[1] = 5;
    e.flags = 1;
    std::strcpy(e.katalog, "NACH0035.DEF");
    e.nachweisModus = 128;
    e.einwirkVersion = 3;
    return e;
}

void Notify_Def_Fehler(int code)
{
    if (einstellungen.benachrichtigung) einstellungen.benachrichtigung(code);
}
