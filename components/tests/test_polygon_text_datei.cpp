// The file-name sheet, the reading of a group from a named file and the
// circle template sheet, driven by scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "components/polygon/polygon_text.h"
#include "components/polygon/polygon_text_datei.h"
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
  EXPECT_EQ(Read_Ascii_Datei(), 0);
  EXPECT_NE(Meldungen().find("Lesen z.Zt. nicht m\x94glich"), std::string::npos);
}

TEST_F(TextDatei, TemplateSheetWritesTheRing) {
  // after their labels #4 r_a, #8 r_i, #12 d_i, #16 d_a, #17 segments;
  // press 9 writes, 2 cancels
  Orvi_Test_Set_Script_("press 2\n");
  EXPECT_EQ(Edit_Kreisring_Vorlage(), 0);
  EXPECT_EQ(Inhalt(), "");
  Orvi_Test_Set_Script_(("set #8 30\nset #12 5\nset #17 60\npress 9\n" + Name()).c_str());
  EXPECT_EQ(Edit_Kreisring_Vorlage(), 1) << Meldungen();
  EXPECT_NE(Meldungen().find("KREIS(RING)-QUERSCHNITT"), std::string::npos);
  EXPECT_NE(Meldungen().find("Die Datei wurde erfolgreich geschrieben."), std::string::npos);
  EXPECT_EQ(Inhalt().rfind("#Kommentar\n", 0), 0u);
  FILE* f = std::fopen(pfad.c_str(), "r");
  ASSERT_NE(f, nullptr);
  double y[256], z[256];
  int n = 0;
  // r_a 60 on 50 segments (60 asked, at most 50): the first point (60, 0),
  // the second at 2 pi / 50
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(f, y, z, nullptr, 2, &n, 256, 'B'), 1);
  EXPECT_EQ(n, 50);
  EXPECT_NEAR(y[0], 60.0, 1e-5);
  EXPECT_NEAR(y[1], 60.0 * std::cos(2 * 3.14159265358979 / 50), 1e-5);
  EXPECT_NEAR(z[1], 60.0 * std::sin(2 * 3.14159265358979 / 50), 1e-5);
  // single bars at r_a - d_a = 52, the opening at r_i = 30, the inner bars at r_i + d_i = 35
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(f, y, z, nullptr, 2, &n, 256, 'E'), 1);
  EXPECT_NEAR(y[0], 52.0, 1e-5);
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(f, y, z, nullptr, 2, &n, 256, 'A'), 1);
  EXPECT_NEAR(y[0], 30.0, 1e-5);
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(f, y, z, nullptr, 2, &n, 256, 'E'), 1);
  EXPECT_NEAR(y[0], 35.0, 1e-5);
  std::rewind(f);
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(f, y, z, nullptr, 2, &n, 256, 'L'), 0);  // no line runs
  std::fclose(f);
  // the values stay for the next opening
  Orvi_Test_Set_Script_(("press 9\n" + Name()).c_str());
  EXPECT_EQ(Edit_Kreisring_Vorlage(), 1);
  EXPECT_NE(Inhalt().find("#Aussparung"), std::string::npos);
  // the file-name sheet cancelled: nothing written, no message of success
  std::remove(pfad.c_str());
  Orvi_Test_Reset_();
  Orvi_Test_Set_Script_("press 9\npress 15\n");
  EXPECT_EQ(Edit_Kreisring_Vorlage(), 0);
  EXPECT_EQ(Meldungen().find("erfolgreich"), std::string::npos);
  EXPECT_EQ(Inhalt(), "");
}

TEST_F(TextDatei, TemplateWriterWithLineRuns) {
  Orvi_Test_Set_Script_(Name().c_str());
  ASSERT_EQ(Write_Kreisring_Vorlage(40, 0, 5, 0, 1, 0), 1) << Meldungen();
  const std::string s = Inhalt();
  EXPECT_NE(s.find("#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n 35.000000 0.000000\n"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("#Aussparung"), std::string::npos);  // r_i 0: no opening
  FILE* f = std::fopen(pfad.c_str(), "r");
  ASSERT_NE(f, nullptr);
  double y[256], z[256];
  int n = 0;
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(f, y, z, nullptr, 2, &n, 256, 'B'), 1);
  EXPECT_EQ(n, 32);  // 0 segments: 32
  std::fclose(f);
  Orvi_Test_Set_Script_("press 15\n");
  EXPECT_EQ(Write_Kreisring_Vorlage(40, 0, 5, 0, 1, 0), 0);
}

}  // namespace
