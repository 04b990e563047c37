#include "prestressed/frame/schluesselzeile.h"

#include <cctype>
#include <cstring>
#include <string>

#include "frame/zahlen_lesen.h"

int Find_Schluesselzeile(FILE* datei, const char* schluessel, int* zahl)
{
    if (!datei || !schluessel || schluessel[0] == '\0') return 0;
    std::rewind(datei);
    const size_t n = std::strlen(schluessel);
    std::string zeile;
    for (;;) {
        zeile.clear();
        int c;
        while ((c = std::fgetc(datei)) != EOF && c != '\n') zeile.push_back(static_cast<char>(c));
        if (zeile.empty() && c == EOF) return 0;
        if (zeile.compare(0, n, schluessel) == 0) {
            int wert;
            if (zahl && Text_Ganzzahl(zeile.c_str() + n, &wert)) *zahl = wert;
            return 1;
        }
        if (c == EOF) return 0;
    }
}

bool Lies_Wort(FILE* datei, char* puffer, int feld)
{
    if (!datei || !puffer || feld < 1) return false;
    int c;
    do c = std::fgetc(datei);
    while (c != EOF && std::isspace(c));
    if (c == EOF) return false;
    int laenge = 0;
    while (c != EOF && !std::isspace(c)) {
        if (laenge < feld - 1) puffer[laenge++] = static_cast<char>(c);
        c = std::fgetc(datei);
    }
    if (c != EOF) std::ungetc(c, datei);
    puffer[laenge] = '\0';
    return true;
}
