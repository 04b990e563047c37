// The project file of the footing program: every group (slab, column,
// socket, soil, reinforcement positions, loads with images and their
// attachments) through its bounded readers; what was read is written again
// and must read back.
#include <cstdio>

#include "footing/model/projektdaten.h"
#include "fuzz/fuzz_rahmen.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t)
{
    Projektdatei_Lesen_Ein = Projektdatei_Schreiben_Ein = 1;
    Init_Projektdaten();
    if (Read_Projektdatei(f) != 0) return;
    FILE* kopie = std::tmpfile();
    if (!kopie) return;
    if (Write_Projektdatei(kopie) == 0) {
        std::rewind(kopie);
        if (Read_Projektdatei(kopie) != 0) __builtin_trap();  // written data must read back
    }
    std::fclose(kopie);
    std::fprintf(Fuzz_Ausgabe(), "%zu %zu\n", fundamentlasten.kollektive.size(), fundamentlasten.bilder.size());
}
