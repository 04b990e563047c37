// Graphic blocks of output documents ("#SHOWGRAFIC", "#STRIPEGRAFIC",
// "#SHOWXYPLOT") drawn as inline SVG.
//
// One output unit is one centimetre of paper. The window line of the block
// gives the corners: x1 lies at the left edge, x2 at the right, y1 at the
// bottom and y2 at the top, so a window with y1 > y2 shows a mirrored block
// (y growing downwards) and one with x1 > x2 a block with x growing to the
// left. Texts are never mirrored; their direction follows the window.
#pragma once

#include <string>
#include <vector>

namespace orvi {

struct GrafikSvg {
    bool ok = false;                    // false: no drawable window (see message)
    std::string message;                // why the block cannot be drawn
    std::vector<std::string> headings;  // the non-empty heading lines (bytes as written)
    std::string svg;                    // the <svg> element
};

// Draws the lines of a block that follow its command line (up to the line
// " -1" or the end of the lines).
GrafikSvg Render_Grafik_Svg(const std::vector<std::string>& lines);

// Output-font bytes as text for XML: the viewer's byte-to-character table,
// with &, <, >, " and ' escaped and control bytes shown as U+FFFD.
std::string Svg_Text(const std::string& bytes);

// The colour ("#rrggbb") of a pen of the viewer palette.
std::string Svg_Pen_Colour(int pen);

// A number for an SVG attribute (shortest form, no "-0").
std::string Svg_Number(double v);

}  // namespace orvi
