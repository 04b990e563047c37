// Control-word text files: the group reader with its tables, the group
// writers and the circle template.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <string>
#include <vector>

#include "components/polygon/polygon_eingabe.h"
#include "components/polygon/polygon_text.h"
#include "components/polygon/polygon_text_mauerwerk.h"

namespace {

struct Datei {
  FILE* f;
  explicit Datei(const std::string& text) : f(std::tmpfile()) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
  }
  ~Datei() { std::fclose(f); }
  std::string Inhalt() {
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
  }
};

using Werte = std::vector<double>;

// Reads one group of k values per entry with room for n entries.
Werte Gruppe(FILE* f, char buchstabe, int k = 2, int n = 50) {
  std::vector<double> werte(static_cast<size_t>(k) * n, -99.0);
  int anzahl = -1;
  const int r = Read_Steuerwortgruppe(f, werte.data(), k, k * n, buchstabe, &anzahl);
  EXPECT_EQ(r, anzahl > 0 ? 1 : 0);
  werte.resize(static_cast<size_t>(anzahl) * k);
  return werte;
}

TEST(Steuerwort, ValuesAreSplitByBlanksAndCommasAcrossLines) {
  struct Fall {
    const char* text;
    Werte werte;
  };
  const Fall faelle[] = {
      {"#Berandung\n10,0 20,0\n", {10, 0, 20, 0}},            // decimal commas are separators
      {"#Berandung\n10\n20\n", {10, 20}},                       // one entry over two lines
      {"#B\n 1.5  2.25 ,, 3\n\n4\n", {1.5, 2.25, 3, 4}},       // empty values and lines carry nothing
      {"#B\r\n1 2\r\n\r\n3 4\r\n", {1, 2, 3, 4}},               // CR LF line ends
      {"#B\n1 2\n3 4", {1, 2, 3, 4}},                           // a last line without a line end
      {"1 2\n#B\n3 4\n", {3, 4}},                               // lines before any control word
      {"#Bemerkung zum Umriss\n5 6\n", {5, 6}},                 // only the letter counts
      {"#B\n1 2 3\n#A\n7 8\n", {1, 2}},                         // an incomplete entry is dropped
      {"#B\n1 2\n3 x 5 6\n", {1, 2}},                           // no number ends the group
      {"#B\n1 2\n3\t4 5\n", {1, 2, 3, 5}},                      // a tab is no separator
      {"#B\n1 2 inf 3 nan 4\n", {1, 2}},                        // neither is a coordinate
      {"#B\n0.1234567891 123456789\n", {0.1234567891f, 123456789.0f}},  // single precision
      {"#Kommentar\n1 2\n#A\n3 4\n", {}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.text);
    Datei d(c.text);
    EXPECT_EQ(Gruppe(d.f, 'B'), c.werte);
  }
}

TEST(Steuerwort, GroupsOfOneKindAreTakenInFileOrder) {
  Datei d(
      "#Aussparung 1\n1 1\n2 2\n"
      "#Kommentar\nnichts 1 2\n"
      "#Aussparung 2 (zweite)\n3 3\n"
      "#Berandung\n0 0 9 0 9 9\n"
      "#Aussparung 3\n4 4\n");
  EXPECT_EQ(Gruppe(d.f, 'A'), (Werte{1, 1, 2, 2}));
  EXPECT_EQ(Gruppe(d.f, 'A'), (Werte{3, 3}));  // the control word was left for this call
  EXPECT_EQ(Gruppe(d.f, 'A'), (Werte{4, 4}));
  EXPECT_EQ(Gruppe(d.f, 'A'), Werte{});
  // every table starts from the beginning: a boundary after the others
  std::rewind(d.f);
  EXPECT_EQ(Gruppe(d.f, 'B'), (Werte{0, 0, 9, 0, 9, 9}));
}

