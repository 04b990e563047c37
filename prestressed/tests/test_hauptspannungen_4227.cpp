// Principal stresses and shear reinforcement after DIN 4227-1, 12.2 and
// 12.3 (checks 316 and 317), and the section at horizontal levels that
// they share with the principal tensile stress check.
#include "prestressed/checks/hauptspannungen_4227.h"

#include <gtest/gtest.h>

#include <cmath>

#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/tests/schub_hilfen.h"

namespace {

// A rectangle 40 x 80 cm: A = 0.32 m², I_y = 40 * 80³ / 12 cm⁴ = 170.667
// dm⁴, I_z = 42.667 dm⁴, centroid (20, 40); bottom layers 2 and 5 and top
// layers 0 and 4 at 5 cm: d = 75 cm, z = 0.85 d = 63.75 cm; BSt 420.
struct Rechteck {
    NachweiskontextPtr k = Create_Nachweiskontext();
    Schubbruchdaten d;
    Rechteck()
    {
        Nachweiskontext& c = *k;
        schubtest::Rechteck_40x80(&c, QTYP_RECHTECK);
        c.anzahl_rand = 6;
        Init_Nachweiskontext(&c);
        for (int i : {0, 2, 4, 5}) c.lagen[i].As[0] = 5.0, c.lagen[i].c = 5.0;
        c.werkstoffe.stahl_alt[0].beta_S = 420000.0;
    }
    ~Rechteck() { Free_Schubbruchdaten(&d); }
};

constexpr double TAU = 1.5 * 0.2 / 0.32;  // 200 kN over 0.32 m², at the centroid
constexpr double S = -3.125 / 2.0;        // half of -1000 kN / 0.32 m²

TEST(Schubniveaus, LevelsWidthsAndShearStressOfARectangle)
{
    Rechteck r;
    constexpr int n = SCHNITT_NIVEAUS;
    double y[n], z[n], b[n], Sy[n], Sz[n], tau[n];
    Calc_Schnitt_Niveaus(*r.k, 1, n, y, z);
    EXPECT_DOUBLE_EQ(z[0], 80.0);
    EXPECT_DOUBLE_EQ(z[15], 40.0);
    EXPECT_NEAR(z[30], 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(y[7], 20.0);
    Calc_Statische_Momente(QTYP_RECHTECK, r.k->umrisse[1], 20.0, 40.0, n, z, b, Sy, Sz, 80.0, 0.0);
    EXPECT_DOUBLE_EQ(b[15], 40.0);
    EXPECT_NEAR(Sy[15], 1600.0 * 20.0, 1e-9);  // the half below the centroid
    EXPECT_NEAR(Sy[0], 0.0, 1e-9);
    EXPECT_NEAR(Sy[30], 0.0, 1e-9);
    const Querschnittswerte_Art& w = r.k->werte[1].art[0];
    Calc_Schubspannung_Niveaus(n, 0.0, 200.0, w.Iy, w.Iz, Sy, Sz, b, tau);
    EXPECT_NEAR(std::fabs(tau[15]), TAU, 1e-12) << "1.5 V / A";
    // Parabolic: at a quarter of the height 0.75 of the peak.
    EXPECT_NEAR(std::fabs(tau[15 + 15 / 2]) / TAU, 1.0 - std::pow((40.0 - z[22]) / 40.0, 2), 1e-12);
    // A zero moment of inertia or a zero width gives no shear stress.
    Calc_Schubspannung_Niveaus(n, 0.0, 200.0, 0.0, w.Iz, Sy, Sz, b, tau);
    for (double t : tau) EXPECT_EQ(t, 0.0);
    b[15] = 0.0;
    Calc_Schubspannung_Niveaus(n, 0.0, 200.0, w.Iy, w.Iz, Sy, Sz, b, tau);
    EXPECT_EQ(tau[15], 0.0);
}

TEST(Schubniveaus, TBeamWebAbscissaWidthAndStaticMoments)
{
    // Flange 200 x 20, web 40 x 80 (y 80..120), no haunches: A = 7200 cm²,
    // z_s = (4000 * 10 + 3200 * 60) / 7200 = 32.22 cm.  Level 15 at z = 50
    // in the web: the part below is 40 x 50 about z = 75; level 27 at z = 10
    // in the flange: the part below is all but the top 200 x 10.
    NachweiskontextPtr p = Create_Nachweiskontext();
    Nachweiskontext* k = p.get();
    Nachweisumriss& u = k->umrisse[1];
    const double y[10] = {0, 200, 200, 120, 120, 120, 80, 80, 80, 0};
    const double z[10] = {0, 0, 20, 20, 20, 100, 100, 20, 20, 20};
    for (int i = 0; i < 10; ++i) u.y[i] = y[i], u.z[i] = z[i];
    u.n = 10;
    k->querschnitte[1].typ = QTYP_PLATTENBALKEN;
    k->querschnitte[1].h = 100.0;
    constexpr int n = SCHNITT_NIVEAUS;
    double yl[n], zl[n], b[n], Sy[n], Sz[n];
    Calc_Schnitt_Niveaus(*k, 1, n, yl, zl);
    EXPECT_DOUBLE_EQ(zl[15], 50.0);
    EXPECT_NEAR(zl[27], 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(yl[15], 100.0);
    EXPECT_DOUBLE_EQ(yl[27], 100.0);
    const double zs = 232000.0 / 7200.0;
    Calc_Statische_Momente(QTYP_PLATTENBALKEN, u, 100.0, zs, n, zl, b, Sy, Sz, 100.0, 0.0);
    EXPECT_NEAR(b[15], 40.0, 1e-9);
    EXPECT_NEAR(b[27], 200.0, 1e-9);
    EXPECT_NEAR(Sy[15], (75.0 - zs) * 2000.0, 1e-6);
    EXPECT_NEAR(Sy[27], -(5.0 - zs) * 2000.0, 1e-6);
    EXPECT_NEAR(Sz[15], 0.0, 1e-6) << "symmetric about the web axis";
}

TEST(Schubniveaus, CircleLevelsThroughTheCentre)
{
    // R = 50 cm about the origin: at the centre level the half below has
    // S = 2 R³ / 3 and the width 2 R, so tau = (4/3) V / A; the levels run
    // from the bottom (z = 50) to the top on the vertical through the centre.
    NachweiskontextPtr p = Create_Nachweiskontext();
    Nachweisumriss& u = p->umrisse[1];
    u.n = 32;
    for (int i = 0; i < 32; ++i) u.y[i] = 50.0 * std::cos(i * M_PI / 16.0), u.z[i] = 50.0 * std::sin(i * M_PI / 16.0);
    p->querschnitte[1].typ = QTYP_KREIS;
    p->querschnitte[1].h = 100.0;
    constexpr int n = SCHNITT_NIVEAUS;
    double yl[n], zl[n], b[n], Sy[n], Sz[n], tau[n];
    Calc_Schnitt_Niveaus(*p, 1, n, yl, zl);
    EXPECT_DOUBLE_EQ(zl[0], 50.0);
    EXPECT_NEAR(zl[15], 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(zl[30], -50.0);
    EXPECT_NEAR(yl[15], 0.0, 1e-12);
    Calc_Statische_Momente(QTYP_KREIS, u, 0.0, 0.0, n, zl, b, Sy, Sz, 100.0, 0.0);
    EXPECT_NEAR(b[15], 100.0, 1e-9);
    EXPECT_NEAR(Sy[15], 2.0 * 125000.0 / 3.0, 1e-6);
    EXPECT_EQ(b[0], 0.0) << "the bottom point: no width, no division";
    const double I = M_PI * 50.0 * 50.0 * 50.0 * 50.0 / 4.0 * 1e-4;  // dm⁴
    Calc_Schubspannung_Niveaus(n, 0.0, 100.0, I, I, Sy, Sz, b, tau);
    EXPECT_NEAR(std::fabs(tau[15]), 4.0 / 3.0 * 0.1 / (M_PI * 0.25), 1e-9);
    EXPECT_EQ(tau[0], 0.0);
}

TEST(Schubbruch4227, LimitTablesByClass)
{
    struct Fall {
        int klasse;
        double oben, qt, t, q, biege, beschraenkt, voll;
    } faelle[] = {
        {1, 11.0, 1.8, 1.4, 1.4, 2.5, 2.5, 1.0}, {2, 16.0, 2.4, 1.8, 1.8, 2.8, 2.8, 1.2},
        {3, 20.0, 2.7, 2.0, 2.0, 3.2, 3.2, 1.4}, {4, 25.0, 3.0, 2.2, 2.2, 3.5, 3.5, 1.5},
        {0, 0, 0, 0, 0, 0, 0, 0},                {5, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Get_Schubgrenze_Oben(f.klasse), f.oben);
        EXPECT_EQ(Get_Schubgrenze_QT(f.klasse), f.qt);
        EXPECT_EQ(Get_Schubgrenze_T(f.klasse), f.t);
        EXPECT_EQ(Get_Schubgrenze_Q(f.klasse), f.q);
        EXPECT_EQ(Get_Biegezuggrenze(f.klasse), f.biege);
        EXPECT_EQ(Get_Hauptzuggrenze_Gebrauch(f.klasse, 0), f.beschraenkt);
        EXPECT_EQ(Get_Hauptzuggrenze_Gebrauch(f.klasse, 1), f.voll);
        EXPECT_EQ(Get_Hauptzuggrenze_Gebrauch(f.klasse, 2), 0.0);
    }
}

TEST(Schubbruch4227, ServicePrincipalTensionAgainstTheFullPrestressLimit)
{
    // N = -1000 kN, V = 200 kN: at the centroid sigma_I = s + sqrt(s² + tau²)
    // = -1.5625 + 1.8222 = 0.2597 MN/m²; full prestress, B 35: 1.2.
    Rechteck r;
    Schubbruch_Optionen o;
    o.voll = 1, o.klasse = 2;
    ASSERT_EQ(Calc_Schubbruch(r.k.get(), 1, SCHUBBRUCH_GEBRAUCH, 0, KOMPONENTE_QZ, EXTREM_MAX, 4, o, -1000.0, 0.0, 0.0,
                              0.0, 0.0, 200.0, 0.0, &r.d, true),
              0);
    const double sI = S + std::sqrt(S * S + TAU * TAU);
    const Schubeintrag& e = r.d.druck.eintraege[0];
    EXPECT_NEAR(e.max[0].wert, sI, 1e-12);
    EXPECT_DOUBLE_EQ(e.max[0].z, 40.0);
    EXPECT_NEAR(e.max[1].wert, 0.0, 1e-12) << "no torsion: s + |s| = 0 in compression";
    EXPECT_NEAR(e.max[2].wert, sI, 1e-12);
    EXPECT_DOUBLE_EQ(r.d.druck.grenze_gebrauch, 1.2);
    EXPECT_NEAR(r.d.druck.eta1, sI / 1.2, 1e-12);
    EXPECT_EQ(r.k->normfamilie, 0) << "the check works with the DIN 1045 (7.88) materials";
    EXPECT_NEAR(e.z, 0.85 * 75.0, 1e-12);
    // Class index outside the tables: no utilisation is formed.
    Rechteck q;
    o.klasse = 0;
    ASSERT_EQ(Calc_Schubbruch(q.k.get(), 1, SCHUBBRUCH_GEBRAUCH, 0, KOMPONENTE_QZ, EXTREM_MAX, 4, o, -1000.0, 0.0, 0.0,
                              0.0, 0.0, 200.0, 0.0, &q.d, true),
              0);
    EXPECT_EQ(q.d.druck.eta1, 0.0);
}

TEST(Schubbruch4227, UltimateZoneAStrutsAndStirrups)
{
    // Zone a: tan theta = sigma_I / tau (1 - 0.6 tau_g / tau) < 0.4 -> 0.4;
    // vertical stirrups: Z1 = tau (tan + cot) = 0.9375 * 2.9; a_s,Q = tau b
    // tan theta / beta_S = 3.571 cm²/m.  Torsion 20 kNm on A_k 2100 cm²:
    // a_s,T = T / (A_k beta_S) = 2.268 cm²/m, twice the T / (2 A_k beta_S)
    // of the thin-walled tube (kept: on the safe side).
    Rechteck r;
    r.k->querschnitte[1].Ak = 2100.0;
    r.k->querschnitte[1].WT = 20000.0;
    Schubbruch_Optionen o;
    o.klasse = 2;
    ASSERT_EQ(Calc_Schubbruch_Bruchzustand(r.k.get(), 1, KOMPONENTE_QZ, EXTREM_MAX, 4, o, -1000.0, 20.0, 0.0, 0.0, 0.0,
                                           200.0, 0.0, &r.d, 1.0),
              0);
    const Schubeintrag& e = r.d.druck.eintraege[0];
    EXPECT_EQ(e.bereich, 0);
    EXPECT_NEAR(r.d.zusatz[0].tau_T, 1.0, 1e-12);
    EXPECT_NEAR(e.theta, std::atan(0.4), 1e-12);
    EXPECT_NEAR(e.tau_Q_max, TAU, 1e-12);
    EXPECT_NEAR(e.max[3].wert, TAU * 2.9, 1e-12);
    EXPECT_NEAR(e.max[4].wert, 2.0 * 1.0, 1e-12);  // 2 tau_T sin a / (sin a + cos a)
    EXPECT_NEAR(e.as_Q, TAU * 40.0 * 0.4 / 420.0 * 100.0, 1e-9);
    EXPECT_NEAR(e.as_T, 2.0 * 20.0 * 100.0 / (2.0 * 2100.0 * 42.0) * 100.0, 1e-9);
    EXPECT_NEAR(e.as_ges, e.as_Q + e.as_T, 1e-12);
    EXPECT_NEAR(r.d.zusatz[0].eta_strebe, (TAU * 2.9 + 2.0) / 16.0, 1e-12);
    EXPECT_NEAR(r.d.druck.eta2, (TAU * 2.9 + 2.0) / 16.0, 1e-12);
}

TEST(Schubbruch4227, RegionCrackedInBendingTakesTheNominalShearStress)
{
    // The region value equal to the bending-crack limit 2.8 (B 35) counts as
    // cracked: Z1 = V / (b z) = 200 / (40 * 63.75) * 10 MN/m².
    Rechteck r;
    Schubbruch_Optionen o;
    o.klasse = 2;
    ASSERT_EQ(Calc_Schubbruch_Bruchzustand(r.k.get(), 1, KOMPONENTE_QZ, EXTREM_MAX, 4, o, -1000.0, 0.0, 0.0, 0.0, 0.0,
                                           200.0, 0.0, &r.d, 2.8),
              0);
    const Schubeintrag& e = r.d.druck.eintraege[0];
    EXPECT_EQ(e.bereich, 1);
    EXPECT_DOUBLE_EQ(r.d.druck.grenze_bereich, 2.8);
    EXPECT_NEAR(e.max[3].wert, 200.0 / (40.0 * 63.75) * 10.0, 1e-12);
    EXPECT_NEAR(e.tau_Q_max, 200.0 / (40.0 * 63.75) * 10.0, 1e-12);
    // tan theta = 1 - 0.6 * 1.8 / tau = -0.38 -> raised to 0.4.
    EXPECT_NEAR(e.theta, std::atan(0.4), 1e-12);
}

TEST(Schubbruch4227, TheLeverArmTakesTheBondedTendonsOfTheTensionedSide)
{
    // The rectangle's 10 cm² of bottom (or top) bars 75 cm deep with a tendon
    // of 20 cm² that carries most of the tension: d is the depth of the
    // centroid of the tension steel, (10 * 75 + 20 * 55) / 30 = 61.667 cm,
    // z = 0.85 d = 52.417 cm, and in the region cracked in bending Z1 = V /
    // (b z) = 200 / (40 * 52.417) * 10 = 0.9539 MN/m².  The bars alone gave z
    // = 63.75 cm, below the tendon 55 cm deep, and Z1 = 0.7843 (18 % low).
    struct Fall {
        double z_p;
        int verbund;
        double My;
        double d;
    };
    const Fall faelle[] = {
        {55.0, VERBUND_NACHTRAEGLICH, 300.0, 61.6667},
        {55.0, VERBUND_SOFORTIG, 300.0, 61.6667},
        // An unbonded tendon is no tension steel of the section.
        {55.0, VERBUND_OHNE, 300.0, 75.0},
        // Hogging: the tendon below the centroid lies on the compressed side;
        // 25 cm deep it lies on the tensioned one, 80 - 25 = 55 cm from the
        // bottom face.
        {55.0, VERBUND_NACHTRAEGLICH, -300.0, 75.0},
        {25.0, VERBUND_NACHTRAEGLICH, -300.0, 61.6667},
        {25.0, VERBUND_NACHTRAEGLICH, 300.0, 75.0},
    };
    for (const Fall& f : faelle) {
        Rechteck r;
        schubtest::Spannglied_40x80(r.k.get(), f.z_p, 20.0, f.verbund);
        Schubbruch_Optionen o;
        o.klasse = 2;
        ASSERT_EQ(Calc_Schubbruch_Bruchzustand(r.k.get(), 1, KOMPONENTE_QZ, EXTREM_MAX, 4, o, 0.0, 0.0, f.My, 0.0, 0.0,
                                               200.0, 0.0, &r.d, 2.8),
                  0);
        const Schubeintrag& e = r.d.druck.eintraege[0];
        ASSERT_EQ(e.bereich, 1);
        EXPECT_NEAR(e.z, 0.85 * f.d, 1e-3) << f.z_p << " " << f.verbund << " " << f.My;
        EXPECT_NEAR(e.max[3].wert, 200.0 / (40.0 * 0.85 * f.d) * 10.0, 1e-4) << f.z_p << " " << f.verbund;
    }
}

}  // namespace
