// The drawings of the five section types, shared by the check document and
// the bridge-section description: each opens the graphic block at its
// scale and draws the outline, the dimensions, the effective widths, the
// torsion section and the edge distances; the caller adds its layers and
// tendons and closes the block (" -1").
#pragma once

#include <cstdio>

#include "prestressed/documents/querschnittszeichnung.h"
#include "prestressed/documents/zeichnungshilfen.h"

// What every drawing takes: the outline (cm, z downwards), its height H
// (z' = H - z), the edge distances of the reinforcing-steel centroid (top,
// right, bottom, left) and the scale.
struct Zeichenrahmen {
    std::FILE* f;
    const double* y;
    const double* z;
    int n;
    double H;
    double e[4];
    Zeichenmassstab s;
};

// Rectangle: window (B + 1.5 N) x (H + 1.1 N), outline moved by (0.7 N,
// 0.8 N).  Returns the moved outline.
Zeichenumriss Zeichne_Rechteck(const Zeichenrahmen& r);

// Circle of outer diameter D = 2 y_0, inner diameter D_i (a core from 5 cm
// on), edge distances c0 (outer ring) and c1 (inner ring).  *kern tells
// whether the core was drawn.
Zeichenumriss Zeichne_Kreis(const Zeichenrahmen& r, double D_i, double c0, double c1, bool* kern);

// Effective flange widths of a flanged drawing.  The check document gives
// the effective section (its outline, cm, with its own height; points 0 and
// 1 end the top flange, I-beam points 7 and 6 the bottom flange), filled
// over the outline; the description gives the widths measured from the web
// corners (T-beam left, right; I-beam top left, top right, bottom left,
// bottom right) and shades the parts beyond them.
struct Flanschquelle {
    const double* wirksam_y;   // null: the description's form
    const double* wirksam_z;
    int wirksam_n;
    double wirksam_H;
    double breite[4];
};
// T-beam: window (b + 2.2 N) x max(H + 2.2 N, 2.5 N), moved by (1.4 N, 1.3 N).
Zeichenumriss Zeichne_Plattenbalken(const Zeichenrahmen& r, const Flanschquelle& q);
// I-beam: window (b + 2.5 N) x max(H + 3.9 N, 2.5 N), moved by (1.4 N +
// shift, 1.9 N); the shift (-y8 when y8 < 0) makes the bottom flange start
// at 0.
double Get_DoppelT_Verschiebung(const double* y);
Zeichenumriss Zeichne_DoppelT(const Zeichenrahmen& r, const Flanschquelle& q);

// Box girder halves: H is z_max, ymin the smallest y; webs as four corners
// (cm); widths of both webs (left, right, bottom; web 1 first) and the
// available widths in the same order.
struct Hohlkastendaten {
    double ymin;
    const double* steg_y[2];
    const double* steg_z[2];
    double wirksam[6];
    double vorhanden[6];
};
// The left half (web 1) at the scale of r; returns the moved outline (the
// caller draws layers 10..27 and tendons, then Zeichne_Hohlkasten_Achse).
Zeichenumriss Zeichne_Hohlkasten_Links(const Zeichenrahmen& r, const Hohlkastendaten& h);
// The right half (web 2), axis included; the caller draws layers 0..9 and
// 28..34 and tendons.
Zeichenumriss Zeichne_Hohlkasten_Rechts(const Zeichenrahmen& r, const Hohlkastendaten& h);
void Zeichne_Hohlkasten_Achse(const Zeichenumriss& u, double N);
// Width of the left half (left tip to the axis) and of the right half.
double Get_Hohlkasten_Halbbreite(const double* y, double ymin, int haelfte);
