// The soil profile of a footing position: the soil layers as a bar of
// alternating colours with their names and top levels, the ground line,
// the footing block at its embedment depth with its base level, and the
// groundwater level; one graphic block of the document.
#pragma once

#include "footing/model/projektdaten.h"

#include <cstdio>

// Levels are depths below the ground in m (positive downwards): groundwater
// t_w, embedment depth t (the footing base), slab height d, drawing depth T;
// P the height of the drawing on paper in cm (scale P / (T + 1.5) cm per
// m).  Layers whose top lies below T are not drawn; the last drawn layer
// reaches down to T.  -> 0 (1 without stream or with a depth T that gives
// no drawing: T + 1.5 not above 0).
int Draw_Bodenprofil(FILE* stream, int n, const Bodenschicht* schichten, double t_w, double t, double d, double T,
                     double P);
