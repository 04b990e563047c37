// Compact result tables of the biaxial component: a real design of a
// rectangle written per run mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/reports/zweiachsig_ergebnistabellen.h"
#include "design/tests/zweiachsig_hilfe.h"
#include "frame/orvi.h"

namespace {

std::string Tabellen(const BauteilZweiachsig* b, int breite = 80) {
  char* puffer = nullptr;
  size_t laenge = 0;
  FILE* f = open_memstream(&puffer, &laenge);
  Write_Ergebnistabellen_Zweiachsig(f, b, breite);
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
  // A group takes 12 characters and two blanks before the next: (80 - 2) /
  // 14 = 5 fit a line of 80, (30 - 2) / 14 = 2 one of 30.
  const std::string schmal = Tabellen(t.b, 30);
  const size_t a = schmal.find(" \316bBewehrungsgruppen\n0 0 -1 -1\n");
  ASSERT_NE(a, std::string::npos) << schmal;
  const std::string gruppen = schmal.substr(a, schmal.find("#END_OF_TEXT", a) - a);
  size_t laengste = 0;
  for (size_t p = 0, q; (q = gruppen.find('\n', p)) != std::string::npos; p = q + 1)
    laengste = std::max(laengste, q - p);
  EXPECT_LE(laengste, 30u) << gruppen;
  EXPECT_NE(gruppen.find("E2"), std::string::npos);
}

TEST(ZweiachsigErgebnistabellen, RunModesOneToThreeAndUnknownModes) {
  Orvi_Test_Reset_();
  zw_test::Bauteil t;
  t.Rechteck(60, 30, 5);
  t.b->parameter.rechenmodus = 1;
  t.Zeile(1.0, -500, 120, 40);
  t.b->ergebnisse[0].Sicherheitsfaktor = 1.75;
  t.b->ergebnisse[0].Dehnung_c2 = -3.5;
  t.b->ergebnisse[0].Winkel = 18.25;
  std::string s = Tabellen(t.b);
  EXPECT_NE(s.find("Sicherheitsnachweis"), std::string::npos);
  EXPECT_NE(s.find("  1 -500.00  120.00   40.00   1.75\n"), std::string::npos) << s;
  t.b->ergebnisse[0].Status = EZ_SICHERHEIT_ZU_KLEIN;
  EXPECT_NE(Tabellen(t.b).find("   1.75 *\n"), std::string::npos) << "a row not carried out is starred";
  t.b->parameter.rechenmodus = 2;
  s = Tabellen(t.b);
  EXPECT_NE(s.find("Dehnungszustand\n1 1 -1 -1 1 -1 -1 24 26 -1\n2.5\n"), std::string::npos) << s;
  EXPECT_NE(s.find("   -3.50"), std::string::npos);
  EXPECT_NE(s.find("   18.25 *\n"), std::string::npos);
  t.b->parameter.rechenmodus = 3;
  t.b->summen[ZW_SUMME_N] = -1234.5;
  s = Tabellen(t.b);
  EXPECT_NE(s.find("N\316\\Rd\316r\316b = -1234.50 kN"), std::string::npos) << s;
  t.b->parameter.rechenmodus = 7;
  EXPECT_EQ(Tabellen(t.b), "");
  Write_Ergebnistabellen_Zweiachsig(nullptr, t.b, 80);  // nothing, no crash
  EXPECT_EQ(Tabellen(nullptr), "");
}
