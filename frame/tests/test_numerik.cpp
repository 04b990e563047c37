#include "frame/numerik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// ---------------------------------------------------------------- sorting

TEST(Sortieren, NearEqualValuesFollowTheSmallerOne)
{
    double v[] = {1.0, 1.000001, 0.5};
    Sort_Doubles(3, v, 1);
    EXPECT_EQ(v[0], 0.5);
    EXPECT_TRUE((v[1] == 1.0 && v[2] == 1.000001) || (v[1] == 1.000001 && v[2] == 1.0));
    Sort_Doubles(3, v, 0);
    EXPECT_EQ(v[2], 0.5);
}

// A tolerance comparator is not a strict weak ordering; the sort must still
// give a permutation of its input with well-separated groups in order.
TEST(Sortieren, ToleranceChainsStayAPermutationInGroupOrder)
{
    std::mt19937 rng(7);
    std::vector<double> v;
    for (int group = 0; group < 40; ++group) {
        for (int k = 0; k < 25; ++k) {
            v.push_back(group + k * 0.4e-5);  // each group a chain of near-equals
        }
    }
    std::shuffle(v.begin(), v.end(), rng);
    std::vector<double> sorted = v;
    Sort_Doubles(static_cast<int>(sorted.size()), sorted.data(), 1);
    for (size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_LE(std::floor(sorted[i - 1]), std::floor(sorted[i])) << i;
    }
    std::vector<double> a = v, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST(Sortieren, IndexSortLeavesValuesAlone)
{
    const double v[] = {3.0, -1.0, 2.0, -1.000001, 10.0};
    int index[5];
    Sort_Index_By_Doubles(5, v, index, 0);
    EXPECT_EQ(index[0], 4);
    EXPECT_EQ(index[1], 0);
    EXPECT_EQ(index[2], 2);
    EXPECT_EQ(index[3], 1);  // near-equal pair keeps its order
    EXPECT_EQ(index[4], 3);
    Sort_Index_Ascending(v, index, 5);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[1], 3);
    EXPECT_EQ(index[4], 4);
    EXPECT_EQ(v[0], 3.0);
}

TEST(Sortieren, ExtremumTakesTheFirstOnTies)
{
    const double v[] = {2.0, 5.0, -1.0, 5.0, -1.0};
    EXPECT_EQ(Find_Extremum_Index(5, v, 1), 1);
    EXPECT_EQ(Find_Extremum_Index(5, v, 0), 2);
}

TEST(Sortieren, PairsOrderRunsOfEqualKeysByValue)
{
    double xs[] = {2.0, 1.0, 2.0001, 1.0};
    double ys[] = {5.0, 3.0, 1.0, 2.0};
    Sort_Double_Pairs(4, xs, 1, ys, 1, 3);
    // 2 and 2.0001 are one run at 3 decimals: ordered by y.
    const double ex[] = {1.0, 1.0, 2.0001, 2.0};
    const double ey[] = {2.0, 3.0, 1.0, 5.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xs[i], ex[i]) << i;
        EXPECT_EQ(ys[i], ey[i]) << i;
    }

    double xd[] = {1.0, 3.0, 2.0};
    double yd[] = {10.0, 30.0, 20.0};
    Sort_Double_Pairs(3, xd, 0, yd, 0, 3);
    EXPECT_EQ(xd[0], 3.0);
    EXPECT_EQ(yd[0], 30.0);
    EXPECT_EQ(xd[2], 1.0);
    EXPECT_EQ(yd[2], 10.0);
}

TEST(Sortieren, UniqueComparesWithThePredecessorKeptOrNot)
{
    double v[] = {1.008, 2.0, 1.001, 1.004};
    ASSERT_EQ(Sort_Unique_Doubles(4, v, 1, 2), 2);
    EXPECT_EQ(v[0], 1.001);
    EXPECT_EQ(v[1], 2.0);

    double w[] = {0.1, 0.3, 0.2, 0.3};
    ASSERT_EQ(Sort_Unique_Doubles(4, w, 0, 2), 3);
    EXPECT_EQ(w[0], 0.3);
    EXPECT_EQ(w[1], 0.2);
    EXPECT_EQ(w[2], 0.1);
}

// ---------------------------------------------------------- interpolation

