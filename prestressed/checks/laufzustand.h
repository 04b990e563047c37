// What the check-point code keeps for one check run besides its work files:
// the tendon geometry, the section library and settings of the run, the
// creep-report table and the copies of the last member record read.  All
// of it is read again in the next run: Close_Nachweis_Arbeitsdateien, which
// the frame calls before every compute run, resets it here.
#pragma once

void Reset_Laufzustand_Punkte();
// Counts the runs: changes with every Reset_Laufzustand_Punkte.
int Get_Laufgeneration();

#include "prestressed/checks/nachweispunkt.h"

// A caller's copy of the member record: read again when the record index
// or the run changes, and always under application number 53.
struct Punktsatzkopie {
    int index = -1;
    int generation = -1;
    Nachweispunktsatz satz{};
};
// The record of the index (fatal 9903 when damaged); null when "Brd1.ein"
// does not exist or cannot be opened.
const Nachweispunktsatz* Get_Punktsatz(Punktsatzkopie* kopie, int index);
// The parameters of a point of the current block and its member record:
// null when it is no check point or the record cannot be read.
const Nachweispunktsatz* Get_Nachweispunktdaten(int punkt_im_block, Punktsatzkopie* kopie, Punktparameter_Werte* p);
