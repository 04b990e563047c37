// Program-wide switch of both components: when set, the next load
// normalisation resets the load factors of the design rows (factor 0.0,
// shear factor 1.75) and clears the switch.
#pragma once

extern int Lastfaktoren_Zuruecksetzen;
