// The shared machinery of the shear checks after DIN 4227 and of the
// fatigue and shear-with-torsion checks: the rotation of the internal-force
// pairs of an extreme into the principal axes of the section at the point,
// the shear force carried by the web once the inclined chords have taken
// their share, and the evaluation of the section at horizontal levels over
// its height (the level depths and web abscissae, the cut widths and the
// static moments of the part above each level, and the normal and shear
// stresses there).
//
// Pure calculations on the check context and on arrays owned by the
// caller (one double per level).  Lengths in cm, forces kN, moments kNm,
// stresses MN/m² (tension positive).
#pragma once

#include "prestressed/checks/nachweiskontext.h"

// The internal forces of an extreme after the rotation by the section angle.
struct Gedrehte_Schnittgroessen {
    double My, Mz, Vy, Vz;
};

// a' = a cos(phi) - b sin(phi), b' = a sin(phi) + b cos(phi) for the pair
// (My, Mz) and the pair (Vy, Vz); an angle within 1e-5 of zero leaves both
// pairs as they are.
Gedrehte_Schnittgroessen Rotate_Schnittgroessen(double winkel, double My, double Mz, double Vy, double Vz);

// The shear force the web carries (DIN-Fachbericht 102, 4.3.2): the
// vertical components of the inclined chord forces F = M / z of the top
// and bottom chord, (M / z) tan(alpha_o) and (M / z) tan(alpha_u), are
// taken off V only where they relieve the web, i.e. where a term has the
// sign of V; an unfavourable inclination adds nothing.  The prestressing
// force itself takes no part: the prestress shear is held in the tendon
// forces of the superposed result already.  V unchanged when both
// inclinations lie within 1e-5 of zero or z is not above 0.01 m; a
// reduction that would leave more shear than V (past zero) keeps V.
// M kNm, V kN, z m; the inclinations as tangents (m per m).
double Calc_Querkraft_Reduziert(double M, double V, double z, double tan_oben, double tan_unten);

// The chord inclinations of the point (edge slopes of the top and bottom
// edge of the context).
inline double Get_Gurtneigung_Oben(const Nachweiskontext& k) { return k.randneigung[0]; }
inline double Get_Gurtneigung_Unten(const Nachweiskontext& k) { return k.randneigung[2]; }

// ---- the section at horizontal levels --------------------------------------

inline constexpr int SCHNITT_NIVEAUS = 31;

// z_i = h - z_0 - i h / (n - 1), i = 0 .. n - 1 (h of record a, z_0 the
// first z of outline a; with the top at z = 0 the levels run from the
// bottom face up to the top face) and the web abscissa y_i at each level:
// rectangle the middle of its top edge; T- and I-beam the middle of the
// two crossings of the level with the outline; circle (its polygon about
// the centre) z_i = h/2 - i h / (n - 1) on the vertical through the centre;
// box girder nothing (the caller's values stay).  n below 2 writes nothing.
void Calc_Schnitt_Niveaus(const Nachweiskontext& k, int a, int n, double* y, double* z);

// Per level the part of the section beyond the cut (outline types: below
// the level, Cut_Querschnittspolygon; circle: the segment of the depth
// h/2 - z_i from the top of the ring of radius h/2 and inner radius d/2),
// its area A (cm²) and centroid, the cut width b_i (cm) and the static
// moments S_y = (z_s - z_c) A, S_z = (y_s - y_c) A (cm³) about the
// centroid (y_c, z_c).  A level the section does not reach gets 0.
void Calc_Statische_Momente(int typ, const Nachweisumriss& u, double yc, double zc, int n, const double* z,
                            double* breite, double* Sy, double* Sz, double h, double d);

// sigma_i = Calc_Spannung_Querschnittspunkt of kind 1 at (y_i, z_i): the
// area from record a when the run settings take the net values for the
// normal force (int at byte 1 of the settings block), else from record 0;
// the centroid and the moments from record a when they do so for the
// moments (byte 5), else from record 0.
void Calc_Normalspannung_Niveaus(double* sigma, int a, int n, const double* y, const double* z, double N, double My,
                                 double Mz, const Nachweiskontext& k);

// tau_i = 0.001 (-Vz S_y,i / (I_y b_i) - Vy S_z,i / (I_z b_i)) MN/m² (V kN,
// S cm³, I dm⁴, b cm); 0 at a level of zero width and at every level when
// I_y or I_z lies within 1e-5 of zero.
void Calc_Schubspannung_Niveaus(int n, double Vy, double Vz, double Iy, double Iz, const double* Sy, const double* Sz,
                                const double* breite, double* tau);
