// The shipped pictograms (data/FONT): every symbol file the documents of
// drevo and drevofund name is there and is drawn by the viewer, none as a
// missing box.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/orvi.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Genannte_Dateien()
{
    std::vector<std::string> n;
    // Uniaxial (15..318), biaxial (21..322), each also in the newer family
    // (+500); the special members (1..204); the symbols beside the text.
    for (int k : {15, 16, 116, 17, 18, 118, 218, 26, 27, 28, 318, 21, 221, 121, 22, 122, 222, 322, 23, 223, 123})
        for (int f : {0, 500}) {
            char name[32];
            std::snprintf(name, sizeof name, "ZRV_%03d.OCM", k + f);
            n.push_back(name);
        }
    for (int k : {1, 101, 201, 102, 202, 103, 203, 104, 204}) {
        char name[32];
        std::snprintf(name, sizeof name, "ZRV_%03d.OCM", k);
        n.push_back(name);
    }
    for (const char* s : {"ZRVkoord.OCM", "ZRVkoorp.OCM", "ZRVbew0.OCM", "ZRVbew1.OCM", "ZRVbew2.OCM", "ZRVbew3.OCM",
                          "DURCHM.OCM", "ZRV_721H.OCM", "ZRV_721S.OCM", "ZRV_221H.OCM", "ZRV_221S.OCM"})
        n.push_back(s);
    // drevofund's drawings beside its text (named "ocm12\\NAME" there).
    for (const char* s : {"LastRichtung.ocm", "KoecherLastRichtung.ocm", "LastRichtungStreifen.ocm", "SetzungsPos.ocm",
                          "KoecherDBV.ocm", "BlockDBV.ocm", "KoecherWandBez.ocm"})
        n.push_back(s);
    return n;
}

TEST(Piktogramme, EveryNamedSymbolFileIsShippedAndDrawn)
{
    const fs::path dir = fs::temp_directory_path() / "drevo_piktogramme";
    fs::create_directories(dir);
    const fs::path doc = dir / "P_01.OLI";
    std::string text = "#NEWPAGE\n";
    for (const std::string& n : Genannte_Dateien())
        text += "\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 9 0 9\n27 0 9 %FONT%\\" + n + "\n-1\n";
    std::ofstream(doc, std::ios::binary) << text;
    const char* alt = std::getenv("EXEC");
    const std::string vorher = alt ? alt : "";
    setenv("EXEC", (std::string(DREVO_SOURCE_DIR) + "/data").c_str(), 1);
    Orvi_Test_Reset_();
    ASSERT_EQ(Quick_OLI_View_("", doc.c_str()), 0);
    if (alt) setenv("EXEC", vorher.c_str(), 1);
    else unsetenv("EXEC");
    std::ifstream in(doc.string() + ".html", std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(html.find("symbol missing"), std::string::npos);
    for (const std::string& n : Genannte_Dateien()) {
        const size_t p = html.find("<svg class=\"symbol\" data-file=\"" + n + "\"");
        ASSERT_NE(p, std::string::npos) << n;
        // A drawing, not an empty frame: at least one filled shape or line.
        const size_t ende = html.find("</svg>", p);
        const std::string bild = html.substr(p, ende - p);
        EXPECT_TRUE(bild.find("<polygon") != std::string::npos || bild.find("<line") != std::string::npos) << n;
    }
    fs::remove_all(dir);
}

} // namespace