TEST(Steuerwort, TheCapacityEndsAGroupAndItsRestIsSkipped) {
  std::string text = "#Aussparung 1\n";
  for (int i = 0; i < 51; ++i) text += std::to_string(i) + " " + std::to_string(-i) + "\n";
  text += "#Aussparung 2\n7 8\n";
  Datei d(text);
  double y[POLYGON_MAX_PUNKTE], z[POLYGON_MAX_PUNKTE];
  int n = -1;
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(d.f, y, z, nullptr, 2, &n, POLYGON_PUNKTE_EINGABE, 'A'), 1);
  EXPECT_EQ(n, 50);
  EXPECT_EQ(y[49], 49.0);
  EXPECT_EQ(z[49], -49.0);
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(d.f, y, z, nullptr, 2, &n, POLYGON_PUNKTE_EINGABE, 'A'), 1);
  EXPECT_EQ(n, 1);  // the 51st point was not taken for the next opening
  EXPECT_EQ(y[0], 7.0);
  // a table never takes more than it holds, whatever it is asked for
  std::string lang = "#P\n";
  for (int i = 0; i < 300; ++i) lang += "1 2 3\n";
  Datei p(lang);
  double w[POLYGON_MAX_PUNKTE];
  EXPECT_EQ(Read_Polygontabelle_aus_Datei(p.f, y, z, w, 3, &n, 100000, 'P'), 1);
  EXPECT_EQ(n, POLYGON_MAX_PUNKTE);
  EXPECT_EQ(w[255], 3.0);
}

TEST(Steuerwort, CallsThatCannotReadAnything) {
  Datei d("#S\n1 2 3 4\n");
  double werte[12];
  int n = 5;
  EXPECT_EQ(Read_Steuerwortgruppe(nullptr, werte, 4, 12, 'S', &n), 0);
  EXPECT_EQ(Read_Steuerwortgruppe(d.f, werte, 0, 12, 'S', &n), 0);
  EXPECT_EQ(Read_Steuerwortgruppe(d.f, werte, 7, 12, 'S', &n), 0);
  EXPECT_EQ(n, 5);  // untouched
  EXPECT_EQ(Read_Steuerwortgruppe(d.f, werte, 4, 4, 'S', &n), 0);  // room for fewer than two entries
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Read_Steuerwortgruppe(d.f, werte, 4, 8, 'S', &n), 1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(werte[3], 4.0);
}

TEST(Steuerwort, WrittenGroupsReadBack) {
  Datei d("");
  const double werte[] = {1.5, -2, 3, 4, 5};
  ASSERT_EQ(Write_Steuerwortgruppe(d.f, werte, 5, 'S', 2), 1);
  const double y[] = {1, 2}, z[] = {3, 4}, w[] = {5, 6};
  ASSERT_EQ(Write_Steuerwortgruppe_Spalten(d.f, y, z, w, 3, 2, 'P'), 1);
  ASSERT_EQ(Write_Steuerwortgruppe_Spalten(d.f, y, z, nullptr, 2, 2, 'B'), 1);
  EXPECT_EQ(Write_Steuerwortgruppe(d.f, werte, 5, 'S', 0), 0);
  EXPECT_EQ(Write_Steuerwortgruppe_Spalten(d.f, y, z, w, 4, 2, 'P'), 0);
  EXPECT_EQ(Write_Steuerwortgruppe_Spalten(d.f, y, z, w, 0, 2, 'P'), 0);
  EXPECT_EQ(Write_Steuerwortgruppe_Spalten(d.f, y, nullptr, w, 3, 2, 'P'), 0);
  EXPECT_EQ(Write_Steuerwortgruppe_Spalten(d.f, y, z, w, 3, -1, 'P'), 0);
  EXPECT_EQ(d.Inhalt(),
            "#S\n 1.500000 -2.000000\n 3.000000 4.000000\n 5.000000\n\n"
            "#P\n 1.000000 3.000000 5.000000\n 2.000000 4.000000 6.000000\n\n"
            "#B\n 1.000000 3.000000\n 2.000000 4.000000\n\n");
  std::rewind(d.f);
  EXPECT_EQ(Gruppe(d.f, 'P', 3), (Werte{1, 3, 5, 2, 4, 6}));
  EXPECT_EQ(Gruppe(d.f, 'B'), (Werte{1, 3, 2, 4}));
}

