// Drawing conventions shared by the section printouts of the check document
// and of the bridge-section description: the drawing scale chosen from a
// fixed series, the graphic vocabulary (pens, line widths, patterns, text
// heights written into the open graphic block), and the symbols of
// reinforcing-steel layers, tendons and the axis arrow.
//
// Section coordinates are cm with z downwards; a drawing turns z upwards
// (z' = H - z).  The scale m is paper cm per section cm (m = 1/N for 1:N).
// Every drawing routine writes into the block opened with Begin_Showgrafic
// (graphics/grafik_writer.h) and relies on its scale.
#pragma once

#include <cstdio>

#include "prestressed/bridge/brueckenquerschnitt.h"
#include "prestressed/model/spannstahl.h"
#include "prestressed/crosssection/nachweisquerschnitt.h"

// The two scale series (denominators N), searched from the first entry.
inline constexpr int MASSSTAEBE_NACHWEIS = 28;
inline constexpr int MASSSTAEBE_BRUECKE = 31;
extern const double Massstabsreihe[MASSSTAEBE_NACHWEIS];
extern const double Massstabsreihe_Bruecke[MASSSTAEBE_BRUECKE];

// Which series a printout searches.
enum class Massstabsreihe_Art : int {
    Nachweis = 0,   // check documents
    Bruecke = 1,    // bridge-section description
};

// The chosen scale: index into its series, denominator N and m = 1/N.
struct Zeichenmassstab {
    int index;
    double N;
    double m;
};

// The first scale of the series at which a section b wide and h high
// (cm) fits the paper A_w by A_h (cm): 1/N <= min(A_w / b, A_h / h).  A
// section too large for every entry is drawn at the last (largest)
// denominator; a non-positive extent sets no limit.
Zeichenmassstab Find_Zeichenmassstab(Massstabsreihe_Art reihe, double b, double h, double A_w, double A_h);
// Denominator of an index of the series (the last one outside the range).
double Get_Massstab_Nenner(Massstabsreihe_Art reihe, int index);

// The graphic vocabulary, written into the open block as the viewer reads it.
void Write_Stift(int stift);                 // " 20  %d"
void Write_Linienbreite(double breite);      // " 6 %lf"
void Write_Texthoehe(double hoehe);          // " 13 %lf"
void Write_Linie_Punktiert();                // " 38 2 0.01 0.28 0"  dotted companion line
void Write_Linie_Gestrichelt();              // " 38 2 0.1 0.08 0"   dashed axis of a box girder
void Write_Grafik_Ende();                    // " -1"

// Paper sizes of the printouts (cm).
inline constexpr double LAGENBLASE_KLEIN = 0.34;   // layer numbers 1 to 9
inline constexpr double LAGENBLASE_GROSS = 0.42;   // from 10 on
// Bubble diameter (paper cm) of layer number k (1-based).
double Get_Lagenblase(int nummer);

// Reinforcing-steel layers first .. ende-1 of a check section, each with a
// positive area of the full section (variant 0).  The circle (typ 4) draws
// every layer as a numbered ring label: layer 0 at the top of the outer ring
// (z' = H - c), the others at the bottom of the inner ring (z' = H/2 -
// D_i/2 - c), x at y_0 (the axis); other types draw the layer line with its
// dotted companion and the numbered bubble at its middle, from (y1 + x0, H -
// z1 + y0) to (y2 + x0, H - z2 + y0).  H is the height (circle: the outer
// diameter), D_i the inner diameter, y_0 the y of outline point 0.
void Draw_Schlaffstahllagen(const NachweisLage* lagen, int erste, int ende, int typ, double H, double D_i,
                            double y_0, double m, double x0, double y0);
// The same (the line form) for the layers of a library section, each point
// moved by (dx + x0, dz + y0) after z' = H - z.
void Draw_Schlaffstahllagen_Bibliothek(const Schlaffstahllage* lagen, std::FILE* stream, int erste, int ende,
                                       double m, double x0, double y0, double dx, double dz, double H);

// Every tendon layer at (x0 + y, y_oben - z), once per tendon (once when
// the count is not positive), by the duct form of its type: 1 circle of
// diameter b, 2 oblong b by h, 3 rectangle b by h; other forms nothing.
// (x0, y_oben) is the drawn outline point 0 at the top of the section: the
// layers' z grows downwards from the top edge, as the section's outline,
// its section values and the prestressing-steel sheet take it.
void Draw_Spannglieder(const Spannstahldaten& sp, double x0, double y_oben);
// The tendon rings of a circular section of outer radius R around (cx,
// cy): layer i on the ring R - z_i, its n tendons (count truncated) spaced
// 360/n degrees from where the previous ring ended (the first at the top).
// Each tendon is a circle of diameter max(b, 1.0).
void Draw_Spannglieder_Kreis(const Spannstahldaten& sp, double R, double cx, double cy);
// Labelled arrow of `groesse` paper cm with its foot at (x, y) in direction
// `winkel` (radians), with a tick across the foot.
void Draw_Achsenpfeil(double x, double y, double groesse, double winkel, const char* text);
