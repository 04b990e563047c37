// Printed documents of the punching check: the document after DIN 1045-1
// (with the sections of the punching reinforcement and the drawing of the
// verification sections beside each check) and the document after DIN 1045
// (7.88).  Both write into the open output document of the caller; they
// change no record except what the reinforcement print of the footing
// program stores in the global positions, and they fill the symbol,
// literature and message lists of the footing documents.
//
// Lengths of the records in m are printed in cm, areas in cm², stresses of
// the records in kN/m² in N/mm² (MN/m²).
#pragma once

#include <cstdio>

#include "punching/durchstanz_ergebnis.h"

// The document after DIN 1045-1 of the entries e[0] (and its partner for a
// column head with the case distinction).  Null stream: nothing.  The
// drawing beside each check uses the scale of Set_Durchstanz_Zeichenmassstab
// (or a scale that fits the sections when none is set).  1 when the
// document ends with "NACHWEIS NICHT MÖGLICH!", else 0.
int Print_Durchstanznachweis_DIN1045_1(FILE* f, double linker_rand, const DurchstanzGeometrie* g,
                                       const DurchstanzLasten* l, const DurchstanzParameter* p,
                                       const DurchstanzErgebnis1045_1* e);

// The document after DIN 1045 (7.88) of the entries e[0] (and its partner).
// Null stream: nothing.  1 when it ends with "keine Bemessung möglich!",
// else 0.
int Print_Durchstanznachweis_DIN1045(FILE* f, double linker_rand, const DurchstanzGeometrie* g,
                                     const DurchstanzLasten* l, const DurchstanzParameter* p,
                                     const DurchstanzErgebnis7_88* e);
