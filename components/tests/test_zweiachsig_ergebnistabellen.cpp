// Compact result tables of the biaxial component: a real design of a
// rectangle written per run mode, and the results-list run with its lists
// deleted afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/zweiachsig_ergebnistabellen.h"
#include "design/tests/zweiachsig_hilfe.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"

namespace {

std::string Tabellen(const BauteilZweiachsig* b) {
  char* puffer = nullptr;
  size_t laenge = 0;
  FILE* f = open_memstream(&puffer, &laenge);
  Write_Ergebnistabellen_Zweiachsig(f, b, 80);
  std::fclose(f);
  std::string s(puffer, laenge);
  std::free(puffer);
  return s;
}

}  // namespace

TEST(ZweiachsigErgebnistabellen, BendingTableShowsEachRowsTotalAndTheGroups) {
  Orvi_Test_Reset_();
  zw_test::Bauteil t;
  t.Rechteck(60, 30, 5);
  t.Zeile(1.0, -500, 120, 40);
  t.Zeile(1.0, -200, 0, 0);
  ASSERT_EQ(t.Rechnen(), 0) << t.text;
  const std::string s = Tabellen(t.b);
  EXPECT_EQ(s.rfind("#SHOWTABLE\n0 1 0\n \316bBiegebemessung\n1 1 -1 -1 1 -1 -1 24 26 -1\n2.5 24.5\n", 0), 0u) << s;
  // Row 1 with its forces and the sum of the four group areas.
  char zeile[120];
  std::snprintf(zeile, sizeof zeile, "  1  1.00 -500.00  120.00   40.00 %7.2f\n", t.Summe(0));
  EXPECT_NE(s.find(zeile), std::string::npos) << s;
  EXPECT_NE(s.find(" \316bBewehrungsgruppen\n"), std::string::npos);
  char gruppe[40];
  std::snprintf(gruppe, sizeof gruppe, " E1  %7.2f", t.b->max_as_gruppe[0]);
  EXPECT_NE(s.find(gruppe), std::string::npos) << s;
  EXPECT_NE(s.find("E4"), std::string::npos);
  EXPECT_NE(s.find("Nachweis nicht geführt !"), std::string::npos);
  // No shear design: no shear summary.
  EXPECT_EQ(s.find("Schubbemessung"), std::string::npos);
}

TEST(ZweiachsigErgebnistabellen, RunModesOneToThreeAndUnknownModes) {
  Orvi_Test_Reset_();
  zw_test::Bauteil t;
  t.Rechteck(60, 30, 5);
  t.b->parameter.rechenmodus = 1;
  t.b->ergebnisse = nullptr;
  t.Zeile(1.0, -500, 120, 40);
  t.b->ergebnisse[0].Sicherheitsfaktor = 1.75;
  t.b->ergebnisse[0].Dehnung_c2 = -3.5;
  t.b->ergebnisse[0].Winkel = 18.25;
  std::string s = Tabellen(t.b);
  EXPECT_NE(s.find("Sicherheitsnachweis"), std::string::npos);
  EXPECT_NE(s.find("  1 -500.00  120.00   40.00   1.75\n"), std::string::npos) << s;
  t.b->parameter.rechenmodus = 2;
  s = Tabellen(t.b);
  EXPECT_NE(s.find("Dehnungszustand\n1 1 -1 -1 1 -1 -1 24 26 -1\n2.5\n"), std::string::npos) << s;
  EXPECT_NE(s.find("   -3.50"), std::string::npos);
  EXPECT_NE(s.find("   18.25\n"), std::string::npos);
  t.b->parameter.rechenmodus = 3;
  t.b->summen[ZW_SUMME_N] = -1234.5;
  s = Tabellen(t.b);
  EXPECT_NE(s.find("N\316\\Rd\316r\316b = -1234.50 kN"), std::string::npos) << s;
  t.b->parameter.rechenmodus = 7;
  EXPECT_EQ(Tabellen(t.b), "");
}
