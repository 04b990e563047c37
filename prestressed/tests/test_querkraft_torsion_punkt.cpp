// Shear and torsion of a check point through the driver (checks 336..338).
#include "prestressed/checks/querkraft_torsion_punkt.h"

#include <gtest/gtest.h>

#include "nachweisblock_hilfen.h"

namespace {

struct QuerkraftTreiber : nachweisblock_hilfen::Blockpunkt {
    void Setup336()
    {
        Aufbau(2, 120.0, 100.0);
        Koerper(KOERPER_QUERKRAFT_TORSION, 1);
        Koerper(KOERPER_QUERKRAFT_SITUATION1, 1);
    }
};

TEST_F(QuerkraftTreiber, TheOptionsOfTheMemberRecordReachTheCheck)
{
    // The member record's defaults: strut 30°, lever arm 0.9 d, nom c 4.5 cm.
    Setup336();
    const Querkraft_Torsion_Optionen o = Get_Querkraft_Torsion_Optionen(s.koerper);
    EXPECT_EQ(o.theta_grad, 30.0);
    EXPECT_EQ(o.hebelarm_faktor, 0.9);
    EXPECT_EQ(o.hebelarm_modus, 2);
    EXPECT_EQ(o.nom_c, 4.5);
}

TEST_F(QuerkraftTreiber, ShearTorsionAndTheMinimumStirrupsOfAnExtreme)
{
    Setup336();
    nachweisblock_hilfen::Eintraege t(3, 7);
    for (int i = 0; i < 3; ++i) t.e[i].komponente = KOMPONENTE_QZ, t.e[i].seite = EXTREM_MAX;
    t.Vektor(0)[8] = 500.0, t.Vektor(0)[10] = 300.0;                            // shear
    t.Vektor(1)[8] = 500.0, t.Vektor(1)[10] = 300.0, t.Vektor(1)[9] = 150.0;    // with torsion
    Treiber(336, 0, 0, t);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.flags[i].flags, 0x43) << i;
    EXPECT_NEAR(t.Ergebnis(0)[1], 500.0, 1e-9);  // a prismatic beam: no chord relief
    EXPECT_GT(t.Ergebnis(0)[0], 0.0);
    EXPECT_LT(t.Ergebnis(0)[0], 1.0);
    EXPECT_GT(t.Ergebnis(0)[2], 0.0);       // V_Rd,ct
    EXPECT_GT(t.Ergebnis(0)[3], 0.0);       // stirrups
    EXPECT_EQ(t.Ergebnis(0)[4], 0.0);       // no torsion stirrups
    EXPECT_GT(t.Ergebnis(1)[4], 0.0);
    EXPECT_GT(t.Ergebnis(1)[5], 0.0);
    EXPECT_GT(t.Ergebnis(1)[6], t.Ergebnis(0)[6]);  // the interaction grows with T
    // No shear and no torsion: the minimum stirrups only.
    EXPECT_EQ(t.Ergebnis(2)[0], 0.0);
    EXPECT_GE(t.Ergebnis(2)[3], 0.0);
}

}  // namespace
