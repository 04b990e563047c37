// The shipped help texts: every topic the sheets of drevo name has a text
// in the help files that the program installs for its check type, and the
// help button of the main sheet shows it.
#include "drevo_lauf.h"

#include <set>

namespace {

// The topics of a help file ("#TOPIC name" lines), each with a text.
std::set<std::string> Themen(const fs::path& datei)
{
    std::set<std::string> themen;
    std::ifstream in(datei, std::ios::binary);
    std::string zeile, offen;
    int zeilen = 0;
    auto schliessen = [&] {
        if (!offen.empty() && zeilen > 0) themen.insert(offen);
    };
    while (std::getline(in, zeile)) {
        if (zeile.rfind("#TOPIC ", 0) == 0) {
            schliessen();
            offen = zeile.substr(7);
            zeilen = 0;
        } else if (!zeile.empty()) {
            ++zeilen;
        }
    }
    schliessen();
    return themen;
}

TEST(DrevoHilfe, EveryTopicOfTheSheetsHasATextInTheFilesOfItsCheckType)
{
    const fs::path hilfe = fs::path(DREVO_SOURCE_DIR) / "data" / "HILFE";
    // The files every run appends, then the one of the check type.
    const std::vector<std::string> immer = {"DREVO_0.HLP", "ZRV_000.hlp", "DREVO.hlp"};
    const std::vector<std::string> gemeinsam = {"FINISH_ZRV_000", "CALC_MATERIAL", "CALC_material", "GLOBAL_HELP",
                                                "RESULTS_ZRV_000"};
    struct Fall {
        const char* datei;
        std::vector<std::string> themen;
    };
    const Fall faelle[] = {
        {"DREVO_2.hlp",
         {"GLOBAL_ZRV_015", "MODEL_015", "LOADS_015", "GEOMETRY_015a", "GEOMETRY_015b", "GEOMETRY_015c",
          "GEOMETRY_015d", "GEWBEW_ZRV_000", "CALC_015a", "CALC_015b", "CALC_015e", "CALC_015g", "CALC_015i",
          "CALC_015l", "GLOBAL_ZRV_021", "MODEL_021", "LOADS_021", "GEOMETRY_021a", "GEOMETRY_021b",
          "GEOMETRY_021c", "GEOMETRY_021d", "CALC_021a", "CALC_021b", "CALC_021k", "zrv021_brand"}},
        {"DREVO_1.hlp",
         {"GLOBAL_ZRV_001", "GEOMETRY_001", "LOADS_001", "GLOBAL_ZRV_002", "GEOMETRY_002", "LOADS_002",
          "GLOBAL_ZRV_003", "GEOMETRY_003", "LOADS_003", "GLOBAL_ZRV_004", "GEOMETRY_004", "LOADS_004",
          "GEWBEW_ZRV_000"}},
        {"ZRV_026.hlp", {"GLOBAL_ZRV_026", "MODEL_026", "LOADS_026", "GEOMETRY_026", "GEWBEW_26"}},
    };
    for (const Fall& f : faelle) {
        std::set<std::string> da;
        for (const std::string& d : immer) {
            ASSERT_TRUE(fs::exists(hilfe / d)) << d;
            for (const std::string& t : Themen(hilfe / d)) da.insert(t);
        }
        for (const std::string& t : Themen(hilfe / f.datei)) da.insert(t);
        for (const std::string& t : gemeinsam) EXPECT_TRUE(da.count(t)) << f.datei << ": " << t;
        for (const std::string& t : f.themen) EXPECT_TRUE(da.count(t)) << f.datei << ": " << t;
    }
}

class DrevoHilfeLauf : public DrevoLauf {};

TEST_F(DrevoHilfeLauf, HelpButtonShowsTheTextOfItsTopic)
{
    ASSERT_NO_FATAL_FAILURE(Installiere_Daten());
    // Main sheet "Hilfe", then the help button of the finish sheet.
    Lauf r = Start({"B1", "15", "7", "12"}, "press 7\npress 8\npress \"Hilfe\"\nset #6 0\npress 1\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.transcript.find("=== HELP \"GLOBAL_ZRV_015\"\n| EINACHSIGE BIEGUNG MIT/OHNE NORMALKRAFT"),
              std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("=== HELP \"FINISH_ZRV_000\"\n| BEARBEITUNG BEENDEN"), std::string::npos);
    EXPECT_EQ(r.transcript.find("kein Hilfetext"), std::string::npos);
}

// The special members (check types 1 to 4) append their own help file: the
// main sheet's "Hilfe" shows the member's topic, its geometry sheet's help
// button the geometry topic.
TEST_F(DrevoHilfeLauf, SpecialMembersShowTheirOwnTopics)
{
    ASSERT_NO_FATAL_FAILURE(Installiere_Daten());
    struct Fall {
        const char* typ;
        const char* hauptthema;
        const char* kopf;
    };
    const Fall faelle[] = {
        {"1", "GLOBAL_ZRV_001", "TRÄGERDURCHBRUCH"},
        {"2", "GLOBAL_ZRV_002", "KONSOLE"},
        {"3", "GLOBAL_ZRV_003", "AUSGEKLINKTES TRÄGERENDE"},
        {"4", "GLOBAL_ZRV_004", "LASTEINLEITUNG"},
    };
    for (const Fall& f : faelle) {
        // Main sheet "Hilfe", "Ende", then the finish sheet without saving.
        Lauf r = Start({"S1", f.typ, "1", "1"}, "press 7\npress 8\nset #6 0\npress 1\n");
        EXPECT_EQ(r.exitCode, 0) << f.typ << r.err;
        const std::string erwartet = "=== HELP \"" + std::string(f.hauptthema) + "\"\n| " + f.kopf;
        EXPECT_NE(r.transcript.find(erwartet), std::string::npos) << f.typ << r.transcript;
        EXPECT_EQ(r.transcript.find("kein Hilfetext"), std::string::npos) << f.typ;
    }
}

} // namespace
