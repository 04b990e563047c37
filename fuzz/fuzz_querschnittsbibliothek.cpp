// The bridge section library block of the prestressed input file: read
// into a list of its own, the sections read written again, and the
// exchange record of each section packed.
#include <cstdio>

#include "fuzz/fuzz_rahmen.h"
#include "prestressed/bridge/austauschdateien.h"
#include "prestressed/bridge/querschnittsbibliothek_text.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  Querschnittsliste liste;
  (void)Read_Querschnittsliste(f, &liste);
  (void)Write_Querschnittsliste(Fuzz_Ausgabe(), liste);
  for (const BrueckenQuerschnitt& q : liste.q) (void)Pack_Brueckenquerschnitt(q);
}
