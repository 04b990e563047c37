// Shear and torsion at the ultimate limit state (DIN-Fachbericht 102, 4.3.2
// and 4.3.3, eq. 4.47), hand values from the clauses.
#include "prestressed/checks/querkraft_torsion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A web 40 cm wide, d = 100 cm, z = 90 cm, rho_l = 1 %, C35/45, BSt 500,
// sigma_cd = -2.0 MN/m², V = 600 kN, vertical stirrups; a torsion box of
// t_eff 10 cm, A_k 2700 cm², u_k 240 cm (sides 30, 90, 30, 90).
Querkraft_Torsion_Eingabe Steg(double T = 0.0, double theta = 20.0, int situation = 1)
{
    Querkraft_Torsion_Eingabe e{};
    e.situation = situation;
    e.V = 600.0;
    e.T = T;
    e.sigma_cd = -2.0;
    e.fck = 35.0;
    e.fyk = 500.0;
    e.gamma_c = situation == 1 ? 1.5 : 1.3;
    e.gamma_s = situation == 1 ? 1.15 : 1.0;
    e.d = 100.0;
    e.z = 90.0;
    for (int i = 0; i < QT_STEGE; ++i) e.rho_l[i] = 0.01, e.bw[i] = e.bw_nom[i] = e.b_web[i] = 40.0;
    e.asw_min[0] = e.asw_min[1] = 4.0;
    e.theta_grad = theta;
    e.alpha = M_PI / 2.0;
    e.t_eff = 10.0;
    e.A_k = 2700.0;
    e.u_k = 240.0;
    const double u[4] = {30, 90, 30, 90};
    for (int j = 0; j < 4; ++j) e.u[j] = u[j];
    return e;
}

TEST(QuerkraftTorsion, SizeFactorAndTheMinimumShearResistanceByDepth)
{
    EXPECT_NEAR(Calc_Kappa_Querkraft(100.0), 1.0 + std::sqrt(0.2), 1e-12);
    EXPECT_EQ(Calc_Kappa_Querkraft(10.0), 2.0);
    EXPECT_EQ(Calc_Kappa_Querkraft(0.0), 0.0);
    // kappa1 of eq. 70a: 0.0525 up to 600 mm, 0.0375 from 800 mm.
    const double k1[][2] = {{40, 0.0525}, {60, 0.0525}, {70, 0.045}, {80, 0.0375}, {150, 0.0375}};
    for (const auto& f : k1) EXPECT_NEAR(Get_Kappa1_Mindestquerkraft(f[0]), f[1], 1e-12) << f[0];
}

TEST(QuerkraftTorsion, ShearOfOneWebByHand)
{
    Querkraft_Torsion_Ergebnis r;
    Calc_Querkraft_Torsion(Steg(), &r);
    const double kappa = 1.0 + std::sqrt(0.2);
    // V_Rd,ct = [0.10 kappa (100 rho_l f_ck)^(1/3) - 0.12 sigma_cd] b_w d.
    const double vrdct = (0.1 * kappa * std::cbrt(35.0) + 0.24) * 40.0 * 100.0 * 0.1;
    EXPECT_NEAR(r.V_Rdct[0], vrdct, 1e-9);
    // d = 1000 mm: kappa1 = 0.0375, V_Rd,ct,min = (0.025 kappa^1.5 sqrt(35) + 0.24) b_w d.
    EXPECT_NEAR(r.V_Rdct_min[0], (0.025 * std::pow(kappa, 1.5) * std::sqrt(35.0) + 0.24) * 400.0, 1e-9);
    EXPECT_EQ(r.flags[0], 1 | 4);
    // V_Rd,c = 2.4 * 0.10 f_ck^(1/3) (1 + 1.2 sigma_cd / f_cd) b_w z.
    const double fcd = 0.85 * 35.0 / 1.5;
    const double vrdc = 0.24 * std::cbrt(35.0) * (1.0 - 2.4 / fcd) * 40.0 * 0.9 * 10.0;
    EXPECT_NEAR(r.V_Rdc[0], vrdc, 1e-9);
    // cot theta = (1.2 + 1.4 * 2 / f_cd) / (1 - V_Rd,c / V) = 2.29 -> 1.75 (the given 20° is steeper).
    EXPECT_NEAR(r.cot_theta[0], 1.75, 1e-12);
    const double vrdmax = 40.0 * 10.0 * 0.9 * 0.75 * fcd / (1.75 + 1.0 / 1.75);
    EXPECT_NEAR(r.V_Rdmax[0], vrdmax, 1e-9);
    const double asb = 600.0 * 10.0 / (0.9 * 500.0 / 1.15 * 1.75);
    EXPECT_NEAR(r.asbQ[0], asb, 1e-9);
    EXPECT_NEAR(r.sum_asb[0], asb, 1e-9);
    EXPECT_NEAR(r.quote[0], 600.0 / vrdmax, 1e-12);
    EXPECT_NEAR(r.gl447, std::pow(600.0 / vrdmax, 2), 1e-12);
    // A flatter given strut: 40° gives cot 1.19.
    Calc_Querkraft_Torsion(Steg(0.0, 40.0), &r);
    EXPECT_NEAR(r.cot_theta[0], 1.0 / std::tan(40.0 * M_PI / 180.0), 1e-12);
}

