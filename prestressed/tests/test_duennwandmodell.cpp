// Static moments of the thin-walled model: a symmetric box by hand.
#include <gtest/gtest.h>

#include "prestressed/crosssection/duennwandmodell.h"

namespace {

// Box with two cantilevers: top slab 1-2-3-4-5 (t 20), webs 4-6-7 and
// 9-10-2 (t 40), bottom slab 7-8-9 (t 20); 10 nodes, 10 elements.
void Kastenmodell()
{
    Init_Duennwand_Modell();
    const double y[10] = {-300, -150, 0, 150, 300, 150, 150, 0, -150, -150};
    const double z[10] = {0, 0, 0, 0, 0, 100, 200, 200, 200, 100};
    for (int i = 0; i < 10; ++i) Add_Duennwand_Knoten(i + 1, y[i], z[i]);
    const int e[10][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 2}};
    const double t[10] = {20, 20, 20, 20, 40, 40, 20, 20, 40, 40};
    for (int i = 0; i < 10; ++i) Add_Duennwand_Element(i + 1, e[i][0], e[i][1], t[i]);
}

TEST(Duennwandmodell, SymmetricBoxByHand)
{
    Kastenmodell();
    ASSERT_EQ(Calc_Duennwand_Schubfluss(Collect_Duennwand_Modell()), 0);
    double A, ys, zs;
    Get_Duennwand_Flaeche(&A, &ys, &zs);
    // 4 x 3000 (top) + 4 x 4000 (webs) + 2 x 3000 (bottom).
    EXPECT_NEAR(A, 34000.0, 1e-9);
    EXPECT_NEAR(ys, 0.0, 1e-9);
    const double zsoll = (16000.0 * 100 + 6000.0 * 200) / 34000;
    EXPECT_NEAR(zs, zsoll, 1e-9);
    const double *Sz, *Sy;
    // Cantilever 1-2 from its free end: int y' dA = 3000 (-225), int z' dA = 3000 (-zs).
    ASSERT_EQ(Get_Duennwand_Elementergebnis(1, &Sz, &Sy), 1);
    EXPECT_EQ(Sz[0], 0.0);
    EXPECT_NEAR(Sz[10], -675000.0, 1e-6);
    EXPECT_NEAR(Sz[5], 3000 * (-300 * 0.5 + 0.25 * 150 / 2), 1e-6);
    EXPECT_NEAR(Sy[10], -3000 * zsoll, 1e-6);
    // Cantilever 4-5 walked from its second node: 0 at station 10, the
    // negated running moment towards station 0.
    ASSERT_EQ(Get_Duennwand_Elementergebnis(4, &Sz, &Sy), 1);
    EXPECT_EQ(Sz[10], 0.0);
    EXPECT_NEAR(Sz[0], -675000.0, 1e-6);
    EXPECT_NEAR(Sy[0], 3000 * zsoll, 1e-6);
    // The cell is cut at its closing element 7-8, which starts from 0 at node 7.
    ASSERT_EQ(Get_Duennwand_Elementergebnis(7, &Sz, &Sy), 1);
    EXPECT_EQ(Sy[0], 0.0);
    EXPECT_NEAR(Sy[10], 3000 * (200 - zsoll), 1e-6);
    // Web 6-7 carries on from the cut: 0 at node 7.
    ASSERT_EQ(Get_Duennwand_Elementergebnis(6, &Sz, &Sy), 1);
    EXPECT_EQ(Sy[10], 0.0);
    EXPECT_NEAR(Sy[0], -4000 * (150 - zsoll), 1e-6);
    // The two runs meet at node 10: the static moments about the centroid
    // sum to zero there.
    const double *Sz9, *Sy9, *Sz10, *Sy10;
    Get_Duennwand_Elementergebnis(9, &Sz9, &Sy9);
    Get_Duennwand_Elementergebnis(10, &Sz10, &Sy10);
    EXPECT_NEAR(Sy9[10], Sy10[0], 1e-6);
    EXPECT_NEAR(Sz9[10], Sz10[0], 1e-6);
    EXPECT_EQ(Get_Duennwand_Elementergebnis(11, &Sz, &Sy), 0);
}

