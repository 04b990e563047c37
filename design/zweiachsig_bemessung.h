// Entry of the biaxial design (rectangle, T, I and polygonal sections under
// N, M_y and M_z): validation, section build, registration with the
// section engine, the computation, and the one-line report of a failed
// phase.
#pragma once

#include <cstdio>

#include "design/zweiachsig_bauteil.h"
#include "section/querschnitt.h"

// Designs the component.  0 the design ran through; 1 the validation
// refused (only its own findings are written) or a phase failed (its text
// and " !!! Programmabbruch !!!" on `ausgabe` when given).  A failed run
// leaves the user's design rows and material as they were; a successful one
// keeps the robustness rows it designed until Restore_Lastzeilen_Zweiachsig
// (the document shows them).  The polygon stays with the component; a
// section built from dimensions is freed.  The result array is grown to the
// rows when it is short.  The table files of the run are closed at its end.
// `ergebnisliste` is not read.
[[nodiscard]] int Calc_Bemessung_Zweiachsig(BauteilZweiachsig* b, FILE* ausgabe, FILE* ergebnisliste = nullptr);

// The phase text of status 1 to 6 and " !!! Programmabbruch !!!\n" into
// `ausgabe` (when given): 1; any other status: 0, nothing written.
int Print_Fehler_Bemessung_Zweiachsig(BauteilZweiachsig* b, Querschnitt* q, FILE* ausgabe, int status);
