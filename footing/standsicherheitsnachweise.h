// The soil stability chapter of a footing after DIN 1054 (11.76): the
// footing and soil data of the checks, the loads of every collective moved
// to the base centroid, the chapter header, tilting under permanent and
// total load, then by the method the standard cases or the direct checks,
// and last uplift.
#pragma once

#include <cstdio>

#include "footing/standsicherheit.h"

// The data of the checks from the footing program's records.
void Build_Standsicherheitsdaten(Standsicherheitsdaten* daten);

// Runs the chapter into the stream: 0 or less when all checks ran, a
// positive code when a check stopped the run, 1 for an unsupported
// standard or no load collective.  Failed checks go to message list 1.
[[nodiscard]] int Calc_Standsicherheitsnachweise(FILE* stream);
