// Load, section-cut and reinforcement-layer symbols: pointer arrows (with
// and without a text), point loads, line loads, moment arcs, a section-cut
// line, a labelled reinforcement layer, a hatched band along an edge and
// eight small plate symbols.  Positions are drawing units; angles radians.
#pragma once

// style 0 open head, 1 outlined head, 2 filled head (pen 55).
void Draw_Grafik_Pointer_Arrow(double x, double y, double angle, double length,
                               double headLength, double headWidth, int style);
void Draw_Grafik_Pointer_Arrow_Text(double x, double y, double angle, double length,
                                    double headLength, double headWidth, int style,
                                    double textHeight, const char* text);
void Draw_Grafik_Point_Load(double x, double y, double q, const char* text);
void Draw_Grafik_Line_Load(double x1, double y1, double x2, double y2, double q,
                           double textHeight, const char* text);
void Draw_Grafik_Moment_Arc(double x, double y, double r, double a1, double a2,
                            double headLength, double headWidth, int style, double textHeight,
                            const char* text);
void Draw_Grafik_Section_Cut(double x1, double y1, double x2, double y2, double d,
                             const char* label1, const char* label2);
// grade and diameter are indices into the grade and bar-diameter tables.
void Draw_Grafik_Bar_Layer(double x1, double y1, double x2, double y2, double s, int grade,
                           int diameter, double spacing, double area, double cover, double v,
                           int number);
// kind 0..3: side of the band (2 right-hand, 3 left-hand normal).
void Draw_Grafik_Hatched_Band(double x1, double y1, double x2, double y2, double w, int kind);
void Draw_Grafik_Plate_Symbol(int type, double size, double x, double y, double e);

// Bar diameters (mm) of the reinforcement-layer label, and the grade names.
extern const int kStabdurchmesser[10];
extern const char kStahlsorten[3][14];
