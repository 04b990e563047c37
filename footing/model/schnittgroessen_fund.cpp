/*
 * Adds up the loads on the footing base, or on a part of it, and finds from them the bending
 * moment and shear force in a vertical section through the slab. A load set is a bundle of forces
 * and moments tied to a reference point, so sets must be moved to a common point before they are
 * compared or subtracted. For a section, the whole base first gives the soil pressure. The polygon
 * is then cut along the section line, and the loads on the cut-off part are taken from the
 * pressure under it.
 */
#include "footing/model/schnittgroessen_fund.h"

#include "slabtools/bodenpressung.h"
#include "footing/model/fundament_lasten.h"
#include "footing/model/projektdaten.h"
#include "frame/numerik.h"
#include "frame/polygon_integrale.h"
#include "graphics/polygon2d.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Heap arrays of the geometry routines, freed on every way out.
struct Heapfelder {
    // Null at the start, so the destructor's free does nothing when a routine leaves them unset. A
    // copy would free the same arrays twice.
    double* x = nullptr;
    double* y = nullptr;
    ~Heapfelder()
    {
        std::free(x);
        std::free(y);
    }
};

bool Auf_Polygon(int n, const double* x, const double* y, double px, double py)
{
    return Check_Point_In_Polygon(n, x, y, px, py) != 0;
}

}  // namespace

const char* Get_Lastsatz_Bezeichnung(Lastsatzart satz)
{
    switch (satz) {
    case Lastsatzart::STAHLBETONBEMESSUNG:
        return "Biegebemessung, Durchstanzen";
    case Lastsatzart::GRUNDBRUCH_GLEITEN:
        return "Grundbr., Gleiten, Setzung, Auftrieb";
    case Lastsatzart::KIPPEN_GESAMTLAST:
        return "Kippen bei Gesamtlast/Regelfallbem.";
    case Lastsatzart::KIPPEN_STAENDIG:
        return "Kippen bei ständiger Last";
    }
    return "";
}

// The values fill Lastsatz by position, so their order must match its fields. j is not checked
// here.
Lastsatz Get_Lastsatz(const Lastkollektiv& lk, int j)
{
    const double* s = lk.satz[j];
    return {s[LAST_N], s[LAST_HX], s[LAST_HY], s[LAST_MX], s[LAST_MY], s[LAST_X], s[LAST_Y], s[LAST_Z]};
}

// The forces stay as they are and the moments take up the lever arms. N = 100 moved from x = 0 to
// x = 0.5 raises My by 50; the same move in y lowers Mx by 50.
Lastsatz Verschiebe_Lastsatz(const Lastsatz& L, double x1, double y1, double z1)
{
    Lastsatz r = L;
    r.Mx = L.Mx - L.N * (y1 - L.y) + L.Hy * (z1 - L.z);
    r.My = L.My + L.N * (x1 - L.x) - L.Hx * (z1 - L.z);
    r.x = x1;
    r.y = y1;
    r.z = z1;
    return r;
}

