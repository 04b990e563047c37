// The per-collective socket quantities: the column bars taken over by the
// socket, the design force B_h after DAfStb Heft 411 section 11 (hand values
// of its two eccentricity ranges), the vertical socket bars against the
// equilibrium of the box section, and the ties of the strut-and-tie model
// (hand values of T_v1, T_v2, T_h2 with the offset a).
#include "koecher_fall.h"

#include "footing/slab/querschnittsbemessung_fund.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FYD = 500000.0 / 1.15;  // BSt 500 S(A), DIN 1045-1, kN/m²

class KoecherBemessung : public KoecherFall {};

}  // namespace

// B_h by the relative eccentricity r = e/b_St (b_x = 0.4 m, N = 1000 kN):
//   r >= 0.67:     B_h = (|N| + 2|H| + Z_s) 0.53 (smooth) / 0.42 (keyed)
//   r < 0.67:      max(0.3 |N| (0.35 conical), (0.276 + 0.883 r)|N|) (smooth)
//                  max(0.4 |N|, (0.276 + 0.641 r)|N|) (keyed)
TEST_F(KoecherBemessung, DesignForceOfBothEccentricityRanges)
{
    struct Fall {
        int art;
        double wand_unten_x;  // 0.25 straight, 0.35 conical
        double My;
        double Bh;            // < 0: the high form with Z_s
        double faktor;
    } faelle[] = {
        {KOECHER_GLATT, 0.25, 300.0, -1.0, 0.53},     // r = 0.75
        {KOECHER_VERZAHNT, 0.25, 300.0, -1.0, 0.42},
        {KOECHER_GLATT, 0.25, 100.0, 496.75, 0.0},    // r = 0.25: (0.276 + 0.22075) 1000
        {KOECHER_VERZAHNT, 0.25, 100.0, 436.25, 0.0}, // (0.276 + 0.16025) 1000
        {KOECHER_GLATT, 0.25, 8.0, 300.0, 0.0},       // r = 0.02: 293.66 < 0.3 N
        {KOECHER_GLATT, 0.35, 8.0, 350.0, 0.0},       // conical walls: 0.35 N
        {KOECHER_VERZAHNT, 0.35, 8.0, 400.0, 0.0},    // 288.82 < 0.4 N
        {KOECHER_GLATT, 0.25, 268.0, -1.0, 0.53},     // r = 0.67 exactly: high form
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.My);
        koecherdaten.art = f.art;
        koecherdaten.wand_unten_x = f.wand_unten_x;
        const auto s = Lasten({{1000.0, 50.0, 0.0, 0.0, f.My}});
        ASSERT_EQ(Calc_Koecher_Vertikalbewehrung(1, s.data()), 0);
        const KoecherRichtung& x = koecherergebnisse.x;
        EXPECT_NEAR(x.e[0], f.My / 1000.0, 1e-12);
        // The tension layer of the column design holds the face bars and
        // the side bars of the tension half, A_s,St1 = A_s,St3 = 25.1 cm²:
        // the face's share k_A = 0.5, Z_s the whole layer A_s,St,Zug/k_A f_yd.
        EXPECT_NEAR(x.anteil_flaeche, 0.5, 1e-12);
        EXPECT_NEAR(x.Zs[0], 2.0 * x.As_Zug[0] * FYD, 1e-9);
        if (f.Bh < 0.0) {
            EXPECT_GT(x.Zs[0], 0.0);  // one face in tension
            EXPECT_NEAR(x.Bh[0], (1000.0 + 100.0 + x.Zs[0]) * f.faktor, 1e-9);
        } else {
            EXPECT_NEAR(x.Bh[0], f.Bh, 1e-9);
        }
        // Per wall side: B_h / 2 / f_yd,K.
        EXPECT_NEAR(x.erf_Ash[0], x.Bh[0] * 0.5 / FYD, 1e-12);
    }
}

