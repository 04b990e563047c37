// The load-introduction design: the coefficient tables at their edges, the
// defaults by hand, both variants, the checks of the dimensions and loads,
// and the reset of the results of a failed design.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/orvi.h"
#include "lasteinleitung_hilfe.h"
#include "special/lasteinleitung_bemessung.h"

using lasteinleitung_test::Bauteil;
using lasteinleitung_test::Lies_Alles;

namespace {

class LasteinleitungBemessung : public ::testing::Test {
 protected:
  void SetUp() override
  {
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\nok\nok\n");
  }
};

// Runs the design with an error list and returns the list's text.
std::string Bemesse(BauteilLasteinleitung* b, int* ergebnis)
{
  FILE* liste = std::tmpfile();
  *ergebnis = Calc_Bemessung_Lasteinleitung(b, liste);
  std::string text = Lies_Alles(liste);
  std::fclose(liste);
  return text;
}

}  // namespace

// The tables at r = 0, inside, between two rows, at the last row and beyond
// it (which once read past the tables); a negative ratio takes the first row.
TEST(Spaltzugbeiwert, TableEdgesAndInterpolation)
{
  const struct {
    double r, T_Z, T_0, T_m;
  } Faelle[] = {
      {0.0, 0.3, 0.0, 0.1},       {0.5, 0.125, 0.22, 0.425}, {0.55, 0.1075, 0.225, 0.4325},
      {1.0, 0.0, 0.245, 0.5},     {1.3, 0.0, 0.245, 0.5},    {1e9, 0.0, 0.245, 0.5},
      {-0.2, 0.3, 0.0, 0.1},      {0.05, 0.275, 0.0375, 0.175},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.r);
    EXPECT_NEAR(Get_Spaltzugbeiwert(f.r, SPALTZUG_KRAFT), f.T_Z, 1e-12);
    EXPECT_NEAR(Get_Spaltzugbeiwert(f.r, SPALTZUG_NULLPUNKT), f.T_0, 1e-12);
    EXPECT_NEAR(Get_Spaltzugbeiwert(f.r, SPALTZUG_MAXIMUM), f.T_m, 1e-12);
  }
}

// Defaults (variant 1, DIN 1045 (7.88), steel grade 0):
//   hv = 1.20 - 0.25/2 - 0.55 = 0.525 m, h_e = 2 hv = 1.05 m < d;
//   Hv = 1.20 - 0.125 - 0.60 = 0.475 m, H_e = 0.95 m;
//   single load vertical r = 0.25/1.05 = 0.2381: T_Z = 0.22 - 0.045*0.381 = 0.20286,
//   Z = 1271*0.20286 = 257.8 kN, s_0 = 1.05*(0.13 + 0.04*0.381) = 0.1525 m,
//   s_m = 1.05*(0.32 + 0.045*0.381) = 0.354 m;
//   load group vertical R = 0.55/0.95 = 0.5789: T_Z = 0.125 - 0.035*0.789 = 0.09737,
//   Z = 4887*0.09737 = 475.8 kN;
//   plate b_P = 0.65 + 1.70 + 0.65 = 3.00 m, A_P = 0.75 m², A_w = 1.70*0.95 = 1.615 m²,
//   share 0.75/2.365; single r = 0.25/3 = 0.0833: T_Z = 0.25 + 0.05*(1-0.833)= 0.2583;
//   A_s = 17.5 Z / f_yd (gamma 1.75 of the service loads).
TEST_F(LasteinleitungBemessung, DefaultsByHand)
{
  Bauteil b;
  int r = -1;
  EXPECT_EQ(Bemesse(b.get(), &r), "");
  ASSERT_EQ(r, 0);
  const LasteinleitungErgebnis& e = b->ergebnis;
  EXPECT_FALSE(e.fehlgeschlagen);
  EXPECT_NEAR(e.hv, 0.525, 1e-12);
  EXPECT_NEAR(e.Hv, 0.475, 1e-12);
  EXPECT_NEAR(e.vertikal_v.r, 0.25 / 1.05, 1e-12);
  EXPECT_NEAR(e.vertikal_v.Z, 257.8, 0.05);
  EXPECT_NEAR(e.vertikal_v.s_0, 0.1525, 1e-4);
  EXPECT_NEAR(e.vertikal_v.s_m, 0.354, 1e-4);
  EXPECT_NEAR(e.vertikal_V.r, 0.55 / 0.95, 1e-12);
  EXPECT_NEAR(e.vertikal_V.Z, 475.8, 0.05);
  EXPECT_NEAR(e.A_P, 0.75, 1e-12);
  EXPECT_NEAR(e.A_w, 1.615, 1e-12);
  EXPECT_NEAR(e.A_tot, 2.365, 1e-12);
  EXPECT_NEAR(e.horizontal_v.r, 0.25 / 1.70, 1e-12);
  EXPECT_NEAR(e.horizontal_v.s_0, 1.70 * Get_Spaltzugbeiwert(0.25 / 1.70, SPALTZUG_NULLPUNKT), 1e-12);
  EXPECT_NEAR(e.platte_v.r, 0.25 / 3.0, 1e-12);
  EXPECT_NEAR(e.platte_v.Z, 1271.0 * (0.25 + 0.05 * (1.0 - 0.25 / 0.3)) * 0.75 / 2.365, 1e-9);
  const double f = b->material.Stahleintraege[0].f_yd;
  ASSERT_GT(f, 0.0);
  EXPECT_NEAR(e.A_sv_v, 17.5 * e.vertikal_v.Z / f, 1e-9);
  EXPECT_NEAR(e.A_sP_V, 17.5 * e.platte_V.Z / f, 1e-9);
  // Variant 1 has no edge tension.
  EXPECT_EQ(e.Z_u, 0.0);
  EXPECT_EQ(e.A_su, 0.0);
}

