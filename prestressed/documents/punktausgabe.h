// The compute callback of the check plug-ins at one point with what it
// writes into the result document: the point's result rows and output
// section, the corner stresses of the combinations, the check-point driver
// (prestressed/checks/punktnachweis.h) and the result table of the check
// (nachweisausgabe.h).  The plug-in table of the program binds it.
#pragma once

#include "prestressed/run/nachweisplugin.h"

// compute: the point's result rows, its output section, the corner
// stresses of the combinations (when the point asks for them), the point's
// checks (Run_Punktnachweis) and the progress; 1.
int Run_Nachweise_Punkt(Werteliste* nachweis, int punkt, Punktvektorsatz* satz);
// The driver at the point of the block with the point's data from the run,
// then the check's result table (or its stand-in line); 0.
int Run_Punktnachweis(Werteliste* nachweis, int punkt, Punktvektorsatz* satz);
