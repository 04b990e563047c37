// The text import of the internal forces: the input read into the rows of
// fifty load cases, then turned into the global system and back.
#include <cstdio>
#include <vector>

#include "fuzz/fuzz_rahmen.h"
#include "prestressed/inputs/schnittgroessen_blatt.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  std::vector<Schnittgroessenzeile> zeilen(50);
  (void)Read_Schnittgroessen_Datei(f, &zeilen);
  Rotate_Schnittgroessen(-1, 12.5, &zeilen);
  Rotate_Schnittgroessen(+1, 12.5, &zeilen);
}
