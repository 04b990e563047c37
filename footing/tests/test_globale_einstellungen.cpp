// The options sheet driven by scripts: the couplings of its switches, the
// socket, the old code's grade conversions and what cancel leaves.
#include "footing/run/berechnung.h"
#include "footing/sheets/globale_einstellungen.h"
#include "footing/sheets/hauptmenue.h"
#include "fund_position.h"

#include <string>

namespace {

// The sheet stands at the screen centre (1024 x 768): its view area from
// (351, 249).  A check box or radio of the tab at content (x, y) is hit
// at (351 + x - 10, 249 + y - 4): texts at level k stand at 90 + 20 k,
// their boxes 20 further right, rows 20 apart from 20.
std::string Klick(int x, int y) { return Klick_Ansicht(351, 249, x, y); }

class Einstellungen : public FundPosition {
protected:
    void SetUp() override
    {
        FundPosition::SetUp();
        Reset_Globale_Einstellungen_Zustand();
        Berechnung_Veraltet = 0;
        Hauptmenue_Folgeaktion = 0;
    }
    int Edit(const std::string& script)
    {
        Orvi_Test_Set_Script_(script.c_str());
        return Edit_Globale_Einstellungen();
    }
};

}  // namespace

// Tab "Bemessung": one of the slab design and the stability check stays on.
TEST_F(Einstellungen, SlabDesignOffSwitchesStabilityOn)
{
    bodendaten.standsicherheit = 0;
    ASSERT_EQ(Edit("register #1 1\n" + Klick(110, 20) + "press 41\n"), 1) << Transcript();
    EXPECT_EQ(fundamentdaten.biegebemessung, 0);
    EXPECT_EQ(fundamentdaten.durchstanzen, 0);
    EXPECT_EQ(bodendaten.standsicherheit, 1);
    EXPECT_EQ(Berechnung_Veraltet, 1);
}

// Tab "Ausgabe": "komplet" switches the four on; one switched off clears
// it; the summary switched off switches the third switch on.
TEST_F(Einstellungen, OutputCouplings)
{
    ausgabeschalter.skizze = 0;
    ausgabeschalter.details = 0;
    // rows: komplet 20 (box at 30), line, sketch 50, comments 70, summary 90
    ASSERT_EQ(Edit("register #1 2\n" + Klick(30, 20) + "press 41\n"), 1);
    EXPECT_EQ(ausgabeschalter.skizze, 1);
    EXPECT_EQ(ausgabeschalter.erlaeuterungen, 1);
    EXPECT_EQ(ausgabeschalter.details, 1);
    EXPECT_EQ(ausgabeschalter.zusammenfassung, 1);

    Reset_Globale_Einstellungen_Zustand();
    ausgabeschalter.details = 0;
    ASSERT_EQ(Edit("register #1 2\n" + Klick(30, 90) + "press 41\n"), 1);
    EXPECT_EQ(ausgabeschalter.zusammenfassung, 0);
    EXPECT_EQ(ausgabeschalter.details, 1);
    EXPECT_EQ(ausgabeschalter.skizze, 1);
}

// A socket with a circular column: message, rectangle, slab sheet next.
TEST_F(Einstellungen, SocketResetsACircularColumn)
{
    stuetzendaten.form = STUETZE_KREIS;
    // tab 1 rows: single 20, connection text 40, monolithic 60, socket 80 (level 1)
    ASSERT_EQ(Edit(Klick(130, 80) + "press 41\n"), 1) << Transcript();
    EXPECT_EQ(koecherdaten.art, KOECHER_VERZAHNT);
    EXPECT_EQ(stuetzendaten.form, STUETZE_RECHTECK);
    EXPECT_EQ(Hauptmenue_Folgeaktion, 2);
    EXPECT_NE(Transcript().find("ist bei der Berechnung eines Köcherfundamentes unwirksam!"), std::string::npos);

    // A stored smooth socket keeps its kind through "monolithisch" and back.
    Reset_Globale_Einstellungen_Zustand();
    koecherdaten.art = KOECHER_GLATT;
    ASSERT_EQ(Edit(Klick(130, 60) + Klick(130, 80) + "press 41\n"), 1);
    EXPECT_EQ(koecherdaten.art, KOECHER_GLATT);

    // "mit Köcher" with the slab design off stores no socket.
    Reset_Globale_Einstellungen_Zustand();
    fundamentdaten.biegebemessung = 0;
    ASSERT_EQ(Edit("press 41\n"), 1);
    EXPECT_EQ(koecherdaten.art, KOECHER_KEINER);
}

