#include "kit/werkstoffkennwerte.h"

#include "kit/tests/textdatei.h"
#include "kit/versionsdaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

BetonKennwerte Leer()
{
    BetonKennwerte b;
    std::memset(&b, 0, sizeof b);
    return b;
}

// DIN 1045-1 Table 9, per grade: name, fck, fctm, Ecm (N/mm², the table
// rounds Ecm to 100), eps_c1 and eps_c1u (per mille), n.
struct Tabelle9 {
    const char* name;
    double fck, fctm, Ecm, eps_c1, eps_c1u, n;
};
constexpr Tabelle9 tabelle9[] = {
    {"C12/15", 12, 1.6, 21800, -1.8, -3.5, 2.0},     {"C16/20", 16, 1.9, 23400, -1.9, -3.5, 2.0},
    {"C20/25", 20, 2.2, 24900, -2.1, -3.5, 2.0},     {"C25/30", 25, 2.6, 26700, -2.2, -3.5, 2.0},
    {"C30/37", 30, 2.9, 28300, -2.3, -3.5, 2.0},     {"C35/45", 35, 3.2, 29900, -2.4, -3.5, 2.0},
    {"C40/50", 40, 3.5, 31400, -2.5, -3.5, 2.0},     {"C45/55", 45, 3.8, 32800, -2.55, -3.5, 2.0},
    {"C50/60", 50, 4.1, 34300, -2.6, -3.5, 2.0},     {"C55/67", 55, 4.2, 35700, -2.65, -3.4, 2.0},
    {"C60/75", 60, 4.4, 37000, -2.7, -3.3, 1.9},     {"C70/85", 70, 4.6, 39700, -2.8, -3.2, 1.8},
    {"C80/95", 80, 4.8, 42300, -2.9, -3.1, 1.7},     {"C90/105", 90, 5.0, 43800, -2.95, -3.0, 1.6},
    {"C100/115", 100, 5.2, 45200, -3.0, -3.0, 1.55},
};

TEST(Betongueten, Table9EveryNormalWeightGrade)
{
    for (int i = 0; i < BETON_NORMAL_ANZAHL; ++i) {
        const Tabelle9& z = tabelle9[i];
        BetonKennwerte b = Leer();
        ASSERT_EQ(Set_Betonkennwerte(&b, i, 0, 1234.0), 1) << z.name;
        EXPECT_STREQ(b.name, z.name);
        EXPECT_EQ(b.fck, z.fck * 1000);
        EXPECT_EQ(b.alpha, 0.85);
        EXPECT_EQ(b.dichte, 2200.0) << "normal weight ignores the given density";
        EXPECT_DOUBLE_EQ(b.eps_c1, z.eps_c1 * 0.001) << z.name;
        EXPECT_DOUBLE_EQ(b.eps_c1u, z.eps_c1u * 0.001) << z.name;
        EXPECT_EQ(b.n, z.n);
        EXPECT_EQ(b.zusatzwert, 1);
        EXPECT_EQ(b.reserve, 0.0);
        EXPECT_NEAR(b.Ecm, z.Ecm * 1000, 50000) << z.name;
        EXPECT_NEAR(Calc_fctm_DIN1045_1(b.fck, 2200), z.fctm * 1000, 1e-9) << z.name;
        EXPECT_NEAR(Calc_fctk005_DIN1045_1(b.fck, 2200), 0.7 * z.fctm * 1000, 1e-9) << z.name;
    }
}

TEST(Betongueten, EcmFactorIsCappedAtOne)
{
    // fcm = 108: 9500 * 108^(1/3) = 45 241 N/mm²; the uncapped factor 1.0455
    // would give 47 297.
    BetonKennwerte b = Leer();
    ASSERT_EQ(Set_Betonkennwerte(&b, 14, 0, 0), 1);
    EXPECT_STREQ(b.name, "C100/115");
    EXPECT_EQ(b.n, 1.55);
    EXPECT_NEAR(b.Ecm, 45241e3, 1e3);
    EXPECT_EQ(Calc_Ecm_DIN1045_1(80000), Calc_Ec0m_DIN1045_1(80000));  // factor exactly 1 at C80/95
    EXPECT_LT(Calc_Ecm_DIN1045_1(70000), Calc_Ec0m_DIN1045_1(70000));
}

