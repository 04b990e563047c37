// Keyword sections of the prestressed input file: the head line of a
// keyword's section, found from the start of the file, and the number
// written behind the keyword.
#pragma once

#include <cstdio>

// Rewinds and reads the file line by line (lines of any length) up to the
// first section head of the keyword; the stream then stands at the start
// of the next line.  A head is the keyword, a blank and one whole number
// (stored into zahl when given), nothing else but trailing white space.  A
// line that merely begins with the keyword (a section name of the library,
// say) does not count.  1 found, 0 not found (also for a null file).
int Find_Abschnittskopf(FILE* datei, const char* schluessel, int* zahl);
// 1 when the line (without its line end) is such a head.
int Is_Abschnittskopf(const char* zeile, const char* schluessel, int* zahl);

// Skips white space and reads one word (up to the next white space) into
// puffer, cut to feld - 1 characters (the rest of the word is consumed).
// false at the end of the file.
[[nodiscard]] bool Lies_Wort(FILE* datei, char* puffer, int feld);
