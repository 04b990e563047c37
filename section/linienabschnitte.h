// Segment tables of the stress-strain lines: built from a line's ten
// parameters, its curve function and the model options, compacted, and
// reduced to their tension or compression part.  Also the stress of a line
// at one strain.
#pragma once

#include "section/querschnitt.h"

// Largest float: stands for an open strain bound.
inline constexpr double OFFENE_GRENZE = 3.4028234663852886e38;

// Builds the table of one line; null options are the defaults.  0 for a null line.
int Build_Linienabschnitte(Spannungsdehnungslinie* l, const Querschnittsoptionen* optionen);

// Builds every line of the model with its options and marks the tables current.
int Build_Linienabschnitte_Querschnitt(Querschnitt* q);

// Builds all lines, then keeps only the tension part (teil 1) or only the
// compression part (teil 2); other values only build.  Marks the tables current.
int Restrict_Linienabschnitte(Querschnitt* q, int teil);
inline int Set_Linienabschnitte_Bereich(Querschnitt* q, int teil) {
  return Restrict_Linienabschnitte(q, teil);
}

int Get_Querschnitt_Optionen(const Querschnitt* q, Querschnittsoptionen* aus);
int Set_Querschnitt_Optionen(Querschnitt* q, const Querschnittsoptionen* optionen);

// Value and slope of a segment shape at t (kinds 0..6; higher kinds as kind 3).
double Abschnitt_Form(int art, double t, double p);
double Abschnitt_Form_Ableitung(int art, double t, double p);

// First segment whose upper bound is not below the strain, or null.
const Linienabschnitt* Find_Linienabschnitt(const Integrand* integrand, double eps);

// Stress and tangent of a table at a strain; 0 outside the table or in an
// empty segment.
double Calc_Spannung_Integrand(const Integrand* integrand, double eps, double* tangente);

// Stress of a line at a strain, from a copy built with the default options:
// 1, or 0 (stress 0) when the table cannot be built.
int Calc_Spannung_Spannungsdehnungslinie(const Spannungsdehnungslinie* l, double eps, double* spannung);
