// The management sheet of the verifications: its tree, panels, sheets for
// new objects and dialogs, driven by scripts in the process (the list is
// inspected afterwards) and through the test host as the definitions
// model opens it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/orvi.h"
#include "frame/texte.h"
#include "frame/view_area.h"
#include "loads/auswahltabellen.h"
#include "loads/nachweisverwaltung.h"
#include "loads/tests/generierung_hilfen.h"

namespace {

using namespace lastmodell_test;

// Element numbers of the sheet (no extra buttons), in the order it adds them.
constexpr const char* N_NUMMER = "#12";
constexpr const char* N_NAME = "#13";
constexpr const char* N_LISTE3 = "#21";
constexpr const char* E_NAME = "#26";
constexpr const char* K_NUMMER = "#36";
constexpr const char* K_TABELLE = "#38";
constexpr const char* BAUM = "#56";

class Verwaltung : public Generierung {
protected:
    // G, Q, W, one load case each.
    void Lastmodell()
    {
        const int arten[3][2] = {{1, 0}, {2, 1}, {2, 8}};
        const char* namen[3] = {"G", "Q", "W"};
        for (int i = 0; i < 3; ++i) Lastfall(i + 1, Einwirkung(i + 1, arten[i][0], arten[i][1], namen[i]), nullptr, namen[i]);
        Fill_Nachweis_Auswahllisten(0);
    }
    static NachweisLastkollektiv* Kollektiv(Nachweis* n, int nummer, const char* name)
    {
        NachweisLastkollektiv* k = New_NachweisLastkollektiv(n);
        k->nummer = nummer;
        Set_Lastobjekt_Name(k->name, name, NACHWEIS_KINDNAME);
        ++n->anzahlLastkollektive;
        return k;
    }
    static int Sitzung(const std::string& script, NachweisVerwaltungParameter* p = nullptr)
    {
        Orvi_Test_Set_Script_(script.c_str());
        return Edit_Verwaltung_der_Nachweise(p);
    }
    // The visible nodes of the tree as the last wait of the sheet showed them.
    static std::string Letzter_Baum()
    {
        const std::string t = Orvi_Test_Transcript_();
        const size_t a = t.rfind(std::string("  ") + BAUM + " tree");
        if (a == std::string::npos) return "";
        size_t p = t.find('\n', a) + 1;
        std::string r;
        while (p < t.size() && t.compare(p, 4, "    ") == 0) {
            const size_t e = t.find('\n', p);
            r += t.substr(p + 4, e - p - 4) + "\n";
            p = e + 1;
        }
        return r;
    }
    static std::string Elementzeile(const char* el)
    {
        const std::string t = Orvi_Test_Transcript_();
        const size_t a = t.rfind(std::string("  ") + el + " ");
        return a == std::string::npos ? "" : t.substr(a, t.find('\n', a) - a);
    }
    // The character grid of the last wait.
    static std::string Letztes_Blatt()
    {
        const std::string t = Orvi_Test_Transcript_();
        const size_t a = t.rfind("=== SHEET");
        return a == std::string::npos ? "" : t.substr(a, t.find("=== END SHEET", a) - a);
    }
};

// ---------------------------------------------------------------------------
// The tree.

// Root, verifications in list order, under each its rules, collectives and
// generation rules; the text is number, colon and the trimmed name; each
// node shows the symbol of its kind.
TEST_F(Verwaltung, TreeFollowsTheList)
{
    Nachweis* n = Neuer_Nachweis(1, 41, "Biegung   ");
    n->baumzustand = 2;
    Extremierungsvorschrift* r = New_Extremierungsvorschrift(n);
    r->nummer = 1;
    Set_Lastobjekt_Name(r->name, "Standardkombination", NACHWEIS_KINDNAME);
    ++n->anzahlExtremierungen;
    Kollektiv(n, 2, "zwei");
    Generierungsvorschrift* g = New_Generierungsvorschrift(n);
    g->nummer = 4;
    Set_Lastobjekt_Name(g->name, "Regel", NACHWEIS_KINDNAME);
    ++n->anzahlGenerierungen;
    Neuer_Nachweis(3, 9, "Riss");
    Build_Nachweisbaum(1);
    EXPECT_EQ(TreeView_Lines_(Get_Nachweisbaum(), 1),
              "- Nachweise  [1] <0>\n"
              "  - 1: Biegung  [2] <0>\n"
              "      1: Standardkombination  [3] <1>\n"
              "      2: zwei  [4] <2>\n"
              "      4: Regel  [5] <3>\n"
              "    3: Riss  [6] <0>\n");
    Clear_Nachweisbaum(0);
    EXPECT_EQ(TreeView_Lines_(Get_Nachweisbaum(), 1), "  Nachweise  [1] <0>\n");
}

// An empty list gives the root alone; a type filter that admits no type
// shows no verification although the list is not empty.
TEST_F(Verwaltung, EmptyListAndFilterThatAdmitsNothing)
{
    Build_Nachweisbaum(1);
    EXPECT_EQ(TreeView_Lines_(Get_Nachweisbaum(), 1), "  Nachweise  [1] <0>\n");
    Lastmodell();
    Neuer_Nachweis(1, 41, "Biegung");
    NachweisVerwaltungParameter p;
    p.typfilter = [](int) { return 0; };
    EXPECT_EQ(Sitzung("tree " + std::string(BAUM) + " 1\ndump\npress 8\n", &p), 0);
    EXPECT_EQ(Letzter_Baum(), "  Nachweise  [1] <0> *\n");
    EXPECT_NE(Letztes_Blatt().find("Klicken Sie auf den nebenstehend"), std::string::npos);
}

// Mended: the items were never freed although the tree is rebuilt after
// every edit; a clear now frees every item it removes.
TEST_F(Verwaltung, RebuildsDoNotPileUpItems)
{
    Nachweis* n = Neuer_Nachweis(1, 41, "Biegung");
    Kollektiv(n, 1, "eins");
    Kollektiv(n, 2, "zwei");
    Build_Nachweisbaum(1);
    EXPECT_EQ(Count_Nachweisbaum_Eintraege(), 4);
    for (int i = 0; i < 50; ++i) {
        Clear_Nachweisbaum(1);
        EXPECT_EQ(Count_Nachweisbaum_Eintraege(), 1);  // the root stays
        Build_Nachweisbaum(0);
    }
    EXPECT_EQ(Count_Nachweisbaum_Eintraege(), 4);
}

// Mended: the type filter is a routine in a field of pointer width (the
// record was ten 32-bit ints).
TEST_F(Verwaltung, TypeFilterHasPointerWidth)
{
    static_assert(sizeof(NachweisVerwaltungParameter::typfilter) == sizeof(void*));
    Lastmodell();
    Neuer_Nachweis(1, 41, "Biegung");
    Neuer_Nachweis(2, 9, "Riss");
    NachweisVerwaltungParameter p;
    p.typfilter = [](int typ) { return typ == 9 ? 1 : 0; };
    EXPECT_EQ(Sitzung("dump\npress 8\n", &p), 0);
    EXPECT_EQ(Letzter_Baum(), "- Nachweise  [1] <0>\n    2: Riss  [2] <0>\n");
}

// A double click on a collapsed verification expands it; it stays expanded
// after the rebuild that follows a name change.
TEST_F(Verwaltung, ExpandedStaysExpandedAfterARebuild)
{
    Lastmodell();
    Nachweis* n = Neuer_Nachweis(1, 41, "Biegung");
    n->baumzustand = 0;
    Kollektiv(n, 1, "eins");
    EXPECT_EQ(Sitzung("tree " + std::string(BAUM) + " 2 open\nset " + N_NAME + " \"Biegung neu\"\ndump\npress 8\n"), 0);
    EXPECT_EQ(n->baumzustand, 2);
    EXPECT_EQ(Letzter_Baum(), "- Nachweise  [1] <0>\n  - 1: Biegung neu  [2] <0> *\n      1: eins  [3] <2>\n");
}

// ---------------------------------------------------------------------------
// Opening, flags, result.

// Verification 3 and collective 2 named by the caller: that collective is
// selected and its panel shown; "Ende Nachweise" hands back -1 for the
// verification (a collective was shown last) and 2 for the collective.
// A verification number that does not exist selects nothing: the hint.
TEST_F(Verwaltung, OpeningSelectsWhatTheCallerNames)
{
    Lastmodell();
    Neuer_Nachweis(1, 41, "Biegung");
    Nachweis* drei = Neuer_Nachweis(3, 41, "drei");
    Kollektiv(drei, 1, "eins");
    Kollektiv(drei, 2, "zwei");
    NachweisVerwaltungParameter p;
    p.nachweis = 3;
    p.lastkollektiv = 2;
    EXPECT_EQ(Sitzung("dump\npress 11\n", &p), 1);
    EXPECT_NE(Letzter_Baum().find("2: zwei  [5] <2> *"), std::string::npos) << Letzter_Baum();
    EXPECT_NE(Elementzeile(K_NUMMER).find("active value=\"  2\""), std::string::npos) << Elementzeile(K_NUMMER);
    EXPECT_EQ(p.nachweis, -1);
    EXPECT_EQ(p.extremierung, -1);
    EXPECT_EQ(p.lastkollektiv, 2);

    NachweisVerwaltungParameter q;
    q.nachweis = 9;
    q.lastkollektiv = 2;
    EXPECT_EQ(Sitzung("dump\npress 11\n", &q), 1);
    EXPECT_NE(Letztes_Blatt().find("Klicken Sie auf den nebenstehend"), std::string::npos);
    EXPECT_EQ(Letzter_Baum().find('*'), std::string::npos);
    EXPECT_EQ(q.nachweis, -1);
    EXPECT_EQ(q.lastkollektiv, -1);
}

// "Nachweisbearbeitung abbrechen" returns 0 and leaves the record as it
// was; "Ende Nachweise" with a verification shown returns its number.
TEST_F(Verwaltung, CancelKeepsTheRecordEndReturnsTheVerification)
{
    Lastmodell();
    Neuer_Nachweis(1, 41, "Biegung");
    Neuer_Nachweis(5, 41, "fünf");
    NachweisVerwaltungParameter p;
    p.nachweis = 5;
    EXPECT_EQ(Sitzung("tree " + std::string(BAUM) + " 2\npress 8\n", &p), 0);
    EXPECT_EQ(p.nachweis, 5);
    EXPECT_EQ(Sitzung("tree " + std::string(BAUM) + " 2\npress 11\n", &p), 1);
    EXPECT_EQ(p.nachweis, 1);
    EXPECT_EQ(p.extremierung, -1);
    EXPECT_EQ(p.lastkollektiv, -1);
}

// Without actions or load cases the introduction's message ends the sheet
// with 0 before its loop.
TEST_F(Verwaltung, WithoutLoadCasesTheSheetDoesNotOpen)
{
    Einwirkung(1, 1, 0, "G");
    Fill_Nachweis_Auswahllisten(0);
    EXPECT_EQ(Sitzung("ok\n"), 0);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("| Lastf\x84lle"), std::string::npos) << t;
    Free_Einwirkungsmodell();
    Fill_Nachweis_Auswahllisten(0);
    EXPECT_EQ(Sitzung("ok\n"), 0);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("| Einwirkungen"), std::string::npos);
}