// Variant 2: the vertical reference is d for both loads, the plate reaches
// to the middle of the inner plate, A_tot counts both halves, and the edge
// tension is a fifth of the plate force of the load group.  The newer codes
// take the loads as design values (factor 1.0).
TEST_F(LasteinleitungBemessung, VariantTwoWithEdgeTensionInTheNewerCodes)
{
  Bauteil b;
  b->variante = LASTEINLEITUNG_VARIANTE_2;
  b->material.Normfamilie = 1;
  ASSERT_EQ(Calc_Material_Kennwerte(&b->material), 0);
  int r = -1;
  Bemesse(b.get(), &r);
  ASSERT_EQ(r, 0);
  const LasteinleitungErgebnis& e = b->ergebnis;
  const double b_P = 0.65 + 1.70 + 0.325;
  EXPECT_NEAR(e.vertikal_v.r, 0.25 / 1.20, 1e-12);
  EXPECT_NEAR(e.vertikal_V.s_m, 1.20 * Get_Spaltzugbeiwert(0.55 / 1.20, SPALTZUG_MAXIMUM), 1e-12);
  EXPECT_NEAR(e.A_P, 0.25 * b_P, 1e-12);
  EXPECT_NEAR(e.A_tot, 2.0 * (0.25 * b_P + 1.615), 1e-12);
  const double anteil = 0.25 * b_P / (0.25 * b_P + 1.615);
  EXPECT_NEAR(e.platte_V.Z, 4887.0 * Get_Spaltzugbeiwert(0.55 / b_P, SPALTZUG_KRAFT) * anteil, 1e-9);
  EXPECT_NEAR(e.Z_u, 0.2 * e.platte_V.Z, 1e-12);
  const double f = b->material.Stahleintraege[0].f_yd;
  EXPECT_NEAR(e.A_su, 10.0 * e.Z_u / f, 1e-9);
  EXPECT_NEAR(e.A_sh_V, 10.0 * e.horizontal_V.Z / f, 1e-9);
}

// Without a plate the plate forces vanish; a load as wide as the web gives
// no horizontal force.
TEST_F(LasteinleitungBemessung, NoPlateAndFullWidthLoad)
{
  Bauteil b;
  b->geometrie.d1 = 0.0;
  b->geometrie.B = 170.0;
  int r = -1;
  Bemesse(b.get(), &r);
  ASSERT_EQ(r, 0);
  EXPECT_EQ(b->ergebnis.A_P, 0.0);
  EXPECT_EQ(b->ergebnis.platte_v.Z, 0.0);
  EXPECT_EQ(b->ergebnis.platte_V.Z, 0.0);
  EXPECT_EQ(b->ergebnis.horizontal_V.Z, 0.0);
  EXPECT_NEAR(b->ergebnis.horizontal_V.s_0, 0.245 * 1.70, 1e-12);
  EXPECT_NEAR(b->ergebnis.horizontal_V.s_m, 0.5 * 1.70, 1e-12);
}

