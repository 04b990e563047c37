// Dimension lines and dimension chains: a dimension line between two points
// with extension lines, oblique ticks and a label; the labelled forms that
// turn a measured length into the label (centimetres below one metre,
// metres with two decimals above, a raised "5" for a half unit) and a
// dimension line with arrowheads.
//
// Points are drawing units; h and the other look sizes are output units.
#pragma once

#include "frame/ptr_array.h"

// position: -1 label beyond the first point, 0 centred, 1 beyond the second.
// Returns 0.0, or the lift 2.0 or 3.2 of a centred label that did not fit.
double Draw_Grafik_Dimension_Line(double x1, double y1, double x2, double y2, double h,
                                  const char* label, const char* label2, double fit,
                                  int position);
// Labelled with its own length, the drawing being in metres.
double Draw_Grafik_Dimension(double x1, double y1, double x2, double y2, double h);
// Labelled with length / g; place -2, -1, 0, 1 or 2.
double Draw_Grafik_Dimension_Value(double x1, double y1, double x2, double y2, double h,
                                   double g, int place);
// Open arrowheads at both ends, label above the middle, label2 below it (or
// in a gap of the line when label is empty).
void Draw_Grafik_Dimension_Arrows(double x1, double y1, double x2, double y2, const char* label,
                                  const char* label2);
