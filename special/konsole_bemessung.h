// Design of a corbel by a strut-and-tie model after one of six methods,
// with the fatigue check of the tie for the newer codes.
#pragma once

#include <cstdio>

#include "materials/werkstoffnormfamilie.h"
#include "special/konsolbemessung_daten.h"
#include "special/konsole.h"

// The reference text of a method for the document; "???" outside 0 ... 5.
const char* Get_Literatur_Konsole(int verfahren);

// 0 designed; 1 failed (the messages stand in the error list, may be null).
int Calc_Bemessung_Konsole(BauteilKonsole* k, FILE* fehlerliste);

// The kernel on a filled record: 0; 1 when at least one counted error was
// written.
int Calc_Konsole_Stabwerk(Werkstoffnormfamilie normfamilie, KonsolbemessungDaten* d, FILE* fehlerliste);
