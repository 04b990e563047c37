// The allowable soil pressure of the standard cases against the tables of
// DIN 1054 (11.76), 4.2 with their shape, width, groundwater and
// horizontal-load factors, and the check's verdicts and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "slabtools/meldungslisten.h"
#include "slabtools/oli_tablle.h"
#include "footing/tests/fund_nachweis.h"
#include "slabtools/tests/fund_testdatei.h"
#include "footing/soil/zulaessige_bodenpressung.h"

namespace {

using Regelfall = FundNachweis;

}  // namespace

TEST_F(Regelfall, TableValuesAndFactors)
{
    struct Fall {
        const char* was;
        int bodenart, empfindlich;
        double a_, b_, t, t_w, V, H_a, H_b;
        int zusammensetzung, konsistenz;
        double sigma, f;
        const char* notiz;
    };
    const Fall faelle[] = {
        // Narrower than 0.5 m: the fixed values 150 (non-cohesive), 80 (cohesive).
        {"b' 0.45 sand", 0, 0, 0.0, 0.45, 1.0, 50.0, 100, 0, 0, 0, 0, 150.0, 1.0, ""},
        {"b' 0.45 clay", 1, 0, 0.0, 0.45, 1.0, 50.0, 100, 0, 0, 0, 0, 80.0, 1.0, ""},
        // The value 150 is lowered by the groundwater and the horizontal load
        // as every value of the table (DIN 1054 (11.76) 4.2): water 0.2 m
        // below the base of b' = 0.45: f = 0.6 + 0.4·0.2/0.45 = 0.7778;
        // t = 0.4, H/V = 0.1 (t >= 1.4·1.0·0.1): f = 0.9² = 0.81; a
        // settlement-sensitive structure with the water at the base: table 1
        // 0.6·150 = 90 below table 2's 150.
        {"b' 0.45 sand water", 0, 0, 0.0, 0.45, 1.0, 1.2, 100, 0, 0, 0, 0, 150.0, 0.6 + 0.4 * 0.2 / 0.45, ""},
        {"t 0.4 sand inclined", 0, 0, 0.0, 1.0, 0.4, 50.0, 100, 0, 10, 0, 0, 150.0, 0.81, ""},
        {"b' 0.45 sensitive water", 0, 1, 0.0, 0.45, 1.0, 1.0, 100, 0, 0, 0, 0, 150.0, 0.6, ""},
        {"b' 0.25 sand", 0, 0, 0.0, 0.25, 1.0, 50.0, 100, 0, 0, 0, 0, -1.0, 1.0, "(b' < 0.3)"},
        {"b' 0.25 clay", 1, 0, 0.0, 0.25, 1.0, 50.0, 100, 0, 0, 0, 0, 80.0, 1.0, ""},
        {"b' 0.15 clay", 1, 0, 0.0, 0.15, 1.0, 50.0, 100, 0, 0, 0, 0, -1.0, 1.0, "(b' < 0.2)"},
        {"t 0.25 sand", 0, 0, 0.0, 1.0, 0.25, 50.0, 100, 0, 0, 0, 0, -1.0, 1.0, "(t < 0.3)"},
        {"t 0.45 clay", 1, 0, 0.0, 1.0, 0.45, 50.0, 100, 0, 0, 0, 0, -1.0, 1.0, "(t < 0.5)"},
        // Water 0.5 m below the base of a strip 1.0 m wide: f = 0.6 + 0.4·0.5/1.0 = 0.8.
        {"water", 0, 0, 0.0, 1.0, 1.0, 1.5, 100, 0, 0, 0, 0, 370.0, 0.8, ""},
        // Two-way interpolation t = b' = 1.25: (420 + 490)/2.
        {"interpolated", 0, 0, 0.0, 1.25, 1.25, 50.0, 100, 0, 0, 0, 0, 455.0, 1.0, ""},
        // Square 1.5 m, t = 1.0 >= 0.6·1.5: +20 %; t = 0.8 < 0.9: none (400 + 0.6·70).
        {"square deep", 0, 0, 1.5, 1.5, 1.0, 50.0, 100, 0, 0, 0, 0, 470.0, 1.2, ""},
        {"square shallow", 0, 0, 1.5, 1.5, 0.8, 50.0, 100, 0, 0, 0, 0, 442.0, 1.0, ""},
        // Horizontal load H/V = 0.1 (t = 1.0 >= 1.4·1.0·0.1): f = 0.9² = 0.81.
        {"inclined", 0, 0, 0.0, 1.0, 1.0, 50.0, 100, 0, 10, 0, 0, 370.0, 0.81, ""},
        // Along the long side of an elongated base only: f = 1 - 10/100.
        {"along a'", 0, 0, 5.0, 1.0, 1.0, 50.0, 100, 10, 0, 0, 0, 370.0, 0.9, ""},
        {"H too large sand", 0, 0, 0.0, 1.0, 1.0, 50.0, 100, 0, 80, 0, 0, -2.0, 1.0, "zu groß (t < 1.4"},
        {"H too large clay", 1, 0, 0.0, 1.0, 1.0, 50.0, 100, 0, 30, 0, 0, -2.0, 1.0, "> 1/4)"},
        // Settlement-sensitive, b' = 2, t = 1, a'/b' = 2, water deep: table 2
        // gives 310, table 1 570; the smaller governs.
        {"sensitive", 0, 1, 4.0, 2.0, 1.0, 50.0, 100, 0, 0, 0, 0, 310.0, 1.0, ""},
        // Sensitive and wider than 3 m: the 3 m value lowered by 10 %/m.
        {"sensitive 4 m", 0, 1, 0.0, 4.0, 2.0, 50.0, 100, 0, 0, 0, 0, 280.0, 0.9, ""},
        {"sensitive 5.5 m", 0, 1, 0.0, 5.5, 2.0, 50.0, 100, 0, 0, 0, 0, -1.0, 1.0, "(b' > 5)"},
        // Cohesive: mixed-grained semi-solid at t = 1.25: (280 + 330)/2.
        {"mixed 1.25", 1, 0, 0.0, 1.0, 1.25, 50.0, 100, 0, 0, 1, 1, 305.0, 1.0, ""},
        // Fat clay, stiff, b' = 3 m: lowered by 10 %/m beyond 2 m; the
        // rectangle 4 × 3 then gains its 20 %.
        {"fat clay strip 3 m", 1, 0, 0.0, 3.0, 1.0, 50.0, 100, 0, 0, 3, 0, 110.0, 0.9, ""},
        {"fat clay 4 x 3", 1, 0, 4.0, 3.0, 1.0, 50.0, 100, 0, 0, 3, 0, 110.0, 1.08, ""},
        {"fat clay solid 1.5", 1, 0, 0.0, 1.0, 1.5, 50.0, 100, 0, 0, 3, 2, 220.0, 1.0, ""},
        {"clay 5.5 m", 1, 0, 0.0, 5.5, 1.0, 50.0, 100, 0, 0, 0, 0, -1.0, 1.0, "(b' > 5.0)"},
        {"clay unknown", 1, 0, 0.0, 1.0, 1.0, 50.0, 100, 0, 0, 7, 0, -1.0, 1.0, "unbekannt"},
    };
    for (const Fall& c : faelle) {
        const Standsicherheitsdaten d = Grundriss(SOHLE_STREIFEN, 1.0, c.b_, c.t, c.t_w);
        Standsicherheitsgroessen g;
        Init_Standsicherheitsgroessen(nullptr, &d, 0, MELDUNGEN_NICHT_ERFUELLT, &g);
        double f = -1.0;
        char notiz[REGELFALL_NOTIZ_GROESSE] = "x";
        Regelfallparameter boden;
        boden.bodenart = c.bodenart;
        boden.setzungsempfindlich = c.empfindlich;
        boden.zusammensetzung = c.zusammensetzung;
        boden.konsistenz = c.konsistenz;
        const double s = Calc_Sigma_Zul_Regelfall(g, boden, {c.a_, c.b_, c.b_, c.V, c.H_a, c.H_b}, &f, notiz);
        EXPECT_NEAR(s, c.sigma, 1e-9) << c.was;
        if (s > 0.0) {
            EXPECT_NEAR(f, c.f, 1e-9) << c.was;
        }
        EXPECT_NE(std::string(notiz).find(c.notiz), std::string::npos) << c.was << ": " << notiz;
        if (!c.notiz[0]) {
            EXPECT_STREQ(notiz, "") << c.was;
        }
    }
    // Rock: the bedding and the state alone.
    const Standsicherheitsdaten d = Grundriss(SOHLE_RECHTECK, 2.0, 2.0, 1.0, 0.0);
    Standsicherheitsgroessen g;
    Init_Standsicherheitsgroessen(nullptr, &d, 0, MELDUNGEN_NICHT_ERFUELLT, &g);
    double f;
    char notiz[REGELFALL_NOTIZ_GROESSE];
    const double fels[2][2] = {{4000, 1500}, {2000, 1000}};
    for (int l = 0; l < 2; ++l)
        for (int z = 0; z < 2; ++z) {
            Regelfallparameter fels_boden;
            fels_boden.bodenart = BAUGRUND_FELS;
            fels_boden.lagerung = l;
            fels_boden.zustand = z;
            EXPECT_EQ(Calc_Sigma_Zul_Regelfall(g, fels_boden, {2.0, 2.0, 2.0, 100, 50, 0}, &f, notiz), fels[l][z]);
            EXPECT_EQ(f, 1.0);
        }
}

