// Graphic blocks of output documents ("#SHOWGRAFIC", "#STRIPEGRAFIC",
// "#SHOWXYPLOT") drawn as inline SVG.
//
// One output unit is one centimetre of paper. The window line of the block
// gives the corners: x1 lies at the left edge, x2 at the right, y1 at the
// bottom and y2 at the top, so a window with y1 > y2 shows a mirrored block
// (y growing downwards) and one with x1 > x2 a block with x growing to the
// left. Texts are never mirrored; their direction follows the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvi {

struct GrafikSvg {
    bool ok = false;                    // false: no drawable window (see message)
    std::string message;                // why the block cannot be drawn
    std::vector<std::string> headings;  // the non-empty heading lines (bytes as written)
    std::string svg;                    // the <svg> element
};

// Reads a symbol file of the font folder by its file name ("ZRV_515.OCM");
// false when there is none.
using SymbolReader = std::function<bool(const std::string& fileName, std::string& text)>;

// Draws the lines of a block that follow its command line (up to the line
// " -1" or the end of the lines). The headings are filled also when the
// block has no drawable window. Symbol files (command 27) are drawn from
// what the reader gives; a missing or unreadable one is a labelled box.
GrafikSvg Render_Grafik_Svg(const std::vector<std::string>& lines, const SymbolReader& symbols = nullptr);
// The same with the <svg> element written to the end of `out` (nothing
// when the block has no drawable window); the result's svg stays empty.
GrafikSvg Append_Grafik_Svg(std::string& out, const std::vector<std::string>& lines,
                            const SymbolReader& symbols = nullptr);

// Output-font bytes as text for XML: the viewer's byte-to-character table,
// with &, <, >, " and ' escaped and control bytes shown as U+FFFD.
std::string Svg_Text(const std::string& bytes);
// The same written to the end of out.
void Append_Svg_Text(std::string& out, const char* bytes, size_t size);

// The colour ("#rrggbb") of a pen of the viewer palette (the fill of a
// face in that pen).
std::string Svg_Pen_Colour(int pen);
// The colour of lines and texts in a pen: its palette colour, black for the
// face pens 59 and 19, and a darker shade of the light pens 10, 11, 13 and
// 14, so that no line or text fades on white paper.
std::string Svg_Line_Colour(int pen);

// The fill of a temperature (°C) rounded down to its level step: pale
// yellow at 0 °C over orange and red to dark red at 1200 °C and above.
std::string Svg_Temperature_Colour(double temperatur, double stufe);

// A number for an SVG attribute (shortest form, no "-0").
std::string Svg_Number(double v);
// The same written to the end of out.
void Append_Svg_Number(std::string& out, double v);

}  // namespace orvi
