#include "frame/view_area_interaktion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/orvi.h"
#include "frame/view_area_items.h"

namespace {

// The character grid of a sheet in the transcript (what is painted), without
// the element lines below it, which name the area's items.
std::string Grid(const std::string& sheet) {
    std::string grid;
    for (size_t at = 0; at < sheet.size();) {
        size_t end = sheet.find('\n', at);
        if (end == std::string::npos) end = sheet.size();
        if (sheet.compare(at, 2, "| ") == 0) grid += sheet.substr(at, end + 1 - at);
        at = end + 1;
    }
    return grid;
}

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

// The owner's loop of a sheet with an OK button (code 1): the escape area
// (code 50, reporting mouse moves) hands each event over to the area.
class Besitzer : public Interaktion {
protected:
    void SetUp() override {
        Interaktion::SetUp();
        escape = Add_Escape_Area_to_PS_(20, 10, 320, 210, 0, 50);
        Set_Escape_Area_to_MouseMoveEvent_(escape);
        Add_Single_Button_to_PS_(500, 350, 1, 1, "OK", nullptr, 0);
    }
    // -> the number of events the area took as a change.
    int Run(const char* script) {
        Redraw_Scrollable_View_Area(a);
        Activate_Prop_Sheet_();
        Orvi_Test_Draw_Log_(1);
        Orvi_Test_Set_Script_(script);
        int changes = 0;
        for (int guard = 0; guard < 20; ++guard) {
            int code = Edit_Prop_Sheet_();
            if (code != 50) break;
            changes += Edit_Scrollable_View_Area(a);
        }
        return changes;
    }
    // The transcript of the n-th "dump" (from 1) up to the next command.
    static std::string Dump(int n) {
        std::string t = Orvi_Test_Transcript_();
        size_t at = 0;
        for (int i = 0; i < n; ++i) {
            at = t.find("> dump\n", at);
            if (at == std::string::npos) return "";
            at += 7;
        }
        return t.substr(at, t.find("\n> ", at) - at);
    }
    static int Cursor() {
        int count = 0;
        const int* v = Orvi_Recorded_Setting_("setMouseCursor_", &count);
        return v && count == 1 ? v[0] : -1;
    }
    int escape = 0;
};

// A picture button at content (30, 20), 40 x 30, from row 5 of its bitmap:
// on screen (50, 30)-(90, 60).
TEST_F(Besitzer, HoverShowsTheHoverCellTheTooltipAndTheCursor) {
    int target = 0, on = 1;
    Add_Picture_Button_to_View_Area(a, 30, 20, 40, 30, "knopf.bmp", 5, 15, 7, "Neu\nanlegen", 3,
                                    &target, &on);
    EXPECT_EQ(Run("hover 60 40\nmouse 60 40\ndump\nmouse 250 150\ndump\npress 1\n"), 0);
    EXPECT_EQ(target, 0);  // hovering selects nothing
    std::string over = Dump(1), away = Dump(2);
    EXPECT_NE(over.find("Neu"), std::string::npos) << over;
    EXPECT_NE(over.find("anlegen"), std::string::npos) << over;
    EXPECT_EQ(Grid(away).find("anlegen"), std::string::npos) << away;
    std::string log = Orvi_Test_Draw_Log_();
    size_t hover = log.find("\"knopf.bmp\" cell 80,5-119,34 at 50,30-89,59");
    ASSERT_NE(hover, std::string::npos) << log;
    EXPECT_NE(log.find("\"knopf.bmp\" cell 40,5-79,34 at 50,30-89,59", hover), std::string::npos) << log;
    EXPECT_EQ(Cursor(), 0);  // given back on leaving

    // An inactive button has no hover state.
    on = 0;
    EXPECT_EQ(Run("hover 60 40\nmouse 60 40\npress 1\n"), 0);
    log = Orvi_Test_Draw_Log_();
    EXPECT_EQ(log.find("cell 80,5"), std::string::npos) << log;
    EXPECT_NE(log.find("cell 0,5-39,34"), std::string::npos) << log;
}

TEST_F(Besitzer, HotZoneCaptionStandsUnderTheZoneWhileTheMouseIsOverIt) {
    int selection = 0;
    Add_Hot_Zone_to_View_Area(a, 100, 100, 150, 120, 9, &selection);
    Set_Hot_Zone_Caption(a, "Kapitel", 0x1000 | 0x10000, 0);
    Set_Hot_Zone_Cursor(a, 4);
    // Caption 56 pixels wide: left edge (100 + 150 - 56) / 2 + 20 = 117,
    // baseline 10 + 120 + 16 = 146 (grid column 14, row 8).
    EXPECT_EQ(Run("hover 130 115\nmouse 130 115\ndump\nmouse 130 200\ndump\npress 1\n"), 0);
    std::string over = Dump(1), away = Dump(2);
    EXPECT_NE(over.find("\n| " + std::string(14, ' ') + "Kapitel"), std::string::npos) << over;
    EXPECT_EQ(Grid(away).find("Kapitel"), std::string::npos) << away;
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(Cursor(), 0);
    // The click still selects the zone.
    EXPECT_EQ(Run("drag 130 115 130 115\npress 1\n"), 1);
    EXPECT_EQ(selection, 9);
}

TEST_F(Besitzer, HoverIsRefusedWhereNoAreaReportsTheMouse) {
    EXPECT_EQ(Run("hover 400 300\npress 1\n"), 0);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("! refused (no area at that point reports the mouse)"),
              std::string::npos);
}

