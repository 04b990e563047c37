// The scale of the footing's system sketch, chosen from a fixed list so
// that the views of the footing fit their places on the page.
#pragma once

inline constexpr int SKIZZENMASSSTAEBE = 12;
// The denominators 1:25 .. 1:400.
extern const int Skizzenmassstaebe[SKIZZENMASSSTAEBE];
// The last choice: index into the list and cm of paper per m of the
// footing (100 / denominator).
extern int Skizzenmassstab_Index;
extern double Skizzenmassstab;

// 0 with the first scale of the list at which the footing fits (5 cm of
// paper show A metres: strip footing A >= 1.5 ly and A >= 1.5, with a wall
// end A >= e + 2 t, with a wall gap A >= g + 4 t; single footing A >= lx
// and 2 A >= lx + d + socket height; both ly <= A).  1 when none fits:
// the message, and the factor of 1:400 stays set.
[[nodiscard]] int Calc_Systemskizze_Massstab();
