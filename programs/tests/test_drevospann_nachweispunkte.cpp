// drevospann through the real binary with check verifications at the check
// point of the example position: the saved example with verifications
// 350, 353, 398 and 331 added to its DIN-Fachbericht 102 set computes; the
// clause lines and the section description reach the document, each check
// block marks its utilisation not determinable, check 350 leaves the
// point's section state and check 398 its force record in their work files.
#include "drevo_lauf.h"

namespace {

bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class DrevospannNachweispunkte : public DrevoLauf {
protected:
    void SetUp() override
    {
        DrevoLauf::SetUp();
        programm = DREVOSPANN_BINARY;
        const std::string installieren = std::string(DREVO_SOURCE_DIR) + "/scripts/install-data.sh '" +
                                         (dir / "exec").string() + "' '" + (dir / "privat").string() + "'";
        ASSERT_EQ(std::system(installieren.c_str()), 0);
    }
};

// The verification of the saved example (lines 33 to 50 of its input file:
// head, check number, type data, one extremisation, no collectives, no
// groups) copied with another number, name, ids and selection values.
std::string Mit_Nachweisen(const std::string& inp)
{
    std::vector<std::string> zeilen;
    size_t a = 0;
    for (size_t e; (e = inp.find('\n', a)) != std::string::npos; a = e + 1) zeilen.push_back(inp.substr(a, e - a));
    zeilen.push_back(inp.substr(a));
    EXPECT_EQ(zeilen[30], "1 0");
    EXPECT_EQ(zeilen[33], "999");
    const std::vector<std::string> block(zeilen.begin() + 32, zeilen.begin() + 50);
    struct Neu {
        int nummer;
        const char* auswahl;
    } neu[] = {{350, "0 0"}, {353, "1 1"}, {398, "0 0"}, {331, "1 0"}};
    std::vector<std::string> zusatz;
    int id = 2;
    for (const Neu& n : neu) {
        std::vector<std::string> b = block;
        b[0] = "0x10000001 " + std::to_string(id) + " \256Nachweis " + std::to_string(n.nummer) + "\257 " +
               std::to_string(id);
        b[1] = std::to_string(n.nummer);
        b[2] = std::string("10 ") + n.auswahl + " 0 0 0 0 0 0 0 0";
        EXPECT_EQ(b[8].rfind("0x2 1 ", 0), 0u);
        b[8] = "0x2 " + std::to_string(id) + b[8].substr(5);
        zusatz.insert(zusatz.end(), b.begin(), b.end());
        ++id;
    }
    zeilen[30] = "5 0";
    zeilen.insert(zeilen.begin() + 50, zusatz.begin(), zusatz.end());
    std::string s;
    for (size_t i = 0; i < zeilen.size(); ++i) s += zeilen[i] + (i + 1 < zeilen.size() ? "\n" : "");
    return s;
}

TEST_F(DrevospannNachweispunkte, ChecksAtTheCheckPointOfTheExample)
{
    const fs::path quelle = fs::path(DREVO_SOURCE_DIR) / "examples" / "spannbeton";
    std::ofstream(dir / "P1_01.INP", std::ios::binary) << Mit_Nachweisen(Slurp(quelle / "erwartet" / "P1_01.INP"));
    fs::copy_file(quelle / "P1_01.TXT", dir / "P1_01.TXT");
    env["ZEV_APPNUMBER"] = "53";
    Lauf r = Start({"P1", "31", "1"}, "press 5\npress 8\nset #6 0\npress 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.err << r.transcript;
    const std::string oli = Slurp(dir / "P1_01.OLI");
    EXPECT_TRUE(Hat(oli, "Querschnittsbeschreibung")) << oli;
    EXPECT_TRUE(Hat(oli, " Nachweis 2:  Nachweis 350")) << oli;
    EXPECT_TRUE(Hat(oli, "   Nach 4.4.2.2 (3)*P und 4.4.1.1(5)\n")) << oli;
    EXPECT_TRUE(Hat(oli, " Nachweis 350: Ergebnistabelle noch nicht verfügbar, Ausnutzung nicht ermittelbar\n")) << oli;
    // The basic row of the settings: gamma_c 1.50, gamma_s 1.15.
    EXPECT_TRUE(Hat(oli, "   Nach 4.3.1, Ständige und vorübergehende Situation gemäß 2.3.2.2 (101)P a), mit "
                         "\300\316\\c\316r = 1.50 und \300\316\\s\316r = 1.15\n"))
        << oli;
    EXPECT_TRUE(Hat(oli, " Nachweis 331: Ergebnistabelle noch nicht verfügbar")) << oli;
    EXPECT_TRUE(Hat(oli, "  Ausnutzung nicht ermittelbar !\n")) << oli;
    EXPECT_FALSE(Hat(oli, "Programmabbruch")) << oli;
    EXPECT_FALSE(Hat(r.transcript, "Unzulässiger_Lasttyp"));
    EXPECT_TRUE(fs::exists(dir / "P1Br_350.tmp"));
    EXPECT_TRUE(fs::exists(dir / "P1BrKS00.tmp"));
    EXPECT_FALSE(fs::exists(dir / "P1BrKS01.tmp"));  // no verification 399
}

}  // namespace