TEST(Steuerwort, CircleTemplates) {
  {
    Datei d("");
    ASSERT_EQ(Write_Kreisring_Vorlage_Datei(d.f, 60, 0, 8, 0, 0, 0), 1);
    const std::string s = d.Inhalt();
    EXPECT_EQ(s.rfind("#Kommentar\n Die Daten sind steuerwortbezogen abzulegen.", 0), 0u);
    EXPECT_NE(s.find(" k\xf6nnen bis zu 6"), std::string::npos);
    EXPECT_NE(s.find(" n\xe4" "chsten Steuerwort gelesen.\n\n#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n"
                     " 60.000000 0.000000\n"),
              std::string::npos);
    EXPECT_EQ(s.find("#Aussparung"), std::string::npos);
    EXPECT_EQ(s.find("#Einzelbewehrungsgruppe 2"), std::string::npos);
    std::rewind(d.f);
    const Werte rand = Gruppe(d.f, 'B', 2, 256);
    ASSERT_EQ(rand.size(), 64u);  // 0 segments give 32
    EXPECT_NEAR(rand[16], 0.0, 1e-5);  // a quarter turn on
    EXPECT_NEAR(rand[17], 60.0, 1e-5);
    std::rewind(d.f);
    const Werte stahl = Gruppe(d.f, 'E', 2, 256);
    ASSERT_EQ(stahl.size(), 64u);
    EXPECT_NEAR(stahl[0], 52.0, 1e-5);
  }
  {
    Datei d("");
    ASSERT_EQ(Write_Kreisring_Vorlage_Datei(d.f, 60, 30, 8, 5, 1, 4), 1);
    const std::string s = d.Inhalt();
    EXPECT_NE(s.find("\n#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n 30.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(s.find("#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n 35.000000 0.000000\n"),
              std::string::npos);
    EXPECT_TRUE(s.ends_with("\n\n"));
    std::rewind(d.f);
    EXPECT_EQ(Gruppe(d.f, 'L').size(), 8u);
    EXPECT_EQ(Gruppe(d.f, 'L').size(), 8u);
  }
}

TEST(MauerwerkText, WrittenReadAndCompleted) {
  MauerwerkRecord r{};
  r.SFK = 5;  // 12
  r.MG = 3;   // III
  r.k0 = 1.0;
  r.gamma_M0 = 1.5;
  r.eta = 0.85;
  Datei d("");
  ASSERT_EQ(Write_Mauerwerk_Text(d.f, &r), 0);
  EXPECT_EQ(d.Inhalt(), " 0\n 5 3\n 1.000000 1.500000 0.000000 0.850000 0.000000 0.000000 0.000000\n");
  std::rewind(d.f);
  MauerwerkRecord g;
  g.Steinart = 3;  // blanked before reading
  ASSERT_EQ(Read_Mauerwerk_Text(d.f, &g), 0);
  EXPECT_EQ(g.Steinart, 0);
  EXPECT_EQ(g.SFK, 5);
  EXPECT_EQ(g.MG, 3);
  EXPECT_DOUBLE_EQ(g.f_k, Get_Mauerwerksdruckfestigkeit(5, 3));  // missing: from the table
  EXPECT_DOUBLE_EQ(g.gamma_M, 1.5);
  EXPECT_DOUBLE_EQ(g.f_d, 0.85 * g.f_k / 1.5);
  // a newer version, an index outside its table, a short record
  for (const char* text : {" 1\n 5 3\n 1 1.5 0 0.85 0 0 0\n", " 0\n 12 3\n 1 1.5 0 0.85 0 0 0\n",
                           " 0\n 5 3\n 1 1.5 0 0.85 0 0\n", " 0\n 5\n"}) {
    SCOPED_TRACE(text);
    Datei kaputt(text);
    EXPECT_EQ(Read_Mauerwerk_Text(kaputt.f, &g), 1);
  }
  EXPECT_EQ(Write_Mauerwerk_Text(nullptr, &r), 1);
  EXPECT_EQ(Read_Mauerwerk_Text(d.f, nullptr), 1);
}

// Numbers beyond single precision or double, with the floating-point traps
// armed as the programs run: a control-word group ends at them, and a
// masonry text (in double) is refused beyond double, without a trap ("%f" of
// "1e39" and "%lf" of "1e309" trapped inside the conversion).
TEST(Steuerwort, NumbersBeyondTheirPrecisionEndTheGroupWithoutATrap) {
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_DIVBYZERO | FE_OVERFLOW);
  for (const char* wort : {"1e39", "-1e39", "1e309", "-1e309"}) {
    SCOPED_TRACE(wort);
    Datei d(std::string("#B\n1 2\n3 ") + wort + "\n");
    EXPECT_EQ(Gruppe(d.f, 'B'), (Werte{1, 2}));
    if (std::string(wort).find("e309") == std::string::npos) continue;
    Datei m(std::string(" 0\n 5 3\n 1 1.5 ") + wort + " 0.85 0 0 0\n");
    MauerwerkRecord g;
    EXPECT_EQ(Read_Mauerwerk_Text(m.f, &g), 1);
  }
  // The largest number single precision holds is taken.
  Datei d("#B\n3.4e38 -3.4e38\n");
  EXPECT_EQ(Gruppe(d.f, 'B'), (Werte{3.4e38f, -3.4e38f}));
  fedisableexcept(FE_DIVBYZERO | FE_OVERFLOW);
}

}  // namespace
