// The section part of the check document for one check point: title,
// materials, the scaled drawing of the section (outline, effective widths,
// torsion section, reinforcing-steel layers, tendons, dimensions) and the
// input tables, by section type.  The Ausgabeart of the point gates the
// parts: the drawing is written below 3, the tables after it below 2; the
// title, the materials and the creep and shrinkage table (when the point
// has tendons) always.
//
// vorspanngrad: the degree-of-prestressing code of the point record's head
// (0..2); kategorie: the category index of its body (1..5); punkt: the
// point number (the include file of the creep curves is named by it).
#pragma once

#include <cstdio>

#include "prestressed/checks/nachweiskontext.h"

void Print_Querschnitt_Rechteck(Nachweiskontext* k, int punkt, int vorspanngrad, int kategorie, std::FILE* stream,
                                int ausgabeart);
void Print_Querschnitt_Kreis(Nachweiskontext* k, int punkt, int vorspanngrad, int kategorie, std::FILE* stream,
                             int ausgabeart);
void Print_Querschnitt_Plattenbalken(Nachweiskontext* k, int punkt, int vorspanngrad, int kategorie,
                                     std::FILE* stream, int ausgabeart);
void Print_Querschnitt_DoppelT(Nachweiskontext* k, int punkt, int vorspanngrad, int kategorie, std::FILE* stream,
                               int ausgabeart);
void Print_Querschnitt_Hohlkasten(Nachweiskontext* k, int punkt, int vorspanngrad, int kategorie, std::FILE* stream,
                                  int ausgabeart);
// The printout of the context's section type (nothing for another type).
void Print_Querschnitt_Nachweis(Nachweiskontext* k, int punkt, int vorspanngrad, int kategorie, std::FILE* stream,
                                int ausgabeart);
// The creep and shrinkage table of the point's code, when it has tendons.
void Print_KuS_Nachweis(const Nachweiskontext& k, std::FILE* stream, int punkt, int ausgabeart);
