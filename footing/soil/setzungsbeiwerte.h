// Influence values of the settlement check after DIN 4019: the vertical
// stress below a point of a uniformly loaded rectangle or circle, the
// settlement coefficient f below the characteristic point of a rigid
// rectangular or circular footing, and the tilt coefficient of a rigid
// rectangular footing.  The rectangle values come from the closed formulas
// for the corner of a loaded rectangle, superposed over four sub-rectangles;
// the circle values and the tilt coefficients from tables, interpolated and
// extrapolated linearly.
//
// The characteristic point lies at 0.87 of each side from one corner.  A
// strip is a very long rectangle.  Lengths and depths z below the base in m,
// pressures in kN/m².  All functions are pure.
#pragma once

// Stress coefficient below a corner of an a × b rectangle at depth z
// (0.25 directly below the base).
double Calc_Spannungsbeiwert_Ecke(double a, double b, double z);

// Vertical stress at depth z below the point (x0, y0) of an A × B rectangle
// (coordinates from one corner) under the uniform pressure p.
double Calc_Bodenspannung_Punkt(double p, double A, double B, double x0, double y0, double z);

// Below the characteristic point of a strip of width b.
double Calc_Bodenspannung_Streifen(double p, double b, double z);

// Below the characteristic point of a circle of radius r.
double Calc_Spannungsbeiwert_Kreis(double r, double z);
double Calc_Bodenspannung_Kreis(double p, double r, double z);

// Settlement coefficient of the corner of an A × B rectangle down to depth Z.
double Calc_Setzungsbeiwert_Ecke(double A, double B, double Z);

// Settlement coefficient f below the characteristic point of an a × b
// rectangle down to depth z (settlement s = f·σ0·b / E_m).
double Calc_Setzungsbeiwert(double a, double b, double z);

// Settlement coefficient of a circle of radius r down to depth z.
double Calc_Setzungsbeiwert_Kreis(double r, double z);

// Tilt coefficient of a rigid p × q rectangle (p the side in the direction
// of the tilt) down to depth z; between 0.1 and 5.09.  f_x takes (a, b, z),
// f_y takes (b, a, z).
double Calc_Kippbeiwert(double p, double q, double z);