TEST_F(KoecherBemessung, MinimaAndTheMomentAtTheFootingTop)
{
    koecherdaten.faktor_f = 1.2;
    const auto s = Lasten({{1000.0, 50.0, 20.0, 40.0, 300.0}});
    ASSERT_EQ(Calc_Koecher_Vertikalbewehrung(1, s.data()), 0);
    const KoecherErgebnisse& e = koecherergebnisse;
    // 0.3 % of h (t_o + t_u)/2: x 1.0 (0.25 + 0.35)/2, y 1.0 (0.25 + 0.30)/2.
    EXPECT_NEAR(e.x.min_Ash, 0.0009, 1e-12);
    EXPECT_NEAR(e.y.min_Ash, 0.000825, 1e-12);
    // Box B_x = 2 (0.15 + 0.25) + 0.4 = 1.2, B_y = 2 (0.10 + 0.25) + 0.4 = 1.1,
    // inner 1.2 - 0.7 = 0.5 and 1.1 - 0.6 = 0.5: 0.3 % of 1.32 - 0.25.
    EXPECT_NEAR(e.min_Asv, 0.00321, 1e-12);
    // (M_y - H_x h) f and (H_y h + M_x) f.
    EXPECT_NEAR(e.x.Md[0], 300.0, 1e-9);
    EXPECT_NEAR(e.y.Md[0], 72.0, 1e-9);
    // Vertical bars t_u - d1,K from the outer face (one leg).
    EXPECT_NEAR(e.x.a, 0.31, 1e-12);
    EXPECT_NEAR(e.y.a, 0.26, 1e-12);
}

// The box of direction x, h = 1.2 m, flanges 1.1 m wide and t = 0.35 m
// thick, the bars a = 0.31 m from the outer faces, N = 0, M = 300 kNm.  The
// tension wall's bars alone take the tension, the compressed wall's concrete
// the compression (its bars, at its inner face, are no tension layer): M =
// T (h - a - x_c) with the compression centroid x_c inside the flange and
// f_yd <= T/A <= 1.05 f_yd, so A f_yd (h - a - t) <= M <= 1.05 A f_yd (h - a):
// A f_yd >= 300/(1.05·0.89) = 321.0 kN (A >= 7.38 cm²; the free design gives
// 7.51 cm²).  The symmetric design that the smaller of the two designs took
// before counted the compressed wall's layer as a second tension layer: 5.72
// cm², 24 % less.
TEST_F(KoecherBemessung, VerticalBarsBalanceTheMomentOfTheBox)
{
    const auto s = Lasten({{1000.0, 0.0, 0.0, 0.0, 250.0}});
    ASSERT_EQ(Calc_Koecher_Vertikalbewehrung(1, s.data()), 0);
    const double Md = 250.0 * 1.2;
    const double Zug = koecherergebnisse.x.erf_Asv[0] * FYD;
    EXPECT_GE(Zug * 1.05 * (1.2 - 0.31), Md);
    EXPECT_LE(Zug * (1.2 - 0.31 - 0.35), Md);
    // Without moment nothing is needed.
    EXPECT_NEAR(koecherergebnisse.y.erf_Asv[0], 0.0, 1e-9);
}

TEST_F(KoecherBemessung, EccentricityMessageFromThreeDecimals)
{
    struct Fall {
        double My;
        bool meldung;
    } faelle[] = {{131.84, false}, {131.76, true}, {200.0, false}};  // r = 0.3296 / 0.3294 / 0.5
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.My);
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("ok\nok\n");
        const auto s = Lasten({{1000.0, 0.0, 0.0, 0.0, f.My}});
        ASSERT_EQ(Calc_Koecher_Vertikalbewehrung(1, s.data()), 0);
        EXPECT_EQ(Enthaelt(Transcript(), "erst ab"), f.meldung) << Transcript();
    }
}

