// Names of the design results the uniaxial documents and the chosen-
// reinforcement sheets read, on the fields in which the design leaves them.
// Layer order of the arrays of four: bottom (outer), top (inner), direction
// 2 bottom, direction 2 top.
#pragma once

#include "design/bauteil_einachsig.h"

inline double Max_As_Unten(const BauteilEinachsig* b) { return b->ergebnis.As_max[0]; }
inline double Max_As_Oben(const BauteilEinachsig* b) { return b->ergebnis.As_max[1]; }
inline double Max_As_Unten_2(const BauteilEinachsig* b) { return b->ergebnis.As_max[2]; }
inline double Max_As_Oben_2(const BauteilEinachsig* b) { return b->ergebnis.As_max[3]; }
// Web stirrups (two legs) and the flange connections, cm²/m.
inline double Max_Asbue(const BauteilEinachsig* b, int teil) { return b->ergebnis.asbue_max[teil]; }
// Longitudinal torsion reinforcement per part, cm².
inline double Max_As_T(const BauteilEinachsig* b, int teil) { return b->ergebnis.AsT_max[teil]; }
// Governing web stirrups, the larger of shear and joint, cm²/m.
inline double Max_Asbue_Massg(const BauteilEinachsig* b) { return b->ergebnis.schub_max[0]; }
// Torsion stirrups per leg, cm²/m.
inline double Max_Asbue_T(const BauteilEinachsig* b) { return b->ergebnis.schub_max[1]; }
// Joint stirrups, cm²/m.
inline double Max_Asbue_J(const BauteilEinachsig* b) { return b->ergebnis.schub_max[2]; }
// Stirrups the fatigue check asks for, cm²/m.
inline double Max_Asbue_Ermued(const BauteilEinachsig* b) { return b->ergebnis.erm_asw[0]; }
// Basic stirrups a_s0bü derived from the stirrup input, cm²/m.
inline double Grundbuegel(const BauteilEinachsig* b) { return b->parameter.buegel_flaeche; }
// Maximum reinforcement ratio the design applies, %.
inline double Max_Bewehrungsgrad(const BauteilEinachsig* b) { return b->parameter.max_grad; }
// Largest longitudinal reinforcement the maximum ratio allows, cm² (surface
// members cm²/m): the area in m² times 100 times the ratio in %.
inline double Maximale_Bewehrung(const BauteilEinachsig* b) { return b->flaeche * 100.0 * Max_Bewehrungsgrad(b); }
