// drevospann at a terminal: a new position typed by a person in a
// pseudo-terminal, through the settings, the section with its reinforcing
// steel and the check editor, each choice made by what the terminal shows.
#include "drevo_lauf.h"

namespace {

class DrevospannTerminal : public DrevoLauf {
protected:
    void SetUp() override
    {
        DrevoLauf::SetUp();
        programm = DREVOSPANN_BINARY;
        ASSERT_NO_FATAL_FAILURE(Installiere_Daten());
        // As the desktop starts the prestressed program.
        env["ZEV_APPNUMBER"] = "53";
    }
    // The lines typed at the terminal of a new position: every one taken,
    // the program ends with the exit code of its last answer.
    Lauf Getippt(const std::string& eingabe, int exitCode)
    {
        return DrevoLauf::Getippt({"P1", "31", "1"}, eingabe, exitCode);
    }
};


// A position after DIN-Fachbericht 102 with the load cases of the road
// bridge template of the assistant.
const char* const Ende_ohne_Speichern = "press \"Ende\"\nset #6 0\npress \"OK\"\n";

const char* const Lastschema_FB102 = "press \"Berechnungsoptionen\"\n"
                                     "choose #5 \"DIN Fachbericht 102\"\n"
                                     "press \"OK\"\n"
                                     "press 9\n"
                                     "choose #8 0\n"
                                     "press \"weiter\"\n"
                                     "press \"fertig\"\n"
                                     "press \"Bearbeitung beenden\"\n";

// The section values of the state-I stresses are chosen in a table column
// from a list: "?" names its entries, a cell takes an entry by its text
// without the blanks that pad it, and the choice is kept.  The tabs of the section sheet are
// named as the terminal shows them, the switch "t vorgeben" of the code in
// use carries its label, and a layer of the reinforcing steel is opened by
// its name (the rectangle 120 x 80 cm, bars 12 mm at 15 cm, 5 cm from the
// edge: layer 1 at the top is b = 80 - 2 x 5 = 70 cm long; with s = 12.5 cm
// As = 1.13 cm2 x 70 / 12.5 = 6.33 cm2).
TEST_F(DrevospannTerminal, SettingsAndSectionOfANewPositionAreChosenByWhatTheTerminalShows)
{
    const std::string eingabe = "press \"Berechnungsoptionen\"\n"
                                "choose #5 \"DIN Fachbericht 102\"\n"
                                "choose #5 \"Spannungsberechnungen\"\n"
                                "?\n"
                                "cell #8 0 1 \"Brutto\"\n"
                                "cell #8 1 1 \"ideell Ap\"\n"
                                "press \"OK\"\n"
                                "press \"OK\"\n"
                                "press \"Geometriedaten festlegen\"\n"
                                "register #1 \"Querschnittsw. Kriechen&Schw.\"\n"
                                "register #1 \"Schlaffstahl\"\n"
                                "press \"Position 1\"\n"
                                "set \"s\" 12.5\n"
                                "press \"OK\"\n"
                                "press \"OK\"\n"
                                "press \"Ende\"\n"
                                "press \"OK\"\n";
    Lauf r = Getippt(eingabe, 1);
    const std::string& o = r.out;
    EXPECT_TRUE(Hat(o, "table #8 column 1 (\"Brutto\", \"Netto\", \"ideell Ap\", \"ideell As\", \"ideell Ap+As\"): "
                       "cell #8 ROW 1 \"ENTRY\""))
        << o;
    EXPECT_TRUE(Hat(o, "[ ] t vorgeben t2 [cm]")) << o;
    EXPECT_TRUE(Hat(o, "=== SHEET \"BEWEHRUNG, b = 70.00 cm\"")) << o;
    EXPECT_TRUE(Hat(o, "As   (  6.33 )")) << o;

    // Opened again: the two rows hold the entries chosen, the layer its
    // spacing (the section description the preview writes).
    Lauf wieder = Start({"P1", "31", "1"}, "press 3\n"
                                           "choose #5 \"Spannungsberechnungen\"\n"
                                           "dump\n"
                                           "press \"Abbruch\"\n"
                                           "press \"OK\"\n"
                                           "press 1\n"
                                           "press 214\n"
                                           "press 1\n"
                                           "press 8\n"
                                           "set #6 0\n"
                                           "press 1\n");
    EXPECT_EQ(wieder.exitCode, 0) << wieder.err << wieder.transcript;
    EXPECT_TRUE(Hat(wieder.transcript, "cells=\"Brutto      \",\"ideell Ap   \",\"ideell Ap+As\"")) << wieder.transcript;
    const std::string vorschau = Slurp(dir / "P1BrOL.tmp");
    EXPECT_TRUE(Hat(vorschau, "12/12.5    5.0     6.33")) << vorschau;
}

// The check editor at the terminal: a click on a node of its tree shows the
// sheet again with the page of that node (the extremisation of the new
// check), as every other command that changes the sheet does.
TEST_F(DrevospannTerminal, TheCheckTreeIsDrawnAgainAfterAClickOnANode)
{
    const std::string eingabe = std::string(Lastschema_FB102) +
                                "press 10\n"
                                "press \"einen neuen Nachweis erzeugen\"\n"
                                "choose #5 2\n"
                                "choose #5 \"Tragf\xC3\xA4higkeit\"\n"
                                "choose #5 \"Biegung st\xC3\xA4ndig\"\n"
                                "press \"OK\"\n"
                                "tree #56 3\n"
                                "press \"Ende Nachweise\"\n" +
                                std::string(Ende_ohne_Speichern);
    Lauf r = Getippt(eingabe, 0);
    EXPECT_TRUE(Hat(r.out, "zum Nachweis: Biegung st\xC3\xA4ndig/vor\xC3\xBC" "bergehend")) << r.out;
}

// The factors of the creep-producing loads: the words of the sheet's menu
// bar open their menus when typed, and the type chosen there shows.
TEST_F(DrevospannTerminal, TheMenuBarOfTheCreepLoadsOpensByItsWords)
{
    const std::string eingabe = std::string(Lastschema_FB102) +
                                "press \"Berechnungsoptionen\"\n"
                                "choose #5 \"Kriecherzeugende Lasten\"\n"
                                "press \"Typ\"\n"
                                "menu 1\n"
                                "press \"OK\"\n"
                                "press \"OK\"\n" +
                                std::string(Ende_ohne_Speichern);
    Lauf r = Getippt(eingabe, 0);
    const size_t menue = r.out.find("1 benutzerdefiniert");
    ASSERT_NE(menue, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Typ: benutzerdefiniert", menue), std::string::npos) << r.out.substr(menue);
}

}  // namespace
