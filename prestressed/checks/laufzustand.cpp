#include "prestressed/checks/laufzustand.h"

#include "prestressed/checks/vorspanndateien.h"

void Reset_Laufzustand_Punkte() { Reset_Vorspanndateien(); }
