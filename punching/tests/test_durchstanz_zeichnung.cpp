// The drawing of the verification sections checked by its geometry: the
// perimeter chains drawn with the pieces their shape needs at the scale of
// the frame (a line per straight segment, chords within 0.02 mm of paper
// on the arcs), their total length the perimeter's length, gaps behind
// openings, the slab edges of edge and corner columns, the legend of the
// full mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "graphics/grafik_writer.h"
#include "punching/durchstanz_zeichnung.h"
#include "punching/tests/bericht_hilfe.h"

namespace {

using bericht_test::Dokument;
using bericht_test::Linie;
using bericht_test::Linien;

constexpr double PI = 3.14159265358979323846;

class Zeichnung : public bericht_test::Durchstanzfall {
 protected:
  void SetUp() override {
    Durchstanzfall::SetUp();
    Set_Durchstanz_Zeichenmassstab(2.0);  // 2 units per metre: frame 2.5 m
  }
  // The pieces of one chain drawn alone into a block of scale S.
  std::vector<Linie> Kette(const Rundschnitt& rs, int n_aussparungen, double S, double xc, double yc, int* anzahl) {
    const std::string t = Dokument([&](FILE* f) {
      Begin_Showgrafic(f, 0.0, 0.0, 5.0 / S, 5.0 / S, S, 0.0, nullptr);
      *anzahl = Draw_Rundschnitt_Kette(rs.n, rs.art.data(), rs.anfang.data(), rs.ende.data(), rs.mitte.data(),
                                       n_aussparungen, rs.aussparung_anfang, rs.aussparung_ende, xc, yc, 0);
    });
    return Linien(t);
  }
};

double Summe(const std::vector<Linie>& l) {
  double s = 0.0;
  for (const Linie& a : l) s += a.Laenge();
  return s;
}

}  // namespace

// Chords on an arc of radius r (paper) rise at most h = 0.002 cm above it;
// a chord of the angle a is shorter than its arc by about a^3 r / 24, so a
// whole turn of arcs (2 pi) falls short by at most 2 pi h / 3 of paper.
double Kuerzung_je_Umlauf(double S) { return 2.0 * PI * 0.002 / 3.0 / S; }

// The critical perimeter of the 45 x 45 cm column at 1.5 d = 0.33 m: four
// straight lines of b = 0.45 m and four quarter arcs of r = 0.33 m about the
// column's corners, every vertex on its circle, no chord more than 0.02 mm
// of paper inside the arc; together u_crit = 3.87 m, the outermost points
// b/2 + r = 0.555 m from the centre along the axes.
TEST_F(Zeichnung, CriticalPerimeterInThePiecesItsShapeNeeds) {
  Rechnen();
  const Rundschnitt& k = E().krit;
  int n = 0;
  const double S = 2.0, xc = 1.25, yc = 1.25;
  const std::vector<Linie> l = Kette(k, 0, S, xc, yc, &n);
  ASSERT_EQ(static_cast<int>(l.size()), n);
  // r on paper 0.66 cm: chords of 2 acos(1 - 0.002 / 0.66) = 0.156 rad,
  // 11 to a quarter arc; the 1 mm pieces were 3870.
  int gerade = 0;
  double x_max = -1e9, y_min = 1e9;
  for (const Linie& a : l) {
    x_max = std::max({x_max, a.x1, a.x2});
    y_min = std::min({y_min, a.y1, a.y2});
    if (std::fabs(a.Laenge() - 0.45 * S) < 1e-5) {
      ++gerade;
      continue;
    }
    // An arc's chord: both ends on the circle about the nearest column
    // corner, its middle at most 0.002 cm inside.
    const double ex = (a.x1 + a.x2) / 2.0 > xc * S ? xc + 0.225 : xc - 0.225;
    const double ey = (a.y1 + a.y2) / 2.0 > yc * S ? yc + 0.225 : yc - 0.225;
    EXPECT_NEAR(std::hypot(a.x1 / S - ex, a.y1 / S - ey), 0.33, 2e-6);
    EXPECT_NEAR(std::hypot(a.x2 / S - ex, a.y2 / S - ey), 0.33, 2e-6);
    const double stich = 0.33 * S - std::hypot((a.x1 + a.x2) / 2.0 - ex * S, (a.y1 + a.y2) / 2.0 - ey * S);
    EXPECT_LE(stich, 0.002 + 1e-5);
  }
  EXPECT_EQ(gerade, 4);
  EXPECT_EQ(n, 4 + 4 * 11);  // a side's two halves are one line
  EXPECT_LE(Summe(l) / S, k.u + 1e-5);
  EXPECT_GT(Summe(l) / S, k.u - Kuerzung_je_Umlauf(S));
  EXPECT_NEAR(x_max / S, xc + 0.225 + 0.33, 1e-5);
  EXPECT_NEAR(y_min / S, yc - 0.225 - 0.33, 1e-5);
}

