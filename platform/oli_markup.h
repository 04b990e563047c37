// The mark-up of output documents as the viewer reads it: command lines,
// tables, in-line escapes, and the renderings into HTML and plain text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/svg_grafik.h"

namespace orvi {

// A text split into its lines (line feeds; a carriage return before one is
// dropped).
std::vector<std::string> Text_Lines(const std::string& text);

// The command word of a line ("SHOWTABLE" for "#SHOWTABLE"), "" for text.
std::string Command_Word(const std::string& line);

// A text without its in-line escapes (0xCE + code; "\316{...}" groups).
std::string Strip_Escapes(const std::string& text);

// One run of a line in one style: 0 regular, else the escape code
// ('b' bold, '\\' subscript, '/' superscript, '_' underline, 'u' emphasis,
// 'S' small, 'T' Greek index, 'H' marked heading, 's' reference).
struct StyledRun {
    char style = 0;
    std::string text;
};
std::vector<StyledRun> Split_Styles(const std::string& line);

struct OliTable {
    int counts[3] = {0, 0, 0};
    std::vector<std::string> header;  // title, heading and note lines
    std::vector<double> tabs;         // tab positions in cm
    bool hasLayout = false;
    std::vector<std::string> body;
};
// The lines between "#SHOWTABLE" and "#END_OF_TEXT".
OliTable Parse_Table(std::vector<std::string> lines);

// Reads an included document by its path line (nullptr result: missing).
using IncludeReader = std::function<bool(const std::string& path, std::string& text)>;

// What the margins of every printed page carry besides the position and
// the page count: the program that computed the document with its version
// ("drevo 1.0.0") and the date of that compute ("12.03.2025"), UTF-8; an
// empty text leaves its place empty.
struct PageHead {
    std::string program;
    std::string date;
};

// A whole document as a self-contained UTF-8 HTML page.
// Symbol files (pictograms) come from the reader; without one every
// picture is a labelled box.  Printed (on paper or to PDF), each page
// carries in its margins the position (the document's first heading, else
// the title), "Seite x von y" and the head's program and date; a
// "#NEWPAGE" starts a printed page.
std::string Render_Document_Html(const std::string& document, const std::string& title,
                                 const IncludeReader& include, const SymbolReader& symbols = nullptr,
                                 const PageHead& head = PageHead());
// The same written into `html` (what it held is replaced, the room it has
// is kept).
void Render_Document_Html(std::string& html, const std::string& document, const std::string& title,
                          const IncludeReader& include, const SymbolReader& symbols = nullptr,
                          const PageHead& head = PageHead());
// A whole document as plain text (code page 850 bytes as they are); a
// graphic block shows its heading lines and a note in place of the drawing.
std::string Render_Document_Text(const std::string& document, const IncludeReader& include,
                                 const SymbolReader& symbols = nullptr);

}  // namespace orvi
