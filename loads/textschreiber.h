// Writer of the text files and blocks of this folder: a run of fprintf
// calls that remembers whether every one succeeded.
#pragma once

#include <cmath>
#include <cstdarg>
#include <cstdio>

struct Textschreiber {
    FILE* f;
    bool zeilen = false;  // a line feed after every call
    bool ok = true;
    void operator()(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        if (std::vfprintf(f, format, args) < 0) ok = false;
        va_end(args);
        if (zeilen && std::fputc('\n', f) == EOF) ok = false;
    }
};

// A number as "%f" prints it (six decimals).  Values that are within a
// thousandth of the last place of a six-decimal number (every factor the
// programs hold) are formatted from that integer, which gives the same
// digits faster; all others go through printf.
struct Fest6 {
    char text[330];  // the widest double printed with "%f"
    explicit Fest6(double v)
    {
        const double skaliert = v * 1e6;
        if (std::fabs(skaliert) < 9e15) {
            const double ganz = std::nearbyint(skaliert);
            if (std::fabs(skaliert - ganz) < 1e-3) {
                long long n = static_cast<long long>(ganz);
                const bool negativ = n < 0 || (n == 0 && std::signbit(v));
                unsigned long long u = static_cast<unsigned long long>(n < 0 ? -n : n);
                char rueck[32];
                int k = 0;
                for (int i = 0; i < 6; ++i, u /= 10) rueck[k++] = char('0' + u % 10);
                rueck[k++] = '.';
                do {
                    rueck[k++] = char('0' + u % 10);
                    u /= 10;
                } while (u);
                int p = 0;
                if (negativ) text[p++] = '-';
                while (k) text[p++] = rueck[--k];
                text[p] = '\0';
                return;
            }
        }
        std::snprintf(text, sizeof text, "%f", v);
    }
};

// One line assembled from pieces and written at once: the hot loops of the
// block writers (entry lines of thousands of numbers) without a printf per
// line.  The digits are those of "%d" and "%f".
struct Zeilenpuffer {
    char text[4096];
    int n = 0;
    Zeilenpuffer& operator<<(const char* s)
    {
        while (*s && n < int(sizeof text) - 1) text[n++] = *s++;
        return *this;
    }
    Zeilenpuffer& operator<<(long long v)
    {
        char r[24];
        int k = 0;
        const bool negativ = v < 0;
        unsigned long long u = negativ ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do {
            r[k++] = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (negativ) r[k++] = '-';
        while (k && n < int(sizeof text) - 1) text[n++] = r[--k];
        return *this;
    }
    Zeilenpuffer& operator<<(int v) { return *this << static_cast<long long>(v); }
    Zeilenpuffer& operator<<(double v) { return *this << Fest6(v).text; }
    // Writes the line into the writer's stream.
    void In(Textschreiber& w)
    {
        if (std::fwrite(text, 1, size_t(n), w.f) != size_t(n)) w.ok = false;
        n = 0;
    }
};
