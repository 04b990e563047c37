#include "prestressed/frame/spannstahl.h"

#include <cstdlib>
#include <cstring>

#include "kit/meldung.h"

namespace {

constexpr int MELDUNG_SPEICHER = 9901;

template <typename T>
T* Alloc_Feld(int anzahl, const char* was)
{
    if (anzahl < 1) return nullptr;
    T* feld = static_cast<T*>(std::calloc(static_cast<size_t>(anzahl), sizeof(T)));
    if (!feld) Show_Meldung(MELDUNG_SPEICHER, MELDUNGSMODUS_FATAL, "%s %s ", "", was);
    return feld;
}

}  // namespace

void Free_Spannstahl_Felder(Spannstahldaten* daten)
{
    if (!daten) return;
    std::free(daten->lagen);
    std::free(daten->typen);
    daten->lagen = nullptr;
    daten->typen = nullptr;
}

void Alloc_Spannstahl_Felder(Spannstahldaten* daten)
{
    if (!daten) return;
    Free_Spannstahl_Felder(daten);
    if (daten->lagen_anzahl < 1) return;
    daten->lagen = Alloc_Feld<Spanngliedlage>(daten->lagen_anzahl, "Spannstahllagen");
    daten->typen = Alloc_Feld<Spanngliedtyp>(daten->typ_anzahl, "Spannstahltypen");
}

void Copy_Spannstahldaten(Spannstahldaten* ziel, const Spannstahldaten* quelle)
{
    if (!ziel || !quelle || ziel == quelle) return;
    Free_Spannstahl_Felder(ziel);
    *ziel = *quelle;
    ziel->lagen = nullptr;
    ziel->typen = nullptr;
    if (quelle->lagen && quelle->lagen_anzahl > 0) {
        ziel->lagen = Alloc_Feld<Spanngliedlage>(quelle->lagen_anzahl, "Spannstahllagen");
        std::memcpy(ziel->lagen, quelle->lagen, sizeof(Spanngliedlage) * static_cast<size_t>(quelle->lagen_anzahl));
    }
    if (quelle->typen && quelle->typ_anzahl > 0) {
        ziel->typen = Alloc_Feld<Spanngliedtyp>(quelle->typ_anzahl, "Spannstahltypen");
        std::memcpy(ziel->typen, quelle->typen, sizeof(Spanngliedtyp) * static_cast<size_t>(quelle->typ_anzahl));
    }
}
