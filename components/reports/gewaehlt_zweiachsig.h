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
// The table poll of the group table while the sheet is open in mask mode:
// each row's count and diameter taken from its cells (an automatic row
// stays automatic until another count is typed), every automatic row sized
// for its own group's requirement, the counts and provided areas written
// into their cells and the sum below the table.  The sheet runs it when an
// event ends its wait, before it is built anew.  Nothing in text mode or
// while the sheet is not open.
void Show_Bewehrungsvergleich_Zweiachsig();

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
