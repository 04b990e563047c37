// The check section reduced to its effective flange widths (after DIN 1075
// and after DIN-Fachbericht 102) for T-beams, I-beams and box girders: the
// effective width of every flange part by the rule of the code, and the
// outline cut at those widths.  The reduced outline keeps the point
// numbering of its type (the box girder grows to 39 points), so that every
// later routine addresses web and flange points by the same indices.
//
// Effective widths wider than the flange of the outline are clamped to it:
// a cut line beyond the flange tip would meet the extended edges and
// enlarge the section.
#pragma once

#include "prestressed/crosssection/nachweisquerschnitt.h"

// y, z, n: the full outline; block: the code's effective-width block
// (beff written, b set from the outline with Rechenmodus 1); reduziert: the
// slot to fill.  Types other than 1..3 copy the outline.  Return 0.
int Calc_Mitwirkender_Querschnitt_DIN1075(int typ, const double* y, const double* z, int n,
                                          Mitwirkungsbreiten* block, int nTeile, Nachweisumriss* reduziert);
int Calc_Mitwirkender_Querschnitt_FB102(int typ, const double* y, const double* z, int n,
                                        Mitwirkungsbreiten* block, int nTeile, Nachweisumriss* reduziert);

// Cut routines on the full outline with given effective widths; return the
// new point count (10, 12, 39).
int Cut_Gurte_Plattenbalken(const double* y, const double* z, int n, Nachweisumriss* reduziert,
                            const double* beff);
int Cut_Gurte_DoppelT(const double* y, const double* z, int n, Nachweisumriss* reduziert, const double* beff);
int Cut_Gurte_Hohlkasten(const double* y, const double* z, int n, Nachweisumriss* reduziert,
                         const double* beff);

// Geometric widths of the flange parts of an outline (b[0..nTeile-1]).
void Get_Gurtbreiten_Umriss(int typ, const double* y, const double* z, double* b);
