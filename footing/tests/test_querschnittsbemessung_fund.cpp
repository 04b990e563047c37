// Bending design of the footing's rectangular and double-flanged sections:
// the designed state checked against the equilibrium of the parabola-
// rectangle stress block (hand formulas), the ductility strain, the laws of
// both codes, the per-width areas of the I-shape and the failed designs.
#include "footing/slab/querschnittsbemessung_fund.h"
#include "section/standardquerschnitt_bemessung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Werkstoffnormfamilie ALT = Werkstoffnormfamilie::DIN1045_88, NEU = Werkstoffnormfamilie::NEUE_NORMEN;

Werkstoffauswahl Werkstoffe(Werkstoffnormfamilie norm, int betonindex = 3)
{
    Werkstoffauswahl w{};
    Init_Werkstoffauswahl(&w, norm);
    if (norm == NEU) Set_Betonkennwerte(&w.beton, betonindex, 0, 2200.0);
    return w;
}

// Compression block of the parabola-rectangle law (parabola of degree 2 up
// to 2 per mille) for the edge strain e (per mille, positive): the fullness
// alpha_R and the depth share k_a of the resultant.
void Spannungsblock(double e, double* alpha_R, double* k_a)
{
    if (e <= 2.0) {
        *alpha_R = e / 2.0 - e * e / 12.0;
        *k_a = (8.0 - e) / (4.0 * (6.0 - e));
    } else {
        *alpha_R = (3.0 * e - 2.0) / (3.0 * e);
        *k_a = (e * (3.0 * e - 4.0) + 2.0) / (2.0 * e * (3.0 * e - 2.0));
    }
}

// Design state of a singly reinforced rectangle: the concrete force equals
// the steel force, and their couple the moment (times the safety factor).
void Pruefe_Gleichgewicht(double h, double b, double c, double f_c, double M_gamma, double As, double sigma_s,
                          double eps_oben, double eps_unten)
{
    const double d = h - c;
    const double eps_s = eps_oben + (eps_unten - eps_oben) * d / h;
    const double e = -eps_oben * 1000.0;
    const double x = d * (-eps_oben) / (eps_s - eps_oben);
    double alpha_R, k_a;
    Spannungsblock(e, &alpha_R, &k_a);
    const double F_c = alpha_R * x * b * f_c;
    EXPECT_NEAR(F_c, As * sigma_s, 1e-3 * F_c);
    EXPECT_NEAR(F_c * (d - k_a * x), M_gamma, 1e-3 * M_gamma);
}

}  // namespace

TEST(Querschnittsbemessung, RectangleDin1045_1InEquilibrium)
{
    // C25/30, BSt 500 S(A): f_cd = 0.85 * 25/1.5 = 14.17 N/mm², f_yd = 434.78
    // N/mm² with hardening to 1.05 f_yd at eps_uk.  h = 0.60 m, d = 0.55 m,
    // M = 300 kNm/m: mu_Eds = 0.300/(0.55² 14167) = 0.070, so the steel
    // strain runs to eps_uk = 25 per mille with sigma_s = 456.5 N/mm², and
    // A_s is about M/(0.96 d sigma_s) = 12.4 cm².
    const Werkstoffauswahl w = Werkstoffe(NEU);
    double Aso, Asu, eo, eu;
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(0.6, 1.0, 0.05, 0.05, &w, 1.5, 1.15, 0.0, 300.0, NEU, 0, &Aso, &Asu,
                                                 &eo, &eu),
              0);
    EXPECT_DOUBLE_EQ(Aso, 0.0);
    EXPECT_NEAR(Asu, 12.4e-4, 0.2e-4);
    const double fyd = 500000.0 / 1.15;
    const double eps_s = eo + (eu - eo) * 0.55 / 0.6;
    const double eps_y = fyd / w.stahl[0].Es;
    ASSERT_GT(eps_s, eps_y);
    const double k = w.stahl[0].ftk / w.stahl[0].fyk;
    const double sigma_s = fyd + (eps_s - eps_y) / (w.stahl[0].eps_uk - eps_y) * (k - 1.0) * fyd;
    Pruefe_Gleichgewicht(0.6, 1.0, 0.05, 0.85 * 25000.0 / 1.5, 300.0, Asu, sigma_s, eo, eu);

    // A negative moment puts the tension layer at the top, with the same area.
    double Aso2, Asu2, eo2, eu2;
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(0.6, 1.0, 0.05, 0.05, &w, 1.5, 1.15, 0.0, -300.0, NEU, 0, &Aso2,
                                                 &Asu2, &eo2, &eu2),
              0);
    EXPECT_DOUBLE_EQ(Asu2, 0.0);
    EXPECT_NEAR(Aso2, Asu, 1e-9);
    EXPECT_NEAR(eu2, eo, 1e-9);
    // Totals over the width: twice the width, twice the moment, twice the area.
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(0.6, 2.0, 0.05, 0.05, &w, 1.5, 1.15, 0.0, 600.0, NEU, 0, &Aso2,
                                                 &Asu2, &eo2, &eu2),
              0);
    EXPECT_NEAR(Asu2, 2.0 * Asu, 1e-9);
}

