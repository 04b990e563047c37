#include "loads/nachweis_aktualisierung_vorlaeufig.h"

int Show_Aktuelle_Extremierung_Vorlaeufig() { return 0; }
