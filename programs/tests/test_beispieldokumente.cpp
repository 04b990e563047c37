// The documents of the shipped example positions (examples/*/erwartet, the
// documents the program tests compare each run with) as an engineer opens
// them: no picture is a placeholder box, no drawing and no line of text is
// wider than the page and no page weighs more than 300 KB; and each page is
// the golden one, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <sys/time.h>
#include <time.h>

#include "frame/orvi.h"
#include "testhilfen/golden.h"
#include "testhilfen/temp.h"

namespace fs = std::filesystem;

namespace {

constexpr double PAGE_CM = 18.0;

// The widest line of text of a page, in cm: every line of its <pre> blocks
// beside its margin, in the block's text size (its own, else the style
// sheet's, else the 13 px browsers give monospace text), a character advancing 0.6 em of the monospace face and 5/6 of that
// in small text, indices and exponents.
double Widest_Line_Cm(const std::string& html, std::string& widest)
{
    static const std::regex grundgroesse("pre\\{[^}]*font-size:([0-9.]+)px");
    std::smatch m;
    const double grund = std::regex_search(html, m, grundgroesse) ? std::stod(m[1].str()) : 13.0;
    static const std::regex rand("margin-left:([0-9.]+)cm"), groesse("font-size:([0-9.]+)px");
    double breiteste = 0.0;
    for (size_t p = html.find("<pre"); p != std::string::npos; p = html.find("<pre", p + 1)) {
        const size_t auf = html.find('>', p), zu = html.find("</pre>", p);
        // The margin of a table is its frame's.
        const size_t tabelle = html.rfind("<div class=\"table\"", p);
        const bool im_rahmen = tabelle != std::string::npos && html.find("</div>", tabelle) > p;
        const std::string rahmen = im_rahmen ? html.substr(tabelle, html.find('>', tabelle) - tabelle) : "";
        const std::string attribute = html.substr(p, auf - p);
        const double links = std::regex_search(attribute, m, rand)  ? std::stod(m[1].str())
                             : std::regex_search(rahmen, m, rand) ? std::stod(m[1].str())
                                                                  : 0.0;
        const double px = std::regex_search(attribute, m, groesse) ? std::stod(m[1].str()) : grund;
        double zeichen = 0.0;
        int klein = 0;
        size_t anfang = auf + 1;
        for (size_t i = auf + 1; i <= zu; ++i) {
            const char c = html[i];
            if (i == zu || c == '\n') {
                const double cm = links + zeichen * 0.6 * px * 2.54 / 96.0;
                if (cm > breiteste) breiteste = cm, widest = html.substr(anfang, i - anfang);
                zeichen = 0.0;
                anfang = i + 1;
            } else if (c == '<') {
                const size_t ende = html.find('>', i);
                const std::string tag = html.substr(i, ende - i + 1);
                for (const char* t : {"small>", "sub>", "sup>"})
                    if (tag == std::string("<") + t) ++klein;
                    else if (tag == std::string("</") + t) --klein;
                i = ende;
            } else if (c == '&') {
                i = html.find(';', i);
                zeichen += klein > 0 ? 5.0 / 6.0 : 1.0;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                zeichen += klein > 0 ? 5.0 / 6.0 : 1.0;
            }
        }
    }
    return breiteste;
}

// The program of each example, which the head of its printed pages names.
const char* Programm_des_Beispiels(const std::string& beispiel)
{
    struct Zeile {
        const char* beispiel;
        const char* programm;
    } const zeilen[] = {
        {"position", "drevo"},           {"traegerdurchbruch", "drevo"},   {"spannbeton", "drevospann"},
        {"spannbeton_din4227", "drevospann"}, {"fundament", "drevofund"}, {"koecherfundament", "drevofund"},
        {"durchstanzen", "drevostanz"},
    };
    for (const Zeile& z : zeilen)
        if (beispiel == z.beispiel) return z.programm;
    ADD_FAILURE() << "example " << beispiel << " names no program";
    return "";
}

// Shows every example document as its program does at the end of a run,
// computed on 12.03.2025 (the document's time of change, noon UTC, in
// UTC), and hands each page to `pruefe` with the name of its example and
// document, its title without the scratch folder it was shown from;
// returns the number of documents.
int Zeige_Beispieldokumente(const std::function<void(const std::string& beispiel, const std::string& datei,
                                                     const std::string& html)>& pruefe)
{
    const fs::path quelle = fs::path(DREVO_SOURCE_DIR) / "examples";
    const std::string dir = testhilfen::Eigener_Temp_Ordner("beispieldokumente");
    const char* alt = std::getenv("EXEC");
    const std::string vorher = alt ? alt : "";
    setenv("EXEC", (std::string(DREVO_SOURCE_DIR) + "/data").c_str(), 1);
    const char* alte_zone = std::getenv("TZ");
    const std::string zone_vorher = alte_zone ? alte_zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    int dokumente = 0;
    for (const auto& beispiel : fs::directory_iterator(quelle)) {
        const fs::path erwartet = beispiel.path() / "erwartet";
        if (!fs::is_directory(erwartet)) continue;
        for (const auto& datei : fs::directory_iterator(erwartet)) {
            if (datei.path().extension() != ".OLI") continue;
            ++dokumente;
            const std::string name = datei.path().filename().string();
            fs::copy_file(datei.path(), dir + name, fs::copy_options::overwrite_existing);
            // 2025-03-12 12:00 UTC: 1741780800 s after the epoch.
            const struct timeval zeit[2] = {{1741780800, 0}, {1741780800, 0}};
            EXPECT_EQ(::utimes((dir + name).c_str(), zeit), 0);
            Orvi_Test_Reset_();
            Orvi_Test_Set_Program_(Programm_des_Beispiels(beispiel.path().filename().string()));
            EXPECT_EQ(Quick_OLI_View_("", (dir + name).c_str()), 0) << datei.path();
            std::ifstream in(dir + name + ".html", std::ios::binary);
            std::string html((std::istreambuf_iterator<char>(in)), {});
            const std::string titel = "<title>" + dir;
            const size_t t = html.find(titel);
            EXPECT_NE(t, std::string::npos) << name << ": the page names its document in its title";
            if (t != std::string::npos) html.replace(t, titel.size(), "<title>");
            pruefe(beispiel.path().filename().string(), name, html);
        }
    }
    if (alt) setenv("EXEC", vorher.c_str(), 1);
    else unsetenv("EXEC");
    if (alte_zone) setenv("TZ", zone_vorher.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    fs::remove_all(dir);
    return dokumente;
}

TEST(Beispieldokumente, NoPlaceholderNoDrawingWiderThanThePageAndSmall)
{
    const int dokumente = Zeige_Beispieldokumente([](const std::string& name, const std::string&,
                                                     const std::string& html) {
        EXPECT_EQ(html.find("symbol missing"), std::string::npos) << name;
        EXPECT_EQ(html.find("[Grafik:"), std::string::npos) << name;
        EXPECT_LT(html.size(), 300u * 1024u) << name;
        // The page is 18 cm wide; a drawing or a line wider than that widens it.
        static const std::regex breite("class=\"grafik\" width=\"([0-9.]+)cm\"");
        for (std::sregex_iterator m(html.begin(), html.end(), breite), ende; m != ende; ++m)
            EXPECT_LE(std::stod((*m)[1].str()), PAGE_CM) << name;
        std::string zeile;
        EXPECT_LE(Widest_Line_Cm(html, zeile), PAGE_CM) << name << ": " << zeile;
    });
    EXPECT_GE(dokumente, 6);
}

// Each page as the viewer writes it (tables, texts, drawings, pictures),
// byte for byte: programs/tests/golden/seiten/<example>_<document>.html,
// the title without the folder the document was shown from.  A deliberate
// change of an example document or of the viewer writes them anew
// (scripts/golden-neu.sh Beispieldokumente.PagesAreTheGoldenPages).
TEST(Beispieldokumente, PagesAreTheGoldenPages)
{
    const fs::path seiten = fs::path(DREVO_SOURCE_DIR) / "programs" / "tests" / "golden" / "seiten";
    const int dokumente = Zeige_Beispieldokumente([&](const std::string& beispiel, const std::string& datei,
                                                      const std::string& html) {
        EXPECT_TRUE(golden::Vergleiche_Datei(html, (seiten / (beispiel + "_" + datei + ".html")).string()));
    });
    EXPECT_GE(dokumente, 6);
}

} // namespace
