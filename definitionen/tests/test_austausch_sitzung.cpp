// The actions editor run through the exchange file, driven by script on the
// real sheet "Verwaltung der Einwirkungen".
#include "definitionen/austausch.h"

#include "definitionen/def_wurzeln.h"
#include "definitionen/einwirkungen.h"
#include "definitionen/tests/austausch_hilfen.h"
#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

// Element numbers of the sheet: the load case's number and name fields,
// the tree; button codes "Objekt löschen" 5, "Bearbeitung abbrechen" 10,
// "Bearbeitung beenden" 12.  Tree handles of the fixture's model: 3 the
// load case 11, 4 the action 20, 8 the load case 22.
constexpr const char* L_NUMMER = "#41";
constexpr const char* L_NAME = "#42";

std::vector<int> meldungen;
void Merke(int code) { meldungen.push_back(code); }

class Sitzung : public Austausch {
protected:
    void SetUp() override
    {
        Austausch::SetUp();
        Orvi_Test_Reset_();
        meldungen.clear();
        Get_Def_Einstellungen().benachrichtigung = Merke;
    }
    int Lauf(const std::string& script)
    {
        Orvi_Test_Set_Script_(script.c_str());
        return Edit_Einwirkungen(-1, -1, &e, &lf, nullptr, nullptr);
    }
    static bool Datei_Da() { return ::access(Get_Bauteil_Dateiname(AUSTAUSCHDATEI), F_OK) == 0; }
    DefEinwirkung* e = nullptr;
    DefLastfall* lf = nullptr;
};

TEST_F(Sitzung, RenumberAndRenameALoadCaseOnTheSheet)
{
    DefLastfall* g1 = Find_Lastfall_By_Id(wurzel(), 11);
    ASSERT_EQ(Lauf(std::string("tree #67 3\nset ") + L_NUMMER + " 44\nset " + L_NAME + " Ausbau\npress 12\n"), 1);
    EXPECT_EQ(Find_Lastfall_By_Id(wurzel(), 44), g1);
    EXPECT_STREQ(g1->kopf.name, "Ausbau");
    EXPECT_EQ(Kraft_My(g1), 111.5);
    // The editor reports the load case it ended on: it and its action are
    // current.
    EXPECT_EQ(lf, g1);
    EXPECT_EQ(e, Find_Einwirkung_By_Id(wurzel(), 10));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(Datei_Da());
}

TEST_F(Sitzung, DeleteAnActionOnTheSheet)
{
    const int vorher = Count_Lastfaelle_Global(wurzel());
    ASSERT_EQ(Lauf("tree #67 4\npress 5\nyes\npress 12\n"), 1);
    EXPECT_EQ(Find_Einwirkung_By_Id(wurzel(), 20), nullptr);
    EXPECT_EQ(Find_Lastfall_By_Id(wurzel(), 21), nullptr);
    EXPECT_EQ(Find_Lastfall_By_Id(wurzel(), 22), nullptr);
    EXPECT_EQ(Count_Lastfaelle_Global(wurzel()), vorher - 2);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(Datei_Da());
}

// (The export numbers the model; after that a cancelled run changes
// nothing.)
TEST_F(Sitzung, CancelledRunChangesNothing)
{
    ASSERT_EQ(Lauf("press 12\n"), 1);
    const std::string vorher = Projekttext();
    EXPECT_EQ(Lauf(std::string("tree #67 3\nset ") + L_NAME + " anders\npress 10\n"), 0);
    EXPECT_EQ(Projekttext(), vorher);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(Datei_Da());
}

// The editor takes a number twice; the import refuses the block, the model
// stays as it was and the host hears of it.
TEST_F(Sitzung, DuplicateNumbersAreRefused)
{
    Lauf("press 12\n");  // numbers the model
    const std::string vorher = Projekttext();
    EXPECT_EQ(Lauf(std::string("tree #67 8\nset ") + L_NUMMER + " 11\npress 12\n"), 0);
    EXPECT_EQ(Projekttext(), vorher);
    EXPECT_EQ(meldungen, std::vector<int>{DEF_FEHLER_EINWIRKUNGEN});
    EXPECT_FALSE(Datei_Da());
}

