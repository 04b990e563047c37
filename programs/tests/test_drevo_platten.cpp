// Plates and folded plates through the real binary: the design forces of a
// plate entered on its load sheet in principal axes, saved, and read back
// by the next run; a folded plate stores the layer method.
#include "drevo_lauf.h"


namespace {

const char* const Speichern = "press 8\npress 1\n";
const char* const Verwerfen = "press 8\nset #6 0\npress 1\n";

class DrevoPlatten : public DrevoLauf {
protected:
    fs::path Inp() const { return dir / "B1_07.INP"; }
};

} // namespace

// Load table #8 of the plate sheet: 0 number, 1 factor, 2 m_1, 3 m_2,
// 4 alpha_m, 5 shear factor, 6 v, 7 its angle (locked in principal axes).
TEST_F(DrevoPlatten, PlateRowsInPrincipalAxesAreSavedAndReadBack)
{
    const std::string lasten = "press 4\nchoose #6 1\n"
                               "cell #8 0 2 10\ncell #8 0 3 -5\ncell #8 0 4 30\ncell #8 0 6 3\n"
                               "cell #8 1 2 7\n"
                               "press 1\n";
    Lauf r = Start({"B1", "26", "7", "12"}, lasten + Speichern);
    ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
    EXPECT_EQ(r.transcript.find("! refused"), std::string::npos) << r.transcript;
    const std::string inp = Slurp(Inp());
    // Two plate rows (factor, m_1, m_2, alpha, shear factor, v, angle, n...);
    // DIN 1045 (7.88): factor 0 (variable), shear factor 1.75 with a shear
    // force.  The beam-row count follows the plate rows (two zeroed rows).
    EXPECT_NE(inp.find("\n 2\n 0.000000 10.000000 -5.000000 30.000000 1.750000 3.000000 0.000000 0.000000 0.000000 "
                       "0.000000\n 0.000000 7.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                       "0.000000\n 2\n"),
              std::string::npos)
        << inp;
    // The coordinate system goes with the section group.
    EXPECT_NE(inp.find(" 0.000000 1 0 0 "), std::string::npos) << inp;

    Lauf zweiter = Start({"B1", "26", "7", "12"}, std::string("press 4\ndump\npress 2\n") + Verwerfen);
    EXPECT_EQ(zweiter.exitCode, 0) << zweiter.err;
    EXPECT_NE(zweiter.transcript.find("#6 list code=66 active value=\"Hauptachsensystem\""), std::string::npos)
        << zweiter.transcript;
    EXPECT_NE(zweiter.transcript.find("table=#8 cells=\"  10.00\",\"   7.00\""), std::string::npos)
        << zweiter.transcript;
    // The angle of the shear force cannot be edited in principal axes.
    EXPECT_NE(zweiter.transcript.find("#40 column code=0 inactive table=#8"), std::string::npos) << zweiter.transcript;
}

TEST_F(DrevoPlatten, FoldedPlateStoresTheLayerMethod)
{
    Lauf r = Start({"B1", "28", "7", "12"}, std::string("press 4\ncell #8 0 2 50\npress 1\n") + Speichern);
    ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
    // Section group: ... coordinate system 0, method 2 (the layer method).
    const std::string inp = Slurp(Inp());
    EXPECT_NE(inp.find(" 0.000000 0 2 0 "), std::string::npos) << inp;
    Lauf zweiter = Start({"B1", "28", "7", "12"}, std::string("press 4\ndump\npress 2\n") + Verwerfen);
    EXPECT_NE(zweiter.transcript.find("list code=123 active value=\"2 Lagen  \" entries=\"2 Lagen  \""),
              std::string::npos)
        << zweiter.transcript;
    EXPECT_NE(zweiter.transcript.find("cells=\"  50.00\""), std::string::npos);
}

// The check parameters of a plate: the sheet opens from the main sheet and
// its shear detail sheet is the real one.
TEST_F(DrevoPlatten, PlateOptionsOpenTheShearSheet)
{
    Lauf r = Start({"B1", "26", "7", "12"}, std::string("press 3\npress #2\npress 29\ndump\npress 2\npress 2\n") + Verwerfen);
    EXPECT_EQ(r.exitCode, 0) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("=== SHEET \"SCHUBBEMESSUNG\""), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("noch nicht verf"), std::string::npos);
}

// The check tables of the plate, wall-panel and folded-plate load sheets
// take rows by script as the design table does: fatigue its two load
// states, stress and crack width one combination each (first column: m_x,
// on the wall panel n_x, on the folded plate n_x of the six).  The rows
// reach the input file and the next run shows them in their tables.
TEST_F(DrevoPlatten, CheckTablesTakeRowsByScriptAndKeepThem)
{
    struct Fall {
        const char* typ;
        const char* register_;
        int ermued, spann, riss;  // register members of the three checks
        const char* tabelle_ermued;
        const char* tabelle_spann;
        const char* tabelle_riss;
    };
    const Fall faelle[] = {
        {"26", "#7", 1, 2, 3, "#45", "#49", "#53"},
        {"27", "#6", 1, 2, 3, "#29", "#33", "#37"},
        {"28", "#7", 2, 3, 4, "#60", "#67", "#74"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        fs::remove(Inp());
        const std::string reg = std::string("register ") + f.register_ + " ";
        const std::string lasten = "press 4\n" + reg + std::to_string(f.ermued) + "\n" +
                                   "cell " + f.tabelle_ermued + " 0 0 30\ncell " + f.tabelle_ermued + " 1 0 10\n" +
                                   reg + std::to_string(f.spann) + "\ncell " + f.tabelle_spann + " 0 0 20\n" + reg +
                                   std::to_string(f.riss) + "\ncell " + f.tabelle_riss + " 0 0 15\n" + "press 1\n";
        Lauf r = Start({"B1", f.typ, "7", "12"}, lasten + Speichern);
        ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
        EXPECT_EQ(r.transcript.find("! refused"), std::string::npos) << r.transcript;

        Lauf zweiter = Start({"B1", f.typ, "7", "12"}, std::string("press 4\ndump\npress 2\n") + Verwerfen);
        EXPECT_EQ(zweiter.exitCode, 0) << zweiter.err;
        const std::string& t = zweiter.transcript;
        EXPECT_NE(t.find(std::string("table=") + f.tabelle_ermued + " cells=\"  30.00\",\"  10.00\""),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find(std::string("table=") + f.tabelle_spann + " cells=\"  20.00\""), std::string::npos) << t;
        EXPECT_NE(t.find(std::string("table=") + f.tabelle_riss + " cells=\"  15.00\""), std::string::npos) << t;
    }
}
