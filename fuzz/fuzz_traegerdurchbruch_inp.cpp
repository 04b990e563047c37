// Input file of the beam web opening with its chosen-reinforcement block.
// What was read is checked again, designed and written.
#include <cstdio>

#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "special/durchbruch_bemessung.h"
#include "special/durchbruch_bericht.h"
#include "special/traegerdurchbruch.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  static BauteilTraegerdurchbruch b;
  // The reader shows its one box itself: confirmed at once.
  Orvi_Test_Set_Script_("ok\nok\nok\n");
  if (Init_Traegerdurchbruch(&b) == 0 && Read_Traegerdurchbruch(f, &b) == 0) {
    (void)Run_Durchbruchbemessung(&b, nullptr);
    Write_Durchbruch_Dokument(Fuzz_Ausgabe(), &b);
    Print_Gewaehlte_Bewehrung_Traegerdurchbruch(Fuzz_Ausgabe(), &b);
    Draw_Durchbruch_Bewehrung(Fuzz_Ausgabe(), &b);
    (void)Write_Traegerdurchbruch(Fuzz_Ausgabe(), &b);
  }
  Free_Traegerdurchbruch(&b);
}
