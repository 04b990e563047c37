// Design of a dapped beam end by a strut-and-tie model after one of five
// methods: the nib tie, the vertical (and inclined) suspension
// reinforcement, the anchorage of the tie in the beam, splitting stirrups,
// the strut, shear and bearing checks.
#pragma once

#include <cstdio>

#include "materials/werkstoffnormfamilie.h"
#include "special/ausklinkung.h"
#include "special/ausklinkung_daten.h"

// The label of a method for the document; "???" outside 0 ... 4.
const char* Get_Literatur_Ausklinkung(int verfahren);

// 0 complete; 1 when at least one error was found (messages in the list,
// which may be null).  The record's point of application is normalised first
// (Normalize_Ausklinkung_Zusatzwerte), as reading the input file does.
int Calc_Bemessung_Ausgeklinktes_Traegerende(BauteilAusgeklinktesTraegerende* a, FILE* fehlerliste);
int Calc_Ausklinkung_Stabwerk(Werkstoffnormfamilie normfamilie, AusklinkungsbemessungDaten* d, FILE* fehlerliste);
