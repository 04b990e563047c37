// Drawing of the verification sections of a DIN 1045-1 punching check: a
// small plan of the loaded area with the slab or footing outline, the
// column or wall with its column head, the openings with the rays of their
// shadows, the critical (and reduced) perimeter, the rows of the punching
// reinforcement or the section of the bent-up bars, the outer perimeter and
// a legend.  Written as a graphic block into the output document (and into
// the plot file while one is open).
//
// Frame: the scale S (drawing units per metre of the member), frame width
// and height W = H = 5/S, margin m = 0.3/S; coordinates in metres from the
// frame's lower left corner.  Perimeters are drawn with the pieces their
// shape needs (one line per straight segment, chords of an arc within
// 0.02 mm of paper), with gaps exactly where they pass the shadow of an
// opening.
#pragma once

#include <cstdio>

#include "punching/durchstanz_ergebnis.h"

// The scale of the next drawings (the caller's frame); 0 or less: each
// drawing takes the scale at which its sections fill the frame.
void Set_Durchstanz_Zeichenmassstab(double S);
// The scale at which the sections of the entry fill the frame.
double Calc_Durchstanz_Zeichenmassstab(const DurchstanzGeometrie* g, const DurchstanzErgebnis1045_1* e);

// Mode 1 plain (title, outlines, critical and reduced perimeter), 0 with
// every section and the legend.  Null stream: nothing.
void Draw_Durchstanz_Nachweisschnitte(FILE* f, const DurchstanzGeometrie* g, const DurchstanzParameter* p,
                                      const DurchstanzErgebnis1045_1* e, int modus);

// One perimeter chain (points relative to the loaded area's centre, drawn
// about (xc, yc), x mirrored with the switch); segments of kind 2 are left
// out, the stretches in a shadow are not drawn.  Returns the number of
// pieces (lines) drawn.
int Draw_Rundschnitt_Kette(int n, const int* art, const Punkt2* anfang, const Punkt2* ende, const Punkt2* mitte,
                           int n_aussparungen, const double* anfangswinkel, const double* endwinkel, double xc,
                           double yc, int spiegeln);
// The two shadow rays of each opening from (xc, yc), of the given length,
// clipped to the frame 0..W x 0..H.
void Draw_Aussparung_Strahlen(int n, const double* anfangswinkel, const double* endwinkel, double xc, double yc,
                              double laenge);
