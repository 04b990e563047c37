// The sheet of a free (user-defined) grade: the values of the concrete or
// reinforcement law typed directly.
#pragma once

#include "frame/texte.h"

// Program-wide switches kept between openings.
extern int Frei_E_Modul_berechnen;
extern int Frei_fctm_berechnen;

// Concrete (beton != 0): f_ck (beta_WN for the old code), the design
// strength before factors (alpha f_ck, beta_R for the old code), the strain
// at the end of the parabola and the ultimate strain (both positive), n,
// E_cm, f_ctm.  Reinforcement: f_yk, f_tk, -, the ultimate strain, -, E_s,
// - (unused pointers may be null).  1 confirmed (values written back),
// 0 cancelled (nothing written).
int Edit_Material_Frei(Bemessungsnorm norm, int beton, double dichte, double* festigkeit, double* zweiter_wert,
                       double* eps_parabel, double* eps_bruch, double* n, double* E, double* f_ctm);
