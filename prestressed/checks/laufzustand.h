// What the check-point code keeps for one check run besides its work files:
// the tendon geometry, the section library and settings of the run, the
// creep-report table and the copies of the last member record read.  All
// of it is read again in the next run: Close_Nachweis_Arbeitsdateien, which
// the frame calls before every compute run, resets it here.
#pragma once

void Reset_Laufzustand_Punkte();
