// The body of the uniaxial result document: the explanatory preamble on the
// stress-strain lines, the sections in their fixed order by run mode, the
// chosen reinforcement, the closing note, the section and material data and
// the legend of the flagged values.
#pragma once

#include <cstdio>

struct BauteilEinachsig;

// Writes the body into the open output document after the title block; a
// null stream writes nothing.
void Write_Berichtsinhalt_Einachsig(FILE* stream, BauteilEinachsig* bauteil);
