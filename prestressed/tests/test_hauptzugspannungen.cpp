// Principal tensile stress check (check 380): sigma_1 over 31 levels
// against f_ctk;0.05 of the concrete.
#include "prestressed/checks/hauptzugspannungen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kit/werkstoffkennwerte.h"
#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/tests/schub_hilfen.h"

namespace {

// A rectangle 40 x 80 cm (A = 0.32 m², I_y = 170.667 dm⁴) of C35/45 in all
// three variants; variant 2 can be given other values to see which one
// the check reads.
struct Rechteck {
    NachweiskontextPtr k = Create_Nachweiskontext();
    Hauptzugdaten d;
    explicit Rechteck(int typ = QTYP_RECHTECK)
    {
        Nachweiskontext& c = *k;
        schubtest::Rechteck_40x80(&c, typ);
        c.werkstoffe.beton.fck = 35000.0;
    }
    ~Rechteck() { Free_Hauptzugdaten(&d); }
    int Extrem(double N, double T, double My, double Vz)
    {
        return Calc_Hauptzugspannungen(k.get(), KOMPONENTE_QZ, EXTREM_MAX, 2, N, T, My, 0.0, 0.0, Vz, 0.0, &d);
    }
};

TEST(Hauptzug, WithoutShearTheLevelValueIsTheTensionOfTheNormalStress)
{
    // s + |s| = max(sigma_x, 0): My = 100 kNm, sigma = 0.1 My (z - 40) / I_y.
    Rechteck r;
    ASSERT_EQ(r.Extrem(0.0, 0.0, 100.0, 0.0), HAUPTZUG_BERECHNET);
    const Hauptzugeintrag& e = r.d.druck.eintraege[0];
    for (int i = 0; i < SCHNITT_NIVEAUS; ++i) {
        const double sigma = 0.1 * 100.0 * (r.d.druck.stufen[i] - 40.0) / 170.6666666666667;
        EXPECT_NEAR(e.sigma[0][i], std::fmax(sigma, 0.0), 1e-12) << i;
    }
    EXPECT_NEAR(e.max[0].wert, 0.1 * 100.0 * 40.0 / 170.6666666666667, 1e-12);
    EXPECT_DOUBLE_EQ(e.max[0].z, 80.0);
}

TEST(Hauptzug, ShearAndTorsionAgainstTheFractileOfTheTensileStrength)
{
    // N = -1000 kN, V = 200 kN: tau = 1.5 V / A = 0.9375 at the centroid;
    // T = 20 kNm on W_t = 20000 cm³ adds tau_T = 1.0.  f_ctk;0.05 of C35/45
    // = 0.7 * 3.2 = 2.24 MN/m².
    Rechteck r;
    r.k->querschnitte[2].WT = 20000.0;
    ASSERT_EQ(r.Extrem(-1000.0, 20.0, 0.0, 200.0), HAUPTZUG_BERECHNET);
    const double s = -3.125 / 2.0, t = 0.9375 + 1.0;
    const double s1 = s + std::sqrt(t * t + s * s);
    EXPECT_NEAR(r.d.zusatz[0].tau_T, 1.0, 1e-12);
    EXPECT_NEAR(r.d.druck.eintraege[0].max[0].wert, s1, 1e-12);
    EXPECT_NEAR(r.d.druck.fctk005, 2.24, 1e-12);
    EXPECT_NEAR(r.d.zusatz[0].ausnutzung, s1 / 2.24, 1e-12);
    // A milder extreme keeps its own utilisation; the first stays governing.
    ASSERT_EQ(r.Extrem(-1000.0, 0.0, 0.0, 50.0), HAUPTZUG_BERECHNET);
    const double t2 = 0.9375 / 4.0, s2 = s + std::sqrt(t2 * t2 + s * s);
    EXPECT_NEAR(r.d.zusatz[1].ausnutzung, s2 / 2.24, 1e-12);
    EXPECT_EQ(r.d.druck.massgebend, 0);
    EXPECT_NEAR(r.d.druck.wert, s1 / 2.24, 1e-12);
}

TEST(Hauptzug, TheChordLeverArmTakesTheBondedTendonsOfTheTensionedSide)
{
    // Bottom bars 2 x 5 cm² 75 cm deep, a tendon of 20 cm² 55 cm deep, the
    // bottom chord inclined by 0.1; My = 500 kNm, V = 200 kN.  The lever arm
    // of the chord forces is 0.9 d, d the depth of the tension steel (10 *
    // 75 + 20 * 55) / 30 = 61.667 cm: z = 55.5 cm, V_r = 200 - 500 / 0.555 *
    // 0.1 = 109.910 kN, at the centroid (sigma_x = 0) sigma_1 = tau = 1.5 V_r
    // / A = 0.51521 MN/m².  The bars alone put z = 67.5 cm below the tendon
    // (V_r = 125.926 kN); an unbonded tendon keeps them alone.
    struct Fall {
        int verbund;
        double Vr;
    };
    for (const Fall& f : {Fall{VERBUND_NACHTRAEGLICH, 200.0 - 500.0 / 0.555 * 0.1},
                          Fall{VERBUND_OHNE, 200.0 - 500.0 / 0.675 * 0.1}}) {
        Rechteck r;
        Nachweiskontext& c = *r.k;
        c.anzahl_rand = 6;
        Init_Nachweiskontext(&c);
        for (int i : {2, 5}) c.lagen[i].As[0] = 5.0, c.lagen[i].c = 5.0;
        c.randneigung[2] = 0.1;
        schubtest::Spannglied_40x80(&c, 55.0, 20.0, f.verbund);
        ASSERT_EQ(r.Extrem(0.0, 0.0, 500.0, 200.0), HAUPTZUG_BERECHNET);
        int mitte = -1;
        for (int i = 0; i < SCHNITT_NIVEAUS; ++i)
            if (std::fabs(r.d.druck.stufen[i] - 40.0) < 1e-9) mitte = i;
        ASSERT_GE(mitte, 0);
        EXPECT_NEAR(r.d.druck.eintraege[0].sigma[0][mitte], 1.5 * 0.001 * f.Vr / 0.32, 1e-9) << f.verbund;
    }
}

TEST(Hauptzug, ApplicationElevenReadsTheDin1075Values)
{
    // Variant 2 (DIN FB 102 widths) with twice the area: sigma_N halves,
    // once the settings take the area of the variant for the normal force.
    for (const char* anwendung : {"11", "53"}) {
        ::setenv("ZEV_APPNUMBER", anwendung, 1);
        Rechteck r;
        BeiwerteTabelle b{};
        b.zustand1_normalkraft = 1;
        Set_Nachweislauf_Brueckeneinstellungen(b);
        r.k->werte[2].art[0].A = 0.64;
        ASSERT_EQ(r.Extrem(-1000.0, 0.0, 0.0, 0.0), HAUPTZUG_BERECHNET);
        const bool elf = std::string(anwendung) == "11";
        EXPECT_EQ(Get_Hauptzug_Variante(*r.k), elf ? 1 : 2);
        EXPECT_NEAR(r.d.druck.eintraege[0].sigma[0][10], 0.0, 1e-12);  // s + |s| in compression
        EXPECT_NEAR(r.d.druck.eintraege[0].max[0].sigma_x, elf ? -3.125 : -1.5625, 1e-12) << anwendung;
    }
    ::unsetenv("ZEV_APPNUMBER");
}

TEST(Hauptzug, BoxGirderWithoutItsOutlineIsNotDeterminable)
{
    Rechteck r(QTYP_HOHLKASTEN);
    EXPECT_EQ(r.Extrem(-1000.0, 0.0, 0.0, 200.0), HAUPTZUG_KASTEN_FEHLT);
    EXPECT_EQ(r.d.zusatz[0].ausnutzung, -1.0);
    EXPECT_EQ(r.d.druck.wert, -1.0);
}

TEST(Hauptzug, NoConcreteStrengthLeavesTheUtilisationUnset)
{
    Rechteck r;
    r.k->werkstoffe.beton.fck = 0.0;
    ASSERT_EQ(r.Extrem(-1000.0, 0.0, 0.0, 200.0), HAUPTZUG_BERECHNET);
    EXPECT_EQ(r.d.zusatz[0].ausnutzung, -1.0);
}

}  // namespace

