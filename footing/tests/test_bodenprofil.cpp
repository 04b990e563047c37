// The soil profile drawing: its window and scale, the layers down to the
// drawing depth, the level texts, and the groundwater above, between and
// below the levels that matter.
#include "footing/documents/bodenprofil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

Bodenschicht Schicht(const char* name, double dicke)
{
    Bodenschicht s{};
    std::snprintf(s.name, sizeof s.name, "%s", name);
    s.dicke = dicke;
    return s;
}

std::string Zeichne(const std::vector<Bodenschicht>& s, double tw, double t, double d, double T)
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(Draw_Bodenprofil(f, static_cast<int>(s.size()), s.data(), tw, t, d, T, 8.0), 0);
    std::rewind(f);
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

int Anzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

}  // namespace

// t = 1.0, d = 0.8, T = 10.0: s = 8 / 11.5 cm per m, the window 5 cm wide
// (x = -2.5/s .. 2.5/s) from T down to -1.5/s on top; the block from 0.2
// to 1.0.  The ground line carries "±0.00", a layer from 1.5 m "-1.50".
TEST(Bodenprofil, WindowLevelsAndBlock)
{
    const std::string g = Zeichne({Schicht("Sand", 1.5), Schicht("Ton", 2.0)}, 20.0, 1.0, 0.8, 10.0);
    const double s = 8.0 / 11.5;
    // The block is written in cm of paper: x1 x2 y1 y2 = -2.5 2.5 10 s -1.5.
    char fenster[128];
    std::snprintf(fenster, sizeof fenster, "\n-2.500000 2.500000 %f -1.500000\n", 10.0 * s);
    EXPECT_NE(g.find(fenster), std::string::npos) << g;
    if (std::getenv("FM2_DUMP")) std::fputs(g.c_str(), stderr);
    EXPECT_NE(g.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(g.find("Bodenprofil"), std::string::npos);
    EXPECT_NE(g.find("\361" "0.00"), std::string::npos) << g;
    EXPECT_NE(g.find("-1.50"), std::string::npos);
    EXPECT_NE(g.find("-1.00"), std::string::npos);  // base level
    EXPECT_NE(g.find("Sand"), std::string::npos);
    EXPECT_NE(g.find("Ton"), std::string::npos);
    // the footing block: filled rectangle in pen 59 from level 0.2 to 1.0
    char block[96];
    std::snprintf(block, sizeof block, " 20  59\n 24  %f %f %f %f\n", 1.75 * s, 0.2 * s, 3.0 * s, 1.0 * s);
    EXPECT_NE(g.find(block), std::string::npos);
    EXPECT_EQ(g.substr(g.size() - 4), " -1\n");
    // the last layer reaches the drawing depth: its bar ends at 10.0
    char balken[64];
    std::snprintf(balken, sizeof balken, "%f %f\n", 0.5 * s, 10.0 * s);
    EXPECT_NE(g.find(balken), std::string::npos);
}

// Layers whose top lies below T are left out; one layer of 1.0 m with
// T = 6.0 is drawn down to 6.0.
TEST(Bodenprofil, LayersBelowTheDepthAreLeftOut)
{
    std::string g = Zeichne({Schicht("A", 4.0), Schicht("B", 3.0), Schicht("C", 1.0)}, 20.0, 1.0, 0.8, 6.0);
    EXPECT_EQ(g.find("\256C\257"), std::string::npos) << g;
    EXPECT_NE(g.find("\256B\257"), std::string::npos);
    g = Zeichne({Schicht("Kies", 1.0)}, 20.0, 1.0, 0.8, 6.0);
    const double s = 8.0 / 7.5;
    char balken[64];
    std::snprintf(balken, sizeof balken, " 24  0.000000 0.000000 %f %f\n", 0.5 * s, 6.0 * s);
    EXPECT_NE(g.find(balken), std::string::npos) << g;
}

// Groundwater at or below T: no line, no marker; between base and T: line,
// marker and the base marker once; above the base: the base marker again
// after the groundwater line.
TEST(Bodenprofil, GroundwaterAboveBetweenAndBelow)
{
    const std::vector<Bodenschicht> s = {Schicht("Sand", 2.0)};
    struct Fall {
        double tw;
        int linien_gestrichelt, basis;
        const char* text;
    } faelle[] = {
        {10.0, 1, 1, nullptr},   // at T: only the dashed axis of the block
        {12.0, 1, 1, nullptr},
        {4.0, 2, 1, "-4.00"},    // between base (1.0) and T
        {0.5, 2, 2, "-0.50"},    // above the base
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tw);
        const std::string g = Zeichne(s, f.tw, 1.0, 0.8, 10.0);
        EXPECT_EQ(Anzahl(g, " 38 2 0.1 0.1 0"), f.linien_gestrichelt);
        EXPECT_EQ(Anzahl(g, "-1.00"), f.basis) << g;
        if (f.text) { EXPECT_NE(g.find(f.text), std::string::npos); }
    }
}
