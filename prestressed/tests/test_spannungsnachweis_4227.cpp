// Stress check after DIN 4227-1 (checks 321 to 324): the governing concrete
// stresses of the section against the admissible stresses of Table 9.
#include "prestressed/checks/spannungsnachweis_4227.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kit/meldung.h"
#include "frame/orvi.h"

namespace {

struct Punkt {
    NachweiskontextPtr k = Create_Nachweiskontext();
    Spannungsnachweis_4227 d;
    ~Punkt() { Free_Spannungsnachweis_4227(&d); }
    void Umriss(int v, std::initializer_list<std::pair<double, double>> p)
    {
        Nachweisumriss& u = k->umrisse[v];
        u.n = 0;
        for (const auto& [y, z] : p) u.y[u.n] = y, u.z[u.n] = z, ++u.n;
    }
    int Extrem(int nr, const double ecken[4], int klasse, int voll)
    {
        return Calc_Spannungsnachweis_4227(*k, nr, d.anzahl, KOMPONENTE_ECKE1, EXTREM_MIN, 3, &d, ecken, klasse,
                                           voll);
    }
};

// A rectangle 40 x 80 cm with the tendons at the bottom (edge 2).
void Rechteck(Punkt* p)
{
    for (int v = 0; v < 3; ++v) {
        p->Umriss(v, {{0, 0}, {40, 0}, {40, 80}, {0, 80}});
        p->k->querschnitte[v].typ = QTYP_RECHTECK;
    }
    const double y[4] = {0, 40, 40, 0}, z[4] = {0, 0, 80, 80};
    for (int i = 0; i < 4; ++i) p->k->abgeleitet.ecke_y[i] = y[i], p->k->abgeleitet.ecke_z[i] = z[i];
    p->k->werte[1].art[0].ys = 20.0;
    p->k->werte[1].art[0].zs = 40.0;
    p->k->spannstahl.spannrand = 2;
}

TEST(Spannung4227, TableNineRowsAndClasses)
{
    struct Fall {
        int zeile, klasse;
        double wert;
    } faelle[] = {
        {1, 1, 8.0},  {2, 2, 14.0}, {8, 4, 22.0}, {9, 1, 0.0},  {11, 4, 0.0}, {12, 1, 0.6}, {27, 3, 0.0},
        {30, 1, 0.6}, {36, 4, 1.6}, {39, 2, 1.4}, {40, 2, 3.6}, {41, 2, 4.0}, {44, 4, 3.2},
    };
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(Get_Zulaessige_Spannung_4227(f.zeile, f.klasse), f.wert) << f.zeile;
    // A row or class outside the table ends the run.
    Orvi_Test_Set_Script_("ok\nok\nok\nok\n");
    for (auto [zeile, klasse] : {std::pair{0, 1}, {45, 1}, {1, 0}, {1, 5}})
        EXPECT_EQ(Run_Im_Laufrahmen([&] { return static_cast<int>(Get_Zulaessige_Spannung_4227(zeile, klasse)); }),
                  MELDUNG_ABBRUCHCODE);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("Spannungsnachweis 003"), std::string::npos);
}

TEST(Spannung4227, ClassZeroIsRefusedBeforeTheRun)
{
    struct Fall {
        int normfamilie, schalter, klasse;
        bool laeuft;
    } faelle[] = {
        {0, 1, 0, false}, {0, 1, 5, false}, {0, 1, -1, false}, {0, 1, 1, true},
        {0, 1, 4, true},  {0, 0, 0, true},  {1, 1, 0, true},
    };
    Orvi_Test_Set_Script_("ok\nok\nok\n");
    for (const Fall& f : faelle)
        EXPECT_EQ(Check_Betonklasse_4227_Lauf(f.normfamilie, f.schalter, f.klasse), f.laeuft) << f.klasse;
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("B 25 bis B 55"), std::string::npos);
}

TEST(Spannung4227, FullPrestressAdmitsNoTension)
{
    // 1.2^sigma: all corners -2.0 give 1.2^-2 = 0.694 (fulfilled); a corner
    // at +0.1 gives 1.2^0.1 = 1.018 (fails); exactly 0 is 1.0.
    Punkt p;
    Rechteck(&p);
    const double druck[4] = {-2.0, -2.0, -2.0, -2.0};
    ASSERT_EQ(p.Extrem(321, druck, 2, 1), 0);
    const Spannungseintrag_4227& e = p.d.eintraege[0];
    EXPECT_NEAR(e.eta[7], std::pow(1.2, -2.0), 1e-12);
    EXPECT_NEAR(e.quote, 0.69444444444, 1e-9);
    EXPECT_EQ(e.index, 7);
    EXPECT_NEAR(e.eta[0], 2.0 / 14.0, 1e-12);  // row 2, B 35
    EXPECT_NEAR(e.eta[3], 2.0 / 13.0, 1e-12);  // centroid, row 5
    EXPECT_EQ(e.eta[5], 0.0) << "rectangle: no given corner of the tendon edge";
    const double zug[4] = {-2.0, -2.0, 0.1, -2.0};
    ASSERT_EQ(p.Extrem(322, zug, 2, 1), 0);
    EXPECT_NEAR(p.d.eintraege[1].eta[9], std::pow(1.2, 0.1), 1e-12);
    EXPECT_GT(p.d.quote, 1.0);
    EXPECT_EQ(p.d.massgebend, 1);
    EXPECT_EQ(p.d.max_eintrag[9], 1);
    const double null[4] = {-1.0, -1.0, 0.0, -1.0};
    ASSERT_EQ(p.Extrem(323, null, 2, 1), 0);
    EXPECT_DOUBLE_EQ(p.d.eintraege[2].eta[9], 1.0);
}

