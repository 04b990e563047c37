#include "frame/float_menue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/orvi.h"
#include "materials/nad_seiten.h"

namespace {

TEST(FloatMenue, ToolFormulas) {
    // asb = n pi/4 ds² / s: 2 legs of 10 mm every 20 cm = 2 * 0.7854 / 0.2 = 7.85 cm²/m.
    EXPECT_NEAR(Calc_Tool_Asb(2, 10, 20), 7.854, 0.001);
    EXPECT_DOUBLE_EQ(Calc_Tool_Asb(2, 10, 0.005), 0.0);
    // 3 bars of 16 mm: 3 * 2.0106 = 6.03 cm².
    EXPECT_NEAR(Calc_Tool_As(3, 16), 6.032, 0.001);
    EXPECT_NEAR(Calc_Tool_Zeta(10), 0.61, 1e-12);
    EXPECT_NEAR(Calc_Tool_Zeta(-10), 0.61, 1e-12);
    EXPECT_DOUBLE_EQ(Calc_Tool_Zeta(30), 1.0);
    EXPECT_NEAR(0.61 * 195, 118.95, 1e-9);  // shown as "%3.0f": 119
}

// A sheet with one number field offering a menu; returns the field.
double Edit_Field(const FloatFeldMenue* menu, const char* script, double start) {
    Orvi_Test_Set_Script_(script);
    double feld = start;
    Define_Prop_Sheet_(0, 0, 400, 300, 1, 1, "FELD", 5, 1);
    Add_Float_to_PS_(100, 20, 6, "%6.2f", 1, 0, &feld);
    Add_Single_Button_to_PS_(10, 250, 1, 1, "OK", nullptr);
    Set_Prop_Sheet_Float_Menue_(menu);
    Activate_Prop_Sheet_();
    while (Edit_Prop_Sheet_() != 1) {
    }
    ReSet_Prop_Sheet_Float_Menue_();
    Undefine_Prop_Sheet_();
    return feld;
}

class ToolSheets : public ::testing::Test {
protected:
    void SetUp() override { Orvi_Test_Reset_(); }
    static bool Shown(const char* text) {
        return std::string(Orvi_Test_Transcript_()).find(text) != std::string::npos;
    }
};

// asb sheet: #4 legs, #6 stirrup diameter, #8 spacing.
TEST_F(ToolSheets, AsbKeepsTheWholeNumberOfLegs) {
    double feld = Edit_Field(&Menue_Stabflaechen,
                             "menu #1 \"asb berechnen\"\nset #4 2.7\nset #6 10\npress 27\n"
                             "menu #1 \"asb berechnen\"\ndump\npress 25\npress 1\n",
                             0.0);
    EXPECT_NEAR(feld, 2.7 * 0.7854 / 0.2, 0.001);  // the sheet computes with what was typed
    EXPECT_TRUE(Shown("value=\"  2\"")) << Orvi_Test_Transcript_();  // remembered: 2 legs
    EXPECT_TRUE(Shown("=== FLOAT VALUE none"));
}

TEST_F(ToolSheets, AsHandsBackTheBarArea) {
    double feld = Edit_Field(&Menue_Stabflaechen, "menu #1 \"As berechnen\"\nset #4 3\nset #6 16\npress 27\npress 1\n", 0.0);
    EXPECT_NEAR(feld, 6.03, 0.005);
}

TEST_F(ToolSheets, CancelLeavesTheFieldUnchanged) {
    const struct {
        const FloatFeldMenue* menu;
        const char* entry;
    } tools[] = {{&Menue_Stabflaechen, "As berechnen"},
                 {&Menue_Stabflaechen, "asb berechnen"},
                 {&Menue_Schwingbreite, "Schwingbreite"},
                 {&Menue_Betondeckung, "cv berechnen"}};
    for (const auto& t : tools) {
        std::string script = std::string("menu #1 \"") + t.entry + "\"\npress 25\npress 1\n";
        EXPECT_DOUBLE_EQ(Edit_Field(t.menu, script.c_str(), 4.25), 4.25) << t.entry;
        EXPECT_EQ(_GET_FLOAT_EXTERN_MODE, 0) << t.entry;
    }
}

TEST_F(ToolSheets, FatigueRangeWithTheBendingReduction) {
    // #7 ratio of mandrel to bar diameter.
    double feld = Edit_Field(&Menue_Schwingbreite, "menu #1 2\nset #7 10\npress 27\npress 1\n", 0.0);
    EXPECT_NEAR(feld, 0.61 * 195, 1e-9);
}

TEST_F(ToolSheets, CoverFromTheExposureClass) {
    static NadMaterialseite seite{};
    static NadMaterialseite* aktuell = &seite;
    const char* namen[] = {"---", "X  0", "XC 1", "XC 2", "XC 3"};
    for (int i = 0; i < 5; ++i) std::strcpy(seite.expositionsklasse[i], namen[i]);
    seite.c_min_dur[3] = 1.0;  // XC 2
    seite.delta_c_dev[3] = 1.5;
    seite.c_min_dur[4] = 2.0;  // XC 3
    seite.delta_c_dev[4] = 1.0;
    Werkzeug_Nad_Seite = &aktuell;
    double minC = 0.0, deltaC = 0.0;
    Calc_Tool_Deckung(&seite, 4, 2.5, &minC, &deltaC);  // bar thicker than the class's minimum
    EXPECT_DOUBLE_EQ(minC, 2.5);
    EXPECT_DOUBLE_EQ(deltaC, 1.0);
    // Start: XC 2, bar 16 mm: min c = max(1.0, 1.6) = 1.6, nom c = 1.6 + 1.5.
    double feld = Edit_Field(&Menue_Betondeckung, "menu #1 2\npress 27\npress 1\n", 0.0);
    EXPECT_NEAR(feld, 3.1, 1e-9);
    // XC 3 (list entry 3) with 6 mm: min c stays 2.0.
    feld = Edit_Field(&Menue_Betondeckung, "menu #1 2\nchoose #5 3\nchoose #7 0\npress 27\npress 1\n", 0.0);
    EXPECT_NEAR(feld, 3.0, 1e-9);
    Werkzeug_Nad_Seite = nullptr;
}

TEST_F(ToolSheets, EdgeDistanceNeedsItsRecord) {
    Stahlrandabstand_Datensatz = nullptr;
    double feld = Edit_Field(&Menue_Stahlrandabstand, "menu #1 2\npress 1\n", 5.0);
    EXPECT_DOUBLE_EQ(feld, 5.0);
    StahlrandabstandDaten satz = {0, 0, 1, 5, 0.0, 0.0};
    Stahlrandabstand_Datensatz = &satz;
    // Switch off: nom c typed; hs = 3.0 + 0.6 (stirrup 6) + 1.6 / 2.
    feld = Edit_Field(&Menue_Stahlrandabstand, "menu #1 2\nset \"nom c\" 3.0\npress 27\npress 1\n", 5.0);
    EXPECT_NEAR(feld, 4.4, 1e-9);
    EXPECT_EQ(satz.klasse, 4);  // "XC 3" preselected and kept
    Stahlrandabstand_Datensatz = nullptr;
}

}  // namespace
