// The verification-options sheets and the free material sheet driven by
// scripts: cancel, the clamped and replaced values, the application
// variants, the free materials in the units of the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/orvi.h"
#include "prestressed/program/material_frei_definiert.h"
#include "prestressed/program/nachweisoptionen_maske.h"

namespace {

std::string Bytes(const Materialeinstellungen& m)
{
    unsigned char b[MATERIALEINSTELLUNGEN_BYTES];
    (void)Pack_Materialeinstellungen(m, b);
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

class Nachweisoptionen : public ::testing::Test {
protected:
    void SetUp() override { Anwendung(0); }
    void TearDown() override { ::unsetenv("ZEV_APPNUMBER"); }
    static void Anwendung(int n) { ::setenv("ZEV_APPNUMBER", std::to_string(n).c_str(), 1); }
    static void Skript(const std::string& s)
    {
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_(s.c_str());
    }
    static std::string Transcript() { return Orvi_Test_Transcript_(); }
};

// Element numbers of the DIN-Fachbericht 102 sheet (the transcript lists them).
constexpr const char* FB_BETON = "#3";
constexpr const char* FB_STAHL = "#6";
constexpr const char* FB_ERMUEDUNG_BST_ANFANG = "#54";
constexpr const char* FB_ERMUEDUNG_SPST_ANFANG = "#56";

TEST_F(Nachweisoptionen, CancelLeavesTheRecordBitForBit)
{
    Materialeinstellungen m;
    m.frei_eps_cu = -0.0037;
    m.robustheit = 3;
    const std::string vorher = Bytes(m);
    Skript("choose #3 2\npress #12\nset \"Neigung der Schubb\xfc" "gel\" 45\npress 98\n");
    EXPECT_EQ(Edit_Nachweisoptionen_4227(&m), 0);
    EXPECT_EQ(Bytes(m), vorher);
    Skript(std::string("choose ") + FB_BETON + " 20\npress 15\nset \"fck\" 40\npress 1\nchoose " + FB_STAHL +
           " 1\nset \"Druckstrebenneigung\" 45\npress #15\npress 98\n");
    EXPECT_EQ(Edit_Nachweisoptionen_FB102(&m), 0) << Transcript();
    EXPECT_EQ(Bytes(m), vorher) << Transcript();
    // Confirming without a change leaves it as well (the free values keep
    // their bits; the robustness flag stays).
    Skript("press 100\n");
    EXPECT_EQ(Edit_Nachweisoptionen_FB102(&m), 1);
    EXPECT_EQ(Bytes(m), vorher);
    Skript("press 100\n");
    EXPECT_EQ(Edit_Nachweisoptionen_4227(&m), 1);
    EXPECT_EQ(Bytes(m), vorher);
}

TEST_F(Nachweisoptionen, Din4227TakesB25ForB15)
{
    Materialeinstellungen m;
    m.beton_4227 = 3;
    Skript("choose #3 0\ndump\nchoose #7 1\npress 100\n");
    ASSERT_EQ(Edit_Nachweisoptionen_4227(&m), 1);
    EXPECT_EQ(m.beton_4227, 1) << "B 15 shows B 25 again";
    EXPECT_NE(Transcript().find("#3 list code=10 active value=\"B25\""), std::string::npos);
    EXPECT_EQ(m.vorspanngrad, VORSPANNUNG_VOLL);
}

TEST_F(Nachweisoptionen, TransversePrestressForceInKilonewtonsPerMetre)
{
    // The force of the transverse prestress is a line force: kN/m, not "KN/m".
    Materialeinstellungen m;
    Skript("dump\npress 98\n");
    ASSERT_EQ(Edit_Nachweisoptionen_4227(&m), 0);
    const std::string t = Transcript();
    EXPECT_NE(t.find("label \"kN/m\""), std::string::npos) << t;
    EXPECT_EQ(t.find("KN"), std::string::npos) << t;
}

TEST_F(Nachweisoptionen, StrutInclinationIsClampedTo30To60)
{
    struct Fall {
        double getippt, soll;
    } const faelle[] = {{25.0, 30.0}, {70.0, 60.0}, {45.0, 45.0}};
    for (const Fall& f : faelle) {
        Materialeinstellungen m;
        Skript("set \"Druckstrebenneigung\" " + std::to_string(f.getippt) + "\npress 100\n");
        ASSERT_EQ(Edit_Nachweisoptionen_FB102(&m), 1) << Transcript();
        EXPECT_EQ(m.druckstrebenneigung, f.soll) << f.getippt;
    }
    // The lever-arm factor likewise to 0.05 .. 0.95.
    Materialeinstellungen m;
    Skript("set \"Hebelarm z =\" 0.99\npress 100\n");
    ASSERT_EQ(Edit_Nachweisoptionen_FB102(&m), 1);
    EXPECT_EQ(m.hebelarm_faktor, 0.95);
}

TEST_F(Nachweisoptionen, LeverArmAndFatigueByApplication)
{
    // Any application but 53: the lever-arm mode is 2 after confirming.
    Materialeinstellungen m;
    m.hebelarm_modus = HEBELARM_BRUCHZUSTAND;
    Skript("press 100\n");
    ASSERT_EQ(Edit_Nachweisoptionen_FB102(&m), 1);
    EXPECT_EQ(m.hebelarm_modus, HEBELARM_FAKTOR);
    EXPECT_NE(Transcript().find("=== SHEET \"Stabbezogene Nachweisoptionen\""), std::string::npos);

    // Application 53: the mode is chosen; the end factors follow the start.
    Anwendung(53);
    Materialeinstellungen n;
    Skript(std::string("press \"Hebelarm z aus Bruchzustand\"\nset ") + FB_ERMUEDUNG_BST_ANFANG + " 1.4\nset " +
           FB_ERMUEDUNG_SPST_ANFANG + " 1.6\ndump\npress 100\n");
    ASSERT_EQ(Edit_Nachweisoptionen_FB102(&n), 1) << Transcript();
    const std::string t = Transcript();
    EXPECT_NE(t.find("=== SHEET \"Nachweisoptionen\""), std::string::npos);
    EXPECT_EQ(t.find("Stabende"), std::string::npos) << "no end column heading";
    EXPECT_EQ(n.hebelarm_modus, HEBELARM_BRUCHZUSTAND);
    EXPECT_EQ(n.ermuedung_faktor[0], 1.4);
    EXPECT_EQ(n.ermuedung_faktor[1], 1.4);
    EXPECT_EQ(n.ermuedung_faktor[2], 1.6);
    EXPECT_EQ(n.ermuedung_faktor[3], 1.6);
    EXPECT_EQ(n.ermuedung_faktor[4], 1.3) << "the carried factors stay";
}

TEST_F(Nachweisoptionen, DependentFieldsFollowTheirSwitch)
{
    Materialeinstellungen m;
    Skript("press \"Querkraft und Torsion\"\ndump\nset \"Druckstrebenneigung\" 40\npress 100\n");
    ASSERT_EQ(Edit_Nachweisoptionen_FB102(&m), 1);
    const std::string t = Transcript();
    EXPECT_NE(t.find("float code=13 inactive value=\"30\""), std::string::npos) << t;
    EXPECT_NE(t.find("! refused"), std::string::npos) << "an inactive field takes no value";
    EXPECT_EQ(m.querkraft_torsion, 0);
    EXPECT_EQ(m.druckstrebenneigung, 30.0) << "a switched-off field keeps its value";
}

TEST_F(Nachweisoptionen, FreeConcreteInTheUnitsOfTheSheet)
{
    // f_ck 30 and E_cm 0 on confirming: E_cm = (0.8 + 0.2 * 38 / 88) * 9500 * 38^(1/3)
    // = 0.88636 * 31938.9 = 28309 MN/m².
    Materialeinstellungen m;
    Skript(std::string("choose ") + FB_BETON + " 20\npress 15\nset \"fck\" 30\nset \"Ecm\" 0\n"
                                              "set \"\276" "c2\" 2.2\nset \"\276" "cu\" 3.4\npress 1\npress 100\n");
    ASSERT_EQ(Edit_Nachweisoptionen_FB102(&m), 1) << Transcript();
    const std::string t = Transcript();
    EXPECT_NE(t.find("=== SHEET \"FREI DEFINIERT\""), std::string::npos);
    EXPECT_NE(t.find("PRINTMESSAGE \"E-Modul wird nach DIN 1045-1 ermittelt !\""), std::string::npos) << t;
    EXPECT_EQ(m.beton_fb102, BETON_FB102_FREI);
    EXPECT_EQ(m.frei_fck, 30000.0);
    EXPECT_NEAR(m.frei_Ecm, 28309.0e3, 1.0e3);
    EXPECT_DOUBLE_EQ(m.frei_eps_c2, -0.0022);
    EXPECT_DOUBLE_EQ(m.frei_eps_cu, -0.0034);
    EXPECT_EQ(m.frei_n, 2.0);
}

TEST_F(Nachweisoptionen, FreeMaterialChecksKeepTheSheetOpen)
{
    // Strains in the wrong order, then a negative modulus of the steel:
    // the message, the sheet stays; corrected values are taken.
    Materialeinstellungen m;
    Skript(std::string("choose ") + FB_BETON + " 20\npress 15\nset \"\276" "c2\" 2.0\nset \"\276" "cu\" 1.5\npress 1\n"
                                              "set \"\276" "cu\" 3.5\npress 1\n"
                                              "choose " + FB_STAHL + " 5\npress 16\nset \"Es\" -5\npress 1\n"
                                              "set \"ftk\" 400\nset \"Es\" 195000\npress 1\nset \"ftk\" 550\npress 1\n"
                                              "press 100\n");
    ASSERT_EQ(Edit_Nachweisoptionen_FB102(&m), 1) << Transcript();
    const std::string t = Transcript();
    EXPECT_NE(t.find("PRINTMESSAGE \"Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !\""),
              std::string::npos);
    size_t n = 0;
    for (size_t p = t.find("PRINTMESSAGE \"Daten \201berpr\201fen !\""); p != std::string::npos;
         p = t.find("PRINTMESSAGE \"Daten \201berpr\201fen !\"", p + 1))
        ++n;
    EXPECT_EQ(n, 2u) << "negative E_s, then f_tk below f_yk" << t;
    EXPECT_EQ(m.frei_Es, 1.95e8);
    EXPECT_EQ(m.frei_ftk, 550000.0);
    EXPECT_EQ(m.frei_fyk, 500000.0);
    EXPECT_DOUBLE_EQ(m.frei_eps_cu, -0.0035);
}

TEST(Heft525, ModulusWithTheFactorCappedAtOne)
{
    EXPECT_NEAR(Calc_Ecm_Heft525(30.0), 28309.0, 1.0);
    // f_ck 80: 0.8 + 0.2 * 88 / 88 = 1.0 exactly; 9500 * 88^(1/3) = 42 296.
    EXPECT_NEAR(Calc_Ecm_Heft525(80.0), 9500.0 * std::cbrt(88.0), 1e-9);
    // Above it the factor stays 1.0: f_ck 100 gives 9500 * 108^(1/3) = 45 241, not 47 297.
    EXPECT_NEAR(Calc_Ecm_Heft525(100.0), 45241.0, 1.0);
}

}  // namespace
