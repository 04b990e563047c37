// Rules of the plain-concrete footing slab: the required height after
// DIN 1045-1 (plain slab, h >= a sqrt(3 sigma_bm/f_ctd)), the lower limit of
// d/a after DAfStb Heft 240, Tafel 2.8 (DIN 1045 (7.88)), and the partial-
// area load under the column (DIN 1045-1 10.7, DIN 1045 (7.88) 17.3.3).
//
// Units: lengths in m, stresses in kN/m², forces in kN.
#pragma once

// The partial safety factor of plain concrete from gamma_c of reinforced
// concrete (the collective's situation): DIN 1045-1 5.3.3, Table 2 gives
// 1.8 = 1.2 x 1.5 for plain concrete in the persistent and transient
// situation and 1.55 in the accidental one, taken as 1.2 x 1.3 = 1.56 (on
// the safe side), so that every plain-concrete route of the footing takes
// the one factor 1.2 gamma_c.
double Get_Gamma_C_Unbewehrt(double gamma_c);

// f_ctd = f_ctk;0.05/(1.2 gamma_c) of the concrete (kN/m²).
double Calc_fctd_Unbewehrt(double fck, double dichte, double gamma_c);

// h_erf = a max(1, sqrt(3 sigma_bm/f_ctd)); a for sigma_bm <= 0 or f_ctd <= 0.
double Calc_Hoehe_Unbewehrt_1045_1(double a, double sigma_bm, double f_ctd);

// min(d/a) of Tafel 2.8 at beta_WN and sigma_bm (kN/m²), the keys clamped to
// the table's border (100..500 kN/m², 15000..45000 kN/m²).
double Calc_Tafel28_min_d_a(double beta_WN, double sigma_bm);
// Whether sigma_bm lies beyond the table (above 500 kN/m² at 3 decimals).
bool Is_Tafel28_Ueberschritten(double sigma_bm);

// Partial-area resistance.  Normal concrete after DIN 1045-1 10.7:
// F_Rdu = A_c1 f_cd sqrt(A_c2/A_c1) <= 3.0 f_cd A_c1; lightweight:
// F_Rdu = A_c1 f_cd (A_c2/A_c1)^(rho/4800) <= rho/800 f_cd A_c1.  0 for
// A_c1 <= 0.
double Calc_Teilflaechenlast_1045_1(double A_c1, double A_c2, double f_cd, int leichtbeton, double dichte);
// DIN 1045 (7.88) 17.3.3: zul sigma_1 = beta_R/2.1 sqrt(A_2/A_1) <= 1.4 beta_R
// (kN/m²); 0 for A_1 <= 0.
double Calc_Teilflaechenpressung_1045_88(double A_1, double A_2, double beta_R);

// The effective loaded area of a column with the load at the eccentricities
// e_x, e_y: rectangle (b_x - 2|e_x|)(b_y - 2|e_y|) (the load at its centre,
// as DIN 1045-1 10.7 needs), circle of diameter b_x - 2 sqrt(e_x² + e_y²).
// Widths into *breite_x, *breite_y (the circle: both the diameter); a
// negative width means the load lies outside the column (not checkable).
void Calc_Belastungsflaeche_Effektiv(int kreis, double b_x, double b_y, double e_x, double e_y, double* breite_x,
                                     double* breite_y);

// Projection of the slab beyond the column outline: per edge of the closed
// base polygon the distance of the nearest outline point from the line
// through the edge; a_min and a_max over the edges.  Both 0 without a base
// edge or an outline point.
void Calc_Fundamentueberstand_Polygon(int n, const double* px, const double* py, int m, const double* ux,
                                      const double* uy, double* a_min, double* a_max);
// Strip footing of width l_y under a wall of thickness b_y at y_c: the two
// projections y_c - b_y/2 and l_y - (y_c + b_y/2); with a wall gap
// (variant 2) the wall parameter p joins them.
void Calc_Fundamentueberstand_Streifen(double l_y, double y_c, double b_y, int variante, double p, double* a_min,
                                       double* a_max);
