// Fatigue of the shear reinforcement and of the concrete struts (newer
// codes), the shear part of the fatigue check of a standard section: per
// load row a shear design gives the strut inclination, the lever arm and the
// resistances; over the rows follow the stress range of the stirrups (with
// one linear increase of a_sw), the strut criterion with nu and f_cd,fat, or
// for members without shear reinforcement the shear-force criterion.
//
// Units as in the fatigue record: cm, cm², cm²/m, kN, kNm, N/mm².
#pragma once

#include "design/ermuedung_kern.h"

// Runs the shear part on the record for the code family and the factor
// gamma_F,fat of the calling check; w holds the gross values of the section.
// Writes a_sw (-1.0 on failure) and the shear results of the record.  Runs
// under the newer codes only, not for wall panels, not after a failure of
// the bending part and not without the shear-force array; with the shear
// flag off only the reporting of a check value just above 1.0 is done.
void Calc_Ermuedungsnachweis_Schub(Werkstoffnormfamilie normfamilie, double gamma_F_fat,
                                   ErmuedungsnachweisDaten* d, const ErmuedungBruttowerte* w);
