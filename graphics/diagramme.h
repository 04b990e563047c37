// Value diagrams and diagram blocks: a filled diagram of up to 100 values
// over a band of the current block with a value scale, tick labels, an axis
// text and a title; and the end line of a graphic block.
#pragma once

#include <cstdio>


// Band (x1, y1)-(x2, y2); the run a0..a1 (only its length is used) along
// the band height.  Returns 1 when drawn, 0 when the input is rejected.
// All values equal: the first and the last are set to 0 (the caller's array
// changes).
int Draw_Grafik_Value_Diagram(double x1, double y1, double x2, double y2, double a0, double a1,
                              double values[], int count, const char* axisText,
                              const char* title, double o);
// The end line " -1" of a block.
void Write_Showgrafic_End();
