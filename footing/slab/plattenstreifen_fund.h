// The bending design of one strip of the footing slab (N = 0) with the
// footing's thickness and materials, as the slab, strip and lifted-area
// designs use it; a design the section engine cannot find is a failure of
// the run, not a silent zero.
#pragma once

// Result code of a failed design.
inline constexpr int BIEGUNG_FEHLER = 1;

// The design of a slab strip of width b (m) under the moment m with the
// footing's thickness and materials, N = 0: 0 done; 1 when the section
// engine finds no design (the text, naming the direction and the
// collective, goes to message list 2; the areas are then 0).
[[nodiscard]] int Calc_Bemessung_Plattenstreifen(double m, double b, double c_o, double c_u, double gamma_c,
                                                 double gamma_s, char richtung, const char* lk_name, double* Ao,
                                                 double* Au, double* eo, double* eu);

