#include "graphics/annotationen.h"

#include <cmath>
#include <cstring>

#include "graphics/plotdatei.h"
#include "graphics/tests/grafik_test_hilfe.h"

namespace {

using AnnotationTest = GrafikTest;

TEST_F(AnnotationTest, LevelMarkerGolden) {
  Block();
  Draw_Grafik_Level_Marker(10, 5, "+0.00", 1, 1.0);
  EXPECT_EQ(Commands(),
            " 30\n 20  64\n 18 3 10.000000 5.000000 10.160000 5.220000 9.840000 5.220000 \n"
            " 1  10.000000 5.000000 10.160000 5.220000\n"
            " 1  10.160000 5.220000 9.840000 5.220000\n"
            " 1  10.000000 5.000000 9.840000 5.220000\n"
            " 13 0.240000\n 14 0.000000 0\n 3 9.860000 5.330000 \xAE+0.00\xAF\n 31\n");
}

TEST_F(AnnotationTest, LevelMarkerFollowsTheBlockOrientation) {
  struct Case {
    double x1, y1, x2, y2;
    const char* base;  // the triangle as written
    const char* text;
  } cases[] = {
      // x from right to left: the text starts at x + 0.14 f.
      {100, 0, 0, 100, " 18 3 10.000000 5.000000 9.840000 5.220000 10.160000 5.220000 \n",
       " 3 10.140000 5.330000 "},
      // mirrored in y: base and text below the level in drawing coordinates.
      {0, 100, 100, 0, " 18 3 10.000000 5.000000 10.160000 4.780000 9.840000 4.780000 \n",
       " 3 9.860000 4.670000 "},
  };
  for (const Case& c : cases) {
    Speicherstrom o;
    Begin_Showgrafic(o.f(), c.x1, c.y1, c.x2, c.y2, 1.0, 0, nullptr);
    Draw_Grafik_Level_Marker(10, 5, "t", 0, 1.0);
    EXPECT_NE(o.text().find(c.base), std::string::npos) << o.text();
    EXPECT_NE(o.text().find(c.text), std::string::npos) << o.text();
    EXPECT_NE(o.text().find(" 20  0\n"), std::string::npos);
  }
}

TEST_F(AnnotationTest, GroundLines) {
  Block();
  Draw_Grafik_Level_Marker_Ground(0, 0, "GOK", 1.0);
  std::string t = Commands();
  EXPECT_NE(t.find(" 31\n 1  -0.160000 -0.080000 0.160000 -0.080000\n"
                   " 1  -0.100000 -0.160000 0.100000 -0.160000\n 31\n"),
            std::string::npos)
      << t;
}

TEST_F(AnnotationTest, AxisArrowTextHeightHasAFloor) {
  struct Case {
    double size;
    const char* height;
  } cases[] = {{0.5, " 13 0.187500\n"}, {1.0, " 13 0.250000\n"}, {0.2, " 13 0.187500\n"}};
  for (const Case& c : cases) {
    Speicherstrom o;
    Begin_Showgrafic(o.f(), 0, 0, 10, 10, 1.0, 0, nullptr);
    Draw_Grafik_Arrow(0, 0, "y", "z", c.size, 0);
    EXPECT_NE(o.text().find(c.height), std::string::npos) << c.size;
  }
  Block();
  Draw_Grafik_Arrow(1, 1, "y", "z", 1.0, 0);
  std::string t = Commands();
  EXPECT_EQ(t.rfind(" 30\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
                    " 1  1.000000 1.000000 1.900000 1.000000\n"
                    " 18 3 2.000000 1.000000 1.800000 1.100000 1.800000 0.900000 \n",
                    0),
            0u)
      << t;
  EXPECT_NE(t.find(" 10 2.000000 0.800000 2.000000 0.800000 210 \xAEy\xAF"), std::string::npos);
  EXPECT_NE(t.find(" 10 0.800000 2.000000 0.800000 2.000000 210 \xAEz\xAF"), std::string::npos);
}

TEST_F(AnnotationTest, SingleArrowLengthByDirection) {
  struct Case {
    double angle;
    const char* tip;  // the head, scales x 1 and y 4 (larger 4)
  } cases[] = {
      {0, " 18 3 2.000000 0.000000 "},              // length / x scale
      {M_PI / 2, " 18 3 0.000000 2.000000 "},       // length / y scale, on paper 4 * 0.5
      {1.0, " 18 3 0.270151 1.682942 "},            // length / larger scale
  };
  for (const Case& c : cases) {
    Speicherstrom o;
    Begin_Showgrafic_Window(o.f(), 0, 0, 10, 10, 1.0, 4.0, 0, nullptr);
    Draw_Grafik_Single_Arrow(0, 0, 2, c.angle, "N");
    EXPECT_NE(o.text().find(c.tip), std::string::npos) << c.angle << "\n" << o.text();
    EXPECT_NE(o.text().find(" 13 0.500000\n"), std::string::npos);
  }
}

TEST_F(AnnotationTest, BoldTextIsFourTextsInAPlotGroup) {
  Block(2.0);
  Plot();
  Draw_Grafik_Text_Bold(1, 1, "B");
  EXPECT_EQ(Commands(),
            " 2 2.000000 2.000000 \xAE" "B\xAF\n 2 2.010000 2.000000 \xAE" "B\xAF\n"
            " 2 2.000000 2.010000 \xAE" "B\xAF\n 2 2.010000 2.010000 \xAE" "B\xAF\n");
  std::string e = Entities();
  EXPECT_EQ(e.rfind("-opengroup\n", 0), 0u);
  EXPECT_EQ(Count_Lines(e, "-text"), 4);
  EXPECT_EQ(e.substr(e.size() - 12), "-closegroup\n");
}

}  // namespace
