// Steel at a tension edge, minimum shear reinforcement, bar sets and the
// bridge-code minimums (ZTV-K 96, DIN-Fachbericht 102, DS 804).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "prestressed/crosssection/bewehrung_nachweis.h"
#include "querschnitt_hilfen.h"

namespace {

NachweisLage Lage(double As, double c)
{
    NachweisLage l{};
    for (double& a : l.As) a = As;
    l.c = c;
    return l;
}

TEST(BewehrungZugrand, RectangleLayersDepthAndEdges)
{
    Nachweisquerschnitt q{};
    q.typ = QTYP_RECHTECK;
    const Nachweisumriss u = querschnitt_hilfen::Rechteck();
    NachweisLage l[6] = {Lage(5, 3), Lage(1, 3), Lage(4, 3), Lage(1, 3), Lage(2, 8), Lage(0.0005, 2)};
    double A, a;
    // Layers 0 (3 cm, 5 cm²) and 4 (8 cm, 2 cm²) within 10 cm of edge 0.
    Sum_Bewehrung_Zugrand(&q, &u, l, 6, 0, 0, 10, &A, &a);
    EXPECT_NEAR(A, 7.0, 1e-12);
    EXPECT_NEAR(a, 31.0 / 7, 1e-12);
    // Exactly at the depth counts; 0.0005 cm² does not.
    Sum_Bewehrung_Zugrand(&q, &u, l, 6, 0, 0, 8, &A, &a);
    EXPECT_NEAR(A, 7.0, 1e-12);
    Sum_Bewehrung_Zugrand(&q, &u, l, 6, 2, 0, 10, &A, &a);
    EXPECT_NEAR(A, 4.0, 1e-12);
    Sum_Bewehrung_Zugrand(&q, &u, l, 6, 4, 0, 10, &A, &a);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(a, 0.0);
    // A layer array shorter than the table counts only what it has.
    Sum_Bewehrung_Zugrand(&q, &u, l, 2, 0, 0, 10, &A, &a);
    EXPECT_NEAR(A, 5.0, 1e-12);
}

TEST(BewehrungZugrand, CircleRingWithinHalfTheRadius)
{
    using std::numbers::pi;
    Nachweisquerschnitt q{};
    q.typ = QTYP_KREIS;
    const Nachweisumriss u = querschnitt_hilfen::Kreis(200);  // R = 100
    NachweisLage l[2] = {Lage(60, 10), Lage(0, 0)};
    double A, a;
    Sum_Bewehrung_Zugrand(&q, &u, l, 2, 0, 0, 0, &A, &a);
    // r = 90, depth into the ring 40: theta = 4 asin(sqrt(40/180)).
    const double th = 4 * std::asin(std::sqrt(40.0 / 180));
    EXPECT_NEAR(A, 60 * th / (2 * pi), 1e-12);
    EXPECT_NEAR(a, 60 * 90 * std::sin(th / 2) / pi / A, 1e-9);
    // A cover of R/2 or more: no steel within R/2 of the edge (no NaN).
    l[0].c = 50;
    Sum_Bewehrung_Zugrand(&q, &u, l, 2, 0, 0, 0, &A, &a);
    EXPECT_EQ(A, 0.0);
    l[0].c = 70;
    Sum_Bewehrung_Zugrand(&q, &u, l, 2, 0, 0, 0, &A, &a);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(a, 0.0);
}

TEST(Mindestschubbewehrung, Table29PrestressedChordAndSlabFactor)
{
    const double alpha = std::numbers::pi / 2;
    EXPECT_NEAR(Calc_Mindestschubbewehrung(16, 40, alpha, false), 2.44, 1e-12);
    EXPECT_NEAR(Calc_Mindestschubbewehrung(50, 40, alpha, false), 1.31 * 4, 1e-12);
    EXPECT_NEAR(Calc_Mindestschubbewehrung(12, 40, alpha, false), 0.51 * 4, 1e-12);
    // DIN 1045-1, 13.2.3 (5): 1.6 times for a prestressed tension chord.
    EXPECT_NEAR(Calc_Mindestschubbewehrung(16, 40, alpha, true), 1.6 * 2.44, 1e-12);
    EXPECT_NEAR(Calc_Mindestschubbewehrung(16, 40, std::numbers::pi / 4, false), 2.44 * std::sqrt(0.5), 1e-12);
    // 13.3.3 (2): from 1.0 at b/h = 4 down to 0.6 at 5 (4.5: 0.8), none from 5.
    EXPECT_EQ(Get_Plattenfaktor_Mindestschubbewehrung(3.9), 1.0);
    EXPECT_EQ(Get_Plattenfaktor_Mindestschubbewehrung(4.0), 1.0);
    EXPECT_NEAR(Get_Plattenfaktor_Mindestschubbewehrung(4.25), 0.9, 1e-12);
    EXPECT_NEAR(Get_Plattenfaktor_Mindestschubbewehrung(4.5), 0.8, 1e-12);
    EXPECT_EQ(Get_Plattenfaktor_Mindestschubbewehrung(5.0), 0.0);
}

TEST(LageFlaeche, SpacingOrAreaGiven)
{
    double A = 0, s = 20;
    Calc_Lage_Flaeche(LAGE_ABSTAND_GEGEBEN, &A, &s, 1.0, 2);  // 10 mm at 20 over 1 m
    EXPECT_NEAR(A, 100 * 0.785 / 20, 1e-12);
    s = 0.005;
    Calc_Lage_Flaeche(LAGE_ABSTAND_GEGEBEN, &A, &s, 1.0, 2);
    EXPECT_EQ(A, 0.0);
    A = 7.85;
    s = 99;
    Calc_Lage_Flaeche(LAGE_FLAECHE_GEGEBEN, &A, &s, 1.0, 2);
    EXPECT_NEAR(s, 10.0, 1e-12);
    A = 7.85;
    Calc_Lage_Flaeche(LAGE_FLAECHE_GEGEBEN, &A, &s, 0.0005, 2);  // shorter than 0.1 cm
    EXPECT_EQ(A, 0.0);
    EXPECT_NEAR(s, 10.0, 1e-12);  // spacing unchanged
    A = 3;
    s = 20;
    Calc_Lage_Flaeche(LAGE_ABSTAND_GEGEBEN, &A, &s, 1.0, 99);    // index outside the bar table
    EXPECT_EQ(A, 0.0);
}

TEST(Brueckennormen, RowsOfZTVK96DS804AndFB102)
{
    struct Fall {
        const char* name;
        bool fb102;
        int art;
        double wert, e, t;
        double soll, s_soll;
        int i_soll;
        const char* label;
    } const faelle[] = {
        // Road bridge, thin flange, mu = 0.08 %: 20 * 0.08 = 1.6 per metre -> 3.93.
        {"ZTV-K 96 raises", false, BRUECKE_STRASSE, 1.6, 1, 20, 3.93, 20, 2, "ZTV-K 96"},
        {"ZTV-K 96 below the value", false, BRUECKE_FUSS_RAD, 16.2, 1, 120, 16.2, 20, 2, "-"},
        // 1296 over G = 80 is 16.2 per metre: above every rule.
        {"over the width", false, BRUECKE_STRASSE, 1296, 80, 120, 1296, 20, 2, "-"},
        {"DS 804 t 25", false, BRUECKE_EISENBAHN, 1.6, 1, 25, 5.24, 15, 2, "DS 804, Abs 354B/C"},
        {"DS 804 t 30", false, BRUECKE_EISENBAHN, 1.6, 1, 30, 5.24, 15, 2, "DS 804, Abs 354B/C"},
        {"DS 804 t 40", false, BRUECKE_EISENBAHN, 1.6, 1, 40, 7.54, 15, 3, "DS 804, Abs 354B/C"},
        {"DS 804 t 60", false, BRUECKE_EISENBAHN, 1.6, 1, 60, 10.26, 15, 4, "DS 804, Abs 354B/C"},
        {"DS 804 scaled by e", false, BRUECKE_EISENBAHN, 80, 100, 60, 1026, 15, 4, "DS 804, Abs 354B/C"},
        {"e zero changes nothing", false, BRUECKE_EISENBAHN, 1.6, 0, 60, 1.6, 20, 2, "-"},
        {"FB 102 road", true, BRUECKE_STRASSE, 0, 1, 40, 3.93, 20, 2, "DIN FB 102"},
        {"FB 102 rail", true, BRUECKE_EISENBAHN, 0, 1, 40, 7.54, 15, 3, "DS 804, Abs 354B/C"},
    };
    for (const Fall& f : faelle) {
        double w = f.wert, s = 20;
        int i = 2;
        char label[32] = "-";
        if (f.fb102)
            Check_Mindestbewehrung_FB102(f.art, &w, f.e, f.t, &s, &i, label);
        else
            Check_Mindestbewehrung_Brueckennorm(f.art, &w, f.e, f.t, &s, &i, label);
        EXPECT_NEAR(w, f.soll, 1e-9) << f.name;
        EXPECT_EQ(s, f.s_soll) << f.name;
        EXPECT_EQ(i, f.i_soll) << f.name;
        EXPECT_EQ(std::string(label), f.label) << f.name;
    }
}

}  // namespace

