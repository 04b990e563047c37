// The prestressed program's variant of the drawing routines.
#include <cmath>

#include "graphics/annotationen.h"
#include "graphics/bemassung.h"
#include "graphics/primitive.h"
#include "graphics/tests/grafik_test_hilfe.h"

namespace {

using VariantTest = GrafikTest;

TEST_F(VariantTest, PolygonEdgesInvisibleAndPlotNotMirrored) {
  for (int variant = 0; variant <= 1; ++variant) {
    SetUp();
    Set_Grafik_Variant_Prestressed(variant);
    Block(1.0, 0, 100, 100, 0);  // mirrored
    Plot();
    double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    Draw_Grafik_Filled_Polygon(3, x, y);
    Draw_Grafik_Line(0, 10, 1, 10);
    std::string e = Entities();
    if (variant) {
      EXPECT_NE(e.find(" 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"), std::string::npos)
          << e;
      EXPECT_NE(e.find("-line @4 ( @4 0.000000 10.000000 ) "), std::string::npos) << e;
    } else {
      EXPECT_NE(e.find(" 3 0 ( @1 ( @1 0.000000 100.000000 ) #2 0 0 1 0.0 )\n"),
                std::string::npos)
          << e;
      EXPECT_NE(e.find("-line @4 ( @4 0.000000 90.000000 ) "), std::string::npos) << e;
    }
  }
}

TEST_F(VariantTest, ArcsEndByAnExactComparison) {
  struct Case {
    int variant;
    double start, sweep;
    int chords;
  } cases[] = {{0, 0, 11.25 + 1e-7, 1}, {1, 0, 11.25 + 1e-7, 2}, {0, 30, -20, 31},
               {1, 30, -20, 1},         {0, -90, 90, 8},          {1, -90, 90, 8}};
  for (const Case& c : cases) {
    SetUp();
    Set_Grafik_Variant_Prestressed(c.variant);
    Block();
    Draw_Grafik_Arc(0, 0, 2, c.start, c.sweep);
    EXPECT_EQ(Count_Lines(Commands(), " 1 "), c.chords) << c.variant << " " << c.start;
  }
}

TEST_F(VariantTest, OlderValueDimensionAndSingleArrow) {
  Set_Grafik_Variant_Prestressed(1);
  Block();
  EXPECT_EQ(Draw_Grafik_Dimension_Value(0, 0, 0.0098, 0, 0.1, 0.01, 0), 0.0);
  EXPECT_EQ(Commands(), "");
  // Lifted, but without a result.
  EXPECT_EQ(Draw_Grafik_Dimension_Value(0, 0, 0.02, 0, 0.1, 0.01, 0), 0.0);
  EXPECT_EQ(grafik.label_alternation, 1);
  Speicherstrom o;
  Begin_Showgrafic_Window(o.f(), 0, 0, 10, 10, 1.0, 4.0, 0, nullptr);
  Draw_Grafik_Single_Arrow(0, 0, 2, 0, "N");
  EXPECT_NE(o.text().find(" 18 3 0.500000 0.000000 "), std::string::npos) << o.text();
}

}  // namespace
