// Web widths of the shear check with the ducts taken off (DIN-Fachbericht
// 102, 4.3.2.4.2 (106)).
#include "prestressed/checks/stegbreiten.h"

#include <gtest/gtest.h>

#include <cmath>

#include "zonen_hilfen.h"

namespace {

struct Steg : ::testing::Test {
    zonen_hilfen::Handkontext h{QTYP_PLATTENBALKEN, 100.0, 14, 2};
    void SetUp() override { Web({20, 60, 60, 20}); }
    // Web corners top left, top right, bottom right, bottom left; 5 cm to the steel.
    void Web(std::initializer_list<double> y)
    {
        const double z[4] = {20, 20, 100, 100};
        int i = 0;
        for (double v : y) h.k->stege[0].y[i] = v, h.k->stege[0].z[i] = z[i], ++i;
        for (double& r : h.k->abgeleitet.rand) r = 5.0;
    }
    void Hohlrohr(int i, double z, int verbund, double phi = 8.0)
    {
        h.Spannglied(i, 1.0, 15.0, z, verbund);
        h.k->spannstahl.typen[i].b = phi;
        h.k->spannstahl.lagen[i].y = 40.0;
    }
    double Nenn(int* ergebnis = nullptr)
    {
        double nom, web, bw;
        const int r = Calc_Stegbreiten(*h.k, true, 0, 30.0, &nom, &web, &bw);
        if (ergebnis) *ergebnis = r;
        return nom;
    }
};

TEST_F(Steg, DuctsOfAParallelWebByBond)
{
    int r = -1;
    EXPECT_EQ(Nenn(&r), 40.0);
    EXPECT_EQ(r, STEGBREITEN_GUELTIG);
    Hohlrohr(0, 80.0, VERBUND_NACHTRAEGLICH);
    EXPECT_NEAR(Nenn(), 36.0, 1e-12);  // 40 - 0.5 * 8
    Hohlrohr(0, 80.0, VERBUND_OHNE);
    EXPECT_NEAR(Nenn(), 29.6, 1e-12);  // 40 - 1.3 * 8
    Hohlrohr(0, 80.0, VERBUND_SOFORTIG);
    EXPECT_EQ(Nenn(), 40.0);           // no duct
}

TEST_F(Steg, DuctLevelsCloseTogetherReduceEachOther)
{
    Hohlrohr(0, 80.0, VERBUND_NACHTRAEGLICH);
    Hohlrohr(1, 82.0, VERBUND_NACHTRAEGLICH);
    EXPECT_NEAR(Nenn(), 32.0, 1e-12);  // 40 - 4 - 4
    Hohlrohr(1, 90.0, VERBUND_NACHTRAEGLICH);
    EXPECT_NEAR(Nenn(), 36.0, 1e-12);
}

TEST_F(Steg, ATaperedWebHasItsNarrowestWidthInTheTensionZone)
{
    // 40 cm at the top, 30 cm at the bottom; sagging with h_bz = 30: the
    // zone boundary at 70 is 33.75 wide, the bottom 30; the web width is the
    // width at 5 cm above the bottom, 30.625.
    Web({20, 60, 55, 25});
    double nom, web, bw;
    EXPECT_EQ(Calc_Stegbreiten(*h.k, true, 0, 30.0, &nom, &web, &bw), STEGBREITEN_GUELTIG);
    EXPECT_NEAR(bw, 30.0, 1e-12);
    EXPECT_NEAR(web, 30.625, 1e-12);
    EXPECT_NEAR(nom, 30.625, 1e-12);
    EXPECT_NEAR(Get_Stegbreite_Tiefe(h.k->stege[0].y, h.k->stege[0].z, 70.0), 33.75, 1e-12);
    // Hogging: the zone reaches 30 cm below the top face, 10 cm into the web
    // (which starts at 20): 40 - 2 * 5 * 10 / 80 = 38.75.
    EXPECT_EQ(Calc_Stegbreiten(*h.k, false, 0, 30.0, &nom, &web, &bw), STEGBREITEN_GUELTIG);
    EXPECT_NEAR(bw, 38.75, 1e-12);
}

TEST_F(Steg, ANarrowWebIsRefused)
{
    Web({20, 24, 24, 20});
    int r = -1;
    (void)Nenn(&r);
    EXPECT_EQ(r, STEGBREITEN_NOMINAL_SCHMAL);
}

TEST(Stegbreiten, TheFullCircleWithoutTensionZoneTakesItsDiameter)
{
    zonen_hilfen::Handkontext h(QTYP_KREIS, 100.0, 2);
    h.k->umrisse[VARIANTE_FB102].y[0] = 50.0;
    h.k->umrisse[VARIANTE_FB102].n = 32;
    double nom, web, bw;
    EXPECT_EQ(Calc_Stegbreiten(*h.k, true, 0, 0.0, &nom, &web, &bw), STEGBREITEN_GUELTIG);
    EXPECT_NEAR(nom, 100.0, 1e-9);
    EXPECT_NEAR(bw, 100.0, 1e-9);
    // A zone of 20 cm: the chord 2 sqrt(20 (100 - 20)) = 80.
    (void)Calc_Stegbreiten(*h.k, true, 0, 20.0, &nom, &web, &bw);
    EXPECT_NEAR(bw, 80.0, 1e-9);
}

TEST(Stegbreiten, TheHollowCircleTakesOffTheChordOfItsHole)
{
    // D = 100, d_i = 60: at mid-depth 100 - 60 = 40 cm (twice the wall);
    // a zone of 30 cm reaches 10 cm into the hole: outer chord
    // 2 sqrt(30 * 70) = 91.65, inner chord 2 sqrt(10 * 50) = 44.72 -> 46.93.
    // A zone of 15 cm stays in the wall: the outer chord 2 sqrt(15 * 85) = 71.41.
    zonen_hilfen::Handkontext h(QTYP_KREIS, 100.0, 2);
    h.k->umrisse[VARIANTE_FB102].y[0] = 50.0;
    h.k->umrisse[VARIANTE_FB102].n = 32;
    h.k->querschnitte[VARIANTE_FB102].di = 60.0;
    const struct {
        double h_bz, b;
    } faelle[] = {{0.0, 40.0}, {30.0, 2.0 * std::sqrt(30.0 * 70.0) - 2.0 * std::sqrt(10.0 * 50.0)},
                  {15.0, 2.0 * std::sqrt(15.0 * 85.0)}, {70.0, 2.0 * std::sqrt(30.0 * 70.0) - 2.0 * std::sqrt(10.0 * 50.0)}};
    for (const auto& f : faelle) {
        double nom, web, bw;
        EXPECT_EQ(Calc_Stegbreiten(*h.k, true, 0, f.h_bz, &nom, &web, &bw), STEGBREITEN_GUELTIG) << f.h_bz;
        EXPECT_NEAR(nom, f.b, 1e-9) << f.h_bz;
        EXPECT_NEAR(web, f.b, 1e-9) << f.h_bz;
        EXPECT_NEAR(bw, f.b, 1e-9) << f.h_bz;
    }
}

}  // namespace
