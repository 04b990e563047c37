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
    Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
    EXPECT_EQ(w.betonindex, 8);
    EXPECT_EQ(w.stahlindex[0], 3);
    EXPECT_STREQ(w.beton_alt.name, "B55");
    EXPECT_STREQ(w.stahl_alt[0].name, "BSt 500 S");
    EXPECT_STREQ(w.beton.name, "C25/30");
    EXPECT_EQ(w.beton.dichte, 2200.0);
    EXPECT_STREQ(w.stahl[1].name, "BSt 500 S(A)");
    for (auto* l : w.linien) EXPECT_EQ(l, nullptr);
    Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::DIN1045_88);
    EXPECT_EQ(w.betonindex, 1);
    EXPECT_EQ(w.stahlindex[1], 2);
    EXPECT_STREQ(w.beton_alt.name, "B25");
    EXPECT_STREQ(w.beton.name, "C25/30");
}

constexpr Werkstoffnormfamilie ALT = Werkstoffnormfamilie::DIN1045_88, NEU = Werkstoffnormfamilie::NEUE_NORMEN;

struct Lesefall {
    const char* name;
    Werkstoffnormfamilie norm;
    const char* text;
    int ergebnis;
    int betonindex;
    const char* beton_neu;
    const char* stahl1_neu;
};

TEST(Werkstoffauswahl, Reader)
{
    const Lesefall faelle[] = {
        {"old code, concrete index 7 becomes B55", ALT, "1.0 0 7 1 1", 0, 4, "B55 (nicht mehr genormt!)",
         "BSt 420 S (nicht mehr genormt!)"},
        {"new code, index 12, normal weight", NEU, "1.0 0 12 0 2200 0 3 0 4 0", 0, 12, "C45/55", "BSt 500 S(A)"},
        {"new code, lightweight index 8", NEU, "1.0 0 8 2 1700 0 4 0 3 0", 0, 8, "LC25/28", "BSt 500 S(B)"},
        {"new code, old concrete grade 2", NEU, "1.0 0 2 0 0 0 0 0 0 0", 0, 2, "B35 (nicht mehr genormt!)",
         "BSt 220/340 (nicht mehr genormt!)"},
        {"new code, free concrete", NEU, "1.0 0 999 FB 40000 0.85 -0.002 -0.0035 2 0 2200 0 3 0 3 0", 0, 20, "FB",
         "BSt 500 S(A)"},
        {"new code, free steel", NEU, "1.0 0 8 0 2200 0 999 1.0 FS 450000 500000 0.05 2e8 0 3 0", 0, 8, "C25/30",
         "FS"},
        {"negative concrete index", NEU, "1.0 0 -1 0 2200 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"concrete index beyond the table", NEU, "1.0 0 20 0 2200 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"lightweight index beyond its table", NEU, "1.0 0 16 1 1700 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"lightweight density zero", NEU, "1.0 0 8 1 0 0 3 0 3 0", 1, -1, nullptr, nullptr},
        {"steel index beyond the table", NEU, "1.0 0 8 0 2200 0 5 0 3 0", 1, -1, nullptr, nullptr},
        {"negative old steel index", ALT, "1.0 0 1 -2 1", 1, -1, nullptr, nullptr},
        {"cut short", NEU, "1.0 0 8 0 2200", 1, -1, nullptr, nullptr},
    };
    for (const Lesefall& c : faelle) {
        auto f = Textdatei(c.text);
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0) << c.name;
        Werkstoffauswahl w;
        Init_Werkstoffauswahl(&w, c.norm);
        EXPECT_EQ(Read_Werkstoffauswahl(&w, c.norm, BETONKENNWERTE_VERSION_SPANN), c.ergebnis) << c.name;
        if (c.ergebnis != 0) continue;
        EXPECT_EQ(w.betonindex, c.betonindex) << c.name;
        EXPECT_STREQ(w.beton.name, c.beton_neu) << c.name;
        EXPECT_STREQ(w.stahl[0].name, c.stahl1_neu) << c.name;
    }
}

