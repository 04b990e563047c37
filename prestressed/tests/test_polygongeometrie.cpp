// Geometry primitives, cutting and splitting of outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "prestressed/crosssection/polygongeometrie.h"
#include "prestressed/crosssection/umrissschnitt.h"
#include "querschnitt_hilfen.h"

namespace {

using std::numbers::pi;

TEST(PolygonFlaeche, SquareBothOrientationsLineAndShortCounts)
{
    const double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 1, 1};
    double ys = -1, zs = -1, A = -1;
    EXPECT_EQ(Calc_Polygon_Flaeche_Schwerpunkt(y, z, 4, &ys, &zs, &A), FLAECHE_BERECHNET);
    EXPECT_DOUBLE_EQ(A, 1.0);
    EXPECT_DOUBLE_EQ(ys, 0.5);
    EXPECT_DOUBLE_EQ(zs, 0.5);
    const double yr[4] = {0, 0, 1, 1}, zr[4] = {1, 0, 0, 1};  // reversed order
    EXPECT_EQ(Calc_Polygon_Flaeche_Schwerpunkt(yr, zr, 4, &ys, &zs, &A), FLAECHE_BERECHNET);
    EXPECT_DOUBLE_EQ(A, 1.0);
    EXPECT_DOUBLE_EQ(ys, 0.5);
    // Two points: zeros and 0; all points on a line: 1 with centroid 0.
    EXPECT_EQ(Calc_Polygon_Flaeche_Schwerpunkt(y, z, 2, &ys, &zs, &A), FLAECHE_ZWEI_PUNKTE);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(ys, 0.0);
    const double yl[3] = {0, 1, 2}, zl[3] = {0, 1, 2};
    EXPECT_EQ(Calc_Polygon_Flaeche_Schwerpunkt(yl, zl, 3, &ys, &zs, &A), FLAECHE_BERECHNET);
    EXPECT_EQ(ys, 0.0);
    EXPECT_EQ(zs, 0.0);
    EXPECT_EQ(Calc_Polygon_Flaeche_Schwerpunkt(y + 1, z + 1, 1, &ys, &zs, &A), FLAECHE_EIN_PUNKT);
    EXPECT_EQ(ys, 1.0);
    // Outputs may be absent.
    EXPECT_EQ(Calc_Polygon_Flaeche_Schwerpunkt(y, z, 4, nullptr, nullptr, &A), FLAECHE_BERECHNET);
    EXPECT_DOUBLE_EQ(Calc_Polygon_Umfang(y, z, 4), 4.0);
    EXPECT_EQ(Calc_Polygon_Umfang(y, z, 2), 0.0);
}

TEST(Geradenschnitt, ParallelCollinearPerpendicularAndParameters)
{
    const double a_y[2] = {0, 1}, a_z[2] = {0, 0};
    const double p_y[2] = {0, 1}, p_z[2] = {1, 1};
    const double k_y[2] = {2, 3}, k_z[2] = {0, 0};
    const double s_y[2] = {0, 0}, s_z[2] = {-1, 1};
    double y = 7, z = 7, t1 = 0, t2 = 0;
    EXPECT_EQ(Calc_Geradenschnittpunkt(&y, &z, a_y, a_z, p_y, p_z), 0);
    EXPECT_EQ(Calc_Geradenschnittpunkt(&y, &z, a_y, a_z, k_y, k_z), -1);
    EXPECT_EQ(y, 7.0);  // nothing written
    EXPECT_EQ(Calc_Geradenschnittpunkt(&y, &z, a_y, a_z, s_y, s_z), 1);
    EXPECT_NEAR(y, 0.0, 1e-15);
    EXPECT_NEAR(z, 0.0, 1e-15);
    // (0,0)-(4,4) against (0,4)-(4,0): the middle of both.
    const double d1y[2] = {0, 4}, d1z[2] = {0, 4}, d2y[2] = {0, 4}, d2z[2] = {4, 0};
    EXPECT_EQ(Calc_Geradenschnittpunkt_Parameter(&y, &z, d1y, d1z, d2y, d2z, &t1, &t2), 1);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_NEAR(t1, 0.5, 1e-12);
    EXPECT_NEAR(t2, 0.5, 1e-12);
}

