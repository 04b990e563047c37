// The code family of a prestressed component: the two definition sets of
// the program (DIN 4227 with DIN 1075, DIN-Fachbericht 102), stored as these
// numbers in the input file and the section library.
#pragma once

// Code family of the component.
enum Normfamilie : int { NORMFAMILIE_DIN4227 = 0, NORMFAMILIE_FB102 = 1 };
