// Material laws of the standard sections: the bilinear steel law with
// hardening and the integration of the concrete stresses over the parts.
//
// Inside the concrete integration the strains are in mm/m; stresses in
// kN/m², lengths in m.  Compression is negative; forces are summed with the
// sign of the stresses and moments are taken about z = 0.
#pragma once

#include "section/standardquerschnitt.h"

// Stress of the bilinear law (yield f_y, ratio k of the stress at eps_u to
// f_y, modulus E_s, ultimate strain eps_u) at the strain eps.  The hardening
// line goes on beyond eps_u.
double Calc_Stahlspannung_Bilinear(double f_y, double k, double E_s, double eps_u, double eps);

// Stress of a steel law: compression branch for eps <= 0, tension branch else.
double Calc_Stahlspannung_Gesetz(const Stahlgesetz* s, double eps);

// Stress of a steel law of the section q: through the section's law table
// (with the section's concrete law) when it has a steel routine, else
// Calc_Stahlspannung_Gesetz.
double Calc_Stahlspannung_Querschnitt(const Standardquerschnitt* q, const Stahlgesetz* s, double eps);

// Concrete force N and its moment M about z = 0 for the linear strain
// distribution through (z_a, eps_a) and (z_b, eps_b) (absolute strains).
// Parts of zero height are skipped.
void Integrate_Betondruckzone(double f_c, double f_ct, double eps_c2, double eps_ct, double n,
                              int teile, const double* z_oben, const double* z_unten,
                              const double* b_Steigung, const double* b_Null, double eps_a,
                              double eps_b, double z_a, double z_b, double* N, double* M);

// The same with the law and the parts of a section record; through the
// section's law table when it has a concrete-zone routine.
void Integrate_Betondruckzone_Querschnitt(const Standardquerschnitt* q, const Betongesetz* beton,
                                          double eps_a, double eps_b, double z_a, double z_b,
                                          double* N, double* M);

// Adds force and moment of the stress -h (1 - x^n), x = 1 - |eps|/|eps_p|,
// eps = E z + K (mm/m), over the strip z1..z2 of width b_Null + b_Steigung z
// by three-point Gauss quadrature.
void Integrate_Parabelstreifen_Gauss(double b_Null, double b_Steigung, double z1, double z2,
                                     double K, double E, double h, double eps_p, double n,
                                     double* N, double* M);

// x^n; 0 for x <= 0, x x for n exactly 2.
double Calc_Parabel_Term(double x, double n);

// Subtracts force and moment of the constant stress sigma over the strip.
void Integrate_Linearstreifen(double sigma, double b_Steigung, double b_Null, double z1,
                              double z2, double* N, double* M);
