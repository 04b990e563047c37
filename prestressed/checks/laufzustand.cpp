#include "prestressed/checks/laufzustand.h"

#include "prestressed/checks/lastfallergebnisse.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/checks/vorspanndateien.h"
#include "frame/orvi.h"
#include "prestressed/checks/punktparameter.h"
#include "prestressed/results/kriechtabellen.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {
int generation = 0;
}

void Reset_Laufzustand_Punkte()
{
    ++generation;
    Reset_Vorspanndateien();
    Reset_Nachweispunktdaten();
    Reset_KuS_Tabelle();
    Reset_KuS_Registrierung();
}

int Get_Laufgeneration() { return generation; }

const Nachweispunktsatz* Get_Punktsatz(Punktsatzkopie* k, int index)
{
    if (k->index != index || k->generation != generation || CurOb_Application_Number_() == ANWENDUNG_ZWEI_NORMEN) {
        k->index = -1;
        if (Read_Nachweispunktsatz(index, &k->satz) != PUNKTSATZ_GELESEN) return nullptr;
        k->index = index;
        k->generation = generation;
    }
    return &k->satz;
}

const Nachweispunktsatz* Get_Nachweispunktdaten(int punkt_im_block, Punktsatzkopie* kopie, Punktparameter_Werte* p)
{
    int art = 0;
    if (!Get_Punktparameter(punkt_im_block, &art, p)) return nullptr;
    return Get_Punktsatz(kopie, p->satznummer);
}
