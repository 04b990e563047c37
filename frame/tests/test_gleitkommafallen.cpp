// The programs run with the zero-divide and overflow traps armed: the
// degenerate cases of the numeric services must not divide by zero.
#include "frame/interpolation.h"
#include "frame/numerik.h"
#include "frame/polygon_integrale.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

class Gleitkommafallen : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(FE_DIVBYZERO | FE_OVERFLOW);
    }
    void TearDown() override { fedisableexcept(FE_DIVBYZERO | FE_OVERFLOW); }
};

double Konstant(double, void*) { return 2.0; }
double Null(double, void*) { return 0.0; }

TEST_F(Gleitkommafallen, DegenerateCasesDoNotTrap)
{
    const double steps[] = {0, 0, 1, 10, 1, 20};
    EXPECT_EQ(Interpolate_Table_Column(steps, 3, 2, 5.0, 0, 1, 1), 1e100);
    const double columns[] = {0, 1, 1, 0, 5, 6, 1, 7, 8};  // equal column keys
    EXPECT_EQ(Interpolate_Table_2D(columns, 2, 2, 0.5, 1.0, 0), 1e100);
    const double xs[] = {2, 2}, ys[] = {1, 3};
    EXPECT_EQ(Interpolate_Unsorted(2, xs, ys, 2.0), 1e100);

    double y = 9.0;
    EXPECT_EQ(Calc_Lineare_Interpolation(2, 3, 2, 7, 2, &y), 1);
    EXPECT_EQ(Round_Value_To_Step(5.0, 0.0), 0.0);
    EXPECT_EQ(Runden_Dezimalstellen(1e308, 13), 1e308);
    EXPECT_EQ(Runden_Dezimalstellen(-1e308, -3), -1e308);

    const double ly[] = {0, 1, 2}, lz[] = {0, 1, 2};
    double yc = 0, zc = 0;
    Calc_Polygon_Centroid(3, ly, lz, &yc, &zc);
    double dy[] = {0, 1, 2}, dz[] = {0, 1, 2};
    double w = 0, h = 0, angle = 0;
    Calc_Polygon_Ersatzrechteck(3, dy, dz, &w, &h, &angle);
    EXPECT_EQ(w, 0.0);
    double sy[] = {0, 1, 1, 0}, sz[] = {0, 0, 1, 1};
    Calc_Polygon_Ersatzrechteck(4, sy, sz, &w, &h, &angle);
    EXPECT_NEAR(w, 1.0, 1e-12);

    int status = 0;
    Find_Root_Brent(0.0, 1.0, Null, 50, 1e-9, 0.0, nullptr, &status);
    EXPECT_EQ(status, 1);
    double x = 0;
    EXPECT_EQ(Find_Minimum_Brent(Konstant, nullptr, 0.0, 1.0, 1e-6, 100, &x, nullptr, nullptr, nullptr,
                                 &status),
              1);
}

}  // namespace
