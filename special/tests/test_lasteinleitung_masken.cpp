// The geometry and load sheets of the load introduction, driven by a
// script: variant list and picture, absolute values of typed lengths,
// cancel, and the load sheet in both code families.
#include <gtest/gtest.h>

#include <string>

#include "frame/orvi.h"
#include "lasteinleitung_hilfe.h"
#include "special/lasteinleitung_masken.h"

using lasteinleitung_test::Bauteil;

namespace {

std::string Protokoll() { return Orvi_Test_Transcript_(); }

}  // namespace

// A record of variant 2 opens with "Variante 2" and its picture; choosing
// "Variante 1" redraws the picture, a negative length is stored positive.
TEST(LasteinleitungMasken, GeometrySheetVariantPictureAndAbsoluteLengths)
{
  Orvi_Test_Reset_();
  Bauteil b;
  b->variante = LASTEINLEITUNG_VARIANTE_2;
  Orvi_Test_Set_Script_("choose #45 0\nset #46 -130\nset #56 -45\npress 67\n");
  ASSERT_EQ(Edit_Geometrie_Lasteinleitung(b.get()), 1);
  EXPECT_NE(Protokoll().find("#45 list code=1 active value=\"Variante 2\""), std::string::npos) << Protokoll();
  const std::string bilder = Orvi_Test_Draw_Log_(0);
  const size_t erstes = bilder.find("zrv_104.bmp"), zweites = bilder.find("zrv_204.bmp");
  EXPECT_NE(erstes, std::string::npos) << bilder;
  EXPECT_NE(zweites, std::string::npos) << bilder;
  EXPECT_LT(erstes, zweites) << bilder;
  EXPECT_EQ(b->variante, LASTEINLEITUNG_VARIANTE_1);
  EXPECT_EQ(b->geometrie.d, 130.0);
  EXPECT_EQ(b->geometrie.e, 45.0);
  EXPECT_EQ(b->geometrie.b1, 170.0);

  Orvi_Test_Reset_();
  Orvi_Test_Set_Script_("set #46 10\npress 66\n");
  EXPECT_EQ(Edit_Geometrie_Lasteinleitung(b.get()), 0);
  EXPECT_EQ(b->geometrie.d, 130.0);
}

// The old code family: heading with "G" and no "Ed" subscripts; the newer
// one: "Bemessungsg" and "Ed"; cancel keeps the loads.
TEST(LasteinleitungMasken, LoadSheetInBothCodeFamilies)
{
  Orvi_Test_Reset_();
  Bauteil b;
  Orvi_Test_Set_Script_("set #10 500\nset #11 0\npress 71\n");
  ASSERT_EQ(Edit_Belastung_Lasteinleitung(Werkstoffnormfamilie::DIN1045_88, &b->belastung, b.get()), 1);
  std::string t = Protokoll();
  EXPECT_NE(t.find("=== SHEET \"BELASTUNG (VARIANTE 1)\""), std::string::npos) << t;
  EXPECT_NE(t.find("label \"Größe der eingeleiteten\""), std::string::npos) << t;
  EXPECT_EQ(t.find("label \"Ed\""), std::string::npos) << t;
  EXPECT_EQ(b->belastung.v, 500.0);
  EXPECT_EQ(b->belastung.V, 0.0);

  Orvi_Test_Reset_();
  Orvi_Test_Set_Script_("press 69\n");
  EXPECT_EQ(Edit_Belastung_Lasteinleitung(Werkstoffnormfamilie::NEUE_NORMEN, &b->belastung, b.get()), 0);
  t = Protokoll();
  EXPECT_NE(t.find("label \"Bemessungsgröße der eingeleiteten\""), std::string::npos) << t;
  EXPECT_NE(t.find("label \"Ed\""), std::string::npos) << t;
  EXPECT_NE(t.find("label \"Ed,i\""), std::string::npos) << t;
  EXPECT_EQ(b->belastung.v, 500.0);
}

// Every field of the geometry sheet lands in its own length: the group's
// H, B, E and the single load's h, b, e stand in two columns (height,
// width, distance) and are stored as B, H, E and b, h, e.
TEST(LasteinleitungMasken, EveryGeometryFieldIsStoredInItsLength)
{
  Orvi_Test_Reset_();
  Bauteil b;
  // Fields #46 to #56: d, d1, bK, b1, l; H, B, E; h, b, e.
  Orvi_Test_Set_Script_("set #46 130\nset #47 20\nset #48 60\nset #49 150\nset #50 70\n"
                        "set #51 45\nset #52 50\nset #53 62\nset #54 22\nset #55 28\nset #56 48\npress 67\n");
  ASSERT_EQ(Edit_Geometrie_Lasteinleitung(b.get()), 1) << Protokoll();
  const LasteinleitungGeometrie& g = b->geometrie;
  EXPECT_EQ(g.d, 130.0);
  EXPECT_EQ(g.d1, 20.0);
  EXPECT_EQ(g.bK, 60.0);
  EXPECT_EQ(g.b1, 150.0);
  EXPECT_EQ(g.l, 70.0);
  EXPECT_EQ(g.H, 45.0);
  EXPECT_EQ(g.B, 50.0);
  EXPECT_EQ(g.E, 62.0);
  EXPECT_EQ(g.h, 22.0);
  EXPECT_EQ(g.b, 28.0);
  EXPECT_EQ(g.e, 48.0);
  EXPECT_EQ(b->variante, LASTEINLEITUNG_VARIANTE_1);
}
