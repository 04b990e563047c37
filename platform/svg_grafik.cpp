// Graphic blocks drawn as inline SVG.
#include "platform/svg_grafik.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <sstream>
#include <optional>
#include <unordered_map>

#include "platform/charset.h"
#include "platform/number_text.h"
#include "platform/oli_markup.h"

namespace orvi {

namespace {

constexpr char kOpen = '\xAE';   // «
constexpr char kClose = '\xAF';  // »
constexpr size_t kMaxPolygonPoints = 10000;
constexpr double kMaxNumber = 1e9;
constexpr size_t kMaxSavedStates = 64;
constexpr int kMaxHeadingLines = 16;  // per kind and group
constexpr double kPi = 3.14159265358979323846;
// How far a copy of a text printed over it may stand (output units).
constexpr double kOverprint = 0.0105;

// The drawing state of the viewer inside one block.
struct DrawState {
    int pen = 0;
    std::string dashes;    // stroke-dasharray, "" for continuous lines
    double width = 0.02;   // line width (code 6)
    double height = 0.25;  // text height (code 13)
    double angle = 0.0;    // text angle in degrees (code 14)
};

struct Command {
    int code = 0;
    std::vector<double> numbers;  // the numbers before the text
    std::string text;             // between « and », or the rest (code 27)
    bool hasText = false;
};

// The numbers of the words [p, end) up to the first word that is none.
void Read_Numbers(const char* p, const char* end, std::vector<double>& out) {
    out.clear();
    while (p < end) {
        while (p < end && Is_Word_Gap(*p)) ++p;
        if (p == end) break;
        const char* wort = p;
        double v = 0.0;
        const char* stop = Read_Number_Word(p, end, v);
        // "nan", "inf" and numbers no drawing writes end the numbers as a
        // word does: every count, code and coordinate is finite and fits an int.
        if (stop == wort || (stop != p && *stop != '\0') || !(std::fabs(v) <= kMaxNumber)) break;
        out.push_back(v);
    }
}

std::vector<double> Numbers_Of(const std::string& s) {
    std::vector<double> out;
    Read_Numbers(s.data(), s.data() + s.size(), out);
    return out;
}

// Reads a command line into c (all of it written anew).
bool Parse_Command(const std::string& line, Command& c) {
    c.code = 0;
    c.text.clear();
    c.hasText = false;
    const size_t open = line.find(kOpen);
    if (open != std::string::npos) {
        size_t close = line.rfind(kClose);
        if (close == std::string::npos || close < open) close = line.size();
        c.text.assign(line, open + 1, close - open - 1);
        c.hasText = true;
    }
    Read_Numbers(line.data(), line.data() + (open == std::string::npos ? line.size() : open), c.numbers);
    if (c.numbers.empty()) return false;
    c.code = static_cast<int>(c.numbers[0]);
    c.numbers.erase(c.numbers.begin());
    if (c.code == 27) {
        // " 27 x y %FONT%\name": the rest after the two numbers is the file.
        std::istringstream in(line);
        std::string w;
        for (int k = 0; k < 3 && in >> w; ++k) {
        }
        std::getline(in, c.text);
        size_t b = c.text.find_first_not_of(' ');
        c.text = b == std::string::npos ? "" : c.text.substr(b);
        c.hasText = true;
    }
    return true;
}

// Maps output units to SVG user units (origin top-left, y down).
struct WindowMap {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double sx = 1, sy = 1;
    double U(double x) const { return (x - x1) * sx; }
    double V(double y) const { return (y2 - y) * sy; }
    // The SVG rotation (degrees, clockwise) of a direction given in degrees
    // counter-clockwise in output units.
    double Angle(double deg) const {
        double a = deg * kPi / 180.0;
        double du = std::cos(a) * sx, dv = -std::sin(a) * sy;
        return std::atan2(dv, du) * 180.0 / kPi;
    }
};

const char* Pen_Colour_Of(int pen) {
    // The classic sixteen colours, then the pens the drawings use.
    static const char* const kBase[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                          "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                          "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};
    if (pen >= 0 && pen < 16) return kBase[pen];
    switch (pen) {
    case 20: return "#c8c8c8";  // section areas
    case 59: return "#e0e0e0";  // section face of the reinforcement drawings
    case 19: return "#d4d4ee";  // torsion section of the prestressed section drawings
    case 55: return "#ff0000";  // load arrows
    case 64: return "#000000";  // filled marks
    default: return "#000000";
    }
}

const char* Line_Colour_Of(int pen) {
    switch (pen) {
    // Pens 59 and 19 fill a face light; their lines and texts (the outline
    // and the labels of that face) are black.
    case 59:
    case 19: return "#000000";
    // The light pens of the palette drawn as lines or texts on white paper:
    // their darker shades, so that a drawing stays legible printed in black
    // and white (#55ffff cyan has the grey of 85 % white).
    case 10: return "#007a00";  // light green
    case 11: return "#006c8c";  // cyan
    case 13: return "#a000a0";  // magenta
    case 14: return "#7a6400";  // yellow
    default: return Pen_Colour_Of(pen);
    }
}

void Put_Attr(std::string& out, const char* name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    Append_Svg_Number(out, v);
    out += '"';
}

void Put_Stroke(std::string& out, const DrawState& s) {
    out += " stroke=\"";
    out += Line_Colour_Of(s.pen);
    out += '"';
    Put_Attr(out, "stroke-width", s.width);
    if (!s.dashes.empty()) {
        out += " stroke-dasharray=\"";
        out += s.dashes;
        out += '"';
    }
}

void Put_Fill(std::string& out, const DrawState& s) {
    out += " fill=\"";
    out += Pen_Colour_Of(s.pen);
    out += '"';
}

// Text with alignment word F (bit 0 left, 1 centre, 2 right; bit 3 top,
// 4 middle, 5 bottom; bit 8 vertical) at the current angle when angled.
void Put_Text_Element(std::string& out, const WindowMap& m, const DrawState& s, double x, double y, int word,
                      double angleDeg, const std::string& text) {
    const char* anchor = (word & 4) ? "end" : (word & 2) ? "middle" : "start";
    const char* baseline = (word & 8) ? "hanging" : (word & 16) ? "central" : nullptr;
    if (word & 256) angleDeg += 90.0;
    double u = m.U(x), v = m.V(y);
    // An upright text stays upright whichever way the window runs.
    double rot = angleDeg == 0.0 ? 0.0 : m.Angle(angleDeg);
    out += "<text";
    Put_Attr(out, "x", u);
    Put_Attr(out, "y", v);
    Put_Attr(out, "font-size", s.height / 0.7);
    out += " fill=\"";
    out += Line_Colour_Of(s.pen);
    out += '"';
    if (std::strcmp(anchor, "start") != 0) {
        out += " text-anchor=\"";
        out += anchor;
        out += '"';
    }
    if (baseline) {
        out += " dominant-baseline=\"";
        out += baseline;
        out += '"';
    }
    if (std::fabs(rot) > 1e-9) {
        out += " transform=\"rotate(";
        Append_Svg_Number(out, rot);
        out += ' ';
        Append_Svg_Number(out, u);
        out += ' ';
        Append_Svg_Number(out, v);
        out += ")\"";
    }
    out += '>';
    const std::string shown = Strip_Escapes(text);
    Append_Svg_Text(out, shown.data(), shown.size());
    out += "</text>\n";
}

std::string File_Name_Of(const std::string& file) {
    size_t slash = file.find_last_of("\\/");
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// A symbol file that is missing or cannot be read: a dashed box labelled
// with the file name stands at the point.
void Put_Symbol_Placeholder(std::string& out, const WindowMap& m, double x, double y, const std::string& file) {
    const std::string name = File_Name_Of(file);
    const double u = m.U(x), v = m.V(y);
    out += "<g class=\"symbol missing\"><rect";
    Put_Attr(out, "x", u);
    Put_Attr(out, "y", v - 0.5);
    out += " width=\"1.5\" height=\"0.5\" fill=\"none\" stroke=\"#888888\" stroke-width=\"0.02\""
           " stroke-dasharray=\"0.05 0.05\"/><text";
    Put_Attr(out, "x", u + 0.05);
    Put_Attr(out, "y", v - 0.15);
    out += " font-size=\"0.25\" fill=\"#888888\">";
    Append_Svg_Text(out, name.data(), name.size());
    out += "</text></g>\n";
}

std::string Dashes_Of(const Command& c) {
    // " 38 n p1 .. pn k": n dash and gap lengths in output units.
    if (c.numbers.empty()) return "";
    double n = c.numbers[0];
    if (n < 1 || n > 16 || c.numbers.size() < static_cast<size_t>(n) + 1) return "";
    std::string out;
    bool positive = false;
    for (int k = 1; k <= static_cast<int>(n); ++k) {
        double d = c.numbers[k];
        if (d < 0) return "";
        if (d > 0) positive = true;
        if (!out.empty()) out += ' ';
        out += Svg_Number(d);
    }
    return positive ? out : "";
}

}  // namespace

namespace {

// "%.6g" by hand for the numbers a drawing writes (magnitudes from 1e-4 up
// to 1e6): the value scaled to six significant digits as a whole number,
// its digits with the point put in and trailing zeros dropped.  Returns the
// length written, 0 where only printf's exact rounding can tell (a value
// within a hair of a halfway point, or outside that range).
size_t Number_Fast(double v, char* out) {
    const double a = std::fabs(v);
    if (!(a >= 1e-4 && a < 1e6)) return 0;
    static const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    int e = 0;  // decimal exponent of a: 10^e <= a < 10^(e+1)
    if (a >= 1.0) {
        while (e < 5 && a >= kPow10[e + 1]) ++e;
    } else {
        e = -1;
        while (e > -4 && a * kPow10[-e] < 1.0) --e;
    }
    int k = 5 - e;  // decimals kept
    // The scaled value is below 10^7: its whole part (the truncation of a
    // positive number) and its digits fit an unsigned int.
    auto rounded = [&](unsigned& n) {
        const double scaled = a * kPow10[k];
        const unsigned whole = static_cast<unsigned>(scaled);
        const double frac = scaled - static_cast<double>(whole);
        if (std::fabs(frac - 0.5) < 1e-6) return false;
        n = whole + (frac > 0.5 ? 1 : 0);
        return true;
    };
    unsigned n = 0;
    if (!rounded(n)) return 0;
    if (n >= 1000000) {
        // rounded up to the next power of ten: one decimal less
        if (k == 0) return 0;
        --k;
        if (!rounded(n)) return 0;
    }
    // The digits from the last on, two at a time.
    static const char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[16];
    int len = 0;
    unsigned m = n;
    for (; m >= 100; m /= 100) {
        const unsigned pair = m % 100;
        digits[len++] = kPairs[2 * pair + 1];
        digits[len++] = kPairs[2 * pair];
    }
    if (m >= 10) {
        digits[len++] = kPairs[2 * m + 1];
        digits[len++] = kPairs[2 * m];
    } else if (m > 0) {
        digits[len++] = static_cast<char>('0' + m);
    }
    while (len <= k) digits[len++] = '0';  // at least one digit before the point
    // trailing zeros of the decimals
    int drop = 0;
    while (drop < k && digits[drop] == '0') ++drop;
    char* p = out;
    if (v < 0) *p++ = '-';
    for (int i = len - 1; i >= k; --i) *p++ = digits[i];
    if (drop < k) {
        *p++ = '.';
        for (int i = k - 1; i >= drop; --i) *p++ = digits[i];
    }
    return static_cast<size_t>(p - out);
}

}  // namespace

void Append_Svg_Number(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0;
    // "%.6g" writes 0 and -0 (+ 0.0 is 0) as "0".
    if (v == 0.0) {
        out += '0';
        return;
    }
    char buf[32];
    if (const size_t n = Number_Fast(v, buf)) {
        out.append(buf, n);
        return;
    }
    std::snprintf(buf, sizeof buf, "%.6g", v + 0.0);
    out += buf;
}

std::string Svg_Number(double v) {
    std::string out;
    Append_Svg_Number(out, v);
    return out;
}

std::string Svg_Pen_Colour(int pen) { return Pen_Colour_Of(pen); }

std::string Svg_Line_Colour(int pen) { return Line_Colour_Of(pen); }

std::string Svg_Temperature_Colour(double temperatur, double stufe) {
    if (!std::isfinite(temperatur)) temperatur = 0.0;
    if (std::isfinite(stufe) && stufe > 0.0) temperatur = std::floor(temperatur / stufe) * stufe;
    const double t = std::clamp(temperatur / 1200.0, 0.0, 1.0);
    // pale yellow (cold) over orange and red to dark red (1200 °C)
    struct Farbe {
        double t, r, g, b;
    };
    static const Farbe stufen[] = {{0.0, 255, 255, 204}, {0.25, 254, 204, 92}, {0.5, 253, 141, 60},
                                   {0.75, 227, 26, 28}, {1.0, 128, 0, 38}};
    int k = 0;
    while (k < 3 && t > stufen[k + 1].t) ++k;
    const Farbe& a = stufen[k];
    const Farbe& e = stufen[k + 1];
    const double f = (t - a.t) / (e.t - a.t);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(a.r + f * (e.r - a.r))),
                  static_cast<int>(std::lround(a.g + f * (e.g - a.g))), static_cast<int>(std::lround(a.b + f * (e.b - a.b))));
    return text;
}

