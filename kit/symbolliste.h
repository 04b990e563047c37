// Services of the printed documents: the list of symbol explanations that a
// document collects while it is written and prints as one text block, two
// in-line table marks of the output mark-up, and the version line of the
// installation.  One list per program.
#pragma once

#include <cstdio>

inline constexpr int SYMBOL_MAX_EINTRAEGE = 75;
inline constexpr int SYMBOL_SCHLUESSEL_GROESSE = 20;  // 19 characters + zero
inline constexpr int SYMBOL_TEXT_GROESSE = 150;       // 149 characters + zero
inline constexpr int SYMBOL_ZEILENBREITE = 160;

// Sets the count to 0; returns 0.
int Clear_Symbolliste();

// Adds "symbol\316r - explanation\316r" (explanation formatted from the format
// and the further arguments; the symbol is taken as text, a "%" in it is
// printed as it is) unless the symbol is listed.  0 when it was listed
// (nothing changes), -1 when it is refused (a key over 19 characters, a null
// symbol, or the list full), else the length of the new entry's text (cut at
// 149 characters).
int Add_Symbolerklaerung(const char* symbol, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes the list as one text block; nothing for a null stream, a switched-
// off output or an empty list.  The list stays.
void Print_Symbolliste(FILE* stream);

// Number of entries, and a reset to a smaller saved count (a larger or
// negative one is ignored): drops the entries added since.
int Get_Symbolanzahl();
void Set_Symbolanzahl(int anzahl);
// Output switch (initially 1); 0 makes Print_Symbolliste write nothing.
void Set_Symbolausgabe(int an);
// Text of entry i, or null (for tests).
const char* Get_Symboltext(int i);

// " \316{\316R %d -1 -1 -1 -1} ": a value above 64 becomes 0; a flag adds 0xF00.
void Write_Tabellenmarke_R(FILE* stream, int flag, int wert);
// " \316{\316L 0 -1 -1 %f %f }" with the fraction clamped to 0..1 (not a number: 0).
void Write_Tabellenmarke_L(FILE* stream, double anteil);

// First line of "EXEC"/ordner/VERSION without its line end (at most 255
// characters), or null when EXEC is unset, the file cannot be read or it
// is empty.
// Static: valid until the next call.
const char* Read_Versionstext(const char* ordner);
