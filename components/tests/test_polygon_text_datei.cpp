// The file-name sheet, the reading of a group from a named file and the
// circle template sheet, driven by scripts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "components/polygon_text.h"
#include "components/polygon_text_datei.h"
#include "frame/orvi.h"
#include "testhilfen/temp.h"

namespace {

class TextDatei : public ::testing::Test {
 protected:
  std::string pfad = testhilfen::Eigene_Temp_Datei("polygon_text_datei.txt");
  void SetUp() override {
    Orvi_Test_Reset_();
    std::remove(pfad.c_str());
  }
  void TearDown() override { std::remove(pfad.c_str()); }
  void Schreibe(const char* text) {
    FILE* f = std::fopen(pfad.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
  }
  std::string Inhalt() {
    std::string s;
    if (FILE* f = std::fopen(pfad.c_str(), "r")) {
      for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
      std::fclose(f);
    }
    return s;
  }
  static std::string Meldungen() { return Orvi_Test_Transcript_(); }
  // Elements of the file-name sheet: #2 the name, press 16 OK, 15 cancel,
  // 17 the file dialog.
  std::string Name() { return "set #2 \"" + pfad + "\"\npress 16\n"; }
};

TEST_F(TextDatei, ReadsTheFirstGroupOfTheNamedFileFromItsStart) {
  Schreibe("#Kommentar\n1 2\n#Schnittgrößen\n1 2 3 4\n5,5 6 7 8\n#S\n9 9 9 9\n");
  double werte[4 * 99];
  int n = -1;
  Orvi_Test_Set_Script_(Name().c_str());
  EXPECT_EQ(Read_Steuerwortgruppe_aus_Datei(werte, &n, 4, 99, 'S'), 1) << Meldungen();
  EXPECT_EQ(n, 2);
  EXPECT_EQ(werte[4], 5.0);
  EXPECT_EQ(werte[5], 5.0);
  // the name stays for the next use; the file dialog replaces it
  Orvi_Test_Set_Script_(("press 17\nfile \"" + pfad + "\"\npress 16\n").c_str());
  n = -1;
  EXPECT_EQ(Read_Steuerwortgruppe_aus_Datei(werte, &n, 6, 99, 'S'), 1) << Meldungen();
  EXPECT_EQ(n, 1);  // 8 values make one entry of 6, then the group ends
}

TEST_F(TextDatei, CancelAndMissingFile) {
  double werte[8];
  int n = 7;
  Orvi_Test_Set_Script_("press 15\n");
  EXPECT_EQ(Read_Steuerwortgruppe_aus_Datei(werte, &n, 4, 2, 'S'), 1);
  EXPECT_EQ(n, 7);
  Orvi_Test_Set_Script_(Name().c_str());
  EXPECT_EQ(Read_Steuerwortgruppe_aus_Datei(werte, &n, 4, 2, 'S'), 1);
  EXPECT_EQ(n, 7);
  EXPECT_NE(Meldungen().find("Die Datei: " + pfad + " kann nicht ge\x94" "ffnet werden."), std::string::npos)
      << Meldungen();
}

}  // namespace
