// The internal-forces sheet: the rotation between the principal axes and
// the global system, the text import (rows of six numbers, short files,
// numbers that are not finite) and the sheet on a model of three load
// cases driven by scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "definitionen/def_wurzeln.h"
#include "definitionen/einwirkungen.h"
#include "frame/orvi.h"
#include "prestressed/program/spannbeton_bauteil.h"
#include "prestressed/inputs/schnittgroessen_blatt.h"
#include "prestressed/run/nachweismodul.h"
#include "testhilfen/temp.h"

namespace {

void Skript(const std::string& s)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_(s.c_str());
}

std::string Transcript() { return Orvi_Test_Transcript_(); }

int Lies(const std::string& text, std::vector<Schnittgroessenzeile>* z)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    const int r = Read_Schnittgroessen_Datei(f, z);
    std::fclose(f);
    return r;
}

std::vector<Schnittgroessenzeile> Alt(int n)
{
    std::vector<Schnittgroessenzeile> z(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        for (int i = 0; i < 6; ++i) z[static_cast<size_t>(r)].k[i] = -(10 * r + i);
    return z;
}

TEST(Schnittgroessen, RotationTurnsBothPairsAndComesBack)
{
    // 90°: (Qy, Qz) = (1, 0) turns to (0, −1) towards the global system.
    std::vector<Schnittgroessenzeile> z(1);
    z[0].k[SG_N] = 7.0;
    z[0].k[SG_QY] = 1.0;
    z[0].k[SG_T] = 3.0;
    z[0].k[SG_MZ] = 2.0;
    Rotate_Schnittgroessen(-1, 90.0, &z);
    EXPECT_NEAR(z[0].k[SG_QY], 0.0, 1e-15);
    EXPECT_NEAR(z[0].k[SG_QZ], -1.0, 1e-15);
    EXPECT_NEAR(z[0].k[SG_MY], 2.0, 1e-15);
    EXPECT_NEAR(z[0].k[SG_MZ], 0.0, 1e-15);
    EXPECT_EQ(z[0].k[SG_N], 7.0);
    EXPECT_EQ(z[0].k[SG_T], 3.0);
    // 30° there and back; the moment magnitude is kept.
    std::vector<Schnittgroessenzeile> a = Alt(3);
    const std::vector<Schnittgroessenzeile> vorher = a;
    Rotate_Schnittgroessen(-1, 30.0, &a);
    EXPECT_NEAR(std::hypot(a[2].k[SG_MY], a[2].k[SG_MZ]), std::hypot(24.0, 25.0), 1e-12);
    Rotate_Schnittgroessen(+1, 30.0, &a);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[static_cast<size_t>(r)].k[i], vorher[static_cast<size_t>(r)].k[i], 1e-12);
    // Below 0.00001° nothing changes at all.
    Rotate_Schnittgroessen(-1, 0.000009, &a);
    EXPECT_EQ(a[2].k[SG_QY], vorher[2].k[SG_QY]);
}

TEST(Schnittgroessen, ImportFillsRowsUpToTheFirstIncompleteOne)
{
    struct Fall {
        const char* was;
        std::string text;
        int ergebnis;
        int gefuellt;  // rows taken from the file; the rest keep their values
    };
    const Fall faelle[] = {
        {"6n on one line", "1 2 3 4 5 6 11 12 13 14 15 16 21 22 23 24 25 26", 0, 3},
        {"rows across lines", "1 2 3\n4 5 6\n11 12 13 14\n15 16\n21 22 23 24 25 26 99 99\n", 0, 3},
        {"6k + 3", "1 2 3 4 5 6 11 12 13", 1, 1},
        {"nan in row 2", "1 2 3 4 5 6 11 nan 13 14 15 16 21 22 23 24 25 26", 1, 1},
        {"inf in row 1", "inf 2 3 4 5 6", 1, 0},
        {"1e400 in row 3", "1 2 3 4 5 6 11 12 13 14 15 16 21 22 1e400 24 25 26", 1, 2},
        {"a word", "1 2 3 4 5 6 x", 1, 1},
        {"empty", "", 1, 0},
    };
    for (const Fall& f : faelle) {
        std::vector<Schnittgroessenzeile> z = Alt(3);
        EXPECT_EQ(Lies(f.text, &z), f.ergebnis) << f.was;
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 6; ++i) {
                const double erwartet = r < f.gefuellt ? 10 * r + i + 1 : -(10 * r + i);
                EXPECT_EQ(z[static_cast<size_t>(r)].k[i], erwartet) << f.was << " row " << r << " col " << i;
            }
    }
}

