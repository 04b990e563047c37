// Reading and rendering output documents.
#include "platform/oli_markup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/charset.h"
#include "platform/svg_grafik.h"

namespace orvi {

namespace {

constexpr char kEsc = '\xCE';
constexpr int kMaxIncludeDepth = 8;

bool Parse_Numbers(const std::string& line, std::vector<double>& out) {
    out.clear();
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    std::string w;
    while (in >> w) {
        char* end = nullptr;
        double v = std::strtod(w.c_str(), &end);
        if (!end || *end != '\0') return false;
        out.push_back(v);
    }
    return !out.empty();
}

// "k h -1 -1 [n]"; the comment lines of the footing and punching documents
// close their one-line table with "0 0 0 0", the same line with its two
// column marks 0 instead of -1.  The wide tables of the prestressed
// documents write "k h -1 -1 n 0 0 0 0 0 0 0 w" (w the width class).
bool Is_Layout_Line(const std::string& line, int& tabCount) {
    std::vector<double> v;
    if (!Parse_Numbers(line, v) || v.size() < 4 || (v.size() > 5 && v.size() != 13)) return false;
    for (size_t k = 5; k + 1 < v.size(); ++k)
        if (v[k] != 0) return false;
    for (int k = 0; k < 4; ++k)
        if (v[k] != static_cast<int>(v[k])) return false;
    if ((v[2] != -1 && v[2] != 0) || (v[3] != -1 && v[3] != 0)) return false;
    tabCount = v.size() >= 5 ? static_cast<int>(v[4]) : 0;
    return tabCount >= 0 && tabCount <= 64;
}

// ---------------------------------------------------------------------------
// Blocks of a document

enum class BlockKind { Page, Heading, Table, Text, Grafic };

struct Block {
    BlockKind kind = BlockKind::Text;
    std::vector<std::string> lines;
    OliTable table;
    double margin = 0.0;
    std::string label;  // for graphics: the command that opened it
    int group = 0;      // blocks side by side: the group (0 none) and column
    int column = 0;
};

struct Parser {
    const IncludeReader& include;
    std::vector<Block> blocks;
    double margin = 0.0;
    // A stored height starts a group of blocks side by side; each return to
    // it starts a further column; a new page or an absolute position ends it.
    int groups = 0;
    int group = 0;
    int column = 0;

    void Add(Block b) {
        b.margin = margin;
        b.group = group;
        b.column = column;
        blocks.push_back(b);
    }

    void Text_Line(const std::string& line) {
        const Block* last = blocks.empty() ? nullptr : &blocks.back();
        if (!last || last->kind != BlockKind::Text || last->margin != margin || last->group != group ||
            last->column != column)
            Add(Block{BlockKind::Text, {}, {}, 0.0, "", 0, 0});
        blocks.back().lines.push_back(line);
    }

    void Layout_Line(const std::string& cmd, const std::string& line) {
        std::vector<double> v;
        Parse_Numbers(line.substr(cmd.size() + 1), v);
        if (cmd == "OLI_MARGINS" && v.size() >= 2 && v[1] >= 0 && v[1] < 100) margin = v[1];
        if (cmd == "OLI_STORE_Y") {
            group = ++groups;
            column = 0;
        }
        if (cmd == "OLI_RESTORE_Y" && group != 0) ++column;
        if (cmd == "OLI_YPOS" && !v.empty() && v[0] == 4) group = 0;
    }