// The pieces follow the shape, not the length: a straight segment is one
// line however long, an arc as many chords at the same radius on paper.
TEST_F(Zeichnung, PiecesGrowWithTheShapeNotTheLength) {
  struct Fall {
    double laenge, S;
    int art;
    int stuecke;
  };
  // Half circles of r = laenge / 2 at scale S: r on paper 0.5 cm needs
  // chords of 2 acos(1 - 0.004) = 0.179 rad, pi / 0.179 -> 18.
  const Fall faelle[] = {{0.01, 1.0, SEGMENT_GERADE, 1},  {10.0, 1.0, SEGMENT_GERADE, 1},
                         {1.0, 1.0, SEGMENT_BOGEN, 18},   {10.0, 0.1, SEGMENT_BOGEN, 18},
                         {0.1, 10.0, SEGMENT_BOGEN, 18},  {10.0, 1.0, SEGMENT_ENTFAELLT, 0}};
  for (const Fall& f : faelle) {
    const int art = f.art;
    const Punkt2 a{0.0, 0.0}, e{f.laenge, 0.0}, m{0.5 * f.laenge, 0.0};
    int n = -1;
    const std::string t = Dokument([&](FILE* d) {
      Begin_Showgrafic(d, -20.0, -20.0, 20.0, 20.0, f.S, 0.0, nullptr);
      n = Draw_Rundschnitt_Kette(1, &art, &e, &a, &m, 0, nullptr, nullptr, 0.0, 0.0, 0);
    });
    EXPECT_EQ(n, f.stuecke) << f.laenge << " " << f.art;
    EXPECT_EQ(static_cast<int>(Linien(t).size()), f.stuecke);
  }
}

// An opening in front of the column: the chain leaves a gap where its
// pieces end in the shadow, so that the drawn length is the effective u.
TEST_F(Zeichnung, OpeningLeavesAGap) {
  g.anzahl_aussparungen = 1;
  g.aussparung_art[0] = 1;
  g.aussparung_x[0] = 0.60;
  g.aussparung_y[0] = 0.0;
  g.aussparung_a[0] = 0.20;
  g.aussparung_b[0] = 0.20;
  Rechnen();
  const Rundschnitt& k = E().krit;
  ASSERT_LT(k.u, k.u_ohne_aussparungen - 0.05);
  int n = 0;
  const double S = 2.0;
  const std::vector<Linie> l = Kette(k, 1, S, 1.25, 1.25, &n);
  // The perimeter walks in 1 cm steps, the drawing ends exactly at the
  // shadow rays: both lengths agree within a step at each end of the gap.
  EXPECT_NEAR(Summe(l) / S, k.u, 0.02);
  // No piece ends on the +x axis behind the opening, and no piece crosses
  // a shadow ray: every drawn point lies outside the shadow.
  for (const Linie& a : l) {
    EXPECT_FALSE(std::fabs(a.y2 / S - 1.25) < 0.01 && a.x2 / S > 1.25) << a.x2 << " " << a.y2;
    for (double t : {0.25, 0.5, 0.75}) {
      const double x = (a.x1 + t * (a.x2 - a.x1)) / S - 1.25, y = (a.y1 + t * (a.y2 - a.y1)) / S - 1.25;
      EXPECT_FALSE(Ist_Beschattet(Calc_Polarwinkel(x, y), k.aussparung_anfang[0], k.aussparung_ende[0])) << x << " " << y;
    }
  }
}

