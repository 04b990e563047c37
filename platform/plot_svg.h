// Plot files ("orvi-Zeichnix (1.0)A") drawn as SVG.
//
// One SVG unit is one millimetre of paper: a point (x, y) of the file (in
// drawing units) lies at x * s + ox, y * s + oy with the scale s = 100 / N
// of the coordinate row "1:N" and its shift (ox, oy); y grows upwards on
// paper, so the SVG y is the paper height minus that value.
#pragma once

#include <string>

namespace orvi {

// Draws the text of a plot file into svg (a complete SVG document).
// Returns 0, or -1 with a message when the text is no plot file.
int Render_Plot_Svg(const std::string& plotFile, std::string& svg, std::string& message);

}  // namespace orvi