void Append_Svg_Text(std::string& out, const char* bytes, size_t size) {
    // What each byte becomes, worked out once: a document has its text in
    // every line.  Most bytes stand for themselves and are copied as they
    // are, a stretch at a time.
    struct Table {
        std::string text[256];
        bool same[256];
    };
    static const Table zeichen = [] {
        Table z;
        for (unsigned b = 0; b < 256; ++b) {
            switch (b) {
            case '&': z.text[b] = "&amp;"; break;
            case '<': z.text[b] = "&lt;"; break;
            case '>': z.text[b] = "&gt;"; break;
            case '"': z.text[b] = "&quot;"; break;
            case '\'': z.text[b] = "&apos;"; break;
            default: {
                unsigned cp = Output_Font_Code_Point(static_cast<unsigned char>(b));
                if (cp < 0x20 && cp != '\t') cp = 0xFFFD;
                z.text[b] = Utf8_of(cp);
            }
            }
            z.same[b] = z.text[b].size() == 1 && static_cast<unsigned char>(z.text[b][0]) == b;
        }
        return z;
    }();
    size_t i = 0;
    while (i < size) {
        size_t j = i;
        while (j < size && zeichen.same[static_cast<unsigned char>(bytes[j])]) ++j;
        out.append(bytes + i, j - i);
        if (j == size) break;
        out += zeichen.text[static_cast<unsigned char>(bytes[j])];
        i = j + 1;
    }
}

