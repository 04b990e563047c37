// The whole content of a stream as text (from its start).
#pragma once

#include <cstdio>
#include <string>

namespace datei_test {

inline std::string Text(FILE* f)
{
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

}  // namespace datei_test
