// drevospann through the real binary: the command line, the check types,
// a new position saved and opened again, leaving with and without saving,
// and input files the program must not touch (newer, older, damaged).
#include "drevo_lauf.h"

#include <sys/stat.h>

namespace {

const char* const Speichern = "press 8\npress 1\n";
const char* const Verwerfen = "press 8\nset #6 0\npress 1\n";

class Drevospann : public DrevoLauf {
protected:
    void SetUp() override
    {
        DrevoLauf::SetUp();
        programm = DREVOSPANN_BINARY;
        const std::string installieren = std::string(DREVO_SOURCE_DIR) + "/scripts/install-data.sh '" +
                                         (dir / "exec").string() + "' '" + (dir / "privat").string() + "'";
        ASSERT_EQ(std::system(installieren.c_str()), 0);
    }
    fs::path Inp() const { return dir / "P1_07.INP"; }
    fs::path Oli() const { return dir / "P1_07.OLI"; }
    Lauf Typ(const char* typ, const std::string& script) { return Start({"P1", typ, "7"}, script); }
    // A new position saved with the defaults.
    std::string Neu_Gespeichert()
    {
        Lauf r = Typ("31", Speichern);
        EXPECT_EQ(r.exitCode, 1) << r.err << r.transcript;
        return Slurp(Inp());
    }
    void Schreibe(const std::string& text) { std::ofstream(Inp(), std::ios::binary) << text; }
    static std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu)
    {
        const size_t p = text.find(alt);
        EXPECT_NE(p, std::string::npos) << alt;
        if (p != std::string::npos) text.replace(p, alt.size(), neu);
        return text;
    }
};

bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST_F(Drevospann, BadCommandLines)
{
    struct Fall {
        std::vector<std::string> args;
        const char* ausgabe;
    } const faelle[] = {
        {{}, "usage: "},
        {{"P1", "31"}, "usage: "},
        {{"P1", "x", "7"}, "Nachweistyp nicht lesbar\n"},
        {{"P1", "31", "y"}, "ProzessNr nicht lesbar\n"},
    };
    for (const Fall& f : faelle) {
        Lauf r = Start(f.args, "");
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(Hat(r.out, f.ausgabe)) << r.out;
        EXPECT_FALSE(fs::exists(Inp()));
    }
    EXPECT_TRUE(Hat(Start({}, "").out, " Bauteilkennung Nachweistyp ProcNr\n"));
}

TEST_F(Drevospann, CheckTypesAndTheirTitlePictures)
{
    // Check types 34 and 35 are swapped against the order of the modules.
    struct Fall {
        const char* typ;
        const char* bild;
    } const faelle[] = {{"31", "ZRVN_035"}, {"32", "ZRVN_036"}, {"33", "ZRVN_037"}, {"34", "ZRVN_038"}, {"35", "ZRVN_039"}};
    for (const Fall& f : faelle) {
        Lauf r = Typ(f.typ, "press 7\n" + std::string(Verwerfen));
        EXPECT_EQ(r.exitCode, 0) << f.typ << r.err;
        EXPECT_TRUE(Hat(r.transcript, f.bild)) << f.typ;
        EXPECT_TRUE(Hat(r.transcript, "=== HELP \"GLOBAL_ZRV_035\"")) << f.typ;
        EXPECT_FALSE(Hat(r.transcript, "kein Hilfetext")) << f.typ;
        EXPECT_FALSE(fs::exists(Inp())) << f.typ;
    }
    // Outside 31..35 the main bar is built and no component runs.
    for (const char* typ : {"30", "36"}) {
        Lauf r = Typ(typ, "");
        EXPECT_EQ(r.exitCode, 0) << typ << r.err;
        EXPECT_FALSE(Hat(r.transcript, "=== SHEET")) << typ;
        EXPECT_FALSE(Hat(r.transcript, "ZRVN_")) << typ;
    }
}

TEST_F(Drevospann, NewPositionSavedOpensAgainAndSavesTheSameFile)
{
    const std::string erst = Neu_Gespeichert();
    EXPECT_EQ(erst.rfind(" 40430.000000\n", 0), 0u) << erst;
    // The sections in their order.
    const size_t optionen = erst.find("\nOPTIONEN 2\n0 1\n"), spannstahl = erst.find("\nSPANNSTAHL 1\n0 0 \n8 "),
                 global = erst.find("\nBRIDGE_GLOBAL_BRIDGE_OPTIONS 6\n");
    ASSERT_NE(optionen, std::string::npos) << erst;
    ASSERT_NE(spannstahl, std::string::npos) << erst;
    ASSERT_NE(global, std::string::npos) << erst;
    EXPECT_LT(optionen, spannstahl);
    EXPECT_LT(spannstahl, global);
    Lauf zweiter = Typ("31", Speichern);
    EXPECT_EQ(zweiter.exitCode, 1) << zweiter.err << zweiter.transcript;
    EXPECT_EQ(Slurp(Inp()), erst);

    // Changed settings survive saving and opening: the concrete of the
    // DIN-Fachbericht 102 sheet is not used under DIN 4227, but DIN 4227's is.
    Lauf dritter = Typ("31", "press 2\nchoose #3 3\npress 100\n" + std::string(Speichern));
    EXPECT_EQ(dritter.exitCode, 1) << dritter.err;
    const std::string geaendert = Slurp(Inp());
    EXPECT_NE(geaendert, erst);
    EXPECT_TRUE(Hat(geaendert, "\n 1 1 1 1 1 1 90.000000 1 3 2 0 0 0.000000 0\n")) << geaendert;
    Lauf vierter = Typ("31", Speichern);
    EXPECT_EQ(vierter.exitCode, 1);
    EXPECT_EQ(Slurp(Inp()), geaendert);
}