TEST(Querschnittsbemessung, RectangleDin1045_88WithTheGlobalSafetyFactor)
{
    // B25 (beta_R = 17.5 N/mm²), BSt 500 S (beta_S = 500 N/mm²): with the
    // steel strain at 5 per mille the safety factor is 1.75 and the couple of
    // the forces equals 1.75 M.
    const Werkstoffauswahl w = Werkstoffe(ALT);
    double Aso, Asu, eo, eu;
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(0.6, 1.0, 0.05, 0.05, &w, 1.5, 1.15, 0.0, 200.0, ALT, 0, &Aso, &Asu,
                                                 &eo, &eu),
              0);
    const double eps_s = eo + (eu - eo) * 0.55 / 0.6;
    EXPECT_GT(eps_s, 0.003);
    const double gamma = Calc_Sicherheitsbeiwert_Dehnung(eps_s);
    EXPECT_NEAR(gamma, 1.75, 1e-9);
    Pruefe_Gleichgewicht(0.6, 1.0, 0.05, 17500.0, 1.75 * 200.0, Asu, 500000.0, eo, eu);
}

TEST(Querschnittsbemessung, LawsOfBothCodes)
{
    // Ductility: eps_s,min = (1 - 1/xi_lim) eps_c2u, xi_lim 0.45 up to C50/60,
    // 0.35 from C55/67.
    for (int index : {8, 9}) {
        const Werkstoffauswahl w = Werkstoffe(NEU, index);
        Standardquerschnitt q;
        Init_Standardquerschnitt(&q);
        Set_Werkstoffgesetze_Querschnitt(NEU, &w, 1.5, 1.15, &q);
        const double xi = w.beton.fck < 54999.0 ? 0.45 : 0.35;
        EXPECT_EQ(xi, index == 8 ? 0.45 : 0.35);
        for (const Stahlgesetz& s : q.Stahl) {
            EXPECT_NEAR(s.eps_Grenze, (1.0 - 1.0 / xi) * w.beton.eps_c2u, 1e-15);
            EXPECT_NEAR(s.f_y_Druck, 500000.0 / 1.15, 1e-6);
        }
        EXPECT_NEAR(q.Beton.f_c, w.beton.alpha * w.beton.fck / 1.5, 1e-9);
    }
    // DIN 1045 (7.88): beta_R and beta_S, no partial factors; the compression
    // steel of BSt 420 S yields at 420 N/mm² as well.
    Werkstoffauswahl w = Werkstoffe(ALT);
    Set_Betonstahl_DIN1045(&w.stahl_alt[0], 1);
    Standardquerschnitt q;
    Init_Standardquerschnitt(&q);
    Set_Werkstoffgesetze_Querschnitt(ALT, &w, 1.5, 1.15, &q);
    EXPECT_DOUBLE_EQ(q.Beton.f_c, 17500.0);
    EXPECT_DOUBLE_EQ(q.Beton.eps_cu, -0.0035);
    EXPECT_DOUBLE_EQ(q.Beton.eps_c2, -0.002);
    for (const Stahlgesetz& s : q.Stahl) {
        EXPECT_DOUBLE_EQ(s.f_y_Zug, 420000.0);
        EXPECT_DOUBLE_EQ(s.f_y_Druck, 420000.0);
        EXPECT_DOUBLE_EQ(s.k_Zug, 1.0);
        EXPECT_DOUBLE_EQ(s.eps_Grenze, 0.003);
    }
    EXPECT_NE(q.Gesetze, nullptr);
}

