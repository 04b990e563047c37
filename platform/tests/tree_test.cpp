// Tree views: the model, visible positions, and events from a script.
#include <gtest/gtest.h>

#include <string>

#include "platform/orvigrft.h"
#include "platform/orviwin.h"

namespace {

// The program's item: the library's fields first, then its own.
struct Eintrag {
    TREEVIEW_ITEM base;
    int kind;
};

class TreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Orvi_Test_Reset_();
        tree_ = newTreeView_();
        root_ = addTreeViewItem_(tree_, 0, &items_[0].base);
        folder_ = addTreeViewItem_(tree_, root_, &items_[1].base);
        leaf_ = addTreeViewItem_(tree_, folder_, &items_[2].base);
        other_ = addTreeViewItem_(tree_, root_, &items_[3].base);
    }
    void TearDown() override { deleteTreeView_(tree_); }
    Eintrag items_[4] = {{{"Gesamte Belastung", TREEVIEW_OPEN, nullptr, 3}, 3},
                         {{"1: Eigengewicht", 0, nullptr, 0}, 0},
                         {{"11: LF 1", 16, nullptr, 1}, 1},
                         {{"2: Verkehr", 0, nullptr, 0}, 0}};
    TREEVIEW* tree_ = nullptr;
    int root_ = 0, folder_ = 0, leaf_ = 0, other_ = 0;
};

TEST_F(TreeTest, PositionsFollowTheOpenItems) {
    EXPECT_EQ(addTreeViewItem_(tree_, 99, &items_[2].base), 0);
    EXPECT_EQ(getTreeViewElementAtPosition_(tree_, 0), root_);
    EXPECT_EQ(getTreeViewElementAtPosition_(tree_, 1), folder_);
    EXPECT_EQ(getTreeViewElementAtPosition_(tree_, 2), other_);  // the folder is closed
    EXPECT_EQ(getTreeViewElementAtPosition_(tree_, 3), 0);
    showTreeViewElement_(tree_, leaf_, 1);  // opens what lies above it and selects it
    EXPECT_EQ(getTreeViewElementAtPosition_(tree_, 2), leaf_);
    TREEVIEW_ELEMENT sel{};
    EXPECT_EQ(getTreeViewSelection_(tree_, &sel), leaf_);
    EXPECT_EQ(sel.item, &items_[2].base);
    EXPECT_EQ(sel.position, 2);
    EXPECT_EQ(TreeView_Lines_(tree_),
              "- Gesamte Belastung  [1]\n"
              "  - 1: Eigengewicht  [2]\n"
              "      11: LF 1  [3] *\n"
              "    2: Verkehr  [4]\n");
}

TEST_F(TreeTest, RemovingAnItemTakesItsSubtreeAndTheSelection) {
    setTreeViewSelection_(tree_, &items_[2].base, leaf_, 0);
    EXPECT_EQ(removeTreeViewElement_(tree_, folder_), 0);
    EXPECT_EQ(getTreeViewSelection_(tree_), 0);
    EXPECT_EQ(TreeView_Text_(tree_, leaf_), nullptr);
    EXPECT_EQ(TreeView_First_Child_(tree_, root_), other_);
    EXPECT_EQ(TreeView_Next_Sibling_(tree_, other_), 0);
    EXPECT_EQ(removeTreeViewElement_(tree_, 0), -1);  // nothing selected
}

int gEvents = 0;
TREEVIEW_ITEM* gLastItem = nullptr;

int Program_Event(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event, int extra) {
    ++gEvents;
    gLastItem = element->item;
    int r = Default_TreeView_Check_Event_Fct_(tree, element, event, extra);
    // A click on a load case reports code 44 to the sheet.
    return reinterpret_cast<Eintrag*>(element->item)->kind == 1 ? 44 : r;
}