TEST(Betongueten, Table10LightweightGrades)
{
    const char* namen[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                           "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
    for (int i = 0; i < BETON_LEICHT_ANZAHL; ++i) {
        BetonKennwerte b = Leer();
        ASSERT_EQ(Set_Betonkennwerte(&b, i, 1, 1800.0), 1) << namen[i];
        EXPECT_STREQ(b.name, namen[i]);
        EXPECT_EQ(b.fck, tabelle9[i].fck * 1000);
        EXPECT_EQ(b.alpha, 0.80);
        EXPECT_EQ(b.dichte, 1800.0);
        // eta_E = (1800/2200)^2 on Ecm; eps_lc1 = -1.2 fcm / Ec0m
        const double eta = (1800.0 / 2200.0) * (1800.0 / 2200.0);
        EXPECT_DOUBLE_EQ(b.Ecm, Calc_Ecm_DIN1045_1(b.fck) * eta);
        EXPECT_DOUBLE_EQ(b.eps_c1, -1.2 * (b.fck + 8000) / Calc_Ec0m_DIN1045_1(b.fck));
        EXPECT_EQ(b.eps_c1u, b.eps_c1);
    }
    // LC25/28 by hand: Ecm = 26 663 * 0.66942 = 17 849 N/mm²,
    // eps_lc1 = -1.2 * 33 / 30 471 = -1.2996 per mille,
    // fctm = 2.6 * (0.4 + 0.6 * 1800/2200) = 2.3164 N/mm².
    BetonKennwerte b = Leer();
    Set_Betonkennwerte(&b, 3, 1, 1800.0);
    EXPECT_NEAR(b.Ecm, 17849e3, 2e3);
    EXPECT_NEAR(b.eps_c1, -1.2996e-3, 1e-7);
    EXPECT_NEAR(Calc_fctm_DIN1045_1(b.fck, 1800), 2316.36, 0.01);
}

TEST(Betongueten, IndexesOutsideTheTablesSetOnlyFlagDensityAndSpare)
{
    struct Fall {
        int index, leicht;
        double dichte;
    };
    const Fall faelle[] = {{15, 0, 0}, {-1, 0, 0}, {11, 1, 1800}, {14, 1, 1800}, {-3, 2, 1500}};
    for (const Fall& c : faelle) {
        BetonKennwerte b = Leer();
        std::strcpy(b.name, "alt");
        b.fck = 1;
        b.reserve = 9;
        EXPECT_EQ(Set_Betonkennwerte(&b, c.index, c.leicht, c.dichte), 0) << c.index;
        EXPECT_STREQ(b.name, "alt");
        EXPECT_EQ(b.fck, 1.0);
        EXPECT_EQ(b.reserve, 0.0);
        EXPECT_EQ(b.leichtbeton, c.leicht);
        EXPECT_EQ(b.dichte, c.leicht ? c.dichte : 2200.0);
    }
}

TEST(Betongueten, LightweightFlagAndDensity)
{
    BetonKennwerte b = Leer();
    ASSERT_EQ(Set_Betonkennwerte(&b, 0, 2, 1600.0), 1);  // any non-zero flag is lightweight
    EXPECT_STREQ(b.name, "LC12/13");
    EXPECT_TRUE(Is_Leichtbeton(&b));
    for (double dichte : {0.0, -1800.0, double(NAN), double(INFINITY)}) {
        BetonKennwerte c = Leer();
        std::strcpy(c.name, "alt");
        EXPECT_EQ(Set_Betonkennwerte(&c, 3, 1, dichte), 0);
        EXPECT_STREQ(c.name, "alt");
        EXPECT_EQ(c.dichte, 0.0);  // nothing changed
    }
}

TEST(Betongueten, OldGradesAndStrainInterpolation)
{
    BetonKennwerte b = Leer();
    ASSERT_EQ(Set_Betonkennwerte_Altnorm(&b, 1), 1);
    EXPECT_STREQ(b.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(b.fck, 19531.25);
    // between C16/20 and C20/25: -1.9 - 0.2 * 3531.25/4000 = -2.07656 per mille
    EXPECT_NEAR(b.eps_c1, -0.00207656, 1e-8);
    EXPECT_EQ(b.eps_c1u, -0.0035);
    EXPECT_EQ(b.Ecm, 3.0e7);
    EXPECT_EQ(b.eps_c2, -0.002);
    EXPECT_EQ(b.n, 2.0);
    EXPECT_EQ(Set_Betonkennwerte_Altnorm(&b, 5), 0);
    EXPECT_EQ(Set_Betonkennwerte_Altnorm(&b, -1), 0);
    EXPECT_STREQ(b.name, "B25 (nicht mehr genormt!)");
    double e1 = 0, e1u = 0;
    Interpolate_Betondehnungen(&e1, &e1u, 5000);
    EXPECT_EQ(e1, -0.0018);
    Interpolate_Betondehnungen(&e1, &e1u, 150000);
    EXPECT_EQ(e1, -0.003);
    EXPECT_EQ(e1u, -0.003);
    Interpolate_Betondehnungen(&e1, &e1u, 60000);
    EXPECT_EQ(e1, -0.0027);
    EXPECT_EQ(e1u, -0.0033);
}

TEST(Stahlgueten, GradesAndBounds)
{
    StahlKennwerte a{}, bs{};
    ASSERT_EQ(Set_Stahlkennwerte_BSt500(&a, 0), 1);
    ASSERT_EQ(Set_Stahlkennwerte_BSt500(&bs, 1), 1);
    EXPECT_STREQ(a.name, "BSt 500 S(A)");
    EXPECT_STREQ(bs.name, "BSt 500 S(B)");
    for (const StahlKennwerte* s : {&a, &bs}) {
        EXPECT_EQ(s->fyk, 500000);
        EXPECT_EQ(s->ftk, 525000);
        EXPECT_EQ(s->eps_uk, 0.025);
        EXPECT_EQ(s->Es, 2.0e8);
    }
    a.reserve = 5;
    EXPECT_EQ(Set_Stahlkennwerte_BSt500(&a, 2), 0);
    EXPECT_EQ(a.reserve, 0.0);
    EXPECT_STREQ(a.name, "BSt 500 S(A)");
    EXPECT_EQ(Set_Stahlkennwerte_BSt500(&a, -1), 0);
    StahlKennwerte alt{};
    ASSERT_EQ(Set_Stahlkennwerte_Altnorm(&alt, 1), 1);
    EXPECT_STREQ(alt.name, "BSt 420 S (nicht mehr genormt!)");
    EXPECT_EQ(alt.fyk, 420000);
    EXPECT_EQ(alt.ftk, 500000);
    EXPECT_EQ(alt.eps_uk, 0.005);
    EXPECT_EQ(alt.Es, 2.1e8);
    EXPECT_EQ(Set_Stahlkennwerte_Altnorm(&alt, 3), 0);
    EXPECT_EQ(Set_Stahlkennwerte_Altnorm(&alt, -1), 0);
}

TEST(Betonformeln, TensileStrengthSwitchesLawAtRoundedFck)
{
    // 54999.4 rounds to 54999: 0.30 * 54.999^(2/3) = 4.3387 -> 4.3;
    // 54999.6 rounds to 55000: 2.12 ln(7.3) = 4.214 -> 4.2.
    EXPECT_NEAR(Calc_fctm_DIN1045_1(54999.4, 2200), 4300, 1e-9);
    EXPECT_NEAR(Calc_fctm_DIN1045_1(54999.6, 2200), 4200, 1e-9);
    EXPECT_NEAR(Calc_fctm_DIN1045_1(30000, 2200), 2900, 1e-9);
    EXPECT_NEAR(Calc_fctk005_DIN1045_1(30000, 2200), 2030, 1e-9);
}

TEST(Betonformeln, StrengthDevelopment)
{
    // EN 1992-1-1 3.1.2(6): beta_cc(1 d, class N, s = 0.25) = exp(0.25 (1 - sqrt 28)) = 0.342
    EXPECT_NEAR(Calc_Festigkeitsentwicklung_beta_cc(1, 2), 0.342, 5e-4);
    EXPECT_NEAR(Calc_Festigkeitsentwicklung_beta_cc(0.5, 1), std::exp(0.38 * (1 - std::sqrt(56.0))), 1e-12);
    EXPECT_NEAR(Calc_Festigkeitsentwicklung_beta_cc(7, 3), std::exp(0.20 * (1 - 2.0)), 1e-12);
    for (int klasse : {1, 2, 3, 0, 7}) EXPECT_DOUBLE_EQ(Calc_Festigkeitsentwicklung_beta_cc(28, klasse), 1.0);
    EXPECT_NEAR(Calc_Festigkeitsentwicklung_beta_cc(7, 9), std::exp(-0.21), 1e-12);
    EXPECT_EQ(Calc_Festigkeitsentwicklung_beta_cc(0, 2), 0.0);
    EXPECT_EQ(Calc_Festigkeitsentwicklung_beta_cc(-3, 2), 0.0);
    EXPECT_EQ(Calc_Festigkeitsentwicklung_beta_cc(NAN, 2), 0.0);
    EXPECT_EQ(Calc_Leichtbeton_Dehnung(1.2, 33000, 0), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Leichtbeton_Dehnung(1.2, 33000, 3e7), -0.00132);
}

// ---- free definitions -----------------------------------------------------------

struct Freifall {
    const char* name;
    const char* text;
    double hoechste;
    int ergebnis;
};

TEST(FreieKennwerte, ConcreteTextForms)
{
    const Freifall faelle[] = {
        {"version 0 gets a computed Ecm", "2.46 Mein\x8C" "Beton 30000 0.85 -0.002 -0.0035 2 0 1000 0", 1.1, 0},
        {"version 1.1 reads Ecm", "2.46 1.1 B 30000 0.85 -0.002 -0.0035 2 0 1000 0 31000000", 1.1, 0},
        {"1.2 refused by the prestressed program", "2.46 1.2 B 30000 0.85 -0.002 -0.0035 2 0 2200 0 1 31000000", 1.1, 1},
        {"1.2 read by the footing program", "2.46 1.2 B 30000 0.85 -0.002 -0.0035 2 0 2200 0 3 31000000", 1.2, 0},
        {"a missing field", "2.46 1.1 B 30000 0.85 -0.002", 1.1, 1},
        {"a non-finite strength", "2.46 B inf 0.85 -0.002 -0.0035 2 0 2200 0", 1.1, 1},
        {"a zero lightweight density", "2.46 B 30000 0.8 -0.002 -0.0035 2 1 0 0", 1.1, 1},
        {"a positive parabola strain", "2.46 B 30000 0.85 0.002 -0.0035 2 0 2200 0", 1.1, 1},
        {"a name of 50 characters", "2.46 01234567890123456789012345678901234567890123456789x", 1.1, 1},
    };
    for (const Freifall& c : faelle) {
        auto f = Textdatei(c.text);
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0) << c.name;
        BetonKennwerte b = Leer();
        b.eps_c1 = -0.0022;
        testing::internal::CaptureStdout();
        EXPECT_EQ(Read_Betonkennwerte_Frei(&b, c.hoechste), c.ergebnis) << c.name;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Get_Datenversion(), 2.46) << c.name << ": the nested version was dropped";
    }
}

