// The socket chapter of the strut-and-tie model after the DBV design
// examples for DIN 1045-1 (section 11) with profiled column and socket faces
// (DIN 1045-1 figure 36 a)): the model and its input values, per direction
// the ties and the required socket bars, the choice of the socket bars, and
// the anchorage and lap checks (footing/socket/koecher_verankerung.h).  A socket
// with walls gets horizontal and vertical bars, a block foundation (the
// column in a pocket of the footing) vertical bars only.  Reads the results
// of Calc_Koecher_Stuetzenzugkraefte (footing/socket/koecher_bemessung.h) and
// releases them.
#pragma once

#include <cstdio>

// Reinforcement positions of the model in the position block: the vertical
// bars of sides 1 and 2, of sides 3 and 4, and the horizontal stirrups.
inline constexpr int KOECHER_DBV_POSITION_VERTIKAL = 3;

// block 1: block foundation, 0: socket with walls.  0 done, 999 when the user
// cancelled the reinforcement choice (no anchorage checks then).  A choice
// without any bars is stated in the document and in message list 1.
[[nodiscard]] int Calc_Blockfundament_Stabwerk(FILE* stream, int block);