// No exchange file can be made: the run fails before the sheet, the model
// stays, the host hears of it.
TEST_F(Sitzung, NoExchangeFile)
{
    Set_Bauteil_Prefix("/kein/ordner/B1");
    const std::string vorher = Projekttext();
    EXPECT_EQ(Lauf("press 12\n"), 0);
    EXPECT_EQ(Projekttext(), vorher);
    EXPECT_EQ(meldungen, std::vector<int>{DEF_FEHLER_EINWIRKUNGEN});
}

// From a sheet with choice lists: after the run the lists hold the actions
// and the current action's load cases, with the current entries' indexes.
TEST_F(Sitzung, ChoiceListsOfTheCallingSheetAreRefilled)
{
    Define_Prop_Sheet_(0, 0, 400, 300, 0, 0, "Schnittgroessen", 10, 0);
    int a = 0, b = 0;
    const int einwirkungen = Add_Stringlist_to_PS_(10, 10, -1, 0, 200, 5, 20, &a);
    const int lastfaelle = Add_Stringlist_to_PS_(10, 110, -1, 0, 200, 5, 20, &b);
    Orvi_Test_Set_Script_("tree #67 8\npress 12\n");
    int ie = -1, il = -1;
    ASSERT_EQ(Edit_Einwirkungen(einwirkungen, lastfaelle, &e, &lf, &ie, &il), 1);
    EXPECT_EQ(e, Find_Einwirkung_By_Id(wurzel(), 20));
    EXPECT_EQ(lf, Find_Lastfall_By_Id(wurzel(), 22));
    ASSERT_EQ(Inquire_Stringlist_Length_(einwirkungen), 3);
    EXPECT_STREQ(Inquire_Stringlist_Entry_(einwirkungen, 1), "20: ");
    EXPECT_EQ(ie, 1);
    ASSERT_EQ(Inquire_Stringlist_Length_(lastfaelle), 2);
    EXPECT_STREQ(Inquire_Stringlist_Entry_(lastfaelle, 1), "22");
    EXPECT_EQ(il, 1);
    EXPECT_EQ(Inquire_Activity_PS_(einwirkungen), 1);
    EXPECT_EQ(Inquire_Activity_PS_(lastfaelle), 1);
    Undefine_Prop_Sheet_();
}

// The current load case handed to the editor: an ordinary one by its
// editor id, an imperfection as the editor's current imperfection.
TEST_F(Sitzung, CurrentObjectsHandedToTheEditor)
{
    ASSERT_EQ(Lauf("press 12\n"), 1);  // numbers the model
    e = Find_Einwirkung_By_Id(wurzel(), 20);
    lf = Find_Lastfall_By_Id(wurzel(), 22);
    ASSERT_EQ(Lauf("dump\npress 12\n"), 1);
    EXPECT_EQ(lf, Find_Lastfall_By_Id(wurzel(), 22));
    std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("22: Feld 2  [8] *"), std::string::npos) << t;
    Orvi_Test_Reset_();
    DefEinwirkung* c = Get_Einwirkung(wurzel(), 2);
    e = c;
    lf = Get_Lastfall(c, 0);
    ASSERT_EQ(Lauf("dump\npress 12\n"), 1);
    t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("1: Schief  [10] *"), std::string::npos) << t;
}

TEST_F(Sitzung, RunRecordAndEditorRecord)
{
    DefEinwirkungssitzung s;
    DefEinwirkung* g = Get_Einwirkung(wurzel(), 0);
    Init_Einwirkungssitzung(g, Get_Lastfall(g, 0), &s);
    EXPECT_EQ(s.modus, 8 | 0xA40);
    EXPECT_EQ(s.flags, 5);
    EXPECT_EQ(s.einwirkung, g);
    ASSERT_EQ(s.lastfallartenAnzahl, 3);
    EXPECT_EQ(s.lastfallarten[1], 999);
    ASSERT_EQ(s.ordnerartenAnzahl, 4);
    EXPECT_EQ(s.ordnerarten[3], 2);
    Get_Def_Einstellungen().einwirkungsModus = 0x20;
    Get_Def_Einstellungen().nummerierung[1] = 0x21;
    Init_Einwirkungssitzung(nullptr, nullptr, &s);
    EXPECT_EQ(s.flags, 0x21);
}

