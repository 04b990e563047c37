// Forces on the footing slab and on parts of it: a load set moved to
// another point, the loads of one collective standing on a polygon (the
// column load when its point lies on the polygon, the point, line and area
// loads of the attached images with their factors, the dead load per area),
// their resultant for the whole base at a chosen point, and the moment and
// shear at a design section (the soil pressure of the gaping-joint model
// on the cut part, less the loads standing on it).
//
// Units: m, kN, kNm.  Load points: x, y in the plan, z the depth below the
// slab top (the base lies at z = slab thickness, the top of a socket at
// z = -its height).  Sign conventions of slabtools/bodenpressung.h:
// M_x = N·e_y, M_y = -N·e_x.
#pragma once

struct Lastkollektiv;
struct FundamentDaten;
struct FundamentLasten;

struct Lastsatz {
    double N, Hx, Hy, Mx, My, x, y, z;
};

// The four load sets of a collective by the checks they serve, in their
// order in Lastkollektiv::satz (and in the project file).
enum class Lastsatzart : int {
    STAHLBETONBEMESSUNG = 0,  // "Biegebemessung, Durchstanzen": slab, punching, socket
    GRUNDBRUCH_GLEITEN = 1,   // "Grundbr., Gleiten, Setzung, Auftrieb"
    KIPPEN_GESAMTLAST = 2,    // "Kippen bei Gesamtlast/Regelfallbem.": also the standard-case method
    KIPPEN_STAENDIG = 3,      // "Kippen bei ständiger Last"
};
constexpr int Satzindex(Lastsatzart satz) { return static_cast<int>(satz); }
// The caption of the set as the load sheet names it ("Grundbr., Gleiten,
// Setzung, Auftrieb").
const char* Get_Lastsatz_Bezeichnung(Lastsatzart satz);

// The set j (0..3) of a collective as a record.
Lastsatz Get_Lastsatz(const Lastkollektiv& lk, int j);

// L moved to (x1, y1, z1): Mx' = Mx - N (y1 - y) + Hy (z1 - z),
// My' = My + N (x1 - x) - Hx (z1 - z).
Lastsatz Verschiebe_Lastsatz(const Lastsatz& L, double x1, double y1, double z1);

// Resultant of the loads of set j of the collective on the polygon, plus
// the area load g over it; the images are looked up in `lasten`.  The
// point is the centre of the vertical loads (their first moments when
// |N| < 1e-5).  Horizontal forces and moments come from the column set.
Lastsatz Calc_Lasten_Polygon(int n, const double* x, const double* y, const Lastkollektiv& lk,
                             const FundamentLasten& lasten, int j, double g);

// The same for the whole base of the footing, moved to (x, y, z).
Lastsatz Calc_Lastresultierende(const FundamentDaten& f, double x, double y, double z, const Lastkollektiv& lk,
                                const FundamentLasten& lasten, int j, double g);

// Moment and shear (whole cut part) at the section through (x_s, y_s) in
// the direction alpha (radians), on the part away from the column centre
// (x_c, y_c), under set 0 and the area load g.  0 done; 1 no soil pressure
// (both outputs -1).  A positive moment: tension at the bottom.
[[nodiscard]] int Calc_Schnittgroessen_Schnitt(const FundamentDaten& f, double x_c, double y_c,
                                               const Lastkollektiv& lk, const FundamentLasten& lasten, double g,
                                               double x_s, double y_s, double alpha, double* moment, double* querkraft);

// Only the moment; -1e100 when no soil pressure was found.
double Calc_Schnittmoment(const FundamentDaten& f, double x_c, double y_c, const Lastkollektiv& lk,
                          const FundamentLasten& lasten, double g, double x_s, double y_s, double alpha);
