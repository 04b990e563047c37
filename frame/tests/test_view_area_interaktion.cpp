#include "frame/view_area_interaktion.h"

#include <gtest/gtest.h>

#include "frame/orvi.h"
#include "frame/view_area_items.h"

namespace {

// One sheet at the screen origin with an area of 300 x 200 pixels at
// (20, 10), covered by an escape area with code 50.
class Interaktion : public ::testing::Test {
protected:
    void SetUp() override {
        Orvi_Test_Reset_();
        Remove_All_Scrollable_View_Areas();
        Define_Prop_Sheet_(0, 0, 600, 400, 1, 1, "LISTE", 40, 1);
        a = Add_Scrollable_View_Area(20, 10, 320, 210, 0, 0);
        Add_Escape_Area_to_PS_(20, 10, 320, 210, 0, 50);
    }
    void TearDown() override {
        Remove_All_Scrollable_View_Areas();
        _M_LEFT = 0;
    }
    // A click at a content point (the area is not scrolled unless asked).
    int Click(int cx, int cy) {
        int sx = 0, sy = 0;
        Get_Scroll_Position_of_View_Area(a, &sx, &sy);
        _M_XPOS = 20 + cx - sx;
        _M_YPOS = 10 + cy - sy;
        _M_LEFT = 1;
        return Edit_Scrollable_View_Area(a);
    }
    int a = -1;
};

TEST_F(Interaktion, ClicksOnSwitchesAndChoices) {
    int box = 0, boxActive = 1, radio = 0, choice = 0, zone = 0;
    Add_Check_Box_to_View_Area(a, 40, 30, "Wahl", 0x1000, 0, &box, &boxActive);  // label 32 px
    Add_Radio_Button_to_View_Area(a, 40, 60, nullptr, 0x1000, 0, 4, &radio, nullptr);
    Add_Hot_Zone_to_View_Area(a, 100, 100, 150, 150, 9, &zone);
    Add_Choice_Text_to_View_Area(a, 200, 30, "eins", 0x1000, 0, 0, 5, 3, &choice);
    Redraw_Scrollable_View_Area(a);
    struct Step {
        const char* what;
        int cx, cy, result, box, radio, zone, choice;
    } steps[] = {
        {"check box glyph", 21, 21, 1, 1, 0, 0, 0},
        {"check box label end", 72, 32, 1, 0, 0, 0, 0},
        {"right of the label", 73, 30, 0, 0, 0, 0, 0},
        {"radio without label: glyph only", 31, 55, 1, 0, 4, 0, 0},
        {"right of the radio glyph", 32, 55, 0, 0, 4, 0, 0},
        {"hot zone corner", 150, 150, 1, 0, 4, 9, 0},
        {"choice text", 210, 25, 1, 0, 4, 9, 3},
        {"a selected choice is cleared by any click", 5, 190, 1, 0, 4, 9, 0},
        {"nothing hit", 5, 190, 0, 0, 4, 9, 0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Click(s.cx, s.cy), s.result) << s.what;
        EXPECT_EQ(box, s.box) << s.what;
        EXPECT_EQ(radio, s.radio) << s.what;
        EXPECT_EQ(zone, s.zone) << s.what;
        EXPECT_EQ(choice, s.choice) << s.what;
    }
    boxActive = 0;
    EXPECT_EQ(Click(21, 21), 0);
    EXPECT_EQ(box, 0);
    // Without the button down nothing happens.
    _M_LEFT = 0;
    EXPECT_EQ(Edit_Scrollable_View_Area(a), 0);
    EXPECT_EQ(Edit_Scrollable_View_Area(-1), 0);
}

TEST_F(Interaktion, AScriptedClickReachesTheItem) {
    int box = 0, on = 1;
    Add_Check_Box_to_View_Area(a, 40, 30, "Wahl", 0x1000, 0, &box, &on);
    Redraw_Scrollable_View_Area(a);
    Activate_Prop_Sheet_();
    // drag keeps the button down after the escape area fired, as a real press does.
    Orvi_Test_Set_Script_("drag 45 35 45 35\n");
    ASSERT_EQ(Edit_Prop_Sheet_(), 50);
    EXPECT_EQ(Edit_Scrollable_View_Area(a), 1);
    EXPECT_EQ(box, 1);
}

TEST_F(Interaktion, EditedFieldsChainToTheNextActiveOne) {
    double first = 1.0, skipped = 2.0, last = 3.0;
    int on = 1, off = 0;
    Add_Filled_Rect_to_View_Area(a, 0, 0, 500, 800, 0);
    Add_Float_to_View_Area(a, 40, 40, &first, "%6.2f", 0x1000, 0, &on);
    Add_Float_to_View_Area(a, 40, 100, &skipped, "%6.2f", 0x1000, 0, &off);
    Add_Float_to_View_Area(a, 40, 400, &last, "%6.2f", 0x1000, 0, &on);
    Redraw_Scrollable_View_Area(a);
    // Each "set" leaves the quick edit with the moving key.
    Orvi_Test_Set_Script_("set #1 5.5\nset #1 7.25\n");
    EXPECT_EQ(Click(50, 35), 1);
    EXPECT_DOUBLE_EQ(first, 5.5);
    EXPECT_DOUBLE_EQ(skipped, 2.0);
    EXPECT_DOUBLE_EQ(last, 7.25);
    int sx = -1, sy = -1;
    Get_Scroll_Position_of_View_Area(a, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 405 - 200);  // the last field's box ends at the bottom edge

    // Leaving with OK ends the chain.
    Set_Scrollable_Area_PS_(View_Areas[a].areaId, 0, 0);
    Orvi_Test_Set_Script_("press 2\n");
    EXPECT_EQ(Click(50, 35), 1);
    EXPECT_DOUBLE_EQ(first, 5.5);
    Get_Scroll_Position_of_View_Area(a, &sx, &sy);
    EXPECT_EQ(sy, 0);
}

TEST_F(Interaktion, AFieldHalfUnderTheTopEdgeIsNotEdited) {
    double x = 1.0;
    int on = 1;
    Add_Filled_Rect_to_View_Area(a, 0, 0, 500, 800, 0);
    Add_Float_to_View_Area(a, 40, 40, &x, "%6.2f", 0x1000, 0, &on);
    Redraw_Scrollable_View_Area(a);
    Set_Scrollable_Area_PS_(View_Areas[a].areaId, 0, 29);  // y - scrollY = 11
    Orvi_Test_Set_Script_("set #1 9\n");
    EXPECT_EQ(Click(50, 38), 0);
    EXPECT_DOUBLE_EQ(x, 1.0);
    Set_Scrollable_Area_PS_(View_Areas[a].areaId, 0, 28);  // y - scrollY = 12
    EXPECT_EQ(Click(50, 38), 1);
    EXPECT_DOUBLE_EQ(x, 9.0);
}

TEST_F(Interaktion, TextListPopupKeys) {
    static const ViewAreaListEntry table[4] = {{0, "null"}, {0, "eins"}, {0, "zwei"}, {0, "drei"}};
    struct Case {
        const char* script;
        int start, result, index;
    } cases[] = {
        {"key 336\nkey 336\nkey 13\n", 0, 1, 2},
        {"key 336\nkey 336\nkey 13\n", 3, 1, 3},  // Down on the last entry keeps it
        {"key 328\nkey 13\n", 0, 1, 0},
        {"key 336\nkey 27\n", 1, 0, 1},           // Escape: unchanged
        // The pop-up spans (53, 55)-(165, 113), rows of 13 from y 57.
        {"click 100 85\n", 0, 0, 2},              // a click on an entry sets it
        {"mouse 100 72\nkey 13\n", 3, 1, 1},      // the highlight follows the mouse
        {"click 400 300\n", 1, 0, 1},             // a click outside cancels
        {"", 2, 0, 2},                              // no more events: cancelled
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(a);
        int index = c.start, on = 1;
        Add_Text_List_to_View_Area(a, 40, 40, table, 0x1000, 10, 4, &index, &on);
        Orvi_Test_Set_Script_(c.script);
        EXPECT_EQ(Show_Text_List_Popup(20, 10, 320, 210, 60, 50, View_Areas[a].lastItem), c.result)
            << c.script;
        EXPECT_EQ(index, c.index) << c.script;
    }
}

TEST_F(Interaktion, TextListPopupPlacement) {
    struct Case {
        int sy0, sy1, fieldY, n, rows, top, height;
    } cases[] = {
        {0, 400, 50, 5, 5, 55, 71},        // fits below
        {0, 200, 180, 5, 5, 180 - 71 - 13, 71},  // fits above
        {0, 200, 50, 100, 9, 55, 123},     // shortened below: (200 - 50 - 25) / 13
        {0, 200, 150, 100, 9, 150 - 123 - 13, 123},  // shortened above: (150 - 33) / 13
    };
    for (const Case& c : cases) {
        int rows, top, h;
        Place_Text_List_Popup(c.sy0, c.sy1, c.fieldY, c.n, &rows, &top, &h);
        EXPECT_EQ(rows, c.rows) << c.fieldY << " " << c.n;
        EXPECT_EQ(top, c.top) << c.fieldY << " " << c.n;
        EXPECT_EQ(h, c.height) << c.fieldY << " " << c.n;
    }
}

TEST_F(Interaktion, TooltipStaysOnTheScreen) {
    int l, t, r, b;
    _M_XPOS = 100;
    _M_YPOS = 100;
    View_Area_Tooltip_Box("abc\nlonger line", &l, &t, &r, &b);  // 11 chars = 88 px, 2 lines
    EXPECT_EQ(l, 100);
    EXPECT_EQ(t, 120);
    EXPECT_EQ(r, 100 + 98);
    EXPECT_EQ(b, 120 + 2 * 16 + 5);
    _M_XPOS = _NPIXEL_X - 20;
    _M_YPOS = _NPIXEL_Y - 5;
    View_Area_Tooltip_Box("abc\n", &l, &t, &r, &b);
    EXPECT_EQ(r, _NPIXEL_X - 9);
    EXPECT_EQ(l, _NPIXEL_X - 9 - 34);
    EXPECT_EQ(b, _NPIXEL_Y - 9);
    EXPECT_EQ(t, _NPIXEL_Y - 9 - 37);
}

}  // namespace
