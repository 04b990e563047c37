// Pieces the exchange files share among themselves (not for other callers).
#pragma once

struct DefKopf;

// Removes the rows of every verification of the current verification root
// that refer to the action or load case (before it is freed).
void Entferne_Def_Referenzen(DefKopf* objekt);

#include <cstdio>
#include <string>

// Rewinds and finds the first line that begins with the key; the number
// that stands after the key on that line goes into zahl and the rest of the
// line is skipped.  false without such a line or without a readable number
// on it (overflow refused).
bool Finde_Austausch_Schluessel(FILE* f, const char* schluessel, int* zahl);
// «name» of at most 255 characters with its trailing blanks cut; false
// without opening or closing guillemet.
bool Lies_Austausch_Name(FILE* f, std::string* name);
