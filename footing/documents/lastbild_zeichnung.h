// Additional load images on the footing slab: the check that every load
// acts on the footing, and the drawing of an image with the footing
// outline, the socket, the column and its loads.
#pragma once

#include "footing/model/fundament_lasten.h"

#include <cstdio>

// 1 when at least one load lies outside the base polygon (a load on an
// edge is inside), with one note per offending load through the message
// channel ("HINWEIS: ... liegt nicht innerhalb der Fundamentabmessungen.");
// 0 when all lie on the footing.  index: the image's position (printed + 1).
int Check_Zusatzlastbild_Lage(const Zusatzlastbild* bild, int index);

// One "#SHOWGRAFIC" block of the image at half the sketch scale.
void Draw_Zusatzlastbild(FILE* stream, const Zusatzlastbild* bild);
// The symbols of one load inside an open block (index from 0).
void Draw_Einzellast(double Q, double x, double y, int index);
void Draw_Linienlast(double q, double xa, double ya, double xe, double ye, int index);
// Crosses along a line load of that length at the drawing scale s.
int Calc_Linienlast_Kreuze(double laenge, double s);
