// Input file of the corbel with its chosen-reinforcement and fatigue
// records.  What was read is designed, documented, drawn and written.
#include <cstdio>

#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "special/konsole.h"
#include "special/konsole_bemessung.h"
#include "special/konsole_bericht.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  static BauteilKonsole k;
  // The reader shows its one box (and the note of an old fatigue record) itself.
  Orvi_Test_Set_Script_("ok\nok\nok\nok\n");
  if (Init_Konsole(&k) == 0 && Read_Konsole_Eingabe(f, &k) == 0) {
    (void)Calc_Bemessung_Konsole(&k, nullptr);
    Write_Berichtsrumpf_Konsole(Fuzz_Ausgabe(), &k);
    Print_Gewaehlte_Bewehrung_Konsole(Fuzz_Ausgabe(), &k);
    Draw_Bewehrung_Konsole(Fuzz_Ausgabe(), &k);
    (void)Write_Konsole_Eingabe(Fuzz_Ausgabe(), &k);
  }
  Free_Konsole(&k);
}