Lastsatz Calc_Lasten_Polygon(int n, const double* x, const double* y, const Lastkollektiv& lk,
                             const FundamentLasten& lasten, int j, double g)
{
    Lastsatz r{};
    if (n < 3 || !x || !y) return r;
    const double A = Calc_Polygon_Area(n, x, y);
    // An area that rounds to zero at three decimals carries nothing, and the all-zero set is
    // returned.
    if (Runden_Dezimalstellen(A, 3) <= 0.0) return r;
    double xA, yA;
    Calc_Polygon_Centroid(n, x, y, &xA, &yA);
    double Sx = 0.0, Sy = 0.0;
    auto addiere = [&](double Q, double qx, double qy) {
        r.N += Q;
        Sx += Q * qx;
        Sy += Q * qy;
    };
    const Lastsatz s = Get_Lastsatz(lk, j);
    // The column load counts in full or not at all, depending on its point. It is the sole source
    // of horizontal forces and of explicit moments in the result.
    if (Auf_Polygon(n, x, y, s.x, s.y)) {
        addiere(s.N, s.x, s.y);
        r.Hx = s.Hx;
        r.Hy = s.Hy;
        r.Mx = s.Mx;
        r.My = s.My;
        r.z = s.z;
    }
    for (size_t i = 0; i < lk.bilder.size(); ++i) {
        const int pos = lk.bilder[i];
        if (pos < 0 || pos >= static_cast<int>(lasten.bilder.size())) continue;
        const Zusatzlastbild& bild = lasten.bilder[static_cast<size_t>(pos)];
        // A pattern without a factor for this load set counts with 0 and so drops out.
        const double f = i < lk.faktoren[j].size() ? lk.faktoren[j][i] : 0.0;
        for (const Einzellast& e : bild.einzellasten)
            if (Auf_Polygon(n, x, y, e.x, e.y)) addiere(f * e.Q, e.x, e.y);
        for (const Linienlast& l : bild.linienlasten) {
            Heapfelder p;
            const int k = Find_Polygon_Segment_Intersections(n, x, y, 1, l.xa, l.ya, l.xe, l.ye, p.x, p.y);
            const bool a_innen = Auf_Polygon(n, x, y, l.xa, l.ya);
            const bool e_innen = Auf_Polygon(n, x, y, l.xe, l.ye);
            double x1, y1, x2, y2;
            // Without a crossing the line load lies wholly inside or wholly outside, so testing
            // its start point is enough.
            if (k == 0) {
                if (!a_innen) continue;
                x1 = l.xa, y1 = l.ya, x2 = l.xe, y2 = l.ye;
            } else if (k == 1) {
                if (a_innen) {
                    x1 = l.xa, y1 = l.ya, x2 = p.x[0], y2 = p.y[0];
                } else if (e_innen) {
                    x1 = p.x[0], y1 = p.y[0], x2 = l.xe, y2 = l.ye;
                } else {
                    continue;
                }
            } else if (k == 2) {
                x1 = p.x[0], y1 = p.y[0], x2 = p.x[1], y2 = p.y[1];
            } else {
                continue;
            }
            // The loaded piece acts at its midpoint. With q = 10 from x = 0 to 4 and the polygon
            // edge at x = 3, 30 acts at x = 1.5 for a factor of 1.
            addiere(f * l.q * std::hypot(x2 - x1, y2 - y1), (x1 + x2) / 2.0, (y1 + y2) / 2.0);
        }
        if (bild.wert > 0.0) addiere(A * bild.wert * f, xA, yA);
    }
    addiere(A * g, xA, yA);
    // The vertical loads enter through the position of the resultant, not through Mx and My. 500
    // at x = 0 and 100 at x = 0.6 give Sx = 60, N = 600 and r.x = 0.1.
    if (std::fabs(r.N) >= 1.0e-5) {
        r.x = Sx / r.N;
        r.y = Sy / r.N;
    } else {
        r.x = Sx;
        r.y = Sy;
    }
    return r;
}

Lastsatz Calc_Lastresultierende(const FundamentDaten& f, double x, double y, double z, const Lastkollektiv& lk,
                                const FundamentLasten& lasten, int j, double g)
{
    const Lastsatz r = Calc_Lasten_Polygon(static_cast<int>(f.px.size()), f.px.data(), f.py.data(), lk, lasten, j, g);
    return Verschiebe_Lastsatz(r, x, y, z);
}

