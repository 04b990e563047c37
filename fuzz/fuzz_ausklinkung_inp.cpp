// Input file of the dapped beam end with its chosen-reinforcement block and
// extra values (version-0 conversion).  What was read is designed,
// documented, drawn and written.
#include <cstdio>

#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "special/ausklinkung.h"
#include "special/ausklinkung_bemessung.h"
#include "special/ausklinkung_bericht.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  static BauteilAusgeklinktesTraegerende a;
  Orvi_Test_Set_Script_("ok\nok\nok\n");
  if (Init_Ausgeklinktes_Traegerende(&a) == 0 && Read_Ausgeklinktes_Traegerende(f, &a) == 0) {
    (void)Calc_Bemessung_Ausgeklinktes_Traegerende(&a, nullptr);
    Write_Berichtsrumpf_Ausgeklinktes_Traegerende(Fuzz_Ausgabe(), &a);
    Print_Gewaehlte_Bewehrung_Ausgeklinktes_Traegerende(Fuzz_Ausgabe(), &a);
    Draw_Bewehrung_Ausgeklinktes_Traegerende(Fuzz_Ausgabe(), &a);
    (void)Write_Ausgeklinktes_Traegerende(Fuzz_Ausgabe(), &a);
  }
  Free_Ausgeklinktes_Traegerende(&a);
}
