// The document of the load introduction: golden documents of both variants
// with printout and drawing (hand checks beside), the failure document after
// a good design, the body's edge cases and the printout rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"
#include "graphics/grafik_writer.h"
#include "lasteinleitung_hilfe.h"
#include "special/lasteinleitung_bemessung.h"
#include "special/lasteinleitung_bericht.h"
#include "special/lasteinleitung_gewaehlt.h"
#include "special/lasteinleitung_lauf.h"
#include "testhilfen/golden.h"

using lasteinleitung_test::Bauteil;
using lasteinleitung_test::Anzahl;
using lasteinleitung_test::Ausgabe;

namespace {

const std::string Daten = std::string(DREVO_SOURCE_DIR) + "/special/tests/daten/";

class LasteinleitungBericht : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Orvi_Test_Reset_();
    // The plot file's ids run on over a program run; the golden files start from the first ids.
    grafik.plot.entity_counter = 1;
    grafik.plot.point_counter = 1;
    char muster[] = "/tmp/lasteinleitung_pos_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    const std::string id = ordner + "/B1";
    Build_Prozessdateien(id.c_str(), 1, 1);
    Set_Bauteil_Prefix(id.c_str());
  }
  void TearDown() override { std::system(("rm -rf '" + ordner + "'").c_str()); }
  std::string Dokument() const { return golden::Lies(ordner + "/B1_01.OLI"); }
  std::string Plotdatei() const { return golden::Lies(prozessdateien.spfName); }
  void Vergleiche(const std::string& text, const std::string& name)
  {
    EXPECT_TRUE(golden::Vergleiche_Datei(text, Daten + name));
  }
  std::string ordner;
};

std::string Rumpf(BauteilLasteinleitung* b)
{
  (void)Calc_Bemessung_Lasteinleitung(b, nullptr);
  return Ausgabe([&](FILE* f) { Write_Berichtsrumpf_Lasteinleitung(f, b); });
}

std::string Ausdruck(BauteilLasteinleitung* b)
{
  return Ausgabe([&](FILE* f) { Print_Gewaehlte_Bewehrung_Lasteinleitung(f, b); });
}

}  // namespace

