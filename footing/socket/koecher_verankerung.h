// Anchorage and lap checks of the strut-and-tie model of a socket footing:
// the column bars end in the socket (anchorage as compression and as tension
// bars, lap with the vertical stirrup legs), and the chosen vertical socket
// bars lap with the column bars.  DIN 1045-1 or DIN 1045 (7.88) by the
// socket's code, every length by the rules of footing/slab/verankerung.h; the
// bond stress of the column bars and of the stirrups is raised for a secured
// cover only in a block foundation (the grout of its pocket), under both
// codes.  Each failing length adds its message to message list 1 once per
// call, its line carries the "!!"; the calculation goes on.
//
// Reads the socket results of the calculation (footing/socket/koecher_bemessung.h).
// Lengths in m, areas in m².
#pragma once

#include "slabtools/bewehrungspositionen.h"

#include <cstdio>

inline constexpr double KOECHER_DECKUNG_PLATTE_OBEN = 0.035;  // c_nom,F,o, m

// The column bars: vorh l_b = t - c_nom,St,u, vorh l_s = vorh l_b - c_nom,F,o,
// a_n the clear distance of the lapped bars.  Returns 0.
int Check_Stuetzenbewehrung_Verankerung(FILE* stream, double vorh_lb, double a_n, double vorh_ls, int block);

// The vertical socket bars of the two positions as chosen (area, diameter,
// legs).  Returns 0.
int Check_Koecher_Buegelstoss(FILE* stream, Bewehrungsposition erste, Bewehrungsposition zweite, double a_n,
                              double vorh_ls, int block);

// erf/vorh for the governing ratios: 0 when nothing is required, 999 when
// something is required of bars that are not there.
double Calc_Koecher_Verhaeltnis(double erf, double vorh);