    void Parse(const std::string& text, int depth) {
        std::vector<std::string> lines = Text_Lines(text);
        size_t i = 0;
        while (i < lines.size()) {
            const std::string& line = lines[i];
            std::string cmd = Command_Word(line);
            ++i;
            if (cmd.empty()) {
                Text_Line(line);
            } else if (cmd == "NEWPAGE") {
                group = 0;
                Add(Block{BlockKind::Page, {}, {}, 0.0, "", 0, 0});
            } else if (cmd == "CONTENTS") {
                Block b{BlockKind::Heading, {}, {}, 0.0, "", 0, 0};
                if (i < lines.size()) b.lines.push_back(lines[i++]);
                Add(b);
            } else if (cmd == "SHOWTABLE" || cmd == "SHOWTEXT") {
                std::vector<std::string> body;
                while (i < lines.size() && Command_Word(lines[i]) != "END_OF_TEXT" &&
                       !Starts_Block(lines[i]))
                    body.push_back(lines[i++]);
                if (i < lines.size() && Command_Word(lines[i]) == "END_OF_TEXT") ++i;
                Block b{BlockKind::Table, {}, {}, 0.0, cmd, 0, 0};
                if (cmd == "SHOWTABLE")
                    b.table = Parse_Table(body);
                else
                    b.table.body = body;
                Add(b);
            } else if (cmd == "SHOWGRAFIC" || cmd == "STRIPEGRAFIC" || cmd == "SHOWXYPLOT") {
                Block b{BlockKind::Grafic, {}, {}, 0.0, cmd, 0, 0};
                while (i < lines.size() && Command_Word(lines[i]).empty()) b.lines.push_back(lines[i++]);
                Add(b);
            } else if (cmd == "SETFLAGS" || cmd == "LIBMACRO") {
                if (i < lines.size()) ++i;  // its one argument line
            } else if (cmd == "INCLUDE") {
                if (i < lines.size()) {
                    std::string path = lines[i++];
                    std::string sub;
                    if (depth < kMaxIncludeDepth && include && include(path, sub)) Parse(sub, depth + 1);
                }
            } else if (cmd.compare(0, 4, "OLI_") == 0) {
                Layout_Line(cmd, line);
            }
            // Other commands (END_OF_TEXT alone, the other layout lines) show nothing.
        }
    }

