// The material block of the input file: golden write, write-read-write
// identity, the reads of every old version and the refusal of damaged or
// newer blocks.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "frame/orvi.h"
#include "materials/material_block.h"
#include "materials/nad_dokument.h"
#include "materials/tests/record_helfer.h"

namespace {

std::string als_text(const MaterialRecord* m, int* ergebnis = nullptr) {
  FILE* f = std::tmpfile();
  const int r = Write_Material_Record(f, m);
  if (ergebnis) *ergebnis = r;
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

int lies_text(const std::string& text, MaterialRecord* m, std::string* rest = nullptr,
              Lesestelle* stelle = nullptr) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  const int r = Read_Material_Record(f, m, stelle);
  if (rest) {
    rest->clear();
    for (int c; (c = std::fgetc(f)) != EOF;) *rest += static_cast<char>(c);
  }
  std::fclose(f);
  return r;
}

class Block : public Record {
 protected:
  MaterialRecord gelesen{};
  void SetUp() override {
    Record::SetUp();
    Free_NAD_Datenbank();
    Reset_NadSeite_aktuell();
    Orvi_Test_Reset_();
  }
  void TearDown() override {
    Free_MaterialRecord_Eintraege(&gelesen);
    Free_NAD_Datenbank();
    Record::TearDown();
  }
  void kriechwerte() {
    b().Zementklasse = 1;
    b().RH = 50;
    b().t_0 = 28;
    b().phi_Faktor = 1;
  }
  // EC2 C30/37, B500B with a serviceability law of its own.
  void ec2_record() {
    setze(EC2, 9, 4, 1.5, 1.15);
    m.Arbeitslinie_GZG = 3;
    m.alpha_e = 15;
    kriechwerte();
    ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  }
};

TEST_F(Block, GoldenVersion13) {
  ec2_record();
  int r = -1;
  const std::string text = als_text(&m, &r);
  EXPECT_EQ(r, 0);
  const std::string block =
      "-13 0 1.500000 1.150000 3 15.000000 0 0 1\n"
      "-10 -5 4 0 2200.000000\n"
      " 0.000000 0 0 1 0.000000 50.000000 28.000000 1.000000 0.000000 0.000000 0.000000\n"
      "30.000000 1.000000 -2.000000 -3.500000 2.000000 32836.568031 2.896468\n"
      "434.782609 456.521739 25.000000 200000.000000\n"
      "434.782609 456.521739 25.000000 200000.000000\n"
      "500.000000 500.000000\n";
  ASSERT_GE(text.size(), block.size());
  EXPECT_EQ(text.substr(0, block.size()), block);
  FILE* f = std::tmpfile();
  Write_NAD_Aktiv(f, "");
  const long n = std::ftell(f);
  std::fclose(f);
  EXPECT_EQ(text.size(), block.size() + n);
  EXPECT_EQ(text.compare(block.size(), 15, "\nACTIV_NAD_EC2\n"), 0);
}

TEST_F(Block, AltnormOhneZusatzzeilen) {
  setze(DIN88, 2, 1, 1, 1);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_EQ(als_text(&m), "-1 0 1.000000 1.000000\n-3 -2 1 0 2200.000000\n");
}

// Records of every code family written, read and written again: the same
// bytes, and the same record except what the block does not store.
TEST_F(Block, SchreibenLesenSchreiben) {
  struct F {
    const char* fall;
    std::function<void(Block*)> baue;
  } faelle[] = {
      {"EC2 C30/37, B500B", [](Block* t) { t->setze(EC2, 9, 4, 1.5, 1.15); }},
      {"DIN 1045-1 LC25/28 at 1600, free top steel",
       [](Block* t) {
         t->setze(DIN1045_1, 8, 3, 1.5, 1.15);
         t->b().Rohdichte = 1600;
         t->s(1).Guete = 9;
         t->s(1).f_yk = 550;
         t->s(1).f_yk_2 = 520;
         t->s(1).f_tk = 600;
         t->s(1).eps_uk = 30;
         t->s(1).E_s = 195000;
       }},
      {"ÖNORM Ö-B40, Ö-BSt 550 / Ö-BSt 600",
       [](Block* t) {
         t->setze(OENORM, 25, 7, 1.5, 1.15);
         t->s(1).Guete = 8;
       }},
      {"DIN-Fb 102 accidental", [](Block* t) { t->setze(DINFB, 12, 4, 1.3, 1.0, 1); }},
      {"EC2 free concrete with stress block, creep inputs",
       [](Block* t) {
         t->setze(EC2, 30, 3, 1.5, 1.15);
         Set_Material_Werte(&t->m, 0, 0, 42, 0.85 * 42, -2.0, -3.5, 10000, 0, 0);
         t->b().Zementklasse = 4;
         t->b().RH = 65;
         t->b().A_c = 1200;
         t->b().u_Umfang = 140;
         t->b().h_0 = 2 * 1200 / 140.0;
         t->b().t_0 = 14;
         t->b().phi_Faktor = 0.8;
       }},
      {"glass-fibre bars", [](Block* t) { t->setze(EC2, 9, 5, 1.5, 2.0, 2); }},
      {"lattice girder", [](Block* t) { t->setze(DIN1045_1, 9, 6, 1.5, 1.15); }},
      {"user-defined factors", [](Block* t) { t->setze(EC2, 11, 3, 1.35, 1.1, 2); }},
      {"DIN 1045 (7.88) B35, BSt 420", [](Block* t) { t->setze(DIN88, 2, 1, 1, 1); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    f.baue(this);
    ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
    const std::string erster = als_text(&m);
    ASSERT_EQ(lies_text(erster, &gelesen), 0);
    EXPECT_EQ(als_text(&gelesen), erster);
    EXPECT_EQ(gelesen.Normfamilie, m.Normfamilie);
    EXPECT_EQ(gelesen.EC2, m.EC2);
    EXPECT_EQ(gelesen.OENORM, m.OENORM);
    EXPECT_EQ(gelesen.DIN_Fb_102, m.DIN_Fb_102);
    EXPECT_EQ(gelesen.Bemessungssituation, m.Bemessungssituation);
    EXPECT_EQ(gelesen.Arbeitslinie_GZG, m.Arbeitslinie_GZG);
    EXPECT_DOUBLE_EQ(gelesen.gamma_c, m.gamma_c);
    EXPECT_DOUBLE_EQ(gelesen.gamma_s, m.gamma_s);
    const BetonEintrag &a = b(), &g = gelesen.Betoneintraege[0];
    EXPECT_EQ(g.Guete, a.Guete);
    EXPECT_STREQ(g.Name, a.Name);
    EXPECT_EQ(g.Leichtbeton, a.Leichtbeton);
    EXPECT_DOUBLE_EQ(g.Rohdichte, a.Rohdichte);
    EXPECT_NEAR(g.f_ck, a.f_ck, 1e-6);
    EXPECT_NEAR(g.f_cd, a.f_cd, 1e-6);
    EXPECT_NEAR(g.E_cm, a.E_cm, 1e-5);
    EXPECT_NEAR(g.n_Exponent, a.n_Exponent, 1e-6);
    EXPECT_NEAR(g.eps_c2u, a.eps_c2u, 1e-6);
    EXPECT_NEAR(g.eta_1, a.eta_1, 1e-9);
    if (m.Normfamilie != Werkstoffnormfamilie::DIN1045_88) {  // the old code's block holds no creep inputs
      EXPECT_EQ(g.Zementklasse, a.Zementklasse);
      EXPECT_DOUBLE_EQ(g.RH, a.RH);
      EXPECT_NEAR(g.h_0, a.h_0, 1e-6);
    }
    for (int i = 0; i < 2; ++i) {
      const StahlEintrag &x = s(i), &y = gelesen.Stahleintraege[i];
      EXPECT_EQ(y.Guete, x.Guete);
      EXPECT_STREQ(y.Name, x.Name);
      EXPECT_NEAR(y.f_yk, x.f_yk, 1e-5);
      EXPECT_NEAR(y.f_yk_2, x.f_yk_2, 1e-5);
      EXPECT_NEAR(y.f_tk, x.f_tk, 1e-5);
      EXPECT_NEAR(y.f_yd, x.f_yd, 1e-5);
      EXPECT_NEAR(y.eps_uk, x.eps_uk, 1e-6);
      EXPECT_NEAR(y.eps_su, x.eps_su, 1e-6);
      EXPECT_DOUBLE_EQ(y.E_s, x.E_s);
    }
  }
}

TEST_F(Block, GlasfaserWirdKodiertUndBleibtImRecord) {
  setze(EC2, 9, 5, 1.5, 2.0, 2);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  const std::string text = als_text(&m);
  EXPECT_EQ(text.compare(text.find('\n') + 1, 9, "-10 -106 "), 0);
  EXPECT_EQ(text.compare(text.find('\n') + 10, 4, "105 "), 0);
  EXPECT_EQ(s(0).Guete, 5);
  EXPECT_EQ(s(1).Guete, 5);
  ASSERT_EQ(lies_text(text, &gelesen), 0);
  EXPECT_EQ(gelesen.Stahleintraege[0].Guete, 5);
  EXPECT_EQ(gelesen.Stahleintraege[1].Guete, 5);
}

TEST_F(Block, KriechenUndSchwindenWerdenNichtGelesen) {
  setze(EC2, 9, 3, 1.5, 1.15);
  kriechwerte();
  b().phi_eff = 2.1;
  b().eps_cs = -0.45;
  b().phi_berechnen = b().eps_cs_berechnen = 1;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  ASSERT_EQ(lies_text(als_text(&m), &gelesen), 0);
  EXPECT_DOUBLE_EQ(gelesen.Betoneintraege[0].phi_eff, 0.0);
  EXPECT_DOUBLE_EQ(gelesen.Betoneintraege[0].eps_cs, 0.0);
  EXPECT_EQ(gelesen.Betoneintraege[0].phi_berechnen, 0);
  EXPECT_EQ(gelesen.Betoneintraege[0].eps_cs_berechnen, 0);
  EXPECT_DOUBLE_EQ(gelesen.Betoneintraege[0].t_0, 28);
}

struct AlteVersion {
  const char* fall;
  const char* text;
  std::function<void(const MaterialRecord&)> pruefe;
};

TEST_F(Block, AlleVersionenLesen) {
  const AlteVersion faelle[] = {
      {"0: plain grade numbers", "3 2\n",
       [](const MaterialRecord& r) {
         EXPECT_EQ(r.Normfamilie, Werkstoffnormfamilie::DIN1045_88);
         EXPECT_STREQ(r.Betoneintraege[0].Name, " B45");
         EXPECT_STREQ(r.Stahleintraege[0].Name, " BSt 500");
         EXPECT_STREQ(r.Stahleintraege[1].Name, " BSt 500");
         EXPECT_DOUBLE_EQ(r.gamma_c, 1.0);
         EXPECT_DOUBLE_EQ(r.gamma_s, 1.0);
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].Rohdichte, 2200);
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].f_cd, 27);
       }},
      {"1: situation and factors", "-1 1 1.0 1.0\n2 1 and the rest of the line\n",
       [](const MaterialRecord& r) {
         EXPECT_EQ(r.Normfamilie, Werkstoffnormfamilie::DIN1045_88);
         EXPECT_EQ(r.Bemessungssituation, 1);
         EXPECT_STREQ(r.Betoneintraege[0].Name, " B35");
         EXPECT_STREQ(r.Stahleintraege[1].Name, " BSt 420");
         EXPECT_EQ(r.Arbeitslinie_GZG, 0);  // the old code's law
       }},
      {"2: newer codes", "-2 0 1.5 1.15\n9 3\n",
       [](const MaterialRecord& r) {
         EXPECT_EQ(r.Normfamilie, Werkstoffnormfamilie::NEUE_NORMEN);
         EXPECT_EQ(r.Arbeitslinie_GZG, 1);
         EXPECT_DOUBLE_EQ(r.alpha_e, 10.0);
         EXPECT_STREQ(r.Betoneintraege[0].Name, " C30/37");
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].alpha, 0.85);
         EXPECT_NEAR(r.Betoneintraege[0].f_cd, 17.0, 1e-12);
         EXPECT_EQ(r.Stahleintraege[1].Guete, 3);
         EXPECT_EQ(r.Betoneintraege[0].Zementklasse, 1);
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].RH, 50);
       }},
      {"3: free concrete with f_ctm", "-3 0 1.5 1.15\n30 3\n40.0 22.666667 -2.2 -3.4 1.8 31000.0 3.1\n",
       [](const MaterialRecord& r) {
         const BetonEintrag& b = r.Betoneintraege[0];
         EXPECT_STREQ(b.Name, " frei");
         EXPECT_NEAR(b.alpha, 1.5 * 22.666667 / 40, 1e-12);
         EXPECT_NEAR(b.f_cd, 22.666667, 1e-9);
         EXPECT_DOUBLE_EQ(b.eps_c2, -2.2);
         EXPECT_DOUBLE_EQ(b.n_Exponent, 1.8);
         EXPECT_DOUBLE_EQ(b.E_cm, 31000);
         EXPECT_DOUBLE_EQ(b.f_ctm, 3.1);
       }},
      {"4: serviceability law", "-4 0 1.5 1.15 3 12.0\n9 3\n",
       [](const MaterialRecord& r) {
         EXPECT_EQ(r.Arbeitslinie_GZG, 3);
         EXPECT_DOUBLE_EQ(r.alpha_e, 12.0);
       }},
      {"5: DIN-Fachbericht 102, two steels", "-5 0 1.5 1.15 0 0.0 1\n-11 -5 4 0 2200.0\n",
       [](const MaterialRecord& r) {
         EXPECT_EQ(r.DIN_Fb_102, 1);
         EXPECT_STREQ(r.Betoneintraege[0].Name, " C35/45");
         EXPECT_STREQ(r.Stahleintraege[0].Name, " BSt 500 (B)");
       }},
      {"6: lightweight, creep coefficient dropped", "-6 0 1.5 1.15 0 0.0 0\n-10 -4 3 1 1800.0\n 2.1\n",
       [](const MaterialRecord& r) {
         EXPECT_EQ(r.Betoneintraege[0].Leichtbeton, 1);
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].Rohdichte, 1800);
         EXPECT_NEAR(r.Betoneintraege[0].eta_1, 0.4 + 0.6 * 1800 / 2200, 1e-12);
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].phi_eff, 0.0);
       }},
      {"7: creep inputs", "-7 0 1.5 1.15 0 0.0 0\n-10 -4 3 0 2200.0\n 2.1 1 1 4 30.0 65.0 14.0 0.9 -0.4\n",
       [](const MaterialRecord& r) {
         const BetonEintrag& b = r.Betoneintraege[0];
         EXPECT_EQ(b.Zementklasse, 4);
         EXPECT_DOUBLE_EQ(b.u_Umfang, 30);
         EXPECT_DOUBLE_EQ(b.RH, 65);
         EXPECT_DOUBLE_EQ(b.t_0, 14);
         EXPECT_DOUBLE_EQ(b.phi_Faktor, 0.9);
         EXPECT_DOUBLE_EQ(b.eps_cs, 0.0);
         EXPECT_EQ(b.phi_berechnen, 0);
       }},
      {"8: area", "-8 0 1.5 1.15 0 0.0 0\n-10 -4 3 0 2200.0\n 0 0 0 1 30.0 50 28 1 0 1200.0\n",
       [](const MaterialRecord& r) { EXPECT_DOUBLE_EQ(r.Betoneintraege[0].A_c, 1200); }},
      {"9: ÖNORM, values for every grade, f_cd stored",
       "-9 0 1.5 1.15 0 0.0 0 1\n-24 -8 8 0 2200.0\n 0 0 0 1 0 50 28 1 0 0\n"
       "22.5 15.0 -2.0 -3.5 2.0 30500.0 2.6\n478.26 478.26 20.0 200000.0\n521.74 521.74 20.0 200000.0\n",
       [](const MaterialRecord& r) {
         EXPECT_EQ(r.OENORM, 1);
         EXPECT_STREQ(r.Betoneintraege[0].Name, " Ö-B30");
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].alpha, 1.0);
         EXPECT_STREQ(r.Stahleintraege[0].Name, " Ö-BSt 550");
         EXPECT_STREQ(r.Stahleintraege[1].Name, " Ö-BSt 600");
         EXPECT_DOUBLE_EQ(r.Stahleintraege[1].f_yk, 600);
       }},
      {"9: free concrete derives alpha from f_cd",
       "-9 0 1.5 1.15 0 0.0 0 0\n-31 -4 3 0 2200.0\n 0 0 0 1 0 50 28 1 0 0\n"
       "40.0 22.666667 -2.2 -3.4 1.8 31000.0 3.2\n434.782609 469.565217 25.0 200000.0\n"
       "434.782609 469.565217 25.0 200000.0\n",
       [](const MaterialRecord& r) {
         EXPECT_NEAR(r.Betoneintraege[0].alpha, 1.5 * 22.666667 / 40, 1e-12);
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].f_ctm, 3.2);
       }},
      {"10: EN 1992-1-1, alpha stored: the page's alpha_cc is taken",
       "-10 0 1.5 1.15 0 0.0 0 0 1\n-10 -4 3 0 2200.0\n 0 0 0 1 0 50 28 1 0 0\n"
       "30.0 0.85 -2.0 -3.5 2.0 33000.0 2.9\n434.782609 456.521739 25.0 200000.0\n"
       "434.782609 456.521739 25.0 200000.0\n",
       [](const MaterialRecord& r) {
         // no annex section: the built-in page of the recommended values,
         // alpha_cc = 1.0 (3.1.6(1)P), f_cd = 30 / 1.5 = 20.0 MN/m²
         EXPECT_EQ(r.EC2, 1);
         EXPECT_DOUBLE_EQ(r.Betoneintraege[0].alpha, 1.0);
         EXPECT_NEAR(r.Betoneintraege[0].f_cd, 30 / 1.5, 1e-12);
       }},
      {"11: notional size",
       "-11 0 1.5 1.15 0 0.0 0 0 1\n-10 -4 3 0 2200.0\n 0 0 0 1 0 50 28 1 0 0 25.5\n"
       "30.0 1.0 -2.0 -3.5 2.0 33000.0 2.9\n434.782609 456.521739 25.0 200000.0\n"
       "434.782609 456.521739 25.0 200000.0\n",
       [](const MaterialRecord& r) { EXPECT_DOUBLE_EQ(r.Betoneintraege[0].h_0, 25.5); }},
      {"12: free steel, national-annex section follows",
       "-12 0 1.5 1.15 0 0.0 0 0 1\n-10 -10 3 0 2200.0\n 0 0 0 1 0 50 28 1 0 0 0\n"
       "30.0 1.0 -2.0 -3.5 2.0 33000.0 2.9\n400.0 450.0 30.0 190000.0\n"
       "434.782609 456.521739 25.0 200000.0\n",
       [](const MaterialRecord& r) {
         const StahlEintrag& s = r.Stahleintraege[0];
         EXPECT_STREQ(s.Name, " frei");
         EXPECT_NEAR(s.f_yk, 460, 1e-9);
         EXPECT_NEAR(s.f_yk_2, 460, 1e-9);
         EXPECT_NEAR(s.f_tk, 517.5, 1e-9);
         EXPECT_DOUBLE_EQ(s.E_s, 190000);
       }},
      {"13: second yield value",
       "-13 0 1.5 1.15 0 0.0 0 0 1\n-10 -10 3 0 2200.0\n 0 0 0 1 0 50 28 1 0 0 0\n"
       "30.0 1.0 -2.0 -3.5 2.0 33000.0 2.9\n400.0 450.0 30.0 190000.0\n"
       "434.782609 456.521739 25.0 200000.0\n420.0 500.0\n",
       [](const MaterialRecord& r) {
         EXPECT_DOUBLE_EQ(r.Stahleintraege[0].f_yk_2, 420);
         EXPECT_DOUBLE_EQ(r.Stahleintraege[1].f_yk_2, 500);
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Free_NAD_Datenbank();
    ASSERT_EQ(lies_text(f.text, &gelesen), 0);
    f.pruefe(gelesen);
  }
}