TEST(FreieKennwerte, ConcreteValues)
{
    {
        auto f = Textdatei("2.46 Mein\x8C" "Beton 30000 0.85 -0.002 -0.0035 2 0 1000 0");
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0);
        BetonKennwerte b = Leer();
        b.eps_c1 = -0.0022;
        ASSERT_EQ(Read_Betonkennwerte_Frei(&b, 1.1), 0);
        EXPECT_STREQ(b.name, "Mein Beton");
        EXPECT_EQ(b.dichte, 2200.0);  // normal weight: density 2200 whatever was stored
        EXPECT_EQ(b.Ecm, Calc_Ecm_DIN1045_1(30000));
        EXPECT_EQ(b.eps_c1, -0.0022);  // not part of the text form
        EXPECT_EQ(b.zusatzwert, 1);
    }
    {
        auto f = Textdatei("2.46 LB 30000 0.80 -0.002 -0.0035 2 1 1650 0");
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0);
        BetonKennwerte b = Leer();
        ASSERT_EQ(Read_Betonkennwerte_Frei(&b, 1.1), 0);
        EXPECT_EQ(b.dichte, 1650.0);
        EXPECT_DOUBLE_EQ(b.Ecm, Calc_Ecm_DIN1045_1(30000) * 0.75 * 0.75);
    }
    {
        auto f = Textdatei("2.46 1.2 B 30000 0.85 -0.002 -0.0035 2 0 2200 0 3 31000000 rest");
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0);
        BetonKennwerte b = Leer();
        ASSERT_EQ(Read_Betonkennwerte_Frei(&b, BETONKENNWERTE_VERSION_FUND), 0);
        EXPECT_EQ(b.zusatzwert, 3);
        EXPECT_EQ(b.Ecm, 31000000.0);
        char t[VERSIONSTEXT_GROESSE];
        ASSERT_EQ(Read_Versionsfeld(t, VFELD_WORT, 0, 0), 0);
        EXPECT_STREQ(t, "rest");
    }
}

TEST(FreieKennwerte, SteelTextForms)
{
    {
        auto f = Textdatei("2.46 1.0 Mein\x8C" "Stahl 500000 540000 0.05 2e8 0");
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0);
        StahlKennwerte s{};
        ASSERT_EQ(Read_Stahlkennwerte_Frei(&s), 0);
        EXPECT_STREQ(s.name, "Mein Stahl");
        EXPECT_EQ(s.ftk, 540000);
        EXPECT_EQ(s.Es, 2e8);
    }
    for (const char* text : {"2.46 1.1 S 500000 540000 0.05 2e8 0", "2.46 S 500000 540000 0.05 0 0",
                             "2.46 S 500000 540000"}) {
        auto f = Textdatei(text);
        ASSERT_EQ(Open_Versionsdaten(f.get(), 2.46), 0);
        StahlKennwerte s{};
        testing::internal::CaptureStdout();
        EXPECT_EQ(Read_Stahlkennwerte_Frei(&s), 1) << text;
        testing::internal::GetCapturedStdout();
    }
}

}  // namespace