    static bool Starts_Block(const std::string& line) {
        std::string c = Command_Word(line);
        // A layout line ("#OLI_...") never belongs to a table's text: it ends
        // a table that was not closed and takes effect.
        return c == "SHOWTABLE" || c == "SHOWTEXT" || c == "NEWPAGE" || c == "CONTENTS" ||
               c == "SHOWGRAFIC" || c == "STRIPEGRAFIC" || c == "SHOWXYPLOT" || c.compare(0, 4, "OLI_") == 0;
    }
};

// ---------------------------------------------------------------------------
// HTML

// Texts of the page go through the same table and escapes as the drawings.
std::string Html_Text(const std::string& bytes) { return Svg_Text(bytes); }

std::string Html_Runs(const std::vector<StyledRun>& runs) {
    std::string out;
    for (const StyledRun& r : runs) {
        std::string t = Html_Text(r.text);
        if (t.empty()) continue;
        switch (r.style) {
        case 0: out += t; break;
        case 'b': out += "<b>" + t + "</b>"; break;
        case '\\':
        case 'T': out += "<sub>" + t + "</sub>"; break;
        case '/': out += "<sup>" + t + "</sup>"; break;
        case '_': out += "<u>" + t + "</u>"; break;
        case 'u': out += "<span class=\"u\">" + t + "</span>"; break;
        case 'S': out += "<small>" + t + "</small>"; break;
        case 'H': out += "<span class=\"h\">" + t + "</span>"; break;
        default: out += "<span class=\"s\">" + t + "</span>"; break;
        }
    }
    return out;
}

std::string Html_Line(const std::string& line) { return Html_Runs(Split_Styles(line)); }

// The page of the HTML rendering holds 18 cm of text.  Its text is a
// monospace face of 13 px whose characters advance 0.6 em; 0.61 is kept for
// the faces that are a hair wider.  Small text, indices and exponents are
// set a size smaller (5/6).
constexpr double kPageWidthCm = 18.0;
constexpr double kTextPx = 13.0;
constexpr double kAdvanceEm = 0.61;
constexpr double kCmPerPx = 2.54 / 96.0;
constexpr double kSmallerText = 5.0 / 6.0;
// A table is not shrunk below 7 px, plain text not below 11 px; wider
// lines are broken.
constexpr double kSmallestTablePx = 7.0;
constexpr double kSmallestTextPx = 11.0;

// The width beside a left margin, in characters of the text size.
double Columns_Beside(double marginCm) {
    const double width = kPageWidthCm - std::min(std::max(marginCm, 0.0), kPageWidthCm / 2.0);
    return width / (kAdvanceEm * kTextPx * kCmPerPx);
}

// One shown character of a line, the style it is shown in and its width
// in characters of the text size.
struct StyledChar {
    char c;
    char style;
    double width;
};

std::vector<StyledChar> Styled_Chars(const std::string& line) {
    std::vector<StyledChar> chars;
    for (const StyledRun& r : Split_Styles(line)) {
        const bool smaller = r.style == 'S' || r.style == '\\' || r.style == '/' || r.style == 'T';
        for (char c : r.text) chars.push_back({c, r.style, smaller ? kSmallerText : 1.0});
    }
    return chars;
}

// The shown characters without the blanks at the end (they would widen the
// page where a line is as wide as it).
size_t Shown_End(const std::vector<StyledChar>& chars) {
    size_t end = chars.size();
    while (end > 0 && chars[end - 1].c == ' ') --end;
    return end;
}

double Width_of(const std::vector<StyledChar>& chars, size_t from, size_t to) {
    double w = 0.0;
    for (size_t i = from; i < to; ++i) w += chars[i].width;
    return w;
}

std::vector<StyledRun> Runs_of(const std::vector<StyledChar>& chars, size_t from, size_t to) {
    std::vector<StyledRun> runs;
    for (size_t i = from; i < to; ++i) {
        if (runs.empty() || runs.back().style != chars[i].style) runs.push_back({chars[i].style, ""});
        runs.back().text += chars[i].c;
    }
    return runs;
}

// A line wider than the page in pieces of at most `columns` characters:
// broken at a gap of two or more blanks (the gap between two explanations)
// in the right half of the piece, else at its last blank, else hard.  The
// pieces after the first are indented two blanks deeper than the line.
std::vector<std::vector<StyledRun>> Break_Line(const std::string& line, double columns) {
    const std::vector<StyledChar> chars = Styled_Chars(line);
    if (Width_of(chars, 0, chars.size()) <= columns) return {Split_Styles(line)};
    const size_t end = Shown_End(chars);
    if (Width_of(chars, 0, end) <= columns) return {Runs_of(chars, 0, end)};
    size_t indent = 0;
    while (indent < end && chars[indent].c == ' ') ++indent;
    indent = std::min(indent + 2, static_cast<size_t>(columns / 3.0));
    auto blank = [&](size_t i) { return i < end && chars[i].c == ' '; };
    auto word_ends = [&](size_t i) { return blank(i) && !blank(i - 1); };
    std::vector<std::vector<StyledRun>> pieces;
    size_t start = 0;
    while (start < end) {
        const size_t lead = pieces.empty() ? 0 : indent;
        const double room = columns - static_cast<double>(lead);
        // The first character that does not fit, and the middle of the piece.
        size_t limit = start, half = start;
        for (double w = 0.0; limit < end && w + chars[limit].width <= room; ++limit) {
            w += chars[limit].width;
            if (w <= room / 2.0) half = limit;
        }
        size_t cut = end, gap = end;
        if (limit < end) {
            cut = 0;
            for (size_t i = limit; i > half && !cut; --i)
                if (word_ends(i) && blank(i + 1)) cut = i;
            for (size_t i = limit; i > start && !cut; --i)
                if (word_ends(i)) cut = i;
            if (!cut) cut = std::max(limit, start + 1);
            gap = cut;
            while (blank(gap)) ++gap;
        }
        std::vector<StyledRun> piece = Runs_of(chars, start, cut);
        if (lead) piece.insert(piece.begin(), StyledRun{0, std::string(lead, ' ')});
        pieces.push_back(piece);
        start = gap;
    }
    return pieces;
}

// The lines of a block as they fit the page: each line wider than the page
// broken into pieces.
std::string Html_Broken_Lines(const std::vector<std::string>& lines, double columns) {
    std::string out;
    for (const std::string& l : lines)
        for (const std::vector<StyledRun>& piece : Break_Line(l, columns)) out += Html_Runs(piece) + "\n";
    return out;
}

// The text size at which the widest of the lines fits, 0 when they fit at
// the page's size or would need a size below the smallest.
double Fitting_Text_Px(const std::vector<std::string>& lines, double columns, double smallestPx) {
    double widest = 0.0;
    for (const std::string& l : lines) {
        const std::vector<StyledChar> chars = Styled_Chars(l);
        widest = std::max(widest, Width_of(chars, 0, Shown_End(chars)));
    }
    if (widest <= columns) return 0.0;
    const double px = std::floor(10.0 * kTextPx * columns / widest) / 10.0;
    return px >= smallestPx ? px : 0.0;
}

// A line of a table shrunk to fit: without its blanks at the end.
std::vector<StyledRun> Without_Trailing_Blanks(const std::string& line) {
    const std::vector<StyledChar> chars = Styled_Chars(line);
    return Runs_of(chars, 0, Shown_End(chars));
}

// The <pre> block of lines as it fits the page.  A table with tab positions
// keeps its columns: a smaller text where it is wider than the page.  Plain
// text a little too wide is set a little smaller; wider text, and a table
// too wide even for the smallest text, has its lines broken.
std::string Html_Fitting_Lines(const std::vector<std::string>& lines, double columns, bool tabelle,
                               const std::string& style = "") {
    const double px = Fitting_Text_Px(lines, columns, tabelle ? kSmallestTablePx : kSmallestTextPx);
    if (px <= 0.0) return "<pre" + style + ">" + Html_Broken_Lines(lines, columns) + "</pre>\n";
    char size[32];
    std::snprintf(size, sizeof size, "font-size:%.1fpx", px);
    std::string out = "<pre" + (style.empty() ? " style=\"" + std::string(size) + "\""
                                              : style.substr(0, style.size() - 1) + ";" + size + "\"") + ">";
    for (const std::string& l : lines) out += Html_Runs(Without_Trailing_Blanks(l)) + "\n";
    return out + "</pre>\n";
}

bool Blank(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find_first_not_of(" \t") != std::string::npos) return false;
    return true;
}

std::string Margin_Style(double margin) {
    if (margin <= 0) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, " style=\"margin-left:%.2fcm\"", margin);
    return buf;
}

