// Detailing rules shared by the special members and the chosen-reinforcement
// dialogs and drawings: anchorage length of a bar, mandrel diameter, bar
// count and bar spacing for a required area, the automatic drawing scale and
// three rounding rules.  Pure computations; no output.
//
// Code index: 0 or negative DIN 1045 (7.88), 1 DIN 1045-1, 2 DIN-Fachbericht
// 102, 3 ÖNORM B 4700, 4 EN 1992-1-1.
#pragma once

#include "frame/texte.h"

// Required anchorage length in the unit of ds, or -1.0 for invalid input.
// lage: distance of the bar from the bottom face and from the top face (cm).
// steel strength / divisor is the design stress of the bar; f_ck and the
// density go to the bond strength of the materials.  Writes the basic length
// l_b and the minimum length.
double Calc_Verankerungslaenge(Bemessungsnorm norm, int stahl, double f_s, double teiler, int beton, double f_ck,
                               double rohdichte, double gamma_c, const double lage[2], double ds,
                               double A_erf, double A_vorh, double alpha_a, double min_vielfaches,
                               double* l_b, double* l_min);

// Bend kinds of the mandrel diameter.
constexpr int BIEGUNG_HAKEN = 0;     // hooks, angle hooks, loops
constexpr int BIEGUNG_AUFBIEGUNG = 1;  // bent-up and other bent bars

// Mandrel diameter in the caller's unit; faktor turns that unit into mm
// (below 0.001: 1.0).  erhoehen multiplies by 1.3.
double Calc_Biegerollendurchmesser(int erhoehen, int art, double ds, double deckung, double faktor);

// Drawing factor 100 / n (cm on paper per m) of the smallest listed scale
// 1 : n that fits both extents (m) into their spaces (cm).
double Calc_Zeichnungsmassstab(double ausdehnung_1, double ausdehnung_2, double platz_1, double platz_2);

// Provided area (cm²) of *anzahl bars of ds mm: a given count (> 0) is used,
// a count < 0 is found for the required area (and stored), 0 gives 0.
double Calc_Stabanzahl(int* anzahl, int ds, double A_erf);

// Provided area per metre (cm²/m) of groups of `schenkel` bars ds mm at the
// spacing *abstand (cm): a given spacing (> 0) is used, a spacing < 0 is
// found in whole cm for the required area per metre (and stored).
double Calc_Stababstand(double* abstand, int ds, int schenkel, double a_erf);

// Rounding with the offset 5/9 (symmetric about 0, truncating toward 0):
// to a whole number, trunc(|x| + 5/9); to a multiple of 0.5, from
// d = trunc(10 |x| + 5/9) the half d div 10 + 0.5 when d mod 10 lies in
// 3 ... 7, else the whole number; to one decimal, trunc(10 |x| + 5/9) / 10.
// They complete the detailing library; no member rounds with them yet.
double Runden_Ganzzahl(double x);
double Runden_Halbe(double x);
double Runden_Zehntel(double x);
