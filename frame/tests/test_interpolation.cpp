#include "frame/interpolation.h"

#include <gtest/gtest.h>

namespace {

TEST(RundenAufSchritt, FourNinthsOfAStepRoundUp)
{
    struct Fall {
        double x, step, expected;
    };
    const Fall cases[] = {
        {0.44, 1.0, 0.0}, {0.45, 1.0, 1.0}, {-1.45, 0.1, -1.5}, {2.0, 0.0, 0.0},
        {-0.44, 1.0, 0.0}, {7.3, 0.5, 7.5}, {7.2, 0.5, 7.0}, {1e6, 1e-13, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Round_Value_To_Step(c.x, c.step), c.expected) << c.x << " step " << c.step;
    }
}

TEST(RundenAufSchritt, SignOfZeroIsPositive)
{
    EXPECT_EQ(Get_Vorzeichen(0.0), 1.0);
    EXPECT_EQ(Get_Vorzeichen(-0.0), 1.0);
    EXPECT_EQ(Get_Vorzeichen(-1e-300), -1.0);
    EXPECT_EQ(Get_Vorzeichen(3.0), 1.0);
}

struct LinearFall {
    const char* name;
    double x1, y1, x2, y2, x;
    double y_in;      // value in *y on entry
    double y_out;     // value in *y afterwards
    int result;
    double y_schub;   // the shear twin's value afterwards
};

TEST(LineareInterpolation, TableOfCases)
{
    const LinearFall cases[] = {
        {"inside", 0, 0, 10, 100, 5, -1, 50, 1, 50},
        {"extrapolated above", 0, 0, 10, 100, 12, -1, 120, 0, 120},
        {"extrapolated below", 0, 0, 10, 100, -1, -1, -10, 0, -10},
        {"descending abscissae", 10, 100, 0, 0, 5, -1, 50, 1, 50},
        {"descending, outside", 10, 100, 0, 0, 12, -1, 120, 0, 120},
        {"at an end", 0, 0, 10, 100, 10, -1, 100, 1, 100},
        // Within 1e-4 |y| of the end still counts as inside.
        {"just beyond, large y", 0, 1000, 10, 1000, 10.00005, -1, 1000, 1, 1000},
        {"just beyond, small y", 0, 0, 10, 1, 10.00005, -1, 1.000005, 0, 1.000005},
        {"one point, value clamped down", 2, 3, 2, 7, 2, 9, 7, 1, 7},
        {"one point, value kept", 2, 3, 2, 7, 2, 5, 5, 1, 7},
        {"one point, value clamped up", 2, 7, 2, 3, 2, 1, 3, 1, 3},
        {"one point, x elsewhere", 2, 3, 2, 7, 4, 9, 0, 0, 0},
        {"one point, equal values, x elsewhere", 2, 3, 2, 3, 4, 9, 5, 0, 5},
    };
    for (const auto& c : cases) {
        double y = c.y_in;
        EXPECT_EQ(Calc_Lineare_Interpolation(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.result) << c.name;
        EXPECT_NEAR(y, c.y_out, 1e-9) << c.name;
        double ys = c.y_in;
        EXPECT_EQ(Calc_Lineare_Interpolation_Schub(c.x1, c.y1, c.x2, c.y2, c.x, &ys), c.result) << c.name;
        EXPECT_NEAR(ys, c.y_schub, 1e-9) << c.name;
    }
}

// Two rows of a table of f(r, x) = r + 2x, each given by its points at
// x = 0 and x = 10.
TEST(ZweizeiligeInterpolation, BothDirections)
{
    double x = 5.0, y = -1.0;
    // Row at r = 1: (0, 1), (10, 21); row at r = 3: (0, 3), (10, 23).
    EXPECT_EQ(Calc_Interpolation_Zweizeilig(1, 0, 10, 1, 21, 3, 0, 10, 3, 23, 2, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 12.0);
    EXPECT_DOUBLE_EQ(x, 5.0);

    // Inverse: which x gives y = 12 at r = 2?
    x = -1.0;
    y = 12.0;
    EXPECT_EQ(Calc_Interpolation_Zweizeilig(1, 0, 10, 1, 21, 3, 0, 10, 3, 23, 2, &y, &x, 0), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);

    // Key outside the rows: extrapolated and flagged.
    x = 5.0;
    EXPECT_EQ(Calc_Interpolation_Zweizeilig(1, 0, 10, 1, 21, 3, 0, 10, 3, 23, 5, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 15.0);
}

TEST(ZweizeiligeInterpolation, FailedRowLeavesTheOutputAlone)
{
    double x = 20.0, y = -1.0;  // beyond the points of row 1
    EXPECT_EQ(Calc_Interpolation_Zweizeilig(1, 0, 10, 1, 21, 3, 0, 30, 3, 63, 2, &y, &x, 1), 0);
    EXPECT_EQ(y, -1.0);
}

}  // namespace
