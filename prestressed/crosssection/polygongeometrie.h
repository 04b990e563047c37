// Small geometry of section outlines given as coordinate arrays: area and
// centroid, perimeter, intersection of straight lines, parallel offsets of
// segments and polygons, removal of repeated points, distance of a point
// from a line, regular polygons on a circle, circular segments and
// two-point interpolation.
//
// A polygon is y[], z[] with a count n, closed implicitly; a negative count
// is an open polyline of |n| points where an operation says so.  Operations
// that build or clean polygons take at most POLYGON_PUNKTE_MAX points.
// A magnitude below GEOMETRIE_TOLERANZ counts as zero; angles between
// operations in degrees.
#pragma once

inline constexpr double GEOMETRIE_TOLERANZ = 1e-5;
inline constexpr int POLYGON_PUNKTE_MAX = 99;

// Results of Calc_Polygon_Flaeche_Schwerpunkt.
enum Flaechenergebnis : int {
    FLAECHE_ZWEI_PUNKTE = 0,  // n = 2: all outputs 0
    FLAECHE_BERECHNET = 1,    // n >= 3 (or n <= 0: sums nothing)
    FLAECHE_EIN_PUNKT = 2,    // n = 1: centroid the point, area 0
};
// Absolute area and centroid; any output may be null.  With |2A| < 1e-5 the
// area output gets the sum 2A and the centroid stays 0.
int Calc_Polygon_Flaeche_Schwerpunkt(const double* y, const double* z, int n, double* ys, double* zs,
                                     double* A);
// Sum of all edges with the closing edge for 3 <= n <= 99, else 0.
double Calc_Polygon_Umfang(const double* y, const double* z, int n);

// Intersection of two lines through two points each: 1 found, 0 parallel,
// -1 collinear (nothing written).  t1, t2 (may be null): position along the
// first and the second segment (0 at its first point, 1 at its second).
int Calc_Geradenschnittpunkt_Parameter(double* y, double* z, const double ly1[2], const double lz1[2],
                                       const double ly2[2], const double lz2[2], double* t1, double* t2);
int Calc_Geradenschnittpunkt(double* y, double* z, const double ly1[2], const double lz1[2],
                             const double ly2[2], const double lz2[2]);
// Same with the two points of each line given one by one.
int Calc_Geradenschnittpunkt_Punkte(double* y, double* z, double ya, double za, double yb, double zb,
                                    double yc, double zc, double yd, double zd);

// Shifts a segment by d along (-sin phi, cos phi), phi its direction: a
// segment running in +y moves towards +z.  Nothing for |d| < 1e-5.
void Offset_Strecke(double* y1, double* z1, double* y2, double* z2, double d);
// Every edge of the polygon along its normal by d; corners at the
// intersections of neighbouring shifted edges (midpoint where they are
// parallel).  An open polyline (n < 0) keeps the shifted end points.
// |n| from 2 to 99, otherwise nothing changes.
void Offset_Polygon(double* y, double* z, int n, double d);
// Distance per edge (edge k takes d[k] of its first point).  Repeated
// points are merged first and take the new position of the point that
// stands for them.  flags[i] (may be null): 1 when the edge from point i
// keeps a length, 0 when point i was merged into the one before it (the
// edge is lost).  0 done, 1 refused (|n| outside 2..99).
int Offset_Polygon_Kantenweise(double* y, double* z, int n, const double* d, int* flags);

// Copies the points, leaving out each one that lies within 1e-5 in both
// coordinates of the input point before it.  |n| is taken; a count of 100
// or more copies nothing and reports 1.
void Remove_Doppelte_Polygonpunkte(const double* y, const double* z, int n, double* y_aus, double* z_aus,
                                   int* anzahl);
// The same, carrying a value per point and writing the map from input
// point to kept point.
void Remove_Doppelte_Polygonpunkte_Zuordnung(const double* y, const double* z, const double* v, int n,
                                             double* y_aus, double* z_aus, double* v_aus, int* anzahl,
                                             int* zuordnung);

// Distance >= 0 of (y, z) from the line through (y1, z1), (y2, z2).
double Calc_Abstand_Punkt_Gerade(double y1, double z1, double y2, double z2, double y, double z);
// r cos(phi - alpha) of the vector from (y0, z0) to (y, z); alpha in degrees.
double Calc_Projektion_Auf_Richtung(double y0, double z0, double y, double z, double alpha);

// n points on a circle of diameter D around (yc, zc), point k at the angle
// 90 + k 360/n degrees.  1, or 0 for n < 3, n > 99 or D < 0.1.
int Calc_Kreispolygon(int n, double D, double yc, double zc, double* y, double* z);
// Zone of depth h from the edge of a circle of radius R with an optional
// concentric hole Ri: area A, width s at its inner boundary, distance e of
// its centroid from the centre.  The part of the hole inside the zone is
// taken off, the whole hole once the zone reaches beyond it.  1, or 0
// (all 0) for h <= 0 or h >= 2R.
int Calc_Kreissegment(double R, double Ri, double h, double* A, double* s, double* e);

// y1 + (x - x1)(y2 - y1)/(x2 - x1), the mean for x2 == x1; no clamping.
double Interpolate_Zweipunkt(double x, double x1, double y1, double x2, double y2);

// max(w, 0).
inline double Get_Positiver_Wert(double w) { return w > 0.0 ? w : 0.0; }