#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/tests/punkt_hilfen.h"

namespace {

// The default box girder of the library as the section at both ends.
struct Kastenpunkt : punkt_hilfen::Punktdaten {
    NachweiskontextPtr k = Create_Nachweiskontext();
    void Laden()
    {
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(Add_Brueckenquerschnitt(QTYP_HOHLKASTEN, "Kasten"), 0);
            BrueckenQuerschnitt& q = Querschnittsbibliothek().q.back();
            Calc_Schlaffstahllagen(&q);
            Update_Brueckenquerschnitt(&q);
        }
        Schreibe_Dateien();
        Spannglied(150.0);
        const Nachweispunktsatz s = Satz();
        Load_Querschnittsbibliothek();
        (void)Load_Nachweiskontext_Punkt(k.get(), 3, punkt_hilfen::Punkt(0, 0, 0.5), s);
        ASSERT_EQ(Get_Querschnittstyp(*k), QTYP_HOHLKASTEN);
    }
};

TEST_F(Kastenpunkt, TheTwoWebsCarryTheShearForceOfASymmetricBox)
{
    // Thin-walled walk on the centre lines: under Vz alone the vertical
    // shear of the two webs, the integral of tau b over their height, adds
    // up to Vz (within the 6 % by which the line model's I_y exceeds the
    // solid section's that the stresses are divided by), and the closed
    // cell shares it equally between the webs of a symmetric box (the cut
    // open walk alone gave 894 and 164 kN of 1000).
    Laden();
    constexpr int n = SCHNITT_NIVEAUS;
    double z[n], y[2][n], b[2][n], Sy[2][n], Sz[2][n];
    ASSERT_TRUE(Calc_Duennwand_Steg_Niveaus(*k, 2, z, y, b, Sy, Sz));
    EXPECT_GT(z[0], z[30]) << "levels from the bottom up";
    const Querschnittswerte_Art& w = k->werte[2].art[0];
    const double V = 1000.0;
    double kraft[2] = {0.0, 0.0};
    for (int s = 0; s < 2; ++s) {
        double tau[n];
        Calc_Schubspannung_Niveaus(n, 0.0, V, w.Iy, w.Iz, Sy[s], Sz[s], b[s], tau);
        for (int i = 0; i + 1 < n; ++i)  // MN/m² * cm * cm -> kN: * 0.1
            kraft[s] += 0.5 * (tau[i] * b[s][i] + tau[i + 1] * b[s][i + 1]) * std::fabs(z[i + 1] - z[i]) * 0.1;
        EXPECT_GT(b[s][15], 5.0) << s;
        EXPECT_NEAR(y[s][15], s == 0 ? -std::fabs(y[1][15]) : std::fabs(y[0][15]), 1e-6) << "mirror webs";
    }
    EXPECT_NEAR(std::fabs(kraft[0] + kraft[1]), V, 0.08 * V);
    EXPECT_NEAR(kraft[0], kraft[1], 0.02 * V);
    // The check itself then fills both webs.
    Hauptzugdaten d;
    ASSERT_EQ(Calc_Hauptzugspannungen(k.get(), KOMPONENTE_QZ, EXTREM_MAX, 3, -5000.0, 0.0, 0.0, 0.0, 0.0, V, 0.0, &d),
              HAUPTZUG_BERECHNET);
    EXPECT_GT(d.druck.eintraege[0].max[0].wert, 0.0);
    EXPECT_NEAR(d.druck.eintraege[0].max[0].wert, d.druck.eintraege[0].max[1].wert, 0.05);
    EXPECT_GT(d.zusatz[0].ausnutzung, 0.0);
    Free_Hauptzugdaten(&d);
}

}  // namespace
