// The corbel as a component of drevo (check type 2): the member table of
// the special-member frame and its run.
#pragma once

#include "special/konsole.h"
#include "special/sonderbauteil_rahmen.h"

// 1 saved, 0 otherwise.
int Run_Konsole();
// 0 document written, 1 not written.
int Write_Bericht_Konsole(BauteilKonsole* k, int mit_blatt);  // for tests
