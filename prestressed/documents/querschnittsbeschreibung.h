// The printable description of one cross-section of the section library
// ("Grafikvorschau" of the bridge cross-section sheet): a title, a scaled
// drawing of the section and the tables of its input data, written into the
// print file "BrOL.tmp" (named from the first four characters of the
// position prefix) and shown in the viewer.
//
// The tables here read the library record (BrueckenQuerschnitt); their
// twins of the check document read the check context.  The code flag is 0
// for DIN 4227 (effective widths after DIN 1075), 1 for DIN-Fachbericht 102.
#pragma once

#include <cstdio>

#include "prestressed/bridge/brueckenquerschnitt.h"

// Writes the description of the section into "BrOL.tmp" and shows it.
// Returns 0; a print file that cannot be created is reported in a message
// box ("Fehler! Druckdatei %s kann nicht angelegt werden") and nothing is
// shown.
int Show_Querschnittsbeschreibung(int code, BrueckenQuerschnitt q);
// The same into an open stream (the print file's content); the symbol list
// is cleared first and printed at the end.
void Write_Querschnittsbeschreibung(int code, const BrueckenQuerschnitt& q, std::FILE* stream);

// The description printouts by section type, each with its heading, drawing
// and tables.  zeile_code: 1 prints the code line in the heading.
void Print_Brueckenquerschnitt_Rechteck(int code, const BrueckenQuerschnitt& q, std::FILE* stream, int zeile_code);
void Print_Brueckenquerschnitt_Kreis(int code, const BrueckenQuerschnitt& q, std::FILE* stream, int zeile_code);
void Print_Brueckenquerschnitt_Plattenbalken(int code, const BrueckenQuerschnitt& q, std::FILE* stream,
                                             int zeile_code);
void Print_Brueckenquerschnitt_DoppelT(int code, const BrueckenQuerschnitt& q, std::FILE* stream, int zeile_code);
void Print_Brueckenquerschnitt_Hohlkasten(int code, const BrueckenQuerschnitt& q, std::FILE* stream,
                                          int zeile_code);

// The tables of the description.
// Heading: section type and name, the code line (zeile_code != 0), the
// drawing scale of the index in the bridge scale series.
void Print_Beschreibungstitel(int code, const BrueckenQuerschnitt& q, std::FILE* stream, int massstab_index,
                              int zeile_code);
// Section values (centroid, second moments, principal moments and angle,
// torsion modulus of the code, area, I_t), indented by x cm.
void Print_Querschnittswerte_Bibliothek(int code, std::FILE* stream, const Brueckenquerschnittswerte& w, double x);
// Numbered point table under a bold title.
void Print_Punktkoordinaten_Bibliothek(std::FILE* stream, const char* titel, int n, const double* y,
                                       const double* z);
// Effective widths after DIN FB 102 of the n sides of the block.
void Print_Mitwirkende_Breiten_FB102_Bibliothek(std::FILE* stream, const MitwirkendeBreiteFB102& b, int n);
// Effective widths after DIN 1075 of the n sides (t: section height, cm);
// the computed widths are stored into the block.
void Print_Mitwirkende_Breiten_DIN1075_Bibliothek(std::FILE* stream, MitwirkendeBreiteDIN1075& b, int n, double t);
// Head of the reinforcing-steel table (left margin x, r rows announced) and
// the row of layer k: 1 when written, 0 for a layer without provided area.
void Print_Betonstahl_Kopf_Bibliothek(std::FILE* stream, double x, int r);
int Print_Betonstahllage_Bibliothek(std::FILE* stream, Schlaffstahllage lage, int k);
