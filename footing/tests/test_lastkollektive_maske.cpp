// The load sheet and the image sheets driven by scripts in the process:
// what the sheet shows after each step and what it writes back.
#include "footing/run/berechnung.h"
#include "footing/sheets/lastkollektive_maske.h"
#include "footing/sheets/zusatzlastbilder_maske.h"
#include "fund_position.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Element numbers of the load sheet (the transcript lists them).
// #19..#23 set 1, #24..#28 set 2, #29..#33 set 3, #34..#38 set 4; #42 the
// design situation, #44/#46 gamma_c/gamma_s, #47 set-2 switch, #49 its
// factor, #67 attach images, #68 manage images, #79 the factor column of
// set 1, #91 confirm.  The sheet keeps its tab between openings: every
// script starts on set 1.
class Lastmaske : public FundPosition {
protected:
    int Edit(const std::string& script)
    {
        const std::string mit_satz1 = "register #13 0\n" + script;
        Orvi_Test_Set_Script_(mit_satz1.c_str());
        Berechnung_Veraltet = 0;
        return Edit_Lastkollektive();
    }
    // The state line of element #n in the last listing of the sheet.
    std::string Zeile(int n)
    {
        const std::string t = Transcript();
        const std::string key = "  #" + std::to_string(n) + " ";
        const size_t p = t.rfind(key);
        if (p == std::string::npos) return "";
        return t.substr(p, t.find('\n', p) - p);
    }
    // The position's two load images "Kran" (number 0) and "Silo" (1).
    static void Zwei_Bilder()
    {
        fundamentlasten.bilder.resize(2);
        std::strcpy(fundamentlasten.bilder[0].name, "Kran");
        std::strcpy(fundamentlasten.bilder[1].name, "Silo");
        fundamentlasten.bilder[1].nummer = 1;
    }
    // What the last listing of the sheet shows on the screen (the lines
    // before its element list).
    std::string Bildschirm()
    {
        const std::string t = Transcript();
        const size_t p = t.rfind("=== SHEET");
        if (p == std::string::npos) return "";
        return t.substr(p, t.find("\n  #1 ", p) - p);
    }
};

}  // namespace

TEST_F(Lastmaske, SetTwoTakenFromSetOneWithItsFactor)
{
    ASSERT_EQ(Edit("set #19 100\nregister #13 1\npress \"mit Faktor\"\nset #49 1.35\ndump\npress 1002\n"), 1);
    EXPECT_NE(Zeile(24).find("inactive value=\"  135.00\""), std::string::npos) << Zeile(24);
    EXPECT_EQ(Berechnung_Veraltet, 1);
    const Lastkollektiv& k = fundamentlasten.kollektive[0];
    EXPECT_DOUBLE_EQ(k.satz[0][LAST_N], 100.0);
    EXPECT_DOUBLE_EQ(k.satz[1][LAST_N], 135.0);
    EXPECT_EQ(k.satz2_aus_satz1, 1);
    EXPECT_DOUBLE_EQ(k.faktor2, 1.35);
    // Set 3 follows set 1 with factor 1.0 (its switch is on by default).
    EXPECT_DOUBLE_EQ(k.satz[2][LAST_N], 100.0);
}

TEST_F(Lastmaske, SetThreeShowsTheServiceLoadsTypedInSetTwo)
{
    // Design load N = 1340 in set 1, service load N = 720 typed in set 2:
    // set 3 (switch on, factor 1.00 as every new collective has it) shows
    // and keeps 720 with the note that it takes them; the soil is checked
    // under service loads.
    ASSERT_EQ(Edit("set #19 1340\nregister #13 1\nset #24 720\nregister #13 2\ndump\npress 1002\n"), 1);
    EXPECT_NE(Zeile(29).find("inactive value=\"  720.00\""), std::string::npos) << Zeile(29);
    EXPECT_NE(Bildschirm().find("Gebrauchslasten aus \"Grundbr., Gleiten,"), std::string::npos) << Bildschirm();
    const Lastkollektiv& k = fundamentlasten.kollektive[0];
    EXPECT_DOUBLE_EQ(k.satz[2][LAST_N], 720.0);
    EXPECT_EQ(k.satz3_aus_satz1, 1);
    // Without service loads set 3 is the design set again, and the note goes.
    ASSERT_EQ(Edit("register #13 1\nset #24 0\nregister #13 2\ndump\npress 1002\n"), 1);
    EXPECT_NE(Zeile(29).find("inactive value=\" 1340.00\""), std::string::npos) << Zeile(29);
    EXPECT_EQ(Bildschirm().find("Gebrauchslasten aus"), std::string::npos) << Bildschirm();
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].satz[2][LAST_N], 1340.0);
}

