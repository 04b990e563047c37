// Global bridge settings section of the prestressed input file: read under
// every application number that changes what follows the section, then
// written again.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "fuzz/fuzz_rahmen.h"
#include "prestressed/settings/brueckeneinstellungen.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  for (const char* anwendung : {"0", "53", "114"}) {
    ::setenv("ZEV_APPNUMBER", anwendung, 1);
    std::rewind(f);
    Reset_Globale_Brueckeneinstellungen();
    (void)Read_Globale_Brueckeneinstellungen(f);
    (void)Write_Globale_Brueckeneinstellungen(Fuzz_Ausgabe());
  }
  Free_Kriechlasttabellen();
}
