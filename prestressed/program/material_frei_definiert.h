// The sheet "FREI DEFINIERT" of the prestressed program: the law of a
// freely defined concrete or reinforcing steel, in the units of the sheet
// (MN/m², per mille, strains positive).
#pragma once

#include "kit/werkstoffauswahl.h"

// The pointers address the working values of the options sheet:
//   concrete: f_ck, design strength (ratio x f_ck), eps_c2, eps_cu, n, E_cm;
//   steel:    f_yk, f_tk, a scratch value, eps_uk, E_s, (not written).
// 1 confirmed (values written back), 0 cancelled (nothing written).  On
// confirming, values that break the law keep the sheet open with their
// message: the design strength above f_ck, eps_cu below eps_c2, n below 0,
// f_ck or eps_c2 not above 0 ("Daten überprüfen !"); for the steel E_s,
// f_yk or eps_uk not above 0, or f_tk below f_yk ("Daten überprüfen !").
// A concrete E_cm below 0.001 is computed (Calc_Ecm_Heft525) with a
// message, and the sheet closes.
int Edit_Material_Frei(Werkstoffnormfamilie norm, int beton, double* festigkeit, double* zweiter_wert,
                       double* erste_dehnung, double* zweite_dehnung, double* dritter_wert, double* modul);

// E_cm = min(1, 0.8 + 0.2 (f_ck + 8) / 88) * 9500 (f_ck + 8)^(1/3), f_ck
// and the result in MN/m²; the factor ends at 1.0 (DIN 1045-1, 9.1.3).
double Calc_Ecm_Heft525(double fck);
