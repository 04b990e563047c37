// The shipped example through the real program: the session script of
// examples/position (compute and view, confirm the chosen reinforcement,
// end and save) and a print run.  The saved input file is the shipped one,
// the document matches its golden file byte for byte and differs from the
// document of the example record (checked by hand calculation in
// test_bericht_beispiel.cpp) only by the position heading.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testhilfen/golden.h"

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path Quelle = fs::path(DREVO_SOURCE_DIR) / "examples" / "position";
const fs::path Erwartet = Quelle / "erwartet" / "B1_01.OLI";
const fs::path Dokument_Des_Satzes = fs::path(DREVO_SOURCE_DIR) / "components/tests/daten/beispiel_einachsig.OLI";

struct Lauf {
  int rc = -1;
  std::string transcript;
};

class BeispielLauf : public ::testing::Test {
 protected:
  void SetUp() override {
    char muster[] = "/tmp/beispiel_lauf_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    dir_ = muster;
    for (const char* d : {"position", "zev/data", "zev/exec", "zev/temp", "zev/privat"}) fs::create_directories(dir_ / d);
    for (const char* f : {"B1_01.INP", "B1_01.TXT", "ablauf.script"}) fs::copy_file(Quelle / f, dir_ / "position" / f);
  }
  void TearDown() override { fs::remove_all(dir_); }
  Lauf Starte(const fs::path& script) {
    const fs::path drevo = fs::path(DREVO_BINARY_DIR) / "programs" / "drevo";
    const fs::path t = dir_ / "transcript.txt";
    const std::string z = dir_.string() + "/zev";
    const std::string cmd = "cd '" + (dir_ / "position").string() + "' && LC_ALL=C DATA='" + z + "/data' EXEC='" + z +
                            "/exec' TEMP='" + z + "/temp' ZEV_DATAPATH='" + z + "/privat' ZEV_PROGRAM=drevo ORVI_SCRIPT='" +
                            script.string() + "' ORVI_TRANSCRIPT='" + t.string() + "' timeout 60 '" + drevo.string() +
                            "' B1 15 1 1 </dev/null >/dev/null 2>'" + (dir_ / "stderr.txt").string() + "'";
    Lauf l;
    const int status = std::system(cmd.c_str());
    l.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    l.transcript = Lies(t);
    return l;
  }
  fs::path dir_;
};

TEST_F(BeispielLauf, SessionOffersTheSheetAndSavesInputAndDocument) {
  const Lauf l = Starte(dir_ / "position" / "ablauf.script");
  ASSERT_EQ(l.rc, 1) << Lies(dir_ / "stderr.txt") << l.transcript;
  const size_t rechnen = l.transcript.find("> press 5\n");
  ASSERT_NE(rechnen, std::string::npos);
  const size_t blatt = l.transcript.find("=== SHEET \"Gewählte Bewehrung\"", rechnen);
  EXPECT_NE(blatt, std::string::npos) << l.transcript;
  EXPECT_NE(l.transcript.find("=== VIEW \"B1_01.OLI\" -> \"B1_01.OLI.html\"", blatt), std::string::npos);
  EXPECT_EQ(l.transcript.find("PRINTMESSAGE"), std::string::npos) << l.transcript;
  // Saving wrote the input file back as it was shipped, and the document.
  EXPECT_TRUE(Lies(dir_ / "position" / "B1_01.INP") == Lies(Quelle / "B1_01.INP"));
  const std::string oli = Lies(dir_ / "position" / "B1_01.OLI");
  EXPECT_TRUE(golden::Vergleiche_Datei(oli, Erwartet.string()));
  EXPECT_TRUE(fs::exists(dir_ / "position" / "B1_01.OLI.html"));
  // The same document as the example record's but for the position heading.
  std::string satz = Lies(Dokument_Des_Satzes);
  const std::string leer = "#CONTENTS\n \n";
  const size_t p = satz.find(leer);
  ASSERT_NE(p, std::string::npos);
  satz.replace(p, leer.size(), "#CONTENTS\n POS. 1: Balken Achse B \n");
  EXPECT_TRUE(oli == satz);
}

TEST_F(BeispielLauf, PrintNeverOffersTheSheet) {
  const fs::path script = dir_ / "drucken.script";
  std::ofstream(script) << "press 6\npress 8\npress 1\n";
  const Lauf l = Starte(script);
  ASSERT_EQ(l.rc, 1) << l.transcript;
  EXPECT_EQ(l.transcript.find("Gewählte Bewehrung"), std::string::npos) << l.transcript;
  EXPECT_NE(l.transcript.find("=== PRINT \"B1_01.OLI\""), std::string::npos) << l.transcript;
}

}  // namespace
