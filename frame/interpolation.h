// Rounding to a step, the sign of a value, linear interpolation between two
// points with a range test, and the two-row interpolation built on it.
// A low module without state: frame, materials and design all use it.
#pragma once

// x rounded to a multiple of step; a value rounds up from 4/9 of a step on.
// A step of 1e-12 or less rounds every value of ordinary size to 0.
double Round_Value_To_Step(double x, double step);

// -1.0 when x < 0, else +1.0 (also for 0).  Offered to the member design
// with the interpolation below; no routine here calls either yet.
double Get_Vorzeichen(double x);

// Stores y1 + (x - x1) (y2 - y1) / (x2 - x1) into *y (extrapolating outside
// the interval) and returns 1 when x lies within [x1, x2] (either order, with
// the tolerance 1e-4 |y|), else 0.  When x1 and x2 coincide within 1e-4:
// x elsewhere gives y = 0 and 0 for different y1, y2, or y1 + (x - x1) for
// equal ones; x at the same point clamps the value found in *y on entry into
// the interval between y1 and y2.
int Calc_Lineare_Interpolation(double x1, double y1, double x2, double y2, double x, double* y);

// Twin for the shear design: when x1, x2 and x coincide, y = y2 whatever *y
// held on entry.
int Calc_Lineare_Interpolation_Schub(double x1, double y1, double x2, double y2, double x,
                                     double* y);

// Two table rows at the keys r1 and r2, each given by two points.  Direction
// 1: the ordinate of each row at the abscissa *x, then between the rows at r
// into *y.  Any other direction: the inverse, the abscissa of each row at the
// ordinate *y, then between the rows at r into *x.  0 when a row
// interpolation fails (output not written), else the range flag of the last
// interpolation.
int Calc_Interpolation_Zweizeilig(double r1, double xa1, double xb1, double ya1, double yb1,
                                  double r2, double xa2, double xb2, double ya2, double yb2,
                                  double r, double* y, double* x, int direction);
