// The viewer of the results list's tables: the tables one below the other
// in one full-screen sheet, their share of the screen, the search through
// all of them and the sheet's buttons, driven by a script through the
// transcript.
#include "frame/fehlerliste.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/orvi.h"
#include "frame/view_area.h"

namespace {

class Ergebnistabellen : public ::testing::Test {
protected:
    void SetUp() override
    {
        Orvi_Test_Reset_();
        Remove_All_Scrollable_View_Areas();
        liste = std::tmpfile();
        ASSERT_NE(liste, nullptr);
    }
    void TearDown() override
    {
        if (liste) std::fclose(liste);
        Remove_All_Scrollable_View_Areas();
    }
    // A table with a bold title and `n` body lines "<name>01" ...
    void Tabelle(const char* name, int n)
    {
        std::fprintf(liste, "#SHOWTABLE\n0 1 0\n \316bTabelle %s\n0 0 -1 -1\n", name);
        for (int i = 1; i <= n; ++i) std::fprintf(liste, " %s%02d   %d.00\n", name, i, i);
        std::fputs("#END_OF_TEXT\n", liste);
    }
    // The sheet the viewer showed the k-th time it waited (from 0).
    static std::string Blatt(const std::string& transcript, int k)
    {
        size_t a = 0;
        for (int i = 0; i <= k; ++i) {
            a = transcript.find("=== SHEET \"Ergebnisse\"", i ? a + 1 : 0);
            if (a == std::string::npos) return "";
        }
        return transcript.substr(a, transcript.find("=== END SHEET", a) - a);
    }
    static bool Zeigt(const std::string& blatt, const std::string& text) { return blatt.find(text) != std::string::npos; }
    FILE* liste = nullptr;
};

// A on 41 lines (title and 40 rows), B on 11 do not fit the 768 pixels of
// the screen: the room below the search bar, 768 - 8 - 64 - 16 = 680
// pixels, is shared by the lines, A 680 41/52 = 536 -> 33 lines of 16
// pixels, B 680 11/52 = 143.8 -> 8 lines.  Each search goes on from the
// line found last, through both tables, and wraps round; the table of the
// line found scrolls it to its top as far as the table scrolls.
TEST_F(Ergebnistabellen, TablesShareTheScreenAndTheSearchGoesThroughAllOfThemWrappingRound)
{
    Tabelle("A", 40);
    Tabelle("B", 10);
    Orvi_Test_Set_Script_(
        // 1: B10 (letters of either case alike); B scrolls by its 3 lines
        // more than it shows: B03 ... B10
        "set \"Suchen:\" b10\npress \"vorwärts suchen\"\n"
        // 2: backwards from B10 through B and the end of A to A01: A01 ... A33
        "set \"Suchen:\" A01\npress \"rückwärts suchen\"\n"
        // 3: A38: A scrolls as far as it goes, A08 ... A40
        "set \"Suchen:\" A38\npress \"vorwärts suchen\"\n"
        // 4: forwards from A38 past the end of B round to A02: A02 ... A34
        "set \"Suchen:\" a02\npress \"vorwärts suchen\"\n"
        // 5: backwards from A02 past the start of A round to B01: B01 ... B08
        "set \"Suchen:\" B01\npress \"rückwärts suchen\"\n"
        // 6: a text no line holds: the notice, nothing moves
        "set \"Suchen:\" Torsion\npress \"vorwärts suchen\"\nok\n"
        "press \"Hilfe\"\npress \"Schließen\"\n");
    Show_Ergebnistabellen(liste, nullptr, nullptr);
    const std::string t = Orvi_Test_Transcript_();

    std::string b = Blatt(t, 0);  // as it opens
    EXPECT_TRUE(Zeigt(b, "Tabelle A")) << b;
    EXPECT_TRUE(Zeigt(b, "A32   32.00")) << b;
    EXPECT_FALSE(Zeigt(b, "A33")) << b;
    EXPECT_TRUE(Zeigt(b, "Tabelle B")) << b;
    EXPECT_TRUE(Zeigt(b, "B07")) << b;
    EXPECT_FALSE(Zeigt(b, "B08")) << b;

    b = Blatt(t, 1);  // after search 1
    EXPECT_TRUE(Zeigt(b, "B10")) << b;
    EXPECT_TRUE(Zeigt(b, "B03")) << b;
    EXPECT_FALSE(Zeigt(b, "B02")) << b;
    EXPECT_FALSE(Zeigt(b, "Tabelle B")) << b;
    EXPECT_TRUE(Zeigt(b, "Tabelle A")) << b;

    b = Blatt(t, 2);  // search 2
    EXPECT_TRUE(Zeigt(b, "A01")) << b;
    EXPECT_TRUE(Zeigt(b, "A33")) << b;
    EXPECT_FALSE(Zeigt(b, "Tabelle A")) << b;
    EXPECT_TRUE(Zeigt(b, "B10")) << b;  // B stays where it was

    b = Blatt(t, 3);  // search 3
    EXPECT_TRUE(Zeigt(b, "A08")) << b;
    EXPECT_TRUE(Zeigt(b, "A40")) << b;
    EXPECT_FALSE(Zeigt(b, "A07")) << b;

    b = Blatt(t, 4);  // search 4, round past the end
    EXPECT_TRUE(Zeigt(b, "A02")) << b;
    EXPECT_TRUE(Zeigt(b, "A34")) << b;
    EXPECT_FALSE(Zeigt(b, "A01")) << b;
    EXPECT_FALSE(Zeigt(b, "A35")) << b;

    b = Blatt(t, 5);  // search 5, round past the start
    EXPECT_TRUE(Zeigt(b, "B01")) << b;
    EXPECT_TRUE(Zeigt(b, "B08")) << b;
    EXPECT_FALSE(Zeigt(b, "B09")) << b;
    EXPECT_TRUE(Zeigt(b, "A02")) << b;

    EXPECT_NE(t.find("=== MESSAGE \"Suchen\"\n| Suchbegriff nicht gefunden: Torsion\n=== WAITS ok\n"),
              std::string::npos) << t;
    // The lines of the tables: below the search bar and before the list of
    // the sheet's items (both hold the text searched).
    const auto tabellen = [](const std::string& blatt) {
        const size_t a = blatt.find("\n|", blatt.find("\n|") + 1);
        return blatt.substr(a, blatt.find("\n  #") - a);
    };
    EXPECT_EQ(tabellen(Blatt(t, 6)), tabellen(Blatt(t, 5))) << "a search that finds nothing moves nothing";
    EXPECT_NE(t.find("=== HELP \"RESULTS_ZRV_000\""), std::string::npos) << t;
    EXPECT_NE(t.find("> press \"Schließen\"\n=== RETURN"), std::string::npos) << t;
    EXPECT_EQ(Current_Prop_Sheet_(), 0) << "the sheet is gone";
    for (int i = 0; i < VIEW_AREA_MAX; ++i) EXPECT_EQ(View_Area_Slot(i), nullptr) << "area " << i << " is freed";
}

// At most ten tables are read; all fit, each on its own lines.  The sheet
// takes the given title and help topic, and the close box ends it too.
TEST_F(Ergebnistabellen, TenTablesAtMostUnderTheGivenTitleAndTopic)
{
    for (int i = 1; i <= 11; ++i) {
        char name[4];
        std::snprintf(name, sizeof name, "T%d", i);
        Tabelle(name, 1);
    }
    Orvi_Test_Set_Script_("press \"Hilfe\"\nclose\n");
    Show_Ergebnistabellen(liste, "Ergebnisse", "CALC_021a");
    const std::string t = Orvi_Test_Transcript_();
    const std::string b = Blatt(t, 0);
    EXPECT_TRUE(Zeigt(b, "Tabelle T1\n")) << b;
    EXPECT_TRUE(Zeigt(b, " T101   1.00")) << b;
    EXPECT_TRUE(Zeigt(b, "Tabelle T10\n")) << b;
    EXPECT_FALSE(Zeigt(b, "T11")) << b;
    EXPECT_NE(t.find("=== HELP \"CALC_021a\""), std::string::npos) << t;
    EXPECT_EQ(Current_Prop_Sheet_(), 0);
}

// The list's table is ended before it is read (a list the design filled and
// nobody closed), and without a stream nothing is shown.
TEST_F(Ergebnistabellen, AnOpenListIsEndedAndNoStreamShowsNothing)
{
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Meldung ohne Ende\n", liste);
    Orvi_Test_Set_Script_("dump\npress \"Schließen\"\n");
    Show_Ergebnistabellen(liste, "Meine Tabellen", nullptr);
    std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("=== SHEET \"Meine Tabellen\""), std::string::npos) << t;
    EXPECT_NE(t.find("Meldung ohne Ende"), std::string::npos) << t;

    Orvi_Test_Reset_();
    Show_Ergebnistabellen(nullptr, nullptr, nullptr);
    EXPECT_EQ(std::string(Orvi_Test_Transcript_()), "");
}

}  // namespace
