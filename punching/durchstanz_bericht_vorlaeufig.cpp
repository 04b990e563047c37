#include "punching/durchstanz_bericht_vorlaeufig.h"

void Print_Zwischenbereich_Vorlaeufig(FILE*, int) {}
