#include "materials/werkzeug_deckung.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frame/tests/werkzeug_blatt.h"

namespace {

using werkzeug_test::Edit_Field;
using werkzeug_test::ToolSheets;

TEST_F(ToolSheets, CoverCancelLeavesTheFieldUnchanged) {
    EXPECT_DOUBLE_EQ(Edit_Field(&Menue_Betondeckung, "menu #1 \"cv berechnen\"\npress 25\npress 1\n", 4.25), 4.25);
    EXPECT_EQ(_GET_FLOAT_EXTERN_MODE, 0);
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
