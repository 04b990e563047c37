// The dapped beam end (check type 3) through the real binary: edge
// distances entered, design with the sheet, saving and reopening.
#include "drevo_lauf.h"

namespace {

class DrevoAusklinkung : public DrevoLauf {
protected:
    fs::path Inp() const { return dir / "B1_07.INP"; }
    fs::path Oli() const { return dir / "B1_07.OLI"; }
    Lauf Typ3(const std::string& script) { return Start({"B1", "3", "7", "12"}, script); }
};

} // namespace

TEST_F(DrevoAusklinkung, DefaultsFailUntilTheEdgeDistancesAreEntered)
{
    // d' and d'_K entered on the geometry sheet, then compute, sheet, save.
    // B 15 of the defaults needs a wide beam (b = 70 cm) and a bearing plate
    // of 15 x 20 cm.
    const std::string geometrie = "press 1\nset #10 70\nset #26 5\nset #30 5\nset #38 15\npress 71\n";
    const std::string last = "press 4\nset #13 15\npress 71\n";
    Lauf r = Typ3(geometrie + last + "press 5\npress 36\npress 8\npress 1\n");
    ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("=== SHEET \"GEOMETRIE\""), std::string::npos);
    EXPECT_NE(r.transcript.find("=== SHEET \"Gew\x84hlte Bewehrung\""), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("ZRVN_003"), std::string::npos);
    const std::string inp = Slurp(Inp());
    EXPECT_NE(inp.find(" 70.000000 60.000000 30.000000 30.000000\n 5.000000 5.000000 5.000000 0.000000\n"), std::string::npos) << inp;
    EXPECT_NE(Slurp(Oli()).find("Zugbew. horizontal"), std::string::npos);

    Lauf zweiter = Typ3("press 4\npress 69\npress 8\nset #6 0\npress 1\n");
    EXPECT_EQ(zweiter.exitCode, 0) << zweiter.err;
    EXPECT_NE(zweiter.transcript.find("=== SHEET \"BELASTUNG (VARIANTE 1)\""), std::string::npos) << zweiter.transcript;
    EXPECT_EQ(zweiter.transcript.find("fehler !!!"), std::string::npos);
    EXPECT_EQ(Slurp(Inp()), inp);
}
