// Stand-ins of the prestressed component for what later parts of the
// program provide: the check context of a library section, the
// internal-forces sheet, the tendon sheet and the conversion of old input
// files.  Each says so on screen ("noch nicht verfügbar") where
// the user would expect it to act, and changes no data.
#pragma once

#include <cstdio>

struct SpannbetonBauteil;

// "<was>\nnoch nicht verfügbar" (shown, goes on).
void Show_Noch_Nicht_Verfuegbar(const char* was);

// Takes the library section of the index over into the check context:
// nothing while the library is kept as text.
void Set_Kontext_aus_Querschnitt_Vorlaeufig(int index);
// Conversion of input files older than version 40427: the message, and a
// non-zero result so that the component ends without writing the file.
int Read_Spannbeton_Eingabe_Alt_Vorlaeufig(FILE* datei, SpannbetonBauteil* b);
