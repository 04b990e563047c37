#include "loads/laststrukturierung_vorlaeufig.h"

void Run_Assistent_Laststrukturierung_Vorlaeufig() {}