TEST(Duennwandmodell, OpenSectionEndsAtZero)
{
    // A channel 1-2-3-4: the last element reaches the total static moment, 0.
    Init_Duennwand_Modell();
    Add_Duennwand_Knoten(1, 100, 0);
    Add_Duennwand_Knoten(2, 0, 0);
    Add_Duennwand_Knoten(3, 0, 80);
    Add_Duennwand_Knoten(4, 100, 80);
    Add_Duennwand_Element(1, 1, 2, 10);
    Add_Duennwand_Element(2, 2, 3, 12);
    Add_Duennwand_Element(3, 3, 4, 10);
    ASSERT_EQ(Calc_Duennwand_Schubfluss(0), 0);
    const double *Sz, *Sy;
    Get_Duennwand_Elementergebnis(3, &Sz, &Sy);
    EXPECT_NEAR(Sy[10], 0.0, 1e-6);
    EXPECT_NEAR(Sz[10], 0.0, 1e-6);
}

TEST(Duennwandmodell, FaultyModelsAreRefused)
{
    struct Fall {
        const char* name;
        int soll;
        void (*bau)();
    } const faelle[] = {
        {"empty", DUENNWAND_LEER, [] { Add_Duennwand_Knoten(1, 0, 0); }},
        {"end without node", DUENNWAND_OHNE_KNOTEN,
         [] {
             Add_Duennwand_Knoten(1, 0, 0);
             Add_Duennwand_Knoten(2, 1, 0);
             Add_Duennwand_Element(1, 1, 3, 1);
         }},
        {"zero length", DUENNWAND_LAENGE,
         [] {
             Add_Duennwand_Knoten(1, 0, 0);
             Add_Duennwand_Knoten(2, 0, 0);
             Add_Duennwand_Element(1, 1, 2, 1);
         }},
        {"zero thickness", DUENNWAND_DICKE,
         [] {
             Add_Duennwand_Knoten(1, 0, 0);
             Add_Duennwand_Knoten(2, 1, 0);
             Add_Duennwand_Element(1, 1, 2, 0);
         }},
        {"not connected", DUENNWAND_NICHT_VERBUNDEN,
         [] {
             for (int i = 1; i <= 4; ++i) Add_Duennwand_Knoten(i, i, 0);
             Add_Duennwand_Element(1, 1, 2, 1);
             Add_Duennwand_Element(2, 3, 4, 1);
         }},
        {"duplicate node", DUENNWAND_KNOTEN_DOPPELT,
         [] {
             Add_Duennwand_Knoten(1, 0, 0);
             Add_Duennwand_Knoten(2, 1, 0);
             Add_Duennwand_Knoten(2, 2, 0);
             Add_Duennwand_Element(1, 1, 2, 1);
         }},
        {"51 elements at a node", DUENNWAND_ZU_VIELE_ELEMENTE,
         [] {
             Add_Duennwand_Knoten(0, 0, 0);
             for (int i = 1; i <= 51; ++i) {
                 Add_Duennwand_Knoten(i, i, 1);
                 Add_Duennwand_Element(i, 0, i, 1);
             }
         }},
    };
    for (const Fall& f : faelle) {
        Init_Duennwand_Modell();
        f.bau();
        EXPECT_EQ(Calc_Duennwand_Schubfluss(Collect_Duennwand_Modell()), f.soll) << f.name;
    }
    // Two elements between the same nodes form a cell: the second closes it.
    Init_Duennwand_Modell();
    Add_Duennwand_Knoten(1, 0, 0);
    Add_Duennwand_Knoten(2, 100, 0);
    Add_Duennwand_Element(1, 1, 2, 10);
    Add_Duennwand_Element(2, 1, 2, 10);
    EXPECT_EQ(Calc_Duennwand_Schubfluss(0), 0);
}

}  // namespace
