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