TEST_F(Regelfall, RectangleFromTheTablesByHand)
{
    // 3.0 × 2.0 m, t = 1.5, water deep, non-cohesive, not sensitive.
    // N = 1200 kN, M_y = 120 kNm: e_x = 0.1, a' = 2.8, b' = 2.0, A' = 5.6,
    // σ_vorh = 214.29; a'/b' = 1.4 < 2 and t >= 0.6·b': f = 1.2; table
    // (1.5, 2.0) = 640; η = 1.2·640/214.29 = 3.584.
    Testdatei out;
    const Standsicherheitsdaten d = Grundriss(SOHLE_RECHTECK, 3.0, 2.0, 1.5, 20.0);
    Regelfallparameter p;
    const Sohlfugenlast l[1] = {{1200.0, 0, 0, 0.0, 120.0, 0, 0}};
    double eta[1];
    ASSERT_EQ(Check_Zulaessige_Bodenpressung({out.get(), 2, MELDUNGEN_NICHT_ERFUELLT}, &d, 1, l, &p, 1, eta), 0);
    EXPECT_NEAR(eta[0], 1.2 * 640.0 / (1200.0 / 5.6), 1e-9);
    const std::string s = out.Text();
    EXPECT_NE(s.find("Ermittlung der zulässigen Bodenpressung"), std::string::npos);
    EXPECT_NE(s.find("   2.80   2.00"), std::string::npos) << s;
    EXPECT_NE(s.find(" 1.20   640.00   214.29"), std::string::npos) << s;
    EXPECT_NE(s.find("= 3.58 > 1.0  \316b\210 Die zulässige Bodenpressung wird eingehalten."), std::string::npos);
    EXPECT_EQ(Count_Meldungsliste(MELDUNGEN_NICHT_ERFUELLT), 0);
}

