// Graphic blocks and plot files drawn as SVG: elements and coordinates,
// mirrored and rotated blocks, the plot-file tool, well-formed XML and the
// drawing in a real browser.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/oli_markup.h"
#include "platform/plot_svg.h"
#include "platform/svg_grafik.h"

namespace {

std::vector<std::string> Block_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

// A block without headings in the window (x1, x2, y1, y2).
orvi::GrafikSvg Draw(const std::string& window, const std::string& commands) {
    return orvi::Render_Grafik_Svg(Block_Lines(" 0 0 0\n 0 0 0\n-1\n" + window + "\n" + commands + " -1\n"));
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::string Temp_Dir() {
    char tmpl[] = "/tmp/svgtestXXXXXX";
    const char* d = mkdtemp(tmpl);
    return d ? d : "/tmp";
}

bool Xml_Well_Formed(const std::string& path) {
    std::string cmd = "xmllint --noout '" + path + "' 2>&1";
    return std::system(cmd.c_str()) == 0;
}

TEST(SvgBlock, SmallBlockGivesItsElementsAtTheirCoordinates) {
    // Window 10 x 5 cm, y upwards: SVG y = 5 - y.
    orvi::GrafikSvg g = Draw("0.000000 10.000000 0.000000 5.000000",
                             " 1  1.000000 1.000000 9.000000 1.000000\n"
                             " 2 2.000000 3.000000 \xAE" "A&B <\x84>\xAF\n"
                             " 20  55\n"
                             " 18 3 1.000000 1.000000 3.000000 1.000000 2.000000 2.000000 \n"
                             " 24  6 1 9 4\n");
    ASSERT_TRUE(g.ok) << g.message;
    const std::string& s = g.svg;
    EXPECT_TRUE(Has(s, "width=\"10cm\" height=\"5cm\" viewBox=\"0 0 10 5\"")) << s;
    EXPECT_TRUE(Has(s, "<line x1=\"1\" y1=\"4\" x2=\"9\" y2=\"4\" stroke=\"#000000\"")) << s;
    // Standard text placement: start at the baseline, text height 0.25.
    EXPECT_TRUE(Has(s, "<text x=\"2\" y=\"2\" font-size=\"0.357143\" fill=\"#000000\">A&amp;B &lt;\xC3\xA4&gt;</text>"))
        << s;
    EXPECT_TRUE(Has(s, "<polygon points=\"1,4 3,4 2,3\" fill=\"#ff0000\"/>")) << s;
    EXPECT_TRUE(Has(s, "<rect x=\"6\" y=\"1\" width=\"3\" height=\"3\" fill=\"#ff0000\"/>")) << s;
}

TEST(SvgBlock, WindowOrderMirrorsAndTextsFollowTheDirection) {
    struct Case {
        const char* window;
        const char* point;  // where (1, 1) lands
        const char* turn;   // a text along 30 degrees
    };
    const Case cases[] = {
        {"0 10 0 5", "x=\"1\" y=\"4\"", "rotate(-30 1 4)"},
        {"0 10 5 0", "x=\"1\" y=\"1\"", "rotate(30 1 1)"},     // mirrored block: y downwards
        {"10 0 0 5", "x=\"9\" y=\"4\"", "rotate(-150 9 4)"},   // x growing to the left
        {"-2 8 -1 4", "x=\"3\" y=\"3\"", "rotate(-30 3 3)"},  // bounding box of a rotated block
    };
    for (const Case& c : cases) {
        orvi::GrafikSvg g = Draw(c.window, " 14 30.000000 0\n 3 1 1 \xAET\xAF\n");
        ASSERT_TRUE(g.ok) << c.window;
        EXPECT_TRUE(Has(g.svg, std::string("<text ") + c.point)) << c.window << "\n" << g.svg;
        EXPECT_TRUE(Has(g.svg, c.turn)) << c.window << "\n" << g.svg;
        // The upright text of code 2 is never turned.
        orvi::GrafikSvg plain = Draw(c.window, " 14 30.000000 0\n 2 1 1 \xAET\xAF\n");
        EXPECT_FALSE(Has(plain.svg, "rotate")) << c.window;
    }
}

TEST(SvgBlock, AlignmentWordsPlaceTheText) {
    struct Case {
        int word;
        const char* attrs;
    };
    const Case cases[] = {
        {201, "fill=\"#000000\" dominant-baseline=\"hanging\">"},
        {202, "text-anchor=\"middle\" dominant-baseline=\"hanging\">"},
        {210, "text-anchor=\"middle\" dominant-baseline=\"central\">"},
        {212, "text-anchor=\"end\" dominant-baseline=\"central\">"},
        {225, "fill=\"#000000\">"},
        {228, "text-anchor=\"end\">"},
        {466, "text-anchor=\"middle\" dominant-baseline=\"central\" transform=\"rotate(-90 5 2.5)\">"},
    };
    for (const Case& c : cases) {
        orvi::GrafikSvg g =
            Draw("0 10 0 5", " 9 5 2.5 5 2.5 " + std::to_string(c.word) + " \xAEW\xAF\n");
        EXPECT_TRUE(Has(g.svg, c.attrs)) << c.word << "\n" << g.svg;
    }
}

TEST(SvgBlock, PensPatternsHeightsAndTheirSaveAndRestore) {
    orvi::GrafikSvg g = Draw("0 10 0 5",
                             " 20  55\n 38 4 0.28 0.05 0.04 0.05 0\n 13 0.7\n 6 0.05\n"
                             " 30\n 20  0\n 38 0   0\n 13 0.35\n"
                             " 1  0 0 1 1\n 2 0 0 \xAE" "a\xAF\n"
                             " 31\n"
                             " 1  0 0 2 2\n 2 0 0 \xAE" "b\xAF\n"
                             " 31\n 30 \n 31\n"  // an unmatched restore changes nothing
                             " 1  0 0 3 3\n");
    const std::string& s = g.svg;
    EXPECT_TRUE(Has(s, "x2=\"1\" y2=\"4\" stroke=\"#000000\" stroke-width=\"0.05\"/>")) << s;
    EXPECT_TRUE(Has(s, "font-size=\"0.5\" fill=\"#000000\">a<")) << s;
    const std::string dashed = "stroke=\"#ff0000\" stroke-width=\"0.05\" stroke-dasharray=\"0.28 0.05 0.04 0.05\"/>";
    EXPECT_TRUE(Has(s, "x2=\"2\" y2=\"3\" " + dashed)) << s;
    EXPECT_TRUE(Has(s, "font-size=\"1\" fill=\"#ff0000\">b<")) << s;
    EXPECT_TRUE(Has(s, "x2=\"3\" y2=\"2\" " + dashed)) << s;
}

// What the writers print as one thing is drawn as one: a text printed
// again 0.01 cm beside itself (the bold of the plotter) is one thicker
// text, the hole of a filled frame shows the paper, the text classes size
// their texts, light pens draw dark lines, and a symbol stays inside the
// block it fits.
TEST(SvgBlock, PrintedOverTextsFramesClassesAndLightPens) {
    struct Fall {
        const char* name;
        const char* commands;
        std::vector<const char*> has, hasnt;
        int texts;
    };
    const Fall faelle[] = {
        {"bold text", " 2 1 1 \xAEMa\xE1stab\xAF\n 2 1.01 1 \xAEMa\xE1stab\xAF\n 2 1 1.01 \xAEMa\xE1stab\xAF\n"
                      " 2 1.01 1.01 \xAEMa\xE1stab\xAF\n",
         {"<text stroke=\"#000000\" stroke-width=\"0.012\" x=\"1\" y=\"4\""}, {"x=\"1.01\""}, 1},
        // a heading's copies 0.01 apart each, 0.03 from the first
        {"bold chain", " 2 0 1 \xAE""3.\xAF\n 2 0.28 1 \xAE""2.\xAF\n 2 0.01 1 \xAE""3.\xAF\n 2 0.29 1 \xAE""2.\xAF\n"
                       " 2 0.02 1 \xAE""3.\xAF\n 2 0.3 1 \xAE""2.\xAF\n 2 0.03 1 \xAE""3.\xAF\n 2 0.31 1 \xAE""2.\xAF\n",
         {"x=\"0.28\" y=\"4\""}, {"x=\"0.01\"", "x=\"0.31\""}, 2},
        // the same text further away, or in another size, is a text of its own
        {"two texts", " 2 1 1 \xAE" "a\xAF\n 2 1.2 1 \xAE" "a\xAF\n 13 0.5\n 2 1 1 \xAE" "a\xAF\n", {}, {"stroke="}, 3},
        {"frame hole", " 20  59\n 24  1 1 9 4\n 20  0\n 24  3 2 5 3\n 24  6 0.5 7 0.7\n",
         {"<rect x=\"3\" y=\"2\" width=\"2\" height=\"1\" fill=\"#ffffff\"/>",
          "<rect x=\"6\" y=\"4.3\" width=\"1\" height=\"0.2\" fill=\"#000000\"/>"},
         {},
         0},
        // pen 0 fills a hole or a bubble with the paper; a polygon of
        // another pen keeps its colour
        {"pen 0 polygon", " 20  0\n 18 3 0 0 1 0 1 1 \n 20  64\n 18 3 2 0 3 0 3 1 \n",
         {"<polygon points=\"0,5 1,5 1,4\" fill=\"#ffffff\"/>", "<polygon points=\"2,5 3,5 3,4\" fill=\"#000000\"/>"},
         {},
         0},
        {"text classes", " 7 9\n 2 0 0 \xAE" "a\xAF\n 7 4\n 2 1 0 \xAE" "b\xAF\n 7 7\n 2 2 0 \xAE" "c\xAF\n 13 0.35\n 7 2\n"
                         " 2 3 0 \xAE" "d\xAF\n",
         {"font-size=\"0.214286\" fill=\"#000000\">a<", "font-size=\"0.285714\" fill=\"#000000\">b<",
          "font-size=\"0.357143\" fill=\"#000000\">c<", "font-size=\"0.5\" fill=\"#000000\">d<"},
         {},
         4},
        {"light pens", " 20  11\n 1  0 0 1 1\n 2 0 0 \xAE" "a\xAF\n 18 3 0 0 1 0 1 1 \n 20  14\n 1  0 0 2 2\n",
         {"stroke=\"#006c8c\"", "fill=\"#006c8c\">a<", "fill=\"#55ffff\"/>", "stroke=\"#7a6400\""},
         {"stroke=\"#55ffff\"", "stroke=\"#ffff55\""},
         1},
    };
    for (const Fall& f : faelle) {
        orvi::GrafikSvg g = Draw("0 10 0 5", f.commands);
        ASSERT_TRUE(g.ok) << f.name;
        for (const char* h : f.has) EXPECT_TRUE(Has(g.svg, h)) << f.name << ": " << h << "\n" << g.svg;
        for (const char* h : f.hasnt) EXPECT_FALSE(Has(g.svg, h)) << f.name << ": " << h << "\n" << g.svg;
        size_t n = 0;
        for (size_t p = g.svg.find("<text"); p != std::string::npos; p = g.svg.find("<text", p + 1)) ++n;
        EXPECT_EQ(n, static_cast<size_t>(f.texts)) << f.name << "\n" << g.svg;
    }
    // A symbol of the block's size placed by its size (" 27 0 1.0", as the
    // footing documents write it) stands in the block, not 2 cm below it;
    // one at its top edge stays where it is.
    const orvi::SymbolReader lesen = [](const std::string&, std::string& t) {
        t = "#ORVISYMBOL\n0 3.00 0 3.00\n 1  0 0 3 3\n -1\n";
        return true;
    };
    const auto block = [&](const char* punkt) {
        return orvi::Render_Grafik_Svg(
                   Block_Lines(std::string(" 0 0 0\n 0 0 0\n-1\n0 3.0 0 3.0\n 27 ") + punkt + " %FONT%\\S.ocm\n -1\n"),
                   lesen)
            .svg;
    };
    EXPECT_TRUE(Has(block("0 1.0"), "<svg class=\"symbol\" data-file=\"S.ocm\" x=\"0\" y=\"0\"")) << block("0 1.0");
    EXPECT_TRUE(Has(block("0 3.0"), "<svg class=\"symbol\" data-file=\"S.ocm\" x=\"0\" y=\"0\"")) << block("0 3.0");
    // The arrowhead of a pictogram, filled in pen 0, stays black.
    const orvi::SymbolReader pfeil = [](const std::string&, std::string& t) {
        t = "#ORVISYMBOL\n0 3.00 0 3.00\n 20  0\n 18 3 0 0 1 0 1 1 \n -1\n";
        return true;
    };
    const std::string mit_pfeil =
        orvi::Render_Grafik_Svg(Block_Lines(" 0 0 0\n 0 0 0\n-1\n0 3.0 0 3.0\n 27 0 3.0 %FONT%\\P.ocm\n -1\n"), pfeil).svg;
    EXPECT_TRUE(Has(mit_pfeil, "fill=\"#000000\"/>")) << mit_pfeil;
    EXPECT_FALSE(Has(mit_pfeil, "#ffffff")) << mit_pfeil;
}

// Numbers of the SVG: the shortest form of six significant digits, as
// printf's "%.6g" writes them, at every magnitude and halfway point.
TEST(SvgBlock, NumbersAsPrintfWritesThem) {
    const double werte[] = {0.0,      -0.0,      1.0,         -1.0,        0.5,        12.5,       1234.5,
                            2.650000, 0.1 + 0.2, 0.00012345,  0.000123455, 9.99999e-5, 1e-4,      999999.4,
                            999999.5, 1e6,       -123456.75,  3.0285405,   1.971459,   0.00999995, 5.555555e-3,
                            1e-300,   1e300,     123456789.0, 0.333333333, 2.0 / 3.0,  -4.675};
    for (double v : werte) {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", v + 0.0);
        EXPECT_EQ(orvi::Svg_Number(v), std::string(b) == "-0" ? "0" : b) << v;
    }
    for (int k = -20000; k <= 20000; ++k) {
        char b[32];
        const double v = k * 0.001234567;
        std::snprintf(b, sizeof b, "%.6g", v + 0.0);
        ASSERT_EQ(orvi::Svg_Number(v), std::string(b) == "-0" ? "0" : b) << v;
    }
}

TEST(SvgBlock, PolygonPairsOnLinesOfTheirOwnAndSymbolFiles) {
    orvi::GrafikSvg g = Draw("0 10 0 5",
                             " 18 3\n 1.0 1.0\n 3.0 1.0\n 2.0 2.0\n"
                             " 27 4.0 2.0 %FONT%\\PFEIL<1>.SYM\n");
    EXPECT_TRUE(Has(g.svg, "<polygon points=\"1,4 3,4 2,3\"")) << g.svg;
    EXPECT_TRUE(Has(g.svg, "<g class=\"symbol missing\"><rect x=\"4\" y=\"2.5\"")) << g.svg;
    EXPECT_TRUE(Has(g.svg, ">PFEIL&lt;1&gt;.SYM</text>")) << g.svg;
}

// Command 45 of the temperature profile: a triangle in the colour of its
// mean temperature, rounded down to the level step.
TEST(SvgBlock, TemperatureTrianglesTakeTheColourOfTheirBand) {
    // (100 + 650 + 250) / 3 = 333 °C: the 300 °C band
    const orvi::GrafikSvg g = Draw("0 10 0 10", "45 1.00 1.00 100 5.00 1.00 650 1.00 5.00 250 100\n");
    ASSERT_TRUE(g.ok) << g.message;
    EXPECT_TRUE(Has(g.svg, "<polygon class=\"temperatur\" points=\"1,9 5,9 1,5\" fill=\"#fecc5c\" stroke=\"#fecc5c\" stroke-width=\"0.01\"/>")) << g.svg;
    EXPECT_EQ(orvi::Svg_Temperature_Colour(0.0, 100.0), "#ffffcc");
    EXPECT_EQ(orvi::Svg_Temperature_Colour(1199.0, 100.0), orvi::Svg_Temperature_Colour(1100.0, 0.0));
    EXPECT_EQ(orvi::Svg_Temperature_Colour(5000.0, 100.0), "#800026");
    EXPECT_EQ(orvi::Svg_Temperature_Colour(650.0, 100.0), orvi::Svg_Temperature_Colour(600.0, 0.0));
    // too few numbers: nothing drawn
    EXPECT_FALSE(Has(Draw("0 10 0 10", "45 1 1 100 5 1 650\n").svg, "temperatur"));
}

TEST(SvgBlock, DamagedBlocksAreNotDrawnOrDropTheirBadCommand) {
    EXPECT_FALSE(orvi::Render_Grafik_Svg(Block_Lines(" 1 0 0\n")).ok);
    EXPECT_FALSE(orvi::Render_Grafik_Svg(Block_Lines(" 0 0 0\n 0 0 0\n-1\n")).ok);
    EXPECT_FALSE(Draw("0 10 3 3", "").ok);  // no area
    EXPECT_FALSE(Draw("0 1e9 0 5", "").ok);
    orvi::GrafikSvg g = Draw("0 10 0 5",
                             " 18 3 1 1 2 2\n"         // too few pairs
                             " 3 4\n"                  // (not read on: the pairs began on the line)
                             " 18 2000000000 1 1\n"    // count out of range
                             " 18 -3 1 1\n"
                             " 1  1 2\n"               // short line
                             " 2 1 1 \xAE" "ab\x01\n"  // text without its end, a control byte
                             "garbage\n");
    ASSERT_TRUE(g.ok);
    EXPECT_FALSE(Has(g.svg, "<polygon"));
    EXPECT_FALSE(Has(g.svg, "<line"));
    EXPECT_TRUE(Has(g.svg, ">ab\xEF\xBF\xBD</text>")) << g.svg;
}

// A pictogram of the font folder whose numbers are not finite or too large
// for the counts and codes they give: the command is dropped, never drawn
// from beyond its numbers ("-nan" as the polygon count once read past them).
TEST(SvgBlock, NotFiniteAndHugeNumbersOfAPictogramDropTheirCommand) {
    const char* const faelle[] = {
        " 18 -nan 0.800 1.000 0.689 1.047 0.689 0.953\n",
        " 18 nan\n 1 1\n 2 2\n",
        " 18 inf 0.8 1.0 0.6 1.0\n",
        " 18 1e300 0.8 1.0 0.6 1.0\n",
        " 9 0.8 1.1 0.8 1.1 1e300 \xAE" "M\xAF\n",
        " 20 -1e300\n 1 0.1 1.0 0.8 inf\n",
        " nan 0.1 1.0 0.8 1.0\n",
        " 1e300 0.1 1.0 0.8 1.0\n",
    };
    for (const char* befehle : faelle) {
        SCOPED_TRACE(befehle);
        const std::string datei = std::string("#ORVISYMBOL\n0 0.90 0 1.20\n") + befehle + " -1\n";
        const orvi::SymbolReader symbole = [&](const std::string&, std::string& t) {
            t = datei;
            return true;
        };
        const orvi::GrafikSvg g = orvi::Render_Grafik_Svg(
            Block_Lines(" 0 0 0\n 0 0 0\n-1\n0 10 0 10\n 27 1 1 %FONT%\\ZRVkoord.OCM\n -1\n"), symbole);
        ASSERT_TRUE(g.ok) << g.message;
        EXPECT_TRUE(Has(g.svg, "data-file=\"ZRVkoord.OCM\"")) << g.svg;
        EXPECT_FALSE(Has(g.svg, "<polygon")) << g.svg;
        EXPECT_FALSE(Has(g.svg, "<line")) << g.svg;
        EXPECT_FALSE(Has(g.svg, "nan")) << g.svg;
        EXPECT_FALSE(Has(g.svg, "inf")) << g.svg;
    }
}

std::string Golden(const char* name) {
    std::string bytes;
    orvi::Read_Whole_File(std::string(DREVO_SOURCE_DIR) + "/graphics/tests/golden/" + name, bytes);
    return bytes;
}

TEST(SvgDocument, GoldenBlockIsDrawnInTheHtmlPage) {
    std::string block = Golden("block_rechteck.txt");
    ASSERT_FALSE(block.empty());
    std::string html = orvi::Render_Document_Html(
        "#NEWPAGE\n#CONTENTS\n POS. 1: Tr\x84ger <A&B>\n#SHOWTABLE\n 1 0 0\n Baustoffe 'x'\n0 0 -1 -1\n"
        "  f\316\\ck\316r = 30 N/mm\316/2\316r \272 < 5 & \211\n#END_OF_TEXT\n" +
            block + "#END_OF_TEXT\n",
        "t<1>", nullptr);
    EXPECT_FALSE(Has(html, "[Grafik]"));
    EXPECT_TRUE(Has(html, "<div class=\"th\">Querschnitt</div>\n<svg ")) << html;
    EXPECT_TRUE(Has(html, "<polygon points=\"1,4 9,4 9,1 1,1\" fill=\"#c8c8c8\"/>")) << html;
    EXPECT_TRUE(Has(html, "<line x1=\"1\" y1=\"4\" x2=\"1\" y2=\"1\"")) << html;
    EXPECT_TRUE(Has(html, "text-anchor=\"middle\" dominant-baseline=\"central\">b/h = 16/6</text>")) << html;

    std::string dir = Temp_Dir();
    ASSERT_TRUE(orvi::Replace_File(dir + "/doc.html", html));
    EXPECT_TRUE(Xml_Well_Formed(dir + "/doc.html")) << html;
    std::filesystem::remove_all(dir);
}

// A plot file of the window (10, 20)-(210, 120) at plot scale 0.5: paper
// 100 x 50 mm, 1:200, shift (-5, -10).
const char* kPlot =
    "orvi-Zeichnix (1.0)A\nSchnitt <1>\n100.000000 50.000000\n0\n\n*TABLES\n"
    "-colors 2\n 1  0 0 194\n 2  255 0 0\n"
    "-pens 2\n 7  0.180000 1\n 14  0.500000 2\n"
    "-linetypes 2\n 0 0 1\n 1 1 0 2.0 1.0\n"
    "-fonts 1\n 4 \xAE 0.35  normal  \xAF 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
    "-coordinates 1\n 0 \xAE" "1:200\xAF 200 0 -5.000000 -10.000000 0 0.0 0.0 0 0.0 0.0\n"
    "*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"
    "-line @1 ( @1 10.000000 20.000000 ) #2 14 1 1 0.0\n-point @2 210.000000 120.000000\n"
    "-area / 0 8\n"
    " 4 0 ( @2 ( @3 30.000000 40.000000 ) #4 7 0 1 0.0 )\n"
    " 0 ( @3 ( @4 30.000000 60.000000 ) #5 7 0 0 0.0 )\n"
    " 0 ( @4 ( @5 70.000000 60.000000 ) #6 7 0 0 0.0 )\n"
    " 0 ( @5 ( @6 70.0000 40.0000 ) #3 7 0 0 0.0 )\n"
    "-text / 1 4 4 2 1 5 110.000000 70.000000 30.000000 1.2 0. 0.\n    \xAE\x84&b\xAF\n"
    "*EOI\n\n";

TEST(SvgPlot, ToolDrawsPlotFileEntities) {
    std::string dir = Temp_Dir();
    ASSERT_TRUE(orvi::Replace_File(dir + "/p.SPF", kPlot));
    std::string cmd = std::string(SPF2SVG_PATH) + " " + dir + "/p.SPF " + dir + "/p.svg";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string svg;
    ASSERT_TRUE(orvi::Read_Whole_File(dir + "/p.svg", svg));
    EXPECT_TRUE(Has(svg, "width=\"100mm\" height=\"50mm\" viewBox=\"0 0 100 50\"")) << svg;
    EXPECT_TRUE(Has(svg, "<title>Schnitt &lt;1&gt;</title>")) << svg;
    EXPECT_TRUE(Has(svg, "<line x1=\"0\" y1=\"50\" x2=\"100\" y2=\"0\" stroke=\"#ff0000\" stroke-width=\"0.5\" "
                         "stroke-dasharray=\"2 1\"/>"))
        << svg;
    // Solid filling 8 is colour 2; the one visible edge is drawn with pen 7.
    EXPECT_TRUE(Has(svg, "<path d=\"M10 40 L10 30 L30 30 L30 40 L10 40 Z \" fill=\"#ff0000\" fill-rule=\"evenodd\"/>"))
        << svg;
    EXPECT_TRUE(Has(svg, "<line x1=\"10\" y1=\"40\" x2=\"10\" y2=\"30\" stroke=\"#0000c2\"")) << svg;
    EXPECT_TRUE(Has(svg, "<text x=\"50\" y=\"25\" font-size=\"5\" text-anchor=\"middle\" "
                         "dominant-baseline=\"central\" transform=\"rotate(-30 50 25)\">\xC3\xA4&amp;b</text>"))
        << svg;
    EXPECT_TRUE(Xml_Well_Formed(dir + "/p.svg"));

    // Errors: a missing file, a file that is no plot file.
    ASSERT_TRUE(orvi::Replace_File(dir + "/x.SPF", "no plot\n"));
    for (const char* in : {"/missing.SPF", "/x.SPF"}) {
        std::string bad = std::string(SPF2SVG_PATH) + " " + dir + in + " " + dir + "/q.svg 2>/dev/null";
        EXPECT_NE(std::system(bad.c_str()), 0) << in;
        EXPECT_FALSE(std::filesystem::exists(dir + "/q.svg")) << in;
    }
    std::filesystem::remove_all(dir);
}

TEST(SvgPlot, AreaWithACircularHoleAndHatching) {
    // Outer square 30..70 x 40..80, a hole of radius 5 about (50, 60);
    // filling 6 = hatching of colour 2.
    std::string plot = std::string(kPlot).substr(0, std::string(kPlot).find("-line @")) +
                       "-area / 1 6\n"
                       " 4 0 ( @9 ( @9 30.000000 40.000000 ) #10 7 0 0 0.0 )\n"
                       " 0 ( @10 ( @10 30.000000 80.000000 ) #11 7 0 0 0.0 )\n"
                       " 0 ( @11 ( @11 70.000000 80.000000 ) #12 7 0 0 0.0 )\n"
                       " 0 ( @12 ( @12 70.000000 40.000000 ) #9 7 0 0 0.0 )\n"
                       " 2 0 ( @13 ( @13 50.000000 65.000000 ) #14 7 0 0 5.000000 )\n"
                       " 0 ( @14 ( @14 50.000000 55.000000 ) #13 7 0 0 5.000000 )\n"
                       "*EOI\n";
    std::string svg, message;
    ASSERT_EQ(orvi::Render_Plot_Svg(plot, svg, message), 0) << message;
    // Paper: x/2 - 5, 50 - (y/2 - 10); the radius 5 is 2.5 mm.
    EXPECT_TRUE(Has(svg, "<path d=\"M10 40 L10 20 L30 20 L30 40 L10 40 Z M20 27.5 A2.5 2.5 0 0 1 20 32.5 "
                         "A2.5 2.5 0 0 1 20 27.5 Z \" fill=\"#ff0000\" fill-opacity=\"0.3\" fill-rule=\"evenodd\"/>"))
        << svg;
    EXPECT_FALSE(Has(svg, "<line"));  // no visible edge
}

TEST(SvgPlot, DamagedPlotFilesGiveAMessage) {
    const char* bad[] = {"", "orvi-Zeichnix (1.0)A\nt\n", "orvi-Zeichnix (1.0)A\nt\n0 50\n",
                         "orvi-Zeichnix (1.0)A\nt\nx y\n"};
    for (const char* text : bad) {
        std::string svg, message;
        EXPECT_EQ(orvi::Render_Plot_Svg(text, svg, message), -1) << text;
        EXPECT_FALSE(message.empty());
    }
    // Truncated entities and huge counts draw what is whole.
    std::string svg, message;
    std::string cut = std::string(kPlot).substr(0, std::string(kPlot).find("-point"));
    cut.replace(cut.find("-pens 2"), 7, "-pens 999999999");
    ASSERT_EQ(orvi::Render_Plot_Svg(cut, svg, message), 0);
    EXPECT_FALSE(Has(svg, "<line"));
}

// ---------------------------------------------------------------------------
// The drawing in a real browser.

struct Image {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

bool Read_Png(const std::string& path, Image& img) {
    png_image p{};
    p.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&p, path.c_str())) return false;
    p.format = PNG_FORMAT_RGB;
    img.width = p.width;
    img.height = p.height;
    img.rgb.resize(PNG_IMAGE_SIZE(p));
    return png_image_finish_read(&p, nullptr, img.rgb.data(), 0, nullptr) != 0;
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    long count = 0;
};

template <class Match>
Box Find(const Image& img, Match match) {
    Box b;
    for (unsigned y = 0; y < img.height; ++y)
        for (unsigned x = 0; x < img.width; ++x) {
            const unsigned char* p = &img.rgb[3 * (y * img.width + x)];
            if (!match(p[0], p[1], p[2])) continue;
            ++b.count;
            b.left = std::min(b.left, static_cast<int>(x));
            b.right = std::max(b.right, static_cast<int>(x));
            b.top = std::min(b.top, static_cast<int>(y));
            b.bottom = std::max(b.bottom, static_cast<int>(y));
        }
    return b;
}

TEST(SvgBrowser, ChromiumShowsTheDrawingsPixels) {
    const char* chromium = "/usr/bin/chromium";
    if (access(chromium, X_OK) != 0) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
    // Block 1 (y upwards): a red polygon (1,1)-(5,3) and a blue rectangle
    // (6,1)-(9,4). Block 2 (mirrored): green at y 1..2 above magenta at 3..4.
    std::string doc =
        "#NEWPAGE\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n"
        " 20  55\n 18 4 1 1 5 1 5 3 1 3 \n 20  1\n 24  6 1 9 4\n -1\n"
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 5 0\n"
        " 20  2\n 24  1 1 4 2\n 20  5\n 24  1 3 4 4\n -1\n#END_OF_TEXT\n";
    std::string dir = Temp_Dir();
    ASSERT_TRUE(orvi::Replace_File(dir + "/doc.html", orvi::Render_Document_Html(doc, "t", nullptr)));
    ASSERT_TRUE(Xml_Well_Formed(dir + "/doc.html"));
    std::string cmd = "HOME='" + dir + "' timeout -k 10 60 " + chromium +
                      " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
                      " --disable-component-update --disable-sync --disable-dev-shm-usage --hide-scrollbars --force-device-scale-factor=1"
                      " --user-data-dir='" + dir + "/profile' --screenshot='" + dir + "/shot.png'"
                      " --window-size=800,600 'file://" + dir + "/doc.html' >'" + dir + "/chromium.log' 2>&1";
    int rc = std::system(cmd.c_str());
    Image img;
    ASSERT_TRUE(Read_Png(dir + "/shot.png", img)) << "chromium exit " << rc;
    ASSERT_EQ(img.width, 800u);

    Box red = Find(img, [](int r, int g, int b) { return r > 200 && g < 50 && b < 50; });
    Box blue = Find(img, [](int r, int g, int b) { return b > 130 && r < 50 && g < 50; });
    Box green = Find(img, [](int r, int g, int b) { return g > 130 && r < 50 && b < 50; });
    Box magenta = Find(img, [](int r, int g, int b) { return r > 130 && b > 130 && g < 50; });
    const double cm = 96 / 2.54;  // CSS pixels per centimetre
    ASSERT_GT(red.count, 0);
    ASSERT_GT(blue.count, 0);
    // The polygon is 4 x 2 cm and nearly all its box is filled.
    EXPECT_NEAR(red.right - red.left + 1, 4 * cm, 3);
    EXPECT_NEAR(red.bottom - red.top + 1, 2 * cm, 3);
    EXPECT_GT(red.count, 0.95 * 4 * cm * 2 * cm);
    // y upwards: both stand on y = 1; the rectangle reaches 1 cm higher.
    EXPECT_NEAR(blue.left - red.right, 1 * cm, 3);
    EXPECT_NEAR(blue.bottom, red.bottom, 2);
    EXPECT_NEAR(red.top - blue.top, 1 * cm, 3);
    // The mirrored block: y downwards.
    ASSERT_GT(green.count, 0);
    ASSERT_GT(magenta.count, 0);
    EXPECT_NEAR(magenta.top - green.top, 2 * cm, 3);
    EXPECT_GT(green.top, red.bottom);
    // The background stays the background.
    const unsigned char* corner = &img.rgb[0];
    EXPECT_EQ(corner[0], corner[1]);
    EXPECT_EQ(corner[1], corner[2]);
    std::filesystem::remove_all(dir);
}

}  // namespace