// The default member (variant 1, DIN 1045 (7.88)): by hand the single load
// gives Z_v = 1271 * 0.20286 = 257.8 kN at s_0 = 0.15 m, s_m - s_0 = 0.354 -
// 0.1525 = 0.20 m; the load group Z_v = 475.8 kN.  The governing A_s,v is
// the group's.
TEST_F(LasteinleitungBericht, BodyOfTheDefaults)
{
  Bauteil b;
  const std::string t = Rumpf(b.get());
  EXPECT_EQ(t.rfind(" \316b\316_Variante 1\316r (Lehrbuch Massivbau, T.2)\n \316bQuerschnitt\n"
                    "  Höhen  : d = 120.0 cm   d\316\\1\316r = 25.0 cm\n"
                    "  Breiten: b\316\\K\316r = 65.0 cm   b\316\\1\316r = 170.0 cm   l = 65.0 cm\n",
                    0),
            0u)
      << t;
  EXPECT_NE(t.find(" \316bEinleitungsfläche und Größe der Einzellast\n"
                   "  b = 25.0 cm  h = 25.0 cm  e = 55.0 cm   v = 1271.0 kN\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("  vertikal  : Zugkraft Z\316\\v\316r = 257.8 kN \210 A\316\\s,v\316r = "), std::string::npos) << t;
  EXPECT_NE(t.find("              \314=0 bei s\316\\0,v\316r = 0.15 m    \314\316\\max\316r bei s\316\\m,v\316r = 0.20 m\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("  vertikal  : Zugkraft Z\316\\v\316r = 475.8 kN"), std::string::npos) << t;
  EXPECT_NE(t.find("  (h\316\\v\316r=0.52m)  \314=0 bei s\316\\0,P\316r = "), std::string::npos) << t;
  EXPECT_NE(t.find("  (H\316\\v\316r=0.47m)  \314=0 bei s\316\\0,P\316r = "), std::string::npos) << t;
  EXPECT_EQ(t.find("Z\316\\u\316r"), std::string::npos) << t;
  EXPECT_EQ(t.find("A\316\\s,u"), std::string::npos) << t;
  char erf[200];
  std::snprintf(erf, sizeof erf, "   \316b\210   A\316\\s,v\316r \316b= %.1f cm\316/2\316r", b->ergebnis.A_sv_V);
  EXPECT_NE(t.find(erf), std::string::npos) << t;
}

// v = 0: no single-load design, the governing areas are the group's; no
// plate: no plate lines and A_s,P 0.0; variant 2 with the newer codes: Ed
// subscripts and the edge tension.
TEST_F(LasteinleitungBericht, BodyEdgeCases)
{
  {
    Bauteil b;
    b->belastung.v = 0.0;
    b->geometrie.d1 = 0.0;
    const std::string t = Rumpf(b.get());
    EXPECT_NE(t.find(" \316bBemessung der Einzellast\n  nicht erforderlich, v = 0\n \316bBemessung der Lastgruppe\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("Platte    :"), std::string::npos) << t;
    EXPECT_NE(t.find("\316bA\316\\s,P\316r \316b= 0.0 cm\316/2\n"), std::string::npos) << t;
  }
  {
    Bauteil b;
    b->variante = LASTEINLEITUNG_VARIANTE_2;
    b->material.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
    ASSERT_EQ(Calc_Material_Kennwerte(&b->material), 0);
    b->belastung.V = 0.0;
    const std::string t = Rumpf(b.get());
    EXPECT_NE(t.find(" \316b\316_Variante 2\316r"), std::string::npos) << t;
    EXPECT_NE(t.find(" \316bEinleitungsfläche und Bemessungsgröße der Lastgruppe\n"), std::string::npos) << t;
    EXPECT_NE(t.find("   V\316\\Ed\316r = 0.0 kN\n"), std::string::npos) << t;
    EXPECT_NE(t.find("  nicht erforderlich, V = 0\n"), std::string::npos) << t;
    EXPECT_NE(t.find("       \316bA\316\\s,u\316r \316b= 0.0 cm\316/2\316r\n"), std::string::npos) << t;
  }
}

// The printout: 2-legged rows with the group label once, the plate rows in
// the " 2x" form, A_s,u only in variant 2, the note always.
TEST_F(LasteinleitungBericht, PrintoutRows)
{
  Bauteil b;
  b->variante = LASTEINLEITUNG_VARIANTE_2;
  (void)Calc_Bemessung_Lasteinleitung(b.get(), nullptr);
  GewaehlteBewehrungSonderbauteil& g = b->gewaehlt;
  g.printChosen = 1;
  g.rows[REIHE_A_SV] = {10, 3};  // 10 x 2 legs 12 mm: 2 x 11.31 = 22.6 cm²
  g.rows[REIHE_A_SH] = {1, 0};   // far too little
  g.rows[REIHE_A_SP] = {0, 2};   // not printed
  g.rows[REIHE_A_SU] = {3, 1};
  std::string t = Ausdruck(b.get());
  char zeile[300];
  const double erf_v = Get_Erforderlich_Lasteinleitung(b.get(), REIHE_A_SV);
  std::snprintf(zeile, sizeof zeile,
                " \316{\316R1280} Steg:   A\316\\s,v\316r:  10 \214 12 = 2x11.3 = %s22.6 cm\316/2\316r %s %.2lf cm\316/2\316r \n",
                22.6 >= erf_v ? "\316u" : "", 22.62 >= erf_v ? ">" : "<", erf_v);
  EXPECT_NE(t.find(zeile), std::string::npos) << t;
  EXPECT_NE(t.find(" \316{\316R1280}         A\316\\s,h\316r:  1 \214 6 = 2x0.3 = 0.6 cm\316/2\316r < "), std::string::npos)
      << t;
  EXPECT_EQ(t.find("A\316\\s,P"), std::string::npos) << t;
  EXPECT_NE(t.find(" \316{\316R1280} Platte: A\316\\s,u\316r:  2x3 \214 8 = "), std::string::npos) << t;
  EXPECT_NE(t.find(" \316{\316R1280} !  Sämtliche Bewehrung 2-schnittig  ! \n"), std::string::npos) << t;
  b->variante = LASTEINLEITUNG_VARIANTE_1;
  t = Ausdruck(b.get());
  EXPECT_EQ(t.find("A\316\\s,u"), std::string::npos) << t;
  // Text mode: the lines only.
  g.maskMode = 0;
  g.lineCount = 1;
  std::strcpy(g.lines[0], "frei");
  t = Ausdruck(b.get());
  EXPECT_NE(t.find(" \316{\316R1280} frei \n"), std::string::npos) << t;
  EXPECT_EQ(t.find("2-schnittig"), std::string::npos) << t;
}

// A failed design after a good one: the body ends after the input echo, the
// failure note follows, the material tables show the steel only, and the
// concrete grade is 0 afterwards.
TEST_F(LasteinleitungBericht, FailedDocumentShowsNoEarlierValue)
{
  BauteilLasteinleitung* b = Get_Bauteil_Lasteinleitung();
  ASSERT_EQ(Init_Lasteinleitung(b), 0);
  ASSERT_EQ(Check_Lasteinleitung_Daten(b), 0);
  ASSERT_EQ(Write_Bericht_Lasteinleitung(b, 0), 0);
  const std::string gut = Dokument();
  EXPECT_NE(gut.find("Zugkraft"), std::string::npos) << gut;
  b->geometrie.d1 = 150.0;
  ASSERT_EQ(Write_Bericht_Lasteinleitung(b, 0), 0);
  const std::string t = Dokument();
  EXPECT_EQ(t.find("Zugkraft"), std::string::npos) << t;
  EXPECT_EQ(t.find("Erforderliche Bewehrung"), std::string::npos) << t;
  EXPECT_NE(t.find("Der Nachweis kann nicht geführt werden"), std::string::npos) << t;
  EXPECT_NE(t.find(" Höhe d1 > d !"), std::string::npos) << t;
  EXPECT_NE(t.find("Materialdaten"), std::string::npos) << t;
  EXPECT_EQ(b->material.Betoneintraege[0].Guete, 0);
  for (const std::string& d : {gut, t}) {
    EXPECT_EQ(Anzahl(d, "Beton"), 0u) << d;
    EXPECT_EQ(Anzahl(d, "\316\\c\316r"), 0u) << d;
  }
  Free_Lasteinleitung(b);
}

// Golden documents with printout and both drawings: variant 1 of the
// defaults and variant 2 with A_s,u, and the plot file of variant 2.  By hand
// (variant 2): W = 0.65 + 1.70 + 0.65 + 1.70 + 0.65 = 5.35 m, extents 5.35 +
// 1.70 and 1.20 m give 1 : 75 (7.05 m in 12.25 cm needs 1 : 57.6, the next
// listed scale); F = 0.75 cm / (4/3 cm/m) = 0.5625 m.
TEST_F(LasteinleitungBericht, GoldenDocuments)
{
  BauteilLasteinleitung* b = Get_Bauteil_Lasteinleitung();
  ASSERT_EQ(Init_Lasteinleitung(b), 0);
  ASSERT_EQ(Check_Lasteinleitung_Daten(b), 0);
  GewaehlteBewehrungSonderbauteil& g = b->gewaehlt;
  g.printChosen = 1, g.appendDrawing = 1;
  g.rows[REIHE_A_SV] = {10, 6};
  g.rows[REIHE_A_SH] = {12, 6};
  g.rows[REIHE_A_SP] = {7, 5};
  g.rows[REIHE_A_SU] = {4, 3};
  ASSERT_EQ(Write_Bericht_Lasteinleitung(b, 0), 0);
  Vergleiche(Dokument(), "lasteinleitung_variante1.OLI");
  b->variante = LASTEINLEITUNG_VARIANTE_2;
  ASSERT_EQ(Write_Bericht_Lasteinleitung(b, 0), 0);
  Vergleiche(Dokument(), "lasteinleitung_variante2.OLI");
  // The drawing's own plot head: seven pens, three fillings, two coordinate
  // systems (the cross-section above the plate).
  const std::string plot = Plotdatei();
  EXPECT_NE(plot.find("-pens 7\n 0  0.180000 0\n"), std::string::npos) << plot;
  EXPECT_EQ(plot.find(" 7  0.180000 1\n"), std::string::npos) << plot;
  EXPECT_NE(plot.find("-fillings 3\n"), std::string::npos) << plot;
  EXPECT_NE(plot.find("-coordinates 2\n 0 \2561:75\257 75 0 0.0 "), std::string::npos) << plot;
  EXPECT_EQ(Anzahl(plot, "-setcoorsys 0\n"), 1u);
  EXPECT_EQ(Anzahl(plot, "-setcoorsys 1\n"), 1u);
  EXPECT_NE(plot.rfind("*EOI\n\n"), std::string::npos);
  Vergleiche(plot, "lasteinleitung_variante2.SPF");
  Free_Lasteinleitung(b);
}

// The chosen-reinforcement sheet finds every row of variant 2 on the
// defaults of DIN 1045 (7.88), and the printout shows all four.  Required
// (the larger of single load and group, A_s = 17.5 Z / 220): A_s,v = 17.5
// 661.78/220 = 52.64, A_s,h = 65.74, A_s,P = 17.5 311.22/220 = 24.76,
// A_s,u = 0.2 of that = 4.95 cm².  Default bars 12, 12, 10, 8 mm: 52.64/1.131
// = 46.5 -> 47 legs, even 48: 24 bars (54.3 cm²); 65.74/1.131 = 58.1 -> 60:
// 30 (67.9); 24.76/0.785 = 31.5 -> 32: 16 (25.1); 4.95/0.503 = 9.8 -> 10: 5
// (5.0).  In variant 1 the edge row is inactive and never printed.
TEST_F(LasteinleitungBericht, ChosenSheetFindsEveryRowAndThePrintoutShowsThem)
{
  Bauteil b;
  b->variante = LASTEINLEITUNG_VARIANTE_2;
  ASSERT_EQ(Calc_Bemessung_Lasteinleitung(b.get(), nullptr), 0);
  GewaehlteBewehrungSonderbauteil& g = b->gewaehlt;
  g.printChosen = 1;
  Orvi_Test_Set_Script_("press 36\n");
  ASSERT_EQ(Edit_Gewaehlte_Bewehrung_Lasteinleitung(b.get()), 1) << Orvi_Test_Transcript_();
  const struct {
    int reihe, anzahl, dm;
    const char* blatt;
    const char* druck;
  } Reihen[] = {
      {REIHE_A_SV, 24, 3, "= 54.3 cm\375 > 52.6 cm\375",
       " \316{\316R1280} Steg:   A\316\\s,v\316r:  24 \214 12 = 2x27.1 = \316u54.3 cm\316/2\316r > 52.64 cm\316/2\316r \n"},
      {REIHE_A_SH, 30, 3, "= 67.9 cm\375 > 65.7 cm\375",
       " \316{\316R1280}         A\316\\s,h\316r:  30 \214 12 = 2x33.9 = \316u67.9 cm\316/2\316r > 65.74 cm\316/2\316r \n"},
      {REIHE_A_SP, 16, 2, "= 25.1 cm\375 > 24.8 cm\375",
       " \316{\316R1280} Platte: A\316\\s,P\316r:  2x16 \214 10 = \316u25.1 cm\316/2\316r > 24.76 cm\316/2\316r \n"},
      {REIHE_A_SU, 5, 1, "= 5.0 cm\375 > 5.0 cm\375",
       " \316{\316R1280}         A\316\\s,u\316r:  2x5 \214 8 = \316u5.0 cm\316/2\316r > 4.95 cm\316/2\316r \n"},
  };
  const std::string blatt = Orvi_Test_Transcript_();
  EXPECT_NE(blatt.find("code=306 active"), std::string::npos) << blatt;
  const std::string druck = Ausdruck(b.get());
  for (const auto& R : Reihen) {
    SCOPED_TRACE(R.reihe);
    EXPECT_EQ(g.rows[R.reihe].countOrSpacing, R.anzahl);
    EXPECT_EQ(g.rows[R.reihe].diameterIndex, R.dm);
    EXPECT_NE(blatt.find(R.blatt), std::string::npos) << blatt;
    EXPECT_NE(druck.find(R.druck), std::string::npos) << druck;
  }
  // Variant 1: the edge row is inactive on the sheet and keeps its count.
  b->variante = LASTEINLEITUNG_VARIANTE_1;
  ASSERT_EQ(Calc_Bemessung_Lasteinleitung(b.get(), nullptr), 0);
  Orvi_Test_Reset_();
  Orvi_Test_Set_Script_("press 36\n");
  ASSERT_EQ(Edit_Gewaehlte_Bewehrung_Lasteinleitung(b.get()), 1);
  EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("code=306 inactive"), std::string::npos) << Orvi_Test_Transcript_();
  EXPECT_EQ(g.rows[REIHE_A_SU].countOrSpacing, 5);
  EXPECT_EQ(Ausdruck(b.get()).find("A\316\\s,u"), std::string::npos);
}