TEST_F(Block, AbschnittDesNationalenAnhangs) {
  // A section after the block activates its document and becomes the page
  // of every EN 1992-1-1 record completed afterwards.
  setze(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  Get_NAD_Materialseite()->k1_umlagerung = 0.6;  // the built-in page as edited for the test
  std::string text = als_text(&m);
  Free_NAD_Datenbank();
  std::string rest;
  ASSERT_EQ(lies_text(text + "NAECHSTER 1\n", &gelesen, &rest), 0);
  EXPECT_EQ(rest, "\nNAECHSTER 1\n");
  EXPECT_STREQ(Get_NAD_Name(), "lokale Definitionen");
  EXPECT_EQ(NadSeite_aktuell, Get_NAD_Materialseite());
  EXPECT_DOUBLE_EQ(gelesen.Nad->k1_umlagerung, 0.6);
  // Without the section (an older writer) the rest of the file stays.
  Free_NAD_Datenbank();
  const std::string ohne = text.substr(0, text.find("\nACTIV_NAD_EC2")) + "\nNAECHSTER 2\n";
  ASSERT_EQ(lies_text(ohne, &gelesen, &rest), 0);
  EXPECT_EQ(rest, "\n\nNAECHSTER 2\n");
  EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
  EXPECT_DOUBLE_EQ(gelesen.Nad->crd_c, 0.18);
}

TEST_F(Block, NeuereVersionWirdAbgelehnt) {
  EXPECT_EQ(lies_text("-14 0 1.5 1.15 0 0.0 0 0 1\n-10 -4 3 0 2200.0\n", &gelesen), 1);
  EXPECT_NE(std::string(Orvi_Test_Transcript_())
                .find("PRINTMESSAGE \"!! ACHTUNG !!\\nEingabedatei aktueller als Programmversion\""),
            std::string::npos);
}

TEST_F(Block, BeschaedigteBloeckeScheitern) {
  setze(EC2, 30, 9, 1.5, 1.15);
  Set_Material_Werte(&m, 0, 0, 42, 0.85 * 42, -2.0, -3.5, 2, 0, 0);
  Set_Material_Werte(&m, 1, 0, 550, 600, 0, 30, 195000, 0, 0);
  Set_Material_Werte(&m, 1, 1, 550, 600, 0, 30, 195000, 0, 0);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  const std::string text = als_text(&m);
  const std::string block = text.substr(0, text.find("\n\nACTIV_NAD_EC2"));
  ASSERT_EQ(lies_text(block, &gelesen), 0);
  // Cut after every value: each cut of the block fails.
  int schnitte = 0;
  for (size_t i = 0; i + 1 < block.size(); ++i) {
    if (block[i] == ' ' || block[i] == '\n') continue;
    if (block[i + 1] != ' ' && block[i + 1] != '\n') continue;
    SCOPED_TRACE(block.substr(0, i + 1));
    EXPECT_EQ(lies_text(block.substr(0, i + 1), &gelesen), 1);
    ++schnitte;
  }
  EXPECT_GT(schnitte, 30);
  // A word in place of a number.
  std::string kaputt = block;
  kaputt.replace(kaputt.find("42.000000"), 9, "zweiundvi");
  EXPECT_EQ(lies_text(kaputt, &gelesen), 1);
  EXPECT_EQ(lies_text("", &gelesen), 1);
  EXPECT_EQ(lies_text("-x", &gelesen), 1);
  EXPECT_EQ(Read_Material_Record(nullptr, &gelesen), 1);
}

// Hostile numbers: the version word INT_MIN, whose negation overflowed
// (the input the fuzzer found), numbers beyond int that "%d" wrapped, and
// reals beyond double, which trapped inside the conversion.  Each is
// refused as a damaged block, with the traps armed as the programs run.
TEST_F(Block, FeindlicheZahlenWerdenAbgelehnt) {
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_DIVBYZERO | FE_OVERFLOW);
  const char* const faelle[] = {
      "-2147483648",                                               // found by the fuzz target
      "-2147483648 0 1.5 1.15 0 0.0 0 0 1\n-10 -4 3 0 2200.0\n",
      "-4294967309 0 1.5 1.15 0 0.0 0 0 1\n-10 -4 3 0 2200.0\n",  // -13 after wrapping
      "-13 0 1e309 1.15 0 0.0 0 0 1\n-10 -4 3 0 2200.0\n",
      "-13 0 1.5 -1e309 0 0.0 0 0 1\n-10 -4 3 0 2200.0\n",
      "-13 0 1.5 1.15 0 nan 0 0 1\n-10 -4 3 0 2200.0\n",
      "-13 0 1.5 1.15 0 0.0 0 0 1\n-10 -4 3 0 1e999\n",
      "4294967296 0\n",                                            // concrete code 0 after wrapping
  };
  for (const char* text : faelle) {
    SCOPED_TRACE(text);
    EXPECT_EQ(lies_text(text, &gelesen), 1);
  }
  fedisableexcept(FE_DIVBYZERO | FE_OVERFLOW);
}