// The page of a document as chromium shows it in a window 1800 x 300
// pixels wide; false when it could not be taken.
static bool Page_Shot(const std::string& doc, Image& img, std::string& why) {
    const char* chromium = "/usr/bin/chromium";
    std::string dir = Temp_Dir();
    if (!orvi::Replace_File(dir + "/doc.html", orvi::Render_Document_Html(doc, "t", nullptr))) return false;
    std::string cmd = "HOME='" + dir + "' timeout -k 10 60 " + chromium +
                      " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
                      " --disable-component-update --disable-sync --disable-dev-shm-usage --hide-scrollbars --force-device-scale-factor=1"
                      " --user-data-dir='" + dir + "/profile' --screenshot='" + dir + "/shot.png'"
                      " --window-size=1800,300 'file://" + dir + "/doc.html' >'" + dir + "/chromium.log' 2>&1";
    why = "chromium exit " + std::to_string(std::system(cmd.c_str()));
    const bool ok = Read_Png(dir + "/shot.png", img);
    std::filesystem::remove_all(dir);
    return ok;
}

// A page holds its widest table: a table line of 150 characters, far wider
// than the 18 cm of text at the page's size, is set in the smaller text at
// which it fits, and the white of the page lies behind its last character
// (nothing stands on the grey beside the page).
TEST(SvgBrowser, ThePageFitsItsWidestTable) {
    if (access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
    std::string wide(150, 'M');
    wide.back() = 'X';
    std::string doc = "#NEWPAGE\n#SHOWTABLE\n 0 0 0\n1 1 -1 -1 1\n 8.0\n " + wide + "\n#END_OF_TEXT\n";
    Image img;
    std::string why;
    ASSERT_TRUE(Page_Shot(doc, img, why)) << why;
    Box text = Find(img, [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; });
    ASSERT_GT(text.count, 0);
    // One line of about 18 cm (not broken, not shrunk more than it needs).
    EXPECT_LT(text.right - text.left, 18 * 96 / 2.54);
    EXPECT_GT(text.right - text.left, 16 * 96 / 2.54);
    EXPECT_LT(text.bottom - text.top, 15);
    ASSERT_LT(static_cast<unsigned>(text.right + 8), img.width);
    const int y = (text.top + text.bottom) / 2;
    const unsigned char* p = &img.rgb[3 * (y * img.width + text.right + 8)];
    EXPECT_EQ(p[0], 255) << "the text runs beyond the page";
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 255);
}

// Blocks side by side that are together wider than the page stand below one
// another: two columns of 60 characters (12.4 cm each) make two lines of
// one column's width, not one line of 25 cm.
TEST(SvgBrowser, ColumnsTooWideSideBySideStandBelowOneAnother) {
    if (access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
    const std::string spalte = " " + std::string(60, 'M') + "\n";
    std::string doc = "#NEWPAGE\n#OLI_STORE_Y 0\n#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n" + spalte +
                      "#END_OF_TEXT\n#OLI_RESTORE_Y 0\n#OLI_MARGINS 1 9.00 0.00\n#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n" + spalte +
                      "#END_OF_TEXT\n#OLI_YPOS 4 0.00\n";
    Image img;
    std::string why;
    ASSERT_TRUE(Page_Shot(doc, img, why)) << why;
    Box text = Find(img, [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; });
    ASSERT_GT(text.count, 0);
    EXPECT_LT(text.right - text.left, 13 * 96 / 2.54) << "one column wide";
    EXPECT_GT(text.bottom - text.top, 20) << "two lines";
}
