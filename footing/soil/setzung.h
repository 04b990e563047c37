// Settlement of a single or strip footing after DIN 4019 Teil 1 (4.79) and
// Teil 2 (2.81) with closed formulas and the influence values of
// footing/soil/setzungsbeiwerte.h: per collective the settlement-producing mean
// pressure σ0' (less the excavation relief), the limiting depth where the
// stress from the structure below the characteristic point falls to 0.2 of
// the overburden, the layer shares of the centric load and of the moments
// down to that depth, the settlements at the edges or corners and the tilt.
// The largest settlement and tilt are compared with the allowable values.
//
// Units: m, kN (a strip per metre), kNm, kN/m²; settlements in m (printed
// in cm), tilts in radians (printed in degrees).
#pragma once

#include <cstdio>

#include "footing/soil/kippen.h"
#include "footing/soil/standsicherheit.h"

struct Setzungsparameter {
    double grenztiefe = 0.0;   // d_s given; rounded to 0 or below: searched
    double zul_s = 0.05;       // allowable settlement
    double zul_alpha_x = 0.0;  // allowable tilt about x (a strip's one tilt)
    double zul_alpha_y = 0.0;  // allowable tilt about y
    int startnummer = 0;
    Nachweis_Prolog prolog = nullptr;
};

// Settlements of one collective: strip s1 (edge of -m), s2, s3 (centric);
// rectangle s1 .. s4 at the corners, s5 centric at the characteristic point.
struct Setzungen {
    double s[5] = {0, 0, 0, 0, 0};
    double s_max = 0.0;
    double alpha_x = 0.0, alpha_y = 0.0;  // strip: alpha_x the one tilt
};

// The layer walk below the base of the check run g (its founding depth and
// layer table, whose last layer may be lengthened to d_s) down to d_s; the
// layer table into the stream when it is set.  The strip takes each layer's
// moment share from the difference of the tilt coefficients (as the
// rectangle does), so splitting a layer changes nothing.  For tests: the
// check walks the same way (Calc_Setzung) and prints the tables itself.
Setzungen Calc_Setzung_Streifen(Standsicherheitsgroessen& g, FILE* stream, double M, double b, double sigma0,
                                double d_s);
Setzungen Calc_Setzung_Rechteck(Standsicherheitsgroessen& g, FILE* stream, double M_x, double M_y, double a, double b,
                                double sigma0, double d_s);
// Centric share plus tilt share at the edge (no output).
double Calc_Setzung_Kreis(Standsicherheitsgroessen& g, double M, double r, double sigma0, double d_s);

// Limiting depth below the base: σ_B(z) = 0.2·σ_ü(t + z) below the
// characteristic point (at most 1000 steps).  The layer table of the run
// may be lengthened.
double Calc_Grenztiefe_Kreis(Standsicherheitsgroessen& g, double sigma0, double r);
double Calc_Grenztiefe_Streifen(Standsicherheitsgroessen& g, double sigma0, double b);
double Calc_Grenztiefe_Rechteck(Standsicherheitsgroessen& g, double sigma0, double a, double b);
double Calc_Grenztiefe_Punkt(Standsicherheitsgroessen& g, double sigma0, double a, double b, double x0, double y0);

// The check over the n resultants of the set "Grundbr., Gleiten, Setzung,
// Auftrieb".  The result array (may be null)
// gets per collective the largest of s_max/zul s and the tilts over their
// allowable values (a check holds at 1 or less); the subgrade-modulus array
// (may be null) σ0'/s_c with s_c the centric settlement.  Returns 0.
int Calc_Setzungsnachweis(const Nachweisrahmen& rahmen, const Standsicherheitsdaten* daten, int n,
                          const Sohlfugenlast* lasten, const Setzungsparameter* parameter, double* ergebnis,
                          double* bettungsmodul);