const char* kStyle =
    "body{font-family:monospace;background:#eee;margin:0;padding:1em}"
    // A page is as wide as the text of a sheet of paper: its lines and
    // tables are set to fit it, blocks side by side that do not fit beside
    // one another stand below one another; what is still wider scrolls
    // sideways within the page, nothing is cut.
    ".page{background:#fff;margin:1em auto;padding:1.5cm;width:18cm;overflow-x:auto;box-shadow:0 0 4px #999}"
    "pre{margin:0;font-family:monospace;font-size:13px;white-space:pre}"
    "h2{font-size:1.1em;margin:.5em 0}"
    ".tt{font-weight:bold}.th{font-style:italic}"
    ".grafic{border:1px dashed #888;padding:.5em;margin:.5em 0;color:#555}"
    ".drawing{margin:.5em 0}.drawing svg{display:block;height:auto}"
    ".u{font-weight:bold;text-decoration:underline}.h{font-weight:bold}"
    "nav{background:#fff;margin:1em auto;padding:1em 1.5cm;width:18cm}"
    ".row{display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start}.col{flex:0 1 auto}";

// A graphic block: its heading lines, then its drawing, or a labelled box
// when its window cannot be drawn.
std::string Grafic_Html(const std::vector<std::string>& lines, const std::string& style,
                        const SymbolReader& symbols) {
    GrafikSvg g = Render_Grafik_Svg(lines, symbols);
    std::string out = "<div class=\"drawing\"" + style + ">\n";
    for (const std::string& h : g.headings) out += "<div class=\"th\">" + Html_Line(h) + "</div>\n";
    if (g.ok) return out + g.svg + "</div>\n";
    return out + "<div class=\"grafic\">[Grafik: " + Html_Text(g.message) + "]</div>\n</div>\n";
}

// What the terminal shows in place of a drawing: its size, or the names of
// the pictures it holds.
std::string Grafic_Text_Note(const std::vector<std::string>& lines, const GrafikSvg& g) {
    if (!g.ok) return "[Grafik: " + g.message + "]";
    std::string pictures;
    for (const std::string& l : lines) {
        std::istringstream in(l);
        std::string code, x, y, file;
        if (!(in >> code >> x >> y >> file) || code != "27") continue;
        size_t slash = file.find_last_of("\\/");
        pictures += (pictures.empty() ? "" : ", ") + (slash == std::string::npos ? file : file.substr(slash + 1));
    }
    size_t w = g.svg.find("width=\""), h = g.svg.find("height=\"");
    std::string size;
    if (w != std::string::npos && h != std::string::npos)
        size = g.svg.substr(w + 7, g.svg.find('"', w + 7) - w - 7) + " x " +
               g.svg.substr(h + 8, g.svg.find('"', h + 8) - h - 8);
    if (!pictures.empty()) return "[Bild " + pictures + "]";
    return "[Zeichnung " + size + "]";
}

}  // namespace