TEST(Lastuebernahmen, SetThreeTakesTheServiceLoadsOnlyFromItsDefaultState)
{
    // Set 1 (design) N = 1340, set 2 N = 720 or empty; the sources of set 3.
    struct Fall {
        const char* was;
        int sw2, sw3;
        double f3, n2, n3, erwartet;
    };
    const Fall faelle[] = {
        {"default state, service loads typed", 0, 1, 1.0, 720.0, 0.0, 720.0},
        {"no service loads: the design set as before", 0, 1, 1.0, 0.0, 0.0, 1340.0},
        {"set 2 below the sheet's two decimals", 0, 1, 1.0, 0.004, 0.0, 1340.0},
        {"set 2 itself from set 1", 1, 1, 1.0, 720.0, 0.0, 1340.0},
        {"a factor of the user's stays", 0, 1, 0.7, 720.0, 0.0, 938.0},
        {"set 3 typed", 0, 0, 1.0, 720.0, 650.0, 650.0},
    };
    for (const Fall& c : faelle) {
        std::vector<Lastkollektiv> lk(1);
        Init_Lastkollektiv(&lk[0]);
        Lastkollektiv& k = lk[0];
        k.satz[0][LAST_N] = 1340.0;
        k.satz[1][LAST_N] = c.n2;
        k.satz[2][LAST_N] = c.n3;
        k.satz2_aus_satz1 = c.sw2;
        k.satz3_aus_satz1 = c.sw3;
        k.faktor3 = c.f3;
        Apply_Lastuebernahmen(lk);
        EXPECT_NEAR(k.satz[2][LAST_N], c.erwartet, 1e-9) << c.was;
    }
}

TEST_F(Lastmaske, CancelChangesNothing)
{
    ASSERT_EQ(Edit("set #19 100\npress 1\npress 1000\n"), 0);
    EXPECT_EQ(fundamentlasten.kollektive.size(), 1u);
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].satz[0][LAST_N], 0.0);
    EXPECT_EQ(Berechnung_Veraltet, 0);
}

TEST_F(Lastmaske, PermanentLoadsOfTheSecondCollectiveFollowTheFirst)
{
    // New collective 2; back to 1, set 4 N = 50; to 2: shows 50, inactive.
    ASSERT_EQ(Edit("press 1\nchoose #3 0\nregister #13 3\nset #34 50\nchoose #3 1\ndump\npress 1002\n"), 1);
    EXPECT_NE(Zeile(34).find("inactive value=\"   50.00\""), std::string::npos) << Zeile(34);
    ASSERT_EQ(fundamentlasten.kollektive.size(), 2u);
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[1].satz[3][LAST_N], 50.0);
    EXPECT_EQ(fundamentlasten.kollektive[0].satz4_aus_lk1, 0);
}

TEST_F(Lastmaske, ConfirmAppliesTheTakeOversOfCollectivesNotShownAgain)
{
    // Collective 2 is never shown after set 4 of collective 1 changed: its
    // set 4 is still taken from collective 1 on confirm.
    Lastkollektiv zweites;
    Init_Lastkollektiv(&zweites);
    fundamentlasten.kollektive.push_back(zweites);
    ASSERT_EQ(Edit("choose #3 0\nregister #13 3\nset #34 75\npress 1002\n"), 1);
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[1].satz[3][LAST_N], 75.0);
}

TEST_F(Lastmaske, FreeDesignSituationAndBack)
{
    ASSERT_EQ(Edit("choose #42 2\ndump\nset #44 1.4\nchoose #42 0\ndump\npress 1002\n"), 1);
    const std::string t = Transcript();
    EXPECT_NE(t.find("  #44 float code=0 active value=\" 1.50\""), std::string::npos);
    // Back to "ständig": the computed 1.5 and 1.15 (concrete up to C50/60), inactive.
    EXPECT_NE(Zeile(44).find("inactive value=\" 1.50\""), std::string::npos) << Zeile(44);
    EXPECT_NE(Zeile(46).find("inactive value=\" 1.15\""), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].gamma_c, 1.5);
}

