// The input file of the prestressed component: read into fresh component
// data as the component start does, then written again.
#include <cstdio>
#include <string>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "prestressed/program/spannbeton_bauteil.h"
#include "prestressed/model/spannstahl.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  // Every box the reader may show is confirmed at once: one per tendon type
  // without area, the "Datenfehler !!!" box and the settings' notice.
  static const std::string ok = [] {
    std::string s;
    for (int i = 0; i < SPANNSTAHL_MAX_LAGEN + 8; ++i) s += "ok\n";
    return s;
  }();
  Orvi_Test_Set_Script_(ok.c_str());
  // The library writer refreshes its exchange file under the component
  // prefix: kept out of the working folder.
  Set_Bauteil_Prefix("/tmp/fuzz_spannbeton_P");
  if (Init_Spannbeton_Bauteil(0) == 0) {
    SpannbetonBauteil& b = Get_Spannbeton_Bauteil();
    if (Read_Spannbeton_Eingabe(f, &b) == 0) {
      Aktiviere_Definitionssatz();
      Sichere_Definitionssatz();
      (void)Write_Spannbeton_Eingabe(Fuzz_Ausgabe(), &b);
    }
  }
  Free_Spannbeton_Bauteil();
}
