// The chosen-reinforcement sheet of the beam web opening.
#pragma once

#include "special/traegerdurchbruch.h"

// 1 confirmed (the block updated), 0 cancelled (the block unchanged).
int Edit_Gewaehlte_Bewehrung_Traegerdurchbruch(BauteilTraegerdurchbruch* b);

// The provided area of a row (cm², stirrups cm²/m) for its count or
// spacing and diameter; a negative count or spacing is replaced by the
// smallest sufficient count or the largest sufficient whole spacing.
double Calc_Vorhanden_Traegerdurchbruch(int reihe, double* wert, int durchmesserindex, double erforderlich);