// A refused number is named by its line and field, counted in the block as
// written above: the version word (line 1, field 1), gamma_s (1, 4), the
// density (2, 5), RH (3, 6), E_cm (4, 6), E_s of the bottom steel (5, 4)
// and f_yk,2 of the top steel (7, 2); beyond double, not a number, a word.
// A newer block and a whole one name no place.
TEST_F(Block, AbgelehnteZahlNenntZeileUndFeld) {
  ec2_record();
  const std::string gut = als_text(&m);
  struct F {
    const char* vor;  // the text in front of the value replaced
    const char* wert;
    int zeile, feld;
  } faelle[] = {
      {"", "-13", 1, 1},
      {"-13 0 1.500000 ", "1.150000", 1, 4},
      {"-10 -5 4 0 ", "2200.000000", 2, 5},
      {" 0 0 1 0.000000 ", "50.000000", 3, 6},
      {"2.000000 ", "32836.568031", 4, 6},
      {"25.000000 ", "200000.000000", 5, 4},
      {"500.000000 ", "500.000000", 7, 2},
      // The national-annex section behind the block: line 9 its key, 10 to
      // 20 the material page, 21 the load-factor head, 22 on the factors.
      {"ACTIV_NAD_EC2\n 2 2 2 2 2 2 2 2 2 0.00 ", "0.000", 10, 11},
      {" 0.700 0.800 0.700 ", "0.180", 12, 4},
      {" 2 0.100 2 ", "0.002", 19, 4},
      {"Lastfaktoren 1\n ", "1.35", 22, 1},
  };
  for (const F& f : faelle) {
    for (const char* wort : {"1e309", "nan", "x"}) {
      SCOPED_TRACE(std::string(f.wert) + " -> " + wort);
      const size_t p = gut.find(std::string(f.vor) + f.wert);
      ASSERT_NE(p, std::string::npos);
      std::string text = gut;
      text.replace(p + std::strlen(f.vor), std::strlen(f.wert), wort);
      Lesestelle stelle;
      EXPECT_EQ(lies_text(text, &gelesen, nullptr, &stelle), 1);
      EXPECT_EQ(stelle.zeile, f.zeile);
      EXPECT_EQ(stelle.feld, f.feld);
    }
  }
  for (const std::string& text : {gut, "-14" + gut.substr(3)}) {
    Lesestelle stelle{9, 9};
    (void)lies_text(text, &gelesen, nullptr, &stelle);
    EXPECT_EQ(stelle.zeile, 0) << text.substr(0, 3);
    EXPECT_EQ(stelle.feld, 0);
  }
}

}  // namespace
