// The reinforcement drawing of the load introduction: the bar groups of the
// web and the plate, and the drawing's edge cases on its graphic blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/orvi.h"
#include "lasteinleitung_hilfe.h"
#include "special/lasteinleitung_bemessung.h"
#include "special/lasteinleitung_zeichnung.h"

using lasteinleitung_test::Bauteil;
using lasteinleitung_test::Anzahl;
using lasteinleitung_test::Ausgabe;

namespace {

std::string Zeichnung(BauteilLasteinleitung* b)
{
  (void)Calc_Bemessung_Lasteinleitung(b, nullptr);
  return Ausgabe([&](FILE* f) { Draw_Bewehrung_Lasteinleitung(f, b); });
}

}  // namespace

// Web: k1 = (n+1)/2 from the middle, k2 = 0.1 n from the zone start, the
// rest from the reference length back.  Plate: k1 = 0.6 (n+1), raised when
// the rest is odd, lowered by 2 when it takes all bars (20 bars: 0.6 * 21 =
// 12.6 -> 12, rest 8, k2 = 4, k3 = 4).
TEST(LasteinleitungStabgruppen, WebAndPlateGroups)
{
  const struct {
    int n;
    int steg[3];
    int platte[3];
  } Faelle[] = {{4, {2, 0, 2}, {2, 1, 1}}, {7, {4, 0, 3}, {5, 1, 1}}, {10, {5, 1, 4}, {6, 2, 2}},
                {20, {10, 2, 8}, {12, 4, 4}}};
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.n);
    double pos[40];
    int g[3];
    Calc_Stabpositionen_Steg(0.2, 0.4, 1.2, f.n, pos, g);
    EXPECT_EQ(g[0], f.steg[0]);
    EXPECT_EQ(g[1], f.steg[1]);
    EXPECT_EQ(g[2], f.steg[2]);
    // Group 1 from the middle of the zone to u + 1.5 t, group 3 from r back
    // to it: the first group's last bar and the third group's end meet.
    EXPECT_NEAR(pos[0], 0.4, 1e-12);
    EXPECT_NEAR(pos[g[0] - 1], 0.2 + 1.5 * 0.4, 1e-12);
    EXPECT_NEAR(pos[g[0] + g[1]], 1.2, 1e-12);
    Calc_Stabpositionen_Platte(0.1, 0.3, 3.0, f.n, pos, g);
    EXPECT_EQ(g[0], f.platte[0]);
    EXPECT_EQ(g[1], f.platte[1]);
    EXPECT_EQ(g[2], f.platte[2]);
    EXPECT_NEAR(pos[0], 0.1 + 0.15, 1e-12);
    EXPECT_NEAR(pos[g[0] + g[1]], 0.1 + 0.6, 1e-12);
  }
  // One to three bars.
  double pos[3];
  int g[3];
  Calc_Stabpositionen_Steg(0.2, 0.4, 1.2, 1, pos, g);
  EXPECT_NEAR(pos[0], 0.6, 1e-12);
  Calc_Stabpositionen_Steg(0.2, 0.4, 1.2, 3, pos, g);
  EXPECT_NEAR(pos[0], 0.9, 1e-12);
  EXPECT_NEAR(pos[1], 0.4, 1e-12);
  EXPECT_NEAR(pos[2], 0.6, 1e-12);
  Calc_Stabpositionen_Platte(0.1, 0.3, 3.0, 3, pos, g);
  EXPECT_NEAR(pos[0], (1.5 + 0.4) / 2.0, 1e-12);
  EXPECT_EQ(g[0], 0);
}

TEST(LasteinleitungZeichnung, EdgeCasesOnTheGraphicBlocks)
{
  Orvi_Test_Reset_();
  Bauteil b;
  GewaehlteBewehrungSonderbauteil& g = b->gewaehlt;
  g.rows[REIHE_A_SV] = {4, 3};
  g.rows[REIHE_A_SH] = {0, 3};  // no bars, no text, no dimension
  g.rows[REIHE_A_SP] = {5, 2};
  g.rows[REIHE_A_SU] = {3, 1};  // variant 1: never drawn
  g.scale = 50;
  std::string t = Zeichnung(b.get());
  EXPECT_EQ(Anzahl(t, "#SHOWGRAFIC"), 2u);
  EXPECT_NE(t.find("Maßstab 1 : 50"), std::string::npos);
  EXPECT_EQ(Anzahl(t, "\2564\21412\257"), 1u) << t;  // A_s,v text once
  EXPECT_EQ(Anzahl(t, "\2565\21410\257"), 2u) << t;  // A_s,P above and below
  EXPECT_EQ(Anzahl(t, "\2563\2148\257"), 0u) << t;
  EXPECT_EQ(Anzahl(t, "\2560\21412\257"), 0u) << t;
  EXPECT_NE(t.find(" 18 8 "), std::string::npos) << t;
  EXPECT_EQ(Anzahl(t, " 18 4 "), 1u) << t;
  b->variante = LASTEINLEITUNG_VARIANTE_2;
  t = Zeichnung(b.get());
  EXPECT_NE(t.find(" 18 12 "), std::string::npos) << t;
  EXPECT_EQ(Anzahl(t, " 18 4 "), 2u) << t;
  EXPECT_EQ(Anzahl(t, "\2563\2148\257"), 2u) << t;
}

// A load group wider than the web: the clearances stay 0 and the
// horizontal stirrups lie on the web faces, not outside them.
TEST(LasteinleitungZeichnung, WideLoadGroupKeepsTheStirrupsInTheWeb)
{
  Orvi_Test_Reset_();
  Bauteil b;
  b->geometrie.B = 200.0;
  b->gewaehlt.rows[REIHE_A_SH] = {2, 3};
  b->gewaehlt.rows[REIHE_A_SV] = {0, 3};
  b->gewaehlt.rows[REIHE_A_SP] = {0, 3};
  b->gewaehlt.scale = 100;
  const std::string t = Zeichnung(b.get());
  // Scale 1 : 100 (1 cm per m), F = 0.75 m: the web runs from x0 + bK =
  // 0.75 + 0.65 = 1.40 to 3.10.
  const size_t p = t.find(" 5 0.012000\n");
  ASSERT_NE(p, std::string::npos) << t;
  const std::string stuecke = t.substr(p, 200);
  EXPECT_NE(stuecke.find(" 1  1.400000 "), std::string::npos) << stuecke;
  EXPECT_EQ(stuecke.find(" 1  1.3"), std::string::npos) << stuecke;
}
