// The editing runs with verifications: rows follow the actions editor's
// changes, the synchronisation, the verifications editor by script.
#include "definitionen/austausch.h"

#include "definitionen/def_nachweise.h"
#include "definitionen/tests/nachweis_austausch_hilfen.h"
#include "frame/bauteil_dateien.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<int> meldungen;
void Merke(int code) { meldungen.push_back(code); }

class NachweisSitzung : public NachweisAustausch {
protected:
    void SetUp() override
    {
        NachweisAustausch::SetUp();
        meldungen.clear();
        Get_Def_Einstellungen().benachrichtigung = Merke;
    }
    static int Einwirkungen(const std::string& script)
    {
        Orvi_Test_Set_Script_(script.c_str());
        DefEinwirkung* e = nullptr;
        DefLastfall* lf = nullptr;
        return Edit_Einwirkungen(-1, -1, &e, &lf, nullptr, nullptr);
    }
    static std::vector<int> Referenzen(const DefNachweis* n)
    {
        std::vector<int> v;
        for (int i = 0; i < Get_Extremierung_Anzahl(n); ++i) {
            const DefExtremierung* x = Get_Extremierung(n, i);
            for (int r = 0; r < Get_Extremierung_Zeilenanzahl(x); ++r) v.push_back(Get_Extremierung_Zeile(x, r)->objekt->id);
            v.push_back(0);
        }
        for (int i = 0; i < Get_Lastkollektiv_Anzahl(n); ++i) {
            const DefLastkollektiv* k = Get_Lastkollektiv(n, i);
            for (int r = 0; r < Get_Lastkollektiv_Zeilenanzahl(k); ++r) v.push_back(Get_Lastkollektiv_Zeile(k, r)->objekt->id);
            v.push_back(0);
        }
        return v;
    }
    static bool Datei_Da() { return ::access(Get_Bauteil_Dateiname(AUSTAUSCHDATEI), F_OK) == 0; }
};

// Deleting an action in the actions editor: its rows and those of its load
// cases leave every extremisation and collective; the synchronisation that
// follows keeps it so.
TEST_F(NachweisSitzung, DeletedActionLeavesEveryCollective)
{
    EXPECT_EQ(Referenzen(Get_Nachweis(nachweise(), 0)), (std::vector<int>{10, 20, 0, 21, 50001, 0, 11, 22, 0}));
    ASSERT_EQ(Einwirkungen("tree #67 4\npress 5\nyes\npress 12\n"), 1);
    EXPECT_EQ(Find_Einwirkung_By_Id(wurzel(), 20), nullptr);
    ASSERT_EQ(Get_Nachweis_Anzahl(nachweise()), 2);
    EXPECT_EQ(Referenzen(Get_Nachweis(nachweise(), 0)), (std::vector<int>{10, 0, 50001, 0, 11, 0}));
    EXPECT_EQ(Referenzen(Get_Nachweis(nachweise(), 1)), (std::vector<int>{0}));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(Datei_Da());
}

// A load case renumbered in the actions editor: the rows keep it, under
// its new number also after the synchronisation.
TEST_F(NachweisSitzung, RenumberedLoadCaseKeepsItsRows)
{
    DefLastfall* g1 = Find_Lastfall_By_Id(wurzel(), 11);
    ASSERT_EQ(Einwirkungen("tree #67 3\nset #41 44\npress 12\n"), 1);
    EXPECT_EQ(g1->kopf.id, 44);
    const DefLastkollektiv* k = Get_Lastkollektiv(Get_Nachweis(nachweise(), 0), 0);
    ASSERT_EQ(Get_Lastkollektiv_Zeilenanzahl(k), 2);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 0)->objekt, &g1->kopf);
    EXPECT_EQ(Referenzen(Get_Nachweis(nachweise(), 0)), (std::vector<int>{10, 20, 0, 21, 50001, 0, 44, 22, 0}));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(NachweisSitzung, SynchronisationKeepsTheModel)
{
    const std::string vorher = Projekttext();
    const std::vector<int> refs = Referenzen(Get_Nachweis(nachweise(), 0));
    ASSERT_EQ(Sync_Definitionen_Editor(), 1);
    EXPECT_EQ(Projekttext(), vorher);
    EXPECT_EQ(Referenzen(Get_Nachweis(nachweise(), 0)), refs);
    EXPECT_FALSE(Datei_Da());
    // Without the catalogue the editor cannot read the block: the model
    // stays, the host hears of it.
    Get_Def_Einstellungen().katalog[0] = '\0';
    Set_Nachweis_Def_Dateiname("fehlt.def");
    Free_Nachweise_und_Typen();
    const DefNachweisliste* alt = nachweise();
    // (Each look into the missing catalogue says so in a message box.)
    Orvi_Test_Set_Script_("ok\nok\nok\nok\nok\n");
    EXPECT_EQ(Sync_Definitionen_Editor(), 0);
    EXPECT_EQ(nachweise(), alt);
    EXPECT_EQ(meldungen, std::vector<int>{DEF_FEHLER_SYNCHRONISATION});
    EXPECT_FALSE(Datei_Da());
    Set_Nachweis_Def_Dateiname(nullptr);
}

// The verifications editor: "Ende Nachweise" (code 11) reads the result
// back as a new root; "Nachweisbearbeitung abbrechen" (code 8) changes
// nothing.
TEST_F(NachweisSitzung, VerificationsEditorRun)
{
    const std::string vorher = Export();
    DefNachweisliste* alt = nachweise();
    Orvi_Test_Set_Script_("press 8\n");
    EXPECT_EQ(Edit_Nachweise(Get_Nachweis(alt, 1)), 0);
    EXPECT_EQ(nachweise(), alt);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(Datei_Da());

    Orvi_Test_Set_Script_("press 11\n");
    DefNachweissitzung s;
    s.nachweis = Get_Nachweis(alt, 1);
    ASSERT_EQ(Run_Nachweise_Editor(&s), 1);
    EXPECT_NE(nachweise(), alt);
    ASSERT_NE(s.nachweis, nullptr);
    EXPECT_EQ(Find_Nachweis_Index(nachweise(), s.nachweis) >= 0, true);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(Datei_Da());
}

// An edit on the sheet: the collective 7 deleted (tree node 5, "aktuelles
// Objekt löschen", code 6) is gone from the model after "Ende Nachweise";
// the verification the editor shows last becomes the preselected one.
TEST_F(NachweisSitzung, CollectiveDeletedOnTheVerificationsSheet)
{
    Orvi_Test_Set_Script_("tree #56 5\npress 6\nyes\npress 11\n");
    DefNachweissitzung s;
    ASSERT_EQ(Run_Nachweise_Editor(&s), 1);
    DefNachweis* n = Get_Nachweis(nachweise(), 0);
    EXPECT_EQ(Get_Lastkollektiv_Anzahl(n), 0);
    EXPECT_EQ(Get_Extremierung_Anzahl(n), 2);
    EXPECT_EQ(n->kopf.art & NACHWEIS_ART_LASTKOLLEKTIVE, 0);
    EXPECT_EQ(Referenzen(n), (std::vector<int>{10, 20, 0, 21, 50001, 0}));
    EXPECT_EQ(s.nachweis, n);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(NachweisSitzung, DetailPointHook)
{
    EXPECT_EQ(Call_Detailpunkt_Hook(7), 7);
    Get_Def_Einstellungen().detailpunkt = [](int x) { return x + 100; };
    EXPECT_EQ(Call_Detailpunkt_Hook(7), 107);
}

}  // namespace
