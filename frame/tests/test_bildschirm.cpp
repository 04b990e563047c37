#include "frame/bildschirm.h"

#include "frame/orvi.h"

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------- hourglass

double Jetzt = 100.0;
double Testuhr() { return Jetzt; }

class Sanduhr : public ::testing::Test {
protected:
    void SetUp() override
    {
        Orvi_Test_Reset_();
        Jetzt = 100.0;
        Set_Sand_Clock_Uhr(Testuhr);
    }
    void TearDown() override { Set_Sand_Clock_Uhr(nullptr); }
};

TEST_F(Sanduhr, DrawsOnlyWhenDue)
{
    Start_Sand_Clock(10, 20, 3);
    EXPECT_EQ(Is_Sand_Clock_Due(), 1);
    EXPECT_EQ(Animate_Sand_Clock(), 1);
    Jetzt += 0.03;  // within 0.05 s
    EXPECT_EQ(Animate_Sand_Clock(), 0);
    Jetzt += 0.03;
    EXPECT_EQ(Animate_Sand_Clock(), 1);
    Set_Sand_Clock_Time(2.0);
    Jetzt += 1.0;
    EXPECT_EQ(Is_Sand_Clock_Due(), 0);
    Jetzt += 1.0;
    EXPECT_EQ(Is_Sand_Clock_Due(), 1);
}

// --------------------------------------------------------- progress bars

class Fortschritt : public ::testing::Test {
protected:
    void SetUp() override { Orvi_Test_Reset_(); }
    void TearDown() override
    {
        for (int slot = 0; slot < FORTSCHRITT_SLOTS; ++slot) {
            Close_Progress_Bar(slot);
        }
    }
};

TEST_F(Fortschritt, SixSlotsAtMost)
{
    for (int i = 0; i < FORTSCHRITT_SLOTS; ++i) {
        EXPECT_EQ(Open_Progress_Bar(10, 10 + 20 * i, 100, i % 2), i);
    }
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), -1);
    Close_Progress_Bar(2);
    EXPECT_EQ(Get_Progress_Bar(2)->used, 0);
    EXPECT_EQ(Open_Progress_Bar(10, 200, 100, 0), 2);
}

TEST_F(Fortschritt, FillIsLimitedToTheWidth)
{
    int slot = Open_Progress_Bar(10, 10, 200, 1);
    ASSERT_GE(slot, 0);
    struct Fall {
        double fraction;
        int fill;
    };
    const Fall cases[] = {{0.5, 100}, {0.999, 199}, {1.5, 200}, {0.25, 50}, {-0.2, 0}, {0.0049, 0}};
    for (const auto& c : cases) {
        Set_Progress_Bar(slot, c.fraction);
        EXPECT_EQ(Get_Progress_Bar(slot)->fill, c.fill) << c.fraction;
    }
    // Invalid or unused slots are left alone.
    Set_Progress_Bar(-1, 0.5);
    Set_Progress_Bar(FORTSCHRITT_SLOTS, 0.5);
    Set_Progress_Bar(slot + 1, 0.5);
    EXPECT_EQ(Get_Progress_Bar(slot + 1)->fill, 0);
    EXPECT_EQ(Get_Progress_Bar(FORTSCHRITT_SLOTS), nullptr);
}

TEST_F(Fortschritt, DelayBelongsToAUsedSlot)
{
    int slot = Open_Progress_Bar(0, 0, 50, 0);
    Set_Progress_Bar_Delay(slot, 0.001);
    EXPECT_EQ(Get_Progress_Bar(slot)->delay, 0.001);
    Set_Progress_Bar_Delay(slot + 1, 5.0);
    EXPECT_EQ(Get_Progress_Bar(slot + 1)->delay, 0.0);
}

// -------------------------------------------------------------- the rest

TEST(Treffertest, PointNearASegment)
{
    struct Fall {
        int x1, y1, x2, y2, px, py, result;
    };
    const Fall cases[] = {
        {0, 0, 10, 0, 5, 3, 1},   {0, 0, 10, 0, 5, 4, 0},  {0, 0, 10, 0, 14, 0, 0},
        {0, 0, 10, 0, 13, 0, 1},  {0, 0, 10, 0, -3, 1, 1}, {3, 3, 3, 3, 3, 3, 0},
        {0, 0, 10, 10, 5, 7, 1},  {0, 0, 10, 10, 2, 8, 0}, {10, 10, 0, 0, 5, 5, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Is_Point_On_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.result)
            << "(" << c.px << "," << c.py << ") to " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
}

TEST(Bildschirmdienste, TextWidthAndSign)
{
    Orvi_Test_Reset_();
    EXPECT_EQ(Get_Text_Width(nullptr), 0);
    EXPECT_EQ(Get_Text_Width("abc"), pxTextExtent_("abc", 3));
    EXPECT_GT(Get_Text_Width("abc"), 0);
}

TEST(Bildschirmdienste, RubberRectangleLeavesOutputsWhenTheButtonIsUp)
{
    Orvi_Test_Reset_();
    _M_LEFT = 0;
    int x2 = -5, y2 = -6;
    Drag_Rubber_Rectangle(1, 1, &x2, &y2);
    EXPECT_EQ(x2, -5);
    EXPECT_EQ(y2, -6);
}

}  // namespace
