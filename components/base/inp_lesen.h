// Small readers and the writer of the position input files of both
// components: numbers read one by one, checked, and a writer that remembers
// whether every fprintf of a run succeeded.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstdio>

#include "frame/fehlerliste.h"
#include "frame/zahlen_lesen.h"

namespace inp {

// Rows a block of the file may hold: far more than any position needs, few
// enough that a damaged count cannot ask for the whole memory.
constexpr int MAX_ZEILEN = 100000;

// The place where the last number read below failed, for the "Lesefehler
// !!!" of the component; unknown when the last one was read, so that a
// check of values read whole names no place.  Forgotten when a file is
// opened for reading (Vergiss_Fehlerstelle).
inline Lesestelle fehlerstelle;
inline bool Merke(FILE* f, bool gelesen)
{
  fehlerstelle = gelesen ? Lesestelle{} : Get_Lesestelle(f);
  return gelesen;
}
inline void Vergiss_Fehlerstelle() { fehlerstelle = {}; }
inline Lesestelle Get_Fehlerstelle() { return fehlerstelle; }

// Whole numbers in [min, max] (a number that does not fit an int is as
// damaged as text), real numbers finite and within +-grenze, both through
// the checked readers of the frame.
inline bool I(FILE* f, int* v, int min = INT_MIN, int max = INT_MAX) { return Merke(f, Lies_Ganzzahl(f, v, min, max)); }
inline bool D(FILE* f, double* v, double grenze = DBL_MAX) { return Merke(f, Lies_Gleitzahl(f, v, grenze)); }

// Collects the result of a run of fprintf calls.
struct Schreiber {
  FILE* f;
  bool ok = true;
  void operator()(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    if (std::vfprintf(f, format, args) < 0) ok = false;
    va_end(args);
  }
};

}  // namespace inp
