// Punching shear to DIN 1045 (7.88), 22.5: the equivalent column diameter
// d_st (with column heads), the circular section of diameter d_st + h_m cut
// at free edges, the load inside the base circle deducted, the nominal
// shear stress raised for openings and eccentric load, and then the
// longitudinal ratio that avoids shear reinforcement, the shear
// reinforcement, or the ratio that keeps the stress below the upper limit.
//
// Units as in the punching records: m, m², kN, kN/m²; ratios as fractions
// (mu% = 100 mu).
#pragma once

#include "punching/durchstanz_ergebnis.h"

// The route on the two DIN 1045 (7.88) entries (entry 1 is the check inside
// a long column head, entry 0's partner); result codes of
// Calc_Durchstanznachweis.  An entry whose stress cannot be covered keeps
// A_s = -1.0 (the document prints "keine Bemessung möglich!").
[[nodiscard]] int Calc_Durchstanz_DIN1045(const DurchstanzGeometrie* g, const DurchstanzLasten* l,
                                          const DurchstanzParameter* p, DurchstanzErgebnis7_88* entries);

// The design of one entry: tau_1, tau_2, the ratios and increases, A_s.
// 0 done, or the positive code of the reinforcement choice.
[[nodiscard]] int Calc_Durchstanz_Bemessung_DIN1045(int i, const DurchstanzGeometrie* g, double d_st, double h_m,
                                                    double u, const DurchstanzLasten* l, double beta, double V_red,
                                                    double tau_r_inc, const DurchstanzParameter* p,
                                                    DurchstanzErgebnis7_88* e);

// Edge factor k of the circular section of diameter d_r (slabs by the edge
// distances against 0.3 of the spans of the column position; footings by the
// distances from the centre to the footing edges against d_r/2) and the
// column position used; returns u = k pi d_r.
double Calc_Umfangsfaktor_DIN1045(int i, const DurchstanzGeometrie* g, double d_r, double* k_rand, int* lage);

// Area of the circle of radius r about the column centre cut at the free
// edges of the position (at most pi r²), openings nearer than r deducted
// whole.
double Calc_Abzugsflaeche_DIN1045(int i, const DurchstanzGeometrie* g, int lage, double r);

// Area of the openings within (d_st + 3.6 h_m)/2 of the column centre.
double Calc_Aussparungsflaeche_DIN1045(int i, const DurchstanzGeometrie* g, double d_st, double h_m);

// Equivalent diameter of a column of widths b_x, b_y (a circle: b_x): a
// rectangle 1.13 sqrt(b d_cal) with d_cal = min(longer side, 1.5 b), a
// circle its diameter, a wall end or corner 1.13 b_x; the shorter side, the
// longer side and d_cal into the pointers.
double Calc_Ersatzdurchmesser_DIN1045(int form, double b_x, double b_y, double* b, double* d, double* d_cal);

void Clear_Ergebnis7_88(DurchstanzErgebnis7_88* e);
