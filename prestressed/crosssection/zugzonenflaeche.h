// Concrete area of a tension zone of a check section: the zone of depth h
// along one edge, of the web, or of one flange part, as the crack checks
// need it.  Areas in cm², depths in cm; outlines numbered by their type.
#pragma once

#include "prestressed/crosssection/nachweisquerschnitt.h"

// Zone codes by section type:
//   code   T-beam / I-beam                       box girder          circle
//   0      web zone from the top reference width   flange part 0       segment of depth H - h
//   1      web zone from the bottom width          flange part 1       segment of depth h
//   2, 6   flange part 0                           2: part 2; 6: web 1  as 1
//   3, 7   flange part 1                           3: part 3; 7: web 2  as 1
//   4, 8   T 0; I flange part 2                    4: part 4; 8: 0      as 1
//   5, 9   T 0; I flange part 3                    5: part 5; 9: 0      as 1
// The rectangle gives width x h for every code.
enum Zugzonencode : int {
    ZUGZONE_STEG_OBEN = 0,
    ZUGZONE_STEG_UNTEN = 1,
};

// The rectangle and the circle use the given variant; the T-beam, I-beam
// and box girder take their points and part areas from variant 2 after the
// minimum-dimension test (6 cm) of the flange on the given variant.  The
// web corners c0..c3 of webs[0] run top left, top right, bottom right,
// bottom left (as the check runner fills them).  0 for another type, a
// depth below 1e-5 or a flange that fails its test.
double Calc_Zugzonenflaeche_Nachweisquerschnitt(const Nachweisumriss umrisse[NACHWEIS_VARIANTEN],
                                                const Nachweisquerschnitt querschnitte[NACHWEIS_VARIANTEN],
                                                const Stegdaten webs[STEGE_MAX], int code, double h, int variante);
