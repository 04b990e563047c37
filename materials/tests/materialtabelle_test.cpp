// The material tables of the result document.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "materials/materialtabelle.h"
#include "materials/tests/record_helfer.h"

namespace {

// Captures the table as one string. dritte is the grade number of an extra steel row, with -1 for
// none; a nonzero zwei adds the second steel entry as its own row; variante picks the columns of
// the concrete table.
std::string tabelle(const MaterialRecord* m, int dritte, int zwei, int variante) {
  FILE* f = std::tmpfile();
  Print_Materialtabelle(f, m, dritte, zwei, variante);
  // A stream opened for update needs a repositioning call between writing and reading; this one
  // also takes the read back to the first byte.
  std::rewind(f);
  std::string text;
  // c is an int so that EOF stays distinct from a byte of value 255; the tables hold many bytes
  // above 127.
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// Plain substring search. The expected parts therefore carry their own newlines where a match has
// to start or end at a line boundary.
bool enthaelt(const std::string& text, const std::string& teil) {
  return text.find(teil) != std::string::npos;
}

using Tabelle = Record;

TEST_F(Tabelle, Ec2Bemessungswerte) {
  setze(EC2, 9, 4, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  // Spacing and directives count here, as the whole output is compared. In the legend blocks the
  // third number after #SHOWTABLE equals the text lines that follow: 4 for concrete, 3 for steel.
  // E_cm is 22000 * 3.8^0.3 = 32836.6 and f_ctm is 0.3 * 30^(2/3) = 2.90.
  const std::string erwartet = std::string() +
      "#OLI_RESERVE 3.50\n#OLI_STORE_Y 8\n"
      "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n9.5\n"
      " Beton      f\316\\ck\316r   \272\316\\c\316r   \276\316\\c2\316r   \276\316\\c2u\316r   n\316\\c\316r "
      "    E\316\\cm\316r    f\316\\ctm\316r \n"
      "           MN/m\316/2\316r  -     \211     \211     -     MN/m\316/2\316r   MN/m\316/2\316r\n"
      "  C30/37   30.0 1.000 -2.00 -3.50  2.00  32836.6  2.90\n"
      "#END_OF_TEXT\n#OLI_YPOS 1 -0.50\n"
      "#SHOWTABLE\n0 0 4\n"
      "  Bemessungswert der Zylinderdruckfestigkeit f\316\\cd\316r = \272\316\\c\316r f\316\\ck\316r / \300\316\\c\316r\n"
      "  Dehnung beim Erreichen der Festigkeitsgrenze \276\316\\c2\316r,  Bruchdehnung \276\316\\c2u\316r\n"
      "  Betonspannungen \314\316\\c\316r = f\316\\cd\316r (1-(1-\276\316\\c\316r/\276\316\\c2\316r)\316/n\316r) für "
      "0\362\276\316\\c\316r>\276\316\\c2\316r  und  \314\316\\c\316r = f\316\\cd\316r für "
      "\276\316\\c2\316r\362\276\316\\c\316r>\276\316\\c2u\316r\n"
      "  Elastizitätsmodul E\316\\cm\316r, Mittelwert der zentrischen Zugfestigkeit f\316\\ctm\316r\n"
      "0 0 -1 -1\n#END_OF_TEXT\n"
      "#OLI_MARGINS 65537 -0.40 0.00\n#OLI_RESTORE_Y 8\n#OLI_MARGINS 65537 10.50 0.00\n"
      "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n"
      "  Bewehrung     f\316\\yk\316r    f\316\\tk\316r   \276\316\\su\316r     E\316\\s\316r\n"
      "               MN/m\316/2\316r  MN/m\316/2\316r   \211     MN/m\316/2\316r\n"
      "  BSt 500 (B)  500.0  525.0 25.00 200000.0\n"
      "#END_OF_TEXT\n#OLI_YPOS 1 -0.50\n"
      "#SHOWTABLE\n0 0 3\n"
      "  Bemessungswert der Streckgrenze f\316\\yd\316r = f\316\\yk\316r / \300\316\\s\316r\n"
      "  Bemessungswert der Zugfestigkeit f\316\\td\316r = f\316\\tk\316r / \300\316\\s\316r\n"
      "  Stahlbruchdehnung \276\316\\su\316r, Elastizitätsmodul E\316\\s\316r\n"
      "0 0 -1 -1\n#END_OF_TEXT\n"
      "#OLI_MARGINS 65537 -10.00 0.00\n#OLI_YPOS 4 0.00\n#OLI_MARGINS 65537 0.00 0.00\n";
  EXPECT_EQ(tabelle(&m, -1, 0, MATERIALTABELLE_BEMESSUNG), erwartet);
}

// No entry holds grade 0; the extra row comes from the dritte argument alone.
TEST_F(Tabelle, AltnormMitDritterGuete) {
  setze(DIN88, 1, 2, 1, 1);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  const std::string text = tabelle(&m, 0, 0, 0);
  EXPECT_TRUE(enthaelt(text, "\n5.5\n Beton   \273\316\\WN\316r    \273\316\\R\316r    \276\316\\b1\316r     n       E\316\\b\316r\n"));
  // The old code prints the design value 17.5 directly, with no column for alpha or a mean
  // strength.
  EXPECT_TRUE(enthaelt(text, "\n  B25   25.0   17.5 -2.00    2.00  30000.0\n"));
  EXPECT_TRUE(enthaelt(text, "  Würfeldruckfestigkeit \273\316\\WN\316r,"));
  // Running the match on to #END_OF_TEXT pins the extra grade as the last row, below the entry of
  // the record.
  EXPECT_TRUE(enthaelt(text, "\n  BSt 500      500.0 210000.0\n  BSt 220/340  220.0 210000.0\n#END_OF_TEXT\n"));
  EXPECT_TRUE(enthaelt(text, "#SHOWTABLE\n0 0 2\n  Streckgrenze der Bewehrung \273\316\\S\316r\n"));
}

TEST_F(Tabelle, LeichtbetonOenormUndMittelwerte) {
  setze(DIN1045_1, 9, 3, 1.5, 1.15);
  // A density of 1800 makes the entry lightweight during completion, which brings the density
  // column and the LC name into the table.
  b().Rohdichte = 1800;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  std::string text = tabelle(&m, -1, 0, MATERIALTABELLE_BEMESSUNG);
  EXPECT_TRUE(enthaelt(text, "   n\316\\c\316r   \313\316\\c\316r     E\316\\cm\316r"));
  EXPECT_TRUE(enthaelt(text, "\n  LC30/33  30.0 0.850"));
  EXPECT_TRUE(enthaelt(text, " 1800"));
  EXPECT_TRUE(enthaelt(text, "kg/m\316/3\316r  MN/m"));
  EXPECT_TRUE(enthaelt(text, ", Rohdichte \313\316\\c\316r\n"));

  setze(OENORM, 23, 7, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  text = tabelle(&m, -1, 0, MATERIALTABELLE_BEMESSUNG);
  EXPECT_TRUE(enthaelt(text, "f\316\\ck\316r   \326\316\\d\316r   "));
  // Under ÖNORM the shear value 0.260 stands where the other codes print alpha. The formula in the
  // legend drops alpha too, and the shear line raises the legend to 5 lines.
  EXPECT_TRUE(enthaelt(text, "\n  Ö-B30    22.5 0.260"));
  EXPECT_TRUE(enthaelt(text, "#SHOWTABLE\n0 0 5\n  Bemessungswert der Zylinderdruckfestigkeit f\316\\cd\316r = "
                             "f\316\\ck\316r / \300"));
  EXPECT_TRUE(enthaelt(text, "  Rechenwert der Schubspannungen \326\316\\d\316r\n"));

  setze(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  text = tabelle(&m, -1, 0, MATERIALTABELLE_MITTEL);
  // The mean value variant prints f_cm = 30 + 8 = 38.0 in place of the alpha column.
  EXPECT_TRUE(enthaelt(text, "\n  C30/37   30.0  38.0 -2.00 -3.50  2.00  32836.6  2.90\n"));
  EXPECT_TRUE(enthaelt(text, "  Charakteristische Druckfestigkeit f\316\\ck\316r, Mittelwert"));
}

TEST_F(Tabelle, ZweiReihenFreierStahlUndHinweise) {
  setze(EC2, 9, 9, 1.5, 1.15);
  Set_Material_Werte(&m, 1, 0, 550, 600, 0, 30, 195000, 0, 0);
  // Has to follow setze, which gives both steel entries the same grade, and precede the
  // completion, which fills in the values of grade 5.
  s(1).Guete = 5;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  std::string text = tabelle(&m, 6, 1, 0);
  // The strain column shows the eps_uk of 30 given above, not the much smaller design strain
  // eps_su. The mark for the bottom row appears only when two rows are printed.
  EXPECT_TRUE(enthaelt(text, "\n  frei \316T(unten)\316r 550.0  600.0 30.00 195000.0\n"));
  // The strain is that of a linear line up to the design strength: 1000 * 435 / 60000 = 7.25 per
  // mille.
  EXPECT_TRUE(enthaelt(text, "\n  ComBAR GFK   870.0  870.0  7.25  60000.0\n"));
  EXPECT_TRUE(enthaelt(text, "\n  Gitterträger 420.0  420.0 25.00 200000.0\n"));
  EXPECT_TRUE(enthaelt(text, "#OLI_YPOS 1 -0.60\n#SHOWTABLE\n0 0 1\n ComBAR GFK: Bewehrung aus glasfaserverstärktem"));
  EXPECT_TRUE(enthaelt(text, "#OLI_YPOS 1 -0.60\n#SHOWTABLE\n0 0 1\n Gitterträger: Synonym für Bewehrung mit f\316\\yk\316r = 420"));
  // A single row leaves the second entry out, and a third grade outside
  // the table prints nothing.
  text = tabelle(&m, 9, 0, 0);
  EXPECT_FALSE(enthaelt(text, "ComBAR GFK   870.0"));
  EXPECT_TRUE(enthaelt(text, "\n  frei         550.0"));
  // The note depends on the grades in the record, not on the printed rows, so it stays although
  // the row of the second entry is gone.
  EXPECT_TRUE(enthaelt(text, " ComBAR GFK: Bewehrung"));
  EXPECT_FALSE(enthaelt(text, "Gitterträger"));
  // A free steel in the second row is marked as the top one.
  setze(EC2, 9, 3, 1.5, 1.15);
  Set_Material_Werte(&m, 1, 1, 550, 600, 0, 30, 195000, 0, 0);
  // Only the second entry becomes free steel; the completion then keeps the values set for it
  // above.
  s(1).Guete = 9;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  // One more blank than after the longer bottom mark keeps the numbers aligned.
  EXPECT_TRUE(enthaelt(tabelle(&m, -1, 1, 0), "\n  frei \316T(oben)\316r  550.0"));
}

// Each result is six characters wide, so the column keeps its width whether it shows a word,
// dashes or a number. The value 100 already counts as a stress block, not just the 10000 used for
// free concrete.
TEST(FormatExponent, BlockStrichUndZahl) {
  EXPECT_STREQ(Format_Exponent_n(10000), " Block");
  EXPECT_STREQ(Format_Exponent_n(100), " Block");
  EXPECT_STREQ(Format_Exponent_n(-1), "  --- ");
  EXPECT_STREQ(Format_Exponent_n(2), "  2.00");
  EXPECT_STREQ(Format_Exponent_n(1.59), "  1.59");
}

}  // namespace
