#include "definitionen/def_aktuell.h"

namespace {
DefEinwirkungsliste* aktuelle_einwirkungen = nullptr;
DefNachweisliste* aktuelle_nachweise = nullptr;
}  // namespace

DefEinwirkungsliste* Get_Aktuelle_Einwirkungsliste() { return aktuelle_einwirkungen; }
DefNachweisliste* Get_Aktuelle_Nachweisliste() { return aktuelle_nachweise; }

DefEinwirkungsliste* Set_Aktuelle_Einwirkungsliste(DefEinwirkungsliste* liste)
{
    DefEinwirkungsliste* vorher = aktuelle_einwirkungen;
    aktuelle_einwirkungen = liste;
    return vorher;
}

DefNachweisliste* Set_Aktuelle_Nachweisliste(DefNachweisliste* liste)
{
    DefNachweisliste* vorher = aktuelle_nachweise;
    aktuelle_nachweise = liste;
    return vorher;
}
