// The first part of the punching program's result document: the heading
// that names the case, the three system drawings at their common scale, the
// echo of the input values beside or below the drawings, and for DIN 1045-1
// the material tables.  The result tables of the check follow it.
//
// The echo lines are gathered by a note-line collector and set in one or two
// columns; a line beginning with "~" continues the line before it and stays
// in its column (the "~" is not printed).
#pragma once

#include <cstdio>
#include <string>

#include "punching/durchstanz_daten.h"

inline constexpr int NOTIZZEILEN_ANZAHL = 100;
inline constexpr int NOTIZZEILE_LAENGE = 120;

// The whole first part for the standard (0 DIN 1045 (7.88), 1 DIN 1045-1),
// node number (1 or more: "Knoten %d: " before the title), with the flags of
// the run: reinforcement found, reinforcement required.  0, or 3 when no
// drawing scale fits (nothing of this part is then written beyond the
// space reservation; the message has been shown).
int Print_Durchstanz_Dokument(FILE* f, int norm, int knoten, const DurchstanzGeometrie* g,
                              const DurchstanzLasten* l, const DurchstanzParameter* p, int bewehrung,
                              int erforderlich);
// Whether a document of the main case (no node) begins as a run would write
// it now for these records: the title with the check and its code, the
// program version, and under DIN 1045-1 the partial factors of the materials.
[[nodiscard]] bool Is_Durchstanz_Dokumentkopf(const std::string& dokument, int norm, const DurchstanzGeometrie* g);
// Heading and drawings; the drawings' width (cm) into *breite.  0, or the
// error of the scale selection.
int Print_Durchstanz_Kopf(FILE* f, int norm, int knoten, const DurchstanzGeometrie* g, double* breite);
void Print_Eingabe_DIN1045(FILE* f, const DurchstanzGeometrie* g, const DurchstanzLasten* l,
                           const DurchstanzParameter* p, int bewehrung, double breite);
void Print_Eingabe_DIN1045_1(FILE* f, const DurchstanzGeometrie* g, const DurchstanzLasten* l,
                             const DurchstanzParameter* p, int bewehrung, int erforderlich, double breite);
void Print_Materialtabellen(FILE* f, BetonKennwerte beton, StahlKennwerte stahl, double gamma_c, double gamma_s);
void Print_Materialkurztext(FILE* f, BetonKennwerte beton, StahlKennwerte stahl, double gamma_c, double gamma_s);

// The note-line collector: 100 slots; a line beyond them is dropped, a text
// longer than a slot is cut.
void Clear_Notizzeilen();
void Add_Notizzeile(const char* text);
void Add_Notizzeile_Wert(const char* format, double wert);
void Add_Notizzeile_Text_Wert(const char* format, const char* text, double wert);
int Get_Notizzeilen_Anzahl();  // for tests
const char* Get_Notizzeile(int i);  // for tests
// Sets the lines in `spalten` columns from the left margin x0 (cm), dx (cm)
// apart.  Returns the height used (cm).
double Print_Notizzeilen(FILE* f, int spalten, double x0, double dx);