TEST_F(TreeTest, ScriptClicksReachTheProgramsEventRoutine) {
    gEvents = 0;
    Define_Prop_Sheet_(0, 0, 557, 529, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
    TREEVIEW_DESCRIPTOR d{};
    d.x1 = 10, d.y1 = 40, d.x2 = 250, d.y2 = 500;
    d.firstCode = 44;
    d.eventFct = Program_Event;
    activateTreeView_(tree_, &d);
    Add_Single_Button_to_PS_(500, 500, 1, 8, "Ende", nullptr, 0);
    Orvi_Test_Set_Script_("tree #1 2 open\ntree #1 9\ntree #1 3\npress 8\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 44);
    EXPECT_EQ(gEvents, 2);
    EXPECT_EQ(gLastItem, &items_[2].base);
    EXPECT_NE(items_[1].base.flags & TREEVIEW_OPEN, 0);  // the double click opened it
    EXPECT_EQ(getTreeViewSelection_(tree_), leaf_);
    std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("! refused (no node 9): tree #1 9"), std::string::npos) << t;
    EXPECT_NE(t.find("  #1 tree code=44 active selected=0 area=(10,40)-(250,500)\n    - Gesamte Belastung  [1]\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
}

// Once the program gives the tree its images, the transcript lists each
// node's symbol (the image number of its item).
TEST_F(TreeTest, NodeSymbolsAreListedOnceTheTreeHasImages) {
    Define_Prop_Sheet_(0, 0, 557, 529, 1, 0, "Baum", 10, 1);
    TREEVIEW_DESCRIPTOR d{};
    d.x1 = 10, d.y1 = 40, d.x2 = 250, d.y2 = 500;
    d.firstCode = 44;
    int slots[10][4] = {};
    int pictures[10] = {};
    setTreeViewImages_(&d, 10, slots, 10, pictures);
    activateTreeView_(tree_, &d);
    showTreeViewElement_(tree_, leaf_, 1);
    Add_Single_Button_to_PS_(500, 500, 1, 8, "Ende", nullptr, 0);
    Orvi_Test_Set_Script_("press 8\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("    - Gesamte Belastung  [1] <3>\n"
                     "      - 1: Eigengewicht  [2] <0>\n"
                     "          11: LF 1  [3] <1> *\n"
                     "        2: Verkehr  [4] <0>\n"),
              std::string::npos)
        << t;
}

// A tree line longer than its window stays in its window where a text or a
// table beside the window stands on its row, as the screen clips it: the
// node's text gives way, its handle stays, and what stands beside keeps
// its place (the verification management: the tree and the panel beside
// it, whose table of factors took the tree's lines along,
// "1   1.00   - 8: Betonspannungen Bauzustand (360)  [14]"). A line with
// nothing beside it runs on.
TEST_F(TreeTest, LinesKeepToTheirWindowBesideTextsAndTables) {
    Define_Prop_Sheet_(0, 0, 399, 199, 1, 0, "Baum", 10, 1);
    TREEVIEW_DESCRIPTOR d{};
    d.x1 = 8, d.y1 = 40, d.x2 = 100, d.y2 = 190;
    d.firstCode = 44;
    activateTreeView_(tree_, &d);
    pxText_(120, 52, "Beschreibung", -1);
    double wert = 1.5;
    const int table = Add_Tabel_to_PS_(0, 1, 1);
    const int spalte = Add_Doub_Column_to_Tabel_(120, 64, 0, table, 4, "%4.2f", &wert);
    Fill_Doub_Column_of_Tabel_(spalte, 1.5);
    Set_Tabel_to_Constant_Size_(table, 1);
    Add_Single_Button_to_PS_(300, 170, 1, 8, "Ende", nullptr, 0);
    Orvi_Test_Set_Script_("press 8\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("|  - Gesa  [1]   Beschreibung\n"
                     "|    + 1:  [2]   1.50\n"
                     "|      2: Verkehr  [4]\n"),
              std::string::npos)
        << t;
}

// A key that fires the sheet's key code stays pending for the program's key
// handler (hitkey_, getkey_); a key nobody read is gone at the next command.
TEST(SheetKeys, TheKeyOfAKeyCodeStaysPendingForTheHandler) {
    Orvi_Test_Reset_();
    Define_Prop_Sheet_(0, 0, 300, 200, 1, 0, "Tasten", 10, 1);
    Set_KeyboardBreakEvent_to_PS_(16, -1);
    Add_Single_Button_to_PS_(10, 150, 1, 8, "Ende", nullptr, 0);
    Activate_Prop_Sheet_();
    Orvi_Test_Set_Script_("key 339\npress 8\nkey 336\npress 8\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 16);
    EXPECT_EQ(hitkey_(), 339);
    EXPECT_EQ(hitkey_(), -1);  // read once (the next line is no key)
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
    EXPECT_EQ(Edit_Prop_Sheet_(), 16);
    EXPECT_EQ(getkey_(), 336);
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
    EXPECT_EQ(hitkey_(), -1);
    Undefine_Prop_Sheet_();
}

// "move DX DY" moves the sheet: its move code fires, the registered ints
// hold the displacement since the activation, the elements go along, and a
// tree view stays where its descriptor puts it until the program moves it.
TEST_F(TreeTest, MovingTheSheetFiresItsCodeAndKeepsTheDisplacement) {
    Define_Prop_Sheet_(100, 100, 657, 629, 1, 0, "Verschieben", 10, 1);
    TREEVIEW_DESCRIPTOR d{};
    d.x1 = 111, d.y1 = 171, d.x2 = 352, d.y2 = 619;
    d.firstCode = 44;
    activateTreeView_(tree_, &d);
    Add_Single_Button_to_PS_(600, 600, 1, 8, "Ende", nullptr, 0);
    Activate_Prop_Sheet_();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement_(&dx, &dy);
    Orvi_Test_Set_Script_("move 5 5\npress 8\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);  // no move code yet: refused
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("! refused (the sheet cannot be moved): move 5 5"),
              std::string::npos);
    Set_MoveButton_ReturnCode_(15);
    Orvi_Test_Set_Script_("move 20 -10\nmove 1 1\npress 8\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 15);
    EXPECT_EQ(dx, 20);
    EXPECT_EQ(dy, -10);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("area=(111,171)-(352,619)"), std::string::npos);
    d.x1 += 20, d.x2 += 20, d.y1 -= 10, d.y2 -= 10;  // the program moves its tree
    redrawTreeViewEx_(tree_, &d);
    EXPECT_EQ(Edit_Prop_Sheet_(), 15);
    EXPECT_EQ(dx, 21);
    EXPECT_EQ(dy, -9);
    EXPECT_EQ(Edit_Prop_Sheet_(), 8);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("area=(131,161)-(372,609)"), std::string::npos);
    int ix = 0, iy = 0;
    Inquire_Prop_Sheet_Displacement_(&ix, &iy);
    EXPECT_EQ(ix, 21);
    EXPECT_EQ(iy, -9);
    Undefine_Prop_Sheet_();
}

}  // namespace