// A shadow across the +x axis (start angle above the end angle): gaps at
// both ends of the angle range, the rest drawn.
TEST_F(Zeichnung, ShadowAcrossThePositiveXAxis) {
  Rechnen();
  Rundschnitt k = E().krit;
  k.aussparung_anfang[0] = 2.0 * PI - 0.2;
  k.aussparung_ende[0] = 0.2;
  int n = 0;
  const std::vector<Linie> l = Kette(k, 1, 1.0, 0.0, 0.0, &n);
  for (const Linie& a : l) {
    const double w = std::atan2(a.y2, a.x2);
    EXPECT_FALSE(std::fabs(w) < 0.2 - 1e-3) << w;
  }
  // About 0.4 rad of 2 pi less than the whole perimeter is missing.
  EXPECT_LT(Summe(l), k.u - 0.1);
  EXPECT_GT(Summe(l), k.u - 0.5);
}

// Mirrored chains (the wall of a strip footing) run the other way in x.
TEST_F(Zeichnung, MirroredChain) {
  Rechnen();
  const Rundschnitt& k = E().krit;
  const std::string t = Dokument([&](FILE* f) {
    Begin_Showgrafic(f, -5.0, -5.0, 5.0, 5.0, 1.0, 0.0, nullptr);
    Draw_Rundschnitt_Kette(k.n, k.art.data(), k.anfang.data(), k.ende.data(), k.mitte.data(), 0, nullptr, nullptr,
                           1.0, 0.0, 1);
  });
  const std::vector<Linie> l = Linien(t);
  ASSERT_FALSE(l.empty());
  // The first segment runs from (p, q + r) towards (0, q + r): mirrored from
  // x = 1 - 0.225 towards x = 1.
  EXPECT_NEAR(l.front().x1, 1.0 - 0.225, 1e-6);
  EXPECT_GT(l.front().x2, l.front().x1);
}

// Plain mode: title, outlines and the critical perimeter only; the full mode
// adds the legend samples and the rows and outer perimeter.
TEST_F(Zeichnung, PlainAndFullMode) {
  Rechnen();
  ASSERT_EQ(E().fall, FALL_DURCHSTANZBEWEHRUNG);
  const std::string eins = Dokument([&](FILE* f) { Draw_Durchstanz_Nachweisschnitte(f, &g, &p, &E(), 1); });
  const std::string null = Dokument([&](FILE* f) { Draw_Durchstanz_Nachweisschnitte(f, &g, &p, &E(), 0); });
  EXPECT_NE(eins.find("«Nachweisschnitt»"), std::string::npos);
  EXPECT_EQ(eins.find("Kritischer Rundschnitt"), std::string::npos);
  EXPECT_NE(null.find("«Nachweisschnitte»"), std::string::npos);
  EXPECT_NE(null.find("«Nachweisschn. der Bew.Reihen»"), std::string::npos);
  EXPECT_NE(null.find("«Äußerer Rundschnitt»"), std::string::npos);
  // The plain drawing: 4 slab edges, 4 column edges and the critical
  // perimeter in pieces; the full one adds the rows, the outer perimeter
  // and 3 legend samples.  Each perimeter turns once: its chords fall short
  // of its arcs by at most Kuerzung_je_Umlauf.
  const double S = 2.0;
  const std::vector<Linie> l1 = Linien(eins), l0 = Linien(null);
  double rows = 0.0;
  for (int i = 0; i < E().reihen; ++i) rows += E().reihe[i].u;
  const double soll1 = 4.0 * 2.5 + 4.0 * 0.45 + E().krit.u;
  const double soll0 = soll1 + rows + E().aussen.u + 3.0 * 0.3;
  EXPECT_LE(Summe(l1) / S, soll1 + 1e-5);
  EXPECT_GT(Summe(l1) / S, soll1 - Kuerzung_je_Umlauf(S));
  EXPECT_LE(Summe(l0) / S, soll0 + 1e-5);
  EXPECT_GT(Summe(l0) / S, soll0 - (2 + E().reihen) * Kuerzung_je_Umlauf(S));
  EXPECT_EQ(eins.substr(eins.size() - 4), " -1\n");
}

