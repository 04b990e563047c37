#include "frame/zahlen_lesen.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

#if defined(__x86_64__)
// Inside the scope only the trap masks and the raised flags change (a
// conversion neither rounds otherwise nor stores an environment), so the
// two control words and the flags are kept and set back directly: saving
// and loading the whole x87 environment costs more than the conversion it
// guards, and a file has a number in every few bytes.
GleitkommafallenMaskiert::GleitkommafallenMaskiert() {
    mxcsr_ = _mm_getcsr();
    __asm__ volatile("fnstcw %0" : "=m"(steuerwort_));
    __asm__ volatile("fnstsw %0" : "=m"(statuswort_));
    const unsigned short maskiert = static_cast<unsigned short>(steuerwort_ | 0x3F);
    __asm__ volatile("fldcw %0" : : "m"(maskiert));
    _mm_setcsr(mxcsr_ | 0x1F80u);
}

GleitkommafallenMaskiert::~GleitkommafallenMaskiert() {
    unsigned short status;
    __asm__ volatile("fnstsw %0" : "=m"(status));
    // x87 flags raised inside (the conversions work in SSE; rare) are cleared
    // while their traps are still masked.
    const int neu = (status & ~statuswort_) & FE_ALL_EXCEPT;
    if (neu) std::feclearexcept(neu);
    __asm__ volatile("fldcw %0" : : "m"(steuerwort_));
    _mm_setcsr(mxcsr_);
}
#else
GleitkommafallenMaskiert::GleitkommafallenMaskiert() { std::feholdexcept(&umgebung_); }
GleitkommafallenMaskiert::~GleitkommafallenMaskiert() { std::fesetenv(&umgebung_); }
#endif

namespace {

struct Stromquelle {
    FILE* f;
    int Holen() { return std::fgetc(f); }
    void Zurueck(int c) {
        if (c != EOF) std::ungetc(c, f);
    }
};

struct Textquelle {
    const char* text;
    int pos = 0;
    int Holen() { return text[pos] ? static_cast<unsigned char>(text[pos++]) : EOF; }
    void Zurueck(int c) {
        if (c != EOF) --pos;
    }
};

int Ziffernwert(int c, int basis) {
    int w = -1;
    if (c >= '0' && c <= '9') w = c - '0';
    else if (c >= 'a' && c <= 'f') w = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') w = c - 'A' + 10;
    return w >= 0 && w < basis ? w : -1;
}

template <typename Quelle>
bool Ganzzahl(Quelle& q, int* wert, int min, int max, Zahlbasis art) {
    int c;
    do c = q.Holen();
    while (c != EOF && std::isspace(c));
    bool negativ = false;
    if (c == '+' || c == '-') {
        negativ = c == '-';
        c = q.Holen();
    }
    int basis = 10;
    bool ziffer = false;
    if (art == Zahlbasis::WieScanfI && c == '0') {
        ziffer = true;
        c = q.Holen();
        if (c == 'x' || c == 'X') {
            basis = 16;
            ziffer = false;
            c = q.Holen();
        } else {
            basis = 8;
        }
    }
    // Far beyond any int: from there on only the digits are used up.
    constexpr unsigned long long DECKEL = 1ULL << 40;
    unsigned long long betrag = 0;
    bool zu_gross = false;
    for (int w; (w = Ziffernwert(c, basis)) >= 0; c = q.Holen()) {
        ziffer = true;
        if (betrag > DECKEL) zu_gross = true;
        else betrag = betrag * static_cast<unsigned>(basis) + static_cast<unsigned>(w);
    }
    q.Zurueck(c);
    if (!ziffer || zu_gross) return false;
    const long long v = negativ ? -static_cast<long long>(betrag) : static_cast<long long>(betrag);
    if (v < min || v > max) return false;
    *wert = static_cast<int>(v);
    return true;
}

bool Zulaessig(double v, double grenze) { return std::isfinite(v) && std::fabs(v) <= grenze; }

// The characters of one number as " %lf" takes them from the stream: short
// ones in place, long mantissas beside.
class Zahltext {
public:
    void Add(char c)
    {
        if (n_ + 1 < sizeof kurz_) kurz_[n_] = c;
        else Add_Lang(c);
        ++n_;
    }
    size_t Size() const { return n_; }
    char Last() const { return n_ < sizeof kurz_ ? kurz_[n_ - 1] : lang_.back(); }
    // NUL-terminated: in place while there is room for the terminator.
    const char* Text()
    {
        if (n_ < sizeof kurz_) {
            kurz_[n_] = '\0';
            return kurz_;
        }
        return lang_.c_str();
    }

private:
    void Add_Lang(char c)
    {
        if (n_ + 1 == sizeof kurz_) lang_.assign(kurz_, n_);
        lang_.push_back(c);
    }
    char kurz_[64];
    size_t n_ = 0;
    std::string lang_;
};

// White space as isspace takes it: the six of the C locale, and what the
// locale adds above them.
bool Leer(int c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= 0x80 && std::isspace(c)); }

