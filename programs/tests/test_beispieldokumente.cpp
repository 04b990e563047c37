// The documents of the shipped example positions (examples/*/erwartet, the
// documents the program tests compare each run with) as an engineer opens
// them: no picture is a placeholder box, no drawing is wider than the page
// and no page weighs more than 300 KB.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "frame/orvi.h"

namespace fs = std::filesystem;

namespace {

TEST(Beispieldokumente, NoPlaceholderNoDrawingWiderThanThePageAndSmall)
{
    const fs::path quelle = fs::path(DREVO_SOURCE_DIR) / "examples";
    const fs::path dir = fs::temp_directory_path() / "drevo_beispieldokumente";
    fs::create_directories(dir);
    const char* alt = std::getenv("EXEC");
    const std::string vorher = alt ? alt : "";
    setenv("EXEC", (std::string(DREVO_SOURCE_DIR) + "/data").c_str(), 1);
    int dokumente = 0;
    for (const auto& beispiel : fs::directory_iterator(quelle)) {
        const fs::path erwartet = beispiel.path() / "erwartet";
        if (!fs::is_directory(erwartet)) continue;
        for (const auto& datei : fs::directory_iterator(erwartet)) {
            if (datei.path().extension() != ".OLI") continue;
            ++dokumente;
            const fs::path doc = dir / datei.path().filename();
            fs::copy_file(datei.path(), doc, fs::copy_options::overwrite_existing);
            Orvi_Test_Reset_();
            ASSERT_EQ(Quick_OLI_View_("", doc.c_str()), 0) << datei.path();
            std::ifstream in(doc.string() + ".html", std::ios::binary);
            const std::string html((std::istreambuf_iterator<char>(in)), {});
            const std::string name = beispiel.path().filename().string();
            EXPECT_EQ(html.find("symbol missing"), std::string::npos) << name;
            EXPECT_EQ(html.find("[Grafik:"), std::string::npos) << name;
            EXPECT_LT(html.size(), 300u * 1024u) << name;
            // The page is 18 cm wide; a drawing wider than that widens it.
            static const std::regex breite("class=\"grafik\" width=\"([0-9.]+)cm\"");
            for (std::sregex_iterator m(html.begin(), html.end(), breite), ende; m != ende; ++m)
                EXPECT_LE(std::stod((*m)[1].str()), 18.0) << name;
        }
    }
    if (alt) setenv("EXEC", vorher.c_str(), 1);
    else unsetenv("EXEC");
    EXPECT_GE(dokumente, 6);
    fs::remove_all(dir);
}

} // namespace
