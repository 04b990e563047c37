// The main menu of the prestressed component in-process: switching the code
// family in the calculation options and back keeps both definition sets,
// and the current pair follows the code family.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "definitionen/def_wurzeln.h"
#include "definitionen/einwirkungen.h"
#include "einstellungen_hilfen.h"
#include "frame/orvi.h"
#include "prestressed/program/spannbeton_bauteil.h"
#include "prestressed/program/spannbeton_programm.h"
#include "testhilfen/pfade.h"

namespace {

class Hauptmenue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("ZEV_APPNUMBER", "53", 1);
        // The calculation options rebuild the editor models, which read the
        // program's check catalogue.
        ::setenv("ZEV_DATAPATH", testhilfen::In_Quelle("data/NACHWEISE"), 1);
        Get_Def_Einstellungen() = Get_Def_Einstellungen_Spann();
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("");
        ASSERT_EQ(Init_Spannbeton_Bauteil(0), 0);
        SpannbetonBauteil& b = Get_Spannbeton_Bauteil();
        const char* namen[2] = {"Einwirkung DIN 4227", "Einwirkung DIN-FB 102"};
        for (int s = 0; s < 2; ++s) {
            DefEinwirkung* e = Create_Einwirkung(1, 102, 1, s + 1, s + 1, namen[s], 0, nullptr);
            ASSERT_TRUE(e);
            ASSERT_TRUE(Add_Einwirkung(b.satz[s].einwirkungen, e));
        }
        Aktiviere_Definitionssatz();
    }
    void TearDown() override
    {
        Free_Spannbeton_Bauteil();
        Get_Def_Einstellungen() = DefEinstellungen{};
        ::unsetenv("ZEV_DATAPATH");
        ::unsetenv("ZEV_APPNUMBER");
    }
    // One menu run: the calculation options, the code chosen there, leave
    // without saving.
    static void Norm_Waehlen(const char* norm)
    {
        const std::string klick = einstellungen_test::Klick_Globale(norm, 53);
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_(("press 3\n" + klick + "press 8\npress 8\nset #6 0\npress 1\n").c_str());
        Build_Hauptknopfleiste_Spannbeton();
        EXPECT_EQ(Edit_Hauptmenue_Spannbeton(), 0) << Orvi_Test_Transcript_();
    }
    static const char* Aktuell()
    {
        const DefEinwirkungsliste* l = Get_Aktuelle_Einwirkungsliste();
        return l && Get_Einwirkung_Anzahl(l) == 1 ? Get_Einwirkung(l, 0)->kopf.name : "";
    }
};

TEST_F(Hauptmenue, CodeFamilySwitchKeepsBothDefinitionSets)
{
    SpannbetonBauteil& b = Get_Spannbeton_Bauteil();
    DefEinwirkungsliste* const a = b.satz[0].einwirkungen;
    DefEinwirkungsliste* const fb = b.satz[1].einwirkungen;
    EXPECT_STREQ(Aktuell(), "Einwirkung DIN 4227");

    Norm_Waehlen("DIN Fachbericht 102");
    EXPECT_EQ(b.normfamilie, 1);
    EXPECT_STREQ(Aktuell(), "Einwirkung DIN-FB 102");
    EXPECT_EQ(b.satz[0].einwirkungen, a);
    EXPECT_EQ(b.satz[1].einwirkungen, fb);
    EXPECT_EQ(Get_Aktuelle_Nachweisliste(), b.satz[1].nachweise);

    Norm_Waehlen("DIN 4227");
    EXPECT_EQ(b.normfamilie, 0);
    EXPECT_STREQ(Aktuell(), "Einwirkung DIN 4227");
    EXPECT_EQ(b.satz[0].einwirkungen, a);
    EXPECT_EQ(b.satz[1].einwirkungen, fb);
    EXPECT_EQ(Get_Aktuelle_Nachweisliste(), b.satz[0].nachweise);
}

}  // namespace