TEST(PolygonOffset, SquareInwardsOutwardsAndRepeatedPoint)
{
    double y[4] = {0, 4, 4, 0}, z[4] = {0, 0, 4, 4};
    Offset_Polygon(y, z, 4, 1.0);
    const double ein_y[4] = {1, 3, 3, 1}, ein_z[4] = {1, 1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(y[i], ein_y[i], 1e-12) << i;
        EXPECT_NEAR(z[i], ein_z[i], 1e-12) << i;
    }
    double ya[4] = {0, 4, 4, 0}, za[4] = {0, 0, 4, 4};
    Offset_Polygon(ya, za, 4, -1.0);
    const double aus_y[4] = {-1, 5, 5, -1}, aus_z[4] = {-1, -1, 5, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ya[i], aus_y[i], 1e-12) << i;
        EXPECT_NEAR(za[i], aus_z[i], 1e-12) << i;
    }
    // A repeated point offsets as if it were absent; both get one position.
    double yd[5] = {0, 4, 4, 4, 0}, zd[5] = {0, 0, 0, 4, 4};
    const double d[5] = {1, 1, 1, 1, 1};
    int flags[5] = {};
    EXPECT_EQ(Offset_Polygon_Kantenweise(yd, zd, 5, d, flags), 0);
    EXPECT_NEAR(yd[1], 3.0, 1e-12);
    EXPECT_NEAR(zd[1], 1.0, 1e-12);
    EXPECT_EQ(yd[1], yd[2]);
    EXPECT_EQ(zd[1], zd[2]);
    EXPECT_NEAR(yd[4], 1.0, 1e-12);
    EXPECT_NEAR(zd[4], 3.0, 1e-12);
    // The edge from the repeated point has no length.
    const int soll[5] = {1, 0, 1, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flags[i], soll[i]) << i;
    // Counts outside 2..99 change nothing.
    double yn[2] = {0, 1}, zn[2] = {0, 0};
    Offset_Polygon(yn, zn, 100, 1.0);
    EXPECT_EQ(zn[0], 0.0);
}

