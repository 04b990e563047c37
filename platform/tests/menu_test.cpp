// Menus and the tool menu of number fields.
#include <gtest/gtest.h>

#include <string>

#include "platform/orviwin.h"

namespace {

int gChosen = -1;
int Remember(int arg) {
    gChosen = arg;
    return 0;
}

// A tool: its own small sheet, accepted with OK, hands its value back.
int Width_Tool(int) {
    static double b = 1.0;
    Define_Prop_Sheet_(100, 100, 300, 200, 1, 1, "TOOL: BREITE", 3, 1);
    Add_Float_to_PS_(120, 120, 5, "%5.2f", 1, 0, &b);
    Add_Single_Button_to_PS_(250, 170, 1, 1, "OK", nullptr, 0);
    Add_Single_Button_to_PS_(110, 170, 1, 2, "Abbruch", nullptr, 0);
    int r = Edit_Prop_Sheet_();
    Undefine_Prop_Sheet_();
    _FLOAT_EXTERN_VALUE = 2 * b;
    _GET_FLOAT_EXTERN_MODE = r == 1 ? 1 : 0;
    return 0;
}

int Calculator_Entry(int arg) { return Calculator_(arg); }

const ORVI_MENU_ENTRY kEntries[] = {
    {"Zahlenablage", 1, 0, "", nullptr, Remember},
    {"Taschenrechner", 0, 0, "", nullptr, Calculator_Entry},
    {"mitwirkende Breite", 1, 0, "", nullptr, Width_Tool},
};
const ORVI_MENU kMenu = {3, {14, 0, 0, 1}, kEntries};

TEST(Menus, ChosenEntryRunsItsHandlerAndDisabledEntriesAreRefused) {
    Orvi_Test_Reset_();
    gChosen = -1;
    Orvi_Test_Set_Script_("menu 1\nmenu \"Zahlenablage\"\ncancel\n");
    EXPECT_EQ(Menue_Manager_(&kMenu, 10, 20), 0);
    EXPECT_EQ(gChosen, 0);
    EXPECT_EQ(Menue_Manager_(&kMenu, 10, 20), -1);
    std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("=== MENU 10 20\n| 0 Zahlenablage\n| 1 (Taschenrechner)\n| 2 mitwirkende Breite\n"
                     "=== WAITS menu/cancel\n> menu 1\n! refused (menu entry 1 is disabled): menu 1\n"),
              std::string::npos)
        << t;
}

TEST(Menus, AcceptedToolPutsItsValueIntoTheNumberField) {
    Orvi_Test_Reset_();
    double beff = 0.5;
    Set_Prop_Sheet_Float_Menue_(&kMenu);
    Define_Prop_Sheet_(0, 0, 400, 300, 1, 1, "GEOMETRIE", 5, 1);
    Add_Float_to_PS_(100, 20, 5, "%5.2f", 1, 7, &beff);
    Orvi_Test_Set_Script_(
        "menu #1 2\nset #1 0.75\npress 1\n"     // accepted: 1.5 goes into the field, code 7
        "menu #1 2\npress 2\n"                  // cancelled: the field stays
        "menu #1 1\n"                           // disabled
        "press 99\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 7);
    EXPECT_DOUBLE_EQ(beff, 1.5);
    ReSet_Prop_Sheet_Float_Menue_();
    Set_Prop_Sheet_Float_Menue_(&kMenu);
    Add_Single_Button_to_PS_(300, 250, 1, 99, "OK", nullptr, 0);
    EXPECT_EQ(Edit_Prop_Sheet_(), 99);
    EXPECT_DOUBLE_EQ(beff, 1.5);
    std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("=== FLOAT VALUE \" 1.50\"\n=== RETURN 7\n"), std::string::npos) << t;
    EXPECT_NE(t.find("=== FLOAT VALUE none\n"), std::string::npos);
    EXPECT_NE(t.find("! refused (menu entry 1 is disabled): menu #1 1\n"), std::string::npos);
}

TEST(Menus, CalculatorHandsItsValueToTheField) {
    Orvi_Test_Reset_();
    ORVI_MENU_ENTRY entries[] = {{"Taschenrechner", 1, 0, "", nullptr, Calculator_Entry}};
    ORVI_MENU menu = {1, {14, 0, 0, 1}, entries};
    double d = 0;
    Set_Prop_Sheet_Float_Menue_(&menu);
    Define_Prop_Sheet_(0, 0, 400, 300, 1, 1, "T", 5, 1);
    Add_Float_to_PS_(10, 10, 6, "%6.3f", 1, 3, &d);
    Orvi_Test_Set_Script_("menu #1 0\nvalue 1,5\nvalue 0.125\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 3);
    EXPECT_DOUBLE_EQ(d, 0.125);
    std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("=== CALCULATOR\n=== WAITS value/cancel\n> value 1,5\n! refused"), std::string::npos) << t;
    Orvi_Test_Set_Script_("cancel\n");
    EXPECT_EQ(Get_Number_from_Storage_(0), 0);
    EXPECT_EQ(_GET_FLOAT_EXTERN_MODE, 0);
}

}  // namespace
