// Stand-in of the generation of type-100 groups until the exchange with the
// verifications editor is there: no collectives are generated, and the
// group says so.
#include "definitionen/lk_gruppen.h"

#include "frame/meldungen.h"

int Generate_Lastkollektivgruppe(DefLastkollektivgruppe* gruppe, LKGruppe100Daten* d, int)
{
    if (!gruppe || !d) return 0;
    if (d->flags & LKGRUPPE100_FLAG_GENERIERT) return 1;
    Free_LKGruppe_Ergebnis(d->ergebnis);
    d->ergebnis = nullptr;
    d->generiert = 0;
    Print_Meldung("Fehler: Lastkollektivgruppe %d: Die Lastkollektive wurden nicht generiert.", gruppe->kopf.id);
    return 0;
}
