// The chosen-reinforcement sheet "Gewählte Bewehrung" of the biaxial
// component: a bar count and diameter for every reinforcement group (an
// automatic count is sized for its own group's requirement), the stirrups
// and torsion reinforcement once, or free text lines.  Edits the block
// `gewaehlt` of the component.
#pragma once

#include "design/zweiachsig_bauteil.h"

// 1 confirmed with OK (or nothing to edit: no valid design result, then
// `drucken` 0), 0 left with cancel.
int Edit_Gewaehlte_Bewehrung_Zweiachsig(BauteilZweiachsig* b);

// The requirements the sheet shows, from the design summary.  false when
// the design left no valid result.
bool Refresh_Gewaehlte_Bewehrung_Zweiachsig(BauteilZweiachsig* b);
// Single-bar groups among the groups of the sheet: a polygon's own count,
// every group for the other shapes.
int Einzelgruppen_Gewaehlt_Zweiachsig(const BauteilZweiachsig* b);
// Provided area (cm²) of each group row for its own requirement: counts > 0
// as they stand, negative counts sized for the group (written back), 0 none.
// Returns the sum.
double Calc_Gruppen_Vorh_As(int* anzahl, const int* durchmesser_index, const double* erf, double* vorh, int n);
