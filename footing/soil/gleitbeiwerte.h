// Resistances of the sliding check after DIN 1054 (11.76): the sole
// resistance of a consolidated or unconsolidated base, the passive earth
// pressure coefficient after Coulomb, the coefficient at rest, and the
// passive force per metre of the embedded face over the layer table.
// Angles in degrees; depths below the ground surface in m.
#pragma once

#include "footing/soil/standsicherheit.h"

struct Schichttabelle;

// consolidated: (N cos α + H sin α)·tan δ; else A'·c_u.
double Calc_Sohlwiderstand(double N, double H, double alpha, double delta, double A_, double c_u, int konsolidiert);

// K = cos²(φ + sα) / (cos²α (1 + s √(sin(φ - sβ) sin(φ + |δ|) / (cos(sα - |δ|) cos(α + β))))²),
// s = -1 passive, +1 active.
double Calc_Erdwiderstandsbeiwert(int passiv, double alpha, double beta, double delta, double phi);

// At rest for a vertical wall and level ground: 1 - sin φ.
double Calc_Erdruhedruckbeiwert(double alpha, double beta, double delta_max, double phi);

// ∫ K·σ_v(z) dz over [z1, z2], σ_v(z) the weight of the layers above z:
// per layer part K·(σ_top·(z_b - z_t) + γ_i·((z_b - o_i)² - (z_t - o_i)²)/2),
// o_i the layer's top and σ_top = Σ γ_j·d_j of the layers above it.
double Calc_Erdwiderstand_Schichten(const Schichttabelle& tabelle, double K, double z1, double z2);

// The embedded faces of the passive earth pressure: from depth z1 to z2
// below ground, with the coefficient K and the share f that is taken.
struct Erdwiderstandsansatz {
    double z1, z2, K, f;
};

// The passive force Σ (the integral above over the faces' depth) on the
// face across the horizontal load (H_x, H_y):
// Σ·f·(|H_y|·b1 + |H_x|·b2)/H with b1 the face length along x, b2 along y;
// 0 without horizontal load.
double Calc_Erdwiderstand_Rechteck(const Schichttabelle& tabelle, const Erdwiderstandsansatz& ansatz, double b1,
                                   double b2, double H_x, double H_y);

// The same on a polygonal base about its centroid under the resultant
// `last` (its N, H_x, H_y, M_x and M_y): the faces are the extents of the
// effective area, the common area of the base and its image mirrored about
// the resultant (for a centrally symmetric base the base moved by twice the
// eccentricity).  The effective area goes to A_ (may be null).
double Calc_Erdwiderstand_Polygon(const Schichttabelle& tabelle, const Erdwiderstandsansatz& ansatz, int n,
                                  const double* x, const double* y, const Sohlfugenlast& last, double* A_);
