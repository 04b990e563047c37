// The load introduction's input file: the current form written and read
// back, the old form (steel grade in place of the material block) written
// back in the current form, shorter and older chosen-reinforcement blocks,
// and damaged files refused with one box.
#include "testhilfen/golden.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/orvi.h"
#include "lasteinleitung_hilfe.h"

using lasteinleitung_test::Als_Text;
using lasteinleitung_test::Bauteil;
using lasteinleitung_test::Lies_Text;

namespace {

class LasteinleitungInp : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\nok\nok\nok\n");
  }
  static std::string Meldungen() { return Orvi_Test_Transcript_(); }
  static int Boxen(const char* text)
  {
    const std::string t = Meldungen();
    int n = 0;
    for (size_t p = 0; (p = t.find(text, p)) != std::string::npos; ++p) ++n;
    return n;
  }
};

const char* const Geometriezeilen =
    " 1\n 120.000000 25.000000 65.000000 170.000000 65.000000\n"
    " 55.000000 55.000000 60.000000 25.000000 25.000000 55.000000 -1\n";

// The text from the loads on.
std::string Ab_Lasten(const std::string& t) { return t.substr(t.find("1271.000000")); }

}  // namespace

TEST_F(LasteinleitungInp, DefaultsWriteAndReadBackUnchanged)
{
  Bauteil a;
  const std::string text = Als_Text(a.get());
  EXPECT_EQ(text.rfind(Geometriezeilen, 0), 0u) << text;
  // Loads and the block version share a line.
  EXPECT_EQ(Ab_Lasten(text), "1271.000000 4887.000000 2\n -1 3 -1 3 -1 2 -1 1\n 0 0\n 1 0 0\n") << text;
  Bauteil b;
  ASSERT_EQ(Lies_Text(text, b.get()), 0) << Meldungen();
  EXPECT_EQ(Als_Text(b.get()), text);
  EXPECT_EQ(b->material.Arbeitslinie_GZG, -1);
}

TEST_F(LasteinleitungInp, ChosenBlockWithLinesAndVariantTwoRoundTrip)
{
  Bauteil a;
  a->variante = LASTEINLEITUNG_VARIANTE_2;
  a->geometrie.e = 40.5;
  a->belastung.v = 0.0;
  a->gewaehlt.rows[REIHE_A_SU] = {4, 0};
  a->gewaehlt.appendDrawing = 1;
  a->gewaehlt.printChosen = 1;
  a->gewaehlt.scale = 50;
  a->gewaehlt.lineCount = 2;
  std::strcpy(a->gewaehlt.lines[0], "4 Bügel %s 12");
  std::strcpy(a->gewaehlt.lines[1], "");
  const std::string text = Als_Text(a.get());
  EXPECT_NE(text.find(" -1 3 -1 3 -1 2 4 0\n 1 1\n 1 2 50\n4 Bügel %s 12\n\n"), std::string::npos) << text;
  Bauteil b;
  ASSERT_EQ(Lies_Text(text, b.get()), 0) << Meldungen();
  EXPECT_EQ(b->variante, LASTEINLEITUNG_VARIANTE_2);
  EXPECT_EQ(b->gewaehlt.scale, 50);
  EXPECT_STREQ(b->gewaehlt.lines[0], "4 Bügel %s 12");
  EXPECT_EQ(Als_Text(b.get()), text);
}

// A file of the old form: the geometry line ends with the steel grade and no
// material block follows.  It reads with steel grade 1, concrete grade 2 and
// unit safety factors, and is written back in the current form.
TEST_F(LasteinleitungInp, OldFormReadAndWrittenBackInTheCurrentForm)
{
  Bauteil b;
  const std::string alt =
      " 1\n 120.0 25.0 65.0 170.0 65.0\n 55.0 55.0 60.0 25.0 25.0 55.0 1\n1271.0 4887.0 2\n"
      " 2 3 -1 3 -1 2 -1 1\n 0 1\n 1 0 0\n";
  ASSERT_EQ(Lies_Text(alt, b.get()), 0) << Meldungen();
  const MaterialRecord& m = b->material;
  EXPECT_EQ(m.Normfamilie, Werkstoffnormfamilie::DIN1045_88);
  EXPECT_EQ(m.Stahleintraege[0].Guete, 1);
  EXPECT_EQ(m.Betoneintraege[0].Guete, 2);
  EXPECT_EQ(m.gamma_s, 1.0);
  EXPECT_EQ(m.gamma_c, 1.0);
  EXPECT_EQ(m.Arbeitslinie_GZG, -1);
  EXPECT_GT(m.Stahleintraege[0].f_yd, 0.0);
  EXPECT_EQ(b->gewaehlt.rows[REIHE_A_SV].countOrSpacing, 2);
  const std::string neu = Als_Text(b.get());
  EXPECT_EQ(neu.rfind(Geometriezeilen, 0), 0u) << neu;
  // The material block follows the geometry; reading the new file gives the
  // same material.
  Bauteil c;
  ASSERT_EQ(Lies_Text(neu, c.get()), 0) << Meldungen();
  EXPECT_EQ(c->material.Stahleintraege[0].Guete, 1);
  EXPECT_EQ(c->material.Betoneintraege[0].Guete, 2);
  EXPECT_EQ(Als_Text(c.get()), neu);
}

