// The socket chapter after DAfStb Heft 411, section 11 (smooth or keyed
// socket): horizontal stirrups from the design force B_h, vertical stirrups
// from the factored moment at the footing top, the minimum reinforcement,
// the choice of the socket bars and the checks of the socket dimensions
// (embedment depth, wall thickness, inclination of the inner faces, range of
// eccentricity).  Reads the results of Calc_Koecher_Vertikalbewehrung
// (footing/socket/koecher_bemessung.h) and releases them.
#pragma once

#include <cstdio>

// Reinforcement positions of the Heft 411 model in the position block.
inline constexpr int KOECHER411_POSITION_HORIZONTAL = 0;  // three positions from here

// Writes the chapter into the stream (null: computes and chooses only).
// 0 done, 999 when the user cancelled the reinforcement choice (the
// dimension checks are then not printed).  Unsatisfied checks go to
// message list 1 with a "!!" line.  The socket results are released on
// every way out.
[[nodiscard]] int Calc_Koecher_Glatt(FILE* stream);

// "Erforderliche Stützenbewehrung": one row per collective with the column
// bar area per face, in compression and in tension (cm²); code 12 the
// arrays of direction x (M_y), any other code those of direction y.
void Print_Stuetzenbewehrung_Tabelle(FILE* stream, int richtung);

// The text of a value with the decimals, or the infinity sign of the output
// font for a value from 1e99 on (an eccentricity without normal force).
const char* Format_Koecherwert(double wert, int dezimalen);
