// Minimum crack reinforcement of check 311 (DIN 1045-1, 11.2.2, eq. 127 to 131).
#include "prestressed/checks/rissmindestbewehrung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zonen_hilfen.h"

namespace {

TEST(Rissmindestbewehrung, TensileStrengthSteelStressAndFactors)
{
    // f_ct,eff = f_ctm, at least 3.0 (11.2.2 (5)): C20 2.2 -> 3.0, C35 3.2, C40 3.5.
    const double f[][2] = {{17.0, 3.0}, {20.0, 3.0}, {35.0, 3.2}, {40.0, 3.5}};
    for (const auto& x : f) EXPECT_NEAR(Calc_fcteff_Riss(x[0]), x[1], 1e-12) << x[0];
    // Table 20 at f_ct,eff = 3.0, raised by sqrt(f_ct,eff / 3.0) above it.
    const double s[][3] = {{0.0, 3.0, 320.0}, {6.0, 3.0, 320.0}, {16.0, 3.0, 200.0}, {20.0, 2.5, 180.0},
                           {25.0, 3.0, 160.0}, {16.0, 3.5, 200.0 * std::sqrt(3.5 / 3.0)}};
    for (const auto& x : s) EXPECT_NEAR(Get_Stahlspannung_Grenzdurchmesser(x[0], x[1]), x[2], 1e-9) << x[0];
    const double k[][2] = {{20, 1.0}, {30, 1.0}, {55, 0.825}, {80, 0.65}, {150, 0.65}};
    for (const auto& x : k) EXPECT_NEAR(Calc_k_Hoehe(x[0]), x[1], 1e-12) << x[0];
    // Flange k_c (eq. 129) at least 0.5, at most 1.0.
    EXPECT_EQ(Calc_kc_Steg_Gurt(10.0, 30.0), 0.5);
    EXPECT_NEAR(Calc_kc_Steg_Gurt(30.0, 20.0), 0.5 * (1.0 + 10.0 / 30.0), 1e-12);
    EXPECT_EQ(Calc_kc_Steg_Gurt(0.0, 30.0), 1.0);
    // Web k_c (eq. 128): compression lowers it; tension of a part up to 1 m uses k1 = 2/3.
    EXPECT_NEAR(Calc_kc_Rechteck(-1.0, 3.2, 50.0), 0.4 * (1.0 - 1.0 / (1.5 * 3.2)), 1e-12);
    EXPECT_NEAR(Calc_kc_Rechteck(1.0, 3.2, 50.0), 0.4 * (1.0 + 1.0 / (2.0 / 3.0 * 3.2)), 1e-12);
    EXPECT_EQ(Calc_kc_Rechteck(1.0, 3.2, 0.0), 0.0);
}

// Rectangle 80 x 120, C35/45 (f_ct,eff 3.2), 20 cm² of 20 mm bars at 115.
// N = 0 and 1 MN/m² at the bottom: h_ct = 60, A_ct = 4800, k = 0.65 (h =
// 120), k_c = 0.4, sigma_s = 180 sqrt(3.2 / 3.0); rho_req = 0.8 * 0.65 * 0.4
// * 3.2 / sigma_s, rho_s = 20 / 4800.
struct Riss311 : ::testing::Test {
    zonen_hilfen::Rechteckkontext h{80.0, 120.0, 1};
    Mindestbewehrungsdaten d{};
    void SetUp() override
    {
        h.Lage(0, 10.0, 5.0, 5.0, 7);
        h.Lage(1, 20.0, 115.0, 115.0, 7);
    }
    void TearDown() override { Free_Mindestbewehrungsdaten(&d); }
    const Mindestbewehrungseintrag& Lauf(double N, double oben, double unten)
    {
        const double ecken[4] = {oben, oben, unten, unten};
        EXPECT_EQ(Calc_Mindestbewehrung_Riss(*h.k, 0, N, ecken, &d, KOMPONENTE_N, EXTREM_MAX, 2), 0);
        return d.eintraege[d.anzahl - 1];
    }
};

TEST_F(Riss311, TheTensionedBottomPartByHand)
{
    const Mindestbewehrungslage& l = Lauf(0.0, -3.0, 1.0).teil[1];
    const double ss = 180.0 * std::sqrt(3.2 / 3.0), rho = 0.8 * 0.65 * 0.4 * 3.2 / ss;
    EXPECT_NEAR(d.fct_eff, 3.2, 1e-12);
    EXPECT_NEAR(l.h_ct, 60.0, 1e-12);
    EXPECT_NEAR(l.A_ct, 4800.0, 1e-9);
    EXPECT_NEAR(l.k, 0.65, 1e-12);
    EXPECT_NEAR(l.k_c, 0.4, 1e-12);
    EXPECT_NEAR(l.sigma_s, ss, 1e-9);
    EXPECT_NEAR(l.As_erf, rho * 4800.0, 1e-9);
    EXPECT_NEAR(l.As_vorh, 20.0, 1e-12);
    EXPECT_NEAR(l.quote, rho / (20.0 / 4800.0), 1e-12);
    EXPECT_EQ(Get_Fehlende_Bewehrung(l), 0.0);
    EXPECT_EQ(std::string(l.name), "Unten            ");
    // The top is compressed by 3 MN/m²: nothing to do.
    EXPECT_EQ(d.eintraege[0].teil[0].A_ct, 0.0);
    EXPECT_EQ(d.eintraege[0].teil[0].quote, 0.0);
    // The utilisation reaches the record, so the check can fail.
    EXPECT_NEAR(d.wert, l.quote, 1e-12);
}

TEST_F(Riss311, WithoutSteelInTheZoneThePartFails)
{
    h.Lage(1, 0.0, 115.0, 115.0, 7);
    const Mindestbewehrungslage& l = Lauf(0.0, -3.0, 1.0).teil[1];
    EXPECT_NEAR(l.sigma_s, 320.0 * std::sqrt(3.2 / 3.0), 1e-9);  // no bars: the smallest diameter's stress
    EXPECT_GT(l.As_erf, 0.0);
    EXPECT_EQ(l.quote, 2.0);
    EXPECT_EQ(d.wert, 2.0);
    EXPECT_NEAR(Get_Fehlende_Bewehrung(l), l.As_erf, 1e-12);
}

TEST_F(Riss311, ASectionWhollyInTensionAndAnEdgeCompressedByLessThanOne)
{
    // N = 3840 kN: sigma_N = 4.0 > f_ct,eff, the whole height is in tension.
    const Mindestbewehrungslage& l = Lauf(3840.0, 2.0, 6.0).teil[1];
    EXPECT_NEAR(l.h_ct, 120.0, 1e-12);
    EXPECT_NEAR(l.A_ct, 9600.0, 1e-9);
    EXPECT_EQ(l.k_c, 1.0);
    // -0.9 MN/m² at the top still counts; -1.0 does not.
    EXPECT_GT(Lauf(0.0, -0.9, 1.0).teil[0].A_ct, 0.0);
    EXPECT_EQ(Lauf(0.0, -1.0, 1.0).teil[0].A_ct, 0.0);
}

}  // namespace