// Reads one number as glibc's " %lf" reads it (white space, sign, "0x"
// hexadecimal with its 'p' exponent, digits with one decimal point, an
// exponent mark and its sign taken even where no digit follows them; the
// first character that fits none of these is put back) and converts the
// longest number at its start: false when there is none (nothing, a sign,
// a point or "0x" alone).  "inf" and "nan" are not finite: refused here.
bool Scanne_Gleitzahl(FILE* f, double* wert)
{
    int c;
    do c = getc_unlocked(f);
    while (c != EOF && Leer(c));
    if (c == EOF) return false;
    Zahltext t;
    bool vorzeichen = false;
    if (c == '-' || c == '+') {
        t.Add(static_cast<char>(c));
        vorzeichen = true;
        if ((c = getc_unlocked(f)) == EOF) return false;
    }
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N') return false;
    bool hex = false, ziffer = false, punkt = false, exponent = false;
    char marke = 'e';
    // A plain decimal of at most 15 digits is its digits as an integer
    // (exact) divided by a power of ten (exact): one rounding, the
    // correctly rounded value that strtod gives.
    unsigned long long ganz = 0;
    int stellen = 0, nachkomma = 0;
    if (c == '0') {
        t.Add('0');
        c = getc_unlocked(f);
        if (c == 'x' || c == 'X') {
            t.Add(static_cast<char>(c));
            hex = true;
            marke = 'p';
            c = getc_unlocked(f);
        } else {
            ziffer = true;
            stellen = 1;
        }
    }
    for (; c != EOF; c = getc_unlocked(f)) {
        if (c >= '0' && c <= '9') {
            t.Add(static_cast<char>(c));
            ziffer = true;
            if (stellen < 16) {
                ganz = ganz * 10 + static_cast<unsigned>(c - '0');
                ++stellen;
                if (punkt) ++nachkomma;
            }
        } else if (hex && !exponent && std::isxdigit(c)) {
            t.Add(static_cast<char>(c));
            ziffer = true;
        } else if (exponent && t.Last() == marke && (c == '-' || c == '+')) {
            t.Add(static_cast<char>(c));
        } else if (ziffer && !exponent && (c | 0x20) == marke) {
            t.Add(marke);
            exponent = punkt = true;
        } else if (c == '.' && !punkt) {
            t.Add('.');
            punkt = true;
        } else {
            std::ungetc(c, f);
            break;
        }
    }
    if (t.Size() == (vorzeichen ? 1u : 0u) || (hex && t.Size() == (vorzeichen ? 3u : 2u))) return false;
    if (!hex && !exponent && ziffer && stellen <= 15) {
        const double v = static_cast<double>(ganz) / ZEHNERPOTENZEN[nachkomma];
        *wert = t.Text()[0] == '-' ? -v : v;
        return true;
    }
    const char* text = t.Text();
    const char* ende = text + t.Size();
    // Other decimals: from_chars gives the correctly rounded value too; it
    // takes no '+'.  Hexadecimals, and what from_chars leaves out of range
    // (underflow to zero, which strtod gives), go through strtod.
    if (!hex) {
        const char* anfang = text[0] == '+' ? text + 1 : text;
        double v;
        const std::from_chars_result r = std::from_chars(anfang, ende, v);
        if (r.ec == std::errc() && r.ptr != anfang) {
            *wert = v;
            return true;
        }
    }
    char* gelesen = nullptr;
    const double v = std::strtod(text, &gelesen);
    if (gelesen == text) return false;
    *wert = v;
    return true;
}

}  // namespace

bool Lies_Ganzzahl(FILE* f, int* wert, int min, int max, Zahlbasis basis) {
    if (!f || !wert) return false;
    // A leading zero is the octal mark of "%i": those go the long way.
    if (basis == Zahlbasis::Dezimal) {
        flockfile(f);
        const bool gelesen = Lies_Ganzzahl_Gepuffert(f, wert, min, max);
        funlockfile(f);
        if (gelesen) return true;
    }
    Stromquelle q{f};
    return Ganzzahl(q, wert, min, max, basis);
}

bool Text_Ganzzahl(const char* text, int* wert, int* gelesen, int min, int max, Zahlbasis basis) {
    if (!text || !wert) return false;
    Textquelle q{text};
    const bool ok = Ganzzahl(q, wert, min, max, basis);
    if (gelesen) *gelesen = q.pos;
    return ok;
}

bool Lies_Gleitzahl(FILE* f, double* wert, double grenze) {
    if (!f || !wert) return false;
    double v;
    bool gelesen;
    {
        GleitkommafallenMaskiert maskiert;
        flockfile(f);
        // What ends a plain decimal for " %lf" is anything but a digit, a
        // second point, an exponent mark or the 'x' of "0x".
        gelesen = Lies_Dezimalzahl_Gepuffert(f, &v, ".eExX") || Scanne_Gleitzahl(f, &v);
        funlockfile(f);
    }
    if (!gelesen || !Zulaessig(v, grenze)) return false;
    *wert = v;
    return true;
}

bool Text_Gleitzahl(const char* text, double* wert, int* gelesen, double grenze) {
    if (!text || !wert) return false;
    char* ende = nullptr;
    double v;
    {
        GleitkommafallenMaskiert maskiert;
        v = std::strtod(text, &ende);
    }
    const bool gefunden = ende && ende != text;
    if (gelesen) *gelesen = gefunden ? static_cast<int>(ende - text) : 0;
    if (!gefunden || !Zulaessig(v, grenze)) return false;
    *wert = v;
    return true;
}
