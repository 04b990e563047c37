// Texts a footing or punching document collects while it is written and
// prints at fixed places: nine message lists (notes, failed checks, errors
// that end a design, soil-pressure notes), the literature list whose
// numbers the formula lines quote as "[n]", symbol explanations that carry
// such a number, and a number formatter that shows zero as dashes.
//
// One set of lists per program.
#pragma once

#include <cstdio>

inline constexpr int MELDUNGSLISTEN_ANZAHL = 9;
inline constexpr int MELDUNGSLISTE_MAX = 100;        // entries per list; more are dropped
inline constexpr int MELDUNGSTEXT_GROESSE = 300;     // 299 characters + zero; longer texts are cut
inline constexpr int LITERATUR_MAX = 20;
inline constexpr int LITERATURTEXT_GROESSE = 200;    // 199 characters + zero

enum Meldungsliste : int {
    MELDUNGEN_ANMERKUNGEN = 0,   // notes ("Anmerkungen")
    MELDUNGEN_NICHT_ERFUELLT = 1,  // checks and designs that did not succeed (summary)
    MELDUNGEN_FEHLER = 2,        // errors that end a design
    MELDUNGEN_SOHLDRUCK = 8,     // soil-pressure notes
};

enum Meldungsstil : int {
    MELDUNGSSTIL_PUNKT = 1,      // " \316/o\316r %s\n" (behind the bullet)
    MELDUNGSSTIL_FEHLER = 3,     // " >>> %s !\n"
};

// Appends a copy of the text to list i; dropped when the list is full, i is
// outside 0..8 or the text is null.
void Add_Meldung(int liste, const char* text);
int Count_Meldungsliste(int liste);      // 0 for a list outside 0..8
void Clear_Meldungsliste(int liste);
const char* Get_Meldung(int liste, int index);  // null outside the list (for tests)
// The list as one text block in the style (other values: " %s\n"); nothing
// for a null stream.
void Print_Meldungsliste(int liste, int stil, FILE* stream);

// The number (from 1) of an equal reference already listed, else of the
// newly appended one (the text cut at 199 characters); 0 when the list is
// full (the reference is not listed) or the text is null.
int Add_Literatur(const char* text);
int Count_Literaturliste();  // for tests
void Clear_Literaturliste();
// "#SHOWTABLE\n 0 0 n\n", "  [k] text\n" per reference, "0 0 -1 -1\n",
// "#END_OF_TEXT\n"; nothing for a null stream or while the explanations
// output is off.
void Print_Literaturliste(FILE* stream);
void Set_Literaturausgabe(int an);

// Symbol explanations with a literature number (kit/symbolliste.h):
// symbol = symbolformat printed with the argument, text = textformat printed
// with the number of the reference.
void Add_Symbol_Literatur(const char* symbolformat, const char* argument, const char* textformat,
                          const char* referenz);
// The symbol as it is, the text format printed with the reference's number.
void Add_Symbol_Text_Literatur(const char* textformat, const char* symbol, const char* referenz);
// The symbol printed from its format and one text argument (such as the
// byte of a Greek letter), the explanation as it is.
void Add_Symbol_Formatiert(const char* symbolformat, const char* argument, const char* erklaerung);

// Remembers the number of symbol explanations; the restore drops those added
// since (a document section collects its own symbols and removes them).
void Save_Symbolliste_Stand();
void Restore_Symbolliste_Stand();

// The value with "%<width>.<decimals>f" in the next of ten rotating
// buffers (ten results stay valid in one print call); a value strictly
// between -0.00001 and 0.00001 prints as width - decimals - 2 blanks and
// decimals + 2 dashes.  Width and decimals are taken within 0..60.
const char* Format_Zahl_Nullstriche(double wert, int breite, int dezimalen);
