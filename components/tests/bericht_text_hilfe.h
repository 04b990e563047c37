// Small helpers of the document-section tests: what a writer puts into a
// temporary stream, and whether a text holds a part.
#pragma once

#include <cstdio>
#include <string>

template <class F>
std::string Geschriebener_Text(F schreiben)
{
    FILE* f = std::tmpfile();
    if (!f) return {};
    schreiben(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

inline bool Hat(const std::string& s, const std::string& teil) { return s.find(teil) != std::string::npos; }