struct SpaltenFall {
    double x;
    int extrapolate;
    double expected;
};

TEST(Tabelleninterpolation, ColumnOnAscendingKeys)
{
    const double table[] = {0, 0, 1, 10, 2, 20};
    const SpaltenFall cases[] = {
        {0.5, 0, 5.0}, {3.0, 0, 20.0}, {3.0, 1, 30.0}, {-1.0, 0, 0.0},
        {-1.0, 1, -10.0}, {2.000005, 0, 20.00005}, {1.0, 0, 10.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Interpolate_Table_Column(table, 3, 2, c.x, 0, 1, c.extrapolate), c.expected, 1e-9)
            << "x=" << c.x << " extrapolate=" << c.extrapolate;
    }
}

TEST(Tabelleninterpolation, ColumnOnDescendingKeysWithStride)
{
    // rows: unused, key, value
    const double table[] = {9, 4.0, 1.0, 9, 2.0, 5.0, 9, 0.0, 9.0};
    const SpaltenFall cases[] = {
        {3.0, 0, 3.0}, {1.0, 0, 7.0}, {5.0, 0, 1.0}, {5.0, 1, -1.0}, {-1.0, 0, 9.0}, {-1.0, 1, 11.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Interpolate_Table_Column(table, 3, 3, c.x, 1, 2, c.extrapolate), c.expected, 1e-9)
            << "x=" << c.x;
    }
}

TEST(Tabelleninterpolation, VerticalStepCarriesTheSignOfTheArgument)
{
    const double up[] = {0, 0, 1, 10, 1, 20};
    EXPECT_EQ(Interpolate_Table_Column(up, 3, 2, 5.0, 0, 1, 1), 1e100);
    const double down[] = {0, 0, -1, 10, -1, 20};
    EXPECT_EQ(Interpolate_Table_Column(down, 3, 2, -5.0, 0, 1, 1), -1e100);
    // Equal values need no slope at all.
    const double flat[] = {0, 7, 1, 7, 1, 7};
    EXPECT_EQ(Interpolate_Table_Column(flat, 3, 2, 5.0, 0, 1, 1), 7.0);
}

// f(x, y) = 2x + 3y + xy is bilinear: the table reproduces it exactly.
double Bilinear(double x, double y) { return 2 * x + 3 * y + x * y; }