TEST(Querschnittsbemessung, DoubleFlangedSectionPerUnitWidth)
{
    // Compression zone inside the top flange: the I-shape of flange width b
    // needs the rectangle's steel; the areas come back per metre of b.
    const Werkstoffauswahl w = Werkstoffe(NEU);
    double Aso, Asu, eo, eu;
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(1.0, 1.0, 0.05, 0.05, &w, 1.5, 1.15, 0.0, 300.0, NEU, 0, &Aso, &Asu,
                                                 &eo, &eu),
              0);
    double aso, asu, eo2, eu2;
    ASSERT_EQ(Calc_Bemessung_Doppel_T_Querschnitt(1.0, 2.0, 0.3, 0.3, 0.15, 0.05, 0.05, &w, 1.5, 1.15, 0.0, 600.0, NEU,
                                                  0, &aso, &asu, &eo2, &eu2),
              0);
    EXPECT_NEAR(asu, Asu, 1e-8);
    EXPECT_NEAR(eo2, eo, 1e-6);
    // Flanges meeting at mid-height: the rectangle b x h.
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(1.0, 2.0, 0.05, 0.05, &w, 1.5, 1.15, 0.0, -2500.0, NEU, 0, &Aso, &Asu,
                                                 &eo, &eu),
              0);
    ASSERT_EQ(Calc_Bemessung_Doppel_T_Querschnitt(1.0, 2.0, 0.5, 0.5, 0.15, 0.05, 0.05, &w, 1.5, 1.15, 0.0, -2500.0,
                                                  NEU, 0, &aso, &asu, &eo2, &eu2),
              0);
    EXPECT_NEAR(aso, Aso / 2.0, 1e-8);
}

TEST(Querschnittsbemessung, FailedAndRefusedDesigns)
{
    const Werkstoffauswahl w = Werkstoffe(NEU);
    double Aso = 1, Asu = 1, eo = 1, eu = 1;
    // A 0.3 m slab under 5000 kNm/m takes compression steel in mode 0.
    ASSERT_EQ(Calc_Bemessung_Rechteckquerschnitt(0.3, 1.0, 0.05, 0.05, &w, 1.5, 1.15, 0.0, 5000.0, NEU, 0, &Aso, &Asu,
                                                 &eo, &eu),
              0);
    EXPECT_GT(Aso, 0.0);
    EXPECT_GT(Asu, 0.0);
    // Refused: no section; nothing handed back.
    const double geometrien[][4] = {{0.0, 1.0, 0.05, 0.05}, {0.6, 0.0, 0.05, 0.05}, {0.6, 1.0, 0.6, 0.05},
                                    {0.6, 1.0, 0.05, -0.01}, {NAN, 1.0, 0.05, 0.05}};
    for (const auto& g : geometrien) {
        EXPECT_EQ(Calc_Bemessung_Rechteckquerschnitt(g[0], g[1], g[2], g[3], &w, 1.5, 1.15, 0.0, 100.0, NEU, 0, &Aso,
                                                     &Asu, &eo, &eu),
                  STQ_FEHLER_FLAECHE_NULL);
        EXPECT_EQ(Aso + Asu + eo + eu, 0.0);
    }
    EXPECT_EQ(Calc_Bemessung_Doppel_T_Querschnitt(0.6, 1.0, 0.4, 0.4, 0.1, 0.05, 0.05, &w, 1.5, 1.15, 0.0, 100.0, NEU,
                                                  0, &Aso, &Asu, &eo, &eu),
              STQ_FEHLER_FLAECHE_NULL);
}