TEST(Auswahllisten, EntriesNumbersAndColours)
{
    char text[DEF_EINTRAG_LAENGE + 1];
    struct Fall {
        int flags;
        const char* name;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{3, "Eigengewicht", "7: Eigengewicht"}, Fall{1, "x", "7"}, Fall{2, "x", "x"},
                          Fall{0, "x", "?????"}, Fall{3, nullptr, "7: "},
                          Fall{3, "ein sehr langer Name einer Einwirkung", "7: ein sehr langer Name einer"}}) {
        Format_Def_Eintrag(text, 7, f.name, f.flags);
        EXPECT_STREQ(text, f.erwartet);
    }

    Orvi_Test_Reset_();
    DefEinwirkungsliste* w = Austauschmodell();
    DefEinwirkung* leer = Create_Einwirkung(1, 2, 1, 30, 30, "leer", 0, nullptr);
    ASSERT_EQ(Insert_Einwirkung(w, 1, leer), 1);
    Define_Prop_Sheet_(0, 0, 400, 300, 0, 0, "Liste", 10, 0);
    int wahl = 0;
    const int liste = Add_Stringlist_to_PS_(10, 10, 1, 0, 200, 5, 20, &wahl);
    EXPECT_EQ(Fill_Einwirkung_Auswahlliste(liste, w, leer, 3), 1);
    ASSERT_EQ(Inquire_Stringlist_Length_(liste), 4);
    EXPECT_STREQ(Inquire_Stringlist_Entry_(liste, 0), "10: Eigengewicht");
    EXPECT_STREQ(Inquire_Stringlist_Entry_(liste, 1), "30: leer");
    EXPECT_STREQ(Inquire_Stringlist_Entry_(liste, 3), "Imperfektionen");
    EXPECT_EQ(Fill_Einwirkung_Auswahlliste(liste, w, nullptr, 3 | DEF_OHNE_IMPERFEKTIONEN), 0);
    EXPECT_EQ(Inquire_Stringlist_Length_(liste), 3);
    EXPECT_EQ(Fill_Einwirkung_Auswahlliste(liste, w, Get_Einwirkung(w, 3), 3 | DEF_OHNE_GEWOEHNLICHE), 0);
    EXPECT_EQ(Inquire_Stringlist_Length_(liste), 1);

    DefEinwirkung* c = Get_Einwirkung(w, 3);
    EXPECT_EQ(Fill_Lastfall_Auswahlliste(liste, c, Get_Lastfall(c, 0), 3), 0);
    EXPECT_STREQ(Inquire_Stringlist_Entry_(liste, 0), "1: Schief");  // the imperfection index
    EXPECT_EQ(Fill_Lastfall_Auswahlliste(liste, c, nullptr, 3 | DEF_OHNE_IMPERFEKTIONEN), 0);
    EXPECT_EQ(Inquire_Stringlist_Length_(liste), 0);
    DefEinwirkung* q = Get_Einwirkung(w, 2);
    EXPECT_EQ(Fill_Lastfall_Auswahlliste(liste, q, Get_Lastfall(q, 1), 1), 1);
    EXPECT_STREQ(Inquire_Stringlist_Entry_(liste, 1), "22");
    Undefine_Prop_Sheet_();
    Free_Einwirkungsliste(w);
}

}  // namespace

namespace {

// The two main-screen buttons of the prestressed program: picture buttons
// of 40 x 30 pixels with their two-line captions and return codes 9, 10.
TEST(Editorknoepfe, MainScreenButtons)
{
    Orvi_Test_Reset_();
    Define_Prop_Sheet_(0, 0, 640, 480, 0, 0, "Hauptmaske", 10, 0);
    const int a = Add_Einwirkungen_Button(98, 4, 40, 30, 1, 9);
    const int n = Add_Nachweise_Button(188, 4, 40, 30, 1, 10);
    EXPECT_GT(a, 0);
    EXPECT_GT(n, 0);
    Orvi_Test_Set_Script_("dump\npress 10\n");
    Activate_Prop_Sheet_();
    EXPECT_EQ(Edit_Prop_Sheet_(), 10);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("button code=9 active"), std::string::npos) << t;
    EXPECT_NE(t.find("Einwirkungen und\\nLastf\x84lle bearbeiten"), std::string::npos) << t;
    EXPECT_NE(t.find("Nachweise und Last-\\nkombinationen bearbeiten"), std::string::npos) << t;
    Undefine_Prop_Sheet_();
}

}  // namespace
