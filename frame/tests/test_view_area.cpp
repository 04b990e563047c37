/*
 * Tests scrollable view areas, which are slots in the global table View_Areas holding a list of
 * items. The usual path is to add an area to the sheet being built, add items, which can grow the
 * content size at once, and redraw, which brings the sheet up to date. A test then reads the table
 * or runs the sheet from a script and searches the transcript. Since the table and the sheet are
 * global, the fixture clears slots around the tests. The setters for the last item have to follow
 * that item directly.
 */
#include "frame/view_area.h"
#include "frame/view_area_interaktion.h"
#include "frame/view_area_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/orvi.h"

namespace {

// A fresh layer with one sheet being built and every slot free.
class ViewArea : public ::testing::Test {
protected:
    // The slots outlast a test, so they are freed before and after it; the tests rely on slot 0
    // coming first. The sheet is defined last because areas and buttons are added to the sheet
    // under construction.
    void SetUp() override {
        Orvi_Test_Reset_();
        Remove_All_Scrollable_View_Areas();
        Define_Prop_Sheet_(0, 0, 600, 400, 1, 1, "TEST", 40, 1);
    }
    void TearDown() override { Remove_All_Scrollable_View_Areas(); }
    static int Activity(int element) { return Inquire_Activity_PS_(element); }
    // The transcript of the sheet with area a drawn, which lists its items.
    static std::string Listed(int a) {
        // The redraw comes first so that the items are on the sheet before it is activated. The
        // button gives the script something to press, which ends Edit_Prop_Sheet_ with 1.
        Redraw_Scrollable_View_Area(a);
        Add_Single_Button_to_PS_(10, 300, 1, 1, "OK", nullptr);
        Activate_Prop_Sheet_();
        Orvi_Test_Set_Script_("press 1\n");
        EXPECT_EQ(Edit_Prop_Sheet_(), 1);
        return Orvi_Test_Transcript_();
    }
};

struct Drawn {
    int x0, y0, x1, y1;
};
std::vector<Drawn> drawn;
void Record_Drawing(int x0, int y0, int x1, int y1, void*) { drawn.push_back({x0, y0, x1, y1}); }

TEST_F(ViewArea, TheTwentyFirstAreaIsRefusedUntilASlotIsFreed) {
    for (int i = 0; i < VIEW_AREA_MAX; ++i) ASSERT_EQ(Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(Reserve_Scrollable_View_Area(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n"
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    // With 7 as the one free index, the next area gets 7. An index is therefore no lasting name
    // for one area.
    Remove_Scrollable_View_Area(7);
    EXPECT_EQ(Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0), 7);
    // Calls with the refused index are ignored.
    Add_Text_to_View_Area(-1, 0, 0, "x", 0x1000, 0, 0);
    EXPECT_EQ(Get_Background_of_View_Area(-1), -1);
}

TEST_F(ViewArea, SlidersTakeTheirWidthOffTheRectangle) {
    // A slider takes 17 pixels, the horizontal one from the height and the vertical one from the
    // width. The rectangle is 310 - 10 = 300 by 220 - 20 = 200, so both sliders leave 283 by 183.
    struct Case {
        int h, v, width, height;
    } cases[] = {{0, 0, 300, 200}, {1, 0, 300, 183}, {0, 1, 283, 200}, {1, 1, 283, 183}};
    for (const Case& c : cases) {
        int a = Add_Scrollable_View_Area(10, 20, 310, 220, c.h, c.v);
        int w = 0, h = 0;
        Get_Size_of_View_Area(a, &w, &h);
        EXPECT_EQ(w, c.width) << c.h << c.v;
        EXPECT_EQ(h, c.height) << c.h << c.v;
        EXPECT_EQ(View_Areas[a].hSliderId != 0, c.h != 0);
        EXPECT_EQ(View_Areas[a].vSliderId != 0, c.v != 0);
        EXPECT_EQ(View_Areas[a].active, 1);
        Remove_Scrollable_View_Area(a);
    }
}

TEST_F(ViewArea, SlidersAreActiveOnlyWhenTheContentExceedsTheView) {
    int a = Add_Scrollable_View_Area(0, 0, 217, 117, 1, 1);  // 200 x 100 visible
    Add_Text_to_View_Area(a, 10, 50, "klein", 0x1000, 0, 0);
    Redraw_Scrollable_View_Area(a);
    EXPECT_EQ(Activity(View_Areas[a].vSliderId), -1);
    EXPECT_EQ(Activity(View_Areas[a].hSliderId), -1);
    // The distances go in by address and come back as the part that was applied. The content fits
    // here, so both come back as 0.
    int dx = 30, dy = 40;
    Scroll_View_Area_By(a, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(View_Areas[a].scrollX, 0);
    EXPECT_EQ(View_Areas[a].scrollY, 0);

    // A line adds a margin of 10, so 190 becomes a content width of 200, equal to the visible
    // width. Equal is not enough to activate a slider; the height of 310 against 100 is.
    Add_Line_to_View_Area(a, 0, 0, 190, 300, 0);  // content 200 x 310: only the height exceeds
    Redraw_Scrollable_View_Area(a);
    EXPECT_EQ(Activity(View_Areas[a].vSliderId), 1);
    EXPECT_EQ(Activity(View_Areas[a].hSliderId), -1);
}

TEST_F(ViewArea, ScrollingIsKeptWithinTheContent) {
    int a = Add_Scrollable_View_Area(0, 0, 217, 117, 1, 1);  // 200 x 100 visible
    Add_Filled_Rect_to_View_Area(a, 0, 0, 500, 400, 0);     // 300 and 300 to scroll
    Redraw_Scrollable_View_Area(a);
    // The steps build on each other, and the offset stays between 0 and 300 on both axes. In the
    // third, x stands at 120 and is asked to move 250, so 180 are applied and it stops at 300.
    struct Case {
        int dx, dy, appliedX, appliedY, x, y;
    } steps[] = {
        {-10, -10, 0, 0, 0, 0},
        {120, 50, 120, 50, 120, 50},
        {250, 300, 180, 250, 300, 300},
        {-400, -20, -300, -20, 0, 280},
    };
    for (const Case& c : steps) {
        int dx = c.dx, dy = c.dy;
        Scroll_View_Area_By(a, &dx, &dy);
        EXPECT_EQ(dx, c.appliedX) << c.dx;
        EXPECT_EQ(dy, c.appliedY) << c.dy;
        EXPECT_EQ(View_Areas[a].scrollX, c.x);
        EXPECT_EQ(View_Areas[a].scrollY, c.y);
        Redraw_Scrollable_View_Area(a);
        int x = -1, y = -1;
        Get_Scroll_Position_of_View_Area(a, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // A fraction above 1 is taken as 1, giving the full 300. A negative one leaves its axis alone,
    // so y keeps the 280 of the last step instead of going to 0.
    Scroll_View_Area_To_Fraction(a, 2.0, -1.0);
    EXPECT_EQ(View_Areas[a].scrollX, 300);
    EXPECT_EQ(View_Areas[a].scrollY, 280);
    Scroll_View_Area_To_Fraction(a, 0.335, 0.5);
    EXPECT_EQ(View_Areas[a].scrollX, 100);  // 300 * 0.335 = 100.5, truncated
    EXPECT_EQ(View_Areas[a].scrollY, 150);

    // Without a horizontal slider x never moves.
    int b = Add_Scrollable_View_Area(0, 0, 217, 117, 0, 1);
    Add_Filled_Rect_to_View_Area(b, 0, 0, 500, 400, 0);
    int dx = 50, dy = 50;
    // dx comes back as 50 although x did not move, so without the slider it can't be read as the
    // distance applied. y moves before any redraw, because the limits follow the items as they are
    // added.
    Scroll_View_Area_By(b, &dx, &dy);
    EXPECT_EQ(dx, 50);
    EXPECT_EQ(View_Areas[b].scrollX, 0);
    EXPECT_EQ(View_Areas[b].scrollY, 50);
}

TEST_F(ViewArea, RefillingShowsTheSameScrollPosition) {
    int a = Add_Scrollable_View_Area(0, 0, 217, 117, 1, 1);
    Add_Filled_Rect_to_View_Area(a, 0, 0, 500, 400, 0);
    Redraw_Scrollable_View_Area(a);
    // The position is set on the sheet's element, not through a view area call. Clearing drops the
    // items and the content size but has to keep this position for the refilled list.
    Set_Scrollable_Area_PS_(View_Areas[a].areaId, 40, 70);  // the user moved the sliders
    Clear_Scrollable_View_Area(a);
    EXPECT_EQ(View_Areas[a].firstItem, nullptr);
    EXPECT_EQ(View_Areas[a].contentWidth, 0);
    Add_Filled_Rect_to_View_Area(a, 0, 0, 500, 400, 0);
    Redraw_Scrollable_View_Area(a);
    int x = 0, y = 0;
    Get_Scroll_Position_of_View_Area(a, &x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 70);
}

TEST_F(ViewArea, ReservedAreasArePlacedLater) {
    int a = Reserve_Scrollable_View_Area();
    ASSERT_GE(a, 0);
    // Until it is placed, a reserved slot carries a marker in areaId and is not active, yet it
    // already takes items. This lets a caller fill an area before its rectangle is known.
    EXPECT_EQ(View_Areas[a].areaId, VIEW_AREA_RESERVED);
    EXPECT_EQ(View_Areas[a].active, 0);
    Add_Text_to_View_Area(a, 10, 20, "vorher", 0x1000, 0, 0);
    Place_Scrollable_View_Area(a, 0, 0, 200, 100, 0, 1);
    EXPECT_NE(View_Areas[a].areaId, VIEW_AREA_RESERVED);
    EXPECT_EQ(View_Areas[a].active, 1);
    EXPECT_NE(View_Areas[a].firstItem, nullptr);  // the items stay
    int w = 0, h = 0;
    Get_Size_of_View_Area(a, &w, &h);
    EXPECT_EQ(w, 183);
    // A placed area is not placed again.
    int id = View_Areas[a].areaId;
    Place_Scrollable_View_Area(a, 0, 0, 50, 50, 0, 0);
    EXPECT_EQ(View_Areas[a].areaId, id);
}

TEST_F(ViewArea, DrawingFollowsTheScrollAndTheActivity) {
    int a = Add_Scrollable_View_Area(100, 50, 300, 150, 0, 0);
    Add_Drawing_to_View_Area(a, 10, 20, 30, 40, nullptr, Record_Drawing);
    Add_Filled_Rect_to_View_Area(a, 0, 0, 400, 300, 0);
    Redraw_Scrollable_View_Area(a);
    drawn.clear();
    // 5 and 7 are the scroll offset, followed by the rectangle on the sheet. An item lands at the
    // rectangle's start plus its own place minus the scroll: x is 100 + 10 - 5 = 105 and y is 50 +
    // 20 - 7 = 63.
    Draw_Scrollable_View_Area(0, 5, 7, 100, 50, 300, 150, a);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x0, 105);
    EXPECT_EQ(drawn[0].y0, 63);
    EXPECT_EQ(drawn[0].x1, 125);
    EXPECT_EQ(drawn[0].y1, 83);
    Change_Activity_Scrollable_View_Area(a, -1);
    drawn.clear();
    Draw_Scrollable_View_Area(0, 0, 0, 100, 50, 300, 150, a);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(ViewArea, TextsJustBelowTheBottomEdgeAreStillDrawn) {
    int a = Add_Scrollable_View_Area(0, 0, 300, 100, 0, 0);
    Add_Text_to_View_Area(a, 10, 112, "NAHEBEI", 0x1000, 0, 0);   // 12 below the edge
    Add_Text_to_View_Area(a, 150, 113, "ZUWEIT", 0x1000, 0, 0);   // 13 below
    Add_Text_to_View_Area(a, 10, 50, "DRINNEN", 0x1000, 0, 0);
    Redraw_Scrollable_View_Area(a);
    Add_Single_Button_to_PS_(10, 300, 1, 1, "OK", nullptr);
    Activate_Prop_Sheet_();
    // The dump has to come before the press, because the press ends the editing.
    Orvi_Test_Set_Script_("dump\npress 1\n");
    ASSERT_EQ(Edit_Prop_Sheet_(), 1);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("DRINNEN"), std::string::npos);
    EXPECT_NE(t.find("NAHEBEI"), std::string::npos);
    EXPECT_EQ(t.find("ZUWEIT"), std::string::npos);
}

// A number field of a view area is listed with its value in the brackets
// and the unit its format writes after the value beside them, as a field
// of a sheet shows its unit; a format without unit keeps its whole text.
TEST_F(ViewArea, NumberItemsListTheirUnitOutsideTheValue) {
    // Blanks at the end of the unit are dropped, and %% is printed as one %. Blanks made by the
    // field width stay inside the brackets: %6.2f prints 1.5 as two blanks and 1.50.
    struct Fall {
        const char* format;
        double wert;
        const char* zeile;
    } faelle[] = {
        {"%2.0f \370", 45.0, "    1 [45] \370\n"},
        {"%.2f kN", 850.0, "    1 [850.00] kN\n"},
        {"%5.2f kN/m\374 ", 19.0, "    1 [19.00] kN/m\374\n"},
        {"%2.0f %%", 50.0, "    1 [50] %\n"},
        {"%6.2f", 1.5, "    1 [  1.50]\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.format);
        // Each round repeats the steps of SetUp in the same order, because the round before has
        // activated and edited its sheet and the new area needs one under construction.
        Orvi_Test_Reset_();
        Remove_All_Scrollable_View_Areas();
        Define_Prop_Sheet_(0, 0, 400, 400, 1, 1, "FELD", 20, 1);
        double wert = f.wert;
        int an = 1;
        int a = Add_Scrollable_View_Area(0, 0, 300, 100, 0, 0);
        Add_Float_to_View_Area(a, 20, 30, &wert, f.format, 0x1000, 0, &an);
        Redraw_Scrollable_View_Area(a);
        Add_Single_Button_to_PS_(10, 300, 1, 1, "OK", nullptr);
        Activate_Prop_Sheet_();
        Orvi_Test_Set_Script_("press 1\n");
        ASSERT_EQ(Edit_Prop_Sheet_(), 1);
        const std::string t = Orvi_Test_Transcript_();
        EXPECT_NE(t.find(f.zeile), std::string::npos) << t;
    }
}

// A row (hot zone) is named by the caption centred on it, also when the
// caption is a little wider than the row and starts before it (the entry
// buttons of the prestressed global settings).
TEST_F(ViewArea, ARowIsNamedByTheCaptionCentredOnIt) {
    int wahl = 0;
    int a = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
    for (int i = 0; i < 2; ++i) {
        const char* text = i ? "Kriecherzeugende Lasten" : "Relaxationsansatz";
        // At 8 pixels a character the second caption measures 184 + 3 = 187 in a row of 180. (180
        // - 187) / 2 is cut to -3, so it starts at 25 - 3 - 1 = 21, four pixels before the row;
        // the first starts at 44.
        const int y = 20 + 26 * i, breite = View_Area_Text_Width(text, 0x1000) + 3;
        Add_Hot_Zone_to_View_Area(a, 25, y - 13, 205, y + 6, i + 1, &wahl);
        Add_Text_to_View_Area(a, 25 + (180 - breite) / 2 - 1, y, text, 0x1000, 0, 0);
    }
    const std::string t = Listed(a);
    EXPECT_NE(t.find("    1 [Relaxationsansatz]\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    2 [Kriecherzeugende Lasten]\n"), std::string::npos) << t;
}

// A control given a name is listed by it in place of the texts around it
// (a field on a picture, a row whose text is cut to its width), which is
// what a command names it by; a name taken back gives the texts again.
TEST_F(ViewArea, ANamedControlIsListedByItsName) {
    int wahl = 0, an = 1;
    double wert = 1.35;
    const int a = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
    Add_Hot_Zone_to_View_Area(a, 2, 5, 200, 29, 1, &wahl);
    Add_Text_to_View_Area(a, 37, 20, "Kopie von EC-S...", 0x1000, 0, 0);
    Add_Hot_Zone_to_View_Area(a, 2, 30, 200, 54, 2, &wahl);
    // The name goes to the item added last, so it has to be set before the caption text is added.
    Set_Name_of_Last_View_Area_Item(a, "Kopie von EC-Standardp...");
    Add_Text_to_View_Area(a, 37, 45, "Kopie von EC-S...", 0x1000, 0, 0);
    Add_Float_to_View_Area(a, 100, 80, &wert, "%5.2f", 0x1000, 0, &an);
    // An octal escape takes at most three digits, so \2700 is the byte \270 followed by the digit
    // 0.
    Set_Name_of_Last_View_Area_Item(a, "Wohnr\204ume \2700");
    Add_Text_to_View_Area(a, 20, 110, "k", 0x1000, 0, 0);
    Add_Float_to_View_Area(a, 100, 110, &wert, "%5.2f", 0x1000, 0, &an);
    Set_Name_of_Last_View_Area_Item(a, "anders");
    Set_Name_of_Last_View_Area_Item(a, nullptr);
    const std::string t = Listed(a);
    EXPECT_NE(t.find("    1 [Kopie von EC-S...]\n    2 [Kopie von EC-Standardp...]\n"
                     "    3 [ 1.35] \"Wohnr\204ume \2700\"\n    4 [ 1.35] \"k\"\n"),
              std::string::npos)
        << t;
}

// A row that cannot be chosen now is still named, inactive and with the
// reason after its caption; a click on it chooses nothing.
TEST_F(ViewArea, AnInactiveRowIsNamedWithItsReasonAndTakesNoClick) {
    int wahl = 0;
    int a = Add_Scrollable_View_Area(0, 0, 300, 200, 0, 0);
    Add_Hot_Zone_to_View_Area(a, 25, 7, 205, 26, 1, &wahl);
    Add_Text_to_View_Area(a, 80, 20, "Baustoffe", 0x1000, 0, 0);
    Add_Hot_Zone_to_View_Area(a, 25, 33, 205, 52, 2, &wahl);
    Set_Hot_Zone_Inactive(a, "nur nach DIN Fachbericht 102");
    Add_Text_to_View_Area(a, 70, 46, "Einwirkungen", 0x1000, 0, 0);
    const std::string t = Listed(a);
    EXPECT_NE(t.find("    1 [Baustoffe]\n    2 (Einwirkungen, nur nach DIN Fachbericht 102)\n"), std::string::npos) << t;
    // The point 100, 40 lies inside the second row, which spans 25 to 205 and 33 to 52. The mouse
    // state is global, so the button is released again after the call.
    _M_XPOS = 100;
    _M_YPOS = 40;
    _M_LEFT = 1;
    (void)Edit_Scrollable_View_Area(a);
    _M_LEFT = 0;
    EXPECT_EQ(wahl, 0);
}

// A field is named by the texts before it as the sheet's grid shows them:
// an index (one word of the small font a pixel lower, right after its
// symbol, as the punching parameters draw "a" "s,x" "=") follows its
// symbol without a blank; a text further off or on the symbol's line stays
// a word of its own.
TEST_F(ViewArea, AFieldIsNamedWithTheIndexJoinedToItsSymbol) {
    struct Fall {
        const char* symbol;
        const char* index;
        int dx, dy;  // the index from the symbol's end
        const char* zeile;
    } faelle[] = {
        {"a", "s,x", 1, 1, "    1 [ 0.00] \"as,x =\"\n"},
        {"\xD5", "ex", 1, 1, "    1 [ 0.00] \"\xD5" "ex =\"\n"},
        {"V", "Ed,Dyn", 2, 4, "    1 [ 0.00] \"VEd,Dyn =\"\n"},
        {"a", "s,x", 20, 1, "    1 [ 0.00] \"a s,x =\"\n"},   // two characters off: a word
        {"Faktor", "k", 1, 0, "    1 [ 0.00] \"Faktor k =\"\n"},  // on the line: a word
        {"Wert", "a b", 1, 1, "    1 [ 0.00] \"Wert a b =\"\n"},  // two words: no index
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Orvi_Test_Reset_();
        Remove_All_Scrollable_View_Areas();
        Define_Prop_Sheet_(0, 0, 400, 400, 1, 1, "PARAMETER", 20, 1);
        double wert = 0;
        int an = 1;
        const int a = Add_Scrollable_View_Area(0, 0, 300, 100, 0, 0);
        int x = 40;
        Add_Text_to_View_Area(a, x, 30, f.symbol, 0x1000, 0, 0);
        // x runs along the line by measured widths. In the first case the symbol ends at 40 + 8 =
        // 48 and the index starts at 49; its three small characters put the equals sign at 49 + 18
        // + 1 = 68 and the field at 80.
        x += View_Area_Text_Width(f.symbol, 0x1000) + f.dx;
        Add_Text_to_View_Area(a, x, 30 + f.dy, f.index, 0x1002, 0, 0);
        x += View_Area_Text_Width(f.index, 0x1002) + 1;
        Add_Text_to_View_Area(a, x, 30, "=", 0x1000, 0, 0);
        Add_Float_to_View_Area(a, x + 12, 30, &wert, "%5.2f", 0x1000, 0, &an);
        const std::string t = Listed(a);
        EXPECT_NE(t.find(f.zeile), std::string::npos) << t;
    }
}

TEST_F(ViewArea, OutsideTestTakesCornersInEitherOrder) {
    // The corners are relative to the view, which is 200 wide and 100 high. Touching an edge
    // counts as inside: x from -30 to 0 is not outside, -30 to -1 is. The last row covers the
    // whole view with no corner in it and is not outside either.
    struct Case {
        int ax1, ax2, ay1, ay2;
        bool outside;
    } cases[] = {
        {10, 20, 10, 20, false},    {20, 10, 20, 10, false},     {-30, -1, 10, 20, true},
        {-30, 0, 10, 20, false},    {201, 250, 10, 20, true},     {10, 20, 101, 130, true},
        {10, 20, -40, -1, true},    {-50, 300, -50, 300, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_Rect_Outside_View(100, 50, 300, 150, c.ax1, c.ax2, c.ay1, c.ay2), c.outside)
            << c.ax1 << " " << c.ax2 << " " << c.ay1 << " " << c.ay2;
}

// --- Items ------------------------------------------------------------------

class Items : public ViewArea {
protected:
    // The base SetUp runs first, since it frees the slots and defines the sheet the area is added
    // to.
    void SetUp() override {
        ViewArea::SetUp();
        a = Add_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    }
    ScrollableViewArea& A() { return View_Areas[a]; }
    ViewAreaItem* Last() { return A().lastItem; }
    int a = -1;
};

// The small font is 6 pixels a character, the normal one 8; bold adds 1.
TEST_F(Items, TextsAreAnchoredAndGrowTheContent) {
    // Alignment 1 takes x as the right end, so 200 - 10 * 6 = 140 is stored. The content reaches
    // 10 past the text, 140 + 60 + 10 = 210. The bold bit is taken out of the font and kept in x2.
    struct Case {
        int x, y;
        const char* text;
        int font, alignment, storedX, bold, contentW, contentH;
    } cases[] = {
        {200, 30, "0123456789", 0x1002, 1, 140, 0, 210, 40},
        {200, 30, "0123456789", 0x1002, 0, 200, 0, 270, 40},
        // Measured in the stored font: the bold bit adds nothing.
        {50, 80, "abcd", 0x1000 | VIEW_AREA_BOLD, 1, 50 - 32, 1, 18 + 32 + 10, 90},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(a);
        Add_Text_to_View_Area(a, c.x, c.y, c.text, c.font, 3, c.alignment);
        EXPECT_EQ(Last()->x, c.storedX) << c.text;
        EXPECT_EQ(Last()->x2, c.bold);
        EXPECT_EQ(Last()->font, c.font & ~VIEW_AREA_BOLD);
        EXPECT_EQ(A().contentWidth, c.contentW) << c.text;
        EXPECT_EQ(A().contentHeight, c.contentH);
    }
}

TEST_F(Items, ContentGrowthByKind) {
    int v = 0, on = 1;
    double number = 1.5;
    // The mask is static so that the lambda in the table can use it without a capture; a lambda
    // with captures would not convert to the plain function pointer.
    static const ViewAreaMask mask = {13, 13, 2, nullptr};
    // Hot zones and lines grow the content to their far edge plus 10, with a line's corners in
    // either order; a filled rectangle adds no margin. Text rotated by 270 runs downwards and adds
    // its length to the height, 30 + 24 + 10 = 64, while at 90 the height stays at 30 + 10 = 40. A
    // mark takes no room.
    struct Case {
        const char* what;
        void (*add)(int a, int* v, int* on, double* number);
        int w, h;
    } cases[] = {
        {"hot zone", [](int a, int* v, int*, double*) { Add_Hot_Zone_to_View_Area(a, 10, 10, 110, 300, 1, v); }, 120, 310},
        {"filled rect", [](int a, int*, int*, double*) { Add_Filled_Rect_to_View_Area(a, 10, 10, 110, 300, 0); }, 110, 300},
        {"line", [](int a, int*, int*, double*) { Add_Line_to_View_Area(a, 110, 300, 10, 10, 0); }, 120, 310},
        {"check box without label", [](int a, int* v, int* on, double*) { Add_Check_Box_to_View_Area(a, 40, 50, nullptr, 0x1000, 0, v, on); }, 50, 60},
        {"radio button", [](int a, int* v, int* on, double*) { Add_Radio_Button_to_View_Area(a, 40, 50, "ab", 0x1000, 0, 2, v, on); }, 66, 60},
        {"float", [](int a, int*, int* on, double* n) { Add_Float_to_View_Area(a, 20, 30, n, "%6.2f", 0x1000, 0, on); }, 20 + 48 + 10, 40},
        {"mask", [](int a, int*, int*, double*) { Add_Mask_to_View_Area(a, 20, 30, &mask, 0); }, 42, 52},
        {"rotated 270", [](int a, int*, int*, double*) { Add_Rotated_Text_to_View_Area(a, 20, 30, "abc", 0x1000, 0, 270); }, 30, 64},
        {"rotated 90", [](int a, int*, int*, double*) { Add_Rotated_Text_to_View_Area(a, 20, 30, "abc", 0x1000, 0, 90); }, 30, 40},
        {"picture list", [](int a, int* v, int* on, double*) { Add_Picture_List_to_View_Area(a, 5, 6, "x.bmp", 40, 20, 3, 0, v, on); }, 76, 42},
        {"mark", [](int a, int*, int*, double*) { Add_Mark_to_View_Area(a, 4); }, 0, 0},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(a);
        c.add(a, &v, &on, &number);
        EXPECT_EQ(A().contentWidth, c.w) << c.what;
        EXPECT_EQ(A().contentHeight, c.h) << c.what;
    }
}

TEST_F(Items, FloatFieldsAreCutAtTheLengthOfTheirFormat) {
    double number = 12345.678;
    int on = 1;
    // The width 6 in the format becomes the size of the field. 12345.678 would print as 12345.68,
    // eight characters, and is cut to the first six, which end in the decimal point. The font is
    // stored without the bit 0x1000.
    Add_Float_to_View_Area(a, 20, 30, &number, "%6.2f", 0x1000 | 0x1002, 0, &on);
    EXPECT_EQ(Last()->size, 6);
    EXPECT_EQ(Last()->font, 0x0002);
    char shown[64];
    Format_View_Area_Float(Last(), shown, sizeof shown);
    EXPECT_STREQ(shown, "12345.");
    // The item holds the address of the number, so the new value shows without adding the field
    // again. The variable therefore has to outlive the item.
    number = 3.14159;
    Format_View_Area_Float(Last(), shown, sizeof shown);
    EXPECT_STREQ(shown, "  3.14");
}

TEST_F(Items, TextListsFixAnIndexOutsideTheirTable) {
    static const ViewAreaListEntry table[5] = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}};
    int on = 1;
    struct Case {
        int index, expected;
    } cases[] = {{7, 0}, {-1, 0}, {4, 4}, {0, 0}};
    // The index is corrected in the caller's variable when the list is added: 7 and -1 lie outside
    // 0 to 4 and become 0, while 4, the last entry, stays. The size is the 12 characters asked for
    // at 8 pixels, 96.
    for (const Case& c : cases) {
        int index = c.index;
        Add_Text_List_to_View_Area(a, 10, 10, table, 0x1000, 12, 5, &index, &on);
        EXPECT_EQ(index, c.expected) << c.index;
        EXPECT_EQ(Last()->size, 12 * 8);
    }
    EXPECT_EQ(A().contentWidth, 10 + 96 + 10);
}

void Changed(void*) {}

TEST_F(Items, SettersTouchOnlyTheirKinds) {
    int v = 0, on = 1;
    Add_Text_to_View_Area(a, 0, 0, "t", 0x1000, 0, 0);
    Set_Callback_of_Last_View_Area_Item(a, Changed);
    Set_Second_Text_of_Last_View_Area_Item(a, "---");
    EXPECT_EQ(Last()->changeCallback, nullptr);
    EXPECT_EQ(Last()->text2, nullptr);
    Add_Check_Box_to_View_Area(a, 20, 20, "c", 0x1000, 0, &v, &on);
    Set_Callback_of_Last_View_Area_Item(a, Changed);
    EXPECT_EQ(Last()->changeCallback, Changed);
    char buffer[] = "abc";
    // The item points at the caller's array, so that has to live as long as the item. The size
    // comes from the text in it, three characters, not from the four bytes of the array.
    Add_Text_Field_to_View_Area(a, 20, 40, buffer, 0x1000, 0, &on);
    EXPECT_EQ(Last()->text, buffer);  // the caller's own buffer
    EXPECT_EQ(Last()->size, 3);
    Set_Second_Text_of_Last_View_Area_Item(a, "---");
    EXPECT_STREQ(Last()->text2, "---");
    Add_Hot_Zone_to_View_Area(a, 0, 0, 10, 10, 3, &v);
    Set_Hot_Zone_Caption(a, "Zone", 0x1000 | VIEW_AREA_BOLD, 5);
    EXPECT_STREQ(Last()->text, "Zone");
    EXPECT_EQ(Last()->extra, 1);
    Add_Picture_to_View_Area(a, "p.bmp", 0, 0, 10, 10, 0);
    // For a picture the pin is recorded in size, which holds a length in a text field, so the
    // meaning of size depends on the kind.
    Pin_Last_Picture_of_View_Area(a);
    EXPECT_EQ(Last()->size, 1);
}

TEST_F(Items, CuttingAtAMarkKeepsTheHead) {
    auto count = [&] {
        int n = 0;
        for (ViewAreaItem* it = A().firstItem; it; it = it->next) ++n;
        return n;
    };
    Add_Text_to_View_Area(a, 0, 10, "kopf", 0x1000, 0, 0);
    Add_Line_to_View_Area(a, 0, 0, 10, 10, 0);
    Add_Mark_to_View_Area(a, 5);
    Add_Text_to_View_Area(a, 0, 300, "schwanz", 0x1000, 0, 0);
    Add_Mark_to_View_Area(a, 5);
    Add_Line_to_View_Area(a, 0, 0, 10, 400, 0);

    Cut_View_Area_at_Mark(a, 9);  // no such mark
    EXPECT_EQ(count(), 6);
    // The mark goes together with what follows it, so six items become the two before it, and the
    // later mark 5 goes too.
    Cut_View_Area_at_Mark(a, 5);  // the first mark of that id
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(A().lastItem->kind, VAI_LINE);
    EXPECT_EQ(A().lastItem->next, nullptr);
    EXPECT_EQ(A().contentHeight, 410);  // not reduced
    // Adding again shows that lastItem was moved back to the new tail; if it still pointed at a
    // cut item, the new text would never join the list.
    Add_Text_to_View_Area(a, 0, 20, "neu", 0x1000, 0, 0);
    EXPECT_EQ(count(), 3);
    EXPECT_STREQ(A().lastItem->text, "neu");

    Clear_Scrollable_View_Area(a);
    // With the mark as first item the cut empties the list, and both ends have to be null. The
    // content height stays at 120 + 10 = 130.
    Add_Mark_to_View_Area(a, 1);
    Add_Text_to_View_Area(a, 0, 120, "x", 0x1000, 0, 0);
    Cut_View_Area_at_Mark(a, 1);
    EXPECT_EQ(A().firstItem, nullptr);
    EXPECT_EQ(A().lastItem, nullptr);
    EXPECT_EQ(A().contentHeight, 130);
}

}  // namespace