// N = 0: no division by zero.  A moment without normal force has an
// unbounded eccentricity (the high form of B_h), no moment none.
TEST_F(KoecherBemessung, EccentricityWithoutNormalForce)
{
    EXPECT_EQ(Calc_Koecher_Exzentrizitaet(0.0, 0.0), 0.0);
    EXPECT_EQ(Calc_Koecher_Exzentrizitaet(-5.0, 0.0), 1.0e100);
    EXPECT_DOUBLE_EQ(Calc_Koecher_Exzentrizitaet(-50.0, 200.0), 0.25);
    const auto s = Lasten({{0.0, 30.0, 0.0, 0.0, 120.0}});
    ASSERT_EQ(Calc_Koecher_Vertikalbewehrung(1, s.data()), 0);
    const KoecherRichtung& x = koecherergebnisse.x;
    EXPECT_EQ(x.e[0], 1.0e100);
    EXPECT_TRUE(std::isfinite(x.Bh[0]));
    EXPECT_NEAR(x.Bh[0], (60.0 + x.Zs[0]) * 0.42, 1e-9);
    EXPECT_EQ(koecherergebnisse.y.e[0], 0.0);
    EXPECT_NEAR(koecherergebnisse.y.Bh[0], 0.0, 1e-12);
}

TEST_F(KoecherBemessung, ColumnBarsInTensionAndCompression)
{
    // A large moment: one face in tension, the other in compression, both
    // take the area of a face (the symmetric design).
    for (double My : {300.0, -300.0}) {
        const auto s = Lasten({{1000.0, 0.0, 0.0, 0.0, My}});
        ASSERT_EQ(Calc_Stuetzenbewehrung_Zug(1, s.data()), 0);
        const KoecherRichtung& x = koecherergebnisse.x;
        EXPECT_GT(x.As_St[0], 0.0);
        EXPECT_EQ(x.As_Zug[0], x.As_St[0]);
        EXPECT_EQ(x.As_Druck[0], x.As_St[0]);
        EXPECT_EQ(x.max_Zug, x.As_St[0]);
        // Direction y under pure compression within the concrete's capacity:
        // no bars, compression only.
        EXPECT_EQ(koecherergebnisse.y.As_St[0], 0.0);
        EXPECT_EQ(koecherergebnisse.y.As_Zug[0], 0.0);
        EXPECT_EQ(koecherergebnisse.y.max_Zug, -1.0);
    }
}

TEST_F(KoecherBemessung, MissingFaceBarsEndTheDesign)
{
    koecherdaten.As[2] = koecherdaten.As[3] = 0.0;
    const auto s = Lasten({{1000.0, 0.0, 0.0, 300.0, 0.0}});
    EXPECT_EQ(Calc_Koecher_Vertikalbewehrung(1, s.data()), 1);
    EXPECT_TRUE(Enthaelt(Transcript(), "Keine Stützenbewehrung zur Übertragung von Mx vorhanden")) << Transcript();
    EXPECT_TRUE(Gemeldet(MELDUNGEN_FEHLER, "Keine Stützenbewehrung zur Übertragung von Mx vorhanden"));
    // Without a moment about x the missing bars are not needed.
    Clear_Meldungsliste(MELDUNGEN_FEHLER);
    const auto t = Lasten({{1000.0, 0.0, 0.0, 0.0, 300.0}});
    EXPECT_EQ(Calc_Koecher_Vertikalbewehrung(1, t.data()), 0);
    EXPECT_EQ(Count_Meldungsliste(MELDUNGEN_FEHLER), 0);
}