class SchnittgroessenBlatt : public ::testing::Test {
protected:
    void SetUp() override
    {
        Skript("");
        ASSERT_EQ(Init_Spannbeton_Bauteil(0), 0);
        SpannbetonBauteil& b = Get_Spannbeton_Bauteil();
        DefEinwirkung* e = Create_Einwirkung(1, 102, 1, 1, 1, "G", 0, nullptr);
        ASSERT_TRUE(e);
        ASSERT_TRUE(Add_Einwirkung(b.satz[0].einwirkungen, e));
        for (int k = 1; k <= 3; ++k) {
            DefLastfall* lf = Create_Lastfall(1, k, k, "LF", 0, nullptr, e, nullptr);
            ASSERT_TRUE(lf);
            ASSERT_TRUE(Add_Lastfall(e, lf));
        }
        Aktiviere_Definitionssatz();
        Kraefte(1)[SG_QY] = 10.0;
        Kraefte(1)[SG_MY] = 100.0;
        Kraefte(2)[SG_N] = -500.0;
    }
    void TearDown() override { Free_Spannbeton_Bauteil(); }
    static double* Kraefte(int i)
    {
        return Get_Schnittgroessen_Lastfall(Get_Lastfall_Global(Get_Aktuelle_Einwirkungsliste(), i));
    }
};

TEST_F(SchnittgroessenBlatt, GlobalSystemShownAndPrincipalValuesStored)
{
    // Table #19, columns: 0 number, 1..6 the forces.  Choice 1 (global)
    // shows row 2 rotated by −30°: Qy = c·10, Qz = −s·10.
    int system = 1;
    Skript("cell #19 1 2 20\npress 328\npress 326\npress 344\n");
    EXPECT_EQ(Edit_Schnittgroessen(30.0, &system, "."), 1) << Transcript();
    EXPECT_EQ(system, 1);
    // The axis indices follow the choice: y, z globally, the principal-axis
    // glyphs in the principal system.
    EXPECT_NE(Transcript().find("value=\"y\""), std::string::npos);
    EXPECT_NE(Transcript().find("value=\"\301\""), std::string::npos) << Transcript();
    // The shown Qy became 20 in the global system (Qz −5 kept): back in
    // the principal axes Qy = c·20 − s·5 ... with s of +30°.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const double qy_g = 20.0, qz_g = -s * 10.0;
    EXPECT_NEAR(Kraefte(1)[SG_QY], c * qy_g - s * qz_g, 1e-9);
    EXPECT_NEAR(Kraefte(1)[SG_QZ], qy_g * s + c * qz_g, 1e-9);
    // My, Mz untouched by the user come back as stored.
    EXPECT_NEAR(Kraefte(1)[SG_MY], 100.0, 1e-9);
    EXPECT_NEAR(Kraefte(1)[SG_MZ], 0.0, 1e-9);
    EXPECT_EQ(Kraefte(2)[SG_N], -500.0);

    // Cancel changes nothing, the choice included.
    Skript("cell #19 2 1 1\npress 328\npress 342\n");
    EXPECT_EQ(Edit_Schnittgroessen(30.0, &system, "."), 0);
    EXPECT_EQ(Kraefte(2)[SG_N], -500.0);
    EXPECT_EQ(system, 1);
    // The principal system is stored as the choice.
    Skript("press 328\npress 344\n");
    EXPECT_EQ(Edit_Schnittgroessen(30.0, &system, "."), 1);
    EXPECT_EQ(system, 2);
    EXPECT_NEAR(Kraefte(1)[SG_MY], 100.0, 1e-9);
}

TEST_F(SchnittgroessenBlatt, ImportFromTheFileDialogStartingInThePositionsFolder)
{
    const std::string ordner = testhilfen::Eigener_Temp_Ordner("schnittgroessen");
    const std::string datei = ordner + "lasten.txt";
    std::ofstream(datei) << "1 2 3 4 5 6\n7 8 9 10 11 12\n13 14 15\n";
    int system = 2;
    // "Datei suchen" on a missing file: the message, nothing changes; then
    // the file; "Datei laden" fills rows 1 and 2, row 3 keeps N = -500.
    Skript("press 350\npress 3\nfile \"" + ordner + "fehlt.txt\"\nok\npress 3\nfile \"" + datei +
           "\"\npress 11\npress 344\n");
    EXPECT_EQ(Edit_Schnittgroessen(0.0, &system, ordner.c_str()), 1) << Transcript();
    EXPECT_NE(Transcript().find("| " + ordner), std::string::npos) << "the dialog starts in the position's folder";
    EXPECT_NE(Transcript().find("kann nicht ge\224ffnet  werden !?!"), std::string::npos);
    EXPECT_EQ(Kraefte(0)[SG_N], 1.0);
    EXPECT_EQ(Kraefte(0)[SG_MZ], 6.0);
    EXPECT_EQ(Kraefte(1)[SG_QY], 8.0);
    EXPECT_EQ(Kraefte(2)[SG_N], -500.0);
    EXPECT_EQ(Get_Schnittgroessen_Importdatei(), datei);
    std::remove(datei.c_str());
}

}  // namespace