TEST(QuerkraftTorsion, TheAccidentalSituationRaisesTheConcreteTerms)
{
    Querkraft_Torsion_Ergebnis r;
    Calc_Querkraft_Torsion(Steg(0.0, 20.0, 2), &r);
    const double kappa = 1.0 + std::sqrt(0.2);
    EXPECT_NEAR(r.V_Rdct[0], (0.115 * kappa * std::cbrt(35.0) + 0.24) * 400.0, 1e-9);
    EXPECT_NEAR(r.V_Rdct_min[0], (0.025 * std::pow(kappa, 1.5) * std::sqrt(35.0) + 0.24) * 400.0 * 40.0 / 35.0, 1e-9);
}

TEST(QuerkraftTorsion, ASmallShearNeedsOnlyTheMinimumStirrups)
{
    Querkraft_Torsion_Eingabe e = Steg();
    e.V = 100.0;
    Querkraft_Torsion_Ergebnis r;
    Calc_Querkraft_Torsion(e, &r);
    EXPECT_EQ(r.flags[0], 0);
    EXPECT_EQ(r.asbQ[0], 4.0);
    // Below V_Rd,c the strut takes cot theta = 1.75 (the given 20° is steeper).
    EXPECT_NEAR(r.cot_theta[0], 1.75, 1e-12);
}

TEST(QuerkraftTorsion, TorsionWithShearInteractsQuadraticallyInAWeb)
{
    Querkraft_Torsion_Ergebnis r;
    Calc_Querkraft_Torsion(Steg(100.0), &r);
    // Side shears 0.5 T u / A_k: 55.6 kN at the top, 166.7 kN at the sides,
    // and V t_eff / b_web = 150 kN on the web sides.
    EXPECT_NEAR(r.V_t[0], 0.5 * 100.0 * 30.0 * 100.0 / 2700.0, 1e-9);
    EXPECT_NEAR(r.V_t_mit[1], 0.5 * 100.0 * 90.0 * 100.0 / 2700.0 + 150.0, 1e-9);
    EXPECT_EQ(r.flags[0] & 2, 2);  // T > V b_web / 4.5 = 53.3 kNm
    const double fcd = 0.85 * 35.0 / 1.5, fyd = 500.0 / 1.15;
    const double vrdc_w = 0.24 * std::cbrt(35.0) * (1.0 - 2.4 / fcd) * 10.0 * 0.9 * 10.0;
    const double cot = (1.2 + 2.8 / fcd) / (1.0 - vrdc_w / r.V_t_mit[1]);
    EXPECT_NEAR(r.cot_theta_wand, cot, 1e-9);
    // T_Rd,max = 0.7 * 0.75 * 2 f_cd t_eff A_k / (cot + tan).
    const double trdmax = 0.525 * 2.0 * fcd * 0.1 * 0.27 * 1000.0 / (cot + 1.0 / cot);
    EXPECT_NEAR(r.T_Rdmax, trdmax, 1e-6);
    // Stirrups T / (2 A_k f_yd cot), longitudinal T u_k / (2 A_k f_yd tan).
    EXPECT_NEAR(r.asbT, 0.1 / (2.0 * 0.27 * fyd * cot) * 1e4, 1e-9);
    EXPECT_NEAR(r.A_sl, 0.1 * 2.4 / (2.0 * 0.27 * fyd / cot) * 1e4, 1e-9);
    EXPECT_NEAR(r.sum_asb[0], r.asbQ[0] + 2.0 * r.asbT, 1e-12);
    EXPECT_NEAR(r.gl447, std::pow(600.0 / r.V_Rdmax[0], 2) + std::pow(100.0 / trdmax, 2), 1e-9);
    EXPECT_NEAR(r.quote[0], std::max({600.0 / r.V_Rdmax[0], 100.0 / trdmax, r.gl447}), 1e-12);
}

TEST(QuerkraftTorsion, ABoxGirderSharesTheShearAndInteractsLinearly)
{
    Querkraft_Torsion_Eingabe e = Steg(100.0);
    e.kasten = true;
    Querkraft_Torsion_Ergebnis r;
    Calc_Querkraft_Torsion(e, &r);
    EXPECT_NEAR(r.V_t_mit[1], r.V_t[1] + 300.0, 1e-9);
    EXPECT_NEAR(r.asbQ[0], r.asbQ[1], 1e-12);
    EXPECT_NEAR(r.sum_asb[1], r.asbQ[1] + r.asbT, 1e-12);  // 2 a_sbT over two webs
    EXPECT_NEAR(r.gl447, 600.0 / (r.V_Rdmax[0] + r.V_Rdmax[1]) + 100.0 / r.T_Rdmax, 1e-12);
    // The box takes the full alpha_c in its torsion resistance.
    Querkraft_Torsion_Ergebnis s;
    Calc_Querkraft_Torsion(Steg(100.0), &s);
    EXPECT_GT(r.T_Rdmax, s.T_Rdmax);
}

}  // namespace
