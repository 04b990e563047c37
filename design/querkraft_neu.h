// Shear and torsion design after DIN 1045-1, DIN-Fachbericht 102,
// ÖNORM B 4700 and EN 1992-1-1: resistance without shear reinforcement,
// variable strut inclination, strut resistance, stirrups with their
// minimum, additional tensile force, torsion, flange connection and shear
// joint.  Works internally in N and mm.
#pragma once

#include "design/querkraft_satz.h"
#include "materials/nad_seiten.h"

// Result word (bits SB_*).
int Calc_Schubbemessung_Neue_Normen(Schubbemessungsdaten* s);

// Minimum shear reinforcement ratio by code index (0 DIN 1045 (7.88),
// 1 DIN 1045-1, 2 DIN-Fachbericht 102, 3 ÖNORM B 4700, 4 EN 1992-1-1).
double Get_Mindestschubbewehrungsgrad(int norm, double f_ck, double f_ctm, double f_y,
                                      const NadMaterialseite* nad);
