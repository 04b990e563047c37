// The check whether the footing slab may stay unreinforced, with its
// chapter of the result document: after DIN 1045-1 by the height of a
// plain-concrete slab, after DIN 1045 (7.88) by the lower limit of d/a of
// DAfStb Heft 240, Tafel 2.8; on request the partial-area load under the
// column.  Also the projection of the slab beyond the column outline, which
// the punching check of the footing uses as well.
//
// The check reads the position's records (footing/model/projektdaten.h) and the
// given loads.  The soil pressure of a collective is the largest edge
// pressure of its no-tension pressure plane (slabtools/bodenpressung.h), so
// that an eccentric load is not averaged away.
//
// Units: m, kN, kN/m²; a strip footing per metre of wall.
#pragma once

#include <cstdio>

struct FundamentLasten;

// 1: the slab may stay unreinforced (the driver skips the bending design
// and the punching check); 0: it must be reinforced.  A collective that
// pulls the footing (N rounded to 3 decimals negative) gives a message box
// and 0 without output; so does a collective whose pressure plane cannot be
// found (the bending design then reports it).
int Check_Platte_Unbewehrt(FILE* stream, const FundamentLasten& lasten);

// The smallest and the largest projection of the slab beyond the column
// (for a strip footing the wall; for a keyed socket standing on the slab
// with the design sections at the face, beyond the socket walls), m.
struct Fundamentueberstand {
    double a_min, a_max;
};
Fundamentueberstand Calc_Fundamentueberstand();

// The column outline at (x_c, y_c): the rectangle b_x x b_y, or the
// 32-corner polygon of the circle's area of diameter b_x; widened by the
// socket walls and joints as above when `koecher_verbreitern` is set.
// Returns the corner count (at most 32).
int Make_Stuetzenumriss(double* x, double* y, bool koecher_verbreitern);
inline constexpr int STUETZENUMRISS_ECKEN = 32;