TEST_F(Drevospann, LeavingWithoutSavingTouchesNothingSavingDeletesTheDocument)
{
    const std::string inp = Neu_Gespeichert();
    std::ofstream(Oli(), std::ios::binary) << "#NEWPAGE\nalt\n";
    Lauf r = Typ("31", "press 2\nchoose #3 4\npress 100\n" + std::string(Verwerfen));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Slurp(Inp()), inp);
    EXPECT_EQ(Slurp(Oli()), "#NEWPAGE\nalt\n");
    Lauf s = Typ("31", Speichern);
    EXPECT_EQ(s.exitCode, 1);
    EXPECT_FALSE(fs::exists(Oli())) << "saving deletes the output document first";
}

TEST_F(Drevospann, ComputeWritesTheDocumentWithTheSettingsEcho)
{
    Lauf r = Typ("31", "press 5\nok\n" + std::string(Verwerfen));
    EXPECT_EQ(r.exitCode, 0) << r.err << r.transcript;
    EXPECT_TRUE(Hat(r.transcript, "=== VIEW")) << r.transcript;
    const std::string oli = Slurp(Oli());
    EXPECT_TRUE(Hat(oli, "Querschnittswerte f\201r Spannungsberechnungen nach Zustand I")) << oli;
    EXPECT_TRUE(Hat(oli, "Nachweisberechnung noch nicht verf\201gbar"));
    EXPECT_TRUE(fs::exists(dir / "P1BrAp.tmp")) << "the tendon work file of the run";
    // "Ergebnisse drucken" runs the computation again, then prints.
    fs::remove(Oli());
    Lauf d = Typ("31", "press 6\nok\n" + std::string(Verwerfen));
    EXPECT_EQ(d.exitCode, 0) << d.err;
    EXPECT_TRUE(Hat(d.transcript, "| Nachweisberechnung\n| noch nicht verf\201gbar")) << d.transcript;
    EXPECT_TRUE(Hat(d.transcript, "=== PRINT")) << d.transcript;
    EXPECT_TRUE(fs::exists(Oli()));
}

TEST_F(Drevospann, EditorsOfTheDefinitionsOpenFromTheMainBar)
{
    // DIN 4227: the assistant offers the templates after DIN 1072; then the
    // actions editor, left by cancelling; the verifications editor needs
    // actions first.
    Lauf r = Typ("31", "press 9\npress \"abbrechen\"\npress \"Bearbeitung abbrechen\"\npress 10\nok\n" +
                           std::string(Verwerfen));
    EXPECT_EQ(r.exitCode, 0) << r.err << r.transcript;
    EXPECT_TRUE(Hat(r.transcript, "=== SHEET \"Assistent zur Laststrukturierung\"")) << r.transcript;
    EXPECT_TRUE(Hat(r.transcript, "\"Stra\341enbr\201cken (DIN 1072)\"")) << r.transcript;
    EXPECT_FALSE(Hat(r.transcript, "(FB 101)"));
    EXPECT_TRUE(Hat(r.transcript, "=== SHEET \"Verwaltung der Einwirkungen\""));
    EXPECT_TRUE(Hat(r.transcript, "| Einwirkungen\n| definiert!")) << r.transcript;
    EXPECT_FALSE(fs::exists(Inp()));
}

