// The document parts of the corbel: the body of the title block, the rows
// of the chosen reinforcement and the scaled drawing.
#pragma once

#include <cstdio>

#include "special/konsole.h"

void Write_Berichtsrumpf_Konsole(FILE* f, BauteilKonsole* k);
void Print_Gewaehlte_Bewehrung_Konsole(FILE* f, const BauteilKonsole* k);
// The required value of a chosen-reinforcement row (cm²).
double Get_Erforderlich_Konsole(const BauteilKonsole* k, int reihe);
int Draw_Bewehrung_Konsole(FILE* f, const BauteilKonsole* k);
