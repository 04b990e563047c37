// The cross-section sheet and its small sheets driven in-process by
// scripts: page activities, the layer input and the presetting, the name
// sheet; and the work files Brgl.ein and Brd1.ein.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bruecke_hilfen.h"
#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "loads/beiwerte.h"
#include "prestressed/bridge/austauschdateien.h"
#include "prestressed/bridge/brueckenquerschnitte_blatt.h"
#include "prestressed/bridge/querschnitt_dialoge.h"
#include "prestressed/bridge/schlaffstahllagen.h"
#include "prestressed/section/mitwirkende_breite.h"
#include "prestressed/frame/materialeinstellungen.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "testhilfen/temp.h"

using bruecke_test::MitBibliothek;
using bruecke_test::Testquerschnitt;

namespace {

bool Hat(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

// The element line of a field code in the last dump of the transcript.
std::string Feldzeile(const std::string& transcript, int code)
{
    const size_t dump = transcript.rfind("> dump");
    const std::string suche = " code=" + std::to_string(code) + " ";
    const size_t p = transcript.find(suche, dump == std::string::npos ? 0 : dump);
    if (p == std::string::npos) return "";
    const size_t a = transcript.rfind('\n', p), e = transcript.find('\n', p);
    return transcript.substr(a + 1, e - a - 1);
}

class BrueckenMasken : public MitBibliothek {
protected:
    void SetUp() override
    {
        MitBibliothek::SetUp();
        Orvi_Test_Reset_();
        ::unsetenv("ZEV_APPNUMBER");
    }
    void TearDown() override
    {
        ::unsetenv("ZEV_APPNUMBER");
        MitBibliothek::TearDown();
    }
    std::string Lauf(int typ, const std::string& script, int normwahl = 1, int* ergebnis = nullptr)
    {
        Add_Querschnitt_Voreinstellungen();
        Orvi_Test_Set_Script_(script.c_str());
        const int r = Edit_Brueckenbauquerschnitte(typ, typ, typ, normwahl, 0);
        if (ergebnis) *ergebnis = r;
        return Orvi_Test_Transcript_();
    }
};

}  // namespace

TEST_F(BrueckenMasken, WidthPageModes)
{
    // Mode 1: b follows the dimensions, beff display only; mode 3: b
    // display only, beff editable.
    std::string t = Lauf(QTYP_PLATTENBALKEN, "register #1 1\ndump\npress 136\ndump\npress 1\n", 0);
    const size_t teil = t.find("> press 136");
    ASSERT_NE(teil, std::string::npos) << t;
    const std::string erster = t.substr(0, teil), zweiter = t.substr(teil);
    EXPECT_TRUE(Hat(Feldzeile(erster, 393), "inactive")) << erster;
    EXPECT_TRUE(Hat(Feldzeile(erster, 392), "inactive"));
    EXPECT_TRUE(Hat(Feldzeile(erster, 392), "value=\"250.0\"")) << "b of the default T-beam";
    EXPECT_TRUE(Hat(Feldzeile(zweiter, 393), " active")) << zweiter;
    EXPECT_TRUE(Hat(Feldzeile(zweiter, 392), "inactive"));
}

TEST_F(BrueckenMasken, WidthTabOfAnotherCodeCannotBeChosen)
{
    // Code choice DIN FB 102 outside applications 10 and 11: the DIN 1075
    // tab stays on the geometry page.
    std::string t = Lauf(QTYP_DOPPELT, "register #1 1\ndump\npress 1\n", 1);
    EXPECT_TRUE(Hat(Feldzeile(t, 379), " active")) << t;
}

TEST_F(BrueckenMasken, SectionValuesUnderApplication11)
{
    ::setenv("ZEV_APPNUMBER", "11", 1);
    std::string t = Lauf(QTYP_RECHTECK, "register #1 4\npress 514\ndump\npress 1\n", 1);
    // The DIN 4227 row is usable although the code choice is DIN FB 102.
    EXPECT_TRUE(Hat(Feldzeile(t, 514), " active")) << t;
    EXPECT_TRUE(Hat(Feldzeile(t, 498), " active"));
    EXPECT_TRUE(Hat(Feldzeile(t, 502), "inactive"));  // I_T display only
}

TEST_F(BrueckenMasken, ShortLayerGetsNoAreaAndPresettingKeepsExtraLayers)
{
    Testquerschnitt q(QTYP_RECHTECK);
    q->lagen[0].laenge = 2.0;
    q->lagen[0].As = 5.0;
    EXPECT_EQ(Edit_Bewehrungslage(&q->lagen[0], 50.0), 0);
    EXPECT_EQ(q->lagen[0].As, 0.0);
    // Spacing typed beyond the layer length is cut to the length; mode 1
    // gives As = A_bar b / s.
    Orvi_Test_Set_Script_("set \"s\" 200\npress 3\n");
    Calc_Schlaffstahllagen(&q.q);
    ASSERT_EQ(Edit_Bewehrungslage(&q->lagen[1], 50.0), 1);
    EXPECT_DOUBLE_EQ(q->lagen[1].s, 110.0);
    EXPECT_NEAR(q->lagen[1].As, 1.13 * 110.0 / 110.0, 1e-12);
    // Presetting: every edge layer 20 cm, 16 mm; the extra layers as they were.
    const Schlaffstahllage zusatz = q->lagen[4];
    Orvi_Test_Set_Script_("set \"s\" 20\nchoose #5 5\npress 3\n");
    ASSERT_EQ(Edit_Bewehrung_Vorbelegen(&q.q), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q->lagen[i].s, 20.0);
        EXPECT_EQ(q->lagen[i].iDs, 5);
    }
    EXPECT_NEAR(q->lagen[0].As, 2.01 * 70 / 20, 1e-12);
    EXPECT_EQ(std::memcmp(&q->lagen[4], &zusatz, sizeof zusatz), 0);
}

