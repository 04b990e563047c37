// Annotation symbols: bold text, level signs (also with ground lines), a
// pair of axis arrows and a single arrow with a base tick.  Positions are
// drawing units; the size factor f, arrow sizes and text heights are output
// units.  The symbols follow the block orientation (x running right to left,
// y mirrored).
#pragma once

void Draw_Grafik_Text_Bold(double x, double y, const char* text);
void Draw_Grafik_Level_Marker(double x, double y, const char* text, int filled, double f);
void Draw_Grafik_Level_Marker_Ground(double x, double y, const char* text, double f);
// Two arrows of length size: along angle (radians) with label, and at
// angle + 90 degrees with label2.
void Draw_Grafik_Arrow(double x, double y, const char* label, const char* label2, double size,
                       double angle);
void Draw_Grafik_Single_Arrow(double x, double y, double length, double angle, const char* text);
