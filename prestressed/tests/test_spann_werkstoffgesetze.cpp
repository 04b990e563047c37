// Material lines of the strain-solver models and their stresses.
#include <gtest/gtest.h>

#include <cmath>

#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/crosssection/spann_werkstoffgesetze.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {

struct Werkstoffe : ::testing::Test {
    Werkstoffauswahl w{};
    BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
    double p[ANZAHL_LINIENPARAMETER];
    void SetUp() override
    {
        Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
        b.gamma_c[0] = 1.5;
        b.gamma_s[0] = 1.15;
        Set_Nachweislauf_Brueckeneinstellungen(b);
    }
    void TearDown() override { Set_Nachweislauf_Brueckeneinstellungen(Standardbild_Brueckeneinstellungen); }
    double sigma(double eps) const { return Calc_Linienspannung_Parameter(p, eps); }
};

TEST_F(Werkstoffe, ReinforcingSteelHardensUpToFtkOverGammaS)
{
    Set_Betonstahllinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, b);
    const double fyd = 500000 / 1.15, ey = 1000 * fyd / 2e8;
    EXPECT_NEAR(p[P_BETA_Z], fyd, 1e-6);
    EXPECT_NEAR(p[P_EPS_Z], ey, 1e-12);
    EXPECT_NEAR(sigma(ey), fyd, 1e-6);
    // DIN 1045-1, Fig. 27: ftk / gamma_s = 525 / 1.15 at 25 per mille, held beyond.
    EXPECT_NEAR(sigma(25.0), 525000 / 1.15, 1e-6);
    EXPECT_NEAR(sigma(30.0), 525000 / 1.15, 1e-6);
    EXPECT_NEAR(sigma(-30.0), -525000 / 1.15, 1e-6);
    EXPECT_NEAR(sigma(1.0), 2e8 / 1000, 1e-6);
    // Characteristic situation: no partial factor.
    Set_Betonstahllinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_CHARAKTERISTISCH, b);
    EXPECT_NEAR(sigma(25.0), 525000, 1e-6);
}

TEST_F(Werkstoffe, ConcreteDesignLineTakesAlphaAndHighStrengthFactor)
{
    // C25/30 normal weight: 0.85 fck / 1.5, parabola to -2, ultimate -3.5.
    EXPECT_EQ(Set_Betonlinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, b),
              BETONLINIE_BEMESSUNG);
    EXPECT_NEAR(p[P_BETA_D], 0.85 * 25000 / 1.5, 1e-9);
    EXPECT_NEAR(sigma(-2.0), -0.85 * 25000 / 1.5, 1e-9);
    EXPECT_NEAR(sigma(-1.0), -0.85 * 25000 / 1.5 * 0.75, 1e-9);
    EXPECT_NEAR(sigma(-5.0), -0.85 * 25000 / 1.5, 1e-9);
    EXPECT_EQ(sigma(0.5), 0.0);  // no tension
    // Lightweight concrete: alpha 0.80 (DIN 1045-1, 9.1.6).
    Set_Betonkennwerte(&w.beton, 3, 1, 1800);
    Set_Betonlinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, b);
    EXPECT_NEAR(p[P_BETA_D], 0.80 * 25000 / 1.5, 1e-9);
    // fck 60: gamma_c raised by 1 / (1.1 - 0.12); fck 50 not.
    Set_Betonkennwerte(&w.beton, 10, 0, 2200);
    Set_Betonlinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, b);
    EXPECT_NEAR(p[P_BETA_D], 0.85 * 60000 / (1.5 / 0.98), 1e-6);
    Set_Betonkennwerte(&w.beton, 8, 0, 2200);
    Set_Betonlinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, b);
    EXPECT_NEAR(p[P_BETA_D], 0.85 * 50000 / 1.5, 1e-6);
}

