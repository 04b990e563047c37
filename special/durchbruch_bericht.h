// The document parts of the beam web opening: the body of the title block
// (input echo and result table), the rows of the chosen reinforcement, and
// the scaled reinforcement drawing.
#pragma once

#include <cstdio>

#include "special/traegerdurchbruch.h"

// The body, after the design.
void Write_Durchbruch_Dokument(FILE* f, const BauteilTraegerdurchbruch* b);

// The "gewählt:" block of the chosen reinforcement.
void Print_Gewaehlte_Bewehrung_Traegerdurchbruch(FILE* f, const BauteilTraegerdurchbruch* b);

// The required values of the chosen-reinforcement rows (block order), from
// the design results.
double Get_Erforderlich_Traegerdurchbruch(const BauteilTraegerdurchbruch* b, int reihe);

// The drawing as one "#SHOWGRAFIC" block (and into the plot file when it
// can be opened).  Returns 1.
int Draw_Durchbruch_Bewehrung(FILE* f, const BauteilTraegerdurchbruch* b);