// A refused number of the file is named by its line and field: beyond
// double (converted with the traps masked, where fscanf trapped), beyond
// what any field of the sheets takes (1e9), a letter; in the geometry and
// in the loads.
TEST_F(LasteinleitungInp, RefusedNumbersNameTheirLineAndField)
{
  Bauteil a;
  const std::string gut = Als_Text(a.get());
  const auto lies = [](const std::string& t) {
    Bauteil b;
    return Lies_Text(t, b.get());
  };
  for (const char* alt : {"170.000000", "4887.000000"}) sonder_test::Erwarte_Lesestelle(gut, alt, lies);
  // The concrete's density in the material block.
  sonder_test::Erwarte_Lesestelle(gut, "2200.000000", lies, {"1e309", "x"});
}

// A huge grade number of an old file is bounded by the material
// normalisation (no index beyond the grade tables).
TEST_F(LasteinleitungInp, OldFormGradeOutOfRangeIsBounded)
{
  Bauteil b;
  ASSERT_EQ(Lies_Text(" 0\n 120 25 65 170 65\n 55 55 60 25 25 55 99999999999\n1271 4887", b.get()), 0) << Meldungen();
  const int g = b->material.Stahleintraege[0].Guete;
  EXPECT_GE(g, 0);
  EXPECT_LT(g, 3);
  EXPECT_EQ(b->variante, LASTEINLEITUNG_VARIANTE_2);
}

TEST_F(LasteinleitungInp, ShorterAndOlderBlocks)
{
  Bauteil a;
  const std::string text = Als_Text(a.get());
  const std::string kopf = text.substr(0, text.find(" 2\n -1 3"));
  // Ends after the loads: the default block.
  {
    Bauteil b;
    b->gewaehlt.scale = 7;
    ASSERT_EQ(Lies_Text(kopf, b.get()), 0) << Meldungen();
    EXPECT_EQ(b->gewaehlt.scale, 0);
    EXPECT_EQ(b->gewaehlt.maskMode, 1);
    EXPECT_EQ(b->gewaehlt.rows[REIHE_A_SP].diameterIndex, 2);
    EXPECT_EQ(b->gewaehlt.rows[REIHE_A_SU].diameterIndex, 1);
  }
  // Version 1 has no scale.
  {
    Bauteil b;
    ASSERT_EQ(Lies_Text(kopf + " 1\n 1 3 2 3 3 2 4 1\n 1 1\n 1 1\nZeile\n", b.get()), 0) << Meldungen();
    EXPECT_EQ(b->gewaehlt.scale, 0);
    EXPECT_EQ(b->gewaehlt.rows[REIHE_A_SU].countOrSpacing, 4);
    EXPECT_STREQ(b->gewaehlt.lines[0], "Zeile");
  }
}

TEST_F(LasteinleitungInp, NegativeLengthsStoredAsAbsoluteValues)
{
  Bauteil b;
  ASSERT_EQ(Lies_Text(" 1\n -120 25 -65 170 65\n 55 55 60 25 -25 55 0\n1271 4887", b.get()), 0) << Meldungen();
  EXPECT_EQ(b->geometrie.d, 120.0);
  EXPECT_EQ(b->geometrie.bK, 65.0);
  EXPECT_EQ(b->geometrie.h, 25.0);
  ASSERT_EQ(Set_Lasteinleitung_Geometrie(b.get(), 0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11), 0);
  EXPECT_EQ(b->geometrie.d, 1.0);
  EXPECT_EQ(b->geometrie.e, 11.0);
  EXPECT_EQ(b->variante, 0);
}

