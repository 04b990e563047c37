// Resistances of the sliding check after DIN 1054 (11.76): the sole
// resistance of a consolidated or unconsolidated base, the passive earth
// pressure coefficient after Coulomb, the coefficient at rest, and the
// passive force per metre of the embedded face over the layer table.
// Angles in degrees; depths below the ground surface in m.
#pragma once

struct Schichttabelle;

// consolidated: (N cos α + H sin α)·tan δ; else A'·c_u.
double Calc_Sohlwiderstand(double N, double H, double alpha, double delta, double A_, double c_u, int konsolidiert);

// K = cos²(φ + sα) / (cos²α (1 + s √(sin(φ - sβ) sin(φ + |δ|) / (cos(sα - |δ|) cos(α + β))))²),
// s = -1 passive, +1 active.
double Calc_Erdwiderstandsbeiwert(int passiv, double alpha, double beta, double delta, double phi);

// At rest for a vertical wall and level ground: 1 - sin φ.
double Calc_Erdruhedruckbeiwert(double alpha, double beta, double delta_max, double phi);

// Σ K·γ_i·(z_b² - z_t²)/2 over the parts of the layers inside [z1, z2].
double Calc_Erdwiderstand_Schichten(const Schichttabelle& tabelle, double K, double z1, double z2);
