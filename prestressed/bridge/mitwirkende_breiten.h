// Effective-width positions of a bridge cross-section: for each of the
// twenty positions of a code, the geometric flange widths from the outline
// (mode 1) and the effective widths by the rules of mitwirkende_breite.h
// (modes 1 and 2); mode 3 and above keep the given effective widths.
#pragma once

#include "prestressed/bridge/brueckenquerschnitt.h"

// 0; types 0 and 4 return at once.
int Calc_Mitwirkende_Breiten_DIN1075(int typ, const double* y, const double* z, int n,
                                     MitwirkendeBreiteDIN1075 b[MITWIRKUNGSPOSITIONEN], int teile);
int Calc_Mitwirkende_Breiten_FB102(int typ, const double* y, const double* z, int n,
                                   MitwirkendeBreiteFB102 b[MITWIRKUNGSPOSITIONEN], int teile);

// Geometric width of flange part k from the outline, and v, w of the
// DIN FB 102 rule.  0 when the type has no such part.
int Get_Gurtteil_Geometrie(int typ, const double* y, const double* z, int n, int k, double* b, double* v, double* w);
// Reference depth of the DIN 1075 rule.
double Get_Bezugshoehe_DIN1075(int typ, const double* z, int n);
