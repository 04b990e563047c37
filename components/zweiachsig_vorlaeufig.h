// TEMPORARY STAND-IN for a part of the biaxial component that is built
// elsewhere: the fire design sheet.  It says that the part is not available
// yet; it goes when the real one is wired in.
#pragma once

#include "design/zweiachsig_bauteil.h"

// The fire design sheet "BRANDBEMESSUNG": shows "Brandbemessung" / "ist in
// dieser Programmversion noch nicht verfügbar."; 0, the block
// unchanged.
int Edit_Brandbemessung_Zweiachsig_Vorlaeufig(NachweisparameterZweiachsig* p);