TEST_F(Drevospann, DesktopClosesTheProgram)
{
    const std::string inp = Neu_Gespeichert();
    // "no" goes on; "yes" ends without saving whatever was changed.
    Lauf r = Typ("31", "press 2\nchoose #3 4\npress 100\nquit\nno\nquit\nyes\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Hat(r.transcript, "Aktuelle Bearbeitung abbrechen?")) << r.transcript;
    EXPECT_EQ(Slurp(Inp()), inp);
}

TEST_F(Drevospann, FilesTheProgramMustNotWrite)
{
    const std::string gut = Neu_Gespeichert();
    struct Fall {
        std::string text;
        const char* meldung;
        const char* warum;
    } const faelle[] = {
        {Ersetzt(gut, " 40430.000000\n", " 40431.000000\n"), "Eingabedatei aktueller als Programmversion",
         "a newer file: saving would drop what this program does not know"},
        {Ersetzt(gut, "\n8  ", "\n9  "), "Eingabedatei aktueller als Programmversion", "a newer material record"},
        {Ersetzt(gut, " 40430.000000\n", " 40426.000000\n"), "noch nicht verf\201gbar", "an old file to convert"},
        {Ersetzt(gut, " 40430.000000\n", " Version\n"), "Datenfehler !!!", "an unreadable version line"},
        {Ersetzt(gut, "SPANNSTAHL 1\n0 0 \n", "SPANNSTAHL 1\n51 0 \n"), "Datenfehler !!!", "more tendon layers than 50"},
        {Ersetzt(gut, "\nOPTIONEN 2\n0 1\n", "\nOPTIONEN 2\n7 1\n"), "Datenfehler !!!", "a code family 7"},
        {Ersetzt(gut, " 25000.000000 ", " nan "), "Datenfehler !!!", "a number that is not finite"},
    };
    for (const Fall& f : faelle) {
        Schreibe(f.text);
        Lauf r = Typ("31", std::string("ok\nok\n") + Speichern);
        EXPECT_EQ(r.exitCode, 0) << f.warum << r.err;
        EXPECT_TRUE(Hat(r.transcript, f.meldung)) << f.warum << r.transcript;
        EXPECT_FALSE(Hat(r.transcript, "BEARBEITUNG BEENDEN")) << f.warum << ": no menu";
        EXPECT_EQ(Slurp(Inp()), f.text) << f.warum;
    }
}

TEST_F(Drevospann, FailedSaveKeepsTheOldFile)
{
    // A file without any write permission is not replaced (by root either).
    const std::string inp = Neu_Gespeichert();
    ::chmod(Inp().c_str(), 0444);
    Lauf r = Typ("31", "press 2\nchoose #3 4\npress 100\n" + std::string(Speichern) + "ok\n");
    ::chmod(Inp().c_str(), 0644);
    EXPECT_EQ(r.exitCode, 0) << r.err << r.transcript;
    EXPECT_TRUE(Hat(r.transcript, "Datenfehler !!!")) << r.transcript;
    EXPECT_EQ(Slurp(Inp()), inp);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("P1_07.INP~"), std::string::npos) << "no sibling left behind";
}

TEST_F(Drevospann, IdentifierTooLongForItsFilesIsRefused)
{
    const std::string lang(260, 'K');
    Lauf r = Start({lang, "31", "7"}, "ok\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Hat(r.transcript, "Bauteilkennung zu lang")) << r.transcript;
    EXPECT_FALSE(Hat(r.transcript, "BEARBEITUNG BEENDEN"));
}

} // namespace

namespace {

// The shipped example position, run as scripts/run-example.sh runs it: the
// saved input file and the transcript are the golden ones beside it
// (DREVO_GOLDEN_NEU=1 writes them anew).
TEST_F(Drevospann, ExamplePositionGivesItsGoldenFileAndTranscript)
{
    const fs::path quelle = fs::path(DREVO_SOURCE_DIR) / "examples" / "spannbeton";
    for (const char* datei : {"P1_01.INP", "P1_01.TXT"}) fs::copy_file(quelle / datei, dir / datei);
    const std::string vorher = Slurp(dir / "P1_01.INP");
    Lauf r = Start({"P1", "31", "1"}, Slurp(quelle / "ablauf.script"));
    EXPECT_EQ(r.exitCode, 1) << r.err << r.transcript;
    const std::string inp = Slurp(dir / "P1_01.INP");
    const fs::path golden = quelle / "erwartet";
    if (std::getenv("DREVO_GOLDEN_NEU")) {
        std::ofstream(golden / "P1_01.INP", std::ios::binary) << inp;
        std::ofstream(golden / "transcript.txt", std::ios::binary) << r.transcript;
    }
    EXPECT_TRUE(inp == Slurp(golden / "P1_01.INP")) << inp;
    EXPECT_TRUE(r.transcript == Slurp(golden / "transcript.txt")) << r.transcript;
    // By hand: the sheet set class B (2) and a strut inclination of 40; the
    // rest of the file is as it was, the tendon layer with its force
    // 0.1 * 2 * 1.4 * 975 = 273 kN at 5 per mille included.
    EXPECT_TRUE(Hat(inp, " 40.000000 1 2\n"));
    EXPECT_TRUE(Hat(inp, " 273.000000 975.000000\n"));
    std::string ohne = vorher;
    ohne.replace(ohne.find(" 30.000000 1 3\n"), 15, " 40.000000 1 2\n");
    EXPECT_EQ(inp, ohne);
    EXPECT_TRUE(Hat(r.transcript, "=== TITLE \" Position 1:L\204ngstr\204ger Feld 1\""));
}

}  // namespace