TEST_F(Regelfall, GivenPressureAndTheUnroundedVerdict)
{
    // Given σ_0,zul: no f, no H columns, no ground description; η =
    // σ_zul/σ_vorh with σ_vorh = 1000/4 = 250.  The verdict takes η as
    // computed: 250/250 = 1 holds, 249/250 = 0.996 fails (it held while
    // η - 1 was rounded to 0.00) and prints the decimals that show it.
    const Standsicherheitsdaten d = Grundriss(SOHLE_RECHTECK, 2.0, 2.0, 1.0, 20.0);
    const Sohlfugenlast l[2] = {{1000.0, 0, 0, 0, 0, 0, 0}, {500.0, 0, 0, 0, 0, 0, 0}};
    struct Fall {
        double sigma_zul;
        bool ok;
        const char* zeile;
    } faelle[] = {{250.0, true, "= 1.00 = 1.0"}, {249.0, false, "= \316b0.996 < 1.0"}, {248.5, false, "= \316b0.99 < 1.0"}};
    for (const Fall& c : faelle) {
        Clear_Meldungsliste(MELDUNGEN_NICHT_ERFUELLT);
        Testdatei out;
        Regelfallparameter p;
        p.sigma_zul = c.sigma_zul;
        double eta[2];
        ASSERT_EQ(Check_Zulaessige_Bodenpressung({out.get(), 2, MELDUNGEN_NICHT_ERFUELLT}, &d, 2, l, &p, 1, eta), 0);
        EXPECT_NEAR(eta[0], c.sigma_zul / 250.0, 1e-12);
        EXPECT_NEAR(eta[1], c.sigma_zul / 125.0, 1e-12);
        const std::string s = out.Text();
        EXPECT_NE(s.find("Nachweis der zulässigen Bodenpressung"), std::string::npos);
        EXPECT_NE(s.find("laut Bodengutachten"), std::string::npos);
        EXPECT_EQ(s.find("Beschaffenheit des Baugrundes"), std::string::npos);
        EXPECT_NE(s.find(c.zeile), std::string::npos) << s;
        EXPECT_EQ(Count_Meldungsliste(MELDUNGEN_NICHT_ERFUELLT), c.ok ? 0 : 1);
        if (!c.ok) {
            EXPECT_STREQ(Get_Meldung(MELDUNGEN_NICHT_ERFUELLT, 0), "Die zulässige Bodenpressung wird überschritten.");
        }
    }
}

