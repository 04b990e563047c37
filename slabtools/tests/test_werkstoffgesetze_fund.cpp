// Material laws of the footing and punching programs: the concrete law with
// its tension branch, the steel law with its two sets and the deduction of
// the concrete stress, the exact integration of the concrete law against a
// fine numerical one, the equilibrium routines against each other, and the
// design of a slab strip against the hand-computed parabola-rectangle block.
#include <gtest/gtest.h>

#include <cmath>

#include "slabtools/werkstoffgesetze_fund.h"
#include "section/standardquerschnitt_bemessung.h"
#include "section/standardquerschnitt_schnittgroessen.h"
#include "section/standardquerschnitt_zweilagen.h"

namespace {

Betongesetz_Fund Beton_mit_Zug(double f_ct, double eps_max, double eps_peak)
{
    Betongesetz_Fund b;
    Init_Betongesetz_Fund(&b);
    b.f_c = 20000.0;
    b.f_ct = f_ct;
    b.eps_ct = eps_max;
    b.eps_ct_peak = eps_peak;
    return b;
}

TEST(BetongesetzFund, StressesOfBothBranches)
{
    const Betongesetz_Fund ohne = Beton_mit_Zug(0.0, 0.0, 0.0);
    const Betongesetz_Fund rechteck = Beton_mit_Zug(2000.0, 0.0002, 0.0);
    const Betongesetz_Fund parabel = Beton_mit_Zug(2000.0, 0.0003, 0.0001);
    struct Fall {
        const Betongesetz_Fund* b;
        double eps, sigma;
    } faelle[] = {
        {&ohne, 0.0001, 0.0},       // no tension branch
        {&ohne, 0.0, 0.0},
        {&ohne, -0.001, -15000.0},  // -20000 (1 - 0.5^2)
        {&ohne, -0.002, -20000.0},
        {&ohne, -0.005, -20000.0},  // beyond eps_cu: no cut-off
        {&rechteck, 0.00001, 2000.0},
        {&rechteck, 0.0002, 2000.0},
        {&rechteck, 0.00021, 0.0},
        {&parabel, 0.00005, 1500.0},  // 2000 (1 - 0.5^2)
        {&parabel, 0.0002, 2000.0},
        {&parabel, 0.00031, 0.0},
    };
    for (const Fall& f : faelle) EXPECT_NEAR(Calc_Betonspannung_Parabel(f.b, f.eps), f.sigma, 1e-9) << f.eps;
}

TEST(StahlgesetzFund, TensionAndCompressionSetsHardeningAndDeduction)
{
    Stahlgesetz_Fund s;
    Init_Stahlgesetz_Fund(&s);
    s.E_s_Zug = s.E_s_Druck = 2.0e8;
    s.f_y_Zug = 400000.0;  // eps_y 0.002
    s.k_Zug = 1.1;
    s.eps_u_Zug = 0.012;
    s.f_y_Druck = 300000.0;  // eps_y 0.0015, k 1
    EXPECT_DOUBLE_EQ(Calc_Stahlspannung_Zug_Druck(&s, nullptr, 0.001), 200000.0);
    // the hardening line through (0.002, 400000) and (0.012, 440000), beyond eps_u too
    EXPECT_NEAR(Calc_Stahlspannung_Zug_Druck(&s, nullptr, 0.007), 420000.0, 1e-6);
    EXPECT_NEAR(Calc_Stahlspannung_Zug_Druck(&s, nullptr, 0.022), 480000.0, 1e-6);
    EXPECT_DOUBLE_EQ(Calc_Stahlspannung_Zug_Druck(&s, nullptr, -0.01), -300000.0);
    // an elastic value less than 0.005 above f_y stays elastic
    EXPECT_DOUBLE_EQ(Calc_Stahlspannung_Zug_Druck(&s, nullptr, 0.002 + 2e-11), 2.0e8 * (0.002 + 2e-11));

    const Betongesetz_Fund b = Beton_mit_Zug(0.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(Calc_Stahlspannung_Zug_Druck(&s, &b, -0.001), -200000.0);  // flag clear
    s.Abzug = 1;
    // -200000 minus the concrete stress -15000 at -0.001
    EXPECT_DOUBLE_EQ(Calc_Stahlspannung_Zug_Druck(&s, &b, -0.001), -185000.0);
    EXPECT_DOUBLE_EQ(Calc_Stahlspannung_Zug_Druck(&s, nullptr, -0.001), -200000.0);
}

// Two trapezoidal parts (a T-like section 0.6 m high) integrated exactly and
// by 20000 midpoint strips of the law itself.
struct Teile {
    int n = 2;
    double zo[2] = {0.0, 0.15};
    double zu[2] = {0.15, 0.6};
    double bs[2] = {0.0, -0.2};   // the web narrows downwards
    double b0[2] = {1.2, 0.43};
};

void Numerisch(const Betongesetz_Fund& b, const Teile& t, double ea, double eb, double za, double zb, double* N,
               double* M)
{
    *N = *M = 0.0;
    for (int k = 0; k < t.n; ++k) {
        const int schritte = 20000;
        const double dz = (t.zu[k] - t.zo[k]) / schritte;
        for (int i = 0; i < schritte; ++i) {
            const double z = t.zo[k] + (i + 0.5) * dz;
            const double eps = ea + (eb - ea) * (z - za) / (zb - za);
            const double f = Calc_Betonspannung_Parabel(&b, eps) * (t.b0[k] + t.bs[k] * z) * dz;
            *N += f;
            *M += f * z;
        }
    }
}

TEST(BetongesetzFund, ExactIntegrationAgreesWithTheLawStripByStrip)
{
    const Betongesetz_Fund gesetze[] = {Beton_mit_Zug(0.0, 0.0, 0.0), Beton_mit_Zug(2000.0, 0.00015, 0.0),
                                        Beton_mit_Zug(2500.0, 0.0002, 0.00008),
                                        Beton_mit_Zug(2500.0, 0.0001, 0.0003)};  // peak beyond the cut-off
    struct Ebene {
        double ea, eb, za, zb;
    } ebenen[] = {
        {-0.0035, 0.01, 0.0, 0.6},      // tension at the bottom
        {0.008, -0.003, 0.0, 0.6},      // tension at the top
        {-0.001, 0.0004, 0.1, 0.5},     // given at inner depths
        {-0.0035, -0.0005, 0.0, 0.6},   // all compressed
        {-0.0002, 0.00025, 0.0, 0.6},   // mostly inside the tension branch
    };
    const Teile t;
    for (const Betongesetz_Fund& b : gesetze) {
        for (const Ebene& e : ebenen) {
            double N, M, Nn, Mn;
            Integrate_Betondruckzone_Parabel(&b, b.f_c, b.f_ct, b.eps_c2, b.eps_ct, b.eps_ct_peak, b.n_Parabel, t.n,
                                             t.zo, t.zu, t.bs, t.b0, e.ea, e.eb, e.za, e.zb, &N, &M);
            Numerisch(b, t, e.ea, e.eb, e.za, e.zb, &Nn, &Mn);
            EXPECT_NEAR(N, Nn, 1e-4 * std::fabs(Nn) + 0.05) << b.f_ct << " " << e.ea << " " << e.eb;
            EXPECT_NEAR(M, Mn, 1e-4 * std::fabs(Mn) + 0.05) << b.f_ct << " " << e.ea << " " << e.eb;
        }
    }
}

TEST(BetongesetzFund, UniformStrainAndDegeneratePlanes)
{
    const Betongesetz_Fund b = Beton_mit_Zug(2000.0, 0.0002, 0.0001);
    const Teile t;
    const double A0 = 0.15 * 1.2, A1 = 0.43 * 0.45 - 0.1 * (0.36 - 0.0225);
    double N, M;
    Integrate_Betondruckzone_Parabel(&b, b.f_c, b.f_ct, b.eps_c2, b.eps_ct, b.eps_ct_peak, b.n_Parabel, t.n, t.zo,
                                     t.zu, t.bs, t.b0, -0.001, -0.001, 0.0, 0.6, &N, &M);
    EXPECT_NEAR(N, -15000.0 * (A0 + A1), 1e-6);
    Integrate_Betondruckzone_Parabel(&b, b.f_c, b.f_ct, b.eps_c2, b.eps_ct, b.eps_ct_peak, b.n_Parabel, t.n, t.zo,
                                     t.zu, t.bs, t.b0, 0.00015, 0.00015, 0.0, 0.6, &N, &M);
    EXPECT_NEAR(N, 2000.0 * (A0 + A1), 1e-6);
    // the second depth not positive, or two strains at one depth: nothing
    Integrate_Betondruckzone_Parabel(&b, b.f_c, b.f_ct, b.eps_c2, b.eps_ct, b.eps_ct_peak, b.n_Parabel, t.n, t.zo,
                                     t.zu, t.bs, t.b0, -0.002, 0.001, 0.0, 0.0, &N, &M);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(M, 0.0);
    Integrate_Betondruckzone_Parabel(&b, b.f_c, b.f_ct, b.eps_c2, b.eps_ct, b.eps_ct_peak, b.n_Parabel, t.n, t.zo,
                                     t.zu, t.bs, t.b0, -0.002, 0.001, 0.3, 0.3, &N, &M);
    EXPECT_EQ(N, 0.0);
}

// C25/30 and BSt 500 S(B).
void C25_BSt500(BetonKennwerte* beton, StahlKennwerte* stahl)
{
    Set_Betonkennwerte(beton, 3, 0, 2200.0);
    Set_Stahlkennwerte_BSt500(stahl, 1);
}

// The rectangle 1.0 x 0.5 m with layers 0.05 m from both faces and DIN
// 1045-1 laws of C25/30 and BSt 500 S(B).
Standardquerschnitt Rechteck()
{
    BetonKennwerte beton;
    StahlKennwerte stahl;
    C25_BSt500(&beton, &stahl);
    Standardquerschnitt q;
    Init_Standardquerschnitt(&q);
    Build_Standardquerschnitt_Geometrie(&q, 0, 50.0, 100.0, 0, 0, 0, 0, 5.0, 5.0, 25.0);
    Set_Werkstoffgesetze_DIN1045_1(&beton, &stahl, 1.5, 1.15, &q);
    return q;
}

TEST(SchnittgroessenFund, TwoLayerAreasBalanceTheResultants)
{
    const Standardquerschnitt q = Rechteck();
    EXPECT_EQ(q.Gesetze, Get_Standardgesetze_Fund());
    EXPECT_NEAR(q.Beton.f_c, 0.85 * 25000.0 / 1.5, 1e-9);
    EXPECT_NEAR(q.Stahl[1].eps_Grenze, (1.0 - 1.0 / 0.45) * -0.0035, 1e-12);
    struct Fall {
        double N, M, eps_1, eps_2;
    } faelle[] = {{0.0, 300.0, -0.0025, 0.01}, {-800.0, 150.0, -0.003, 0.004}, {200.0, -250.0, 0.012, -0.002}};
    for (const Fall& f : faelle) {
        double Nc, Mc, A1, A2;
        const double quot = Calc_Erf_Bewehrung_Zwei_Lagen(&q, f.M, f.N, f.eps_1, f.eps_2, &Nc, &Mc, &A1, &A2);
        EXPECT_NEAR(quot, A1 / A2, 1e-12);
        // the same plane in edge strains with those areas gives N and M back
        const double k = (f.eps_2 - f.eps_1) / (q.z_Lage_unten - q.z_Lage_oben);
        const double eo = f.eps_1 - k * q.z_Lage_oben;
        const double eu = eo + k * q.Hoehe;
        const double As[2] = {A1, A2}, z[2] = {q.z_Lage_oben, q.z_Lage_unten};
        double N, M;
        EXPECT_EQ(Calc_Schnittgroessen_Dehnung_Kruemmung(&q, As, z, 2, eo, eu, 0, &N, &M), 1);
        EXPECT_NEAR(N, f.N, 1e-6);
        EXPECT_NEAR(M, f.M, 1e-6);
    }
    // no strain, no load: both stresses 0 are replaced by 1e-10, the areas
    // are 0, and the quotient with A_s2 = 0 is 1e10
    double Nc, Mc, A1, A2;
    EXPECT_EQ(Calc_Erf_Bewehrung_Zwei_Lagen(&q, 0.0, 0.0, 0.0, 0.0, &Nc, &Mc, &A1, &A2), 1e10);
    EXPECT_EQ(A2, 0.0);
}

// One common area of the layers for given edge strains.  The rectangle
// b = 1.0 m, h = 0.5 m, z_Bezug = 0.25 m, concrete f_c = 20000 kN/m²,
// eps_c2 = -0.002, n = 2, no tension; layers at z = 0.05 and 0.45 m, each
// with its own law (E = 2e8, f_y = 400000 and 300000 kN/m², k = 1).
// Edge strains -0.002 and +0.008: eps(z) = -0.002 + 0.02 z, neutral axis at
// z = 0.1 m.  Layers: eps = -0.001, sigma = -200000; eps = +0.007 beyond
// the yield strain, sigma = 300000.  Sum sigma = 100000, sum sigma (z - 0.25)
// = 40000 + 60000 = 100000, sum |z - 0.25| |sigma| = 40000 + 60000 = 100000.
// Concrete: the parabola over the zone x = 0.1 with eps_c2 at the top edge,
// N_c = -f_c b x 2/3 = -1333.333 kN at 3/8 x = 0.0375 from the top:
// M_c = -1333.333 (0.0375 - 0.25) = 283.333 kNm about z_Bezug.
TEST(SchnittgroessenFund, OneCommonLayerAreaBalancesTheNormalForce)
{
    Standardquerschnitt q = Rechteck();
    Betongesetz_Fund& b = q.Beton;
    b.f_c = 20000.0;
    b.eps_c2 = -0.002;
    b.n_Parabel = 2.0;
    b.f_ct = b.eps_ct = b.eps_ct_peak = 0.0;
    Stahlgesetz_Fund gesetze[2];
    for (Stahlgesetz_Fund& g : gesetze) {
        Init_Stahlgesetz_Fund(&g);
        g.E_s_Zug = g.E_s_Druck = 2.0e8;
        g.k_Zug = g.k_Druck = 1.0;
    }
    gesetze[0].f_y_Zug = gesetze[0].f_y_Druck = 400000.0;
    gesetze[1].f_y_Zug = gesetze[1].f_y_Druck = 300000.0;
    const double z[2] = {0.05, 0.45};
    ASSERT_EQ(q.Stabanzahl, 0);

    // N = 0: A = 1333.333 / 100000 = 0.013333 m²; M = A 100000 + 283.333 =
    // 1616.667 kNm; nothing is left over.
    Randdehnungssummen s;
    EXPECT_NEAR(Calc_Schnittgroessen_Randdehnungen(&q, gesetze, z, 2, 0.0, -0.002, 0.008, &s), 0.0, 1e-6);
    EXPECT_NEAR(s.sigma, 100000.0, 1e-6);
    EXPECT_NEAR(s.sigma_z, 100000.0, 1e-6);
    EXPECT_NEAR(s.sigma_z_abs, 100000.0, 1e-6);
    EXPECT_NEAR(s.N_c, -4000.0 / 3.0, 1e-6);
    EXPECT_NEAR(s.M_c, 850.0 / 3.0, 1e-6);
    EXPECT_NEAR(s.A, 0.04 / 3.0, 1e-12);
    EXPECT_NEAR(s.M, 4850.0 / 3.0, 1e-6);

    // N = -2000 kN: A = (-2000 + 1333.333) / 100000 < 0 is 0; the residual is
    // -2000 + 1333.333 = -666.667 kN and M the concrete's 283.333 kNm.
    EXPECT_NEAR(Calc_Schnittgroessen_Randdehnungen(&q, gesetze, z, 2, -2000.0, -0.002, 0.008, &s), -2000.0 / 3.0,
                1e-6);
    EXPECT_EQ(s.A, 0.0);
    EXPECT_NEAR(s.M, 850.0 / 3.0, 1e-6);

    // A single bar of 10 cm² at z = 0.25 with law 4 (E = 2e8, f_y = 400000,
    // k = 1): eps = 0.003, sigma = 400000 (yield), F = 400 kN at z_Bezug.
    // N = 0: A = (0 - 400 + 1333.333) / 100000 = 0.0093333 m², M = 933.333 +
    // 283.333 = 1216.667 kNm, residual 0.
    q.Stabanzahl = 1;
    q.Stab_As[0] = 0.001;
    q.Stab_z[0] = 0.25;
    q.Stahl[3] = gesetze[0];
    EXPECT_NEAR(Calc_Schnittgroessen_Randdehnungen(&q, gesetze, z, 2, 0.0, -0.002, 0.008, &s), 0.0, 1e-6);
    EXPECT_NEAR(s.A, 0.028 / 3.0, 1e-12);
    EXPECT_NEAR(s.M, 3650.0 / 3.0, 1e-6);

    // Symmetric strains -0.002 / +0.002 with both layers at z_Bezug = 0.25,
    // where eps = -0.002 + 0.004 0.25 / 0.5 = 0: the layer stresses add up to
    // 0, no area is found, and the concrete (the parabola over x = 0.25:
    // -f_c b x 2/3 = -3333.333 kN) is left over.
    q.Stabanzahl = 0;
    const double mitte[2] = {0.25, 0.25};
    EXPECT_NEAR(Calc_Schnittgroessen_Randdehnungen(&q, gesetze, mitte, 2, 0.0, -0.002, 0.002, &s), 10000.0 / 3.0,
                1e-6);
    EXPECT_EQ(s.sigma, 0.0);
    EXPECT_EQ(s.A, 0.0);
    EXPECT_EQ(s.sigma_z_abs, 0.0);
    EXPECT_NEAR(s.N_c, -10000.0 / 3.0, 1e-6);
}

// The engine's routines, given a section with the footing laws, run the
// footing's own equilibrium routines (the bending design and the safety
// factor reach them there).
TEST(SchnittgroessenFund, TheEngineOnAFootingSectionTakesTheFootingRoutines)
{
    // No strain: both layer stresses are 0 and become 1e-10 (the engine's
    // own routine calls such a layer unlimited, 1e10).  No concrete force,
    // z1 = 0.05, z2 = 0.45, z_Bezug = 0.25, L = 0.4, M = 10:
    // A_s1 = 10 / (-0.4 1e-10) = -2.5e11, A_s2 = -10 / (-0.4 1e-10) = 2.5e11.
    const Standardquerschnitt q = Rechteck();
    double Fc, Mc, A1, A2;
    EXPECT_DOUBLE_EQ(Calc_Lagenflaechen_Gleichgewicht(&q, 10.0, 0.0, 0.0, 0.0, &Fc, &Mc, &A1, &A2), -1.0);
    EXPECT_DOUBLE_EQ(A1, -2.5e11);
    EXPECT_DOUBLE_EQ(A2, 2.5e11);
    EXPECT_EQ(Fc, 0.0);

    // Two layers at one depth: the second takes law 1.  Law 1 E = 1e8, law
    // 2 E = 2e8, uniform tension 0.001 (no concrete): the second layer
    // 3e-3 m² at 1e5 kN/m², the first 1e-3 m² at 2e5: N = 300 + 200 = 500 kN
    // (the other way round it would be 100 + 600 = 700), M = 0 at z_Bezug.
    Standardquerschnitt g = Rechteck();
    g.Stahl[0].E_s_Zug = g.Stahl[0].E_s_Druck = 1.0e8;
    g.Stahl[1].E_s_Zug = g.Stahl[1].E_s_Druck = 2.0e8;
    const double As[2] = {1e-3, 3e-3}, z[2] = {0.25, 0.25};
    double N, M;
    EXPECT_EQ(Calc_Spannungsresultierende_Standardquerschnitt(&g, As, z, 2, 0.001, 0.001, 0, &N, &M), 1);
    EXPECT_NEAR(N, 500.0, 1e-9);
    EXPECT_NEAR(M, 0.0, 1e-9);
}

TEST(SchnittgroessenFund, LeverArmOfTheTensionLayers)
{
    const Standardquerschnitt q = Rechteck();
    const double z[2] = {0.05, 0.45};
    double As[2] = {0.0, 0.0};
    // both layers compressed: no tension resultant
    EXPECT_EQ(Calc_Zugkraft_Hebelarm(2, As, z, q.Beton, q.Stahl, -0.002, -0.001, 0.5, 1), -1.0);
    // unit areas stand in for empty ones, and are not kept
    EXPECT_NEAR(Calc_Zugkraft_Hebelarm(2, As, z, q.Beton, q.Stahl, -0.0035, 0.01, 0.5, 1), 0.45, 1e-12);
    EXPECT_EQ(As[1], 0.0);
    EXPECT_EQ(Calc_Zugkraft_Hebelarm(2, As, z, q.Beton, q.Stahl, -0.0035, 0.01, 0.5, 0), -1.0);
    // uniform tension, equal laws: the area-weighted depth
    const double A[2] = {1e-3, 3e-3};
    EXPECT_NEAR(Calc_Zugkraft_Hebelarm(2, A, z, q.Beton, q.Stahl, 0.001, 0.001, 0.5, 0), 0.35, 1e-12);
}

TEST(SchnittgroessenFund, ForceOnTheRanksInOrderTheRestOnTheLast)
{
    Bewehrungsrang r{};
    r.Anzahl = 2;
    r.f_y_Zug = r.f_y_Druck = 400000.0;
    r.E_s_Zug = r.E_s_Druck = 200000.0;  // MN/m²: times mm/m gives kN/m²
    r.k_Zug = r.k_Druck = 1.0;
    r.z[0] = 0.45;
    r.z[1] = 0.40;
    r.As_max[0] = 1e-3;
    r.As_max[1] = 1e-3;
    Dehnungsgrenzen g{};
    g.eps_u_Zug = g.eps_u_Druck = 20.0;
    Stahlgesetz_Fund s;
    Init_Stahlgesetz_Fund(&s);
    s.f_y_Zug = 400000.0;
    const Betongesetz_Fund b = Beton_mit_Zug(0.0, 0.0, 0.0);
    double A;
    // both ranks at 10 mm/m yield: 400 kN fills the first (1e-3 m²), the
    // second takes the 100 kN left: 0.25e-3 m²
    double M = Integrate_Stahllagen_Fund(&r, &g, &b, &s, -500.0, 10.0, 10.0, 0.0, 0.5, &A, 0, nullptr, nullptr);
    EXPECT_NEAR(A, 1.25e-3, 1e-12);
    EXPECT_NEAR(M, 400.0 * 0.45 + 100.0 * 0.40, 1e-9);
    // 1500 kN: both full, the 700 kN beyond them go to the last rank too
    M = Integrate_Stahllagen_Fund(&r, &g, &b, &s, -1500.0, 10.0, 10.0, 0.0, 0.5, &A, 0, nullptr, nullptr);
    EXPECT_NEAR(A, 1e-3 + 1100.0 / 400000.0, 1e-12);
    EXPECT_NEAR(M, 400.0 * 0.45 + 1100.0 * 0.40, 1e-9);
    // a fixed bar of 1e-3 m² carries 400 kN first
    const double sA[1] = {1e-3}, sz[1] = {0.3};
    M = Integrate_Stahllagen_Fund(&r, &g, &b, &s, -500.0, 10.0, 10.0, 0.0, 0.5, &A, 1, sA, sz);
    EXPECT_NEAR(A, 0.25e-3, 1e-12);
    EXPECT_NEAR(M, 400.0 * 0.3 + 100.0 * 0.45, 1e-9);
}

// Hand design with the parabola-rectangle block (n = 2, eps_c2 = -2,
// eps_cu = -3.5 per mille): alpha_R = 1 - r/3 and its resultant k_a x from
// the compressed edge, r = eps_c2/eps_cu; the steel on the hardening line
// of BSt 500 S(B) (f_yd 434.78, k 1.05, eps_uk 25 per mille, E_s 200000).
struct Handbemessung {
    double f_cd = 0.85 * 25000.0 / 1.5, d = 0.22, b = 1.0;
    double r = 2.0 / 3.5, alpha_R = 1.0 - r / 3.0;
    double k_a = ((1.0 - r) * (1.0 - r) / 2.0 + 2.0 * r / 3.0 * (1.0 - r + 3.0 * r / 8.0)) / alpha_R;
    double Stahl(double eps) const
    {
        const double f_yd = 500000.0 / 1.15, eps_y = f_yd / 2.0e8;
        if (std::fabs(eps) <= eps_y) return 2.0e8 * eps;
        const double s = f_yd + 0.05 * f_yd / (0.025 - eps_y) * (std::fabs(eps) - eps_y);
        return eps < 0.0 ? -s : s;
    }
};

TEST(PlattenstreifenFund, DesignAgreesWithTheHandComputedBlock)
{
    BetonKennwerte beton;
    StahlKennwerte stahl;
    C25_BSt500(&beton, &stahl);
    const Handbemessung h;
    EXPECT_NEAR(h.k_a, 0.416, 5e-4);
    // mu = 0.2: concrete at -3.5, x/d from alpha_R xi (1 - k_a xi) = mu
    const double mu = 0.2;
    const double m = mu * h.b * h.d * h.d * h.f_cd;
    const double a = h.alpha_R * h.k_a;
    const double xi = (h.alpha_R - std::sqrt(h.alpha_R * h.alpha_R - 4.0 * a * mu)) / (2.0 * a);
    const double eps_s = 0.0035 * (1.0 - xi) / xi;
    const double As_hand = h.alpha_R * xi * h.d * h.b * h.f_cd / h.Stahl(eps_s);
    double As, As2;
    ASSERT_EQ(Calc_Bemessung_Plattenstreifen_DIN1045_1(0.25, 0.22, &beton, &stahl, 1.5, 1.15, m, &As, &As2), 0);
    EXPECT_NEAR(As, As_hand, 0.005 * As_hand);
    EXPECT_NEAR(As2, 0.0, 1e-7);
    // tension at the top: the same area in the top layer
    double Ao, Ao2;
    ASSERT_EQ(Calc_Bemessung_Plattenstreifen_DIN1045_1(0.25, 0.22, &beton, &stahl, 1.5, 1.15, -m, &Ao, &Ao2), 0);
    EXPECT_NEAR(Ao, As, 1e-4 * As);
    EXPECT_NEAR(Ao2, 0.0, 1e-7);
}

TEST(PlattenstreifenFund, CompressionZoneLimitedToXiAndZeroMoment)
{
    BetonKennwerte beton;
    StahlKennwerte stahl;
    C25_BSt500(&beton, &stahl);
    const Handbemessung h;
    // mu = 0.35 beyond mu_lim at x/d = 0.45: the tension steel stays at
    // eps_s,min = (1/0.45 - 1) 3.5 per mille, the compression layer at 0.03 m
    // from the top takes the rest of the moment
    const double xi = 0.45, d2 = 0.03;
    const double m = 0.35 * h.b * h.d * h.d * h.f_cd;
    const double Fc = h.alpha_R * xi * h.d * h.b * h.f_cd;
    const double m_lim = Fc * h.d * (1.0 - h.k_a * xi);
    const double x = xi * h.d;
    const double s2 = -h.Stahl(-0.0035 * (x - d2) / x);
    const double As2_hand = (m - m_lim) / (s2 * (h.d - d2));
    const double As_hand = (Fc + As2_hand * s2) / h.Stahl((1.0 / xi - 1.0) * 0.0035);
    double As, As2;
    ASSERT_EQ(Calc_Bemessung_Plattenstreifen_DIN1045_1(0.25, 0.22, &beton, &stahl, 1.5, 1.15, m, &As, &As2), 0);
    EXPECT_NEAR(As2, As2_hand, 0.01 * As2_hand);
    EXPECT_NEAR(As, As_hand, 0.01 * As_hand);
    // no moment: nothing in either layer
    ASSERT_EQ(Calc_Bemessung_Plattenstreifen_DIN1045_1(0.25, 0.22, &beton, &stahl, 1.5, 1.15, 0.0, &As, &As2), 0);
    EXPECT_NEAR(As, 0.0, 1e-9);
    EXPECT_NEAR(As2, 0.0, 1e-9);
    // a strip without depth is not designed
    EXPECT_GT(Calc_Bemessung_Plattenstreifen_DIN1045_1(0.0, 0.22, &beton, &stahl, 1.5, 1.15, m, &As, &As2), 0);
    EXPECT_EQ(As, -1.0);
}

}  // namespace

namespace {

// Without a tension branch the footing laws are the engine's: the design of
// the rectangle through the law table and without it agree for bending,
// bending with compression and bending with tension; the design sees a
// tension branch.
TEST(PlattenstreifenFund, TheLawTableAgreesWithTheEngineWithoutTension)
{
    struct Last {
        double N, M;
    } lasten[] = {{0.0, 300.0}, {-800.0, 250.0}, {300.0, 150.0}, {0.0, -200.0}, {-3000.0, 50.0}};
    for (const Last& f : lasten) {
        Standardquerschnitt fund = Rechteck();
        Standardquerschnitt engine = fund;
        engine.Gesetze = nullptr;
        Bemessungsergebnis a, b;
        Reset_Bemessungsergebnis(&a);
        Reset_Bemessungsergebnis(&b);
        const int ra = Calc_Bemessung_Standardquerschnitt(&fund, f.N, f.M, 1.0, STQ_MODUS_FREI, &a);
        const int rb = Calc_Bemessung_Standardquerschnitt(&engine, f.N, f.M, 1.0, STQ_MODUS_FREI, &b);
        EXPECT_EQ(ra, rb) << f.N << " " << f.M;
        EXPECT_NEAR(a.As_oben, b.As_oben, 1e-9) << f.N << " " << f.M;
        EXPECT_NEAR(a.As_unten, b.As_unten, 1e-9) << f.N << " " << f.M;
    }
    Standardquerschnitt ohne = Rechteck();
    Standardquerschnitt zug = ohne;
    zug.Beton.f_ct = 2000.0;
    zug.Beton.eps_ct = 0.0002;
    zug.Beton.eps_ct_peak = 0.0001;
    Bemessungsergebnis a, b;
    Reset_Bemessungsergebnis(&a);
    Reset_Bemessungsergebnis(&b);
    ASSERT_EQ(Calc_Bemessung_Standardquerschnitt(&ohne, 0.0, 300.0, 1.0, STQ_MODUS_FREI, &a), 0);
    ASSERT_EQ(Calc_Bemessung_Standardquerschnitt(&zug, 0.0, 300.0, 1.0, STQ_MODUS_FREI, &b), 0);
    // at the ultimate strains the branch acts only near the neutral axis:
    // the design sees it, and it changes the area by little
    EXPECT_NE(b.As_unten, a.As_unten);
    EXPECT_NEAR(b.As_unten, a.As_unten, 0.01 * a.As_unten);
}

}  // namespace