namespace {

// DIN 4227-1, Table 4: mu = 0.08 / 0.09 / 0.10 / 0.11 % for B 25 / B 35 /
// B 45 / B 55, raised to ZTV-K 96 (road) or DS 804 (rail).
TEST(Normgrenzwerte, DIN4227Table4RowsAndBridgeCodes)
{
    Nachweisquerschnitt q{};
    q.typ = QTYP_RECHTECK;
    const Nachweisumriss r = querschnitt_hilfen::Rechteck(80, 120);
    double s, a;
    int i;
    char label[32];
    // Road bridge, B 35, prestressing steel low: the bottom face (D 4):
    // 80 1.5 120 0.09 = 1296, 16.2 per metre above 3.93.
    Get_Normgrenzwerte_Querschnitt(1, BRUECKE_STRASSE, 2, &q, r.y, r.z, r.n, 4, 0, label, &s, &i, &a);
    EXPECT_NEAR(a, 1296.0, 1e-9);
    EXPECT_STREQ(label, "DIN 4227, Tab 4");
    // A side (D 1, E 10): t mu = 120 0.09 = 10.8 per metre.
    Get_Normgrenzwerte_Querschnitt(1, BRUECKE_STRASSE, 2, &q, r.y, r.z, r.n, 1, 10, label, &s, &i, &a);
    EXPECT_NEAR(a, 10.8, 1e-9);
    // Every row of Table 4 on a 50 cm face (E 2, D 2: t mu), road bridge.
    const double mu[5] = {0, 0.08, 0.09, 0.10, 0.11};
    for (int g = 1; g <= 4; ++g) {
        Get_Normgrenzwerte_Querschnitt(1, BRUECKE_STRASSE, g, &q, r.y, r.z, r.n, 2, 2, label, &s, &i, &a);
        EXPECT_NEAR(a, std::fmax(120 * mu[g], 3.93), 1e-9) << g;
    }
    // Another grade index: only the bridge minimum remains.
    Get_Normgrenzwerte_Querschnitt(1, BRUECKE_STRASSE, 0, &q, r.y, r.z, r.n, 2, 2, label, &s, &i, &a);
    EXPECT_NEAR(a, 3.93, 1e-9);
    EXPECT_STREQ(label, "ZTV-K 96");
    // T-beam flanges: a thin road flange (20 cm, B 25): 1.6 -> 3.93.
    Nachweisumriss t = querschnitt_hilfen::Plattenbalken();
    Nachweisquerschnitt qt{};
    qt.typ = QTYP_PLATTENBALKEN;
    qt.Af[0] = qt.Af[1] = 20.0 * 130;
    Get_Normgrenzwerte_Querschnitt(1, BRUECKE_STRASSE, 1, &qt, t.y, t.z, t.n, 2, 2, label, &s, &i, &a);
    EXPECT_NEAR(a, 3.93, 1e-9);
    EXPECT_STREQ(label, "ZTV-K 96");
    // Rail bridge: 25 cm -> 5.24 (10 mm at 15), 40 -> 7.54 (12 mm), 60 -> 10.26 (14 mm).
    const double dicke[3] = {25, 40, 60}, soll[3] = {5.24, 7.54, 10.26};
    for (int k = 0; k < 3; ++k) {
        qt.Af[1] = dicke[k] * 130;
        Get_Normgrenzwerte_Querschnitt(1, BRUECKE_EISENBAHN, 1, &qt, t.y, t.z, t.n, 2, 3, label, &s, &i, &a);
        EXPECT_NEAR(a, soll[k], 1e-9) << k;
        EXPECT_EQ(s, 15.0);
        EXPECT_EQ(i, 2 + k);
        EXPECT_STREQ(label, "DS 804, Abs 354B/C");
    }
    // A flange narrower than 6 cm keeps the defaults and no label.
    t.y[0] = t.y[8] = t.y[9] = 125;
    Get_Normgrenzwerte_Querschnitt(1, BRUECKE_STRASSE, 1, &qt, t.y, t.z, t.n, 2, 2, label, &s, &i, &a);
    EXPECT_EQ(a, 2.51);
    EXPECT_EQ(s, 20.0);
    EXPECT_EQ(i, 2);
    EXPECT_STREQ(label, "");
}

}  // namespace
