// Plane geometry on points, segments, lines, circles and polygons given as
// parallel arrays of doubles (y axis up: counter-clockwise = positive area).
//
// Tolerances: a value counts as zero within 1e-5; coordinates count as equal
// when their difference rounded to 5 decimals is 0.  Output arrays passed as
// `double*&` are heap blocks (malloc/realloc) grown by the routine and freed
// by the caller; a routine that finds nothing frees them and sets them to
// none.
//
// A library for the drawings and the footing geometry: the routines marked
// "offered" no program here calls yet.
#pragma once

// Transforms.
void Transform_Points(double x[], double y[], int n, double x0, double y0, double a, double s);
void Scale_Rotate_Move_Points(double x[], double y[], int n, double x0, double y0, double a,
                              double s);
void Transform_Points_Round(double x[], double y[], int n, double x0, double y0, double a,
                            double s, int ix[], int iy[]);  // offered
double Mirror_Coordinate(double v, double c);
void Mirror_Polygon_Y(int n, const double x[], const double y[], double c, double ox[],
                      double oy[]);
void Scale_Polygon_About_Centroid(int n, double x[], double y[], double f);  // offered
void Project_Points_On_Line(int n, double x[], double y[], double x1, double y1, double x2,
                            double y2);  // offered

// Angles, distances, extents.
double Calc_Segment_Angle(double x1, double y1, double x2, double y2);
double Calc_Point_Line_Distance(double px, double py, double x1, double y1, double x2,
                                double y2);
int Calc_Bounding_Box(int n, const double x[], const double y[], double& xmin, double& ymin,
                      double& xmax, double& ymax);

// Construction and offsets.
void Make_Rectangle_Points(double w, double h, double cx, double cy, double x[4], double y[4]);
int Make_Circle_Polygon(double r, double cx, double cy, int n, double x[], double y[]);
void Offset_Segment(double x[2], double y[2], double d);
void Offset_Segment_Points(double& x1, double& y1, double& x2, double& y2, double d);  // offered
void Offset_Polygon_Parallel(int n, double x[], double y[], double d);  // offered

// Clean-up and orientation.
void Orient_Polygon(int n, double x[], double y[], int ccw);
void Orient_Polygon_Clockwise(int n, double x[], double y[]);  // offered
void Orient_Polygon_Counterclockwise(int n, double x[], double y[]);

// Intersections.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& x, double& y);
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double& x, double& y);
int Intersect_Line_Segment(double& x, double& y, const double lx[2], const double ly[2],
                           const double sx[2], const double sy[2]);
int Intersect_Line_Circle(double cx, double cy, double r, const double lx[2], const double ly[2],
                          double ox[2], double oy[2]);
int Intersect_Segment_Circle(double cx, double cy, double r, const double sx[2],
                             const double sy[2], double ox[2], double oy[2]);  // offered
int Find_Polygon_Segment_Intersections(int n, const double x[], const double y[], int closed,
                                       double x1, double y1, double x2, double y2, double*& ox,
                                       double*& oy);
int Find_Polygon_Line_Intersections(int n, const double x[], const double y[], int closed,
                                    const double lx[2], const double ly[2], double*& ox,
                                    double*& oy);
int Clip_Polygon_By_Line(int n, const double x[], const double y[], const double lx[2],
                         const double ly[2], int& count, double*& ox, double*& oy);

// Containment and areas.
int Check_Point_In_Polygon(int n, const double x[], const double y[], double px, double py);
int Calc_Polygon_Overlap_Area(int n1, const double x1[], const double y1[], int n2,
                              const double x2[], const double y2[], double& area, double& width,
                              double& height);
double Calc_Polygon_Overlap_Area_Value(int n1, const double x1[], const double y1[], int n2,
                                       const double x2[], const double y2[]);  // offered
int Calc_Circle_Overlap(double r1, double r2, double d, double& area, double& width,
                        double& chord);
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
double Calc_Polyline_Length_Inside(int n, const double x[], const double y[], int m,
                                   const double px[], const double py[]);
