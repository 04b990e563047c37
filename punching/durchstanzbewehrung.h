// Punching reinforcement to DIN 1045-1 (10.5.5): stirrups in rows around
// the loaded area, each on its own perimeter, until the outer perimeter
// needs none; or bent-up bars checked at 0.5 d and on their outer
// perimeter.
#pragma once

#include "punching/durchstanz_ergebnis.h"

// Reinforcement positions of the global block that the interactive choice
// fills: the two longitudinal increases, the bent-up bars, the rows.
inline constexpr int POSITION_LAENGS_X = 27;
inline constexpr int POSITION_LAENGS_Y = 28;
inline constexpr int POSITION_SCHRAEG = 32;
inline constexpr int POSITION_REIHEN = 33;  // 33 .. 47, one per row

// A choice confirmed below a row's requirement (the note says which row).
inline constexpr int BUEGELREIHEN_ZU_WENIG_GEWAEHLT = 3;

// 0 done; 1 more than 15 rows would be needed (the rows so far kept);
// BUEGELREIHEN_ZU_WENIG_GEWAEHLT; or the positive code of the choice sheet.
[[nodiscard]] int Calc_Buegelreihen(int i, const DurchstanzGeometrie* g, const DurchstanzParameter* p, double V_crit,
                                    double V_dyn_crit, double v_Rd_ct, int erste_modus, double erste_faktor,
                                    double s_w, double d_s, int schnitte, double schwingbreite, int interaktiv,
                                    DurchstanzErgebnis1045_1* e);
// 0 done, 1 a choice confirmed below the requirement, or the positive code
// of the choice sheet.
[[nodiscard]] int Calc_Schraegstaebe(int i, const DurchstanzGeometrie* g, double V_crit, double V_dyn_crit,
                                     double v_Rd_ct, Rundschnitt* schraeg, const DurchstanzParameter* p,
                                     DurchstanzErgebnis1045_1* e);
// 1.3 A_s sin(alpha) f_yk / (gamma_s u), kN/m.
double Calc_Schraegstab_Anteil(int i, const DurchstanzGeometrie* g, double A_s, double alpha, double u);
// max(0.71, 1 - 0.29 l_w / (3.5 d)); also into *kappa_a when given.
double Calc_Kappa_a(double l_w, double d, double* kappa_a);
// Stirrups of d_s for the largest of the three areas: the bar count raised
// to a multiple of the legs, divided by them.
int Calc_Buegelanzahl(double d_s, double A_erf, double A_fat, double A_min, int schnitte);
