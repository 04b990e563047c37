// The beam web opening as a component of drevo (check type 1): the member
// table of the special-member frame and its run.
#pragma once

#include "special/sonderbauteil_rahmen.h"
#include "special/traegerdurchbruch.h"

// The one working record of the run.
// The frame's table of the beam web opening.

// 1 saved, 0 otherwise.
int Run_Traegerdurchbruch();
// 0 document written, 1 not written.
int Write_Bericht_Traegerdurchbruch(BauteilTraegerdurchbruch* b, int mit_blatt);  // for tests
