// The head of the printed document pages through the real programs: each
// program shows the document of its shipped example, and the page it
// writes beside it names in its margins the position, the program with the
// version of the build and the day the document was computed.
#include "drevo_lauf.h"

#include <ctime>

#include <sys/stat.h>

namespace {

class Seitenkopf : public DrevoLauf {};

// The day of a file's time of change in local time, as the head writes it.
std::string Tag_der_Datei(const fs::path& datei)
{
    struct stat info;
    std::tm tag;
    if (::stat(datei.c_str(), &info) != 0 || !::localtime_r(&info.st_mtime, &tag)) return "?";
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", tag.tm_mday, tag.tm_mon + 1, tag.tm_year + 1900);
    return text;
}

TEST_F(Seitenkopf, EachProgramsPageNamesPositionProgramVersionAndDay)
{
    ASSERT_NO_FATAL_FAILURE(Installiere_Daten(true));
    struct Fall {
        const char* beispiel;
        const char* programm;
        const char* name;  // of the program, in the head
        std::vector<std::string> argumente;
        const char* eingabe;  // the input file copied, from the example folder
        const char* skript;   // nullptr: the example's own session
        const char* position;  // UTF-8, as the page holds it
    } const faelle[] = {
        {"position", DREVO_BINARY, "drevo", {"B1", "15", "1", "1"}, "B1_01.INP", nullptr, "POS. 1: Balken Achse B"},
        {"fundament", DREVOFUND_BINARY, "drevofund", {"B3", "1", "1", "1"}, "B3_01.INP", nullptr,
         "POS. 3: Fundament Achse C"},
        {"durchstanzen", DREVOSTANZ_BINARY, "drevostanz", {"P4", "9", "1", "1"}, "P4_01.INP", nullptr,
         "POS. 4: Innenst\xC3\xBCtze Achse B/3"},
        // The prestressed example as its session saves it: computed and
        // viewed, left without saving (a save deletes its document).
        {"spannbeton", DREVOSPANN_BINARY, "drevospann", {"P1", "31", "1"}, "erwartet/P1_01.INP",
         "press 5\npress 8\nset #6 0\npress 1\n", "POS. 1: L\xC3\xA4ngstr\xC3\xA4ger Feld 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beispiel);
        const fs::path quelle = fs::path(DREVO_SOURCE_DIR) / "examples" / f.beispiel;
        const std::string name = f.argumente[0] + "_01";
        fs::copy_file(quelle / f.eingabe, dir / (name + ".INP"), fs::copy_options::overwrite_existing);
        fs::copy_file(quelle / (name + ".TXT"), dir / (name + ".TXT"), fs::copy_options::overwrite_existing);
        programm = f.programm;
        if (std::string(f.name) == "drevospann") env["ZEV_APPNUMBER"] = "53";
        else env.erase("ZEV_APPNUMBER");
        Lauf r = Start(f.argumente, f.skript ? f.skript : Slurp(quelle / "ablauf.script"));
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.err << r.transcript;
        EXPECT_FALSE(Hat(r.err, "refused")) << r.err;
        const fs::path seite = dir / (name + ".OLI.html");
        ASSERT_TRUE(fs::exists(seite)) << r.transcript;
        // The page is written in UTF-8.
        const std::string html = Slurp(seite);
        EXPECT_TRUE(Hat(html, std::string("content:\"") + f.position + "\"}")) << html.substr(0, 3000);
        EXPECT_TRUE(Hat(html, "content:\"Seite \" counter(page) \" von \" counter(pages)}")) << html.substr(0, 3000);
        EXPECT_TRUE(Hat(html, std::string("content:\"") + f.name + " " DREVO_VERSION "\"}")) << html.substr(0, 3000);
        const fs::path dokument = fs::exists(dir / (name + ".OLI")) ? dir / (name + ".OLI") : seite;
        EXPECT_TRUE(Hat(html, "content:\"berechnet am " + Tag_der_Datei(dokument) + "\"}")) << html.substr(0, 3000);
        for (const auto& datei : fs::directory_iterator(dir))
            if (datei.is_regular_file()) fs::remove(datei.path());
    }
}

}  // namespace
