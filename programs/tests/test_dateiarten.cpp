// Files that are not files: a help text, a pictogram or the document of
// the position that is a folder, a crash guard that is a FIFO, a link to
// /dev/zero or a folder.  Each of the four programs runs the session of its
// shipped example through the real binary: none ends by a signal or waits
// for ever, the session goes on and saves what it saves with the real files.
#include "drevo_lauf.h"

#include <cctype>
#include <sstream>

#include <sys/stat.h>

namespace {

struct Beispiel {
    const char* ordner;
    const char* programm;
    std::vector<std::string> args;
    const char* inp;
    const char* oli;
};

const Beispiel& Beispiel_von(const std::string& programm)
{
    static const Beispiel beispiele[] = {
        {"position", DREVO_BINARY, {"B1", "15", "1", "1"}, "B1_01.INP", "B1_01.OLI"},
        {"spannbeton", DREVOSPANN_BINARY, {"P1", "31", "1"}, "P1_01.INP", "P1_01.OLI"},
        {"fundament", DREVOFUND_BINARY, {"B3", "1", "1", "1"}, "B3_01.INP", "B3_01.OLI"},
        {"durchstanzen", DREVOSTANZ_BINARY, {"P4", "9", "1", "1"}, "P4_01.INP", "P4_01.OLI"},
    };
    for (const Beispiel& b : beispiele)
        if (programm == b.ordner) return b;
    return beispiele[0];
}

class Dateiarten : public DrevoLauf {
protected:
    void SetUp() override
    {
        DrevoLauf::SetUp();
        ASSERT_NO_FATAL_FAILURE(Installiere_Alle_Daten());
        env["ZEV_APPNUMBER"] = "53";
        frist = 120;
    }
    // The example's files into the position folder, without the document
    // and its view of an earlier run.
    void Lege_Beispiel_An(const Beispiel& b)
    {
        for (const std::string& n : {std::string(b.oli), std::string(b.oli) + ".html"}) fs::remove_all(dir / n);
        const fs::path quelle = fs::path(DREVO_SOURCE_DIR) / "examples" / b.ordner;
        for (const auto& e : fs::directory_iterator(quelle))
            if (e.is_regular_file())
                fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    // The example's session: the help of the main sheet, then its script
    // (compute, view, end with saving).
    Lauf Sitzung(const Beispiel& b)
    {
        programm = b.programm;
        return Start(b.args, "press 7\n" + Slurp(fs::path(DREVO_SOURCE_DIR) / "examples" / b.ordner / "ablauf.script"));
    }
    // Every file of the folder whose name ends in `endung` (any case; ""
    // every file) becomes a folder of its name.
    static void Zu_Ordnern(const fs::path& ordner, const std::string& endung = "")
    {
        for (const auto& e : fs::directory_iterator(ordner)) {
            std::string n = e.path().filename().string();
            for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!e.is_regular_file() || n.size() < endung.size() ||
                n.compare(n.size() - endung.size(), endung.size(), endung) != 0)
                continue;
            fs::remove(e.path());
            fs::create_directory(e.path());
        }
    }
    // A fresh set of folders for the next case.
    void Neu()
    {
        fs::remove_all(dir);
        SetUp();
    }
};

// A help text, a pictogram or the document that is a folder: before, each
// program ended with std::bad_alloc (the size of a folder taken as its
// length) and lost the session's work.
TEST_F(Dateiarten, HelpTextPictogramAndDocumentThatAreFoldersEndNoProgram)
{
    for (const char* name : {"position", "spannbeton", "fundament", "durchstanzen"}) {
        SCOPED_TRACE(name);
        const Beispiel& b = Beispiel_von(name);
        Lege_Beispiel_An(b);
        const Lauf normal = Sitzung(b);
        ASSERT_EQ(normal.exitCode, 1) << normal.err << normal.transcript;
        ASSERT_TRUE(Hat(normal.transcript, "=== HELP")) << normal.transcript;
        const std::string gespeichert = Slurp(dir / b.inp);

        // The help texts are folders: the help shows no text, the session goes on.
        Zu_Ordnern(dir / "privat", ".hlp");
        Lege_Beispiel_An(b);
        Lauf r = Sitzung(b);
        EXPECT_EQ(r.exitCode, 1) << r.err << r.transcript;
        EXPECT_EQ(Slurp(dir / b.inp), gespeichert);
        // The pictograms are folders: the document draws no symbol, the session goes on.
        ASSERT_NO_FATAL_FAILURE(Neu());
        Zu_Ordnern(dir / "exec" / "FONT");
        Lege_Beispiel_An(b);
        r = Sitzung(b);
        EXPECT_EQ(r.exitCode, 1) << r.err << r.transcript;
        EXPECT_EQ(Slurp(dir / b.inp), gespeichert);
        // The document is a folder (one that holds a file, so that the
        // program cannot remove it): it can be neither written nor shown;
        // the session goes on to its end, the boxes that say so confirmed
        // (the example's script with three "ok" behind each line: where no
        // box comes they are refused).
        ASSERT_NO_FATAL_FAILURE(Neu());
        std::string script;
        {
            std::istringstream ablauf(Slurp(fs::path(DREVO_SOURCE_DIR) / "examples" / b.ordner / "ablauf.script"));
            for (std::string zeile; std::getline(ablauf, zeile);) script += zeile + "\nok\nok\nok\n";
        }
        programm = b.programm;
        Lege_Beispiel_An(b);
        fs::create_directory(dir / b.oli);
        std::ofstream(dir / b.oli / "datei") << "x";
        r = Start(b.args, script);
        EXPECT_LT(r.exitCode, 128) << r.err << r.transcript;
        EXPECT_FALSE(Hat(r.err, "bad_alloc")) << r.err;
        EXPECT_TRUE(fs::is_directory(dir / b.oli));
        EXPECT_TRUE(fs::exists(dir / b.inp));
        ASSERT_NO_FATAL_FAILURE(Neu());
    }
}

// The document of the position as a FIFO: before, opening it for writing
// waited for a reader for ever, at the first compute of drevofund and
// drevostanz and at the save of drevo (the alarm ended the run).  A file
// the program writes is a regular file: the FIFO is refused with the
// document's name (drevofund, drevostanz) or replaced whole, and the
// session goes on to its end, the boxes confirmed, with the input saved.
TEST_F(Dateiarten, ADocumentThatIsAFifoIsNotWaitedFor)
{
    for (const char* name : {"position", "spannbeton", "fundament", "durchstanzen"}) {
        SCOPED_TRACE(name);
        const Beispiel& b = Beispiel_von(name);
        std::string script;
        {
            std::istringstream ablauf(Slurp(fs::path(DREVO_SOURCE_DIR) / "examples" / b.ordner / "ablauf.script"));
            for (std::string zeile; std::getline(ablauf, zeile);) script += zeile + "\nok\nok\nok\n";
        }
        programm = b.programm;
        Lege_Beispiel_An(b);
        ASSERT_EQ(::mkfifo((dir / b.oli).c_str(), 0600), 0);
        const Lauf r = Start(b.args, script);
        EXPECT_LT(r.exitCode, 128) << r.err << r.transcript;
        const std::string programmname = name;
        if (programmname == "fundament" || programmname == "durchstanzen") {
            EXPECT_TRUE(Hat(r.transcript, std::string("| Fehler beim \224ffnen des Ergebnisfiles!\n| ") + b.oli + "\n"))
                << r.transcript;
        }
        EXPECT_TRUE(fs::exists(dir / b.inp));
        ASSERT_NO_FATAL_FAILURE(Neu());
    }
}

// A crash guard that is no regular file: before, a FIFO or a link to
// /dev/zero made the start of drevofund and drevostanz wait for ever.  Now
// it is named in "Lesefehler !!!", left as it is, and the session goes on
// with the data of the input file.
TEST_F(Dateiarten, CrashGuardThatIsNoFileIsNamedAndLeft)
{
    for (const char* name : {"fundament", "durchstanzen"}) {
        const Beispiel& b = Beispiel_von(name);
        Lege_Beispiel_An(b);
        const Lauf normal = Sitzung(b);
        ASSERT_EQ(normal.exitCode, 1) << normal.err << normal.transcript;
        const std::string gespeichert = Slurp(dir / b.inp);
        const fs::path waechter = dir / (std::string(b.inp) + "#temp");
        struct Art {
            const char* was;
            int (*anlegen)(const char*);
        } const arten[] = {
            {"FIFO", [](const char* p) { return ::mkfifo(p, 0600); }},
            {"/dev/zero", [](const char* p) { return ::symlink("/dev/zero", p); }},
            {"folder", [](const char* p) { return ::mkdir(p, 0700); }},
        };
        for (const Art& a : arten) {
            SCOPED_TRACE(std::string(name) + ": " + a.was);
            Lege_Beispiel_An(b);
            ASSERT_EQ(a.anlegen(waechter.c_str()), 0);
            // "ok" confirms the box that names the guard.
            const Lauf r = Start(b.args, "ok\npress 7\n" +
                                             Slurp(fs::path(DREVO_SOURCE_DIR) / "examples" / b.ordner / "ablauf.script"));
            EXPECT_EQ(r.exitCode, 1) << r.err << r.transcript;
            EXPECT_TRUE(Hat(r.transcript, "| Lesefehler !!!\n| " + waechter.filename().string() + "\n"))
                << r.transcript;
            EXPECT_FALSE(Hat(r.transcript, "Es existiert noch eine temporäre Sicherung")) << r.transcript;
            EXPECT_EQ(Slurp(dir / b.inp), gespeichert);
            EXPECT_TRUE(fs::exists(fs::symlink_status(waechter))) << "left as it is";
            fs::remove_all(waechter);
        }
    }
}

}  // namespace
