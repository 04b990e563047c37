// Check 311 on the section types: the web and flange parts of a T-beam and
// an I-beam, the circle, hand values from DIN 1045-1, 11.2.2 (eq. 127 to 129).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "frame/orvi.h"
#include "kit/meldung.h"
#include "prestressed/checks/rissmindestbewehrung.h"
#include "querschnitt_hilfen.h"
#include "zonen_hilfen.h"

namespace {

using std::numbers::pi;

// T-beam of the section helpers, 300 wide and 150 high: flanges 130 wide
// each side, 20 thick at the tips, 25 at y = 110 / 190 and 40 at the web
// faces; web 40 wide.  Flange parts Af = 110 (20 + 25)/2 + 20 (25 + 40)/2 =
// 3125 cm² each, web 40 x 150 = 6000, A = 12250 cm²; first moment about the
// top 527416.7 cm³, z_o = 43.0544 cm.  C35/45: f_ct,eff = f_ctm = 3.2.
// Rows: 0 left flange, 2 right flange (4 cm² of 12 mm bars 5 cm below the
// top each), 7 web bottom (10 cm² of 16 mm bars 5 cm above the bottom); the
// web top (rows 1, 12) has no bars.
constexpr double ZS = 527416.6666666666 / 12250.0;
constexpr double FCT = 3.2;

// The check section of the outline in every variant (no flange reduced),
// gross area A (m²) and centroid z_o (cm) as the hand values give them,
// C35/45.
void Setze_Querschnitt(Nachweiskontext& k, int typ, const Nachweisumriss& umriss, double A, double zs)
{
    querschnitt_hilfen::Pruefling p(typ, umriss);
    ASSERT_EQ(p.Rechne(), 3);
    for (int v = 0; v < NACHWEIS_VARIANTEN; ++v) {
        k.umrisse[v] = p.umrisse[v];
        k.querschnitte[v] = p.q[v];
        Querschnittswerte_Art& a = k.werte[v].art[0];
        a.A = A;
        a.zs = zs;
    }
    for (int w = 0; w < STEGE_MAX; ++w) k.stege[w] = p.webs[w];
    k.werkstoffe.beton.fck = 35000.0;
}

Mindestbewehrungseintrag Lauf_Einmal(const Nachweiskontext& k, double N, double oben, double unten)
{
    Mindestbewehrungsdaten d{};
    const double ecken[4] = {oben, oben, unten, unten};
    EXPECT_EQ(Calc_Mindestbewehrung_Riss(k, 0, N, ecken, &d, KOMPONENTE_N, EXTREM_MAX, 7), 0);
    Mindestbewehrungseintrag e = d.eintraege[0];
    Free_Mindestbewehrungsdaten(&d);
    return e;
}

struct Riss311Plattenbalken : ::testing::Test {
    zonen_hilfen::Handkontext h{QTYP_PLATTENBALKEN, 150.0, 14};
    Mindestbewehrungsdaten d{};
    void SetUp() override
    {
        Setze_Querschnitt(*h.k, QTYP_PLATTENBALKEN, querschnitt_hilfen::Plattenbalken(), 1.225, ZS);
        // The web below the haunches, corners as the point build gives them.
        const double y[4] = {130, 170, 170, 130}, z[4] = {40, 40, 150, 150};
        for (int i = 0; i < 4; ++i) h.k->stege[0].y[i] = y[i], h.k->stege[0].z[i] = z[i];
        h.Lage(0, 4.0, 5.0, 5.0, 3);
        h.Lage(2, 4.0, 5.0, 5.0, 3);
        h.Lage(7, 10.0, 145.0, 145.0, 5);
    }
    void TearDown() override { Free_Mindestbewehrungsdaten(&d); }
    const Mindestbewehrungseintrag& Lauf(double N, double oben, double unten)
    {
        const double ecken[4] = {oben, oben, unten, unten};
        EXPECT_EQ(Calc_Mindestbewehrung_Riss(*h.k, 0, N, ecken, &d, KOMPONENTE_N, EXTREM_MAX, 7), 0);
        return d.eintraege[d.anzahl - 1];
    }
};

// One tensioned part per row.  sigma_s of Table 20 at 3.0 raised by
// sqrt(3.2 / 3.0): 12 mm 240, 16 mm 200, no bars 320.  k of the part
// height: web 150 -> 0.65; flange h = 3125 / 130 = 24.04 -> 1.0.
// A_s,req = 0.8 k k_c f_ct,eff A_ct / sigma_s; utilisation A_s,req / A_s,
// 2.0 without steel.
TEST_F(Riss311Plattenbalken, WebAndFlangePartsByHand)
{
    const double r = std::sqrt(FCT / 3.0), hf = 3125.0 / 130.0;
    const double h_druck = FCT * ZS / (FCT + 4.8);  // N = -5880 kN: sigma_N = -4.8
    struct Fall {
        const char* was;
        double N, oben, unten;
        int teil;
        double h_ct, A_ct, k, k_c, sigma_s, As;
    };
    const Fall faelle[] = {
        // Sagging, N = 0: the bottom web zone reaches 150 - z_o, web strip
        // 40 wide; eq. 128 with sigma_c = 0: k_c = 0.4.
        {"web bottom", 0.0, -3.0, 1.0, 1, 150.0 - ZS, 40.0 * (150.0 - ZS), 0.65, 0.4, 200.0 * r, 10.0},
        // Hogging, N = 0: h_ct = z_o = 43.05 passes the 40 cm web-face
        // thickness, the whole flange part is the zone; eq. 129 as
        // 0.5 (1 + (h_ct - h_f)/h_ct) = 0.7208.
        {"left flange", 0.0, 1.0, -3.0, 2, ZS, 3125.0, 1.0, 0.5 * (1.0 + (ZS - hf) / ZS), 240.0 * r, 4.0},
        {"right flange", 0.0, 1.0, -3.0, 3, ZS, 3125.0, 1.0, 0.5 * (1.0 + (ZS - hf) / ZS), 240.0 * r, 4.0},
        {"web top, no bars", 0.0, 1.0, -3.0, 0, ZS, 40.0 * ZS, 0.65, 0.4, 320.0 * r, 0.0},
        // Compressed section: h_ct = 3.2 z_o / (3.2 + 4.8) = 17.22, within
        // the 20 cm flange tips.  The flange's 0.5 (1 + (17.22 - 24.04) /
        // 17.22) = 0.30 is raised to the floor 0.5 of eq. 129; the web's
        // k1 = 1.5 h / 1 m = 2.25: k_c = 0.4 (1 - 4.8 / (2.25 3.2)) = 0.1333.
        {"flange at the floor", -5880.0, 0.5, -3.0, 2, h_druck, 130.0 * h_druck, 1.0, 0.5, 240.0 * r, 4.0},
        {"compressed web top", -5880.0, 0.5, -3.0, 0, h_druck, 40.0 * h_druck, 0.65, 0.4 / 3.0, 320.0 * r, 0.0},
        // Wholly in tension: N = 4900 kN, sigma_N = 4.0 > 3.2: h_ct = h =
        // 150 from either edge.  Web: k1 = 2 h' / (3 h) = 0.444, k_c =
        // 0.4 (1 + 4.0 / (0.444 3.2)) = 1.53 -> 1.0; flange 0.5 (1 + (150 -
        // 24.04) / 150) = 0.920.
        {"tension, web bottom", 4900.0, 1.0, 1.0, 1, 150.0, 6000.0, 0.65, 1.0, 200.0 * r, 10.0},
        {"tension, left flange", 4900.0, 1.0, 1.0, 2, 150.0, 3125.0, 1.0, 0.5 * (1.0 + (150.0 - hf) / 150.0),
         240.0 * r, 4.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Mindestbewehrungslage& l = Lauf(f.N, f.oben, f.unten).teil[f.teil];
        EXPECT_NEAR(l.h_ct, f.h_ct, 1e-9);
        EXPECT_NEAR(l.A_ct, f.A_ct, 1e-6);
        EXPECT_NEAR(l.k, f.k, 1e-12);
        EXPECT_NEAR(l.k_c, f.k_c, 1e-12);
        EXPECT_NEAR(l.sigma_s, f.sigma_s, 1e-9);
        EXPECT_NEAR(l.As_vorh, f.As, 1e-12);
        const double erf = 0.8 * f.k * f.k_c * FCT * f.A_ct / f.sigma_s;
        EXPECT_NEAR(l.As_erf, erf, 1e-6);
        EXPECT_NEAR(l.quote, f.As > 0.0 ? erf / f.As : 2.0, 1e-9);
        EXPECT_NEAR(Get_Fehlende_Bewehrung(l), std::fmax(0.0, erf - f.As), 1e-6);
        EXPECT_GE(d.eintraege[d.anzahl - 1].quote, l.quote);
    }
}

// The named departures of the flange factor from the stored rule: without
// the floor a zone shallower than the flange gave k_c below 0.5 (down to 0
// at h_ct = h_f / 2); eq. 129 never goes below 0.5.
TEST(Rissmindestbewehrung, FlangeFactorHasTheFloorOfEquation129)
{
    const double hf = 24.0;
    const double faelle[][2] = {{6.0, 0.5}, {12.0, 0.5}, {24.0, 0.5}, {48.0, 0.75}, {1e8, 1.0}};
    for (const auto& f : faelle) EXPECT_NEAR(Calc_kc_Steg_Gurt(f[0], hf), f[1], 1e-5) << f[0];
}

// Sagging puts the flanges in compression (3 MN/m² at the top): only the
// bottom web part counts, and a governing utilisation above 1 fails the
// point.  A missing left flange (area 0) is skipped with zeros.
TEST_F(Riss311Plattenbalken, CompressedFlangesAndAMissingFlangePart)
{
    const Mindestbewehrungseintrag& e = Lauf(0.0, -3.0, 1.0);
    for (int t : {0, 2, 3}) {
        EXPECT_EQ(e.teil[t].A_ct, 0.0) << t;
        EXPECT_EQ(e.teil[t].quote, 0.0) << t;
    }
    EXPECT_EQ(d.teile, 4);
    EXPECT_EQ(std::string(e.teil[1].name), "Steg        unten");
    EXPECT_EQ(std::string(e.teil[2].name), "Gurt links   oben");
    EXPECT_NEAR(d.wert, e.teil[1].quote, 1e-12);
    EXPECT_GT(d.wert, 1.0);  // 13.78 cm² needed, 10 present

    h.k->querschnitte[VARIANTE_DIN1075].Af[0] = 0.0;
    const Mindestbewehrungseintrag& g = Lauf(0.0, 1.0, -3.0);
    Mindestbewehrungslage l{};
    EXPECT_EQ(Calc_Mindestbewehrung_Teil(*h.k, 2, 0.0, 1.0, ZS, &l), 0);
    EXPECT_EQ(l.quote, 0.0);
    EXPECT_EQ(g.teil[2].A_ct, 0.0);
    EXPECT_EQ(g.teil[2].As_erf, 0.0);
    EXPECT_NEAR(g.teil[3].A_ct, 3125.0, 1e-9);
    // The right flange (23.26 cm² needed, 4 present) governs the entry,
    // above the web top without bars (2.0), and the record.
    EXPECT_NEAR(g.quote, g.teil[3].quote, 1e-12);
    EXPECT_GT(g.quote, 2.0);
    EXPECT_EQ(d.massgebend, 1);
}

// A corrupt entry count ends the run with message 101 and the point number;
// the record is left as it was.
TEST_F(Riss311Plattenbalken, ACorruptEntryCountEndsTheRun)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\nok\n");
    d.anzahl = -1;
    EXPECT_EQ(Run_Im_Laufrahmen([&] {
                  const double ecken[4] = {1.0, 1.0, -3.0, -3.0};
                  return Calc_Mindestbewehrung_Riss(*h.k, 0, 0.0, ecken, &d, KOMPONENTE_N, EXTREM_MAX, 7);
              }),
              MELDUNG_ABBRUCHCODE);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("| Rissnachweis 101 7\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("Rissnachweis 102"), std::string::npos) << t;
    EXPECT_EQ(d.anzahl, -1);
    EXPECT_EQ(d.eintraege, nullptr);
    d.anzahl = 0;
}

// I-beam of the helpers (140 high, A = 6800 cm², first moment 418666.7 cm³,
// z_o = 61.57), sagging: the bottom zone 140 - z_o = 78.43 covers the
// bottom right flange part (y 70..100, 30 thick at the web, 20 at the tip:
// 750 cm²); its height 750 / 30 = 25 gives k = 1.0, k_c = 0.5 (1 + (78.43 -
// 25) / 78.43) = 0.841.  3 cm² of 12 mm bars in its row 6.
TEST(Rissmindestbewehrung, IBeamBottomFlangePartByHand)
{
    zonen_hilfen::Handkontext h(QTYP_DOPPELT, 140.0, 18);
    const double zs = 418666.6666666667 / 6800.0, hct = 140.0 - zs, r = std::sqrt(FCT / 3.0);
    Setze_Querschnitt(*h.k, QTYP_DOPPELT, querschnitt_hilfen::DoppelT(), 0.68, zs);
    h.Lage(6, 3.0, 135.0, 135.0, 3);
    const Mindestbewehrungseintrag e = Lauf_Einmal(*h.k, 0.0, -3.0, 1.0);
    const Mindestbewehrungslage& l = e.teil[5];
    EXPECT_STREQ(l.name, "Gurt rechts unten");
    EXPECT_NEAR(l.h_ct, hct, 1e-9);
    EXPECT_NEAR(l.A_ct, 750.0, 1e-9);
    EXPECT_NEAR(l.k, 1.0, 1e-12);
    const double kc = 0.5 * (1.0 + (hct - 25.0) / hct);
    EXPECT_NEAR(l.k_c, kc, 1e-12);
    EXPECT_NEAR(l.sigma_s, 240.0 * r, 1e-9);
    const double erf = 0.8 * kc * FCT * 750.0 / (240.0 * r);
    EXPECT_NEAR(l.As_erf, erf, 1e-9);
    EXPECT_NEAR(l.quote, erf / 3.0, 1e-9);
    // The top flange parts are compressed.
    EXPECT_EQ(e.teil[2].A_ct, 0.0);
    EXPECT_EQ(e.teil[3].A_ct, 0.0);
}

// Circle of 100 cm diameter, sagging, N = 0: the bottom zone is the half
// circle, A_ct = pi 50² / 2 = 3926.99 cm²; of the ring of 20 cm² of 16 mm
// bars 5 cm inside the face half lies in it (arc share 2 theta / pi with
// theta = 45°).  k of the height 100: 0.65; k_c = 0.4.
TEST(Rissmindestbewehrung, CircleBottomPartByHand)
{
    zonen_hilfen::Handkontext h(QTYP_KREIS, 100.0, 2);
    Setze_Querschnitt(*h.k, QTYP_KREIS, querschnitt_hilfen::Kreis(100.0), 0.25 * pi, 50.0);
    h.k->lagen[0].As[VARIANTE_VOLL] = 20.0;
    h.k->lagen[0].c = 5.0;
    h.k->lagen[0].iDs = 5;
    const Mindestbewehrungseintrag e = Lauf_Einmal(*h.k, 0.0, -3.0, 1.0);
    const Mindestbewehrungslage& l = e.teil[1];
    const double ss = 200.0 * std::sqrt(FCT / 3.0), A_ct = 0.5 * pi * 2500.0;
    const double erf = 0.8 * 0.65 * 0.4 * FCT * A_ct / ss;
    EXPECT_STREQ(l.name, "Unten            ");
    EXPECT_NEAR(l.h_ct, 50.0, 1e-9);
    EXPECT_NEAR(l.A_ct, A_ct, 1e-6);
    EXPECT_NEAR(l.As_vorh, 10.0, 1e-9);
    EXPECT_NEAR(l.k, 0.65, 1e-12);
    EXPECT_NEAR(l.k_c, 0.4, 1e-12);
    EXPECT_NEAR(l.sigma_s, ss, 1e-9);
    EXPECT_NEAR(l.As_erf, erf, 1e-6);
    EXPECT_NEAR(l.quote, erf / 10.0, 1e-9);
    EXPECT_EQ(e.teil[0].A_ct, 0.0);  // the compressed top
}

// The part names of the check's table: a circle has a top and a bottom
// part, not two parts named after its one edge; a box girder has none.
TEST(Rissmindestbewehrung, PartNamesBySectionType)
{
    struct Fall {
        int typ, teil;
        const char* name;
    };
    const Fall faelle[] = {{QTYP_RECHTECK, 0, "Oben             "},     {QTYP_RECHTECK, 1, "Unten            "},
                           {QTYP_KREIS, 0, "Oben             "},        {QTYP_KREIS, 1, "Unten            "},
                           {QTYP_PLATTENBALKEN, 3, "Gurt rechts  oben"}, {QTYP_DOPPELT, 4, "Gurt links  unten"},
                           {QTYP_DOPPELT, 5, "Gurt rechts unten"},      {QTYP_RECHTECK, 2, nullptr},
                           {QTYP_PLATTENBALKEN, 4, nullptr},            {QTYP_HOHLKASTEN, 0, nullptr}};
    for (const Fall& f : faelle) {
        const char* n = Get_Teilname_Riss(f.typ, f.teil);
        if (f.name)
            EXPECT_STREQ(n, f.name) << f.typ << " " << f.teil;
        else
            EXPECT_EQ(n, nullptr) << f.typ << " " << f.teil;
    }
}

}  // namespace