TEST(Spannung4227, LimitedPrestressCheck324TakesRows39To41)
{
    // Corners (-5, -5, 1, 1): edges -5, -2, 1, -2; centroid -2.
    Punkt p;
    Rechteck(&p);
    const double s[4] = {-5.0, -5.0, 1.0, 1.0};
    ASSERT_EQ(p.Extrem(324, s, 2, 0), 0);
    const Spannungseintrag_4227& e = p.d.eintraege[0];
    EXPECT_DOUBLE_EQ(e.rand[0], -5.0);
    EXPECT_DOUBLE_EQ(e.rand[1], -2.0);
    EXPECT_DOUBLE_EQ(e.rand[2], 1.0);
    EXPECT_NEAR(e.schwerpunkt, -2.0, 1e-12);
    EXPECT_DOUBLE_EQ(e.spannrand, 1.0);
    EXPECT_NEAR(e.eta[7], -2.0 / 1.4, 1e-12);
    EXPECT_NEAR(e.eta[8], 1.0 / 3.6, 1e-12);
    EXPECT_NEAR(e.eta[9], 1.0 / 4.0, 1e-12);
    EXPECT_NEAR(e.eta[0], 5.0 / 14.0, 1e-12);
    EXPECT_NEAR(e.eta[4], -1.0 / 17.0, 1e-12);
    EXPECT_EQ(e.index, 0);
    EXPECT_NEAR(p.d.quote, 5.0 / 14.0, 1e-12);
}

TEST(Spannung4227, TBeamReevaluatesTheFlangeTipsOnTheEffectiveOutline)
{
    // Outline 1 has the flange tips at the effective width (y 20 and 180),
    // the corners sit at the full tips (y 0 and 200).  Plane through
    // (20, 0) -3, (180, 0) -1, (80, 100) 2: corner 1 -> -3.25, corner 2 ->
    // -0.75.  Centroid on outline 0 (tips 0, 200): -3 + 0.01 y + 0.042 z at
    // (100, 30) = -0.74.
    Punkt p;
    Nachweiskontext& k = *p.k;
    p.Umriss(0, {{0, 0}, {200, 0}, {200, 20}, {120, 20}, {120, 100}, {80, 100}, {80, 20}, {0, 20}});
    p.Umriss(1, {{20, 0}, {180, 0}, {180, 20}, {120, 20}, {120, 100}, {80, 100}, {80, 20}, {20, 20}});
    for (int v = 0; v < 3; ++v) k.querschnitte[v].typ = QTYP_PLATTENBALKEN;
    k.querschnitte[1].nTeile = 2;
    const double y[4] = {0, 200, 120, 80}, z[4] = {0, 0, 100, 100};
    for (int i = 0; i < 4; ++i) k.abgeleitet.ecke_y[i] = y[i], k.abgeleitet.ecke_z[i] = z[i];
    k.werte[1].art[0].ys = 100.0;
    k.werte[1].art[0].zs = 30.0;
    k.spannstahl.spannrand = 0;
    const double s[4] = {-3.0, -1.0, 2.0, 2.0};
    ASSERT_EQ(p.Extrem(321, s, 3, 0), 0);
    const Spannungseintrag_4227& e = p.d.eintraege[0];
    EXPECT_NEAR(e.rand[0], -2.0, 1e-12);
    EXPECT_NEAR(e.rand[1], 0.625, 1e-12);
    EXPECT_NEAR(e.rand[3], -0.625, 1e-12);
    EXPECT_NEAR(e.mittel_min, -3.125, 1e-12);
    EXPECT_NEAR(e.spannrand, -2.0, 1e-12);
    EXPECT_NEAR(e.spannrand_ecke, -3.25, 1e-12);
    EXPECT_DOUBLE_EQ(e.spannrand_gegeben, -3.0);
    EXPECT_NEAR(e.schwerpunkt, -0.74, 1e-12);
    // B 45, limited prestress, check 321: tension rows 36..38.
    const double eta[10] = {2.0 / 17.0, 3.125 / 16.0, 3.0 / 18.0, 0.74 / 15.0, 2.0 / 19.0,
                            3.0 / 18.0, 3.25 / 20.0, -0.74 / 1.4, 2.0 / 3.2,   2.0 / 3.6};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(e.eta[i], eta[i], 1e-12) << i;
    EXPECT_EQ(e.index, 8);
}

}  // namespace
