// Checked readers of the numbers in the program's text files (input files,
// material blocks, national-annex pages).  Every number read from a file
// goes through them:
//
//  - a whole number is read digit by digit: a value outside its range, or
//    one that does not fit an int at all ("4294967299"), is refused instead
//    of wrapping;
//  - a real number is converted with the floating-point traps masked (the
//    program runs with zero-divide and overflow unmasked, and "1e309" would
//    trap inside the conversion); a result that is not finite ("inf",
//    "nan", "1e309") or whose magnitude exceeds its bound is refused.
//
// A refused number counts as a damaged file: the readers answer false and
// the caller stops reading.  The characters of a refused number are used
// up; what follows in the stream is undefined for the caller.
#pragma once

#include <cfenv>
#include <climits>
#include <cstdio>

// Masks every floating-point trap for its scope and restores the caller's
// environment (traps and raised flags) at its end: what happens inside
// raises no signal and leaves no flag behind.
class GleitkommafallenMaskiert {
public:
    GleitkommafallenMaskiert();
    ~GleitkommafallenMaskiert();
    GleitkommafallenMaskiert(const GleitkommafallenMaskiert&) = delete;
    GleitkommafallenMaskiert& operator=(const GleitkommafallenMaskiert&) = delete;

private:
#if defined(__x86_64__)
    unsigned int mxcsr_;
    unsigned short steuerwort_;
    unsigned short statuswort_;
#else
    std::fenv_t umgebung_;
#endif
};

// Number base of a whole number: decimal ("%d"), or as "%i" takes it
// (leading "0x" hexadecimal, leading "0" octal, else decimal).
enum class Zahlbasis { Dezimal, WieScanfI };

// Skips white space, then reads one whole number into `wert`: true when one
// was there and lies in [min, max].  `wert` is changed only on success.
[[nodiscard]] bool Lies_Ganzzahl(FILE* f, int* wert, int min = INT_MIN, int max = INT_MAX,
                                 Zahlbasis basis = Zahlbasis::Dezimal);

// Skips white space, then reads one real number (as "%lf" reads it) into
// `wert`: true when one was there, it is finite and |wert| <= grenze.
// `wert` is changed only on success.
[[nodiscard]] bool Lies_Gleitzahl(FILE* f, double* wert, double grenze = 1.7976931348623157e308);

// One value per target, in order, each through the reader of its type with
// the full range: false at the first that is missing or refused.
inline bool Lies_Zahl(FILE* f, int* ziel) { return Lies_Ganzzahl(f, ziel); }
inline bool Lies_Zahl(FILE* f, double* ziel) { return Lies_Gleitzahl(f, ziel); }
template <typename... A>
[[nodiscard]] bool Lies_Zahlen(FILE* f, A*... ziele) {
    return (Lies_Zahl(f, ziele) && ...);
}

// The same on text: from `text` on, after white space; `*gelesen` (may be
// nullptr) gets the number of characters used, white space included.
[[nodiscard]] bool Text_Ganzzahl(const char* text, int* wert, int* gelesen = nullptr, int min = INT_MIN,
                                 int max = INT_MAX, Zahlbasis basis = Zahlbasis::Dezimal);
[[nodiscard]] bool Text_Gleitzahl(const char* text, double* wert, int* gelesen = nullptr,
                                  double grenze = 1.7976931348623157e308);
