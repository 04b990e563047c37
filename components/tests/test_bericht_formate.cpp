// Cell formatters of the result tables: placeholders before emphasis, the
// slot and ring buffers, the bounded cells, and the column switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "components/reports/bericht_formate.h"

namespace {

std::string Strom_Text(FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

struct Fall {
  double wert;
  unsigned flags;
  const char* erwartet;
};

TEST(Formate, Ergebniswert52FlagsInOrder) {
  const Fall faelle[] = {
      {1.234, 0, " 1.23"},
      {1.234, ZELLE_BETONT, "\316_\316b 1.23\316r"},
      {1.234, ZELLE_BETONT | ZELLE_NICHT_BERECHNET, " ----"},
      {1.234, ZELLE_NICHT_GEFUNDEN | ZELLE_BETONT, " ****"},
      {1.234, ZELLE_NICHT_BERECHNET | ZELLE_NICHT_GEFUNDEN, " ----"},
      {-12.5, 0, "-12.50"},
  };
  for (const Fall& f : faelle) EXPECT_STREQ(Format_Ergebniswert_5_2(f.wert, f.flags, 0), f.erwartet);
}

TEST(Formate, Ergebniswert62BlankBeforePlaceholders) {
  EXPECT_STREQ(Format_Ergebniswert_6_2(3.0, ZELLE_SONDER | ZELLE_NICHT_BERECHNET, 0), "      ");
  EXPECT_STREQ(Format_Ergebniswert_6_2(3.0, ZELLE_NICHT_BERECHNET, 1), "  ----");
  EXPECT_STREQ(Format_Ergebniswert_6_2(3.0, ZELLE_NICHT_GEFUNDEN, 2), "  ****");
  EXPECT_STREQ(Format_Ergebniswert_6_2(3.0, ZELLE_BETONT, 3), "\316_\316b  3.00\316r");
  EXPECT_STREQ(Format_Ergebniswert_6_2(3.0, 0, 3), "  3.00");
  EXPECT_STREQ(Format_Ergebniswert_5_1(12.34, 0, 0), " 12.3");
  EXPECT_STREQ(Format_Ergebniswert_5_1(12.34, ZELLE_BETONT, 1), "\316_\316b 12.3\316r");
}

TEST(Formate, OutOfRangeSlotUsesTheSpareBuffer) {
  const char* spare = Format_Ergebniswert_5_2(1.0, 0, 3);
  const char* sieben = Format_Ergebniswert_5_2(2.0, 0, 7);
  EXPECT_EQ(spare, sieben);
  EXPECT_STREQ(spare, " 2.00");
  const char* s0 = Format_Ergebniswert_5_2(3.0, 0, 0);
  EXPECT_NE(s0, sieben);
  EXPECT_EQ(Format_Ergebniswert_5_Zweiachsig(1.0, 0, 7), Format_Ergebniswert_5_Zweiachsig(1.0, 0, 0));
  EXPECT_EQ(Format_Ergebniswert_6_2(1.0, 0, -1), Format_Ergebniswert_6_2(1.0, 0, 4));
  EXPECT_EQ(Format_Lastfall_Nummer(1, 9), Format_Lastfall_Nummer(1, 3));
}

TEST(Formate, RingOfTenReusesTheFirstBufferInTheEleventhCall) {
  const char* erster = Format_Zahl_7_2(1.0);
  for (int i = 0; i < 9; ++i) EXPECT_NE(Format_Zahl_7_2(2.0 + i), erster);
  EXPECT_EQ(Format_Zahl_7_2(-3.456), erster);
  EXPECT_STREQ(erster, "   -3.46");
  EXPECT_STREQ(Format_Zahl_6_2_Strich(1, 5.0), "  --- ");
  EXPECT_STREQ(Format_Zahl_6_2_Strich(0, 5.0), "  5.00");
}

TEST(Formate, HugeNumbersStayInsideTheirBuffers) {
  // formatNumber_ allows 24 characters beyond the width; a cell holds 19.
  EXPECT_STREQ(Format_Zahl_7_2(1.0e20), " *******");
  EXPECT_STREQ(Format_Ergebniswert_6_2(-1.0e17, 0, 0), "******");
  EXPECT_STREQ(Format_Zahl_7_2(1.0e14), " 100000000000000.00");
  EXPECT_STREQ(Format_Zahl_7_2(1.0e15), " *******");
}

TEST(Formate, LastfallNummer) {
  EXPECT_STREQ(Format_Lastfall_Nummer(-1, 0), "     ");
  EXPECT_STREQ(Format_Lastfall_Nummer(0, 1), "---- ");
  EXPECT_STREQ(Format_Lastfall_Nummer(7, 2), "LF 7 ");
  EXPECT_STREQ(Format_Lastfall_Nummer(12, 2), "LF 12");
  EXPECT_STREQ(Format_Lastfall_Nummer_Zweiachsig(-1, 0), "   ");
  EXPECT_STREQ(Format_Lastfall_Nummer_Zweiachsig(0, 0), " --");
  EXPECT_STREQ(Format_Lastfall_Nummer_Zweiachsig(3, 0), " 3 ");
}

TEST(Formate, ZweiachsigDecimalsAndBold) {
  EXPECT_STREQ(Format_Ergebniswert_5_Zweiachsig(100.0, 0, 0), "100.0");
  EXPECT_STREQ(Format_Ergebniswert_5_Zweiachsig(-100.0, 0, 1), "-100.0");
  EXPECT_STREQ(Format_Ergebniswert_5_Zweiachsig(99.99, 0, 2), "99.99");
  EXPECT_STREQ(Format_Ergebniswert_5_Zweiachsig(-99.99, 0, 2), "-99.99");
  EXPECT_STREQ(Format_Ergebniswert_6_2_Zweiachsig(1.5, ZELLE_SONDER, 0), "\316b  1.50\316r");
  EXPECT_STREQ(Format_Ergebniswert_6_2_Zweiachsig(1.5, ZELLE_SONDER | ZELLE_BETONT, 0),
               "\316_\316b  1.50\316r");
  EXPECT_STREQ(Format_Ergebniswert_6_1_Zweiachsig(1.55, 0, 4), "   1.6");
  EXPECT_STREQ(Format_Anzahl_Oder_Kreuz(3, 1), " x");
  EXPECT_STREQ(Format_Anzahl_Oder_Kreuz(3, 0), " 3");
}

TEST(Formate, Bewehrungstext) {
  EXPECT_STREQ(Format_Bewehrungstext(1, 0, 1, 2.5, 0, ""), "a\316\\sbü\316r = 2.50 cm\316/2\316r/m");
  EXPECT_STREQ(Format_Bewehrungstext(1, 1, 1, 15.0, 2, ""), "\214 10 mm / 15.0 cm");
  EXPECT_STREQ(Format_Bewehrungstext(0, 0, 1, 4.02, 0, "o"), "A\316\\so\316r = 4.0 cm\316/2\316r");
  EXPECT_STREQ(Format_Bewehrungstext(0, 1, 1, 0.5, 0, "0"), "\313\316\\0\316r = 0.50%");
  EXPECT_STREQ(Format_Bewehrungstext(0, 1, 0, 0.5, 0, "0"), "\306\316\\0\316r = 0.50%");
  EXPECT_STREQ(Format_Bewehrungstext(0, 2, 1, 4.0, 6, ""), "4 \214 20 mm");
}

TEST(Formate, ColumnSwitchAlternates) {
  FILE* f = std::tmpfile();
  double rand = 0.3;
  Switch_Tabellenspalte_Einachsig(f, &rand);
  EXPECT_DOUBLE_EQ(rand, 9.0);
  Switch_Tabellenspalte_Einachsig(f, &rand);
  EXPECT_NEAR(rand, 0.3, 1e-12);
  Switch_Tabellenspalte_Zweiachsig(f, &rand);
  EXPECT_STREQ(Strom_Text(f).c_str(),
               "#END_OF_TEXT\n#OLI_MARGINS 1 9.00 0.00\n#OLI_RESTORE_Y 5\n"
               "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
               "#END_OF_TEXT\n#OLI_MARGINS 1 0.30 0.00\n#OLI_YPOS 1 -0.60\n#OLI_STORE_Y 5\n"
               "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
               "#END_OF_TEXT\n#OLI_MARGINS 1 9.00 0.00\n#OLI_RESTORE_Y 1\n"
               "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fclose(f);
}

}  // namespace
