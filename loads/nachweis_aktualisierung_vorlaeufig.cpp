#include "loads/nachweis_aktualisierung_vorlaeufig.h"

int Show_Extremierung_Panel_Vorlaeufig(Extremierungsvorschrift*) { return 0; }
