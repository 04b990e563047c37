// orvi2utf8: shows a file of the programs (a transcript, an input file:
// code page 850 with the symbol bytes of the output font) as UTF-8, every
// byte as the terminal and the document page show it; a result document
// (a name ending in ".OLI", in any case) as its text, as the terminal shows
// it: its tables and texts without the mark-up and the escapes of the
// output document.
//
//   orvi2utf8 [FILE...]
//
// Without FILE it reads standard input, every byte as it is (a document
// given so shows its mark-up). The files stay as they are. Exit status 0,
// or 1 with a message on standard error when a file cannot be read (the
// others are still shown) or the output cannot be written.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/charset.h"
#include "platform/viewer.h"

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

// Whether the file is a result document: its name ends in ".OLI".
bool Is_Document(const char* name) {
    const size_t n = std::strlen(name);
    return n >= 4 && name[n - 4] == '.' && (name[n - 3] | 0x20) == 'o' && (name[n - 2] | 0x20) == 'l' &&
           (name[n - 1] | 0x20) == 'i';
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    if (argc < 2 && !Show_Stream(stdin)) {
        std::fprintf(stderr, "orvi2utf8: die Eingabe kann nicht gelesen werden\n");
        status = 1;
    }
    for (int i = 1; i < argc; ++i) {
        if (Is_Document(argv[i])) {
            std::string shown;
            if (!orvi::Render_Document_File_Text(argv[i], shown)) {
                std::fflush(stdout);
                std::fprintf(stderr, "orvi2utf8: %s kann nicht gelesen werden\n", argv[i]);
                status = 1;
            } else if (std::fwrite(shown.data(), 1, shown.size(), stdout) != shown.size()) {
                status = 1;
            }
            continue;
        }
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
