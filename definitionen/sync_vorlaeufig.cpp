#include "definitionen/sync_vorlaeufig.h"

int Sync_Definitionen_Editor_Vorlaeufig() { return 1; }
