#include "loads/nachweis_aktualisierung_vorlaeufig.h"

void Update_Nachweise_nach_Lastaenderung_Vorlaeufig() {}
int Show_Aktuelle_Extremierung_Vorlaeufig() { return 0; }