TEST(DoppeltePunkte, KeptMappedAndBounded)
{
    const double y[5] = {0, 0.000001, 1, 1, 0}, z[5] = {0, 0, 0, 1, 0.000004};
    const double v[5] = {1, 2, 3, 4, 5};
    double ya[5], za[5], va[5];
    int n = 0, map[5];
    Remove_Doppelte_Polygonpunkte_Zuordnung(y, z, v, 5, ya, za, va, &n, map);
    EXPECT_EQ(n, 4);  // point 1 merged into 0; the last point is not compared with the first
    const int soll[5] = {0, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(map[i], soll[i]);
    EXPECT_EQ(va[1], 3.0);
    Remove_Doppelte_Polygonpunkte(y, z, -5, ya, za, &n);
    EXPECT_EQ(n, 4);
    std::vector<double> viele(100, 0.0);
    Remove_Doppelte_Polygonpunkte(viele.data(), viele.data(), 100, ya, za, &n);
    EXPECT_EQ(n, 1);
}

TEST(Abstand, PointLineAndProjection)
{
    EXPECT_NEAR(Calc_Abstand_Punkt_Gerade(0, 0, 10, 0, 3, -4), 4.0, 1e-12);
    EXPECT_NEAR(Calc_Abstand_Punkt_Gerade(0, 0, 1, 1, 1, 0), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(Calc_Projektion_Auf_Richtung(1, 1, 4, 5, 0.0), 3.0, 1e-12);
    EXPECT_NEAR(Calc_Projektion_Auf_Richtung(1, 1, 4, 5, 90.0), 4.0, 1e-12);
    EXPECT_EQ(Calc_Projektion_Auf_Richtung(1, 1, 1.000001, 1, 0.0), 0.0);
}

TEST(Kreis, PolygonSegmentAndInterpolation)
{
    double y[4], z[4];
    ASSERT_EQ(Calc_Kreispolygon(4, 2.0, 0, 0, y, z), 1);
    const double sy[4] = {0, -1, 0, 1}, sz[4] = {1, 0, -1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(y[i], sy[i], 1e-15);
        EXPECT_NEAR(z[i], sz[i], 1e-15);
    }
    EXPECT_EQ(Calc_Kreispolygon(4, 0.05, 0, 0, y, z), 0);
    EXPECT_EQ(Calc_Kreispolygon(2, 2.0, 0, 0, y, z), 0);
    double A, s, e;
    const double R = 3.0;
    ASSERT_EQ(Calc_Kreissegment(R, 0, R, &A, &s, &e), 1);
    EXPECT_NEAR(A, pi * R * R / 2, 1e-12);
    EXPECT_NEAR(s, 2 * R, 1e-12);
    EXPECT_NEAR(e, 4 * R / (3 * pi), 1e-12);
    // Half a ring: the hole's half is taken off.
    ASSERT_EQ(Calc_Kreissegment(R, 1.0, R, &A, &s, &e), 1);
    EXPECT_NEAR(A, pi * (R * R - 1.0) / 2, 1e-12);
    EXPECT_NEAR(s, 2 * R - 2.0, 1e-12);
    EXPECT_NEAR(e, (4 * R * R * R / 3 - 4.0 / 3) / (pi * (R * R - 1.0) / 2) / 2 * 1.0, 1e-12);
    // A zone beyond the hole takes the whole hole off: R = 2, Ri = 1, h = 3.5
    // is the full ring less the circle segment of depth 0.5 on the far side.
    ASSERT_EQ(Calc_Kreissegment(2.0, 1.0, 3.5, &A, &s, &e), 1);
    double Ar, sr, er;
    ASSERT_EQ(Calc_Kreissegment(2.0, 0.0, 0.5, &Ar, &sr, &er), 1);
    EXPECT_NEAR(A, pi * (4.0 - 1.0) - Ar, 1e-12);
    EXPECT_NEAR(s, sr, 1e-12);
    // Moments about the centre: the far segment at +er balances the zone at -e.
    EXPECT_NEAR(A * e, Ar * er, 1e-12);
    EXPECT_EQ(Calc_Kreissegment(R, 0, 0, &A, &s, &e), 0);
    EXPECT_EQ(Calc_Kreissegment(R, 0, 2 * R, &A, &s, &e), 0);
    EXPECT_EQ(A, 0.0);
    EXPECT_DOUBLE_EQ(Interpolate_Zweipunkt(5, 2, 10, 2, 20), 15.0);
    EXPECT_DOUBLE_EQ(Interpolate_Zweipunkt(5, 2, 10, 8, 20), 15.0);
    EXPECT_DOUBLE_EQ(Interpolate_Zweipunkt(14, 2, 10, 8, 20), 30.0);  // no clamping
}

TEST(Querschnittsschnitt, TBeamAtDepthsAndRectangle)
{
    using namespace querschnitt_hilfen;
    const Nachweisumriss t = Plattenbalken();
    double Y[14], Z[14], b = 0;
    // At the overall depth: the web bottom edge.
    EXPECT_EQ(Cut_Querschnittspolygon(QTYP_PLATTENBALKEN, 150, t.y, t.z, Y, Z, &b), 1);
    EXPECT_DOUBLE_EQ(b, 40.0);
    EXPECT_EQ(Cut_Querschnittspolygon(QTYP_PLATTENBALKEN, 151, t.y, t.z, Y, Z, &b), 0);
    EXPECT_EQ(Cut_Querschnittspolygon(QTYP_PLATTENBALKEN, 0, t.y, t.z, Y, Z, &b), 1);
    EXPECT_DOUBLE_EQ(b, 300.0);
    // In the web: the two cut points and points 5, 6.
    ASSERT_EQ(Cut_Querschnittspolygon(QTYP_PLATTENBALKEN, 100, t.y, t.z, Y, Z, &b), 4);
    EXPECT_DOUBLE_EQ(b, 40.0);
    EXPECT_DOUBLE_EQ(Y[0], 130.0);
    EXPECT_DOUBLE_EQ(Y[1], 170.0);
    EXPECT_DOUBLE_EQ(Z[2], 150.0);
    // In the haunch at z = 30: width between the haunch lines.
    ASSERT_EQ(Cut_Querschnittspolygon(QTYP_PLATTENBALKEN, 30, t.y, t.z, Y, Z, &b), 6);
    EXPECT_NEAR(b, 40.0 + 2 * 20.0 * (10.0 / 15.0), 1e-12);
    const Nachweisumriss r = Rechteck();
    EXPECT_EQ(Cut_Querschnittspolygon(QTYP_RECHTECK, 30, r.y, r.z, Y, Z, &b), 4);
    EXPECT_DOUBLE_EQ(b, 80.0);
    EXPECT_EQ(Cut_Querschnittspolygon(QTYP_HOHLKASTEN, 30, r.y, r.z, Y, Z, &b), 0);
}

// Area of sub-polygon j of a split result.
double Teilflaeche(const double* y, const double* z, const int* groessen, const int* indizes, int j)
{
    int anfang = 0;
    for (int k = 0; k < j; ++k) anfang += std::abs(groessen[k]);
    double py[64], pz[64];
    const int m = std::abs(groessen[j]);
    for (int k = 0; k < m; ++k) {
        py[k] = y[indizes[anfang + k]];
        pz[k] = z[indizes[anfang + k]];
    }
    double A = 0;
    Calc_Polygon_Flaeche_Schwerpunkt(py, pz, m, nullptr, nullptr, &A);
    return A;
}

TEST(PolygonTeilung, ConvexTouchingAndUShape)
{
    // Square 0..4 split by z = 1: the negative side (z < 1 in the line's
    // frame running in +y) first.
    double y[30] = {0, 4, 4, 0}, z[30] = {0, 0, 4, 4};
    const double ly[2] = {-1, 5}, lz[2] = {1, 1};
    int anzahl = 0, groessen[22], indizes[80];
    ASSERT_EQ(Split_Polygon_By_Line(4, 30, y, z, ly, lz, &anzahl, groessen, indizes), TEILUNG_OK);
    ASSERT_EQ(anzahl, 2);
    EXPECT_LT(groessen[0], 0);
    EXPECT_GT(groessen[1], 0);
    EXPECT_GE(indizes[0], 4);
    EXPECT_GE(indizes[-groessen[0] - 1], 4);
    EXPECT_NEAR(Teilflaeche(y, z, groessen, indizes, 0), 4.0, 1e-12);
    EXPECT_NEAR(Teilflaeche(y, z, groessen, indizes, 1), 12.0, 1e-12);
    EXPECT_EQ(y[0], 0.0);  // the input points are untouched
    EXPECT_EQ(z[2], 4.0);
    // A line touching one vertex only.
    const double ty[2] = {-2, 2}, tz[2] = {2, -2};
    EXPECT_EQ(Split_Polygon_By_Line(4, 30, y, z, ty, tz, &anzahl, groessen, indizes), TEILUNG_KEIN_SCHNITT);
    // U (legs up) cut by z = 1 through both legs: two legs above, the base below.
    double uy[30] = {0, 3, 3, 2, 2, 1, 1, 0}, uz[30] = {3, 3, 0, 0, 2, 2, 0, 0};
    ASSERT_EQ(Split_Polygon_By_Line(8, 30, uy, uz, ly, lz, &anzahl, groessen, indizes), TEILUNG_OK);
    ASSERT_EQ(anzahl, 3);
    int negativ = 0;
    double summe = 0;
    for (int j = 0; j < anzahl; ++j) {
        negativ += groessen[j] < 0;
        summe += Teilflaeche(uy, uz, groessen, indizes, j);
    }
    EXPECT_EQ(negativ, 2);  // the two legs lie at z < 1
    EXPECT_NEAR(summe, 7.0, 1e-12);
    EXPECT_NEAR(Teilflaeche(uy, uz, groessen, indizes, 2), 5.0, 1e-12);
    // Refusals: too few points, the capacity, more than 20 crossings.
    EXPECT_EQ(Split_Polygon_By_Line(2, 30, y, z, ly, lz, &anzahl, groessen, indizes), TEILUNG_ZU_WENIG_PUNKTE);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(Split_Polygon_By_Line(4, 4, y, z, ly, lz, &anzahl, groessen, indizes), TEILUNG_ZU_WENIG_PUNKTE);
    EXPECT_EQ(Split_Polygon_By_Line(4, 5, y, z, ly, lz, &anzahl, groessen, indizes), TEILUNG_KEIN_PLATZ);
    // A comb of 11 teeth has 22 crossings with a line through the teeth.
    double ky[80], kz[80];
    int n = 0;
    for (int t = 0; t < 11; ++t) {
        ky[n] = 2 * t; kz[n++] = 0;
        ky[n] = 2 * t + 1; kz[n++] = 0;
        ky[n] = 2 * t + 1; kz[n++] = 2;
        ky[n] = 2 * t + 2; kz[n++] = 2;
    }
    ky[n] = 22; kz[n++] = 3;
    ky[n] = 0; kz[n++] = 3;
    EXPECT_EQ(Split_Polygon_By_Line(n, 80, ky, kz, ly, lz, &anzahl, groessen, indizes), TEILUNG_KEIN_PLATZ);
}

}  // namespace
