// Reinforcement of a strip footing along its wall, after the transverse
// design: the longitudinal bottom reinforcement parallel to the wall (20 %
// of the transverse reinforcement, DIN 1045-1 13.3.2(2)), and on request
// the reinforcement of a slab overhang beyond a wall end or of the slab
// under a gap in the wall.  All values per metre of wall: m²/m, kNm/m.
#pragma once

#include <cstdio>

struct Bewehrungsposition;
struct FundamentLasten;

// Au_erf_y: the transverse bottom requirement (m²/m).  *As_x, *As_y: the
// bottom reinforcement provided along and across the wall (m²/m).
// Returns 0, 1 (a failed section design, text in message list 2) or the
// code of a choice sheet left with "Bemessung abbrechen".
[[nodiscard]] int Calc_Bewehrung_Streifenfundament(FILE* stream, const FundamentLasten& lasten, double Au_erf_y,
                                                   double* As_x, double* As_y);

// The part of the required areas erf_i that the provided vorh_i do not
// cover, chosen on the choice sheet (mode flags of slabtools/bewehrungswahl.h)
// and printed with the steel label.  Returns the sheet's code (0 when
// confirmed or when no sheet was needed).
[[nodiscard]] int Calc_Zusatzbewehrung(FILE* stream, int modus, const char* titel, const char* stahl, int n,
                                       const double* erf, const double* vorh, Bewehrungsposition* positionen);
