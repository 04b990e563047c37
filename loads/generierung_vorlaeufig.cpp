#include "loads/generierung_vorlaeufig.h"

int Generate_Lastkollektive_Vorlaeufig(const Generierungsvorschrift*) { return 0; }
NachweisLastkollektiv* Get_Generierte_Lastkollektive_Vorlaeufig() { return nullptr; }
void Reset_Lastkollektiv_Generierung_Vorlaeufig() {}