std::vector<std::string> Text_Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string l = text.substr(pos, nl - pos);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
        pos = nl + 1;
    }
    return lines;
}

std::string Command_Word(const std::string& line) {
    if (line.size() < 2 || line[0] != '#' || line[1] < 'A' || line[1] > 'Z') return "";
    size_t e = 1;
    while (e < line.size() && ((line[e] >= 'A' && line[e] <= 'Z') || line[e] == '_' ||
                               (line[e] >= '0' && line[e] <= '9')))
        ++e;
    return line.substr(1, e - 1);
}

std::vector<StyledRun> Split_Styles(const std::string& line) {
    std::vector<StyledRun> runs(1);
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c != kEsc) {
            runs.back().text += c;
            ++i;
            continue;
        }
        if (i + 1 >= line.size()) break;  // a lone escape byte at the end
        char code = line[i + 1];
        if (code == '{') {
            size_t close = line.find('}', i + 2);
            i = close == std::string::npos ? line.size() : close + 1;
            continue;
        }
        StyledRun r;
        r.style = code == 'r' ? 0 : code;
        runs.push_back(r);
        i += 2;
    }
    return runs;
}

std::string Strip_Escapes(const std::string& text) {
    std::string out;
    for (const StyledRun& r : Split_Styles(text)) out += r.text;
    return out;
}

OliTable Parse_Table(const std::vector<std::string>& lines) {
    OliTable t;
    size_t i = 0;
    std::vector<double> v;
    if (i < lines.size() && Parse_Numbers(lines[i], v) && v.size() == 3) {
        for (int k = 0; k < 3; ++k) t.counts[k] = static_cast<int>(v[k]);
        ++i;
    }
    // Header lines up to the layout line (at most the announced count plus
    // a few, so a table without layout line keeps its body).
    size_t limit = i + static_cast<size_t>(std::max(0, t.counts[0] + t.counts[1] + t.counts[2])) + 4;
    for (size_t j = i; j < lines.size() && j <= limit; ++j) {
        int tabs = 0;
        if (!Is_Layout_Line(lines[j], tabs)) continue;
        // A count line among the header lines (the punching title writes
        // " 0 0 0" before its layout line) is structure, not text.
        for (size_t k = i; k < j; ++k) {
            std::vector<double> c;
            if (Parse_Numbers(lines[k], c) && c.size() == 3 && c[0] == 0 && c[1] == 0 && c[2] == 0) continue;
            t.header.push_back(lines[k]);
        }
        t.hasLayout = true;
        i = j + 1;
        if (tabs > 0 && i < lines.size() && Parse_Numbers(lines[i], v)) {
            t.tabs = v;
            ++i;
        }
        break;
    }
    for (; i < lines.size(); ++i) t.body.push_back(lines[i]);
    return t;
}

