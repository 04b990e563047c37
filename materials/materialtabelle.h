// The material tables of a result document: concrete and reinforcement side
// by side, each with its legend, and the notes on special bars.
#pragma once

#include <cstdio>

#include "materials/material_record.h"

constexpr int MATERIALTABELLE_BEMESSUNG = 0;  // design values
constexpr int MATERIALTABELLE_MITTEL = 1;     // mean strength

// dritte_guete: the grade of a further reinforcement (shear reinforcement)
// or -1; zwei_reihen: the component has top and bottom reinforcement.
void Print_Materialtabelle(FILE* f, const MaterialRecord* m, int dritte_guete, int zwei_reihen,
                           int variante);
// "  --- " for a negative exponent, " Block" for 100 or more, else the value
// in six places.  Static buffer.
const char* Format_Exponent_n(double n);
