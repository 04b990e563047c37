// Reinforcement ranks of the two-layer design.
#include <gtest/gtest.h>

#include "section/standardquerschnitt_raenge.h"

namespace {

Bewehrungsrang Rang(int anzahl, const double* z, const double* max)
{
    Bewehrungsrang r{};
    r.Anzahl = anzahl;
    r.f_y_Zug = r.f_y_Druck = 434782.6;
    r.E_s_Zug = r.E_s_Druck = 200000.0;
    r.k_Zug = r.k_Druck = 1.0;
    for (int i = 0; i < anzahl; ++i) {
        r.z[i] = z[i];
        r.As_max[i] = max[i];
    }
    return r;
}

Rangquerschnitt Rechteck()
{
    Rangquerschnitt q{};
    q.Teilanzahl = 1;
    q.Hoehe = 0.5;
    q.f_c = 20000;
    q.z_unten[0] = 0.5;
    q.b_Null[0] = 0.3;
    q.z_Bezug = 0.25;
    return q;
}

const Dehnungsgrenzen GRENZEN = {0.0, -3.5, -2.0, 25.0, 25.0, 2.1739, 2.0};

TEST(RaengeFuellen, RanksFillInOrderAndTheLastTakesTheRest)
{
    const double z[2] = {0.45, 0.40};
    const double max[2] = {1.0, 2.0};
    const Bewehrungsrang r = Rang(2, z, max);
    Rangergebnis e{};
    EXPECT_EQ(Fill_Bewehrung_Raenge(&e, &r, 1, 4.0, -3.5, 10.0), 0);
    EXPECT_EQ(e.As_2[0], 1.0);
    EXPECT_EQ(e.As_2[1], 3.0);
    EXPECT_EQ(e.Dehnung_1, -3.5);
    EXPECT_EQ(e.Dehnung_2, 10.0);
    EXPECT_EQ(Fill_Bewehrung_Raenge(&e, &r, 0, 2.5, -3.5, 10.0), 1);
    EXPECT_EQ(e.As_1[0], 1.0);
    EXPECT_EQ(e.As_1[1], 1.5);
    Clear_Bewehrung_Raenge(&e, &r, &r);
    EXPECT_EQ(e.As_1[1], 0.0);
    EXPECT_EQ(e.As_2[0], 0.0);
}

TEST(RaengeVerschieben, WithoutRoomNothingMoves)
{
    const double z1[1] = {0.05};
    const double z2[1] = {0.45};
    const double max[1] = {1e-3};
    const Bewehrungsrang a = Rang(1, z1, max);
    const Bewehrungsrang b = Rang(1, z2, max);
    double As_a[1] = {1e-3};
    double As_b[1] = {1e-3};
    EXPECT_EQ(Shift_Bewehrung_Raenge_Reverse(As_a, &a, As_b, &b, &GRENZEN, 50.0, -3.5, 2.17, 0.0, 0.45), 0);
    EXPECT_EQ(As_a[0], 1e-3);
    EXPECT_EQ(As_b[0], 1e-3);
}

TEST(RaengeVerschieben, PairOfForcesAddsTheMoment)
{
    const double z1[1] = {0.05};
    const double z2[1] = {0.45};
    const double max[1] = {1.0};
    const Bewehrungsrang a = Rang(1, z1, max);
    const Bewehrungsrang b = Rang(1, z2, max);
    double As_a[1] = {0.0};
    double As_b[1] = {0.0};
    // -3.5 at the top, 2.5 at the lower rank: upper rank at -2.833 (yielded)
    ASSERT_EQ(Shift_Bewehrung_Raenge_Reverse(As_a, &a, As_b, &b, nullptr, 40.0, -3.5, 2.5, 0.0, 0.45), -1);
    const double F = 40.0 / 0.40;
    EXPECT_NEAR(As_a[0], F / 434782.6, 1e-12);
    EXPECT_NEAR(As_b[0], F / 434782.6, 1e-12);
}

TEST(RaengeVerteilen, NothingToCarry)
{
    const Rangquerschnitt q = Rechteck();
    const double z1[1] = {0.05}, z2[1] = {0.45}, max[1] = {1e10};
    const Bewehrungsrang r1 = Rang(1, z1, max), r2 = Rang(1, z2, max);
    Rangergebnis e;
    EXPECT_EQ(Distribute_Bewehrung_Raenge(&q, &r1, &r2, &GRENZEN, 0, 0.0, 0.00005, 1.0, 0, nullptr,
                                          nullptr, &e),
              1);
    EXPECT_EQ(e.As_1[0], 0.0);
    EXPECT_EQ(e.As_2[0], 0.0);
}

TEST(RaengeVerteilen, BeyondTheLimitStateBothSidesGetSteel)
{
    const Rangquerschnitt q = Rechteck();
    const double z1[1] = {0.05}, z2[1] = {0.45}, max[1] = {1e10};
    const Bewehrungsrang r1 = Rang(1, z1, max), r2 = Rang(1, z2, max);
    Rangergebnis e;
    ASSERT_EQ(Distribute_Bewehrung_Raenge(&q, &r1, &r2, &GRENZEN, 1, 0.0, 600.0, 1.0, 0, nullptr,
                                          nullptr, &e),
              -1);
    EXPECT_EQ(e.Zweig, 1);
    EXPECT_GT(e.As_1[0], 0.0);
    EXPECT_NEAR(e.Dehnung_1, -3.5, 1e-12);
    EXPECT_NEAR(e.Dehnung_2, 2.1739, 1e-12);
    // the pair: compression force at the upper rank equals the extra tension
    const double x = 3.5 / (3.5 + 2.1739) * 0.45;
    const double Fc = 17.0 / 21.0 * 20000 * 0.3 * x;
    const double sigma_u = 2.1739 * 200000;  // the yield strain, elastic
    const double F_paar = e.As_2[0] * sigma_u - Fc;
    const double eps_o = -3.5 * (x - 0.05) / x;
    const double sigma_o = std::min(434782.6, -eps_o * 200000);
    EXPECT_NEAR(e.As_1[0], F_paar / sigma_o, 1e-4 * e.As_1[0]);
    // the moment: concrete and pair balance 600 kNm about z_Bezug
    const double M = Fc * (0.25 - 99.0 / 238.0 * x) + F_paar * 0.40 + Fc * 0.2;
    EXPECT_NEAR(M, 600.0, 0.01);
}

TEST(RaengeVerteilen, BarsCarryTheirShareFirst)
{
    const double z[1] = {0.45}, max[1] = {1e10};
    const Bewehrungsrang r = Rang(1, z, max);
    const double stab_As[1] = {1e-3};
    const double stab_z[1] = {0.40};
    double flaeche;
    // 10 per mille at 0.45 and 0.40 (uniform): bars at yield take 434.78 kN
    const double M = Calc_Stahlkraefte_Raenge(&r, &GRENZEN, 1000.0, 10.0, 10.0, 0.0, 0.45, &flaeche, 1,
                                              stab_As, stab_z);
    EXPECT_NEAR(flaeche, (1000.0 - 434.7826) / 434782.6, 1e-9);
    EXPECT_NEAR(M, 434.7826 * 0.40 + (1000.0 - 434.7826) * 0.45, 1e-3);
}

}  // namespace
