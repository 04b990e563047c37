// Old prestressed input files: the input parsed in the old layout for
// every section kind, and a parsed file taken into tendon data.
#include <cstdio>

#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "prestressed/model/spannstahl.h"
#include "prestressed/inputs/alte_eingabe.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  Orvi_Test_Set_Script_("ok\nok\nok\nok\n");
  for (int index : {0, 1, 2, 4}) {
    Alte_Eingabe alt;
    if (!Read_Alte_Eingabe(f, index, &alt)) continue;
    Spannstahldaten d{};
    Convert_Alte_Spannglieder(alt, &d);
    double k[6];
    for (int a = 0; a < 60; ++a) (void)Get_Alte_Schnittgroessen(alt, a, k);
    Free_Spannstahl_Felder(&d);
  }
}
