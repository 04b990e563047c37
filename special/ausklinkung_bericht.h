// The document parts of the dapped beam end: the body, the rows of the
// chosen reinforcement and the scaled drawing; its chosen-reinforcement
// sheet.
#pragma once

#include <cstdio>

#include "special/ausklinkung.h"

void Write_Berichtsrumpf_Ausgeklinktes_Traegerende(FILE* f, const BauteilAusgeklinktesTraegerende* a);
void Print_Gewaehlte_Bewehrung_Ausgeklinktes_Traegerende(FILE* f, const BauteilAusgeklinktesTraegerende* a);
double Get_Erforderlich_Ausklinkung(const BauteilAusgeklinktesTraegerende* a, int reihe);
int Edit_Gewaehlte_Bewehrung_Ausgeklinktes_Traegerende(BauteilAusgeklinktesTraegerende* a);
int Draw_Bewehrung_Ausgeklinktes_Traegerende(FILE* f, const BauteilAusgeklinktesTraegerende* a);
