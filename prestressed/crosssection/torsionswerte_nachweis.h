// Torsion values of a check section: the torsion section modulus WT of the
// solid section, and the thin-walled substitute (torsion core): its area
// Ak, perimeter uk, effective wall thickness teff and 2 Ak teff.
// Units cm, cm², cm³.
#pragma once

#include "prestressed/crosssection/nachweisquerschnitt.h"

// St. Venant values of a solid rectangle of sides a, b (any order).  1, or
// 0 with both results 0 when a <= 0 or b < 0.  (design/ has a routine of
// the same name of another formula and argument order: this one lives in
// its own namespace.)
namespace spannquerschnitt {
int Calc_Torsionswerte_Rechteck(double a, double b, double* IT, double* WT);
}

// WT (cm³) of the outline by the section type (box girder 0).  A circular
// ring takes pi (D^4 - di^4) / (16 D).
double Calc_Torsionswiderstandsmoment_Nachweis(const double* y, const double* z, int n,
                                               const Nachweisquerschnitt* q);
// Writes Ak, teff = d/6 (d the largest circle in the core) and uk; returns
// WTk = 2 Ak teff.  The edge distances come from webs[0] (for the circle
// c_oben takes the value of c_rechts).
double Calc_Torsionskern_Nachweis(const double* y, const double* z, int n, Stegdaten* webs,
                                  const Nachweisquerschnitt* q, double* Ak, double* teff, double* uk);
