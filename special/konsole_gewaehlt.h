// The chosen-reinforcement sheet of the corbel.
#pragma once

#include "special/konsole.h"

// 1 confirmed (the block updated), 0 cancelled.
int Edit_Gewaehlte_Bewehrung_Konsole(BauteilKonsole* k);
