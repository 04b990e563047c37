// TEMPORARY STAND-INS for the parts of the biaxial component that are built
// elsewhere: the result document and the fire design sheet.  Each says that
// the part is not available yet; they go when the real ones are wired in.
#pragma once

#include "design/zweiachsig_bauteil.h"

// The result document of the biaxial component: shows "Bericht zweiachsig"
// / "ist in dieser Programmversion noch nicht verfügbar." and returns 1 (no
// document written; the message is the report of the failure).
int Write_Bericht_Zweiachsig_Vorlaeufig(BauteilZweiachsig* b, int mit_auswahl);

// The fire design sheet "BRANDBEMESSUNG": the same message; 0, the block
// unchanged.
int Edit_Brandbemessung_Zweiachsig_Vorlaeufig(NachweisparameterZweiachsig* p);
