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
#include <cstddef>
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

// The characters a stream has read ahead and not handed out yet: its
// buffer from the read position on (glibc); empty where the library keeps
// them out of reach or the stream is not reading now.  Taking n of them
// (Skip_Lesevorrat, n at most as many as there are) is reading them with
// getc: a reader may look at them first and take only what it uses.
struct Lesevorrat {
    const char* anfang = nullptr;
    const char* ende = nullptr;
};
inline Lesevorrat Get_Lesevorrat(FILE* f)
{
#if defined(__GLIBC__)
    if (f->_IO_read_ptr && f->_IO_read_ptr < f->_IO_read_end) return {f->_IO_read_ptr, f->_IO_read_end};
#else
    (void)f;
#endif
    return {};
}
inline void Skip_Lesevorrat(FILE* f, size_t n)
{
#if defined(__GLIBC__)
    f->_IO_read_ptr += n;
#else
    (void)f;
    (void)n;
#endif
}

// Behind the white space (the six of the C locale) and a sign of what the
// buffer holds: where the number's digits begin, or none when nothing but
// white space is there.
inline const char* Skip_Leer_Vorzeichen(const Lesevorrat& v, bool* negativ)
{
    const char* p = v.anfang;
    if (!p) return nullptr;
    while (p < v.ende && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    if (p == v.ende) return nullptr;
    *negativ = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    return p;
}

// A plain decimal as the writers print it ("  -12.345678"), taken straight
// from the stream's buffer where it lies there whole with the character
// behind it: white space (the six of the C locale), a sign, up to 15 digits
// with at most one point, then a character that is not '\0' and none of
// `weiter` (printable characters: those that would make it another number
// for the caller).  Its value is the integer of the digits over the power of
// ten (exact operands, one rounding: the value strtod gives).  True when
// taken; false, and nothing taken, for everything else.
inline constexpr double ZEHNERPOTENZEN[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
[[nodiscard]] inline bool Lies_Dezimalzahl_Gepuffert(FILE* f, double* wert, const char* weiter)
{
    const Lesevorrat v = Get_Lesevorrat(f);
    bool negativ;
    const char* p = Skip_Leer_Vorzeichen(v, &negativ);
    if (!p) return false;
    const char* const ende = v.ende;
    // The digits before the point, then those behind it; more than 15 are
    // refused below (the integer may have wrapped by then, unused).
    unsigned long long ganz = 0;
    const char* const vorne = p;
    for (; p < ende && static_cast<unsigned char>(*p - '0') < 10; ++p)
        ganz = ganz * 10 + static_cast<unsigned>(*p - '0');
    int stellen = static_cast<int>(p - vorne), nachkomma = 0;
    if (p < ende && *p == '.') {
        const char* const hinten = ++p;
        for (; p < ende && static_cast<unsigned char>(*p - '0') < 10; ++p)
            ganz = ganz * 10 + static_cast<unsigned>(*p - '0');
        nachkomma = static_cast<int>(p - hinten);
        stellen += nachkomma;
    }
    if (p == ende || stellen == 0 || stellen > 15 || *p == '\0') return false;
    // White space, the usual end of a number, is none of `weiter`.
    if (static_cast<unsigned char>(*p) > ' ')
        for (const char* z = weiter; *z; ++z)
            if (*p == *z) return false;
    const double w = static_cast<double>(ganz) / ZEHNERPOTENZEN[nachkomma];
    *wert = negativ ? -w : w;
    Skip_Lesevorrat(f, static_cast<size_t>(p - v.anfang));
    return true;
}

// The same for a whole number of up to nine digits ("  -12"), taken only
// when it lies in [min, max] and a character other than a digit follows it
// in the buffer.
[[nodiscard]] inline bool Lies_Ganzzahl_Gepuffert(FILE* f, int* wert, int min, int max)
{
    const Lesevorrat v = Get_Lesevorrat(f);
    bool negativ;
    const char* p = Skip_Leer_Vorzeichen(v, &negativ);
    if (!p) return false;
    const char* ziffern = p;
    int betrag = 0;
    for (; p < v.ende && *p >= '0' && *p <= '9'; ++p) {
        if (p - ziffern == 9) return false;
        betrag = betrag * 10 + (*p - '0');
    }
    if (p == v.ende || p == ziffern) return false;
    const int w = negativ ? -betrag : betrag;
    if (w < min || w > max) return false;
    *wert = w;
    Skip_Lesevorrat(f, static_cast<size_t>(p - v.anfang));
    return true;
}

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
