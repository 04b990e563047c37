// Normalisation and completion of the material record, checked against the
// code values (EN 1992-1-1 Table 3.1, DIN 1045-1 Table 9, DIN 1045 (7.88)
// design values) and hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "materials/material_record.h"
#include "materials/tests/record_helfer.h"

namespace {

// One row per code family: the grade and factors given, the completed
// design values expected from the code.
struct Vervollstaendigung {
  const char* fall;
  Code code;
  int beton, stahl;
  double gamma_c, gamma_s;
  const char* beton_name;
  double f_ck, f_cd, f_cm, f_ctm, E_cm, eps_c2, eps_c2u, n;
  const char* stahl_name;
  double f_yk, f_yd, f_tk, eps_uk, E_s;
  double f_td = 0.0;  // 0: f_tk / gamma_s
};

// EN 1992-1-1 3.2.7(2) with the recommended eps_ud = 0.9 eps_uk: class A
// ends its inclined branch (f_yd at f_yd / E_s, 1.05 f_yd at 25 per mille)
// at 22.5 per mille, f_td = f_yd + 0.05 f_yd (22.5 - eps_yd) / (25 - eps_yd);
// gamma_s 1.15: 434.78 + 21.74 (22.5 - 2.174) / (25 - 2.174) = 454.14 N/mm².
double Td_Klasse_A(double gamma_s)
{
  const double f_yd = 500.0 / gamma_s, eps_yd = 1000.0 * f_yd / 200000.0;
  return f_yd + (525.0 / gamma_s - f_yd) * (22.5 - eps_yd) / (25.0 - eps_yd);
}

TEST_F(Record, VervollstaendigungProNormfamilie) {
  const Vervollstaendigung faelle[] = {
      // EN 1992-1-1: alpha_cc = 1.0, gamma_c 1.5, gamma_s 1.15; Table 3.1.
      {"EC2 C30/37", EC2, 9, 3, 1.5, 1.15, " C30/37", 30, 20.0, 38, 2.90, 32800, -2.0, -3.5, 2.0,
       " BSt 500 (A)", 500, 434.78, 525, 22.5, 200000, Td_Klasse_A(1.15)},
      {"EC2 C60/75", EC2, 15, 4, 1.5, 1.15, " C60/75", 60, 40.0, 68, 4.35, 39100, -2.29, -2.88,
       1.59, " BSt 500 (B)", 500, 434.78, 525, 25, 200000},
      // accidental situation: gamma_c 1.2
      {"EC2 C25/30 acc", EC2, 8, 3, 1.2, 1.0, " C25/30", 25, 25.0 / 1.2, 33, 2.56, 31500, -2.0, -3.5,
       2.0, " BSt 500 (A)", 500, 500, 525, 22.5, 200000, Td_Klasse_A(1.0)},
      // DIN 1045-1: alpha 0.85; Table 9 gives E_cm 28300 for C30/37.
      {"DIN 1045-1 C30/37", DIN1045_1, 9, 3, 1.5, 1.15, " C30/37", 30, 17.0, 38, 2.90, 28300, -2.0,
       -3.5, 2.0, " BSt 500 (A)", 500, 434.78, 525, 25, 200000},
      {"DIN 1045-1 C60/75", DIN1045_1, 15, 4, 1.5 / 0.98, 1.15, " C60/75", 60, 0.85 * 60 * 0.98 / 1.5,
       68, 4.35, 37000, -2.06, -2.7, 1.9, " BSt 500 (B)", 500, 434.78, 525, 25, 200000},
      {"DIN-Fb 102 C35/45", DINFB, 10, 4, 1.5, 1.15, " C35/45", 35, 0.85 * 35 / 1.5, 43, 3.21, 29900,
       -2.0, -3.5, 2.0, " BSt 500 (B)", 500, 434.78, 525, 25, 200000},
      // ÖNORM B 4700 reads its own columns; alpha 1.0.
      {"ÖNORM Ö-B30", OENORM, 23, 7, 1.5, 1.15, " Ö-B30", 22.5, 15.0, 30.5, 2.6, 30500, -2.0, -3.5, 2.0,
       " Ö-BSt 550", 550, 478.26, 550, 20, 200000},
      // DIN 1045 (7.88): beta_R as design value, no factors.
      {"DIN 1045 B25", DIN88, 1, 2, 1.0, 1.0, " B25", 25, 17.5, 30, 2.14, 30000, -2.0, -3.5, 2.0,
       " BSt 500", 500, 500, 500, 5, 210000},
      {"DIN 1045 B45", DIN88, 3, 1, 1.7, 1.75, " B45", 45, 27, 50, 3.16, 37000, -2.0, -3.5, 2.0,
       " BSt 420", 420, 420, 420, 5, 210000},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    setze(f.code, f.beton, f.stahl, f.gamma_c, f.gamma_s);
    ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
    EXPECT_STREQ(b().Name, f.beton_name);
    EXPECT_NEAR(b().f_ck, f.f_ck, 1e-9);
    EXPECT_NEAR(b().f_cd, f.f_cd, 0.01);
    EXPECT_NEAR(b().f_cm, f.f_cm, 1e-9);
    EXPECT_NEAR(b().f_ctm, f.f_ctm, 0.01);
    EXPECT_NEAR(b().E_cm, f.E_cm, 100);
    EXPECT_NEAR(b().eps_c2, f.eps_c2, 0.01);
    EXPECT_NEAR(b().eps_c2u, f.eps_c2u, 0.01);
    EXPECT_NEAR(b().n_Exponent, f.n, 0.01);
    EXPECT_DOUBLE_EQ(b().eta_1, 1.0);
    EXPECT_DOUBLE_EQ(b().eps_ct, 0.0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_STREQ(s(i).Name, f.stahl_name);
      EXPECT_DOUBLE_EQ(s(i).f_yk, f.f_yk);
      EXPECT_DOUBLE_EQ(s(i).f_yk_2, f.f_yk);
      EXPECT_NEAR(s(i).f_yd, f.f_yd, 0.01);
      EXPECT_NEAR(s(i).f_tk, f.f_tk, 1e-9);
      EXPECT_NEAR(s(i).f_td, f.f_td > 0.0 ? f.f_td : f.f_tk / m.gamma_s, 1e-9);
      EXPECT_DOUBLE_EQ(s(i).eps_uk, f.eps_uk);
      EXPECT_DOUBLE_EQ(s(i).E_s, f.E_s);
    }
  }
}

TEST_F(Record, DesignGrenzdehnungUndXiLim) {
  // DIN 1045 (7.88): 3 per mille, no xi_lim.
  setze(DIN88, 1, 2, 1, 1);
  m.xi_lim = 0.45;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_DOUBLE_EQ(s().eps_su, 3.0);
  EXPECT_DOUBLE_EQ(m.xi_lim, 0.0);

  // xi_lim = 0.45, eps_c2u = -3.5: eps_s = 3.5 (1/0.45 - 1) = 4.278
  setze(EC2, 9, 3, 1.5, 1.15);
  m.xi_lim = 0.45;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_NEAR(s().eps_su, 3.5 * (1 / 0.45 - 1), 1e-12);
  EXPECT_DOUBLE_EQ(m.xi_lim, 0.45);

  // No xi_lim: the yield strain 434.78 / 200000, then xi_lim from it.
  setze(EC2, 9, 3, 1.5, 1.15);
  m.xi_lim = 0.0;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  const double eps_yd = 1000 * 500 / 1.15 / 200000;
  EXPECT_NEAR(s().eps_su, eps_yd, 1e-12);
  EXPECT_NEAR(m.xi_lim, 3.5 / (3.5 + eps_yd), 1e-12);
  // Completing again gives the same values.
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_NEAR(s().eps_su, eps_yd, 1e-9);
  EXPECT_NEAR(m.xi_lim, 3.5 / (3.5 + eps_yd), 1e-12);

  // A tiny xi_lim asks for more than eps_ud = 22.5 per mille of class A
  // (EN 1992-1-1 3.2.7(2), recommended): capped and reported.
  setze(EC2, 9, 3, 1.5, 1.15);
  m.xi_lim = 0.1;  // 3.5 * 9 = 31.5
  EXPECT_EQ(Calc_Material_Kennwerte(&m), 1);
  EXPECT_DOUBLE_EQ(s().eps_su, 22.5);
  // eps_su equals eps_uk: xi_lim follows from the capped strain.
  EXPECT_NEAR(m.xi_lim, 3.5 / 26.0, 1e-12);
  // The German annex keeps eps_ud = 25 per mille.
  NadMaterialseite de;
  Init_NAD_Materialseite_DE(&de);
  NadMaterialseite* seite = NadSeite_aktuell;
  NadSeite_aktuell = &de;
  setze(EC2, 9, 3, 1.5, 1.15);
  m.xi_lim = 0.1;
  EXPECT_EQ(Calc_Material_Kennwerte(&m), 1);
  NadSeite_aktuell = seite;
  EXPECT_DOUBLE_EQ(s().eps_su, 25.0);
  EXPECT_DOUBLE_EQ(s().eps_uk, 25.0);
  EXPECT_NEAR(s().f_td, 525.0 / 1.15, 1e-9);
  // xi_lim above 0.999: no steel strain, xi_lim 1.
  setze(EC2, 9, 3, 1.5, 1.15);
  m.xi_lim = 1.2;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_DOUBLE_EQ(s().eps_su, 0.0);
  EXPECT_DOUBLE_EQ(m.xi_lim, 1.0);
}

struct Normalisierung {
  const char* fall;
  Code code;
  int beton, stahl;
  int beton_nach, stahl_nach;
};

TEST_F(Record, NormalisierungDerGueten) {
  const Normalisierung faelle[] = {
      {"old code with C45/55", DIN88, 12, 4, 1, 2},
      {"ÖNORM with C70/85 and lattice girder", OENORM, 16, 6, 29, 7},
      {"ÖNORM with invalid grades", OENORM, 31, 10, 22, 8},
      {"DIN 1045-1 with Ö-BSt 600", DIN1045_1, 9, 8, 9, 3},
      {"EC2 with Ö-B30 and Ö-BSt 550", EC2, 23, 7, 7, 3},
      {"EC2 with negative grades", EC2, -4, -1, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    setze(f.code, f.beton, f.stahl, 1.5, 1.15);
    Calc_Material_Kennwerte(&m);
    EXPECT_EQ(b().Guete, f.beton_nach);
    EXPECT_EQ(s(0).Guete, f.stahl_nach);
    EXPECT_EQ(s(1).Guete, f.stahl_nach);
  }
  // The old code: factors and flags reset; B25 with beta_R = 17.5.
  setze(Code{0, 1, 1, 1}, 12, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_EQ(m.EC2 + m.OENORM + m.DIN_Fb_102, 0);
  EXPECT_DOUBLE_EQ(m.gamma_c, 1.0);
  EXPECT_DOUBLE_EQ(m.gamma_s, 1.0);
  EXPECT_STREQ(b().Name, " B25");
  EXPECT_DOUBLE_EQ(b().eps_c2, -2.0);
  EXPECT_DOUBLE_EQ(b().eps_c2u, -3.5);
  EXPECT_DOUBLE_EQ(b().f_cd, 17.5);
  // Family out of range and missing factors.
  setze(Code{7, 0, 0, 0}, 9, 3, 0, 0);
  Check_Material_Record(&m);
  EXPECT_EQ(m.Normfamilie, Werkstoffnormfamilie::NEUE_NORMEN);
  EXPECT_DOUBLE_EQ(m.gamma_c, 1.0);
  EXPECT_DOUBLE_EQ(m.gamma_s, 1.0);
  EXPECT_DOUBLE_EQ(b().alpha, 0.85);
  setze(EC2, 9, 3, 1.5, 1.15);
  b().alpha = 0;
  Check_Material_Record(&m);
  EXPECT_DOUBLE_EQ(b().alpha, 1.0);
}

TEST_F(Record, RohdichteUndLeichtbeton) {
  struct F {
    Code code;
    int leicht;
    double rho;
    int leicht_nach;
    double rho_nach;
  } faelle[] = {
      {DIN1045_1, 0, 1500, 1, 1500}, {DIN1045_1, 0, 2100, 0, 2200}, {EC2, 1, 2050, 1, 2000},
      {EC2, 0, 500, 1, 800},         {EC2, 1, 2000, 1, 2000},       {EC2, 1, 2300, 0, 2200},
      {OENORM, 1, 1500, 0, 2200},    {DINFB, 1, 1500, 0, 2200},     {DIN88, 1, 1500, 0, 2200},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "rho " << f.rho << " leicht " << f.leicht);
    setze(f.code, 9, 3, 1.5, 1.15);
    b().Leichtbeton = f.leicht;
    b().Rohdichte = f.rho;
    Check_Material_Record(&m);
    EXPECT_EQ(b().Leichtbeton, f.leicht_nach);
    EXPECT_DOUBLE_EQ(b().Rohdichte, f.rho_nach);
  }
  // Completed lightweight LC30/33 under DIN 1045-1 at 1500 kg/m³.
  setze(DIN1045_1, 9, 3, 1.5, 1.15);
  b().Rohdichte = 1500;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  const double eta1 = 0.40 + 0.60 * 1500 / 2200;
  EXPECT_NEAR(b().eta_1, eta1, 1e-12);
  EXPECT_STREQ(b().Name, " C30/37");
  EXPECT_NEAR(b().f_ctm, 0.3 * std::pow(30, 2.0 / 3.0) * eta1, 1e-12);
  EXPECT_DOUBLE_EQ(b().f_ct_eff_min, 2.5);
  EXPECT_NEAR(b().eps_c2u, -3.5 * eta1, 1e-12);
  // E_lcm = eta_E E_cm with eta_E = (rho/2200)^2
  EXPECT_NEAR(b().E_cm, 9500 * std::cbrt(38.0) * (0.8 + 0.2 * 38 / 88) * std::pow(1500 / 2200.0, 2),
              1e-6);
}

TEST_F(Record, GlasfaserUndBesondereStaehle) {
  setze(EC2, 9, 5, 1.5, 1.15, 0);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_EQ(m.Bemessungssituation, 2);
  EXPECT_DOUBLE_EQ(m.gamma_s, 2.0);
  EXPECT_DOUBLE_EQ(s().f_yd, 435.0);
  EXPECT_DOUBLE_EQ(s().f_tk, 870.0);
  EXPECT_NEAR(s().eps_uk, 7.25, 1e-12);
  EXPECT_NEAR(s().eps_su, 7.25, 1e-12);  // linear up to failure

  setze(DIN1045_1, 9, 6, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_STREQ(s().Name, " Gitterträger");
  EXPECT_DOUBLE_EQ(s().f_yk, 420);
  EXPECT_DOUBLE_EQ(s().f_tk, 420);
  EXPECT_DOUBLE_EQ(s().eps_uk, 25);

  // A free steel keeps its values; missing ones are filled.
  setze(EC2, 9, 9, 1.5, 1.15);
  Set_Material_Werte(&m, 1, 0, 600, 0, 0, 3.0, 0, 0, 0);
  s().f_yk_2 = 700;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_STREQ(s().Name, " frei");
  EXPECT_DOUBLE_EQ(s().E_s, 200000);
  EXPECT_DOUBLE_EQ(s().f_yk_2, 600);
  EXPECT_DOUBLE_EQ(s().f_tk, 600);
  EXPECT_NEAR(s().f_yd, 600 / 1.15, 1e-12);
  EXPECT_NEAR(s().eps_su, 1000 * 600 / 1.15 / 200000, 1e-12);  // the yield strain
  EXPECT_DOUBLE_EQ(s().eps_uk, 3.0);
}

TEST_F(Record, FreierBeton) {
  setze(EC2, 30, 3, 1.5, 1.15);
  // f_ck 42, design strength before factors 0.85 * 42, stress block; under
  // EN 1992-1-1 alpha is the annex page's (the recommended 1.0, 3.1.6(1)P),
  // under DIN 1045-1 the 0.85 given
  Set_Material_Werte(&m, 0, 0, 42, 0.85 * 42, -2.0, -3.5, 10000, 0, 0);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_STREQ(b().Name, " frei");
  EXPECT_DOUBLE_EQ(b().f_ck, 42);
  EXPECT_NEAR(b().alpha, 1.0, 1e-12);
  EXPECT_NEAR(b().f_cd, 42 / 1.5, 1e-12);
  EXPECT_DOUBLE_EQ(b().n_Exponent, 10000);
  EXPECT_NEAR(b().E_cm, 22000 * std::pow(5.0, 0.3), 1e-6);
  EXPECT_NEAR(b().f_ctm, 0.3 * std::pow(42, 2.0 / 3.0), 1e-12);
  EXPECT_DOUBLE_EQ(b().f_cm, 50);
  setze(DIN1045_1, 30, 3, 1.5, 1.15);
  Set_Material_Werte(&m, 0, 0, 42, 0.85 * 42, -2.0, -3.5, 10000, 0, 0);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_NEAR(b().alpha, 0.85, 1e-12);
  EXPECT_NEAR(b().f_cd, 0.85 * 42 / 1.5, 1e-12);
}

TEST_F(Record, Einheitssicherheit) {
  setze(DIN1045_1, 9, 3, 1.5, 1.15, 0);
  m.Einheitssicherheit = 1;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_DOUBLE_EQ(m.gamma_c, 1.3);
  EXPECT_DOUBLE_EQ(m.gamma_s, 1.3);
  // The design values stay those of the original factors.
  EXPECT_NEAR(b().f_cd, 0.85 * 30 / 1.5, 1e-12);
  EXPECT_NEAR(s().f_yd, 500 / 1.15, 1e-9);
  EXPECT_NEAR(b().f_ck, 30 * 1.3 / 1.5, 1e-12);
  EXPECT_NEAR(s().f_yk, 500 * 1.3 / 1.15, 1e-9);
}

TEST_F(Record, NationalerAnhangImRecord) {
  // Without EN 1992-1-1 the record carries the second default set.
  setze(DIN1045_1, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_DOUBLE_EQ(m.Nad->crd_c, 0.10);
  // With EN 1992-1-1 the current page, which before any fetch is the page
  // of the built-in document.
  ASSERT_NE(NadSeite_aktuell, nullptr);
  EXPECT_DOUBLE_EQ(NadSeite_aktuell->crd_c, 0.18);
  setze(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_DOUBLE_EQ(m.Nad->crd_c, 0.18);
  EXPECT_DOUBLE_EQ(m.Nad->cot_theta_max, 2.5);
  // A null current page leaves the record's page as it is.
  NadMaterialseite* vorher = NadSeite_aktuell;
  NadSeite_aktuell = nullptr;
  m.Nad->crd_c = 0.123;
  Calc_Material_Kennwerte(&m);
  EXPECT_DOUBLE_EQ(m.Nad->crd_c, 0.123);
  NadSeite_aktuell = vorher;
}

// A change of the annex page under EN 1992-1-1 takes alpha to the new
// page's alpha_cc (3.1.6(1)P): C30/37, gamma_c = 1.5, recommended page 1.0
// -> f_cd = 20.0; German page 0.85 -> f_cd = 0.85 * 30 / 1.5 = 17.0 MN/m².
// The same page again takes an entry that holds another alpha to the page's
// as well (it kept it, and a position saved with 1.00 under the German
// annex designed with f_cd = 20.0, +17.6 %); so does the completion.  Other
// codes keep alpha.
TEST_F(Record, AlphaFolgtDerAnhangsseite) {
  NadMaterialseite ec, de;
  Init_NAD_Materialseite_EC2(&ec);
  Init_NAD_Materialseite_DE(&de);
  setze(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_DOUBLE_EQ(b().alpha, 1.0);
  double cc = 0.0;
  EXPECT_EQ(Get_Alpha_Abweichung(&m, &b(), &cc), 0);
  EXPECT_EQ(Set_Material_NAD_Seite(&m, &de), 1);
  EXPECT_DOUBLE_EQ(b().alpha, 0.85);
  EXPECT_NEAR(b().f_cd, 17.0, 1e-12);
  EXPECT_DOUBLE_EQ(m.Nad->alpha_cc, 0.85);
  b().alpha = 0.95;  // held by the record
  EXPECT_EQ(Get_Alpha_Abweichung(&m, &b(), &cc), 1);
  EXPECT_DOUBLE_EQ(cc, 0.85);
  EXPECT_EQ(Set_Material_NAD_Seite(&m, &de), 1);
  EXPECT_DOUBLE_EQ(b().alpha, 0.85);
  EXPECT_NEAR(b().f_cd, 17.0, 1e-12);
  EXPECT_EQ(Get_Alpha_Abweichung(&m, &b(), &cc), 0);
  EXPECT_EQ(Set_Material_NAD_Seite(&m, &de), 0);
  b().alpha = 1.0;
  NadMaterialseite* seite = NadSeite_aktuell;
  NadSeite_aktuell = &de;
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  NadSeite_aktuell = seite;
  EXPECT_DOUBLE_EQ(b().alpha, 0.85);
  EXPECT_NEAR(b().f_cd, 17.0, 1e-12);
  EXPECT_EQ(Set_Material_NAD_Seite(&m, &ec), 1);
  EXPECT_DOUBLE_EQ(b().alpha, 1.0);
  EXPECT_NEAR(b().f_cd, 20.0, 1e-12);

  setze(DIN1045_1, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_EQ(Set_Material_NAD_Seite(&m, &ec), 0);
  EXPECT_DOUBLE_EQ(b().alpha, 0.85);
  EXPECT_EQ(Get_Alpha_Abweichung(&m, &b(), &cc), 0);

  // A record without alpha takes the default of its code; under EN that of
  // the page in force.
  NadMaterialseite* vorher = NadSeite_aktuell;
  NadSeite_aktuell = &de;
  setze(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  EXPECT_DOUBLE_EQ(b().alpha, 0.85);
  NadSeite_aktuell = vorher;
  EXPECT_DOUBLE_EQ(Get_Alpha_Norm(Bemessungsnorm::DIN1045_88, &de), 1.0);
  EXPECT_DOUBLE_EQ(Get_Alpha_Norm(Bemessungsnorm::DIN1045_1, &ec), 0.85);
  EXPECT_DOUBLE_EQ(Get_Alpha_Norm(Bemessungsnorm::DIN_FB102, &ec), 0.85);
  EXPECT_DOUBLE_EQ(Get_Alpha_Norm(Bemessungsnorm::OENORM_B4700, &de), 1.0);
  EXPECT_DOUBLE_EQ(Get_Alpha_Norm(Bemessungsnorm::EC2, &ec), 1.0);
  EXPECT_DOUBLE_EQ(Get_Alpha_Norm(Bemessungsnorm::EC2, &de), 0.85);
  EXPECT_DOUBLE_EQ(Get_Alpha_Norm(Bemessungsnorm::EC2, nullptr), 1.0);

  // The printed factor names the annex's where it differs.
  setze(EC2, 9, 3, 1.5, 1.15);
  ASSERT_EQ(Calc_Material_Kennwerte(&m), 0);
  char text[120] = " C30/37";
  Append_Alpha_Text(text, sizeof text, &m, &b());
  EXPECT_STREQ(text, " C30/37, \272\316\\c\316r = 1.00");
  Copy_NAD_Materialseite(m.Nad, &de);
  std::strcpy(text, " C30/37");
  Append_Alpha_Text(text, sizeof text, &m, &b());
  EXPECT_STREQ(text, " C30/37, \272\316\\c\316r = 1.00 (Nationaler Anhang: \272\316\\cc\316r = 0.85)");
}

TEST(MaterialRecordSpeicher, KopieLeereEintraegeUndReset) {
  MaterialRecord a{}, c{};
  ASSERT_EQ(Alloc_MaterialRecord_Eintraege(&a, 1, 2), 0);
  a.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
  a.EC2 = 1;
  a.gamma_c = 1.5;
  a.gamma_s = 1.15;
  a.Betoneintraege[0].Guete = 10;
  a.Betoneintraege[0].Rohdichte = 2200;
  a.Stahleintraege[0].Guete = 3;
  a.Stahleintraege[1].Guete = 4;
  ASSERT_EQ(Calc_Material_Kennwerte(&a), 0);
  Copy_MaterialRecord(&a, &c);
  EXPECT_EQ(c.Anzahl_Beton, 1);
  EXPECT_EQ(c.Anzahl_Stahl, 2);
  EXPECT_EQ(std::memcmp(c.Betoneintraege, a.Betoneintraege, sizeof(BetonEintrag)), 0);
  EXPECT_EQ(std::memcmp(c.Stahleintraege, a.Stahleintraege, 2 * sizeof(StahlEintrag)), 0);
  EXPECT_EQ(Compare_NAD_Materialseite(c.Nad, a.Nad), 0);
  EXPECT_NE(c.Betoneintraege, a.Betoneintraege);
  EXPECT_DOUBLE_EQ(c.gamma_s, 1.15);

  Reset_MaterialRecord_Eintraege(&c);
  EXPECT_EQ(c.Betoneintraege[0].Guete, 0);
  EXPECT_STREQ(c.Betoneintraege[0].Name, "");
  EXPECT_DOUBLE_EQ(c.Stahleintraege[1].f_yk, 0.0);
  EXPECT_EQ(c.EC2, 0);

  // A record without entries completes without touching any.
  MaterialRecord leer{};
  ASSERT_EQ(Alloc_MaterialRecord_Eintraege(&leer, 0, 0), 0);
  leer.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
  EXPECT_EQ(Calc_Material_Kennwerte(&leer), 0);
  Free_MaterialRecord_Eintraege(&leer);
  EXPECT_EQ(leer.Betoneintraege, nullptr);
  EXPECT_EQ(Alloc_MaterialRecord_Eintraege(nullptr, 1, 2), 1);
  Free_MaterialRecord_Eintraege(nullptr);
  Free_MaterialRecord_Eintraege(&a);
  Free_MaterialRecord_Eintraege(&c);
}

}  // namespace
