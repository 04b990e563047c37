// Taking a section outline apart along a straight line: the part of a
// standard bridge outline (rectangle, T-beam, I-beam) below a horizontal cut
// with the width at the cut, and the split of any outline by any line into
// the sub-polygons on either side.
#pragma once

// Part of the outline of a rectangle (type 0, 4 points), T-beam (1, 10
// points) or I-beam (2, 12 points) below the depth h, into Yc/Zc (room for
// the outline's points + 2), and the width at the cut.  Returns the number
// of points written; 1 for a cut at the top or bottom edge (the two points
// of that edge are written); 0 for another type or a cut below the section.
int Cut_Querschnittspolygon(int typ, double h, const double* Y, const double* Z, double* Yc, double* Zc,
                            double* breite);

inline constexpr int SCHNITTPUNKTE_MAX = 20;

enum Teilungsergebnis : int {
    TEILUNG_OK = 0,
    TEILUNG_ZU_WENIG_PUNKTE = 1,   // n < 3 or n >= capacity
    TEILUNG_KEIN_PLATZ = 2,        // n + crossings reached the capacity, or more than 20 crossings
    TEILUNG_KEIN_SCHNITT = 3,      // fewer than two crossings
    TEILUNG_NICHT_GESCHLOSSEN = 4, // a walk did not come back (self-intersecting outline)
};

// Splits the polygon (n points in y/z, arrays of `kapazitaet` entries) by the
// line through (ly[0], lz[0]), (ly[1], lz[1]).  The crossing points are
// appended behind the n input points, numbered along the line; the input
// points themselves are not changed.  Output: the number of sub-polygons,
// their signed sizes (negative for those on the negative side, which come
// first; room for SCHNITTPUNKTE_MAX + 2 entries) and one concatenated index
// array (room for kapazitaet + 2 SCHNITTPUNKTE_MAX entries): an index below
// n is an input point, n + k crossing k.  A point on the line counts as
// positive; the negative side lies at negative ordinates of the frame in
// which the line runs along the abscissa from its first point to its second.
[[nodiscard]] int Split_Polygon_By_Line(int n, int kapazitaet, double* y, double* z, const double ly[2],
                                        const double lz[2], int* anzahl, int* groessen, int* indizes);

// Appends one index and counts it in both counters.
void Append_Polygonindex(int index, int* indizes, int* gesamt, int* groesse);