TEST_F(BrueckenMasken, NameSheetCancelKeepsTheName)
{
    char name[QUERSCHNITTSNAME_BYTES] = "Alt";
    Orvi_Test_Set_Script_("set \"Name\" \"Neu\"\npress 2\n");
    EXPECT_EQ(Edit_Querschnittsname("NAME ÄNDERN", name), 0);
    EXPECT_STREQ(name, "Alt");
    Orvi_Test_Set_Script_("set \"Name\" \"Neu\"\npress 4\n");
    EXPECT_EQ(Edit_Querschnittsname("NAME ÄNDERN", name), 1);
    EXPECT_STREQ(name, "Neu                 ");
}

TEST_F(BrueckenMasken, DataCheckWithoutFaults)
{
    Testquerschnitt q(QTYP_RECHTECK);
    Querschnittsblatt b{};
    Load_Querschnitt_in_Blatt(&q.q, &b, 0);
    Orvi_Test_Set_Script_("close\n");
    EXPECT_EQ(Show_Datencheck_Querschnitt(QTYP_RECHTECK, b, &q.q), 0);
    EXPECT_TRUE(Hat(Orvi_Test_Transcript_(), "keine auf Fehler hinweisende Datenzust\x84nde entdeckt."));
}

TEST_F(BrueckenMasken, WorkFilesOfTheSettingsAndTheMaterials)
{
    const std::string ordner = testhilfen::Eigener_Temp_Ordner("brd1");
    ASSERT_NE(Set_Bauteil_Prefix((ordner + "B1").c_str()), nullptr);
    ASSERT_EQ(Write_Brgl_Ein(), 0);
    int h = vioOpen_(Get_Bauteil_Dateiname("Brgl.ein"), 2, 0);
    ASSERT_GE(h, 0);
    unsigned char erwartet[BEIWERTE_TABELLE_BYTES];
    Pack_BeiwerteTabelle(BRIDGE_GLOBAL_BRIDGE_OPTIONS, erwartet);
    std::string satz(BEIWERTE_TABELLE_BYTES, '\0');
    ASSERT_EQ(vioRecLen_(h, 0), BEIWERTE_TABELLE_BYTES);
    ASSERT_EQ(vioRead_(h, 0, satz.data()), BEIWERTE_TABELLE_BYTES);
    EXPECT_EQ(std::memcmp(satz.data(), erwartet, BEIWERTE_TABELLE_BYTES), 0);
    (void)vioClose_(h);

    // Brd1.ein: 61 + 272 bytes; a second write of the run rewrites record 0
    // and keeps the others (the file is not recreated).
    MaterialeinstellungenPtr m(Init_Materialeinstellungen());
    ASSERT_TRUE(m);
    Reset_Brd1_Ein();
    ASSERT_EQ(Write_Brd1_Ein_Satz(0, *m), 0);
    ASSERT_EQ(Write_Brd1_Ein_Satz(1, *m), 0);
    m->beton_fb102 = 7;
    ASSERT_EQ(Write_Brd1_Ein_Satz(0, *m), 0);
    h = vioOpen_(Get_Bauteil_Dateiname("Brd1.ein"), 2, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec_(h), 2);
    EXPECT_EQ(vioRecLen_(h, 0), 61 + 272);
    unsigned char gepackt[MATERIALEINSTELLUNGEN_BYTES];
    (void)Pack_Materialeinstellungen(*m, gepackt);
    std::string r0(333, '\0');
    ASSERT_EQ(vioRead_(h, 0, r0.data()), 333);
    EXPECT_EQ(std::memcmp(r0.data(), gepackt + 68, 61), 0);
    EXPECT_EQ(std::memcmp(r0.data() + 61, gepackt + 129, 268), 0);
    (void)vioClose_(h);
}

// The DIN 1075 page of the default T-beam: b = 250, the effective width
// of the rule at midspan of a single span of 30 m (the field width), the
// reduction b - e painted beside the part, and the span-system picture.
TEST_F(BrueckenMasken, WidthPageShowsReductionAndSpanSystem)
{
    std::string t = Lauf(QTYP_PLATTENBALKEN, "register #1 1\ndump\npress 1\n", 0);
    double feld = 0, stuetze = 0, bx = 0, a1 = 0, a2 = 0, r = 0;
    Calc_Mitwirkende_Breite_DIN1075(SYSTEM_EINFELDTRAEGER, 3000, 1500, 250, 160, &feld, &stuetze, &bx, &a1, &a2, &r);
    char erwartet[32];
    std::snprintf(erwartet, sizeof erwartet, "value=\"%5.1f\"", bx);
    EXPECT_TRUE(Hat(Feldzeile(t, 393), erwartet)) << t;
    std::snprintf(erwartet, sizeof erwartet, "%5.1f", 250.0 - bx);
    EXPECT_TRUE(Hat(t.substr(t.rfind("> dump")), erwartet)) << t;
    std::snprintf(erwartet, sizeof erwartet, "%6.2f", feld / 250.0);
    EXPECT_TRUE(Hat(t.substr(t.rfind("> dump")), erwartet));
    EXPECT_TRUE(Hat(Orvi_Test_Draw_Log_(0), "MWB_1075_01.bmp"));
}