std::string Svg_Text(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    Append_Svg_Text(out, bytes.data(), bytes.size());
    return out;
}

namespace {

// The window "x1 x2 y1 y2" of a block or a symbol file.
bool Window_Of(const std::vector<double>& w, WindowMap& m, std::string& why) {
    if (w.size() != 4) {
        why = "Fenster fehlt";
        return false;
    }
    m.x1 = w[0];
    m.x2 = w[1];
    m.y1 = w[2];
    m.y2 = w[3];
    double width = std::fabs(m.x2 - m.x1), height = std::fabs(m.y2 - m.y1);
    if (!(width > 1e-9 && height > 1e-9 && width < 1e4 && height < 1e4)) {
        why = "Fenster ohne Fl\x84" "che";
        return false;
    }
    m.sx = m.x2 > m.x1 ? 1 : -1;
    m.sy = m.y2 > m.y1 ? 1 : -1;
    return true;
}

void Put_Draw_Commands(std::string& out, const std::vector<std::string>& lines, size_t i, const WindowMap& m,
                       const SymbolReader& symbols, int depth);

// A symbol file of the font folder: its first line "#ORVISYMBOL", its
// window, then drawing commands up to " -1". The top-left corner of its
// window stands at the point; it is drawn at its own size in centimetres.
void Put_Symbol(std::string& out, const WindowMap& m, double x, double y, const std::string& file,
                const SymbolReader& symbols, int depth) {
    std::string name = File_Name_Of(file);
    std::string text;
    if (depth > 0 || !symbols || !symbols(name, text)) return Put_Symbol_Placeholder(out, m, x, y, file);
    std::vector<std::string> lines = Text_Lines(text);
    WindowMap sm;
    std::string why;
    if (lines.size() < 2 || lines[0].compare(0, 11, "#ORVISYMBOL") != 0 || !Window_Of(Numbers_Of(lines[1]), sm, why))
        return Put_Symbol_Placeholder(out, m, x, y, file);
    double w = std::fabs(sm.x2 - sm.x1), h = std::fabs(sm.y2 - sm.y1);
    double u = m.U(x), v = m.V(y);
    if (depth == 0) {
        // A symbol that fits its block stays inside it: the footing documents
        // give the size (1.0) where the others give the top edge.
        const double bw = std::fabs(m.x2 - m.x1), bh = std::fabs(m.y2 - m.y1);
        if (w <= bw + 1e-9) u = std::clamp(u, 0.0, bw - w);
        if (h <= bh + 1e-9) v = std::clamp(v, 0.0, bh - h);
    }
    out += "<svg class=\"symbol\" data-file=\"";
    Append_Svg_Text(out, name.data(), name.size());
    out += '"';
    Put_Attr(out, "x", u);
    Put_Attr(out, "y", v);
    Put_Attr(out, "width", w);
    Put_Attr(out, "height", h);
    out += " viewBox=\"0 0 ";
    Append_Svg_Number(out, w);
    out += ' ';
    Append_Svg_Number(out, h);
    out += "\" overflow=\"visible\">\n";
    Put_Draw_Commands(out, lines, 2, sm, symbols, depth + 1);
    out += "</svg>\n";
}

// The points of a polygon or triangle, "u,v" apart by blanks.
void Put_Points(std::string& out, const WindowMap& m, const double* xy, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        if (k) out += ' ';
        Append_Svg_Number(out, m.U(xy[2 * k]));
        out += ',';
        Append_Svg_Number(out, m.V(xy[2 * k + 1]));
    }
}