TEST_F(Regelfall, MethodRefused)
{
    struct Fall {
        const char* was;
        int form;
        double b, t, t_w;
        int kippen;
        Sohlfugenlast last;
        const char* text;
    } faelle[] = {
        {"tilting failed", SOHLE_RECHTECK, 2.0, 1.0, 20.0, 0, {1000, 0, 0, 0, 0, 0, 0},
         "Nachweis der zulässigen Ausmitte nicht erbracht (s.o.)."},
        {"water at the base, t 0.75", SOHLE_STREIFEN, 1.0, 0.75, 0.75, 1, {100, 0, 0, 0, 0, 0, 0},
         "\316b  und die Einbindetiefe ist geringer als 0.8 m."},
        {"water at the base, t 0.80 < b", SOHLE_STREIFEN, 1.0, 0.80, 0.80, 1, {100, 0, 0, 0, 0, 0, 0},
         "\316b  und die Einbindetiefe ist geringer als die Fundamentbreite."},
        // A resultant outside the base and a lifting load leave nothing to
        // divide by: the method does not apply (never a passing NaN).
        {"no effective width", SOHLE_STREIFEN, 1.0, 1.0, 20.0, 1, {100, 0, 0, 60, 0, 0, 0},
         "LK 1: Die Ersatzfläche wird Null"},
        {"lifting load", SOHLE_STREIFEN, 1.0, 1.0, 20.0, 1, {-100, 0, 0, 0, 0, 0, 0},
         "LK 1: Keine Druckkraft in der Sohlfuge"},
        {"table refused", SOHLE_STREIFEN, 0.25, 1.0, 20.0, 1, {100, 0, 0, 0, 0, 0, 0},
         "LK 1: Breite bzw. Ersatzbreite zu klein (b' < 0.3)"},
    };
    for (const Fall& c : faelle) {
        Clear_Meldungsliste(MELDUNGEN_NICHT_ERFUELLT);
        Testdatei out;
        const Standsicherheitsdaten d = Grundriss(c.form, 2.0, c.b, c.t, c.t_w);
        Regelfallparameter p;
        double eta[1] = {0.0};
        ASSERT_EQ(Check_Zulaessige_Bodenpressung({out.get(), 2, MELDUNGEN_NICHT_ERFUELLT}, &d, 1, &c.last, &p, c.kippen, eta),
                  0);
        const std::string s = out.Text();
        EXPECT_NE(s.find(c.text), std::string::npos) << c.was << "\n" << s;
        EXPECT_NE(s.find("die Vorraussetzungen für eine Regelfallbemessung sind nicht gegeben."), std::string::npos) << c.was;
        EXPECT_EQ(s.find("wird eingehalten"), std::string::npos) << c.was;
        EXPECT_EQ(eta[0], 2e100) << c.was;
        ASSERT_EQ(Count_Meldungsliste(MELDUNGEN_NICHT_ERFUELLT), 1) << c.was;
        EXPECT_STREQ(Get_Meldung(MELDUNGEN_NICHT_ERFUELLT, 0),
                     "Die Vorraussetzungen für eine Regelfallbemessung sind nicht gegeben.");
        if (!c.kippen) {
            EXPECT_EQ(s.find("Beschaffenheit des Baugrundes"), std::string::npos);
        }
    }
}

