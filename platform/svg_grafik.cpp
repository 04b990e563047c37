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

// White space between the words of a command, as the classic locale
// separates them.
bool Trennzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::vector<double> Numbers_Of(const std::string& s) {
    std::vector<double> out;
    for (size_t i = 0; i < s.size();) {
        while (i < s.size() && Trennzeichen(s[i])) ++i;
        if (i == s.size()) break;
        const char* wort = s.c_str() + i;
        while (i < s.size() && !Trennzeichen(s[i])) ++i;
        const char* wortende = s.c_str() + i;
        // The conversion stops at the white space after the word at the
        // latest (or at a zero byte in it, where the word's text ends).
        char* end = nullptr;
        double v = std::strtod(wort, &end);
        // "nan", "inf" and numbers no drawing writes end the numbers as a
        // word does: every count, code and coordinate is finite and fits an int.
        if (end == wort || (end != wortende && *end != '\0') || !(std::fabs(v) <= kMaxNumber)) break;
        out.push_back(v);
    }
    return out;
}

bool Parse_Command(const std::string& line, Command& c) {
    size_t open = line.find(kOpen);
    std::string head = open == std::string::npos ? line : line.substr(0, open);
    if (open != std::string::npos) {
        size_t close = line.rfind(kClose);
        if (close == std::string::npos || close < open) close = line.size();
        c.text = line.substr(open + 1, close - open - 1);
        c.hasText = true;
    }
    c.numbers = Numbers_Of(head);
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

std::string Attr(const char* name, double v) { return std::string(" ") + name + "=\"" + Svg_Number(v) + "\""; }

std::string Stroke(const DrawState& s) {
    std::string out = " stroke=\"" + Svg_Line_Colour(s.pen) + "\"" + Attr("stroke-width", s.width);
    if (!s.dashes.empty()) out += " stroke-dasharray=\"" + s.dashes + "\"";
    return out;
}

std::string Fill(const DrawState& s) { return " fill=\"" + Svg_Pen_Colour(s.pen) + "\""; }

// Text with alignment word F (bit 0 left, 1 centre, 2 right; bit 3 top,
// 4 middle, 5 bottom; bit 8 vertical) at the current angle when angled.
std::string Text_Element(const WindowMap& m, const DrawState& s, double x, double y, int word, double angleDeg,
                         const std::string& text) {
    const char* anchor = (word & 4) ? "end" : (word & 2) ? "middle" : "start";
    const char* baseline = (word & 8) ? "hanging" : (word & 16) ? "central" : nullptr;
    if (word & 256) angleDeg += 90.0;
    double u = m.U(x), v = m.V(y);
    // An upright text stays upright whichever way the window runs.
    double rot = angleDeg == 0.0 ? 0.0 : m.Angle(angleDeg);
    std::string out = "<text" + Attr("x", u) + Attr("y", v) + Attr("font-size", s.height / 0.7) + " fill=\"" +
                      Svg_Line_Colour(s.pen) + "\"";
    if (std::strcmp(anchor, "start") != 0) out += std::string(" text-anchor=\"") + anchor + "\"";
    if (baseline) out += std::string(" dominant-baseline=\"") + baseline + "\"";
    if (std::fabs(rot) > 1e-9)
        out += " transform=\"rotate(" + Svg_Number(rot) + " " + Svg_Number(u) + " " + Svg_Number(v) + ")\"";
    return out + ">" + Svg_Text(Strip_Escapes(text)) + "</text>\n";
}

std::string File_Name_Of(const std::string& file) {
    size_t slash = file.find_last_of("\\/");
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// A symbol file that is missing or cannot be read: a dashed box labelled
// with the file name stands at the point.
std::string Symbol_Placeholder(const WindowMap& m, double x, double y, const std::string& file) {
    std::string name = File_Name_Of(file);
    double u = m.U(x), v = m.V(y);
    return "<g class=\"symbol missing\"><rect" + Attr("x", u) + Attr("y", v - 0.5) +
           " width=\"1.5\" height=\"0.5\" fill=\"none\" stroke=\"#888888\" stroke-width=\"0.02\""
           " stroke-dasharray=\"0.05 0.05\"/><text" +
           Attr("x", u + 0.05) + Attr("y", v - 0.15) + " font-size=\"0.25\" fill=\"#888888\">" + Svg_Text(name) +
           "</text></g>\n";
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
// its digits with the point put in and trailing zeros dropped.  Returns
// false where only printf's exact rounding can tell (a value within a hair
// of a halfway point, or outside that range).
bool Number_Fast(double v, char* out) {
    const double a = std::fabs(v);
    if (!(a >= 1e-4 && a < 1e6)) return false;
    static const double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    int e = 0;  // decimal exponent of a: 10^e <= a < 10^(e+1)
    if (a >= 1.0) {
        while (e < 5 && a >= kPow10[e + 1]) ++e;
    } else {
        e = -1;
        while (e > -4 && a * kPow10[-e] < 1.0) --e;
    }
    int k = 5 - e;  // decimals kept
    double scaled = a * kPow10[k];
    double whole = std::floor(scaled);
    double frac = scaled - whole;
    if (std::fabs(frac - 0.5) < 1e-6) return false;
    long long n = static_cast<long long>(whole) + (frac > 0.5 ? 1 : 0);
    if (n >= 1000000) {
        // rounded up to the next power of ten: one decimal less
        if (k == 0) return false;
        --k;
        scaled = a * kPow10[k];
        whole = std::floor(scaled);
        frac = scaled - whole;
        if (std::fabs(frac - 0.5) < 1e-6) return false;
        n = static_cast<long long>(whole) + (frac > 0.5 ? 1 : 0);
    }
    char digits[24];
    int len = 0;
    for (long long m = n; m > 0; m /= 10) digits[len++] = static_cast<char>('0' + m % 10);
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
    *p = '\0';
    return true;
}

}  // namespace

std::string Svg_Number(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    if (Number_Fast(v, buf)) return buf;
    std::snprintf(buf, sizeof buf, "%.6g", v + 0.0);
    if (std::strcmp(buf, "-0") == 0) return "0";
    return buf;
}

std::string Svg_Pen_Colour(int pen) {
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

std::string Svg_Line_Colour(int pen) {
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
    default: return Svg_Pen_Colour(pen);
    }
}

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

std::string Svg_Text(const std::string& bytes) {
    // What each byte becomes, worked out once: a document has its text in
    // every line.
    static const std::vector<std::string> zeichen = [] {
        std::vector<std::string> z(256);
        for (unsigned b = 0; b < 256; ++b) {
            switch (b) {
            case '&': z[b] = "&amp;"; break;
            case '<': z[b] = "&lt;"; break;
            case '>': z[b] = "&gt;"; break;
            case '"': z[b] = "&quot;"; break;
            case '\'': z[b] = "&apos;"; break;
            default: {
                unsigned cp = Output_Font_Code_Point(static_cast<unsigned char>(b));
                if (cp < 0x20 && cp != '\t') cp = 0xFFFD;
                z[b] = Utf8_of(cp);
            }
            }
        }
        return z;
    }();
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        const std::string& z = zeichen[c];
        if (z.size() == 1)
            out.push_back(z[0]);
        else
            out += z;
    }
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

std::string Draw_Commands(const std::vector<std::string>& lines, size_t i, const WindowMap& m,
                          const SymbolReader& symbols, int depth);

// A symbol file of the font folder: its first line "#ORVISYMBOL", its
// window, then drawing commands up to " -1". The top-left corner of its
// window stands at the point; it is drawn at its own size in centimetres.
std::string Symbol(const WindowMap& m, double x, double y, const std::string& file, const SymbolReader& symbols,
                   int depth) {
    std::string name = File_Name_Of(file);
    std::string text;
    if (depth > 0 || !symbols || !symbols(name, text)) return Symbol_Placeholder(m, x, y, file);
    std::vector<std::string> lines = Text_Lines(text);
    WindowMap sm;
    std::string why;
    if (lines.size() < 2 || lines[0].compare(0, 11, "#ORVISYMBOL") != 0 || !Window_Of(Numbers_Of(lines[1]), sm, why))
        return Symbol_Placeholder(m, x, y, file);
    double w = std::fabs(sm.x2 - sm.x1), h = std::fabs(sm.y2 - sm.y1);
    double u = m.U(x), v = m.V(y);
    if (depth == 0) {
        // A symbol that fits its block stays inside it: the footing documents
        // give the size (1.0) where the others give the top edge.
        const double bw = std::fabs(m.x2 - m.x1), bh = std::fabs(m.y2 - m.y1);
        if (w <= bw + 1e-9) u = std::clamp(u, 0.0, bw - w);
        if (h <= bh + 1e-9) v = std::clamp(v, 0.0, bh - h);
    }
    return "<svg class=\"symbol\" data-file=\"" + Svg_Text(name) + "\"" + Attr("x", u) + Attr("y", v) +
           Attr("width", w) + Attr("height", h) + " viewBox=\"0 0 " + Svg_Number(w) + " " + Svg_Number(h) +
           "\" overflow=\"visible\">\n" + Draw_Commands(lines, 2, sm, symbols, depth + 1) + "</svg>\n";
}

// The drawing commands from line i up to " -1" as SVG elements.
std::string Draw_Commands(const std::vector<std::string>& lines, size_t i, const WindowMap& m,
                          const SymbolReader& symbols, int depth) {
    // Texts stand in parts of their own, so that a copy printed over one
    // (the bold of the plotter: the same text again 0.01 cm beside it) can
    // thicken the first instead of standing beside it.
    std::vector<std::string> parts(1);
    struct Kopie {
        double u, v;
        size_t part;
    };
    std::unordered_map<std::string, std::vector<Kopie>> texts;
    std::vector<bool> thickened;
    auto out = [&]() -> std::string& { return parts.back(); };
    auto text = [&](const DrawState& st, double x, double y, int word, double angle, const std::string& t) {
        const double u = m.U(x), v = m.V(y);
        std::vector<Kopie>& copies = texts[std::to_string(word) + "|" + Svg_Number(angle) + "|" + Svg_Number(st.height) +
                                           "|" + std::to_string(st.pen) + "|" + t];
        for (const Kopie& k : copies) {
            if (std::fabs(k.u - u) <= kOverprint && std::fabs(k.v - v) <= kOverprint) {
                const size_t first = copies.front().part;
                if (!thickened[first]) {
                    thickened[first] = true;
                    // as thick as the copies make it, 0.01 to 0.03 more
                    parts[first].insert(5, " stroke=\"" + Svg_Line_Colour(st.pen) + "\" stroke-width=\"0.012\"");
                }
                copies.push_back({u, v, first});
                return;
            }
        }
        parts.push_back(Text_Element(m, st, x, y, word, angle, t));
        thickened.resize(parts.size(), false);
        copies.push_back({u, v, parts.size() - 1});
        parts.emplace_back();
    };
    DrawState s;
    std::vector<DrawState> saved;
    struct Rechteck {
        double x, y, w, h;
    };
    std::optional<Rechteck> flaeche;
    for (; i < lines.size(); ++i) {
        Command c;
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
            if (n.size() >= 4)
                out() += "<line" + Attr("x1", m.U(n[0])) + Attr("y1", m.V(n[1])) + Attr("x2", m.U(n[2])) +
                        Attr("y2", m.V(n[3])) + Stroke(s) + "/>\n";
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
            std::vector<double> v(n.begin() + 1, n.end());
            bool ownLines = v.empty();
            while (ownLines && v.size() < 2 * count && i + 1 < lines.size()) {
                std::vector<double> more = Numbers_Of(lines[i + 1]);
                if (more.size() != 2) break;
                v.insert(v.end(), more.begin(), more.end());
                ++i;
            }
            if (v.size() < 2 * count) break;
            std::string pts;
            for (size_t k = 0; k < count; ++k) {
                if (k) pts += ' ';
                pts += Svg_Number(m.U(v[2 * k])) + "," + Svg_Number(m.V(v[2 * k + 1]));
            }
            // A polygon filled in pen 0 is a hole (the core of a box girder,
            // an opening cut from a face) or the bubble of a steel layer: it
            // shows the paper, its outline and label drawn over it.  The
            // pictogram files draw their arrowheads with it.
            out() += "<polygon points=\"" + pts + "\"" +
                     (s.pen == 0 && depth == 0 ? std::string(" fill=\"#ffffff\"") : Fill(s)) + "/>\n";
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
                out() += "<rect" + Attr("x", x) + Attr("y", y) + Attr("width", w) + Attr("height", h) +
                         (loch ? std::string(" fill=\"#ffffff\"") : Fill(s)) + "/>\n";
                if (s.pen != 0) flaeche = Rechteck{x, y, w, h};
                continue;
            }
            break;
        case 27:
            if (n.size() >= 2) out() += Symbol(m, n[0], n[1], c.text, symbols, depth);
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
                std::string pts;
                for (int k = 0; k < 3; ++k) {
                    if (k) pts += ' ';
                    pts += Svg_Number(m.U(n[3 * k])) + "," + Svg_Number(m.V(n[3 * k + 1]));
                }
                // a hairline of the fill closes the seams between neighbouring triangles
                const std::string farbe = Svg_Temperature_Colour(mittel, n[9]);
                out() += "<polygon class=\"temperatur\" points=\"" + pts + "\" fill=\"" + farbe + "\" stroke=\"" +
                        farbe + "\" stroke-width=\"0.01\"/>\n";
            }
            break;
        default: break;  // settings the drawing does not show
        }
    }
    std::string body;
    for (const std::string& p : parts) body += p;
    return body;
}

}  // namespace

GrafikSvg Render_Grafik_Svg(const std::vector<std::string>& lines, const SymbolReader& symbols) {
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
    std::string body = Draw_Commands(lines, i, m, symbols, 0);
    r.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"grafik\" width=\"" + Svg_Number(width) +
            "cm\" height=\"" + Svg_Number(height) + "cm\" viewBox=\"0 0 " + Svg_Number(width) + " " +
            Svg_Number(height) + "\" font-family=\"sans-serif\">\n" + body + "</svg>\n";
    r.ok = true;
    return r;
}

}  // namespace orvi
