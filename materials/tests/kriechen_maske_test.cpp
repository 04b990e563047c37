// The creep and shrinkage sheet, driven by scripts.
#include <gtest/gtest.h>

#include <string>

#include "frame/orvi.h"
#include "materials/kriechen_maske.h"
#include "materials/kriechen_schwinden.h"

namespace {

struct Werte {
  double phi = 0, eps = 0;
  int phi_b = 1, eps_b = 1, klasse = 2;
  double RH = 50, A = 0, u = 0, h0 = 20, t0 = 28, faktor = 1;
};

class KriechenMaske : public testing::Test {
 protected:
  Werte w;
  Bemessungsnorm vorher = Kriechnorm;
  void SetUp() override {
    Orvi_Test_Reset_();
    Kriechnorm = Bemessungsnorm::EC2;
  }
  void TearDown() override { Kriechnorm = vorher; }
  int bearbeite(const char* script, int modus = KRIECHEN_BEIDE) {
    Orvi_Test_Set_Script_(script);
    return Edit_Kriechen_Schwinden(modus, &w.phi, &w.eps, &w.phi_b, &w.eps_b, &w.klasse, &w.RH, &w.A, &w.u,
                                   &w.h0, &w.t0, &w.faktor, 38, 30);
  }
  static std::string protokoll() { return Orvi_Test_Transcript_(); }
};

// Elements: #1, #2 the two computation switches, #4 phi, #6 eps_cs,
// #9 cement class, #11 RH, #12 choice of A and u, #14 A, #18 u, #19 choice
// of h0, #21 h0, #23 t0, #25 creep factor; press 1 OK, press 2 cancel.
TEST_F(KriechenMaske, BerechneteWerte) {
  ASSERT_EQ(bearbeite("press 1\n"), 1);
  // C30/37, 42.5 N, RH 50, h0 200 mm, t0 28 (hand values of Annex B).
  EXPECT_NEAR(w.phi, 2.346, 5e-4);
  EXPECT_NEAR(w.eps, 0.458098, 1e-6);
  EXPECT_DOUBLE_EQ(w.h0, 20);
  EXPECT_EQ(w.phi_b, 1);

  SetUp();
  ASSERT_EQ(bearbeite("set #11 120\nset #25 0.5\npress 1\n"), 1);
  EXPECT_DOUBLE_EQ(w.RH, 100);
  EXPECT_NEAR(w.phi, 0.5 * Calc_Endkriechzahl(100, 2, 200, 28, 25550, 38), 1e-12);
  SetUp();
  ASSERT_EQ(bearbeite("set #11 30\npress 1\n"), 1);
  EXPECT_DOUBLE_EQ(w.RH, 40);
  // Loaded after 70 years: no creep.
  SetUp();
  ASSERT_EQ(bearbeite("set #23 30000\npress 1\n"), 1);
  EXPECT_DOUBLE_EQ(w.phi, 0.0);
}

TEST_F(KriechenMaske, QuerschnittAusFlaecheUndUmfang) {
  ASSERT_EQ(bearbeite("press #12\npress 1\nset #14 1200\nset #18 120\npress 1\n"), 1);
  EXPECT_NE(protokoll().find("=== PRINTMESSAGE \"Querschnittsangaben \201berpr\201fen !\""), std::string::npos);
  EXPECT_DOUBLE_EQ(w.h0, -1.0);
  EXPECT_DOUBLE_EQ(w.A, 1200);
  EXPECT_DOUBLE_EQ(w.u, 120);
  EXPECT_NEAR(w.phi, Calc_Endkriechzahl(50, 2, 200, 28, 25550, 38), 1e-12);
  // The next opening takes A and u again.
  SetUp();
  ASSERT_EQ(bearbeite("press 1\n"), 1);
  EXPECT_DOUBLE_EQ(w.h0, -1.0);
  EXPECT_NEAR(w.eps, -Calc_Endschwindmass(50, 2, 200, 0, 25550, 38, 30), 1e-12);
}

TEST_F(KriechenMaske, TypisierteWerteUndAbbruch) {
  w.phi_b = w.eps_b = 0;
  w.phi = 1.8;
  ASSERT_EQ(bearbeite("set #4 2.2\nset #6 0.35\npress 1\n"), 1);
  EXPECT_DOUBLE_EQ(w.phi, 2.2);
  EXPECT_DOUBLE_EQ(w.eps, 0.35);
  EXPECT_DOUBLE_EQ(w.t0, 28);
  const Werte vorher_w = w;
  SetUp();
  ASSERT_EQ(bearbeite("set #4 3.3\npress 2\n"), 0);
  EXPECT_DOUBLE_EQ(w.phi, vorher_w.phi);
  // Mode 1 computes the creep coefficient only.
  SetUp();
  w.phi_b = w.eps_b = 1;
  ASSERT_EQ(bearbeite("press 1\n", KRIECHEN_NUR_PHI), 1);
  EXPECT_EQ(w.eps_b, 0);
  EXPECT_NE(protokoll().find("=== SHEET \"Endkriechzahl\""), std::string::npos);
}

TEST_F(KriechenMaske, MissingSectionDataOpenForDisplayOnly) {
  w.h0 = -1.0;  // A and u chosen
  w.u = 160;
  // A starts as 0 in the display-only state: the layer refuses the edit, OK
  // finds the section data missing; a changed input makes A editable again.
  ASSERT_EQ(bearbeite("set #14 1200\npress 1\nset #11 60\nset #14 1200\npress 1\n"), 1);
  const std::string t = protokoll();
  EXPECT_NE(t.find("#14 float code=16 inactive value=\"     0.0\""), std::string::npos) << t;
  EXPECT_NE(t.find("! refused (element #14 is inactive): set #14 1200"), std::string::npos) << t;
  EXPECT_NE(t.find("=== PRINTMESSAGE \"Querschnittsangaben \201berpr\201fen !\""), std::string::npos);
  EXPECT_DOUBLE_EQ(w.A, 1200);
  EXPECT_DOUBLE_EQ(w.RH, 60);
  EXPECT_DOUBLE_EQ(w.h0, -1.0);
  // h0 = 2 * 1200 / 160 = 15 cm.
  EXPECT_NEAR(w.phi, Calc_Endkriechzahl(60, 2, 150, 28, 25550, 38), 1e-12);
}

}  // namespace
