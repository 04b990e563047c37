#include "prestressed/checks/laufzustand.h"

#include "prestressed/checks/lastfallergebnisse.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/checks/vorspanndateien.h"

void Reset_Laufzustand_Punkte()
{
    Reset_Vorspanndateien();
    Reset_Nachweispunktdaten();
    Reset_KuS_Tabelle();
}