// Every number of the choice within what its sheet field can enter (a field
// of w characters: 10^w - 1 in the sheet's units): the density field of the
// concrete choice has five characters (99999 kg/m³); "FREI DEFINIERT" holds
// f_ck, f_yk, f_tk in five (99999 MN/m² = 9.9999e7 kN/m²), alpha in five
// (99999), the strains in four (9999 per mille = 9.999), n in eight
// (99999999) and the moduli in eight (99999999 MN/m² = 9.9999999e10 kN/m²);
// what no sheet enters (spare values, the values not kept) within 1e15.
// The largest value is taken, the next refused with its field named.
TEST(Werkstoffauswahl, NumbersBeyondTheirFieldsAreRefusedWithTheirPlace)
{
    struct Fall {
        const char* was;
        const char* text;  // version, leading value, concrete, steel 1, steel 2
        int feld;          // 0: taken
    };
    // Fields of the normal form: 1 version, 2 leading value, 3 concrete
    // index, 4 lightweight flag, 5 density, 6 value not kept, 7 steel index,
    // 8 value not kept, 9 and 10 the second steel.
    const Fall faelle[] = {
        {"density of a normal-weight grade -2e9", "1.0 0 8 0 -2e9 0 3 0 3 0", 5},
        {"density 99999", "1.0 0 8 0 99999 0 3 0 3 0", 0},
        {"density 100000", "1.0 0 8 0 100000 0 3 0 3 0", 5},
        {"lightweight density 1e300", "1.0 0 8 1 1e300 0 3 0 3 0", 5},
        {"leading value 1e15", "1.0 1e15 8 0 2200 0 3 0 3 0", 0},
        {"leading value 1.1e15", "1.0 1.1e15 8 0 2200 0 3 0 3 0", 2},
        {"value behind the density -1.1e15", "1.0 0 8 0 2200 -1.1e15 3 0 3 0", 6},
        {"value behind a steel grade 1.1e15", "1.0 0 8 0 2200 0 3 0 3 1.1e15", 10},
        // Free concrete, record 1.1: 3 999, 4 version, 5 name, 6 fck, 7 alpha,
        // 8 eps_c2, 9 eps_c2u, 10 n, 11 flag, 12 density, 13 spare, 14 E_cm.
        {"free concrete, every field at its bound",
         "1.0 0 999 1.1 FB 99999000 99999 -9.999 -9.999 99999999 1 99999 1e15 99999999000 3 0 3 0", 0},
        {"free f_ck 1e8 kN/m\375", "1.0 0 999 1.1 FB 100000000 0.85 -0.002 -0.0035 2 0 2200 0 3e7 3 0 3 0", 6},
        {"free alpha 100000", "1.0 0 999 1.1 FB 40000 100000 -0.002 -0.0035 2 0 2200 0 3e7 3 0 3 0", 7},
        {"free eps_c2 -10", "1.0 0 999 1.1 FB 40000 0.85 -10 -0.0035 2 0 2200 0 3e7 3 0 3 0", 8},
        {"free eps_c2u -10", "1.0 0 999 1.1 FB 40000 0.85 -0.002 -10 2 0 2200 0 3e7 3 0 3 0", 9},
        {"free n 1e8", "1.0 0 999 1.1 FB 40000 0.85 -0.002 -0.0035 1e8 0 2200 0 3e7 3 0 3 0", 10},
        {"free lightweight density 1e5", "1.0 0 999 1.1 FB 40000 0.85 -0.002 -0.0035 2 1 1e5 0 3e7 3 0 3 0", 12},
        {"free spare 1.1e15", "1.0 0 999 1.1 FB 40000 0.85 -0.002 -0.0035 2 0 2200 1.1e15 3e7 3 0 3 0", 13},
        {"free E_cm 1e11", "1.0 0 999 1.1 FB 40000 0.85 -0.002 -0.0035 2 0 2200 0 1e11 3 0 3 0", 14},
        // Free steel: 7 999, 8 name, 9 f_yk, 10 f_tk, 11 eps_uk, 12 E_s,
        // 13 spare.
        {"free steel, every field at its bound", "1.0 0 8 0 2200 0 999 FS 99999000 99999000 9.999 99999999000 1e15 3 0", 0},
        {"free f_yk 1e8", "1.0 0 8 0 2200 0 999 FS 100000000 500000 0.05 2e8 0 3 0", 9},
        {"free f_tk 1e8", "1.0 0 8 0 2200 0 999 FS 450000 100000000 0.05 2e8 0 3 0", 10},
        {"free eps_uk 10", "1.0 0 8 0 2200 0 999 FS 450000 500000 10 2e8 0 3 0", 11},
        {"free E_s 1e11", "1.0 0 8 0 2200 0 999 FS 450000 500000 0.05 1e11 0 3 0", 12},
        {"free steel spare -1.1e15", "1.0 0 8 0 2200 0 999 FS 450000 500000 0.05 2e8 -1.1e15 3 0", 13},
    };
    for (const Fall& c : faelle) {
        auto f = Textdatei(c.text);
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0) << c.was;
        Werkstoffauswahl w;
        Init_Werkstoffauswahl(&w, NEU);
        EXPECT_EQ(Read_Werkstoffauswahl(&w, NEU, BETONKENNWERTE_VERSION_SPANN), c.feld == 0 ? 0 : 1) << c.was;
        const Lesestelle stelle = Get_Versionsdaten_Fehlerstelle();
        EXPECT_EQ(stelle.zeile, c.feld == 0 ? 0 : 1) << c.was;
        EXPECT_EQ(stelle.feld, c.feld) << c.was;
    }
}

TEST(Werkstoffauswahl, FreeDefinitionsUnderTheOldCodeAreReplaced)
{
    auto f = Textdatei("1.0 0 999 999 0");
    ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0);
    Werkstoffauswahl w;
    Init_Werkstoffauswahl(&w, ALT);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Read_Werkstoffauswahl(&w, ALT, BETONKENNWERTE_VERSION_SPANN), 0);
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