TEST_F(Lastmaske, DeletingEveryCollectiveLeavesOnlyCancelAndNew)
{
    ASSERT_EQ(Edit("press 4\ndump\npress 1002\npress 1000\n"), 0);
    EXPECT_NE(Zeile(91).find("button code=1002 inactive"), std::string::npos) << Zeile(91);
    EXPECT_NE(Transcript().find("! refused"), std::string::npos);  // the inactive confirm
    EXPECT_EQ(fundamentlasten.kollektive.size(), 1u);
}

TEST_F(Lastmaske, StripFootingShowsTheWallForcesOnly)
{
    fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
    ASSERT_EQ(Edit("dump\npress 1000\n"), 0);
    EXPECT_NE(Zeile(19).find("active"), std::string::npos);
    EXPECT_NE(Zeile(20).find("hidden"), std::string::npos);  // H_x
    EXPECT_NE(Zeile(21).find(" active"), std::string::npos);  // H_y
    EXPECT_NE(Zeile(23).find("hidden"), std::string::npos);  // M_y
    EXPECT_NE(Zeile(40).find("hidden"), std::string::npos);  // column position
    EXPECT_NE(Zeile(67).find("inactive"), std::string::npos);
    EXPECT_NE(Zeile(68).find("inactive"), std::string::npos);
}

TEST_F(Lastmaske, HorizontalLoadSwitchOnlyForACentricColumn)
{
    ASSERT_EQ(Edit("dump\npress 1000\n"), 0);
    EXPECT_NE(Zeile(10).find("logical code=4015 active"), std::string::npos);
    stuetzendaten.y = 1.499;
    ASSERT_EQ(Edit("dump\npress 1000\n"), 0);
    EXPECT_NE(Zeile(10).find("hidden"), std::string::npos);
}

TEST_F(Lastmaske, AttachingAnImageKeepsTheFactorsOfTheOthers)
{
    Zwei_Bilder();
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    k.bilder = {0};
    k.faktoren[0] = {1.2};
    k.faktoren[1] = {1.0};
    k.faktoren[2] = {1.0};
    k.faktoren[3] = {0.9};
    ASSERT_EQ(Edit("press 8\npress \"Silo\"\npress 3\ndump\npress 1002\n"), 1);
    EXPECT_NE(Transcript().find("=== SHEET \"Zusatzlastbilder für LK 1 auswählen\""), std::string::npos);
    EXPECT_NE(Zeile(79).find("cells=\"  1.20\",\"  1.00\""), std::string::npos) << Zeile(79);
    const Lastkollektiv& n = fundamentlasten.kollektive[0];
    ASSERT_EQ(n.bilder, (std::vector<int>{0, 1}));
    EXPECT_DOUBLE_EQ(n.faktoren[0][0], 1.2);
    EXPECT_DOUBLE_EQ(n.faktoren[3][0], 0.9);
    for (int s = 0; s < LASTSAETZE; ++s) EXPECT_DOUBLE_EQ(n.faktoren[s][1], 1.0);
}

TEST_F(Lastmaske, ImageManagementRenumbersAndTheCancelledSheetKeepsNoDeletedImage)
{
    // Images 1 to 3; collective 1 attaches 1 and 3 (factor 1.5 and 0.8 in
    // set 1).  On the sheet image 1 is detached, then image 1 and image 2
    // are deleted in the management, and the load sheet is cancelled.
    fundamentlasten.bilder.resize(3);
    const char* namen[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        std::strcpy(fundamentlasten.bilder[i].name, namen[i]);
        fundamentlasten.bilder[i].nummer = i;
        fundamentlasten.bilder[i].einzellasten = {{10.0, 1.0, 1.0}};
    }
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    k.bilder = {0, 2};
    for (auto& f : k.faktoren) f = {1.5, 0.8};
    ASSERT_EQ(Edit("press 8\npress \"A\"\npress 3\npress 9\n"
                   "choose #3 0\npress 4\npress 4\ndump\npress 1002\n"
                   "dump\npress 1000\n"),
              0);
    // The management listed "1" for image C (attached), after the deletions.
    EXPECT_NE(Transcript().find("=== SHEET \"Verwaltung der Zusatzlastbilder\""), std::string::npos);
    ASSERT_EQ(fundamentlasten.bilder.size(), 1u);
    EXPECT_STREQ(fundamentlasten.bilder[0].name, "C");
    EXPECT_EQ(fundamentlasten.bilder[0].nummer, 0);
    // The stored collective keeps C (now image 1) with its factor and lost A.
    const Lastkollektiv& n = fundamentlasten.kollektive[0];
    ASSERT_EQ(n.bilder, std::vector<int>{0});
    EXPECT_DOUBLE_EQ(n.faktoren[0][0], 0.8);
}

