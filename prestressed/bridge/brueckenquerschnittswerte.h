// Derived values of a bridge cross-section: gross section values of the
// outline, principal angle, the torsion core (the section without its
// flange overhangs), the flange-part and core point lists, the wall
// half-thicknesses of the equivalent hollow box, the St. Venant torsion
// constant It and the torsion section moduli W_t after DIN 4227 and
// DIN-Fachbericht 102.  Units cm, cm², cm³, cm⁴; the area A of the record
// in m² after the update.
#pragma once

#include "prestressed/bridge/brueckenquerschnitt.h"

// Recomputes the derived block of the record from its outline, layers and
// torsion settings.  Degenerate outlines are not reported.
void Update_Brueckenquerschnitt(BrueckenQuerschnitt* q);

// The derived values of one type from the outline into the block (the
// ring reads only h and di of the block).  Areas stay in cm².
void Calc_Rechteck_Kennwerte(const double* y, const double* z, int n, Brueckenquerschnittswerte* w);
void Calc_Plattenbalken_Kennwerte(const double* y, const double* z, int n, Brueckenquerschnittswerte* w);
void Calc_DoppelT_Kennwerte(const double* y, const double* z, int n, Brueckenquerschnittswerte* w);
void Calc_Hohlkasten_Kennwerte(const double* y, const double* z, int n, Brueckenquerschnittswerte* w);
void Calc_Kreisring_Kennwerte(const double* y, const double* z, int n, Brueckenquerschnittswerte* w);

// Centroidal values of a closed polygon (signed by its sense).  1, or 0
// when |sum of the cross terms| < 1e-5: ys, zs then stay and the other
// outputs hold the unscaled sums.
int Calc_Polygon_Querschnittswerte(const double* y, const double* z, int n, double* Iy, double* Iz, double* Iyz,
                                   double* ys, double* zs, double* Sy, double* Sz, double* A);
// Principal angle in radians folded into +-pi/4; 0 for |Iyz| < 1e-5.
double Calc_Hauptachsenwinkel(double Iy, double Iz, double Iyz);
// Adds a line element (y1, z1)-(y2, z2) carrying area a with modular ratio
// n (weight n - 1) to running centroidal values.
void Add_Trapez_Querschnittswerte(double* Iy, double* Iz, double* Iyz, double* ys, double* zs, double* Sy,
                                  double* Sz, double* A, double y1, double z1, double y2, double z2, double a,
                                  double n);
// The four corners of web k (0 left, 1 right) of a box girder outline as
// intersections of its edges.
void Calc_Hohlkasten_Stegbereich(int k, const double* y, const double* z, int n, double ys[4], double zs[4]);

// Torsion: It unless the It mode is 1 (box girder: result of the Bredt
// rule, 1 when no wall has a thickness); the two W_t.
int Calc_Torsionstraegheitsmoment(BrueckenQuerschnitt* q);
void Calc_Torsionswiderstandsmomente(BrueckenQuerschnitt* q);

// Building blocks.  A rectangle of two sides in either order: 1, or 0 with
// It = W = 0 for b <= 0 or h < 0.
int Calc_It_Rechteck(double b, double h, double* It, double* W);
// (1/3)(web term + flange terms); web[2] = two sides, flanges as pairs of
// (width, thickness) (width below 1e-5 skipped).
void Calc_It_Plattenbalken(const double steg[2], const double links[2], const double rechts[2], double* It);
void Calc_It_DoppelT(const double steg[2], const double gurte[4][2], double* It);
// Bredt: 0, or 1 (It unchanged) when no wall has a thickness.
int Calc_It_Hohlkasten(double A_aussen, double A_hohl, int waende, const double* laengen, const double* dicken,
                       double* It);
// Box girder: A_m = (A_T + 2 A_void) / 2 and the smallest wall thickness.
void Calc_Wt_Hohlkasten(const double* y, const double* z, int n, double AT, double* Am, double* t_min);
// Solid types: the centre-line box of half-thicknesses e[4]; A_m, the
// governing thickness t, the perimeter u_m; returns W_t of the code
// (0 DIN 4227: 2 A_m d / 6, 1 DIN FB 102: 2 A_m t with t = 2 min e).
double Calc_Wt_Vollquerschnitt(int norm, int typ, const double* y, const double* z, int n, double h, double di,
                               double e[4], double* Am, double* t, double* um);

// Area of the void of a box girder outline (points 21 to 34), cm².
double Calc_Hohlkasten_Hohlflaeche(const double* y, const double* z, int n);
