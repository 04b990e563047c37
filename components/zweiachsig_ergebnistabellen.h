// Compact result tables of the biaxial component for a results list (no
// button of the main sheet reaches them): one table per run mode with the
// values of each design row, and the run that writes and shows them.
#pragma once

#include <cstdio>

#include "design/zweiachsig_bauteil.h"

// Run mode 0: "Biegebemessung" (γ, N, M_y, M_z and the total A_s of each
// row, " *" after a row the design could not carry out), the required area
// per group, and the shear and torsion summary when the shear design is
// on; run mode 4: "Nachweise unter Gebrauchslasten" with the additions of
// the checks per group; run mode 1 "Sicherheitsnachweis" (the safety factor
// per row); 2 "Dehnungszustand" (the strains and the angle of the plane);
// 3 "Spannungsresultierende".  Other run modes write nothing.  `breite` is
// the width of the list (80 at the call site): a row of the group table
// never exceeds it.
void Write_Ergebnistabellen_Zweiachsig(FILE* f, const BauteilZweiachsig* b, int breite);
