// The dapped beam end as a component of drevo (check type 3): the member
// table of the special-member frame and its run.
#pragma once

#include "special/ausklinkung.h"
#include "special/sonderbauteil_rahmen.h"

// 1 saved, 0 otherwise.
int Run_Ausgeklinktes_Traegerende();
// 0 document written, 1 not written.
int Write_Bericht_Ausgeklinktes_Traegerende(BauteilAusgeklinktesTraegerende* a, int mit_blatt);  // for tests