// DIN 1045 (7.88) chosen with a C30/37 slab and BSt 500 S(A): the grades
// become B35 and BSt 500 S with their notices; the column follows silently.
TEST_F(Einstellungen, OldCodeConvertsTheGrades)
{
    fundamentdaten.werkstoff.betonindex = 9;  // C30/37
    fundamentdaten.werkstoff.stahlindex[0] = 3;
    fundamentdaten.werkstoff.stahlindex[1] = 4;
    stuetzendaten.werkstoff.betonindex = 9;
    // tab 2 rows: design 20, "Norm" 40, DIN 1045 (7.88) 60 (level 1)
    ASSERT_EQ(Edit("register #1 1\n" + Klick(130, 60) + "press 41\n"), 1);
    EXPECT_EQ(fundamentdaten.betonnorm, Werkstoffnormfamilie::DIN1045_88);
    EXPECT_EQ(stuetzendaten.betonnorm, Werkstoffnormfamilie::DIN1045_88);
    EXPECT_EQ(koecherdaten.betonnorm, Werkstoffnormfamilie::DIN1045_88);
    EXPECT_EQ(fundamentdaten.werkstoff.betonindex, 2);
    EXPECT_EQ(fundamentdaten.werkstoff.stahlindex[0], 2);
    EXPECT_EQ(fundamentdaten.werkstoff.stahlindex[1], 2);
    EXPECT_EQ(stuetzendaten.werkstoff.betonindex, 2);
    const std::string t = Transcript();
    EXPECT_NE(t.find("Betongüte C30/37 (Platte) wird in B35 geändert"), std::string::npos) << t;
    EXPECT_NE(t.find("Stahlgüte BSt 500 S(A) (Biegebew. Platte) wird in BSt 500 S geändert"), std::string::npos);
    EXPECT_NE(t.find("Stahlgüte BSt 500 S(B) (Schubbew. Platte) wird in BSt 500 S geändert"), std::string::npos);
    EXPECT_EQ(t.find("(Stütze)"), std::string::npos);
}

TEST_F(Einstellungen, StripVariantsResetUnderTheOldCode)
{
    fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
    fundamentdaten.streifenvariante = STREIFEN_WANDENDE;
    ASSERT_EQ(Edit("press 41\n"), 1);
    EXPECT_EQ(fundamentdaten.streifenvariante, STREIFEN_WANDENDE);  // DIN 1045-1 keeps it
    fundamentdaten.betonnorm = Werkstoffnormfamilie::DIN1045_88;
    ASSERT_EQ(Edit("press 41\n"), 1);
    EXPECT_EQ(fundamentdaten.streifenvariante, STREIFEN_DURCHLAUFEND);
    EXPECT_NE(Transcript().find("Wandende und Wandlücke stehen"), std::string::npos);
}

TEST_F(Einstellungen, CancelChangesNothing)
{
    stuetzendaten.form = STUETZE_KREIS;
    const std::string vorher = Projekttext();
    ASSERT_EQ(Edit(Klick(130, 80) + "register #1 1\n" + Klick(110, 20) + "register #1 2\n" + Klick(30, 50) +
                   "press 39\n"),
              0);
    EXPECT_EQ(Projekttext(), vorher);
    EXPECT_EQ(Berechnung_Veraltet, 0);
    EXPECT_EQ(Hauptmenue_Folgeaktion, 0);
}

// Tab "Bemessung": the switches whose caption runs over two lines are named
// by both lines, or by their beginning, and listed so.
TEST_F(Einstellungen, SwitchesOfTwoLinesAreNamedByBoth)
{
    fundamentdaten.unbewehrt_pruefen = 1;
    fundamentdaten.teilflaeche = 1;
    ASSERT_EQ(Edit("register #1 1\n"
                   "set #5 \"inkl. Nachweis der Teilflächenbelastung\" 0\n"
                   "set #5 \"prüfen, ob die Platte unbewehrt ausgeführt werden darf\" 0\n"
                   "set #5 \"prüfen, ob die Platte\" 1\n"
                   "press 41\n"),
              1)
        << Transcript();
    const std::string t = Transcript();
    EXPECT_EQ(fundamentdaten.unbewehrt_pruefen, 1) << t;
    EXPECT_EQ(fundamentdaten.teilflaeche, 0) << t;
    EXPECT_NE(t.find("    4 [X] \"prüfen, ob die Platte unbewehrt ausgeführt werden darf\"\n"
                       "    5 [ ] \"inkl. Nachweis der Teilflächenbelastung\"\n"), std::string::npos)
        << t;
    EXPECT_EQ(t.find("! refused"), std::string::npos) << t;
}
