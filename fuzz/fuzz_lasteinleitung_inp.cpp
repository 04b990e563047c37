// Input file of the load introduction in the current and the old form, with
// its chosen-reinforcement block.  What was read is designed, documented
// and written.
#include <cstdio>

#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "special/lasteinleitung.h"
#include "special/lasteinleitung_bemessung.h"
#include "special/lasteinleitung_bericht.h"
#include "special/lasteinleitung_gewaehlt.h"
#include "special/lasteinleitung_zeichnung.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  static BauteilLasteinleitung b;
  // The reader shows its one box itself: confirmed at once.
  Orvi_Test_Set_Script_("ok\nok\nok\n");
  if (Init_Lasteinleitung(&b) == 0 && Read_Lasteinleitung(f, &b) == 0) {
    (void)Calc_Bemessung_Lasteinleitung(&b, nullptr);
    Write_Berichtsrumpf_Lasteinleitung(Fuzz_Ausgabe(), &b);
    Print_Gewaehlte_Bewehrung_Lasteinleitung(Fuzz_Ausgabe(), &b);
    Draw_Bewehrung_Lasteinleitung(Fuzz_Ausgabe(), &b);
    (void)Write_Lasteinleitung(Fuzz_Ausgabe(), &b);
  }
  Free_Lasteinleitung(&b);
}
