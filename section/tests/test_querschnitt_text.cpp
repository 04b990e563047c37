/*
 * Checks the text form of a cross-section model by writing models to a temporary file, reading
 * text back and comparing strings, fields and failures. One helper writes a model and returns the
 * bytes, another turns a string into a model or null, and a third builds a sample model whose
 * numbering the expected text relies on. The text holds a header, then nodes, edges, material
 * lines and groups, each block led by its count. Later blocks refer to earlier elements by
 * internal number, so that order matters.
 */
#include "section/querschnitt_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

std::string schreibe(const Querschnitt* q) {
  FILE* f = tmpfile();
  EXPECT_EQ(Write_Querschnitt(f, q), 1);
  std::string s;
  rewind(f);
  // c is an int so that EOF stays distinct from a byte of value 0xFF; the names are framed by
  // bytes above 0x7F.
  for (int c; (c = fgetc(f)) != EOF;) s += (char)c;
  fclose(f);
  return s;
}

// Returns null when the reader refuses the text; otherwise the caller frees the model.
Querschnitt* lies(const std::string& text) {
  FILE* f = tmpfile();
  fputs(text.c_str(), f);
  rewind(f);
  Querschnitt* q = Read_Querschnitt(f);
  fclose(f);
  return q;
}

// A model with every group kind and an own line.
Querschnitt* beispiel() {
  Querschnitt* q = Create_Querschnitt(3, 0);
  Querschnittsknoten* n[4];
  // 0.123456789 has more digits than the text keeps, which makes the rounding to 0.123457 visible.
  double yz[4][2] = {{0, 0}, {0.123456789, 0}, {0.3, 0.5}, {0, 0.5}};
  for (int i = 0; i < 4; ++i) {
    n[i] = Create_Querschnittsknoten(10 + i, yz[i][0], yz[i][1]);
    Add_Querschnittsknoten(q, n[i]);
  }
  Querschnittskante* e[4];
  for (int i = 0; i < 4; ++i) {
    // The modulo closes the outline: edge 3 runs from the last node back to the first. Only edge 2
    // has a nonzero last argument, and it alone is written with kind 1 instead of 0.
    e[i] = Create_Querschnittskante(20 + i, n[i], n[(i + 1) % 4], i == 2 ? -0.05 : 0.0);
    Add_Querschnittskante(q, e[i]);
  }
  Spannungsdehnungslinie* beton = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie_Bibliothek("B25"));
  Add_Spannungsdehnungslinie(q, beton);
  double p[10] = {435000, 435000, -2.175, 2.175, 25, 0, 1, 0.05, 0, 0};
  Spannungsdehnungslinie* stahl = Create_Spannungsdehnungslinie(7, 2, "BSt 500 eigen", p);
  Add_Spannungsdehnungslinie(q, stahl);
  Querschnittsgruppe* fl = Create_Querschnittsflaeche(1, beton);
  for (Querschnittskante* k : e) Add_Querschnittsflaeche_Kante(fl, k);
  Add_Querschnittsgruppe(q, fl);
  Querschnittsgruppe* pg = Create_Punktgruppe(2, stahl);
  Add_Punktgruppe_Punkt(pg, n[0], 0.000314);
  Add_Querschnittsgruppe(q, pg);
  Querschnittsgruppe* kr = Create_Querschnittskreis(3, beton, n[3], -0.1);
  Add_Querschnittsgruppe(q, kr);
  Querschnittsgruppe* lg = Create_Liniengruppe(4, stahl);
  Add_Liniengruppe_Linie(lg, e[1], 0.002);
  Add_Querschnittsgruppe(q, lg);
  return q;
}

TEST(QuerschnittText, WritesTheExactText) {
  Querschnitt* q = beispiel();
  const std::string erwartet =
      "Q 3 0\n4\nN 10 1\n0 0\nN 11 2\n0.123457 0\nN 12 3\n0.3 0.5\nN 13 4\n0 0.5\n"
      "4\nE 20 5\n0 1 2 0\nE 21 6\n0 2 3 0\nE 22 7\n1 3 4 -0.05\nE 23 8\n0 4 1 0\n"
      "2\nM -25 9\n32769 \xae" "B25\xaf\nM 7 10\n2 \xae" "BSt 500 eigen\xaf\n 435000 435000 -2.175 2.175 25 0 1 0.05 0 0\n"
      "4\nG 1 11\n1 9\n4\n5\n6\n7\n8\nG 2 12\n0 10\n1\n1 0.000314\nG 3 13\n2 9\n4 -0.1\nG 4 14\n3 10\n1\n6 0.002\n";
  EXPECT_EQ(schreibe(q), erwartet);
  Free_Querschnitt(q);
}

TEST(QuerschnittText, ReadBackKeepsNumbersAndReferences) {
  Querschnitt* q = beispiel();
  std::string text = schreibe(q);
  Querschnitt* r = lies(text);
  ASSERT_NE(r, nullptr);
  // Rounding happens only in the first writing, so a second pass must reproduce the text exactly.
  EXPECT_EQ(schreibe(r), text);
  EXPECT_EQ(r->hoechste_nummer, 14);
  EXPECT_NEAR(Get_Querschnittsknoten(r, 1)->y, 0.123457, 1e-15);
  EXPECT_EQ(Get_Querschnittsknoten(r, 0)->kopf.referenzen, 3);  // two edges and a bar
  // The text stores only type word and name for B25, so this value has to come from the library on
  // reading.
  EXPECT_EQ(Get_Spannungsdehnungslinie(r, 0)->parameter[P_BETA_D], 17500);
  EXPECT_EQ(Get_Querschnittskante(r, 2)->art, 1);
  Free_Querschnitt(q);
  Free_Querschnitt(r);
}

