// The pieces shared by the records that the components keep in the key file
// of the environment ("<DRAM>\9G-DREVO"): the byte layout of stored numbers
// (little-endian, 4-byte ints, 8-byte IEEE doubles, independent of the
// memory layout of the records) and the safe replace of a record of the same
// name.
//
// Replacing: an existing record of the name is parked under the temporary
// key "\n\r\t" while the new one is written; when writing fails the new
// record is removed, the parked one gets its name back and
// "Schreibfehler !!!" is shown.  The parked record is removed only once the
// new one is complete.
#pragma once

#include <cstdint>

#include "frame/orvi.h"

extern const char SCHLUESSEL_PARKNAME[];  // "\n\r\t"

void Schluessel_Int_Schreiben(unsigned char* p, int32_t w);
int32_t Schluessel_Int_Lesen(const unsigned char* p);
void Schluessel_Double_Schreiben(unsigned char* p, double w);
double Schluessel_Double_Lesen(const unsigned char* p);

// A record being replaced: `Beginnen` parks a record of the name and creates
// the new one (cursor ready for writing); `Abschliessen` removes the parked
// record; `Verwerfen` undoes both and shows "Schreibfehler !!!".
struct Schluesselersatz {
  int datei = -1;
  int typ = 0;
  const char* name = nullptr;
  bool geparkt = false;
  bool neu = false;
  ZEV_KEY_CURSOR cursor{};
};

// 0 ready; -1 failed (message shown, an old record of the name kept).
[[nodiscard]] int Schluesselersatz_Beginnen(Schluesselersatz* e, int datei, int typ, const char* name);
void Schluesselersatz_Abschliessen(Schluesselersatz* e);
// Always -1, for `return Schluesselersatz_Verwerfen(&e);`.
int Schluesselersatz_Verwerfen(Schluesselersatz* e);

// Write routine of the key file (tests put a failing one in its place).
extern int (*Schluesseldatei_Schreiben)(ZEV_KEY_CURSOR* cursor, const void* daten, int laenge);
