// The chosen reinforcement of the load introduction: its sheet and its
// "gewählt:" printout rows (every row of 2-legged bars).
#pragma once

#include <cstdio>

#include "special/lasteinleitung.h"

// Stand-in for the chosen-reinforcement sheet until the sheet of the
// 2-legged rows is shared by the special members: confirms the block as it
// stands (1).
int Edit_Gewaehlte_Bewehrung_Lasteinleitung_Vorlaeufig(BauteilLasteinleitung* b);

// The "gewählt:" block.
void Print_Gewaehlte_Bewehrung_Lasteinleitung(FILE* f, const BauteilLasteinleitung* b);

// Stand-in for the scaled reinforcement drawing: writes nothing, returns 1.
int Draw_Bewehrung_Lasteinleitung_Vorlaeufig(FILE* f, const BauteilLasteinleitung* b);
