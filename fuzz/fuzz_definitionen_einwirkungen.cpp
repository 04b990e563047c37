// Actions model of the definitions in its project-file form: read, then
// written again and the validity check run.
#include <cstdio>

#include "definitionen/einwirkungen.h"
#include "fuzz/fuzz_rahmen.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  DefEinwirkungsliste* l = Read_Einwirkungsliste(f);
  if (l) {
    (void)Write_Einwirkungsliste(Fuzz_Ausgabe(), l);
    (void)Check_Einwirkungsliste(l, CHECK_OHNE_LASTFAELLE_ENTFERNEN | CHECK_OHNE_ZUSAETZE_ENTFERNEN);
  }
  Free_Einwirkungsliste(l);
}