TEST_F(Besitzer, APressedPictureButtonShowsItsPressedCellUntilReleased) {
    int target = 0, on = 1;
    Add_Picture_Button_to_View_Area(a, 30, 20, 40, 30, "knopf.bmp", 5, 15, 0, nullptr, 3, &target, &on);
    EXPECT_EQ(Run("drag 60 40 60 40\npress 1\n"), 1);
    EXPECT_EQ(target, 3);
    std::string log = Orvi_Test_Draw_Log_();
    size_t pressed = log.find("\"knopf.bmp\" cell 120,5-159,34 at 50,30-89,59");
    ASSERT_NE(pressed, std::string::npos) << log;
    EXPECT_NE(log.find("cell 40,5-79,34 at 50,30-89,59", pressed), std::string::npos) << log;
}

// 100 entries under a field at (60, 110) of an area from y 10 to 210: five
// rows from y 115, the pop-up (53, 115)-(165, 186) with its scroll bar at
// x 150..165.  Thumb length max(6, 39 * 5 / 100) = 6, q = 33 / 95.  Entry
// 50 starts highlighted in the middle: first row 48, thumb offset
// trunc(48 q + 0.5) = 17, the thumb from y 148 to 154.
TEST_F(Interaktion, TextListPopupScrollBar) {
    static char texts[100][16];
    static ViewAreaListEntry table[100];
    for (int i = 0; i < 100; ++i) {
        std::snprintf(texts[i], sizeof texts[i], "Eintrag %d", i);
        table[i] = {0, texts[i]};
    }
    struct Case {
        const char* what;
        const char* script;
        int start, result, index;
    } cases[] = {
        {"down arrow held for three events", "down 155 176\nmouse 155 176\nmouse 155 176\nup\nkey 13\n", 50, 1, 53},
        {"up arrow for one event", "down 155 120\nup\nkey 13\n", 50, 1, 49},
        {"up arrow at the first row", "down 155 120\nup\nkey 13\n", 0, 1, 0},
        // p' = 17 + 10 = 27, f = trunc(26.5 / q) = 76: the highlight moves by 28.
        {"thumb dragged 10 pixels down", "down 155 150\nmouse 155 160\nup\nkey 13\n", 50, 1, 78},
        {"track above the thumb", "click 155 140\nkey 13\n", 50, 1, 2},
        {"track below the thumb", "click 155 165\nkey 13\n", 50, 1, 97},
        {"scrolled, then Escape", "click 155 165\nkey 27\n", 50, 0, 50},
        {"a click on the second row", "click 100 130\n", 50, 0, 49},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(a);
        int index = c.start, on = 1;
        Add_Text_List_to_View_Area(a, 40, 100, table, 0x1000, 10, 100, &index, &on);
        Orvi_Test_Set_Script_(c.script);
        EXPECT_EQ(Show_Text_List_Popup(20, 10, 320, 210, 60, 110, View_Areas[a].lastItem), c.result)
            << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
}

TEST_F(Interaktion, TextListPopupDrawsItsVisibleRowsAndTakesThemAway) {
    static const ViewAreaListEntry table[6] = {{0, "null"}, {0, "eins"}, {0, "zwei"},
                                               {0, "drei"}, {0, "vier"}, {0, "fuenf"}};
    int index = 4, on = 1;
    Add_Text_List_to_View_Area(a, 40, 160, table, 0x1000, 10, 6, &index, &on);
    Activate_Prop_Sheet_();
    // Field at y 170: 3 rows below ((210 - 170 - 25) / 13 = 1) or above
    // ((170 - 10 - 33) / 13 = 9, all six fit above: top 170 - 84 - 13 = 73).
    Orvi_Test_Set_Script_("dump\nkey 27\n");
    EXPECT_EQ(Show_Text_List_Popup(20, 10, 320, 210, 60, 170, View_Areas[a].lastItem), 0);
    std::string open = Orvi_Test_Transcript_();
    // The sheet once more after the pop-up closed.
    Orvi_Test_Set_Script_("dump\n");
    ZEV_EVENT rec{};
    GetZEVMessage_(0x22, &rec);
    std::string closed = std::string(Orvi_Test_Transcript_()).substr(open.size());
    // Rows of 13 pixels share the 16-pixel lines of the grid: some hide others.
    for (const char* e : {"eins", "zwei", "fuenf"}) EXPECT_NE(open.find(e), std::string::npos) << e << open;
    for (const char* e : {"null", "eins", "zwei", "drei", "fuenf"})
        EXPECT_EQ(Grid(closed).find(e), std::string::npos) << e << closed;
    EXPECT_EQ(index, 4);
}

TEST_F(Interaktion, PictureListPopupDrawsOneCellPerVisibleEntry) {
    int index = 0, on = 1;
    Add_Picture_List_to_View_Area(a, 40, 40, "flaggen.bmp", 26, 19, 3, 0, &index, &on);
    Orvi_Test_Draw_Log_(1);
    // Rows of 23 pixels from y 50 + 24 = 74; entry i drawn at y 77 + 23 i.
    Orvi_Test_Set_Script_("key 336\nkey 13\n");
    EXPECT_EQ(Show_Picture_List_Popup(20, 10, 320, 210, 60, 50, View_Areas[a].lastItem), 1);
    EXPECT_EQ(index, 1);
    std::string log = Orvi_Test_Draw_Log_();
    for (const char* cell : {"cell 0,0-26,19 at 63,77-88,95", "cell 0,19-26,38 at 63,100-88,118",
                             "cell 0,38-26,57 at 63,123-88,141"})
        EXPECT_NE(log.find(cell), std::string::npos) << cell << "\n" << log;
}

}  // namespace
