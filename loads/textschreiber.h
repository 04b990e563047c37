// Writer of the text files and blocks of this folder: a run of fprintf
// calls that remembers whether every one succeeded.
#pragma once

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
