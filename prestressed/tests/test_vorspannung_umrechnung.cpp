// The four prestress forms of a tendon row converted into each other.
#include <gtest/gtest.h>

#include <cmath>

#include "prestressed/model/spannstahlgesetze.h"
#include "prestressed/inputs/vorspannung_umrechnung.h"

namespace {

// Y1770 strand of 1.40 cm², fp01k 1500, gamma 1.15; P_zul 180 kN.
const Spannstahlgesetz G{195000.0, 1.4, 1500.0, 1770.0, 1.15, 180.0};

TEST(Vorspannform, EveryPairRoundTripsInBothBranches)
{
    for (double eps : {3.0, 6.0, 9.0, 20.0}) {
        double werte[5] = {0.0, eps, 0.0, 0.0, 0.0};
        for (int f = 2; f <= 4; ++f) ASSERT_EQ(Convert_Vorspannung(eps, 1, f, G, &werte[f]), Umrechnung_Status::OK);
        EXPECT_NEAR(werte[2], Calc_Spannkraft_aus_Dehnung(eps, G.E, G.A, G.fp01k, G.fpk, G.gamma), 1e-12);
        EXPECT_NEAR(werte[4], werte[2] / 180.0, 1e-12);
        for (int von = 1; von <= 4; ++von)
            for (int nach = 1; nach <= 4; ++nach) {
                double r = -1.0;
                ASSERT_EQ(Convert_Vorspannung(werte[von], von, nach, G, &r), Umrechnung_Status::OK);
                EXPECT_NEAR(r, werte[nach], 1e-9 * (1.0 + std::fabs(werte[nach]))) << eps << " " << von << nach;
            }
    }
}

TEST(Vorspannform, UnreachableStressAndMissingPermissibleForceKeepTheRow)
{
    double r = 7.5;
    // At and above fpk / gamma = 1539.13 N/mm² there is no prestrain.
    EXPECT_EQ(Convert_Vorspannung(1539.2, 3, 1, G, &r), Umrechnung_Status::UNERREICHBAR);
    EXPECT_EQ(Convert_Vorspannung(0.1 * 1.4 * 1600.0, 2, 3, G, &r), Umrechnung_Status::UNERREICHBAR);
    EXPECT_EQ(Convert_Vorspannung(1.3, 4, 1, G, &r), Umrechnung_Status::UNERREICHBAR);  // 234 kN > 215.5 kN
    // The ratio form without a permissible force divides nothing, either way.
    Spannstahlgesetz ohne = G;
    ohne.P_zul = 0.0;
    EXPECT_EQ(Convert_Vorspannung(5.0, 1, 4, ohne, &r), Umrechnung_Status::OHNE_P_ZUL);
    EXPECT_EQ(Convert_Vorspannung(0.7, 4, 1, ohne, &r), Umrechnung_Status::OHNE_P_ZUL);
    EXPECT_EQ(Convert_Vorspannung(std::nan(""), 1, 2, G, &r), Umrechnung_Status::UNGUELTIG);
    EXPECT_EQ(Convert_Vorspannung(5.0, 0, 2, G, &r), Umrechnung_Status::UNGUELTIG);
    EXPECT_DOUBLE_EQ(r, 7.5);
}

}  // namespace