// The image management alone on working collectives.  Elements: #1 new,
// #3 number list, #4 name, #5 delete, #10 line-load table (count, x_a,
// y_a, x_e, y_e, q), #21 point-load table (count, x, y, Q), #27 move, #28
// preview, #32 confirm.
namespace {

class Bildmaske : public FundPosition {
protected:
    void SetUp() override
    {
        FundPosition::SetUp();
        fundamentlasten.bilder.resize(3);
        for (int i = 0; i < 3; ++i) {
            Zusatzlastbild& b = fundamentlasten.bilder[i];
            b.nummer = i;
            std::snprintf(b.name, sizeof b.name, "Bild %d", i + 1);
            b.einzellasten = {{10.0 * (i + 1), 1.0, 1.0}};
        }
        arbeit.assign(3, Lastkollektiv{});
        for (Lastkollektiv& k : arbeit) Init_Lastkollektiv(&k);
    }
    int Edit(const std::string& script)
    {
        Orvi_Test_Set_Script_(("choose #3 0\n" + script).c_str());
        return Edit_Zusatzlastbilder(arbeit);
    }
    std::vector<Lastkollektiv> arbeit;
};

}  // namespace

TEST_F(Bildmaske, AttachedCollectivesAreListedAndProtectTheImage)
{
    arbeit[0].bilder = {0};
    arbeit[2].bilder = {0};
    for (auto& f : arbeit[0].faktoren) f = {1.0};
    for (auto& f : arbeit[2].faktoren) f = {1.0};
    ASSERT_EQ(Edit("dump\nchoose #3 1\ndump\npress 1000\n"), 0);
    const std::string t = Transcript();
    const size_t erst = t.find("=== SHEET \"Verwaltung der Zusatzlastbilder\"");
    const size_t zweit = t.find("> choose #3 1");
    ASSERT_NE(zweit, std::string::npos);
    const std::string bild1 = t.substr(erst, zweit - erst), bild2 = t.substr(zweit);
    EXPECT_NE(bild1.find("|   1, 3\n"), std::string::npos) << bild1;
    EXPECT_NE(bild1.find("#5 button code=4 inactive"), std::string::npos);
    EXPECT_NE(bild2.find("aktuell keine Zuordnung"), std::string::npos);
    EXPECT_NE(bild2.find("#5 button code=4 active"), std::string::npos);
}

TEST_F(Bildmaske, RowsWithoutLoadVanishAndMovingShiftsEveryPoint)
{
    // Image 1: a second point load of 0 and a line load; moved by 10 / -5 cm.
    ASSERT_EQ(Edit("cell #21 1 1 250\ncell #21 1 2 250\ncell #21 1 3 0\n"
                   "cell #10 0 1 50\ncell #10 0 2 60\ncell #10 0 3 150\ncell #10 0 4 160\ncell #10 0 5 8\n"
                   "press 15\nset #2 10\nset #5 -5\npress 4089\ndump\npress 1002\n"),
              1);
    const Zusatzlastbild& b = fundamentlasten.bilder[0];
    ASSERT_EQ(b.einzellasten.size(), 1u);  // the row of load 0 is gone
    EXPECT_NEAR(b.einzellasten[0].x, 1.1, 1e-12);
    EXPECT_NEAR(b.einzellasten[0].y, 0.95, 1e-12);
    ASSERT_EQ(b.linienlasten.size(), 1u);
    EXPECT_NEAR(b.linienlasten[0].xa, 0.6, 1e-12);
    EXPECT_NEAR(b.linienlasten[0].ya, 0.55, 1e-12);
    EXPECT_NEAR(b.linienlasten[0].xe, 1.6, 1e-12);
    EXPECT_NEAR(b.linienlasten[0].ye, 1.55, 1e-12);
    EXPECT_NEAR(b.linienlasten[0].q, 8.0, 1e-12);
    EXPECT_NE(Transcript().find("=== SHEET \"Lastbild verschieben\""), std::string::npos);
}

