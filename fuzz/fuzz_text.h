// What a writer puts out, as text: for targets that compare a model before
// and after a refused read.
#pragma once

#include <cstdio>
#include <string>

template <typename Schreiber>
std::string Fuzz_Text(Schreiber schreibe)
{
    std::string s;
    FILE* f = std::tmpfile();
    if (!f) return s;
    (void)schreibe(f);
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    std::fclose(f);
    return s;
}
