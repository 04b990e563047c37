#include "slabtools/meldungslisten.h"

#include "kit/symbolliste.h"

#include <cstring>

namespace {

struct Liste {
    char text[MELDUNGSLISTE_MAX][MELDUNGSTEXT_GROESSE];
    int anzahl;
};

Liste listen[MELDUNGSLISTEN_ANZAHL];
char literatur[LITERATUR_MAX][LITERATURTEXT_GROESSE];
int literaturanzahl = 0;
int literaturausgabe = 1;
int symbolstand = 0;

char zahlpuffer[10][100];
int zahlindex = 0;

bool Gueltig(int liste) { return liste >= 0 && liste < MELDUNGSLISTEN_ANZAHL; }

void Copy_Cut(char* ziel, const char* text, int groesse)
{
    std::strncpy(ziel, text, groesse - 1);
    ziel[groesse - 1] = '\0';
}

// A format of the caller with exactly one argument: the format is the
// program's own text, never the user's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
void Format_Eins(char* ziel, int groesse, const char* format, const char* argument)
{
    std::snprintf(ziel, groesse, format ? format : "", argument ? argument : "");
}
void Format_Zahl(char* ziel, int groesse, const char* format, int zahl)
{
    std::snprintf(ziel, groesse, format ? format : "", zahl);
}
#pragma GCC diagnostic pop

}  // namespace

void Add_Meldung(int liste, const char* text)
{
    if (!Gueltig(liste) || !text) return;
    Liste& l = listen[liste];
    if (l.anzahl >= MELDUNGSLISTE_MAX) return;
    Copy_Cut(l.text[l.anzahl++], text, MELDUNGSTEXT_GROESSE);
}

int Count_Meldungsliste(int liste) { return Gueltig(liste) ? listen[liste].anzahl : 0; }

void Clear_Meldungsliste(int liste)
{
    if (Gueltig(liste)) listen[liste].anzahl = 0;
}

const char* Get_Meldung(int liste, int index)
{
    if (!Gueltig(liste) || index < 0 || index >= listen[liste].anzahl) return nullptr;
    return listen[liste].text[index];
}

void Print_Meldungsliste(int liste, int stil, FILE* stream)
{
    if (!stream) return;
    std::fputs("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", stream);
    for (int i = 0; i < Count_Meldungsliste(liste); ++i) {
        const char* t = listen[liste].text[i];
        if (stil == MELDUNGSSTIL_PUNKT)
            std::fprintf(stream, " \316/o\316r %s\n", t);
        else if (stil == MELDUNGSSTIL_FEHLER)
            std::fprintf(stream, " >>> %s !\n", t);
        else
            std::fprintf(stream, " %s\n", t);
    }
    std::fputs("#END_OF_TEXT\n", stream);
}

int Add_Literatur(const char* text)
{
    if (!text) return 0;
    char eintrag[LITERATURTEXT_GROESSE];
    Copy_Cut(eintrag, text, LITERATURTEXT_GROESSE);
    for (int i = 0; i < literaturanzahl; ++i)
        if (std::strcmp(literatur[i], eintrag) == 0) return i + 1;
    if (literaturanzahl >= LITERATUR_MAX) return 0;
    std::strcpy(literatur[literaturanzahl++], eintrag);
    return literaturanzahl;
}

int Count_Literaturliste() { return literaturanzahl; }
void Clear_Literaturliste() { literaturanzahl = 0; }
void Set_Literaturausgabe(int an) { literaturausgabe = an; }

void Print_Literaturliste(FILE* stream)
{
    if (!stream || !literaturausgabe) return;
    std::fprintf(stream, "#SHOWTABLE\n 0 0 %d\n", literaturanzahl);
    for (int i = 0; i < literaturanzahl; ++i) std::fprintf(stream, "  [%d] %s\n", i + 1, literatur[i]);
    std::fputs("0 0 -1 -1\n", stream);
    std::fputs("#END_OF_TEXT\n", stream);
}

void Add_Symbol_Literatur(const char* symbolformat, const char* argument, const char* textformat,
                          const char* referenz)
{
    char symbol[SYMBOL_SCHLUESSEL_GROESSE * 4];
    char text[SYMBOL_TEXT_GROESSE];
    Format_Eins(symbol, sizeof symbol, symbolformat, argument);
    Format_Zahl(text, sizeof text, textformat, Add_Literatur(referenz));
    Add_Symbolerklaerung(symbol, "%s", text);
}

void Add_Symbol_Text_Literatur(const char* textformat, const char* symbol, const char* referenz)
{
    char text[SYMBOL_TEXT_GROESSE];
    Format_Zahl(text, sizeof text, textformat, Add_Literatur(referenz));
    Add_Symbolerklaerung(symbol, "%s", text);
}

void Add_Symbol_Formatiert(const char* symbolformat, const char* argument, const char* erklaerung)
{
    char symbol[SYMBOL_SCHLUESSEL_GROESSE * 4];
    Format_Eins(symbol, sizeof symbol, symbolformat, argument);
    Add_Symbolerklaerung(symbol, "%s", erklaerung ? erklaerung : "");
}

void Save_Symbolliste_Stand() { symbolstand = Get_Symbolanzahl(); }
void Restore_Symbolliste_Stand() { Set_Symbolanzahl(symbolstand); }

const char* Format_Zahl_Nullstriche(double wert, int breite, int dezimalen)
{
    if (breite < 0) breite = 0;
    if (breite > 60) breite = 60;
    if (dezimalen < 0) dezimalen = 0;
    if (dezimalen > 60) dezimalen = 60;
    char* puffer = zahlpuffer[zahlindex];
    zahlindex = (zahlindex + 1) % 10;
    if (wert > -0.00001 && wert < 0.00001) {
        int blanks = breite - dezimalen - 2;
        int n = 0;
        for (int i = 0; i < blanks; ++i) puffer[n++] = ' ';
        for (int i = 0; i < dezimalen + 2; ++i) puffer[n++] = '-';
        puffer[n] = '\0';
    } else {
        std::snprintf(puffer, 100, "%*.*f", breite, dezimalen, wert);
    }
    return puffer;
}