TEST_F(Werkstoffe, ServiceLinesOfTheSettings)
{
    b.zustand2_linie = BETONLINIE_LINEAR;
    b.zustand2_modus = LINEAR_VERHAELTNIS;
    b.zustand2_wert = 10;
    EXPECT_EQ(Set_Betonlinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_CHARAKTERISTISCH, b),
              BETONLINIE_GEBRAUCH_LINEAR);
    // E_c = E_s / 10 = 2e7 kN/m²: 1 per mille gives 20000 kN/m².
    EXPECT_NEAR(sigma(-1.0), -20000.0, 1e-6);
    b.zustand2_linie = BETONLINIE_ABB_4_1;
    EXPECT_EQ(Set_Betonlinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_CHARAKTERISTISCH, b),
              BETONLINIE_GEBRAUCH_NICHTLINEAR);
    const double fcm = 33000;
    EXPECT_NEAR(sigma(1000 * w.beton.eps_c1), -fcm, 1e-6);
    EXPECT_NEAR(sigma(-10.0), -fcm, 1e-6);  // held at the peak
    // A design situation takes the design line whatever the setting.
    EXPECT_EQ(Set_Betonlinie_Parameter(p, &w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, b),
              BETONLINIE_BEMESSUNG);
}

TEST_F(Werkstoffe, OldCodeConcreteNeverAboveBetaR)
{
    Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::DIN1045_88);
    for (int i = 0; i < 5; ++i) {
        Set_Beton_DIN1045(&w.beton_alt, i);
        EXPECT_EQ(Set_Betonlinie_Parameter(p, &w, Normfamilie::DIN4227, NACHWEISSITUATION_GRUNDKOMBINATION, b),
                  BETONLINIE_ALTNORM);
        EXPECT_LE(p[P_BETA_D], w.beton_alt.beta_R) << i;
        EXPECT_LE(p[P_BETA_D], 0.6 * w.beton_alt.beta_WN) << i;
        EXPECT_EQ(p[P_EPS_D], -2.0);
        EXPECT_EQ(p[P_EPS_U], -3.5);
    }
    // B 55: 0.6 * 55 = 33 N/mm² > beta_R = 30.
    Set_Beton_DIN1045(&w.beton_alt, 4);
    Set_Betonlinie_Parameter(p, &w, Normfamilie::DIN4227, NACHWEISSITUATION_GRUNDKOMBINATION, b);
    EXPECT_NEAR(p[P_BETA_D], 30000.0, 1e-9);
}

TEST_F(Werkstoffe, TendonLineAndThePrestressedState)
{
    // St 1570/1770, Ep 195000: fp0.1k / 1.15, hardening to fpk / 1.15 at 25.
    Set_Spannstahllinie_Parameter(p, 195000, 1500, 1770, 4.0, 780, Normfamilie::FB102,
                                  NACHWEISSITUATION_GRUNDKOMBINATION, SPANNMODUS_VORDEHNUNG, b);
    EXPECT_NEAR(p[P_EPS_V], 4.0, 1e-12);
    EXPECT_NEAR(sigma(25.0), 1770000 / 1.15, 1e-6);
    EXPECT_NEAR(sigma(2.0), 2.0 * 195000, 1e-6);
    Set_Spannstahllinie_Parameter(p, 195000, 1500, 1770, 4.0, 780, Normfamilie::FB102,
                                  NACHWEISSITUATION_GRUNDKOMBINATION, SPANNMODUS_VORGESPANNT, b);
    EXPECT_EQ(p[P_EPS_V], 0.0);
    EXPECT_NEAR(p[P_BETA_Z], 1500000 / 1.15 - 780000, 1e-6);
    EXPECT_NEAR(p[P_EPS_Z], 1500000 / 1.15 / 195000 - 4.0, 1e-12);
    // Old code: ultimate strain 5 per mille in every model, no partial
    // factor; 5 per mille lie below the yield strain 1500 / 195000.
    Set_Spannstahllinie_Parameter(p, 195000, 1500, 1770, 0, 0, Normfamilie::DIN4227,
                                  NACHWEISSITUATION_GRUNDKOMBINATION, SPANNMODUS_VORDEHNUNG, b);
    EXPECT_EQ(p[P_EPS_U], 5.0);
    EXPECT_NEAR(p[P_BETA_Z], 1500000.0, 1e-6);
    EXPECT_NEAR(sigma(5.0), 5.0 * 195000, 1e-6);
}

