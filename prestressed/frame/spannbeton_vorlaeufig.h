// Stand-ins of the prestressed component for what later parts of the
// program provide: the check context of a library section.  Each says so
// on screen ("noch nicht verfügbar") where
// the user would expect it to act, and changes no data.
#pragma once

#include <cstdio>

struct SpannbetonBauteil;

// "<was>\nnoch nicht verfügbar" (shown, goes on).
void Show_Noch_Nicht_Verfuegbar(const char* was);

// Takes the library section of the index over into the check context:
// nothing while the library is kept as text.
void Set_Kontext_aus_Querschnitt_Vorlaeufig(int index);
