// The header of the stability chapter: the groundwater line only where the
// water lies less than five founding depths down, the buoyancy lines by
// where the water stands against the slab (none below the base), the
// dead load G and buoyancy F_A of the check run.
#include <gtest/gtest.h>

#include <string>

#include "footing/tests/fund_nachweis.h"
#include "slabtools/tests/fund_testdatei.h"

using StandsicherheitKopf = FundNachweis;

TEST_F(StandsicherheitKopf, GroundwaterAndBuoyancyLines)
{
    // 2 × 2 m slab 0.5 m thick, t = 1.0 m, soil γ_A = 18 above it.
    struct Fall {
        double t_w;
        bool wasserzeile;
        const char* auftrieb;  // the buoyancy line, or null for none
        double F_A;
    } faelle[] = {
        {0.2, true, "vollständig im Grundwasser", 4.0 * 0.5 * 10.0},   // water above the slab top
        {0.8, true, "teilweise im Grundwasser", 4.0 * 0.2 * 10.0},     // 0.2 m of the slab in the water
        {1.0, true, "teilweise im Grundwasser", 0.0},                  // at the base: F_A = A·0·10
        {3.0, true, nullptr, 0.0},                                     // below the base, within 5·t
        {5.0, false, nullptr, 0.0},                                    // 5·t: not printed
    };
    for (const Fall& c : faelle) {
        Standsicherheitsdaten d = Grundriss(SOHLE_RECHTECK, 2.0, 2.0, 1.0, c.t_w);
        d.gamma_A = 18.0;
        d.schichten = {Schicht("Sand", 20.0, 18.0, 10.0, 30.0, 0.0, 20000.0)};
        Testdatei out;
        ASSERT_EQ(Print_Standsicherheit_Kopf(out.get(), 1, &d, MELDUNGEN_NICHT_ERFUELLT), 0);
        const std::string s = out.Text();
        EXPECT_EQ(s.find("Grundwasserstand (unter OK Boden)  t\316\\w\316r = ") != std::string::npos, c.wasserzeile) << c.t_w;
        if (c.auftrieb) {
            EXPECT_NE(s.find(c.auftrieb), std::string::npos) << c.t_w;
        } else {
            EXPECT_EQ(s.find("im Grundwasser"), std::string::npos) << c.t_w;
        }
        // The quantities of the run the header printed from.
        Standsicherheitsgroessen g;
        Init_Standsicherheitsgroessen(nullptr, &d, 0, MELDUNGEN_NICHT_ERFUELLT, &g);
        EXPECT_NEAR(g.F_A, c.F_A, 1e-9) << c.t_w;
        // G = (A - A_St)·γ_A·h_A + γ_E·d·A = 4·18·0.5 + 25·0.5·4.
        EXPECT_NEAR(g.G, 36.0 + 50.0, 1e-9) << c.t_w;
    }
}
