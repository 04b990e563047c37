// The load introduction as a component of drevo (check type 4): the member
// table of the special-member frame and its run.
#pragma once

#include "special/lasteinleitung.h"
#include "special/sonderbauteil_rahmen.h"

// The one working record of the run (for tests).
BauteilLasteinleitung* Get_Bauteil_Lasteinleitung();

// 1 saved, 0 otherwise.
int Run_Lasteinleitung();
// 0 document written, 1 not written.
int Write_Bericht_Lasteinleitung(BauteilLasteinleitung* b, int mit_blatt);  // for tests