// Strut-and-tie model, defaults: d1,St 0.05, j_x 0.15, d1,K 0.04, s_L 0.15,
// b 0.4, t_o,x 0.25, j_F 0.05, theta 45 degrees.
//   a = d1,St + j_x + d1,K (+ s_L/2 with two legs) = 0.24 (0.315)
//   z = max(0.9 (0.4 - 0.05), 0.4 - 0.1) = 0.315
//   a_w,x = 0.4 + 0.3 + 0.25 = 0.95, l_E = h + t - j_F
//   T_v1 = |H| l_E / a_w, T_v2 = F_s z / (a + z), T_h2 = T_v2 / tan 45
TEST_F(KoecherBemessung, TiesOfTheStrutAndTieModel)
{
    struct Fall {
        int block;
        double h, t;
        double a;
        int beine;
    } faelle[] = {{0, 1.0, 0.0, 0.315, 2}, {1, 0.05, 0.8, 0.24, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.block);
        koecherdaten.hoehe_oben = f.h;
        koecherdaten.tiefe_unten = f.t;
        // A stale count of legs from an earlier calculation does not count.
        koecherdaten.arbeitswert = 3 - f.beine;
        const auto s = Lasten({{1000.0, 80.0, 0.0, 300.0, 300.0}});
        ASSERT_EQ(Calc_Koecher_Stuetzenzugkraefte(1, s.data(), f.block), 0);
        EXPECT_EQ(koecherdaten.arbeitswert, f.beine);
        const KoecherRichtung& x = koecherergebnisse.x;
        EXPECT_NEAR(x.a, f.a, 1e-12);
        // The offset in y runs through the joint in y: d1,St + t_F,y + d1,K
        // (+ s_L/2) = 0.05 + 0.10 + 0.04 (+ 0.075) = 0.265 (0.19 for the
        // block), where the joint in x (0.15) gave 0.315 (0.24): T_v2,y =
        // F_s·0.315/(0.265 + 0.315) = 0.543 F_s instead of 0.5 F_s (+8.6 %).
        const KoecherRichtung& y = koecherergebnisse.y;
        EXPECT_NEAR(y.a, f.a - 0.05, 1e-12);
        EXPECT_GT(y.Zs[0], 0.0);
        EXPECT_NEAR(y.Tv2[0], y.Zs[0] * 0.315 / (f.a - 0.05 + 0.315), 1e-9);
        EXPECT_NEAR(x.z, 0.315, 1e-12);
        EXPECT_NEAR(x.aw, 0.95, 1e-12);
        const double H = f.block ? 0.0 : 80.0;
        EXPECT_EQ(x.H[0], H);
        EXPECT_NEAR(x.Th1[0], H, 1e-12);
        EXPECT_NEAR(x.Tv1[0], H * (f.h + f.t - 0.05) / 0.95, 1e-9);
        EXPECT_GT(x.Zs[0], 0.0);
        EXPECT_NEAR(x.Tv2[0], x.Zs[0] * 0.315 / (f.a + 0.315), 1e-9);
        EXPECT_NEAR(x.Th2[0], x.Tv2[0], 1e-9);
        EXPECT_NEAR(x.erf_Ash[0], (x.Th1[0] + x.Th2[0]) / FYD / 2.0, 1e-12);
        EXPECT_NEAR(x.erf_Asv[0], (x.Tv1[0] + x.Tv2[0]) / FYD, 1e-12);
        EXPECT_NEAR(x.Th2_fyd[0], x.Th2[0] / FYD, 1e-12);
    }
}

