// Validity checks of the polygonal section: the coordinate tables (cm) and
// the model built from them (m), and the segment-crossing test all of them
// use.  Each check shows the first failure as a message and returns 1;
// 0 = valid.
#pragma once

#include "components/polygon/polygon_eingabe.h"

// 1 (initially): the table checks run in full and the editor's model check
// runs its detailed part; 0: the table checks only determine orientations.
extern int Datenpruefung;

// 1 when segment P1P2 crosses segment P3P4.  A crossing at the start point
// of either segment does not count, one at an end point does (tolerance
// 1e-6), so two consecutive edges of a chain never cross.
int Check_Strecken_Schnitt(double y1, double z1, double y2, double z2, double y3, double z3, double y4,
                           double z4);

// Outer boundary of n points (at most 256 are looked at); *umkehrung := 1
// when it runs clockwise.
int Check_Aussenberandung(const double y[], const double z[], int n, int* umkehrung);
// The five openings (counts cut to 50); umkehrung[j] := 1 when opening j
// runs counter-clockwise.
int Check_Aussparungen(const double y[][POLYGON_PUNKTE_EINGABE], const double z[][POLYGON_PUNKTE_EINGABE],
                       const int anzahl[POLYGON_MAX_AUSSPARUNGEN], int umkehrung[POLYGON_MAX_AUSSPARUNGEN]);
// The 49 single-bar groups (counts cut to 50).
int Check_Einzelbewehrungsgruppen(const double y[][POLYGON_PUNKTE_EINGABE],
                                  const double z[][POLYGON_PUNKTE_EINGABE], const int anzahl[POLYGON_MAX_GRUPPEN]);
// The 49 line runs, open polylines (counts cut to 50).
int Check_Linienbewehrung(const double y[][POLYGON_PUNKTE_EINGABE], const double z[][POLYGON_PUNKTE_EINGABE],
                          const int anzahl[POLYGON_MAX_GRUPPEN]);
// Point openings (at most 256 are looked at).
int Check_Punktaussparungen(const double y[], const double z[], int n);

// The model of the header: areas, node total and, with the detailed flag,
// crossings and containment.  Stores `betonflaeche` (m²).
int Check_Polygonmodell(BauteilZweiachsig* kopf, int detailliert);
// The check of the input file, the key file and the component start:
// clears the flags beyond the openings, computes the derived values and
// runs the short model check.  A header whose counts lie outside their
// ranges is refused without a message.
int Check_Polygonquerschnitt(BauteilZweiachsig* kopf);
