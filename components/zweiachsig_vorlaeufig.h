// TEMPORARY STAND-INS for the parts of the biaxial component that are built
// elsewhere: the result document.  It says that the part is not available
// yet; it goes when the real one is wired in.
#pragma once

#include "design/zweiachsig_bauteil.h"

// The result document of the biaxial component: shows "Bericht zweiachsig"
// / "ist in dieser Programmversion noch nicht verfügbar." and returns 1 (no
// document written; the message is the report of the failure).
int Write_Bericht_Zweiachsig_Vorlaeufig(BauteilZweiachsig* b, int mit_auswahl);
