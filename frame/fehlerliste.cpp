#include "frame/fehlerliste.h"

#include "frame/bauteil_dateien.h"

#include <cstring>

namespace {

const char Tabellenkopf[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

FILE* Oeffne_Liste(const char* name)
{
    FILE* stream = Open_Bauteil_Datei(name, "w+");
    if (stream) {
        std::fputs(Tabellenkopf, stream);
    }
    return stream;
}

}  // namespace

FILE* Open_Fehlerliste(const char* name) { return Oeffne_Liste(name); }

FILE* Open_Ergebnisliste(const char* name) { return Oeffne_Liste(name); }

int Write_Fehlerzeile(FILE* stream, int code, const char* text)
{
    if (stream) {
        std::fprintf(stream, " %s\n", text ? text : "");
    }
    return code;
}

int Write_Nachweis_Nicht_Fuehrbar(FILE* output, FILE* list)
{
    if (!output) {
        return 1;
    }
    std::fputs(" \316bDer Nachweis kann nicht geführt werden ==>\316r\n", output);
    std::fputs("#END_OF_TEXT\n", output);
    Append_Text_File(output, list);
    return 0;
}

int Append_Text_File(FILE* output, FILE* source)
{
    if (!output || !source) {
        return 1;
    }
    std::rewind(source);
    char piece[200];
    while (std::fgets(piece, sizeof piece, source)) {
        std::fputs(piece, output);
    }
    std::fputs("#END_OF_TEXT\n", output);
    return 0;
}