// Flag bits 3, 7 and 11: no new collective and none deleted (button and
// Del key); no object lists on the verification panel; generation rules
// neither stored nor deleted.
TEST_F(Verwaltung, FlagBitsSwitchTheirButtons)
{
    Lastmodell();
    Nachweis* n = Neuer_Nachweis(1, 1, "Biegung");  // type 1 has one object list
    Kollektiv(n, 1, "eins");
    Generierungsvorschrift* g = New_Generierungsvorschrift(n);
    g->nummer = 1;
    ++n->anzahlGenerierungen;
    // Without flags: the list of the object list is shown, Del deletes.
    EXPECT_EQ(Sitzung("tree " + std::string(BAUM) + " 2\ndump\npress 8\n"), 0);
    EXPECT_NE(Elementzeile(N_LISTE3).find(" active value=\"für alle Nachweispunkte\""), std::string::npos)
        << Elementzeile(N_LISTE3);
    NachweisVerwaltungParameter p;
    p.flags = NACHWV_KEINE_LASTKOLLEKTIVE | NACHWV_OHNE_AUSWAHLLISTEN | NACHWV_KEINE_GENERIERUNGSVORSCHRIFTEN;
    EXPECT_EQ(Sitzung("tree " + std::string(BAUM) + " 2\ndump\ntree " + BAUM + " 3\nkey 339\ndump\ntree " + BAUM +
                          " 4\ndump\npress 11\n",
                      &p),
              1);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("#4 button code=3 inactive"), std::string::npos);
    EXPECT_NE(t.find("#21 list code=20 hidden"), std::string::npos);
    EXPECT_EQ(n->anzahlLastkollektive, 1);  // Del deleted nothing
    EXPECT_NE(Elementzeile("#6").find("inactive"), std::string::npos);  // delete locked at the rule
    EXPECT_EQ(t.find("=== MESSAGE"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Deleting, keys, moving.

struct LoeschFall {
    const char* name;
    std::vector<int> nummern;  // collectives of verification 1
    int geloescht;             // number of the collective deleted
    const char* danach;        // the panel's kind and number afterwards
};

class Loeschen : public Verwaltung, public ::testing::WithParamInterface<LoeschFall> {};

// The last collective: the previous one is selected; the only one: the
// owner verification; a middle one: the next.
TEST_P(Loeschen, DeletingACollectiveSelectsTheNeighbour)
{
    const LoeschFall& f = GetParam();
    Lastmodell();
    Nachweis* n = Neuer_Nachweis(1, 41, "Biegung");
    for (int k : f.nummern) Kollektiv(n, k, "K");
    NachweisVerwaltungParameter p;
    p.nachweis = 1;
    p.lastkollektiv = f.geloescht;
    EXPECT_EQ(Sitzung("press 6\nyes\npress 11\n", &p), 1);
    std::string danach;
    if (p.lastkollektiv >= 0) danach = "K" + std::to_string(p.lastkollektiv);
    else if (p.nachweis >= 0) danach = "N" + std::to_string(p.nachweis);
    EXPECT_EQ(danach, f.danach);
    EXPECT_EQ(n->anzahlLastkollektive, static_cast<int>(f.nummern.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Verwaltung, Loeschen,
                         ::testing::Values(LoeschFall{"last", {1, 2, 3}, 3, "K2"}, LoeschFall{"only", {4}, 4, "N1"},
                                           LoeschFall{"middle", {1, 2, 3}, 2, "K3"}),
                         [](const auto& i) { return std::string(i.param.name); });

// Cursor keys walk the visible nodes (the root changes nothing); Del
// deletes the selected verification after the question, its successor
// becomes current.
TEST_F(Verwaltung, CursorKeysAndDel)
{
    Lastmodell();
    Nachweis* n = Neuer_Nachweis(1, 41, "Biegung");
    n->baumzustand = 2;
    Kollektiv(n, 1, "eins");
    Neuer_Nachweis(2, 41, "zwei");
    NachweisVerwaltungParameter p;
    p.nachweis = 1;
    // 1 -> up: the root (nothing) -> down: collective 1 -> down:
    // verification 2 -> Del, yes: 2 is gone, its predecessor 1 is current.
    EXPECT_EQ(Sitzung("key 328\ndump\nkey 336\ndump\nkey 336\nkey 339\nyes\ndump\npress 11\n", &p), 1);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("1: Biegung  [2] <0> *"), std::string::npos);
    EXPECT_NE(t.find("1: eins  [3] <2> *"), std::string::npos);
    EXPECT_NE(t.find("aktuellen Nachweis l\x94schen?"), std::string::npos);
    EXPECT_EQ(Count_Nachweise(), 1);
    EXPECT_EQ(p.nachweis, 1);
}

// Moving the sheet moves the tree by the same offset (its area follows);
// the next opening shows the sheet where it was left.
TEST_F(Verwaltung, MovingTheSheetMovesTheTreeAndTheNextOpeningKeepsThePlace)
{
    Lastmodell();
    Neuer_Nachweis(1, 41, "Biegung");
    EXPECT_EQ(Sitzung("dump\nmove 20 -30\ndump\npress 8\n"), 0);
    const std::string t = Orvi_Test_Transcript_();
    const size_t vorher = t.find("area=(");
    ASSERT_NE(vorher, std::string::npos);
    const std::string a1 = t.substr(vorher, t.find(')', t.find(')', vorher) + 1) - vorher + 1);
    const std::string a2 = Elementzeile(BAUM).substr(Elementzeile(BAUM).find("area=("));
    int x1, y1, x2, y2, u1, v1, u2, v2;
    ASSERT_EQ(std::sscanf(a1.c_str(), "area=(%d,%d)-(%d,%d)", &x1, &y1, &x2, &y2), 4);
    ASSERT_EQ(std::sscanf(a2.c_str(), "area=(%d,%d)-(%d,%d)", &u1, &v1, &u2, &v2), 4);
    EXPECT_EQ(u1 - x1, 20);
    EXPECT_EQ(v1 - y1, -30);
    EXPECT_EQ(u2 - u1, x2 - x1);
    Orvi_Test_Reset_();
    EXPECT_EQ(Sitzung("dump\npress 8\n"), 0);
    EXPECT_NE(Elementzeile(BAUM).find(a2.substr(0, a2.find(')') + 1)), std::string::npos) << Elementzeile(BAUM);
    // Back to the middle for the other tests.
    EXPECT_EQ(Sitzung("move -20 30\npress 8\n"), 0);
}

}  // namespace
