// Stand-in of a document piece that is not built yet: the result block of
// the shear check of the strips between the verification sections of a
// large loaded area.  It prints nothing; the check itself says in its notes
// that these strips are not verified.
#pragma once

#include <cstdio>

void Print_Zwischenbereich_Vorlaeufig(FILE* f, int streifen);