// The DBV model hangs the column's tension force F_s into the socket: the
// force of the whole tension layer of the column design, side bars
// included.  Column 0.4 x 0.4, A_s,St1 = A_s,St3 = 25.1 cm², d1,St = 0.05:
// the layer sits at a = (25.1 * 0.05 + 25.1 * (0.05 + 0.15/2)) / 50.2 =
// 0.0875 m; the design of 0.4 x 0.4 with c = 0.0875 under N = -1000 kN
// (compression), M = 300 kNm gives the layer A, and F_s = A f_yd (before:
// the face's share k_A A f_yd = A f_yd / 2).  Without side bars k_A = 1.
TEST_F(KoecherBemessung, ColumnTensionForceOfTheWholeLayer)
{
    const auto s = Lasten({{1000.0, 80.0, 0.0, 0.0, 300.0}});
    ASSERT_EQ(Calc_Koecher_Stuetzenzugkraefte(1, s.data(), 0), 0);
    double ao = 0.0, au = 0.0, eo = 0.0, eu = 0.0;
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(0.4, 0.4, 0.0875, 0.0875, &stuetzendaten.werkstoff, 1.5, 1.15, -1000.0,
                                                 300.0, Werkstoffnormfamilie::NEUE_NORMEN, 1, &ao, &au, &eo, &eu),
              0);
    const double A = std::max(ao, au);
    ASSERT_GT(A, 0.0);
    EXPECT_NEAR(koecherergebnisse.x.Zs[0], A * FYD, 1e-6);
    EXPECT_NEAR(koecherergebnisse.x.As_Zug[0], 0.5 * A, 1e-12);  // the face's share
    // Face bars only: the layer at d1,St = 0.05 is the face.
    koecherdaten.As[2] = koecherdaten.As[3] = 0.0;
    ASSERT_EQ(Calc_Koecher_Stuetzenzugkraefte(1, s.data(), 0), 0);
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(0.4, 0.4, 0.05, 0.05, &stuetzendaten.werkstoff, 1.5, 1.15, -1000.0,
                                                 300.0, Werkstoffnormfamilie::NEUE_NORMEN, 1, &ao, &au, &eo, &eu),
              0);
    EXPECT_NEAR(koecherergebnisse.x.anteil_flaeche, 1.0, 1e-12);
    EXPECT_NEAR(koecherergebnisse.x.Zs[0], std::max(ao, au) * FYD, 1e-6);
}

TEST_F(KoecherBemessung, StrutAngleOutsideItsRangeIsRefused)
{
    // No embedment either: h + t - j_F = 0 would turn T_v1 against H.
    koecherdaten.hoehe_oben = 0.0;
    koecherdaten.tiefe_unten = 0.05;
    const auto ohne = Lasten({{1000.0, 80.0, 0.0, 0.0, 300.0}});
    EXPECT_EQ(Calc_Koecher_Stuetzenzugkraefte(1, ohne.data(), 1), 1);
    EXPECT_TRUE(Gemeldet(MELDUNGEN_FEHLER, "Keine Einbindetiefe der Stütze im Köcher vorhanden"));
    koecherdaten.tiefe_unten = 0.8;
    for (double theta : {0.0, -10.0, 95.0}) {
        koecherdaten.strebenwinkel = theta;
        Clear_Meldungsliste(MELDUNGEN_FEHLER);
        const auto s = Lasten({{1000.0, 80.0, 0.0, 0.0, 300.0}});
        EXPECT_EQ(Calc_Koecher_Stuetzenzugkraefte(1, s.data(), 0), 1) << theta;
        EXPECT_EQ(Count_Meldungsliste(MELDUNGEN_FEHLER), 1);
    }
}

TEST_F(KoecherBemessung, OldCodeStrengthsAreBetaOver175)
{
    koecherdaten.betonnorm = Werkstoffnormfamilie::DIN1045_88;
    Init_Werkstoffauswahl(&koecherdaten.werkstoff, Werkstoffnormfamilie::DIN1045_88);
    Init_Werkstoffauswahl(&stuetzendaten.werkstoff, Werkstoffnormfamilie::DIN1045_88);
    const auto s = Lasten({{1000.0, 80.0, 0.0, 0.0, 300.0}});
    ASSERT_EQ(Calc_Koecher_Stuetzenzugkraefte(1, s.data(), 0), 0);
    const KoecherRichtung& x = koecherergebnisse.x;
    const double fyd = stuetzendaten.werkstoff.stahl_alt[0].beta_S / 1.75;
    EXPECT_NEAR(x.Zs[0], x.As_Zug[0] / 0.5 * fyd, 1e-6);  // k_A = 25.1/(25.1 + 25.1)
    EXPECT_NEAR(x.erf_Asv[0], (x.Tv1[0] + x.Tv2[0]) / (koecherdaten.werkstoff.stahl_alt[0].beta_S / 1.75), 1e-12);
}
