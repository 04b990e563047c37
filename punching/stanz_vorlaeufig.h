// Stand-ins of the punching program for the sheets and documents not built
// yet: each sheet says that it is not available in this program version
// and changes nothing; the document parts write one line saying so.
#pragma once

#include <cstdio>

#include "punching/durchstanz_ergebnis.h"

int Edit_Geometrie_Durchstanz_Vorlaeufig(int modus, DurchstanzGeometrie* g, int norm);
