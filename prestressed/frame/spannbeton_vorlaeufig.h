// Stand-ins of the prestressed component for what later parts of the
// program provide.  Each says so on screen ("noch nicht verfügbar") where
// the user would expect it to act, and changes no data.
#pragma once

#include <cstdio>

struct SpannbetonBauteil;

// "<was>\nnoch nicht verfügbar" (shown, goes on).
void Show_Noch_Nicht_Verfuegbar(const char* was);

