// The chosen reinforcement of the load introduction: its sheet and its
// "gewählt:" printout rows (every row of 2-legged bars).
#pragma once

#include <cstdio>

#include "special/lasteinleitung.h"

// The sheet "Gewählte Bewehrung": 1 confirmed (the block updated), 0
// cancelled.  Each row requires the larger area of single load and load
// group; A_s,u is active in variant 2 only.
int Edit_Gewaehlte_Bewehrung_Lasteinleitung(BauteilLasteinleitung* b);

// The "gewählt:" block.
void Print_Gewaehlte_Bewehrung_Lasteinleitung(FILE* f, const BauteilLasteinleitung* b);

