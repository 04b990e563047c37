#include "kit/werkstoffauswahl.h"

#include "kit/tests/textdatei.h"
#include "kit/versionsdaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// DIN 1045 (7.88): beta_R (Table 12), shear limits tau011, tau012, tau02
// (Table 13) and the two bond limits, kN/m².
TEST(DIN1045, ConcreteGradesB15ToB55)
{
    struct Zeile {
        const char* name;
        double beta_WN, beta_R, t011, t012, t02, g1, g2, E;
    };
    const Zeile tabelle[] = {
        {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 2.6e7},
        {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 3.0e7},
        {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 3.4e7},
        {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 3.7e7},
        {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 3.9e7},
    };
    for (int i = 0; i < 5; ++i) {
        const Zeile& z = tabelle[i];
        Beton_DIN1045 b{};
        Set_Beton_DIN1045(&b, i);
        EXPECT_STREQ(b.name, z.name);
        EXPECT_EQ(b.beta_WN, z.beta_WN);
        EXPECT_EQ(b.beta_R, z.beta_R) << z.name;
        EXPECT_EQ(b.tau011, z.t011) << z.name;
        EXPECT_EQ(b.tau012, z.t012) << z.name;
        EXPECT_EQ(b.tau02, z.t02) << z.name;
        EXPECT_EQ(b.grenze1, z.g1) << z.name;
        EXPECT_EQ(b.grenze2, z.g2) << z.name;
        EXPECT_EQ(b.E, z.E) << z.name;
    }
    Beton_DIN1045 b{};
    Set_Beton_DIN1045(&b, 9);
    EXPECT_STREQ(b.name, "B55");
    Set_Beton_DIN1045(&b, -4);
    EXPECT_STREQ(b.name, "B15");
}

TEST(DIN1045, SteelGrades)
{
    Betonstahl_DIN1045 s{};
    Set_Betonstahl_DIN1045(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340");
    EXPECT_EQ(s.beta_S, 220000);
    EXPECT_EQ(s.verhaeltnis, 1.01);
    Set_Betonstahl_DIN1045(&s, 1);
    EXPECT_EQ(s.beta_S, 420000);
    EXPECT_EQ(s.verhaeltnis, 1.3);
    Set_Betonstahl_DIN1045(&s, 5);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_EQ(s.beta_S, 500000);
    EXPECT_EQ(s.dehnung, 0.005);
    EXPECT_EQ(s.verhaeltnis, 1.4);
    EXPECT_EQ(s.E, 2.1e8);
    Set_Betonstahl_DIN1045(&s, -1);
    EXPECT_STREQ(s.name, "BSt 220/340");
}

TEST(Werkstoffauswahl, Defaults)
{
    Werkstoffauswahl w;
    std::memset(&w, 0x5a, sizeof w);
    Init_Werkstoffauswahl(&w, 1);
    EXPECT_EQ(w.betonindex, 8);
    EXPECT_EQ(w.stahlindex[0], 3);
    EXPECT_STREQ(w.beton_alt.name, "B55");
    EXPECT_STREQ(w.stahl_alt[0].name, "BSt 500 S");
    EXPECT_STREQ(w.beton.name, "C25/30");
    EXPECT_EQ(w.beton.dichte, 2200.0);
    EXPECT_STREQ(w.stahl[1].name, "BSt 500 S(A)");
    for (auto* l : w.linien) EXPECT_EQ(l, nullptr);
    Init_Werkstoffauswahl(&w, 0);
    EXPECT_EQ(w.betonindex, 1);
    EXPECT_EQ(w.stahlindex[1], 2);
    EXPECT_STREQ(w.beton_alt.name, "B25");
    EXPECT_STREQ(w.beton.name, "C25/30");
}

struct Lesefall {
    const char* name;
    int neue_norm;
    const char* text;
    int ergebnis;
    int betonindex;
    const char* beton_neu;
    const char* stahl1_neu;
};

TEST(Werkstoffauswahl, Reader)
{
    const Lesefall faelle[] = {
        {"old code, concrete index 7 becomes B55", 0, "1.0 0 7 1 1", 0, 4, "B55 (nicht mehr genormt!)",
         "BSt 420 S (nicht mehr genormt!)"},
        {"new code, index 12, normal weight", 1, "1.0 0 12 0 2200 0 3 0 4 0", 0, 12, "C45/55", "BSt 500 S(A)"},
        {"new code, lightweight index 8", 1, "1.0 0 8 2 1700 0 4 0 3 0", 0, 8, "LC25/28", "BSt 500 S(B)"},
        {"new code, old concrete grade 2", 1, "1.0 0 2 0 0 0 0 0 0 0", 0, 2, "B35 (nicht mehr genormt!)",
         "BSt 220/340 (nicht mehr genormt!)"},
        {"new code, free concrete", 1, "1.0 0 999 FB 40000 0.85 -0.002 -0.0035 2 0 2200 0 3 0 3 0", 0, 20, "FB",
         "BSt 500 S(A)"},
        {"new code, free steel", 1, "1.0 0 8 0 2200 0 999 1.0 FS 450000 500000 0.05 2e8 0 3 0", 0, 8, "C25/30",
         "FS"},
        {"negative concrete index", 1, "1.0 0 -1 0 2200 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"concrete index beyond the table", 1, "1.0 0 20 0 2200 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"lightweight index beyond its table", 1, "1.0 0 16 1 1700 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"lightweight density zero", 1, "1.0 0 8 1 0 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"steel index beyond the table", 1, "1.0 0 8 0 2200 0 5 0 3 0", 1, -1, nullptr, nullptr},
        {"negative old steel index", 0, "1.0 0 1 -2 1", 1, -1, nullptr, nullptr},
        {"cut short", 1, "1.0 0 8 0 2200", 1, -1, nullptr, nullptr},
    };
    for (const Lesefall& c : faelle) {
        auto f = Textdatei(c.text);
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0) << c.name;
        Werkstoffauswahl w;
        Init_Werkstoffauswahl(&w, c.neue_norm);
        EXPECT_EQ(Read_Werkstoffauswahl(&w, c.neue_norm, BETONKENNWERTE_VERSION_SPANN), c.ergebnis) << c.name;
        if (c.ergebnis != 0) continue;
        EXPECT_EQ(w.betonindex, c.betonindex) << c.name;
        EXPECT_STREQ(w.beton.name, c.beton_neu) << c.name;
        EXPECT_STREQ(w.stahl[0].name, c.stahl1_neu) << c.name;
    }
}

TEST(Werkstoffauswahl, FreeDefinitionsUnderTheOldCodeAreReplaced)
{
    auto f = Textdatei("1.0 0 999 999 0");
    ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0);
    Werkstoffauswahl w;
    Init_Werkstoffauswahl(&w, 0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Read_Werkstoffauswahl(&w, 0, BETONKENNWERTE_VERSION_SPANN), 0);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(w.betonindex, BETONINDEX_FREI);
    EXPECT_EQ(w.stahlindex[0], STAHLINDEX_FREI);
    EXPECT_EQ(w.stahlindex[1], 0);
    EXPECT_STREQ(w.beton_alt.name, "B25");
    EXPECT_STREQ(w.stahl_alt[0].name, "BSt 500 S");
    EXPECT_NE(ausgabe.find("Freie Betondef. f\201r DIN 1045 (7.88) nicht m\224glich!\nIntialiesierung mit B25."),
              std::string::npos);
    EXPECT_NE(ausgabe.find("Freie Stahldef. f\201r DIN 1045 (7.88) nicht m\224glich!\nIntialiesierung mit BSt 500 S."),
              std::string::npos);
}

}  // namespace
