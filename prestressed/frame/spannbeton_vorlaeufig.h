// Stand-ins of the prestressed component for what later parts of the
// program provide: the check context of a library section, the
// internal-forces sheet, the tendon sheet, the conversion of old input
// files, the check run with its exchange files, and the editor models of
// the check input.  Each says so on screen ("noch nicht verfügbar") where
// the user would expect it to act, and changes no data.
#pragma once

#include <cstdio>

struct SpannbetonBauteil;

// "<was>\nnoch nicht verfügbar" (shown, goes on).
void Show_Noch_Nicht_Verfuegbar(const char* was);

// Takes the library section of the index over into the check context:
// nothing while the library is kept as text.
void Set_Kontext_aus_Querschnitt_Vorlaeufig(int index);
// Editor models of the check input from the definitions model: 0 (not in
// line), so that nothing that follows their load cases is pruned.
int Update_Editormodelle_Vorlaeufig();
// The work files of the check run: none open.
int Close_Nachweis_Arbeitsdateien_Vorlaeufig();
// The check run: writes the output document with the head of the position,
// the input echo of the global settings and the notice that the checks are
// not available yet.  0 written, 1 when the document cannot be written.
int Run_Nachweisberechnung_Vorlaeufig(const char* ausgabe);
