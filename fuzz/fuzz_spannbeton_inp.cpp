// The input file of the prestressed component: read into fresh component
// data as the component start does, then written again.
#include <cstdio>

#include "fuzz/fuzz_rahmen.h"
#include "prestressed/frame/spannbeton_bauteil.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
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
