// orvi2utf8: shows a file of the programs (a transcript, a document, an
// input file: code page 850 with the symbol bytes of the output font) as
// UTF-8, every byte as the terminal and the document page show it.
//
//   orvi2utf8 [FILE...]
//
// Without FILE it reads standard input. The files stay as they are. Exit
// status 0, or 1 with a message on standard error when a file cannot be
// read (the others are still shown) or the output cannot be written.
#include <cstdio>
#include <string>

#include "platform/charset.h"

namespace {

bool Show_Stream(std::FILE* in) {
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        const std::string shown = orvi::Output_Font_to_Utf8(std::string(buffer, n));
        if (std::fwrite(shown.data(), 1, shown.size(), stdout) != shown.size()) return false;
    }
    return !std::ferror(in);
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    if (argc < 2 && !Show_Stream(stdin)) {
        std::fprintf(stderr, "orvi2utf8: die Eingabe kann nicht gelesen werden\n");
        status = 1;
    }
    for (int i = 1; i < argc; ++i) {
        std::FILE* in = std::fopen(argv[i], "rb");
        if (!in || !Show_Stream(in)) {
            std::fflush(stdout);
            std::fprintf(stderr, "orvi2utf8: %s kann nicht gelesen werden\n", argv[i]);
            status = 1;
        }
        if (in) std::fclose(in);
    }
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "orvi2utf8: die Ausgabe kann nicht geschrieben werden\n");
        return 1;
    }
    return status;
}