// The checks on the lengths in m with the bound 0.1 cm, every failure in
// the list in order; the plate thicker than the member and negative loads
// are refused, a load of 0 passes.
TEST_F(LasteinleitungBemessung, ChecksOfDimensionsAndLoads)
{
  const struct {
    const char* name;
    void (*aendern)(BauteilLasteinleitung*);
    const char* liste;
  } Faelle[] = {
      {"d 0.05 cm", [](BauteilLasteinleitung* b) { b->geometrie.d = 0.05; },
       "  Höhe d \363 0 !\n  Höhe hv \363 0 !\n  Höhe Hv \363 0 !\n"},
      // d passes its own check; the plate of 25 cm no longer fits.
      {"d 0.5 cm", [](BauteilLasteinleitung* b) { b->geometrie.d = 0.5; },
       "  Höhe d1 > d !\n  Höhe hv \363 0 !\n  Höhe Hv \363 0 !\n"},
      {"d1 > d", [](BauteilLasteinleitung* b) { b->geometrie.d1 = 130.0; }, "  Höhe d1 > d !\n  Höhe hv \363 0 !\n  Höhe Hv \363 0 !\n"},
      {"d1 = d keeps the check", [](BauteilLasteinleitung* b) { b->geometrie.d1 = 120.0; b->geometrie.e = b->geometrie.E = 10.0; }, ""},
      {"d1 negative", [](BauteilLasteinleitung* b) { b->geometrie.d1 = -1.0; }, "  Höhe d1 < 0 !\n"},
      {"bK negative", [](BauteilLasteinleitung* b) { b->geometrie.bK = -1.0; }, "  Breite bk < 0 !\n"},
      {"b1 0", [](BauteilLasteinleitung* b) { b->geometrie.b1 = 0.05; }, "  Breite b1 \363 0 !\n"},
      {"l negative", [](BauteilLasteinleitung* b) { b->geometrie.l = -1.0; }, "  Länge l < 0 !\n"},
      {"load group",
       [](BauteilLasteinleitung* b) { b->geometrie.B = b->geometrie.H = b->geometrie.E = 0.0; },
       "  Breite B \363 0 !\n  Höhe H \363 0 !\n  Abstand E \363 0 !\n"},
      {"single load",
       [](BauteilLasteinleitung* b) { b->geometrie.b = b->geometrie.h = 0.0; b->geometrie.e = 0.05; },
       "  Breite b \363 0 !\n  Höhe h \363 0 !\n  Abstand e \363 0 !\n"},
      {"e too large", [](BauteilLasteinleitung* b) { b->geometrie.e = 110.0; }, "  Höhe hv \363 0 !\n"},
      {"v negative", [](BauteilLasteinleitung* b) { b->belastung.v = -1.0; }, "  Einzellast v < 0 !\n"},
      {"V negative", [](BauteilLasteinleitung* b) { b->belastung.V = -0.5; }, "  Lastgruppe V < 0 !\n"},
      {"loads 0", [](BauteilLasteinleitung* b) { b->belastung.v = b->belastung.V = 0.0; }, ""},
      {"small lengths to 0", [](BauteilLasteinleitung* b) { b->geometrie.bK = b->geometrie.l = 0.05; }, ""},
  };
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.name);
    Bauteil b;
    f.aendern(b.get());
    int r = -1;
    EXPECT_EQ(Bemesse(b.get(), &r), f.liste);
    EXPECT_EQ(r, f.liste[0] ? 1 : 0);
    EXPECT_EQ(b->ergebnis.fehlgeschlagen, f.liste[0] != '\0');
  }
}

// A failed design after a good one leaves no result of the earlier geometry.
TEST_F(LasteinleitungBemessung, FailedDesignResetsTheResults)
{
  Bauteil b;
  int r = -1;
  Bemesse(b.get(), &r);
  ASSERT_EQ(r, 0);
  ASSERT_GT(b->ergebnis.A_sv_V, 0.0);
  b->geometrie.d1 = 200.0;
  Bemesse(b.get(), &r);
  EXPECT_EQ(r, 1);
  const LasteinleitungErgebnis& e = b->ergebnis;
  EXPECT_TRUE(e.fehlgeschlagen);
  for (double w : {e.A_P, e.A_w, e.A_tot, e.hv, e.vertikal_v.Z, e.vertikal_V.Z, e.platte_V.Z, e.A_sv_v, e.A_sv_V,
                   e.A_sh_V, e.A_sP_V, e.A_su})
    EXPECT_EQ(w, 0.0);
  // A good design afterwards clears the mark.
  b->geometrie.d1 = 25.0;
  Bemesse(b.get(), &r);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(b->ergebnis.fehlgeschlagen);
}

// EN 1992-1-1 is designed to DIN 1045-1: one message, then a DIN 1045-1
// record.
TEST_F(LasteinleitungBemessung, EuropeanCodeRedirectedToDin10451Once)
{
  Bauteil b;
  b->material.Normfamilie = 1;
  b->material.EC2 = 1;
  ASSERT_EQ(Calc_Material_Kennwerte(&b->material), 0);
  int r = -1;
  Bemesse(b.get(), &r);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(b->material.EC2, 0);
  Bemesse(b.get(), &r);
  const std::string t = Orvi_Test_Transcript_();
  size_t n = 0;
  for (size_t p = 0; (p = t.find("Bemessung erfolgt nach DIN 1045-1 !", p)) != std::string::npos; ++p) ++n;
  EXPECT_EQ(n, 1u) << t;
}