TEST_F(Regelfall, PressuresOfTheCollectivesBeforeTheirTable)
{
    // The rectangle above (η = 1.2·640/214.29); a collective with the
    // moment M_x = 300 kNm (e_y = 0.25: a' = 3.0, b' = 2.0 - 0.5 = 1.5,
    // A' = 4.5, σ_vorh = 266.67; a'/b' = 2 is not below 2: no raise, f = 1;
    // table (t 1.5, b' 1.5) = 540; η = 540/266.67 = 2.025); and a lifting
    // one that leaves the method with its note.
    const Standsicherheitsdaten d = Grundriss(SOHLE_RECHTECK, 3.0, 2.0, 1.5, 20.0);
    Standsicherheitsgroessen g;
    Init_Standsicherheitsgroessen(nullptr, &d, 0, MELDUNGEN_NICHT_ERFUELLT, &g);
    Regelfallparameter p;
    const Sohlfugenlast l[3] = {
        {1200.0, 0, 0, 0.0, 120.0, 0, 0}, {1200.0, 0, 0, 300.0, 0.0, 0, 0}, {-10.0, 0, 0, 0, 0, 0, 0}};
    Clear_Meldungsliste(MELDUNGEN_SOHLDRUCK);
    const Regelfallergebnis e = Calc_Regelfall_Bodenpressung(g, 3, l, p);
    ASSERT_EQ(e.eta.size(), 3u);
    EXPECT_NEAR(e.a_[0], 2.8, 1e-12);
    EXPECT_NEAR(e.b_[0], 2.0, 1e-12);
    EXPECT_NEAR(e.sigma_vorh[0], 1200.0 / 5.6, 1e-9);
    EXPECT_EQ(e.sigma_zul[0], 640.0);
    EXPECT_NEAR(e.eta[0], 1.2 * 640.0 / (1200.0 / 5.6), 1e-9);
    // M_x = 300: b' = 2.0 - 2·0.25 = 1.5 across y, a' = 3.0 the longer side.
    EXPECT_NEAR(e.a_[1], 3.0, 1e-12);
    EXPECT_NEAR(e.b_[1], 1.5, 1e-12);
    EXPECT_NEAR(e.sigma_vorh[1], 1200.0 / 4.5, 1e-9);
    EXPECT_EQ(e.f[1], 1.0);
    EXPECT_NEAR(e.sigma_zul[1], 540.0, 1e-9);
    EXPECT_NEAR(e.eta[1], 540.0 / (1200.0 / 4.5), 1e-9);
    EXPECT_EQ(e.eta[2], OLI_MARKE_NICHT_ERMITTELT);
    EXPECT_TRUE(e.versagt);
    ASSERT_EQ(e.notizen.size(), 1u);
    EXPECT_EQ(e.notizen[0], "LK 3: Keine Druckkraft in der Sohlfuge");
    EXPECT_EQ(e.eta_min, std::min(e.eta[0], e.eta[1]));
    // Computing writes no note into the list; the check does.
    EXPECT_EQ(Count_Meldungsliste(MELDUNGEN_SOHLDRUCK), 0);
}