TEST(QuerschnittText, EmptyModelAndHeaderNumbers) {
  Querschnitt* q = Create_Querschnitt(0, 0);
  EXPECT_EQ(schreibe(q), "Q 0 0\n0\n0\n0\n0\n");
  Free_Querschnitt(q);
  q = lies("Q 5 9 0 0 0 0");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->kopf.benutzernummer, 5);
  EXPECT_EQ(q->kopf.interne_nummer, 9);
  // The header's own 9 does not count towards the highest element number.
  EXPECT_EQ(q->hoechste_nummer, 0);
  Free_Querschnitt(q);
}

TEST(QuerschnittText, LineNamesAndTypeWords) {
  // Kept in a named string because the table below stores only its c_str() pointer.
  const std::string lang = "Q 1 1 0 0 1 M -1 2 1 \xae" + std::string(150, 'x') + "\xaf 1 2 3 4 5 6 7 8 9 10 0";
  struct { const char* text; bool gelingt; double betaD; } faelle[] = {
      {"Q 1 1 0 0 1 M -1 2 32769 \xae" "B25\xaf 0", true, 17500},
      {"Q 1 1 0 0 1 M -1 2 0x8001 \xae" "B25\xaf 0", true, 17500},
      {"Q 1 1 0 0 1 M -1 2 32769 \xae" "B26\xaf 0", false, 0},
      {"Q 1 1 0 0 1 M -1 2 1 \xae\xaf 1 2 3 4 5 6 7 8 9 10 0", false, 0},
      {"Q 1 1 0 0 1 M -1 2 1 \xae???\xaf 1 2 3 4 5 6 7 8 9 10 0", true, 1},
      {"Q 1 1 0 0 1 M -1 2 1 \xae" "A\xaf 1 2 3 4 5 6 7 8 9 0", false, 0},
      {lang.c_str(), false, 0},
      {"X 1 1 0 0 0 0", false, 0},
  };
  for (auto f : faelle) {
    Querschnitt* q = lies(f.text);
    EXPECT_EQ(q != nullptr, f.gelingt) << f.text;
    if (q) {
      EXPECT_EQ(Get_Spannungsdehnungslinie(q, 0)->parameter[P_BETA_D], f.betaD);
    }
    // Also reached with null after a refused read.
    Free_Querschnitt(q);
  }
  // A line without a name is written as "???".
  double p[10] = {};
  Querschnitt* q = Create_Querschnitt(0, 0);
  Add_Spannungsdehnungslinie(q, Create_Spannungsdehnungslinie(1, 1, nullptr, p));
  EXPECT_NE(schreibe(q).find("1 \xae???\xaf\n 0 0 0 0 0 0 0 0 0 0\n"), std::string::npos);
  Free_Querschnitt(q);
}

TEST(QuerschnittText, DanglingReferencesFailTheRead) {
  // References are matched by element type too: in the second case number 1 exists, but it belongs
  // to a node, not a line.
  const char* faelle[] = {
      "Q 1 1 1 N 1 1 0 0 1 E 1 2 0 1 5 0 0 0",              // edge to a missing node
      "Q 1 1 1 N 1 1 0 0 0 0 1 G 1 2 0 1 1",                // group with a missing line
      "Q 1 1 0 0 1 M 1 1 32769 \xae" "B25\xaf 1 G 1 2 0 1 1 7 0.1",  // bar at a missing node
      "Q 1 1 0 0 1 M 1 1 32769 \xae" "B25\xaf 1 G 1 2 9 1",          // unknown group kind
      "Q 1 1 2 N 1 1 0",                                      // cut short
  };
  for (const char* t : faelle) EXPECT_EQ(lies(t), nullptr) << t;
}

// Numbers the text cannot hold: a node numbered INT_MAX left no number for
// the next element (the fuzz target found it: the count of the next
// number overflowed), numbers beyond int and reals beyond double.
TEST(QuerschnittText, HostileNumbersFailTheRead) {
  const char* faelle[] = {
      "Q 1 9 5\nN 1 3\n0 0\nN 2 4\n0.4 0\nN 3 6\n0.4 0.6\nN 4 2147483647\n0.1 0.1\nN 5 0\n0 0.2\n0 0 0\n",
      "Q 1 1 4294967297 N 1 1 0 0 0 0 0",  // a count of 1 after wrapping
      "Q 1 1 1 N 1 1 1e309 0 0 0 0",
      "Q 1 1 1 N 1 1 0 nan 0 0 0",
  };
  for (const char* t : faelle) EXPECT_EQ(lies(t), nullptr) << t;
  // The same model with room for the fifth number is read.
  std::string passt = faelle[0];
  // The fourth node now has INT_MAX - 1, so the fifth, written with number 0, is given INT_MAX,
  // the last int available.
  passt.replace(passt.find("2147483647"), 10, "2147483646");
  Querschnitt* q = lies(passt.c_str());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(Get_Querschnittsknoten(q, 4)->kopf.interne_nummer, INT_MAX);
  Free_Querschnitt(q);
}

}  // namespace
