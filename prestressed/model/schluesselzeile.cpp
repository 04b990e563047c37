#include "prestressed/model/schluesselzeile.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/zahlen_lesen.h"

namespace {

// Reads lines from the start up to the first one `passt` accepts (which
// does not read the file).  A section sought near the end, or missing,
// reads the whole file: getline takes a line at a time out of the stream's
// buffer, not character by character.
template <typename Passt>
int Suche_Zeile(FILE* datei, Passt passt)
{
    std::rewind(datei);
    struct Zeile {
        char* text = nullptr;
        size_t platz = 0;
        ~Zeile() { std::free(text); }
    } zeile;
    for (ssize_t n; (n = getline(&zeile.text, &zeile.platz, datei)) > 0;) {
        if (zeile.text[n - 1] == '\n') zeile.text[n - 1] = '\0';
        if (passt(zeile.text)) return 1;
    }
    return 0;
}

}  // namespace

int Is_Abschnittskopf(const char* zeile, const char* schluessel, int* zahl)
{
    if (!zeile || !schluessel || schluessel[0] == '\0') return 0;
    const size_t n = std::strlen(schluessel);
    if (std::strncmp(zeile, schluessel, n) != 0 || zeile[n] != ' ') return 0;
    int wert, gelesen = 0;
    if (!Text_Ganzzahl(zeile + n, &wert, &gelesen)) return 0;
    for (const char* c = zeile + n + gelesen; *c; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c))) return 0;
    if (zahl) *zahl = wert;
    return 1;
}

int Find_Abschnittskopf(FILE* datei, const char* schluessel, int* zahl)
{
    if (!datei) return 0;
    return Suche_Zeile(datei, [&](const char* zeile) { return Is_Abschnittskopf(zeile, schluessel, zahl) != 0; });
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