// Damaged files: one "Lesefehler !!!" or "Datenfehler !!!" box each.
TEST_F(LasteinleitungInp, DamagedFilesRefusedWithOneBox)
{
  Bauteil a;
  const std::string text = Als_Text(a.get());
  const std::string kopf = text.substr(0, text.find("1271.000000"));
  const struct {
    const char* name;
    std::string datei;
    const char* box;
  } Faelle[] = {
      {"empty", "", "Lesefehler !!!"},
      {"geometry short", " 1\n 120 25 65 170 65\n 55 55 60", "Lesefehler !!!"},
      {"geometry nan", " 1\n 120 nan 65 170 65\n 55 55 60 25 25 55 0\n1 2", "Lesefehler !!!"},
      {"geometry inf", " 1\n 120 25 65 170 inf\n 55 55 60 25 25 55 0\n1 2", "Lesefehler !!!"},
      {"no material block", " 1\n 120 25 65 170 65\n 55 55 60 25 25 55 -1\n1271 4887", "Lesefehler !!!"},
      {"loads missing", kopf, "Lesefehler !!!"},
      {"load nan", kopf + "nan 4887", "Lesefehler !!!"},
      {"load inf", kopf + "1271 -inf", "Lesefehler !!!"},
      {"block short", kopf + "1271 4887 2\n -1 3 -1 3", "Lesefehler !!!"},
      {"16 lines", kopf + "1271 4887 2\n -1 3 -1 3 -1 2 -1 1\n 0 0\n 0 16 0\n", "Lesefehler !!!"},
      {"lines missing", kopf + "1271 4887 2\n -1 3 -1 3 -1 2 -1 1\n 0 0\n 0 2 0\neine\n", "Lesefehler !!!"},
      {"diameter 10", kopf + "1271 4887 2\n -1 10 -1 3 -1 2 -1 1\n 0 0\n 1 0 0\n", "Datenfehler !!!"},
      {"diameter -1", kopf + "1271 4887 2\n -1 3 -1 3 -1 -1 -1 1\n 0 0\n 1 0 0\n", "Datenfehler !!!"},
      {"1000 bars", kopf + "1271 4887 2\n 1000 3 -1 3 -1 2 -1 1\n 0 0\n 1 0 0\n", "Datenfehler !!!"},
      {"count beyond int", kopf + "1271 4887 2\n 99999999999 3 -1 3 -1 2 -1 1\n 0 0\n 1 0 0\n", "Lesefehler !!!"},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.name);
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\nok\n");
    Bauteil b;
    const int r = Lies_Text(f.datei, b.get());
    EXPECT_EQ(r, std::strcmp(f.box, "Lesefehler !!!") == 0 ? 101 : 103);
    EXPECT_EQ(Boxen("=== MESSAGE"), 1) << Meldungen();
    EXPECT_EQ(Boxen(f.box), 1) << Meldungen();
  }
}

TEST_F(LasteinleitungInp, WriteErrorShowsOneBox)
{
  Bauteil a;
  FILE* f = std::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  std::setvbuf(f, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_Lasteinleitung(f, a.get()), 102);
  std::fclose(f);
  EXPECT_EQ(Boxen("Schreibfehler !!!"), 1) << Meldungen();
}

// The seeds of the fuzz target (both forms) read as positions; the seed of
// the current form is the writer's output of a variant-2 member.
TEST_F(LasteinleitungInp, FuzzSeedsAreReadablePositions)
{
  const std::string ordner = std::string(DREVO_SOURCE_DIR) + "/fuzz/corpus/lasteinleitung_inp/";
  Bauteil a;
  a->variante = LASTEINLEITUNG_VARIANTE_2;
  a->gewaehlt.rows[REIHE_A_SV] = {10, 6};
  a->gewaehlt.appendDrawing = a->gewaehlt.printChosen = 1;
  const std::string aktuell = Als_Text(a.get());
  // The seed of the current form is what the writer puts out now.
  EXPECT_TRUE(golden::Vergleiche_Datei(aktuell, ordner + "aktuelle_form.inp"));
  for (const char* name : {"aktuelle_form.inp", "alte_form.inp", "alte_form_text_version1.inp"}) {
    FILE* f = std::fopen((ordner + name).c_str(), "r");
    ASSERT_NE(f, nullptr) << name;
    Bauteil b;
    EXPECT_EQ(Read_Lasteinleitung(f, b.get()), 0) << name << Meldungen();
    std::fclose(f);
    if (std::string(name) == "aktuelle_form.inp") { EXPECT_EQ(Als_Text(b.get()), aktuell); }
  }
}