// The drawing commands from line i up to " -1" as SVG elements, written
// to the end of out.
void Put_Draw_Commands(std::string& out, const std::vector<std::string>& lines, size_t i, const WindowMap& m,
                       const SymbolReader& symbols, int depth) {
    // A copy of a text printed over it (the bold of the plotter: the same
    // text again 0.01 cm beside it) thickens the first instead of standing
    // beside it: the stroke goes in after "<text" of the first once the
    // drawing is complete.
    struct Kopie {
        double u, v;
        size_t first;  // the text drawn, in `drawn`
    };
    struct Text_Drawn {
        size_t at;  // where its element starts in out
        bool thickened;
        int pen;
    };
    std::unordered_map<std::string, std::vector<Kopie>> texts;
    std::vector<Text_Drawn> drawn;
    std::string key;
    auto text = [&](const DrawState& st, double x, double y, int word, double angle, const std::string& t) {
        const double u = m.U(x), v = m.V(y);
        key = std::to_string(word);
        key += '|';
        Append_Svg_Number(key, angle);
        key += '|';
        Append_Svg_Number(key, st.height);
        key += '|';
        key += std::to_string(st.pen);
        key += '|';
        key += t;
        std::vector<Kopie>& copies = texts[key];
        for (const Kopie& k : copies) {
            if (std::fabs(k.u - u) <= kOverprint && std::fabs(k.v - v) <= kOverprint) {
                const size_t first = copies.front().first;
                // as thick as the copies make it, 0.01 to 0.03 more
                if (!drawn[first].thickened) drawn[first] = {drawn[first].at, true, st.pen};
                copies.push_back({u, v, first});
                return;
            }
        }
        drawn.push_back({out.size(), false, st.pen});
        Put_Text_Element(out, m, st, x, y, word, angle, t);
        copies.push_back({u, v, drawn.size() - 1});
    };
    DrawState s;
    std::vector<DrawState> saved;
    struct Rechteck {
        double x, y, w, h;
    };
    std::optional<Rechteck> flaeche;
    Command c;
    std::vector<double> v, more;
    for (; i < lines.size(); ++i) {
        if (!Parse_Command(lines[i], c)) continue;
        const std::vector<double>& n = c.numbers;
        if (c.code == -1) break;
        // The face of a filled frame stays known up to its hole.
        if (c.code != 20) {
            const std::optional<Rechteck> vorher = flaeche;
            flaeche.reset();
            if (c.code == 24) flaeche = vorher;
        }
        switch (c.code) {
        case 1:
            if (n.size() >= 4) {
                out += "<line";
                Put_Attr(out, "x1", m.U(n[0]));
                Put_Attr(out, "y1", m.V(n[1]));
                Put_Attr(out, "x2", m.U(n[2]));
                Put_Attr(out, "y2", m.V(n[3]));
                Put_Stroke(out, s);
                out += "/>\n";
            }
            break;
        case 2:
        case 3:
            if (n.size() >= 2 && c.hasText) text(s, n[0], n[1], 32 + 1, c.code == 3 ? s.angle : 0.0, c.text);
            break;
        case 9:
        case 10:
            if (n.size() >= 5 && c.hasText)
                text(s, n[0], n[1], static_cast<int>(n[4]), c.code == 10 ? s.angle : 0.0, c.text);
            break;
        case 6:
            if (!n.empty() && n[0] > 0 && n[0] < 10) s.width = n[0];
            break;
        case 7:
            // The text class: the small font of legends and bar labels, the
            // heading font of numbered chapters, the normal font.
            if (!n.empty()) {
                const int k = static_cast<int>(n[0]);
                if (k == 9 || k == 10) s.height = 0.15;
                else if (k == 4) s.height = 0.2;
                else if (k == 7) s.height = 0.25;
            }
            break;
        case 13:
            if (!n.empty() && n[0] > 0 && n[0] < 100) s.height = n[0];
            break;
        case 14:
            if (!n.empty()) s.angle = n[0];
            break;
        case 18: {
            // The pairs follow on the same line or on the next lines.
            if (n.empty() || !(n[0] >= 1 && n[0] <= kMaxPolygonPoints)) break;
            size_t count = static_cast<size_t>(n[0]);
            v.assign(n.begin() + 1, n.end());
            bool ownLines = v.empty();
            while (ownLines && v.size() < 2 * count && i + 1 < lines.size()) {
                Read_Numbers(lines[i + 1].data(), lines[i + 1].data() + lines[i + 1].size(), more);
                if (more.size() != 2) break;
                v.insert(v.end(), more.begin(), more.end());
                ++i;
            }
            if (v.size() < 2 * count) break;
            // A polygon filled in pen 0 is a hole (the core of a box girder,
            // an opening cut from a face) or the bubble of a steel layer: it
            // shows the paper, its outline and label drawn over it.  The
            // pictogram files draw their arrowheads with it.
            out += "<polygon points=\"";
            Put_Points(out, m, v.data(), count);
            out += '"';
            if (s.pen == 0 && depth == 0)
                out += " fill=\"#ffffff\"";
            else
                Put_Fill(out, s);
            out += "/>\n";
            break;
        }
        case 20:
            if (!n.empty()) s.pen = static_cast<int>(n[0]);
            break;
        case 24:
            if (n.size() >= 4) {
                double u1 = m.U(n[0]), u2 = m.U(n[2]), v1 = m.V(n[1]), v2 = m.V(n[3]);
                const double x = std::min(u1, u2), y = std::min(v1, v2), w = std::fabs(u2 - u1), h = std::fabs(v2 - v1);
                // A filled frame is its face, then pen 0 and the hole inside
                // it: the hole shows the paper.
                const bool loch = s.pen == 0 && flaeche && x > flaeche->x && y > flaeche->y &&
                                  x + w < flaeche->x + flaeche->w && y + h < flaeche->y + flaeche->h;
                out += "<rect";
                Put_Attr(out, "x", x);
                Put_Attr(out, "y", y);
                Put_Attr(out, "width", w);
                Put_Attr(out, "height", h);
                if (loch)
                    out += " fill=\"#ffffff\"";
                else
                    Put_Fill(out, s);
                out += "/>\n";
                if (s.pen != 0) flaeche = Rechteck{x, y, w, h};
                continue;
            }
            break;
        case 27:
            if (n.size() >= 2) Put_Symbol(out, m, n[0], n[1], c.text, symbols, depth);
            break;
        case 30:
            if (saved.size() < kMaxSavedStates) saved.push_back(s);
            break;
        case 31:
            if (!saved.empty()) {
                s = saved.back();
                saved.pop_back();
            }
            break;
        case 38: s.dashes = Dashes_Of(c); break;
        case 45:
            // shaded triangle: three points with their temperatures and the level step
            if (n.size() >= 10) {
                const double mittel = (n[2] + n[5] + n[8]) / 3.0;
                const double xy[6] = {n[0], n[1], n[3], n[4], n[6], n[7]};
                // a hairline of the fill closes the seams between neighbouring triangles
                const std::string farbe = Svg_Temperature_Colour(mittel, n[9]);
                out += "<polygon class=\"temperatur\" points=\"";
                Put_Points(out, m, xy, 3);
                out += "\" fill=\"" + farbe + "\" stroke=\"" + farbe + "\" stroke-width=\"0.01\"/>\n";
            }
            break;
        default: break;  // settings the drawing does not show
        }
    }
    // The strokes of the thickened texts, from the first on.
    size_t from = out.size();
    for (const Text_Drawn& d : drawn)
        if (d.thickened) from = std::min(from, d.at);
    if (from == out.size()) return;
    const std::string rest = out.substr(from);
    out.resize(from);
    size_t copied = from;
    for (const Text_Drawn& d : drawn) {
        if (!d.thickened) continue;
        const size_t at = d.at + 5;  // after "<text"
        out.append(rest, copied - from, at - copied);
        out += " stroke=\"";
        out += Line_Colour_Of(d.pen);
        out += "\" stroke-width=\"0.012\"";
        copied = at;
    }
    out.append(rest, copied - from, std::string::npos);
}

}  // namespace