TEST(Linienspannung, RigidPlasticAndPowerShape)
{
    double p[ANZAHL_LINIENPARAMETER] = {};
    p[P_BETA_D] = 100;
    p[P_BETA_Z] = 50;
    p[P_EXPONENT] = 10000;
    EXPECT_EQ(Calc_Linienspannung_Parameter(p, -0.001), -100.0);
    EXPECT_EQ(Calc_Linienspannung_Parameter(p, 3), 50.0);
    EXPECT_EQ(Calc_Linienspannung_Parameter(p, 0), 0.0);
    // Exponent 1.5, epsD = epsu = -2: 1 - (1 - t)^1.5 up to the peak, held beyond.
    p[P_EXPONENT] = 1.5;
    p[P_EPS_D] = p[P_EPS_U] = -2;
    EXPECT_NEAR(Calc_Linienspannung_Parameter(p, -1), -100 * (1 - std::pow(0.5, 1.5)), 1e-12);
    EXPECT_NEAR(Calc_Linienspannung_Parameter(p, -3), -100.0, 1e-12);
    EXPECT_EQ(Calc_Linienspannung_Parameter(p, 1), 0.0);  // epsZ = 0: no tension
}

}  // namespace

#include "section/linienabschnitte.h"
#include "section/querschnittszustand.h"

namespace {

// The segment table gives the curve of the line between its strain limits
// and the limit values beyond them: one way against the other.
TEST_F(Werkstoffe, SegmentTableFollowsTheLineStress)
{
    struct Fall {
        const char* name;
        unsigned typ;
        void (*setze)(Werkstoffe&);
    } const faelle[] = {
        {"BETONSTAHL", LINIE_STAHL | LINIE_EXTERN,
         [](Werkstoffe& w) {
             Set_Betonstahllinie_Parameter(w.p, &w.w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, w.b);
         }},
        {"SPANNSTAHL", LINIE_STAHL | LINIE_EXTERN,
         [](Werkstoffe& w) {
             Set_Spannstahllinie_Parameter(w.p, 195000, 1500, 1770, 4.0, 780, Normfamilie::FB102,
                                           NACHWEISSITUATION_GRUNDKOMBINATION, SPANNMODUS_VORGESPANNT, w.b);
         }},
        {"BETON design", LINIE_BETON | LINIE_EXTERN,
         [](Werkstoffe& w) {
             Set_Betonlinie_Parameter(w.p, &w.w, Normfamilie::FB102, NACHWEISSITUATION_GRUNDKOMBINATION, w.b);
         }},
        {"BETON nonlinear", LINIE_BETON | LINIE_EXTERN,
         [](Werkstoffe& w) {
             w.b.zustand2_linie = BETONLINIE_ABB_4_1;
             Set_Betonlinie_Parameter(w.p, &w.w, Normfamilie::FB102, NACHWEISSITUATION_CHARAKTERISTISCH, w.b);
         }},
        {"BETON linear", LINIE_BETON | LINIE_EXTERN,
         [](Werkstoffe& w) {
             w.b.zustand2_linie = BETONLINIE_LINEAR;
             Set_Betonlinie_Parameter(w.p, &w.w, Normfamilie::FB102, NACHWEISSITUATION_CHARAKTERISTISCH, w.b);
         }},
    };
    for (const Fall& f : faelle) {
        f.setze(*this);
        Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie(1, f.typ, f.name, p);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(Build_Linienabschnitte_Spann(l, nullptr), 1);
        EXPECT_LE(l->arbeit.anzahl, 6) << f.name;
        double lo = 0, hi = 0;
        Get_Dehnungsgrenzen(l, &lo, &hi);
        for (double eps = -40.0; eps <= 40.0; eps += 0.0625) {
            double e = eps;
            if (e < lo) e = lo;
            if (Linie_Typ(l) == LINIE_STAHL && e > hi) e = hi;
            const double soll = Calc_Linienspannung_Parameter(p, e);
            EXPECT_NEAR(Calc_Spannung_Integrand(&l->arbeit, eps, nullptr), soll, 1e-6 * (1 + std::fabs(soll)))
                << f.name << " at " << eps;
        }
        Free_Spannungsdehnungslinie(l);
    }
}

}  // namespace