// Returns 1 if the soil pressure cannot be found; both results then stay at -1.0, so the return
// value must be tested first.
int Calc_Schnittgroessen_Schnitt(const FundamentDaten& f, double x_c, double y_c, const Lastkollektiv& lk,
                                 const FundamentLasten& lasten, double g, double x_s, double y_s, double alpha,
                                 double* moment, double* querkraft)
{
    *moment = *querkraft = -1.0;
    const int n = static_cast<int>(f.px.size());
    const Lastsatz T = Calc_Lastresultierende(f, x_c, y_c, f.dicke, lk, lasten, 0, g);
    // The part on the right of the directed line is the left part of the
    // reversed line; with the column on it the other side is taken.
    double P1x = x_s, P1y = y_s, P2x = x_s + std::cos(alpha), P2y = y_s + std::sin(alpha);
    Heapfelder teil;
    int m = 0;
    auto schneiden = [&]() {
        const double lx[2] = {P2x, P1x}, ly[2] = {P2y, P1y};
        Clip_Polygon_By_Line(n, f.px.data(), f.py.data(), lx, ly, m, teil.x, teil.y);
    };
    schneiden();
    // The part without the column is wanted. With alpha at 90 degrees and the column at x = 0, a
    // section at x = 0.3 keeps the side x > 0.3, while one at x = -0.3 is reversed to get x <
    // -0.3.
    if (m >= 3 && Auf_Polygon(m, teil.x, teil.y, x_c, y_c)) {
        std::swap(P1x, P2x);
        std::swap(P1y, P2y);
        schneiden();
    }
    // The line cuts nothing off, which is a valid result with zero forces.
    if (m < 3) {
        *moment = *querkraft = 0.0;
        return 0;
    }
    std::vector<double> bx(n), by(n), tx(m), ty(m);
    for (int i = 0; i < n; ++i) bx[i] = f.px[i] - x_c, by[i] = f.py[i] - y_c;
    for (int i = 0; i < m; ++i) tx[i] = teil.x[i] - x_c, ty[i] = teil.y[i] - y_c;
    double e0, c1, c2, E;
    // The pressure comes from the whole base, with the column centre as origin, the point to which
    // T was moved.
    if (Calc_Bodenspannungen(n, bx.data(), by.data(), T.N, T.Mx, T.My, &e0, &c1, &c2, &E) != 0) return 1;
    double F, M1, M2;
    Calc_Sohlpressung_Schnittgroessen(m, tx.data(), ty.data(), e0, c1, c2, E, &F, &M1, &M2);
    const double M1_ = M1 - F * (P1y - y_c), M2_ = M2 + F * (P1x - x_c);
    // Just the component about the section line counts. Shifting the reference point along the
    // line does not change it, so P1 may be either point after the swap.
    const double M_boden = std::fabs(M1_ * std::cos(alpha) + M2_ * std::sin(alpha));
    Lastsatz Lc = Calc_Lasten_Polygon(m, teil.x, teil.y, lk, lasten, 0, g);
    // If the column centre still counts as on the part, its load is taken out again. It is first
    // moved to the point of Lc, since moments can be subtracted only about the same point.
    if (Auf_Polygon(m, teil.x, teil.y, x_c, y_c)) {
        const Lastsatz s = Verschiebe_Lastsatz(Get_Lastsatz(lk, 0), Lc.x, Lc.y, Lc.z);
        Lc.N -= s.N;
        Lc.Hx -= s.Hx;
        Lc.Hy -= s.Hy;
        Lc.Mx -= s.Mx;
        Lc.My -= s.My;
    }
    // No horizontal force is left in Lc at this point, so the height 0.0 does not affect the
    // moments.
    Lc = Verschiebe_Lastsatz(Lc, P1x, P1y, 0.0);
    const double M_last = std::fabs(Lc.Mx * std::cos(alpha) + Lc.My * std::sin(alpha));
    *moment = M_boden - M_last;
    *querkraft = F - Lc.N;
    return 0;
}

double Calc_Schnittmoment(const FundamentDaten& f, double x_c, double y_c, const Lastkollektiv& lk,
                          const FundamentLasten& lasten, double g, double x_s, double y_s, double alpha)
{
    double m, q;
    // The failure marker lies far below real moments; callers must tell it apart from a result.
    if (Calc_Schnittgroessen_Schnitt(f, x_c, y_c, lk, lasten, g, x_s, y_s, alpha, &m, &q) != 0) return -1.0e100;
    return m;
}