GrafikSvg Append_Grafik_Svg(std::string& out, const std::vector<std::string>& lines, const SymbolReader& symbols) {
    GrafikSvg r;
    size_t i = 0;
    // Two heading groups: a line of three counts (the lines of each kind;
    // the drawings write 0 or 1, the title block of a report the number of
    // its material lines), then the announced lines.
    for (int group = 0; group < 2; ++group) {
        if (i >= lines.size()) {
            r.message = "Kopfzeilen fehlen";
            return r;
        }
        std::vector<double> counts = Numbers_Of(lines[i]);
        if (counts.size() != 3) {
            r.message = "Kopfzeilen fehlen";
            return r;
        }
        ++i;
        for (double f : counts) {
            if (!(f >= 0 && f <= kMaxHeadingLines)) {
                r.message = "Kopfzeilen fehlen";
                return r;
            }
            for (int k = 0; k < static_cast<int>(f) && i < lines.size(); ++k) {
                std::string h = lines[i++];
                if (!h.empty() && h[0] == ' ') h.erase(0, 1);
                r.headings.push_back(h);
            }
        }
    }
    // The header value, then the window.
    if (i + 1 >= lines.size() || Numbers_Of(lines[i]).size() != 1) {
        r.message = "Fenster fehlt";
        return r;
    }
    std::vector<double> w = Numbers_Of(lines[i + 1]);
    i += 2;
    WindowMap m;
    std::string why;
    if (!Window_Of(w, m, why)) {
        r.message = why;
        return r;
    }
    double width = std::fabs(m.x2 - m.x1), height = std::fabs(m.y2 - m.y1);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"grafik\" width=\"" + Svg_Number(width) +
           "cm\" height=\"" + Svg_Number(height) + "cm\" viewBox=\"0 0 " + Svg_Number(width) + " " +
           Svg_Number(height) + "\" font-family=\"sans-serif\">\n";
    Put_Draw_Commands(out, lines, i, m, symbols, 0);
    out += "</svg>\n";
    r.ok = true;
    return r;
}

GrafikSvg Render_Grafik_Svg(const std::vector<std::string>& lines, const SymbolReader& symbols) {
    std::string svg;
    GrafikSvg r = Append_Grafik_Svg(svg, lines, symbols);
    r.svg = std::move(svg);
    return r;
}

}  // namespace orvi
