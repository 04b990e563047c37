// The field table of the national-annex material page: it covers the
// page, and every field travels through the defaults, the copy, the
// comparison and the page's text block.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "materials/nad_seiten.h"

namespace {

std::string geschrieben(const NadMaterialseite& s) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_NAD_Materialseite(f, &s), 0);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

int gelesen(const std::string& text, NadMaterialseite* s) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  const int n = Read_NAD_Materialseite(f, s);
  std::fclose(f);
  return n;
}

// The bytes of the page a row stands for.
struct Ablage {
  std::size_t anfang, laenge;
};
Ablage Ablage_von(const NadFeld& f, NadMaterialseite* s) {
  const char* basis = reinterpret_cast<const char*>(s);
  if (f.ganzzahl) return {static_cast<std::size_t>(reinterpret_cast<const char*>(f.ganzzahl(s)) - basis), sizeof(int)};
  return {static_cast<std::size_t>(reinterpret_cast<const char*>(f.zahl(s) + f.index) - basis), sizeof(double)};
}

// Every byte of the page but its class names belongs to exactly one row
// (a repeated row to a field of an earlier one); what is left is padding,
// shorter than a double.  A member without its row would not be copied,
// compared, stored nor given a default.
TEST(NadFelder, CoverTheWholePageButItsClassNames) {
  int anzahl = 0;
  const NadFeld* felder = Get_NAD_Felder(&anzahl);
  ASSERT_GT(anzahl, 0);
  NadMaterialseite s{};
  std::vector<int> belegt(sizeof s, 0);
  for (std::size_t i = 0; i < sizeof s.expositionsklasse; ++i) belegt[offsetof(NadMaterialseite, expositionsklasse) + i] = 2;
  for (std::size_t i = 0; i < sizeof s.rauigkeit; ++i) belegt[offsetof(NadMaterialseite, rauigkeit) + i] = 2;
  for (int r = 0; r < anzahl; ++r) {
    const NadFeld& f = felder[r];
    SCOPED_TRACE(f.name);
    ASSERT_NE(!f.ganzzahl, !f.zahl) << "a row is an int or a double";
    const Ablage a = Ablage_von(f, &s);
    ASSERT_LE(a.anfang + a.laenge, sizeof s);
    for (std::size_t b = a.anfang; b < a.anfang + a.laenge; ++b) {
      if (f.wiederholung) {
        EXPECT_EQ(belegt[b], 1) << "a repeat of no earlier row";
      } else {
        EXPECT_EQ(belegt[b], 0) << "two rows for one field";
        belegt[b] = 1;
      }
    }
  }
  int frei = 0;
  for (int b : belegt) frei += b == 0;
  EXPECT_LT(frei, static_cast<int>(alignof(double))) << "bytes of the page that no row holds";
}

// The rows stand in the order of the block: the versions ascending from the
// first seven lines (0) up to NAD_VERSION, each ending its line.
TEST(NadFelder, RowsInTheOrderOfTheBlock) {
  int anzahl = 0;
  const NadFeld* felder = Get_NAD_Felder(&anzahl);
  int zeilen[NAD_VERSION + 1] = {};
  for (int r = 0; r < anzahl; ++r) {
    SCOPED_TRACE(felder[r].name);
    ASSERT_GE(felder[r].version, 0);
    ASSERT_LE(felder[r].version, NAD_VERSION);
    if (r > 0) {
      EXPECT_LE(felder[r - 1].version, felder[r].version);
    }
    if (r + 1 == anzahl || felder[r + 1].version != felder[r].version) {
      EXPECT_TRUE(felder[r].zeilenende) << "the last item of a version ends its line";
    }
    zeilen[felder[r].version] += felder[r].zeilenende;
  }
  EXPECT_EQ(zeilen[0], 7);
  for (int v = 1; v <= NAD_VERSION; ++v) EXPECT_EQ(zeilen[v], 1) << v;
}

// Each field in turn changed on the EC2 page: the comparison sees it, the
// copy takes it, and the block carries it (with the digits its format
// keeps: the wall minimum arrives with the five decimals of its repeat).
TEST(NadFelder, EveryFieldTravelsThroughCopyCompareAndTheBlock) {
  int anzahl = 0;
  const NadFeld* felder = Get_NAD_Felder(&anzahl);
  for (int r = 0; r < anzahl; ++r) {
    const NadFeld& f = felder[r];
    if (f.wiederholung) continue;
    SCOPED_TRACE(f.name);
    NadMaterialseite a, b, c;
    Init_NAD_Materialseite_EC2(&a);
    Init_NAD_Materialseite_EC2(&b);
    ASSERT_EQ(Compare_NAD_Materialseite(&a, &b), 0);
    if (f.ganzzahl) {
      *f.ganzzahl(&a) = *f.ganzzahl(&a) == 1 ? 2 : 1;  // a mode 1 or 2, the German rule set
    } else {
      const bool wand = &f.zahl(&a)[f.index] == &a.as_min_waende;
      f.zahl(&a)[f.index] = wand ? 0.00125 : 0.25 * (r + 1);
    }
    EXPECT_EQ(Compare_NAD_Materialseite(&a, &b), 1);
    Copy_NAD_Materialseite(&b, &a);
    EXPECT_EQ(Compare_NAD_Materialseite(&a, &b), 0);
    // Read into a page of the other set: every field arrives.
    Init_NAD_Materialseite(Bemessungsnorm::DIN1045_1, &c);
    EXPECT_EQ(gelesen(geschrieben(a), &c), anzahl + 1) << "every row and the count of the extension lines";
    EXPECT_EQ(Compare_NAD_Materialseite(&a, &c), 0) << geschrieben(a);
    if (f.ganzzahl) {
      EXPECT_EQ(*f.ganzzahl(&c), *f.ganzzahl(&a));
    } else {
      EXPECT_DOUBLE_EQ(f.zahl(&c)[f.index], f.zahl(&a)[f.index]);
    }
  }
}

// The defaults of both rule sets stand in the rows, and a page of each
// writes and reads back to the same block.
TEST(NadFelder, DefaultsOfBothRuleSetsRoundTripByteForByte) {
  for (const Bemessungsnorm norm : {Bemessungsnorm::EC2, Bemessungsnorm::DIN1045_1}) {
    SCOPED_TRACE(Norm_Zahl(norm));
    NadMaterialseite s, t;
    Init_NAD_Materialseite(norm, &s);
    int anzahl = 0;
    const NadFeld* felder = Get_NAD_Felder(&anzahl);
    const int satz = norm == Bemessungsnorm::EC2 ? NAD_VORGABE_EC2 : NAD_VORGABE_SONST;
    for (int r = 0; r < anzahl; ++r) {
      const NadFeld& f = felder[r];
      if (f.ganzzahl) {
        EXPECT_EQ(*f.ganzzahl(&s), static_cast<int>(f.vorgabe[satz])) << f.name;
      } else {
        EXPECT_EQ(f.zahl(&s)[f.index], f.vorgabe[satz]) << f.name;
      }
    }
    const std::string text = geschrieben(s);
    Init_NAD_Materialseite_DE(&t);
    gelesen(text, &t);
    EXPECT_EQ(geschrieben(t), text);
  }
}

}  // namespace
