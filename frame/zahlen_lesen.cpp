#include "frame/zahlen_lesen.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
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

}  // namespace

bool Lies_Ganzzahl(FILE* f, int* wert, int min, int max, Zahlbasis basis) {
    if (!f || !wert) return false;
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
    int n;
    {
        GleitkommafallenMaskiert maskiert;
        n = std::fscanf(f, " %lf", &v);
    }
    if (n != 1 || !Zulaessig(v, grenze)) return false;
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
