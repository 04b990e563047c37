// Strain state of standard sections under given forces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "section/standardquerschnitt_dehnung.h"
#include "section/standardquerschnitt_schnittgroessen.h"
#include "section/tests/test_standard_hilfen.h"

namespace {

const double AS[2] = {5e-4, 1.5e-3};
const double Z[2] = {0.05, 0.45};

struct Zustand {
    double eo, eu;
};

// Forces of known states within the limits give those states back.
TEST(Dehnungszustand, KnownStatesAreFoundAgain)
{
    const Standardquerschnitt q = Rechteck_30_50();
    const Zustand faelle[] = {{-0.001, 0.002},  {-0.0003, -0.0001}, {0.001, 0.004},
                              {0.002, -0.0015}, {-0.0025, 0.01},    {0.0005, 0.0005},
                              {-0.0012, -0.0012}};
    for (const auto& f : faelle) {
        double N, M;
        Calc_Spannungsresultierende_Standardquerschnitt(&q, AS, Z, 2, f.eo, f.eu, 0, &N, &M);
        double eo, eu;
        ASSERT_EQ(Calc_Dehnungszustand_Standardquerschnitt(&q, AS, Z, 2, N, M, 0, &eo, &eu),
                  STQ_DEHNUNG_GEFUNDEN)
            << f.eo << " " << f.eu;
        double N2, M2;
        Calc_Spannungsresultierende_Standardquerschnitt(&q, AS, Z, 2, eo, eu, 0, &N2, &M2);
        EXPECT_LE(std::hypot(N2 - N, M2 - M), 0.0025) << f.eo << " " << f.eu;
        EXPECT_NEAR(eo, f.eo, 2e-6) << f.eo << " " << f.eu;
        EXPECT_NEAR(eu, f.eu, 2e-6) << f.eo << " " << f.eu;
    }
}

TEST(Dehnungszustand, PlainSectionUnderCompressionIsUniform)
{
    const Standardquerschnitt q = Rechteck_30_50();
    double eo, eu;
    // 1000 kN on 0.15 m2: 20000 (1 - (1 - e/2)^2) = 6666.7, e = 2 (1 - sqrt(2/3)) per mille
    ASSERT_EQ(Calc_Dehnungszustand_Standardquerschnitt(&q, nullptr, nullptr, 0, -1000.0, 0.0, 0,
                                                       &eo, &eu),
              STQ_DEHNUNG_GEFUNDEN);
    const double e = -0.002 * (1.0 - std::sqrt(2.0 / 3.0));
    EXPECT_NEAR(eo, e, 1e-7);
    EXPECT_NEAR(eu, e, 1e-7);
}

TEST(Dehnungszustand, PureTensionOnTheSteel)
{
    const Standardquerschnitt q = Rechteck_30_50();
    const double As[2] = {1e-3, 1e-3};
    double eo, eu;
    ASSERT_EQ(Calc_Dehnungszustand_Standardquerschnitt(&q, As, Z, 2, 400.0, 0.0, 0, &eo, &eu),
              STQ_DEHNUNG_GEFUNDEN);
    // elastic: 400 = 2e-3 2e8 eps
    EXPECT_NEAR(eo, 0.001, 1e-7);
    EXPECT_NEAR(eu, 0.001, 1e-7);
}

TEST(Dehnungszustand, ForcesBeyondTheResistanceAreReported)
{
    const Standardquerschnitt q = Rechteck_30_50();
    double g, fo, fu;
    ASSERT_EQ(Calc_Sicherheitsnachweis_Standardquerschnitt(&q, AS, Z, 2, -500.0, 100.0, 0, &g, &fo, &fu), 0);
    for (double faktor : {1.2, 3.0}) {
        double eo, eu;
        const int r = Calc_Dehnungszustand_Standardquerschnitt(&q, AS, Z, 2, -500.0 * g * faktor,
                                                               100.0 * g * faktor, 0, &eo, &eu);
        EXPECT_TRUE(r == STQ_DEHNUNG_KEIN_ZUSTAND || r == STQ_DEHNUNG_GRENZE_UEBERSCHRITTEN) << faktor;
    }
    // well inside: found within the limits
    double eo, eu;
    EXPECT_EQ(Calc_Dehnungszustand_Standardquerschnitt(&q, AS, Z, 2, -500.0 * g * 0.7,
                                                       100.0 * g * 0.7, 0, &eo, &eu),
              STQ_DEHNUNG_GEFUNDEN);
}

TEST(Dehnungszustand, SolverStopsOnlyOnTheResidual)
{
    const Standardquerschnitt q = Rechteck_30_50();
    double N, M;
    Calc_Spannungsresultierende_Standardquerschnitt(&q, AS, Z, 2, -0.001, 0.002, 0, &N, &M);
    Dehnungskontext k = {&q, AS, Z, 2, 0, N, M, 0.0025, 0};
    double x[2], norm;
    int nfev, status;
    ASSERT_EQ(Solve_Dehnungszustand_Minpack(&k, 0.0005, 0.0015, 1000, 0.0025, 1.0, x, &norm, &nfev, &status), 1);
    EXPECT_LE(norm, 0.0025);
    EXPECT_LT(status, 0);
    // an evaluation limit far too small is no success, whatever the solver says
    ASSERT_EQ(Solve_Dehnungszustand_Minpack(&k, -0.01, 0.0, 2, 0.0025, 1.0, x, &norm, &nfev, &status), 0);
    EXPECT_GT(norm, 0.0025);
    EXPECT_GT(status, 0);
}

TEST(Dehnungszustand, ScanningSearchFindsTheSameStates)
{
    const Standardquerschnitt q = Rechteck_30_50();
    const Zustand faelle[] = {{-0.001, 0.002}, {0.002, -0.0015}, {0.001, 0.004}};
    for (const auto& f : faelle) {
        double N, M;
        Calc_Spannungsresultierende_Standardquerschnitt(&q, AS, Z, 2, f.eo, f.eu, 0, &N, &M);
        double eo, eu;
        ASSERT_EQ(Search_Dehnungszustand_Standardquerschnitt(&q, AS, Z, 2, N, M, 0, &eo, &eu), 0)
            << f.eo << " " << f.eu;
        double N2, M2;
        Calc_Spannungsresultierende_Standardquerschnitt(&q, AS, Z, 2, eo, eu, 0, &N2, &M2);
        EXPECT_LT(std::fabs(N2 - N), 0.0026) << f.eo << " " << f.eu;
        EXPECT_LT(std::fabs(M2 - M), 0.0026) << f.eo << " " << f.eu;
    }
    // tension that the steel cannot take: no sign change or limit exceeded
    double eo, eu;
    EXPECT_GT(Search_Dehnungszustand_Standardquerschnitt(&q, AS, Z, 2, 5000.0, 0.0, 0, &eo, &eu), 0);
}

}  // namespace
