#include "frame/float_menue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/orvi.h"
#include "frame/tests/werkzeug_blatt.h"

namespace {

using werkzeug_test::Edit_Field;
using werkzeug_test::ToolSheets;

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
                 {&Menue_Schwingbreite, "Schwingbreite"}};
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

}  // namespace
