// Strip distribution of the bottom reinforcement of a column footing over
// its width after DAfStb Heft 240: the width across the bars of one
// direction in strips, each with its share of the reinforcement.
#pragma once

inline constexpr int HEFT240_STREIFEN_MAX = 8;

// b: width across the bars, b_c: column width, c: column centre (0..b), d:
// effective depth (m).  Strips from the edge at 0: their count, widths and
// shares (adding up to 1).  0 done; 1 with the text in message list 2 (the
// column face outside the slab edge, or shares that do not add up).
[[nodiscard]] int MomVertHeft240(double b, double b_c, double c, double d, int* n,
                                 double breite[HEFT240_STREIFEN_MAX], double anteil[HEFT240_STREIFEN_MAX]);