TEST(Tabelleninterpolation, TwoWayTableReproducesABilinearFunction)
{
    const double xs[] = {0, 1, 2};
    const double ys[] = {0, 10, 20};
    std::vector<double> table = {0, ys[0], ys[1], ys[2]};
    for (double x : xs) {
        table.push_back(x);
        for (double y : ys) {
            table.push_back(Bilinear(x, y));
        }
    }
    struct Fall {
        double x, y;
        int extrapolate;
        double expected;
    };
    const Fall cases[] = {
        {0.5, 5, 0, Bilinear(0.5, 5)},  {1.5, 15, 0, Bilinear(1.5, 15)}, {2, 20, 0, Bilinear(2, 20)},
        {0.5, 30, 0, Bilinear(0.5, 20)}, {0.5, 30, 1, Bilinear(0.5, 30)}, {3, 5, 0, Bilinear(2, 5)},
        {3, 30, 1, Bilinear(3, 30)},     {-1, -10, 0, Bilinear(0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Interpolate_Table_2D(table.data(), 3, 3, c.x, c.y, c.extrapolate), c.expected, 1e-9)
            << c.x << "," << c.y << " extrapolate=" << c.extrapolate;
    }
}

TEST(Tabelleninterpolation, TwoWayTableWithDescendingColumns)
{
    const double table[] = {0, 10, 0,  // column keys descending
                            0, 30, 0,  1, 40, 2};
    EXPECT_NEAR(Interpolate_Table_2D(table, 2, 2, 0.5, 5, 0), 0.5 * (35 + 1), 1e-9);
}

TEST(Tabelleninterpolation, UnsortedPoints)
{
    const double xs[] = {3, 1, 2};
    const double ys[] = {30, 10, 25};
    struct Fall {
        double x, expected;
    };
    const Fall cases[] = {{1.5, 17.5}, {2.5, 27.5}, {0.0, -5.0}, {1.0, 10.0}, {4.0, 35.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Interpolate_Unsorted(3, xs, ys, c.x), c.expected, 1e-9) << c.x;
    }
    EXPECT_EQ(Interpolate_Unsorted(1, xs, ys, 99.0), 30.0);
    const double same_x[] = {1, 1};
    const double same_y[] = {4, 4};
    const double other_y[] = {4, 5};
    EXPECT_EQ(Interpolate_Unsorted(2, same_x, same_y, 3.0), 4.0);
    EXPECT_EQ(Interpolate_Unsorted(2, same_x, other_y, -3.0), -1e100);
}

// ------------------------------------------------------------- rounding

TEST(Runden, HalvesGoUpwards)
{
    struct Fall {
        double x;
        int n;
        double expected;
    };
    const Fall cases[] = {
        {1.25, 1, 1.3},       {-1.25, 1, -1.2},  {2.5, 0, 3.0},      {-2.5, 0, -2.0},
        {0.125, 2, 0.13},     {-0.125, 2, -0.12}, {3.14159, 3, 3.142}, {-3.14159, 3, -3.142},
        {1234.5, -2, 1200.0}, {-1250.0, -2, -1200.0}, {1e300, 5, 1e300}, {0.0, 13, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Runden_Dezimalstellen(c.x, c.n), c.expected) << c.x << " to " << c.n;
    }
}

TEST(Runden, ManyDecimalsRoundAnExactTieUpwards)
{
    // 2^-15 = 0.000030517578125 is an exact tie at 14 decimals, which the C
    // library's printf alone would round to even (...812).
    double tie = std::ldexp(1.0, -15);
    EXPECT_EQ(Runden_Dezimalstellen(tie, 14), std::strtod("0.00003051757813", nullptr));
    EXPECT_EQ(Runden_Dezimalstellen(0.1234567890123456, 15), std::strtod("0.123456789012346", nullptr));
}

// --------------------------------------------------------------- Brent

double Quadrat_Minus_Zwei(double x, void*) { return x * x - 2.0; }
double Kosinus_Minus_X(double x, void*) { return std::cos(x) - x; }
double Wallis(double x, void*) { return (x * x - 2.0) * x - 5.0; }
double Gerade(double x, void* data) { return x - *static_cast<double*>(data); }
double Stufe(double x, void*) { return x < 0.3 ? -1.0 : 1.0; }

struct Nullstellenfall {
    const char* name;
    Brent_Funktion f;
    double a, b, root;
};

TEST(BrentNullstelle, FindsKnownRoots)
{
    const Nullstellenfall cases[] = {
        {"x^2-2", Quadrat_Minus_Zwei, 0.0, 2.0, std::sqrt(2.0)},
        {"cos x - x", Kosinus_Minus_X, 0.0, 1.0, 0.7390851332151607},
        {"x^3-2x-5", Wallis, 2.0, 3.0, 2.0945514815423265},
        {"x^3-2x-5 reversed", Wallis, 3.0, 2.0, 2.0945514815423265},
    };
    for (const auto& c : cases) {
        int status = 0;
        double root = Find_Root_Brent(c.a, c.b, c.f, 100, 1e-12, 1e-14, nullptr, &status);
        EXPECT_NEAR(root, c.root, 1e-10) << c.name;
        EXPECT_TRUE(status >= 1 || status == -1) << c.name << " status " << status;
    }
}

TEST(BrentNullstelle, StatusCodes)
{
    int status = 0;
    double one = 1.0;
    EXPECT_EQ(Find_Root_Brent(2.0, 3.0, Gerade, 100, 1e-10, 1e-12, &one, &status), 0.0);
    EXPECT_EQ(status, -3);  // no sign change

    double two = 2.0;
    EXPECT_EQ(Find_Root_Brent(2.0, 3.0, Gerade, 100, 1e-10, 0.0, &two, &status), 2.0);
    EXPECT_EQ(status, 1);  // a zero at an end is accepted at once

    EXPECT_EQ(Find_Root_Brent(0.0, 2.0, Quadrat_Minus_Zwei, 0, 1e-10, 1e-12, nullptr, &status), 0.0);
    EXPECT_EQ(status, -2);

    EXPECT_EQ(Find_Root_Brent(0.0, 2.0, Quadrat_Minus_Zwei, 2, 1e-15, 0.0, nullptr, &status), 0.0);
    EXPECT_EQ(status, -2);  // iteration limit

    // A jump has no zero: the bracket shrinks onto it and ends with a note.
    double at = Find_Root_Brent(0.0, 1.0, Stufe, 200, 1e-8, 0.0, nullptr, &status);
    EXPECT_EQ(status, -1);
    EXPECT_NEAR(at, 0.3, 1e-7);
}

double Parabel(double x, void*) { return (x - 2.0) * (x - 2.0) + 1.0; }
double Sinus(double x, void*) { return std::sin(x); }
double Steigend(double x, void*) { return x; }
double Quartisch(double x, void*) { return std::pow(x - 0.7, 4) - 3.0; }

struct Minimumfall {
    const char* name;
    Brent_Funktion f;
    double a, b, xMin, fMin;
};

TEST(BrentMinimum, FindsKnownMinima)
{
    const Minimumfall cases[] = {
        {"parabola", Parabel, 0.0, 5.0, 2.0, 1.0},
        {"parabola reversed", Parabel, 5.0, 0.0, 2.0, 1.0},
        {"sine", Sinus, 2.0, 6.0, 1.5 * M_PI, -1.0},
        {"quartic", Quartisch, -3.0, 1.0, 0.7, -3.0},
        {"at the lower end", Steigend, 1.0, 3.0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        double x = 0, fx = 0, width = 0;
        int iterations = 0, status = -1;
        int ok = Find_Minimum_Brent(c.f, nullptr, c.a, c.b, 1e-8, 200, &x, &fx, &width, &iterations,
                                    &status);
        EXPECT_EQ(ok, 1) << c.name;
        EXPECT_EQ(status, 0) << c.name;
        // Asked for 1e-8: the final bracket is below 4 (sqrt(eps) |x| + tol / 3)
        // and holds the minimum, so x is that close to it.  The quartic is so
        // flat that its values cannot tell x apart to better than about 1e-4.
        const double grenze = 4.0 * (std::sqrt(2.22e-16) * std::fabs(x) + 1e-8 / 3.0);
        EXPECT_LE(width, grenze) << c.name;
        if (c.f == Quartisch) EXPECT_NEAR(x, c.xMin, 1e-2) << c.name;
        else EXPECT_LE(std::fabs(x - c.xMin), width) << c.name;
        EXPECT_NEAR(fx, c.fMin, 1e-10) << c.name;
        EXPECT_GT(iterations, 0) << c.name;
    }
}

TEST(BrentMinimum, LimitsAndMissingFunction)
{
    double x = 0, fx = 5, width = 0;
    int iterations = -1, status = -1;
    EXPECT_EQ(Find_Minimum_Brent(nullptr, nullptr, 0.0, 4.0, 1e-6, 50, &x, &fx, &width, &iterations,
                                 &status),
              0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(fx, 0.0);

    EXPECT_EQ(Find_Minimum_Brent(Parabel, nullptr, 0.0, 5.0, 1e-6, 0, &x, &fx, nullptr, &iterations,
                                 &status),
              0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(iterations, 0);

    EXPECT_EQ(Find_Minimum_Brent(Sinus, nullptr, 0.0, 6.0, 1e-12, 3, &x, nullptr, nullptr, &iterations,
                                 &status),
              0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(iterations, 3);

    // Every output may be none.
    EXPECT_EQ(Find_Minimum_Brent(Parabel, nullptr, 0.0, 5.0, 1e-6, 50, nullptr, nullptr, nullptr,
                                 nullptr, nullptr),
              1);
}

TEST(BrentMinimum, ZeroToleranceMeansOneMillionth)
{
    auto run = [](double tol, double* x, int* iterations) {
        int status = 0;
        Find_Minimum_Brent(Sinus, nullptr, 2.0, 6.0, tol, 100, x, nullptr, nullptr, iterations,
                           &status);
    };
    double x0 = 0, x6 = 0, x3 = 0;
    int i0 = 0, i6 = 0, i3 = 0;
    run(0.0, &x0, &i0);
    run(1e-6, &x6, &i6);
    run(1e-3, &x3, &i3);
    EXPECT_EQ(x0, x6);
    EXPECT_EQ(i0, i6);
    EXPECT_NE(i0, i3);
}

}  // namespace
