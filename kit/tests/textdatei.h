// A temporary, seekable stream holding a given text, closed by its owner.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct Datei_Schliessen {
    void operator()(FILE* f) const { if (f) std::fclose(f); }
};
using DateiPtr = std::unique_ptr<FILE, Datei_Schliessen>;

inline DateiPtr Textdatei(const std::string& text)
{
    FILE* f = std::tmpfile();
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
    }
    return DateiPtr(f);
}

inline std::string Rest(FILE* f)
{
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}
