// Authored tendon geometry files of the graphical input module for the
// tests: an index file "0000.VSP" and one "%04d.VSP" per set, written from
// a small description (guillemet texts as the bytes 0xAE ... 0xAF).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vorspann_generator {

struct Stab {
    int schluessel;
    double laenge;
};
struct Punkt {
    int stab, spannglied;
    double s, w0;
};
struct Abschnitt {
    double anfang, N0, My0, ende, N1, My1;
};
struct Gruppe {
    int g;
    std::vector<std::vector<Abschnitt>> je_stab;  // one list per member of the set
};
struct Satz {
    int datei = 1;
    int b = 0;
    std::vector<Stab> staebe;
    bool gruppenzeile = true;
    int lastfall[4] = {101, 102, 103, 104};
    std::string name = "Satz";
    int spannglieder = 1;
    std::vector<Punkt> punkte;
    std::vector<Gruppe> gruppen;
    bool schreiben = true;  // false: the set file is missing
};

inline const char* const AUF = "\xAE";
inline const char* const ZU = "\xAF";

inline void Spannglied(FILE* f, int i)
{
    std::fprintf(f, "%d %g %sLitze %d%s\n1 2 3 4 5 6 %sHR%s\n", i, 0.5 * i, AUF, i, ZU, AUF, ZU);
    std::fprintf(f, "1 2 3 4 5 6 7 8 9 10 11 1.5 2.5 3.5\n1 2 3 4 5 %sT3%s\n", AUF, ZU);
    std::fprintf(f, "1 2 3 4 1.5 2.5 3.5 4.5 5.5\n1 2 3 4 5 %sEnde%s\n", AUF, ZU);
}

// Writes the files behind `prefix` (a path prefix such as ".../P1").
inline void Schreibe(const std::string& prefix, const std::vector<Satz>& saetze)
{
    FILE* f = std::fopen((prefix + "0000.VSP").c_str(), "w");
    for (const Satz& s : saetze) {
        std::fprintf(f, "%d %d %zu\n", s.datei, s.b, s.staebe.size());
        if (s.gruppenzeile)
            std::fprintf(f, "%d %d %d %d\n", s.lastfall[0], s.lastfall[1], s.lastfall[2], s.lastfall[3]);
        std::fprintf(f, "%s%s%s\n", AUF, s.name.c_str(), ZU);
        for (const Stab& m : s.staebe) std::fprintf(f, "%d %.17g\n", m.schluessel, m.laenge);
    }
    std::fclose(f);
    for (const Satz& s : saetze) {
        if (!s.schreiben) continue;
        char name[16];
        std::snprintf(name, sizeof name, "%04d.VSP", s.datei);
        f = std::fopen((prefix + name).c_str(), "w");
        std::fprintf(f, "0\n");
        for (int i = 0; i < s.spannglieder; ++i) {
            std::fprintf(f, "%d\n", i);
            Spannglied(f, i);
        }
        std::fprintf(f, "-1\n");
        for (const Punkt& p : s.punkte)
            std::fprintf(f, "%d %d %.17g %.17g 0 0 0 0\n", p.stab, p.spannglied, p.s, p.w0);
        std::fprintf(f, "-1\n");
        for (const Gruppe& g : s.gruppen) {
            std::fprintf(f, "%d\n", g.g);
            for (const auto& liste : g.je_stab) {
                std::fprintf(f, "%zu\n", liste.size());
                for (const Abschnitt& a : liste)
                    std::fprintf(f, "%.17g %.17g 0 0 0 %.17g 0\n%.17g %.17g 0 0 0 %.17g 0\n", a.anfang, a.N0, a.My0,
                                 a.ende, a.N1, a.My1);
            }
        }
        std::fprintf(f, "0\n");
        std::fclose(f);
    }
}

}  // namespace vorspann_generator