std::string Render_Document_Html(const std::string& document, const std::string& title,
                                 const IncludeReader& include, const SymbolReader& symbols) {
    Parser p{include, {}, 0.0};
    p.Parse(document, 0);
    std::string toc, body;
    int headings = 0;
    bool pageOpen = false;
    int group = 0, column = 0;
    auto close_group = [&]() {
        if (group != 0) body += "</div>\n</div>\n";
        group = 0;
    };
    auto open_page = [&]() {
        if (!pageOpen) body += "<div class=\"page\">\n";
        pageOpen = true;
    };
    for (const Block& b : p.blocks) {
        if (b.kind == BlockKind::Text && Blank(b.lines)) continue;  // the blank line before a graphic
        if (b.kind != BlockKind::Page && (b.group != group || b.column != column)) {
            open_page();
            if (b.group != group) {
                close_group();
                if (b.group != 0) body += "<div class=\"row\">\n<div class=\"col\">\n";
            } else {
                body += "</div>\n<div class=\"col\">\n";
            }
            group = b.group;
            column = b.column;
        }
        switch (b.kind) {
        case BlockKind::Page:
            close_group();
            if (pageOpen) body += "</div>\n";
            pageOpen = false;
            open_page();
            break;
        case BlockKind::Heading: {
            open_page();
            ++headings;
            std::string h = b.lines.empty() ? "" : Html_Line(b.lines[0]);
            std::string id = "c";
            id += std::to_string(headings);
            body += "<h2 id=\"" + id + "\">" + h + "</h2>\n";
            toc += "<li><a href=\"#" + id + "\">" + h + "</a></li>\n";
            break;
        }
        case BlockKind::Table: {
            open_page();
            const double margin = b.group ? 0.0 : b.margin;
            const double columns = Columns_Beside(margin);
            body += "<div class=\"table\"" + Margin_Style(margin) + ">\n";
            int n = 0;
            for (const std::string& l : b.table.header) {
                const char* cls = n < b.table.counts[0] ? "tt" : "th";
                // A heading line wider than the page continues on the next.
                std::string shown;
                for (const std::vector<StyledRun>& piece : Break_Line(l, columns))
                    shown += (shown.empty() ? "" : "\n") + Html_Runs(piece);
                body += std::string("<pre class=\"") + cls + "\">" + shown + "</pre>\n";
                ++n;
            }
            if (!b.table.body.empty()) body += Html_Fitting_Lines(b.table.body, columns, !b.table.tabs.empty());
            body += "</div>\n";
            break;
        }
        case BlockKind::Text: {
            open_page();
            const double margin = b.group ? 0.0 : b.margin;
            body += Html_Fitting_Lines(b.lines, Columns_Beside(margin), false, Margin_Style(margin));
            break;
        }
        case BlockKind::Grafic:
            open_page();
            // An x-y diagram has a form of its own that the drawing of
            // graphic blocks does not read: a labelled box, never a
            // misread drawing.
            if (b.label == "SHOWXYPLOT")
                body += "<div class=\"grafic\"" + Margin_Style(b.group ? 0.0 : b.margin) +
                        ">[x-y-Diagramm]</div>\n";
            else
                body += Grafic_Html(b.lines, Margin_Style(b.group ? 0.0 : b.margin), symbols);
            break;
        }
    }
    close_group();
    if (pageOpen) body += "</div>\n";
    std::string html = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>" +
                       Html_Text(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    if (!toc.empty()) html += "<nav>\n<b>Inhalt</b>\n<ol>\n" + toc + "</ol>\n</nav>\n";
    html += body + "</body>\n</html>\n";
    return html;
}

std::string Render_Document_Text(const std::string& document, const IncludeReader& include,
                                 const SymbolReader& symbols) {
    Parser p{include, {}, 0.0};
    p.Parse(document, 0);
    std::string out;
    auto indent = [](double margin) { return std::string(static_cast<size_t>(margin * 2 + 0.5), ' '); };
    for (const Block& b : p.blocks) {
        switch (b.kind) {
        case BlockKind::Page: out += "\f\n"; break;
        case BlockKind::Heading: {
            std::string h = b.lines.empty() ? "" : Strip_Escapes(b.lines[0]);
            out += h + "\n" + std::string(h.size(), '=') + "\n";
            break;
        }
        case BlockKind::Table:
            for (const std::string& l : b.table.header) out += indent(b.margin) + Strip_Escapes(l) + "\n";
            for (const std::string& l : b.table.body) out += indent(b.margin) + Strip_Escapes(l) + "\n";
            break;
        case BlockKind::Text:
            for (const std::string& l : b.lines) out += indent(b.margin) + Strip_Escapes(l) + "\n";
            break;
        case BlockKind::Grafic: {
            // The heading lines as text; the drawing itself is in the HTML page.
            if (b.label == "SHOWXYPLOT") {
                out += indent(b.margin) + "[x-y-Diagramm]\n";
                break;
            }
            GrafikSvg g = Render_Grafik_Svg(b.lines, symbols);
            for (const std::string& h : g.headings) out += indent(b.margin) + Strip_Escapes(h) + "\n";
            out += indent(b.margin) + Grafic_Text_Note(b.lines, g) + "\n";
            break;
        }
        }
    }
    return out;
}

}  // namespace orvi