TEST_F(Bildmaske, ALoadOutsideKeepsTheSheetOnTheImage)
{
    // Image 2 gets a point load outside the 3 x 3 m slab: switching away is
    // refused with the note, confirm too; cancel leaves everything.
    ASSERT_EQ(Edit("choose #3 1\ncell #21 0 1 350\nchoose #3 2\ndump\npress 1002\npress 1000\n"), 0);
    const std::string t = Transcript();
    EXPECT_NE(t.find("Einzellast Nr.1 des Lastbildes Nr.2 liegt nicht innerhalb der Fundamentabmessungen"),
              std::string::npos);
    const size_t dump = t.find("> dump");
    EXPECT_NE(t.find("#3 list code=2 active value=\" 2\"", dump), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentlasten.bilder[1].einzellasten[0].x, 1.0);
}

TEST_F(Bildmaske, PreviewWritesAFileOfItsOwn)
{
    Schreibe("B1_01.OLI", "Dokument");
    ASSERT_EQ(Edit("press 16\npress 1000\n"), 0);
    EXPECT_EQ(Lies("B1_01.OLI"), "Dokument");
    const std::string vorschau = Lies("B1~01.TMP");
    EXPECT_NE(vorschau.find("ZLB 1: Bild 1"), std::string::npos);
    EXPECT_NE(Transcript().find("=== VIEW \"B1~01.TMP\""), std::string::npos);
}

// The sheet's load-direction picture is shipped (data/BILDER, installed into
// the private data folder) at the size of its place on the sheet.
TEST_F(Lastmaske, DirectionPicturesAreShipped)
{
    for (int art : {FUNDAMENT_EINZEL, FUNDAMENT_STREIFEN}) {
        fundamentdaten.fundamentart = art;
        Orvi_Test_Draw_Log_(1);
        ASSERT_EQ(Edit("press 1000\n"), 0);
        const std::string log = Orvi_Test_Draw_Log_(0);
        const std::string name = art == FUNDAMENT_STREIFEN ? "LastRichtungStreifen.bmp" : "LastRichtung.bmp";
        EXPECT_NE(log.find("bitmap \"bmp12\\" + name + "\""), std::string::npos) << log;
        std::ifstream in(std::string(DREVO_SOURCE_DIR) + "/data/BILDER/bmp12/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        unsigned char kopf[26] = {};
        in.read(reinterpret_cast<char*>(kopf), sizeof kopf);
        EXPECT_EQ(kopf[0], 'B');
        EXPECT_EQ(kopf[1], 'M');
        EXPECT_EQ(kopf[18] | kopf[19] << 8, 160) << name;  // width
        EXPECT_EQ(kopf[22] | kopf[23] << 8, 110) << name;  // height
    }
}

// Set 2's global safety factors stand at the foot of the register, the
// image area below it: its headings "Zusatzlastbilder" and "Lastfaktoren
// für Zusatzlastbilder" on one line under the register, the column heads
// "Lastbild-" "nummer" and gamma_F under that, the factor rows under them.
// Before, the factor heading stood inside the register on the line of the
// factors eta_g and eta_a.
TEST_F(Lastmaske, TheImageHeadingsStandBelowTheFactorsOfSetTwo)
{
    Zwei_Bilder();
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    k.bilder = {0, 1};
    for (auto& f : k.faktoren) f = {1.2, 0.9};
    ASSERT_EQ(Edit("register #13 1\ndump\npress 1000\n"), 0);
    // The rows of the grid from the one of the factors eta, blanks trimmed.
    std::istringstream bild(Bildschirm());
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(bild, z);) {
        if (zeilen.empty() && z.find("\301a ( 1.10)") == std::string::npos) continue;
        const size_t a = z.find_first_not_of("| "), e = z.find_last_not_of(' ');
        zeilen.push_back(a == std::string::npos ? "" : z.substr(a, e - a + 1));
    }
    ASSERT_GE(zeilen.size(), 4u) << Bildschirm();
    EXPECT_EQ(zeilen[0], "My  [    0.00]          \301p ( 2.00) \301c ( 2.00)  \301r ( 1.25) \301g ( 1.50) \301a ( 1.10)")
        << Bildschirm();
    EXPECT_EQ(zeilen[1], "Lastfaktoren f\201r Zusatzlastbilder") << Bildschirm();
    EXPECT_EQ(zeilen[2].find("Zusatzlastbilder"), 0u) << Bildschirm();
    EXPECT_NE(zeilen[2].find(" Lastbild-   \300F"), std::string::npos) << Bildschirm();
    EXPECT_NE(zeilen[3].find("nummer"), std::string::npos) << Bildschirm();
    EXPECT_EQ(zeilen[4].find("2 Silo"), 0u) << Bildschirm();
    EXPECT_NE(zeilen[4].find("1.20"), std::string::npos) << Bildschirm();
}
