// The material sheet and the free material sheet, driven by scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "frame/orvi.h"
#include "materials/kriechen_schwinden.h"
#include "materials/material_frei_maske.h"
#include "materials/material_maske.h"
#include "materials/tests/record_helfer.h"

namespace {

// Elements of the sheet with one reinforcement row, in the order they are
// added: #2 code list, #3 normal/lightweight, #4 concrete grade, #7 density,
// #8 alpha, #10 steel, #19 serviceability law, #26 situation, #28 gamma_c,
// #30 gamma_s; press 1 confirms, press 2 cancels, press 18 opens the free
// concrete sheet.
class Maske : public Record {
 public:
  void SetUp() override {
    Record::SetUp();
    Orvi_Test_Reset_();
    Altnorm_gewaehlt = 0;
    Frei_E_Modul_berechnen = Frei_fctm_berechnen = 0;
  }
  void vorher(Code c, int beton, int stahl, double gc, double gs, int situation = 0) {
    setze(c, beton, stahl, gc, gs, situation);
    ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  }
  // As vorher, with the concrete factor of the record set beforehand (0:
  // the normaliser's default); a given one stays in the record after its
  // completion, as a record an earlier version left holds it.
  void vorher_alpha(Code c, int beton, int stahl, double gc, double gs, double alpha) {
    setze(c, beton, stahl, gc, gs);
    b().alpha = alpha;
    ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
    if (alpha > 0.0) b().alpha = alpha;
  }
  int bearbeite(const char* script, int zwei_reihen = 0) {
    Orvi_Test_Set_Script_(script);
    return Edit_Material(&m, 2, 1, 1, zwei_reihen, "");
  }
  static bool gemeldet(const char* text) {
    return std::string(Orvi_Test_Transcript_()).find(std::string("=== PRINTMESSAGE \"") + text) !=
           std::string::npos;
  }
};

TEST_F(Maske, GuetenJeNorm) {
  struct F {
    const char* fall;
    Code code;
    const char* script;
    int beton, stahl;
    double f_cd, gamma_c, gamma_s;
  } faelle[] = {
      {"EC2 C40/50", EC2, "choose #4 11\npress 1\n", 11, 3, 40 / 1.5, 1.5, 1.15},
      {"EC2 accidental", EC2, "choose #26 1\npress 1\n", 9, 3, 30 / 1.2, 1.2, 1.0},
      {"DIN 1045-1 C40/50", DIN1045_1, "choose #4 11\npress 1\n", 11, 3, 0.85 * 40 / 1.5, 1.5, 1.15},
      {"DIN 1045-1 C70/85: gamma_c 1.5/0.96", DIN1045_1, "choose #4 16\npress 1\n", 16, 3, 0.85 * 70 * 0.96 / 1.5,
       1.5 / 0.96, 1.15},
      {"user-defined factors", EC2, "choose #26 2\nset #28 1.40\nset #30 1.10\npress 1\n", 9, 3, 30 / 1.4, 1.4, 1.1},
      {"code EC2 from DIN 1045-1: alpha of the recommended page", DIN1045_1, "choose #2 4\npress 1\n", 9, 3,
       1.0 * 30 / 1.5, 1.5, 1.15},
      {"Ö-B30 under EC2 becomes C25/30", EC2, "choose #4 23\npress 1\n", 8, 3, 25 / 1.5, 1.5, 1.15},
      {"Ö-BSt 600 under EC2 becomes BSt 500 (B)", EC2, "choose #10 8\npress 1\n", 9, 4, 20, 1.5, 1.15},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    SetUp();
    vorher(f.code, 9, 3, 1.5, 1.15);
    ASSERT_EQ(bearbeite(f.script), 1);
    EXPECT_EQ(b().Guete, f.beton);
    EXPECT_EQ(s(0).Guete, f.stahl);
    EXPECT_EQ(s(1).Guete, f.stahl);
    EXPECT_NEAR(b().f_cd, f.f_cd, 1e-9);
    EXPECT_NEAR(m.gamma_c, f.gamma_c, 1e-9);
    EXPECT_NEAR(m.gamma_s, f.gamma_s, 1e-9);
  }
  EXPECT_TRUE(gemeldet("Betonstahlgüte nach ÖN B 4700 nicht zulässig!\\nVorschlag:  BSt 500 (B)"));
  SetUp();
  vorher(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #4 23\npress 1\n"), 1);
  EXPECT_TRUE(gemeldet("Betongüten nach ÖN B 4700 nicht zulässig!\\nVorschlag:  C25/30"));
}

TEST_F(Maske, AltnormUndNormwechsel) {
  vorher(DIN88, 1, 2, 1, 1);
  ASSERT_EQ(bearbeite("choose #10 3\npress 1\n"), 1);
  EXPECT_EQ(s().Guete, 2);
  EXPECT_TRUE(gemeldet("Nur Betonstahlsorten nach DIN 1045 (7.88) zulässig!\\nVorschlag:  BSt 500"));
  EXPECT_EQ(Altnorm_gewaehlt, 0);

  SetUp();
  vorher(DIN1045_1, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #2 0\nchoose #10 4\npress 1\n"), 1);
  EXPECT_TRUE(gemeldet("Nur Betongüten nach DIN 1045 (7.88) zulässig!\\nVorschlag:  B35"));
  EXPECT_TRUE(gemeldet("! ACHTUNG !\\nÄnderung der Vorschriften:"));
  EXPECT_EQ(Altnorm_gewaehlt, 1);
  EXPECT_EQ(m.Normfamilie, Werkstoffnormfamilie::DIN1045_88);
  EXPECT_EQ(b().Guete, 2);
  EXPECT_EQ(s().Guete, 2);
  EXPECT_DOUBLE_EQ(m.gamma_c, 1.0);
  EXPECT_EQ(m.Arbeitslinie_GZG, 0);
}

// The concrete factor follows the code chosen on the sheet: f_cd = alpha
// f_ck / gamma_c with alpha 0.85 under DIN 1045-1 (9.1.6(2)) and
// DIN-Fachbericht 102, 1.0 under DIN 1045 (7.88) and ÖNORM B 4700, under
// EN 1992-1-1 alpha_cc of the annex page in force (3.1.6(1)P: 1.0
// recommended, 0.85 DIN EN 1992-1-1/NA).  C30/37 with gamma_c = 1.5:
// 0.85 * 30 / 1.5 = 17.0, 1.0 * 30 / 1.5 = 20.0 MN/m² (a change from DIN 1045
// (7.88) to DIN 1045-1 carried 1.0 along: 20.0, +17.6 %).  A value typed
// after the change stays; one typed before it gives way to the new code's.
// Under EN 1992-1-1 the factor is the page's: a record that holds another
// (0.95 with the German page) takes 0.85 (it kept 0.95: 19.0 MN/m², +11.8 %).
TEST_F(Maske, AlphaFolgtDerNormUndDemAnhang) {
  NadMaterialseite de;
  Init_NAD_Materialseite_DE(&de);
  struct F {
    const char* fall;
    Code vorher;
    int beton, stahl;
    bool deutsch;  // the German annex page is in force
    const char* script;
    double alpha;
  } faelle[] = {
      {"DIN 1045 (7.88) -> DIN 1045-1", DIN88, 2, 2, false, "choose #2 1\nchoose #4 9\npress 1\n", 0.85},
      {"DIN 1045 (7.88) -> DIN-Fachbericht 102", DIN88, 2, 2, false, "choose #2 2\nchoose #4 9\npress 1\n", 0.85},
      {"DIN 1045 (7.88) -> EN, recommended", DIN88, 2, 2, false, "choose #2 4\nchoose #4 9\npress 1\n", 1.0},
      {"DIN 1045 (7.88) -> EN, German annex", DIN88, 2, 2, true, "choose #2 4\nchoose #4 9\npress 1\n", 0.85},
      {"DIN 1045-1 -> EN, German annex", DIN1045_1, 9, 3, true, "choose #2 4\npress 1\n", 0.85},
      {"EN -> DIN 1045-1", EC2, 9, 3, false, "choose #2 1\npress 1\n", 0.85},
      {"EN -> DIN-Fachbericht 102", EC2, 9, 3, false, "choose #2 2\npress 1\n", 0.85},
      {"ÖNORM -> DIN 1045-1", OENORM, 9, 3, false, "choose #2 1\npress 1\n", 0.85},
      {"ÖNORM -> EN, recommended", OENORM, 9, 3, false, "choose #2 4\npress 1\n", 1.0},
      {"DIN 1045-1 -> ÖNORM", DIN1045_1, 9, 3, false, "choose #2 3\npress 1\n", 1.0},
      {"typed after the change stays", DIN88, 2, 2, false, "choose #2 1\nchoose #4 9\nset #8 0.9\npress 1\n",
       0.9},
      {"typed before the change gives way", DIN1045_1, 9, 3, false, "set #8 0.9\nchoose #2 4\npress 1\n", 1.0},
      {"no change of the code: EN takes the page's", EC2, 9, 3, true, "choose #2 4\npress 1\n", 0.85},
  };
  NadMaterialseite* seite_vorher = NadSeite_aktuell;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    SetUp();
    NadSeite_aktuell = f.deutsch ? &de : seite_vorher;
    vorher_alpha(f.vorher, f.beton, f.stahl, f.vorher.familie ? 1.5 : 1.0, f.vorher.familie ? 1.15 : 1.0,
                 std::string(f.fall).rfind("no change", 0) == 0 ? 0.95 : 0.0);
    ASSERT_EQ(bearbeite(f.script), 1);
    EXPECT_EQ(b().Guete, 9);
    EXPECT_NEAR(b().alpha, f.alpha, 1e-12);
    EXPECT_NEAR(b().f_cd, f.alpha * 30 / m.gamma_c, 1e-9);
  }
  NadSeite_aktuell = seite_vorher;
  // The free concrete keeps its f_ck and takes alpha f_ck along: 0.85 * 42.
  SetUp();
  vorher(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #4 30\npress 18\nset #3 42\npress #18\npress 1\nchoose #2 1\npress 1\n"), 1);
  EXPECT_DOUBLE_EQ(b().f_ck, 42);
  EXPECT_NEAR(b().alpha, 0.85, 1e-12);
}

// The grades of DIN 1045 (7.88) are none of the newer codes': a change of
// the code away from it takes them to the proposed grade (B15 -> C12/15,
// B35 -> C30/37; BSt 220/340 and BSt 420 -> BSt 500 (A), BSt 500 -> BSt 500
// (B)); under ÖNORM the concrete goes to the grade at the same place (+5).
// A grade chosen under the newer code afterwards stays as chosen.
TEST_F(Maske, AltgueteWirdBeimNormwechselErsetzt) {
  struct F {
    const char* fall;
    int beton, stahl, zwei_reihen;
    const char* script;
    int beton_neu, stahl_neu;
  } faelle[] = {
      {"B15, BSt 220/340 -> EN", 0, 0, 0, "choose #2 4\npress 1\n", 5, 3},
      {"B35, BSt 500 -> DIN 1045-1", 2, 2, 0, "choose #2 1\npress 1\n", 9, 4},
      {"B25, BSt 420 -> DIN-Fachbericht 102", 1, 1, 0, "choose #2 2\npress 1\n", 7, 3},
      {"B25, BSt 500 -> ÖNORM", 1, 2, 0, "choose #2 3\npress 1\n", 6, 4},
      {"two rows, BSt 220/340 -> EN", 0, 0, 1, "choose #2 4\npress 1\n", 5, 3},
      {"chosen afterwards stays", 0, 0, 0, "choose #2 4\nchoose #4 9\nchoose #10 4\npress 1\n", 9, 4},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    SetUp();
    vorher(DIN88, f.beton, f.stahl, 1, 1);
    ASSERT_EQ(bearbeite(f.script, f.zwei_reihen), 1);
    EXPECT_EQ(b().Guete, f.beton_neu);
    EXPECT_EQ(s(0).Guete, f.stahl_neu);
    EXPECT_EQ(s(1).Guete, f.stahl_neu);
  }
  SetUp();
  vorher(DIN88, 0, 0, 1, 1);
  ASSERT_EQ(bearbeite("choose #2 4\npress 1\n"), 1);
  EXPECT_TRUE(gemeldet("Betongüten nach DIN 1045 (7.88) nicht zulässig!\\nVorschlag:  C12/15"));
  EXPECT_TRUE(gemeldet("Betonstahlsorten nach DIN 1045 (7.88) nicht zulässig!\\nVorschlag:  BSt 500 (A)"));
  // C12/15 under EN: f_cd = 1.0 12 / 1.5 = 8.0; BSt 500 (A): f_yd = 500 / 1.15.
  EXPECT_NEAR(b().f_cd, 8.0, 1e-12);
  EXPECT_NEAR(s().f_yd, 500 / 1.15, 1e-9);
}

TEST_F(Maske, GlasfaserUndFachbericht) {
  vorher(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #10 5\npress 1\n"), 1);
  EXPECT_TRUE(gemeldet("GFK-Bewehrung (Schöck ComBAR) erfordert einen normenunabhängigen"));
  EXPECT_EQ(m.Bemessungssituation, 2);
  EXPECT_DOUBLE_EQ(m.gamma_s, 2.0);
  EXPECT_NEAR(s().eps_uk, 1000 * 870 / 2.0 / 60000, 1e-12);

  SetUp();
  vorher(DINFB, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #4 15\npress 1\n"), 1);
  EXPECT_TRUE(gemeldet("Hinweis: Hochfester Beton nach DIN Fachbericht 102 ist nicht erlaubt !\\nWird hier aber zugelassen."));
  EXPECT_TRUE(gemeldet("Hinweis: Normalduktiler Stahl nach DIN Fachbericht 102"));
  EXPECT_EQ(b().Guete, 15);
  EXPECT_EQ(s().Guete, 3);
  // Lightweight concrete is not offered under DIN-Fachbericht 102.
  SetUp();
  vorher(DINFB, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #3 1\npress 1\n"), 1);
  EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("! refused"), std::string::npos);
  EXPECT_EQ(b().Leichtbeton, 0);
}

TEST_F(Maske, LeichtbetonUndGebrauchsgesetz) {
  vorher(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #3 1\nset #7 1600\nchoose #19 3\nset #20 12.5\npress 1\n"), 1);
  EXPECT_EQ(b().Leichtbeton, 1);
  EXPECT_DOUBLE_EQ(b().Rohdichte, 1600);
  EXPECT_NEAR(b().eta_1, 0.4 + 0.6 * 1600 / 2200, 1e-12);
  EXPECT_EQ(m.Arbeitslinie_GZG, 3);
  EXPECT_DOUBLE_EQ(m.alpha_e, 12.5);

  // Under ÖNORM the realistic law is not offered.
  SetUp();
  vorher(EC2, 9, 3, 1.5, 1.15);
  m.Arbeitslinie_GZG = 1;
  ASSERT_EQ(bearbeite("choose #2 3\npress 1\n"), 1);
  EXPECT_EQ(m.OENORM, 1);
  EXPECT_EQ(m.Arbeitslinie_GZG, 2);
  SetUp();
  vorher(OENORM, 23, 7, 1.5, 1.15);
  m.Arbeitslinie_GZG = 1;
  ASSERT_EQ(bearbeite("press 1\n"), 1);
  EXPECT_EQ(m.Arbeitslinie_GZG, 0);
}

TEST_F(Maske, AbbruchLaesstDenRecordUnveraendert) {
  vorher(EC2, 9, 3, 1.5, 1.15);
  MaterialRecord kopie{};
  Copy_MaterialRecord(&m, &kopie);
  ASSERT_EQ(bearbeite("choose #4 12\nchoose #2 1\nchoose #10 5\nchoose #26 2\nset #28 1.9\npress 2\n"), 0);
  EXPECT_EQ(std::memcmp(m.Betoneintraege, kopie.Betoneintraege, sizeof(BetonEintrag)), 0);
  EXPECT_EQ(std::memcmp(m.Stahleintraege, kopie.Stahleintraege, 2 * sizeof(StahlEintrag)), 0);
  EXPECT_EQ(m.EC2, 1);
  EXPECT_EQ(m.Bemessungssituation, 0);
  EXPECT_DOUBLE_EQ(m.gamma_c, 1.5);
  Free_MaterialRecord_Eintraege(&kopie);
}

TEST_F(Maske, ZweiBewehrungsreihen) {
  vorher(EC2, 9, 3, 1.5, 1.15);
  Orvi_Test_Set_Script_("choose \"BEWEHRUNG OBEN\" 4\nchoose \"BEWEHRUNG UNTEN\" 6\npress 1\n");
  ASSERT_EQ(Edit_Material(&m, 2, 1, 1, 1, "Platte"), 1);
  EXPECT_EQ(s(1).Guete, 4);
  EXPECT_EQ(s(0).Guete, 6);
  EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("=== SHEET \"MATERIAL (Platte)\""), std::string::npos);
}

// Free concrete sheet elements: #3 f_ck, #7 eps_c2, #9 eps_c2u, #11 n,
// #13 E_cm, #15 f_ctm, #16 "E-Modul berechnen", #18 "Spannungsblock".
TEST_F(Maske, FreierBetonUeberDasFreieBlatt) {
  vorher(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("choose #4 30\npress 18\nset #3 42\nset #13 0\nset #15 0\npress #18\npress 1\npress 1\n"), 1);
  EXPECT_TRUE(gemeldet("E-Modul wird berechnet !"));
  EXPECT_TRUE(gemeldet("fctm wird berechnet !"));
  EXPECT_STREQ(b().Name, " frei");
  EXPECT_DOUBLE_EQ(b().f_ck, 42);
  EXPECT_DOUBLE_EQ(b().alpha, 1.0);
  EXPECT_DOUBLE_EQ(b().n_Exponent, 10000);
  EXPECT_NEAR(b().E_cm, 22000 * std::pow(5.0, 0.3), 1e-6);
  EXPECT_NEAR(b().f_ctm, 0.3 * std::pow(42, 2.0 / 3.0), 1e-12);
  EXPECT_NEAR(b().f_cd, 42 / 1.5, 1e-9);
}

TEST_F(Maske, FreiesBlattPrueftDieEingaben) {
  // Old code: beta_WN 20 below beta_R 25 is refused; the strain pair
  // 3.5 / 2.0 too; cancel writes nothing.
  double f = 20, r = 25, e1 = 2.0, eu = 3.5, n = 2, E = 30000, ft = 2;
  Orvi_Test_Set_Script_("press 1\nset #3 30\nset #7 3.5\nset #9 2.0\npress 1\npress 2\n");
  EXPECT_EQ(Edit_Material_Frei(Bemessungsnorm::DIN1045_88, 1, 2200, &f, &r, &e1, &eu, &n, &E, &ft), 0);
  EXPECT_TRUE(gemeldet("Betondruckfestigkeit < seinem Rechenwert !"));
  EXPECT_TRUE(gemeldet("Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !"));
  EXPECT_DOUBLE_EQ(f, 20);
  EXPECT_DOUBLE_EQ(e1, 2.0);
  // A stress block opens with the switch on and is stored as 10000 again.
  Orvi_Test_Reset_();
  double fck = 30, fcd = 25.5, a = 2.0, b2 = 3.5, nb = 10000, Ecm = 33000, fctm = 2.9;
  Orvi_Test_Set_Script_("dump\npress 1\n");
  EXPECT_EQ(Edit_Material_Frei(Bemessungsnorm::EC2, 1, 2200, &fck, &fcd, &a, &b2, &nb, &Ecm, &fctm), 1);
  const std::string t = Orvi_Test_Transcript_();
  EXPECT_NE(t.find("#11 float code=0 inactive value=\" 2.00\""), std::string::npos);
  EXPECT_NE(t.find("#18 logical code=86 active value=\"1\""), std::string::npos);
  EXPECT_DOUBLE_EQ(nb, 10000);
  EXPECT_NEAR(fcd, 25.5, 1e-12);
  // Reinforcement: the values as typed.
  Orvi_Test_Reset_();
  double fyk = 500, ftk = 540, eps = 50, Es = 200000;
  Orvi_Test_Set_Script_("set #3 550\nset #7 30\npress 1\n");  // #7: the ultimate strain
  EXPECT_EQ(Edit_Material_Frei(Bemessungsnorm::EC2, 0, 2200, &fyk, &ftk, nullptr, &eps, nullptr, &Es, nullptr), 1);
  EXPECT_DOUBLE_EQ(fyk, 550);
  EXPECT_DOUBLE_EQ(eps, 30);
  EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("FREI DEFINIERT (BEWEHRUNG)"), std::string::npos);
}

TEST(MaterialVorschlaege, AltUndNeu) {
  EXPECT_EQ(Vorschlag_Betonstahl_Altnorm(Bemessungsnorm::DIN1045_88, 4), 2);
  EXPECT_EQ(Vorschlag_Betonstahl_Altnorm(Bemessungsnorm::DIN1045_1, 2), 4);
  EXPECT_EQ(Vorschlag_Betonstahl_Altnorm(Bemessungsnorm::DIN1045_1, 1), 3);
  const int alt[][2] = {{5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 3}, {11, 3}, {12, 4}, {29, 4}};
  for (const auto& p : alt) EXPECT_EQ(Vorschlag_Betonguete(0, p[0]), p[1]) << p[0];
  const int neu[][2] = {{0, 5}, {1, 7}, {2, 9}, {3, 10}, {4, 12}};
  for (const auto& p : neu) EXPECT_EQ(Vorschlag_Betonguete(1, p[0]), p[1]) << p[0];
}

}  // namespace

namespace {

// C30/37 (f_cm 38) with cement 42.5 N (normal hardening), RH 50 %, A = 1200
// cm², u = 160 cm (h0 = 150 mm), loaded at 28 days, evaluated at 25550.
// Hand values after EN 1992-1-1 Annex B: phi_RH = 1.8576, beta(f_cm) =
// 16.76 / sqrt(38) = 2.7188 (EN 1992-1-1 writes 16.8: 0.24 % more),
// beta(t0) = 0.48845, beta_H = 464.95, beta_c = 0.99460, phi = 2.4536.
// Shrinkage under EN 1992-1-1: eps_cd,0 = 0.85 (220 + 440) exp(-0.456)
// 1e-6 * 1.35625, k_h(150) = 0.925, beta_ds = 0.99716: eps_cd = 0.44479 per
// mille, eps_ca = 2.5 (30 - 10) 1e-6 = 0.05 per mille; total 0.49479.
// Under DIN 1045-1: eps_cas = 700 (38/98)^2.5 = 0.065538 per mille,
// eps_cds = 0.66 exp(-0.456) 1.35625 sqrt(25550 / (350 * 2.25 + 25550))
// = 0.55880 per mille; total 0.62433.
class MaskeKriechen : public Maske {
 public:
  void SetUp() override {
    Maske::SetUp();
    vorher(EC2, 9, 3, 1.5, 1.15);
    BetonEintrag& c = b();
    c.phi_berechnen = c.eps_cs_berechnen = 1;
    c.phi_eff = 1.0;
    c.eps_cs = -0.1;
    c.Zementklasse = 2;
    c.RH = 50;
    c.A_c = 1200;
    c.u_Umfang = 160;
    c.h_0 = -1.0;
    c.t_0 = 28;
    c.phi_Faktor = 1.0;
  }
  void TearDown() override {
    Kriechnorm = Bemessungsnorm::DIN1045_1;
    Maske::TearDown();
  }
};

TEST_F(MaskeKriechen, CreepValuesFollowTheEventsThatChangeTheCode) {
  struct F {
    const char* fall;
    const char* script;
    int phi_berechnen;
    double phi, eps_cs;
    int kriechnorm;
  } faelle[] = {
      {"steel changed under EN 1992-1-1", "choose #10 4\npress 1\n", 1, 2.453574, -0.494794, 4},
      {"code changed to DIN 1045-1", "choose #2 1\npress 1\n", 1, 2.453574, -0.624334, 1},
      {"lightweight choice under EN 1992-1-1", "choose #3 0\npress 1\n", 1, 2.453574, -0.494794, 4},
      // The concrete grade is no such event: the values stay as they came.
      {"grade changed", "choose #4 11\npress 1\n", 1, 1.0, -0.1, 1},
      // A typed creep coefficient stays; the shrinkage is recomputed.
      {"typed creep coefficient", "choose #10 4\npress 1\n", 0, 1.8, -0.494794, 4},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    SetUp();
    Kriechnorm = Bemessungsnorm::DIN1045_1;
    b().phi_berechnen = f.phi_berechnen;
    if (!f.phi_berechnen) b().phi_eff = 1.8;
    ASSERT_EQ(bearbeite(f.script), 1);
    EXPECT_NEAR(b().phi_eff, f.phi, 5e-6);
    EXPECT_NEAR(b().eps_cs, f.eps_cs, 5e-6);
    EXPECT_EQ(b().phi_berechnen, f.phi_berechnen);
    EXPECT_EQ(Kriechnorm, Norm_Aus_Zahl(f.kriechnorm));
  }
}

TEST_F(MaskeKriechen, CancelKeepsTheCreepValues) {
  ASSERT_EQ(bearbeite("choose #2 1\npress 2\n"), 0);
  EXPECT_DOUBLE_EQ(b().phi_eff, 1.0);
  EXPECT_DOUBLE_EQ(b().eps_cs, -0.1);
  EXPECT_DOUBLE_EQ(b().h_0, -1.0);
}

}  // namespace

// The widths of the fields and lists are characters: at a terminal the
// code list, the grades and the density stand at their own width.
TEST_F(Maske, FieldsStandAtTheirWidthInCharacters) {
  vorher(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("dump\npress 1\n"), 1);
  const std::string t = Orvi_Test_Transcript_();
  EXPECT_NE(t.find("|  Norm   [DIN EN 1992-1-1 (EC 2)v]\n"), std::string::npos) << t;
  EXPECT_NE(t.find("[Normalbetonv] [ C30/37 v]"), std::string::npos) << t;
  EXPECT_NE(t.find("|  \313 (2200)kg/m\374\n"), std::string::npos) << t;
}

// Every number field of the sheet is named by the text before it, the
// symbols and units stand beside their fields, and everything lies inside
// the sheet (433 pixels high with one reinforcement row, 459 with two), so
// that a person at a terminal sees the partial factors and the buttons.
TEST_F(Maske, EveryFieldShowsItsLabelAndUnitInsideTheSheet) {
  for (int zwei_reihen : {0, 1}) {
    SCOPED_TRACE(zwei_reihen);
    Orvi_Test_Reset_();
    vorher(EC2, 9, 3, 1.5, 1.15);
    ASSERT_EQ(bearbeite("press 1\n", zwei_reihen), 1);
    const std::string t = Orvi_Test_Transcript_();
    const std::string blatt = t.substr(0, t.find("=== END SHEET"));
    // rho, alpha_cc with its index, alpha_E, phi and eps_cs, gamma_c and
    // gamma_s (the screen font's bytes), each with its field on the same row.
    for (const char* zeile : {"|  \313 (2200)kg/m\374\n", "|  \272cc (1.000)\n", "\272E = ( 0.0)\n",
                              "|  \332 (0.000)  \276cs (0.000)\n", "|  NORMALBETON \300c (1.50)\n",
                              "|  BEWEHRUNG \300s  (1.15)\n", "[Abbruch]   [Hilfe]   [OK]\n"})
      EXPECT_NE(blatt.find(zeile), std::string::npos) << zeile << "\n" << blatt;
    // No number field without a label.
    size_t pos = 0;
    int felder = 0;
    while ((pos = blatt.find(" float code=", pos)) != std::string::npos) {
      const size_t ende = blatt.find('\n', pos);
      const std::string zeile = blatt.substr(pos, ende - pos);
      EXPECT_NE(zeile.find(" label=\""), std::string::npos) << zeile;
      ++felder;
      pos = ende;
    }
    EXPECT_GT(felder, 0) << blatt;
  }
}

// The concrete factor is named as the code names it: alpha_cc under
// EN 1992-1-1 3.1.6(1), alpha under DIN 1045-1 9.1.6(2) and DIN-Fachbericht
// 102.  Under DIN 1045-1 the field is taken by that name; under EN 1992-1-1
// it shows the alpha_cc of the annex page (1.0 recommended, 0.85 of the
// German annex) and takes no value: another is chosen with the page.
TEST_F(Maske, TheConcreteFactorIsNamedAsTheCodeNamesIt) {
  NadMaterialseite de;
  Init_NAD_Materialseite_DE(&de);
  NadMaterialseite* seite_vorher = NadSeite_aktuell;
  struct F {
    Code code;
    bool deutsch;
    const char* befehl;
    const char* zeile;
    const char* feld;
    double alpha;
  } faelle[] = {
      {EC2, false, "", "|  \272cc (1.000)\n", "#8 float code=60 inactive value=\"1.000\" label=\"\272cc\"", 1.0},
      {EC2, true, "", "|  \272cc (0.850)\n", "#8 float code=60 inactive value=\"0.850\" label=\"\272cc\"", 0.85},
      {DIN1045_1, false, "set \"\272\" 0.8\n", "|  \272 [0.800]\n", "#8 float code=60 active value=\"0.800\" label=\"\272\"",
       0.8},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    Orvi_Test_Reset_();
    NadSeite_aktuell = f.deutsch ? &de : seite_vorher;
    vorher(f.code, 9, 3, 1.5, 1.15);
    const std::string script = std::string(f.befehl) + "dump\npress 1\n";
    const int ergebnis = bearbeite(script.c_str());
    NadSeite_aktuell = seite_vorher;
    ASSERT_EQ(ergebnis, 1);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_EQ(t.find("! refused"), std::string::npos) << t;
    const std::string blatt = t.substr(t.find("> dump"));
    EXPECT_NE(blatt.find(f.zeile), std::string::npos) << blatt;
    EXPECT_NE(blatt.find(f.feld), std::string::npos) << blatt;
    EXPECT_NEAR(b().alpha, f.alpha, 1e-12);
  }
  // Typing under EN 1992-1-1 is refused.
  Orvi_Test_Reset_();
  vorher(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(bearbeite("set \"\272cc\" 0.8\npress 1\n"), 1);
  EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("! refused (element #8 is inactive)"), std::string::npos);
  EXPECT_NEAR(b().alpha, 1.0, 1e-12);
}