// Slab edges: interior columns a dashed box all round; a corner column the
// bottom and left edges solid and the column moved to its edge distances.
TEST_F(Zeichnung, CornerColumnSolidEdges) {
  g.lage[0] = LAGE_ECKE;
  g.randabstand_x[0] = 0.20;
  g.randabstand_y[0] = 0.10;
  l.V_Ed[0] = 200.0;
  Rechnen();
  const std::string t = Dokument([&](FILE* f) { Draw_Durchstanz_Nachweisschnitte(f, &g, &p, &E(), 1); });
  // The line patterns before the four slab edges: bottom initial, right and
  // top dashed, then solid for the left edge.
  const size_t b = t.find(" 1  0.000000 0.000000 5.000000 0.000000");
  ASSERT_NE(b, std::string::npos);
  const size_t links = t.find(" 1  0.000000 5.000000 0.000000 0.000000");
  ASSERT_NE(links, std::string::npos);
  const std::string vor_links = t.substr(b, links - b);
  EXPECT_NE(vor_links.rfind(" 38 0   0"), std::string::npos);
  EXPECT_EQ(t.substr(0, b).find(" 38 2 0.1 0.1 0"), std::string::npos);
  // Column centre (0.225 + 0.20, 0.225 + 0.10) m: its left edge at x = 0.20 m.
  EXPECT_NE(t.find(" 1  0.400000 0.200000 0.400000 1.100000"), std::string::npos);
  const std::string innen = [&] {
    g.lage[0] = LAGE_INNEN;
    Rechnen();
    return Dokument([&](FILE* f) { Draw_Durchstanz_Nachweisschnitte(f, &g, &p, &E(), 1); });
  }();
  const size_t b2 = innen.find(" 1  0.000000 0.000000 5.000000 0.000000");
  ASSERT_NE(b2, std::string::npos);
  EXPECT_NE(innen.substr(0, b2).find(" 38 2 0.1 0.1 0"), std::string::npos);
}

// While a plot file is open every drawn piece is one line entity there too.
TEST_F(Zeichnung, PlotFileGetsOneLinePerPiece) {
  Rechnen();
  const Rundschnitt& k = E().krit;
  FILE* plot = std::tmpfile();
  ASSERT_NE(plot, nullptr);
  int n = 0;
  const std::string t = Dokument([&](FILE* f) {
    Begin_Showgrafic(f, 0.0, 0.0, 2.5, 2.5, 2.0, 0.0, nullptr);
    grafik.plot.stream = plot;
    n = Draw_Rundschnitt_Kette(k.n, k.art.data(), k.anfang.data(), k.ende.data(), k.mitte.data(), 0, nullptr, nullptr,
                               1.25, 1.25, 0);
    grafik.plot.stream = nullptr;
  });
  std::rewind(plot);
  int linien = 0;
  char zeile[256];
  while (std::fgets(zeile, sizeof zeile, plot))
    if (std::strncmp(zeile, "-line ", 6) == 0) ++linien;
  std::fclose(plot);
  EXPECT_EQ(linien, n);
  EXPECT_EQ(static_cast<int>(Linien(t).size()), n);
}
