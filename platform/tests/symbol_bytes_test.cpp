// Every byte above 127 that a text of the programs holds renders as the
// character it means, alike at the terminal, in the transcript view
// (orvi2utf8) and on the document page: a German letter or sign of code
// page 850, or a sign of the output font, never a box-drawing character or
// an accented letter the texts do not mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/charset.h"
#include "platform/file_io.h"
#include "platform/oli_markup.h"
#include "testhilfen/temp.h"

namespace {

namespace fs = std::filesystem;

struct Text {
    int line;
    std::string bytes;  // as the compiler stores it: code page 850
};

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The string and character literals of a C++ source, with their escapes
// resolved and their UTF-8 characters turned into code page 850 bytes (what
// -fexec-charset=CP850 does). Comments are skipped.
std::vector<Text> Literals_Of(const std::string& src) {
    std::vector<Text> out;
    int line = 1;
    size_t i = 0;
    const size_t n = src.size();
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) i = n;
        } else if (src.compare(i, 2, "/*") == 0) {
            const size_t e = std::min(n, src.find("*/", i + 2));
            line += static_cast<int>(std::count(src.begin() + i, src.begin() + e, '\n'));
            i = e + 2;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"') {  // raw string
            const size_t open = src.find('(', i);
            const std::string end = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t e = std::min(n, src.find(end, open));
            const std::string body = src.substr(open + 1, e - open - 1);
            out.push_back({line, orvi::Utf8_to_Cp850(body)});
            line += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
            i = e + end.size();
        } else if (c == '"' || c == '\'') {
            // A UTF-8 character of the source becomes its code page 850
            // byte; an escaped byte is taken as it is.
            std::string bytes, plain;
            auto flush = [&] {
                bytes += orvi::Utf8_to_Cp850(plain);
                plain.clear();
            };
            size_t j = i + 1;
            while (j < n && src[j] != c && src[j] != '\n') {
                if (src[j] != '\\' || j + 1 >= n) {
                    plain += src[j++];
                    continue;
                }
                flush();
                const char e = src[j + 1];
                if (e >= '0' && e <= '7') {
                    unsigned v = 0;
                    size_t k = j + 1;
                    for (int d = 0; d < 3 && k < n && src[k] >= '0' && src[k] <= '7'; ++d) v = v * 8 + (src[k++] - '0');
                    bytes += static_cast<char>(v);
                    j = k;
                } else if (e == 'x') {
                    unsigned v = 0;
                    size_t k = j + 2;
                    for (int d; k < n && (d = Hex_Digit(src[k])) >= 0; ++k) v = v * 16 + static_cast<unsigned>(d);
                    bytes += static_cast<char>(v);
                    j = k;
                } else {
                    bytes += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                    j += 2;
                }
            }
            flush();
            out.push_back({line, bytes});
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

TEST(SymbolBytes, LiteralsOfASourceAsTheCompilerStoresThem) {
    const std::string src =
        "// \"not a text\" \xC3\xA4\n"
        "const char* a = \"Ma\\240stab\"; /* \"neither\" */ char b = '\\354';\n"
        "const char* c = \"k\xC3\xB6nnen \\316bfett\\316r\";\n"
        "const char* d = \"\\\"x\\\\\";\n";
    const std::vector<Text> t = Literals_Of(src);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].line, 2);
    EXPECT_EQ(t[0].bytes, "Ma\xA0stab");
    EXPECT_EQ(t[1].bytes, "\xEC");
    EXPECT_EQ(t[2].line, 3);
    EXPECT_EQ(t[2].bytes, "k\x94nnen \xCE" "bfett\xCEr");
    EXPECT_EQ(t[3].bytes, "\"x\\");
}

// Where a text is no text of the screen or the output font: it is written
// into a file of another program or format.
struct FileByte {
    const char* file;
    unsigned char byte;
    const char* why;
};
const FileByte kFileBytes[] = {
    {"components/polygon/polygon_text.cpp", 0xE4, "the polygon text file is in the Windows code page (ä)"},
    {"components/polygon/polygon_text.cpp", 0xF6, "the polygon text file is in the Windows code page (ö)"},
    {"platform/state.cpp", 0xEF, "the UTF-8 byte-order mark of a script"},
    {"platform/state.cpp", 0xBB, "the UTF-8 byte-order mark of a script"},
    {"platform/state.cpp", 0xBF, "the UTF-8 byte-order mark of a script"},
    {"prestressed/inputs/vfedt/vfedt.cpp", 0xFE, "the blank inside a word of the tendon files"},
    {"prestressed/bridge/querschnittsbibliothek_text.cpp", 0xFE, "the blank inside a word of the section library"},
    {"prestressed/bridge/austauschdateien.cpp", 0xFE, "the blank inside a word of the exchange files"},
};

bool Is_File_Byte(const std::string& file, unsigned char byte) {
    for (const FileByte& f : kFileBytes)
        if (file == f.file && byte == f.byte) return true;
    return false;
}

// A character a text of the programs may mean: the German letters and
// signs of code page 850, and the signs of the output font.
bool Is_Meant_Character(unsigned cp) {
    static const std::set<unsigned> kLetters = {
        0x00E4, 0x00F6, 0x00FC, 0x00C4, 0x00D6, 0x00DC, 0x00DF,  // ä ö ü Ä Ö Ü ß
        0x00B0, 0x00B2, 0x00B3, 0x00B1, 0x00AB, 0x00BB,          // ° ² ³ ± « »
    };
    static const std::set<unsigned> kSigns = {
        0x2191, 0x21D2, 0x2030, 0x2300, 0x2264, 0x2265, 0x2248, 0x221E, 0x2259,  // ↑ ⇒ ‰ ⌀ ≤ ≥ ≈ ∞ ≙
    };
    const bool greek = cp >= 0x0391 && cp <= 0x03D1;
    return kLetters.count(cp) || kSigns.count(cp) || greek;
}

unsigned First_Code_Point(const std::string& utf8) {
    const unsigned char c = utf8.empty() ? 0 : static_cast<unsigned char>(utf8[0]);
    if (c < 0x80) return c;
    const int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    unsigned cp = c & (0x3F >> (len - 1));
    for (int k = 1; k < len && k < static_cast<int>(utf8.size()); ++k) cp = (cp << 6) | (utf8[k] & 0x3F);
    return cp;
}

struct Place {
    std::string file;
    int line;
    std::string text;
};

// Every byte above 127 in the texts of the programs' folders (not their
// tests), with the first place that writes it; not 0xCE, which opens the
// in-line escapes of the output text that the viewer takes out.
std::map<unsigned char, Place> Bytes_Of_The_Programs() {
    std::map<unsigned char, Place> bytes;
    const fs::path root = DREVO_SOURCE_DIR;
    for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || !fs::exists(folder.path() / "CMakeLists.txt")) continue;
        if (name == "testhilfen" || name == "fuzz") continue;
        for (auto it = fs::recursive_directory_iterator(folder.path()); it != fs::recursive_directory_iterator();
             ++it) {
            const std::string leaf = it->path().filename().string();
            if (it->is_directory() && (leaf == "tests" || leaf == "bench")) {
                it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::string src;
            if (!orvi::Read_Whole_File(it->path().string(), src)) continue;
            const std::string file = fs::relative(it->path(), root).generic_string();
            for (const Text& t : Literals_Of(src))
                for (unsigned char b : t.bytes)
                    if (b >= 0x80 && b != 0xCE && !Is_File_Byte(file, b) && !bytes.count(b))
                        bytes[b] = {file, t.line, t.bytes};
        }
    }
    return bytes;
}

std::string Hex(unsigned v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%02X", v);
    return s;
}

// The text files shipped with the programs that the sheets and the help
// show (help texts, check catalogues, the national-annex database, the
// conversion tables of old input files), with the first line that holds
// each byte. The tendon library is left out: 0xFE is the blank inside its
// words, which the programs turn into blanks.
std::map<unsigned char, Place> Bytes_Of_The_Shipped_Texts() {
    std::map<unsigned char, Place> bytes;
    const fs::path data = fs::path(DREVO_SOURCE_DIR) / "data";
    for (const char* folder : {"HILFE", "NACHWEISE", "DRAM", "EXEC"})
        for (const fs::directory_entry& f : fs::directory_iterator(data / folder)) {
            std::string text;
            if (!f.is_regular_file() || !orvi::Read_Whole_File(f.path().string(), text)) continue;
            std::istringstream lines(text);
            std::string line;
            for (int nr = 1; std::getline(lines, line); ++nr)
                for (unsigned char b : line)
                    if (b >= 0x80 && !bytes.count(b))
                        bytes[b] = {std::string("data/") + folder + "/" + f.path().filename().string(), nr, line};
        }
    return bytes;
}

// Each byte shows as a character it may mean, and alike at the terminal, in
// the transcript view (orvi2utf8) and on the document page.
void Expect_Shown_As_Meant(const std::map<unsigned char, Place>& bytes) {
    // One line per byte, "[x]", as the transcript holds it.
    std::string lines, document = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    for (const auto& [b, place] : bytes) {
        lines += std::string("[") + static_cast<char>(b) + "]\n";
        document += std::string(" [") + static_cast<char>(b) + "]\n";
    }
    document += "#END_OF_TEXT\n";
    const std::string html = orvi::Render_Document_Html(document, "t", nullptr);
    const std::string dir = testhilfen::Eigener_Temp_Ordner("symbolbytes");
    ASSERT_TRUE(orvi::Replace_File(dir + "transcript.txt", lines));
    const std::string cmd = std::string(ORVI2UTF8_PATH) + " " + dir + "transcript.txt > " + dir + "shown.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string shown;
    ASSERT_TRUE(orvi::Read_Whole_File(dir + "shown.txt", shown));
    fs::remove_all(dir);
    std::istringstream view(shown);

    for (const auto& [b, place] : bytes) {
        const std::string terminal = orvi::Output_Font_to_Utf8(std::string(1, static_cast<char>(b)));
        const unsigned cp = First_Code_Point(terminal);
        const std::string where = Hex(b) + " (" + place.file + ":" + std::to_string(place.line) + " \"" +
                                  orvi::Output_Font_to_Utf8(place.text) + "\")";
        EXPECT_TRUE(Is_Meant_Character(cp)) << where << " shows as U+" << std::hex << cp;
        std::string line;
        ASSERT_TRUE(std::getline(view, line)) << where;
        EXPECT_EQ(line, "[" + terminal + "]") << "transcript view of " << where;
        EXPECT_NE(html.find(" [" + terminal + "]"), std::string::npos) << "document page of " << where;
    }
}

TEST(SymbolBytes, EveryByteTheProgramsWriteRendersAsTheCharacterItMeans) {
    const std::map<unsigned char, Place> bytes = Bytes_Of_The_Programs();
    // The sources were found: the umlauts and the commonest signs are there.
    for (unsigned char b : {0x81, 0x84, 0x94, 0xE1, 0x8C, 0xBE, 0xCC, 0xF3}) ASSERT_TRUE(bytes.count(b)) << Hex(b);
    Expect_Shown_As_Meant(bytes);
}

TEST(SymbolBytes, EveryByteOfTheShippedTextsRendersAsTheCharacterItMeans) {
    const std::map<unsigned char, Place> bytes = Bytes_Of_The_Shipped_Texts();
    ASSERT_TRUE(bytes.count(0x81) && bytes.count(0x84)) << "no help texts found";
    Expect_Shown_As_Meant(bytes);
}

// The signs the texts write as single bytes, each checked by what it means
// where it is written (the byte and the text that writes it).
TEST(SymbolBytes, SignsOfTheOutputFontByTheirMeaning) {
    const struct {
        unsigned char byte;
        unsigned meant;
    } cases[] = {
        {0xEC, 0x221E},  // ∞: "P+KS∞ zu LF" (creep up to time infinity), the value marks "-∞"/" ∞"
        {0xF7, 0x2248},  // ≈: "k ≈ 0.5" (crack sheet), "c_nom ≈ h-d_m-0.5", "f_ck,B45 ≈ 35.2"
        {0xFA, 0x00B3},  // ³: "kN/m³" of the soil sheet, "kg/m³" of the slab's concrete
        {0xD4, 0x03B8},  // θ: "θ_Q" in degrees, the stirrup table of the principal tension
        {0xEA, 0x2259},  // ≙: "(≙ cot θ = 1.732)" of the joint sheet
        {0xD3, 0x03B6},  // ζ: "Qζ", "Mζ" (the principal axes η/ζ)
        {0xD1, 0x03BE},  // ξ: "ξ_c" of the bearing capacity, "ξ_1" of the tendons' bond
        {0x8C, 0x2300},  // ⌀: "⌀ [ 12]" of the bar sheets
        {0xF3, 0x2264},  // ≤
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orvi::Output_Font_Code_Point(c.byte), c.meant) << Hex(c.byte);
        // Code page 850 text is not touched by the signs.
        EXPECT_NE(orvi::Cp850_Code_Point(c.byte), c.meant) << Hex(c.byte);
    }
    for (unsigned char b : {0x81, 0x84, 0x94, 0x8E, 0x99, 0x9A, 0xE1, 0xF8, 0xFD, 0xFC})
        EXPECT_EQ(orvi::Output_Font_Code_Point(b), orvi::Cp850_Code_Point(b)) << Hex(b);
}

// orvi2utf8 with the arguments (redirections included), its output and
// messages kept in the folder: exit status, standard output, standard error.
std::tuple<int, std::string, std::string> Run_Orvi2utf8(const std::string& dir, const std::string& args) {
    const std::string out = dir + "out.txt", err = dir + "err.txt";
    const int status = std::system((std::string(ORVI2UTF8_PATH) + args + " > " + out + " 2> " + err).c_str());
    std::string o, e;
    EXPECT_TRUE(orvi::Read_Whole_File(out, o));
    EXPECT_TRUE(orvi::Read_Whole_File(err, e));
    return std::make_tuple(status, o, e);
}

TEST(SymbolBytes, TranscriptViewShowsFilesAndStandardInputAndNamesAFileItCannotRead) {
    const std::string dir = testhilfen::Eigener_Temp_Ordner("orvi2utf8");
    ASSERT_TRUE(orvi::Replace_File(dir + "a.txt", "\xBE [\x89]\n"));
    ASSERT_TRUE(orvi::Replace_File(dir + "b.txt", "Ma\xE1stab \xD6\n"));
    auto run = [&](const std::string& args) { return Run_Orvi2utf8(dir, args); };
    {
        const auto [status, o, e] = run(" " + dir + "a.txt " + dir + "b.txt");
        EXPECT_EQ(status, 0) << e;
        EXPECT_EQ(o, "\xCE\xB5 [\xE2\x80\xB0]\nMa\xC3\x9Fstab \xCF\x84\n");  // ε [‰] / Maßstab τ
    }
    {
        const auto [status, o, e] = run(" < " + dir + "a.txt");
        EXPECT_EQ(status, 0) << e;
        EXPECT_EQ(o, "\xCE\xB5 [\xE2\x80\xB0]\n");
    }
    {
        const auto [status, o, e] = run(" " + dir + "fehlt.txt " + dir + "a.txt");
        EXPECT_NE(status, 0);
        EXPECT_EQ(o, "\xCE\xB5 [\xE2\x80\xB0]\n");  // the readable file is still shown
        EXPECT_NE(e.find("fehlt.txt kann nicht gelesen werden"), std::string::npos) << e;
    }
    fs::remove_all(dir);
}

// A result document (".OLI", in any case) shows as its text, as the
// terminal shows it: the heading underlined, the table lines without the
// mark-up and escapes of the document (subscript, superscript, bold), the
// symbol bytes as their signs, an inclusion beside it read in its place;
// through standard input its bytes as they are.
TEST(SymbolBytes, TranscriptViewShowsADocumentAsItsText) {
    const std::string dir = testhilfen::Eigener_Temp_Ordner("orvi2utf8_oli");
    const std::string document = "#OLI_FLAGS 0x380\n#CONTENTS\n POS. 1: Tr\x84ger\n#SHOWTABLE\n 1 0 0\n Baustoffe\n"
                                 "0 0 -1 -1\n  f\316\\ck\316r = 30 N/mm\316/2\316r  \316b\272\316r\n#END_OF_TEXT\n"
                                 "#INCLUDE\n B10000.KuS\n";
    ASSERT_TRUE(orvi::Replace_File(dir + "B1_01.OLI", document));
    ASSERT_TRUE(orvi::Replace_File(dir + "b1_02.oli", document));
    ASSERT_TRUE(orvi::Replace_File(dir + "B10000.KuS", "#SHOWTEXT\n Kriechen \272\n#END_OF_TEXT\n"));
    auto run = [&](const std::string& args) { return Run_Orvi2utf8(dir, args); };
    // " POS. 1: Träger" underlined, "fck = 30 N/mm2  α", "Kriechen α".
    const std::string text = " POS. 1: Tr\xC3\xA4ger\n===============\n Baustoffe\n  fck = 30 N/mm2  \xCE\xB1\n"
                             " Kriechen \xCE\xB1\n";
    for (const char* name : {"B1_01.OLI", "b1_02.oli"}) {
        const auto [status, o, e] = run(" " + dir + name);
        EXPECT_EQ(status, 0) << e;
        EXPECT_EQ(o, text) << name;
    }
    {
        const auto [status, o, e] = run(" < " + dir + "B1_01.OLI");
        EXPECT_EQ(status, 0) << e;
        EXPECT_NE(o.find("#CONTENTS\n"), std::string::npos) << o;
        EXPECT_NE(o.find("f\xE2\x95\xAC\\ck"), std::string::npos) << o;  // the escape byte 0xCE shows as ╬
    }
    {
        const auto [status, o, e] = run(" " + dir + "fehlt.OLI " + dir + "B1_01.OLI");
        EXPECT_NE(status, 0);
        EXPECT_EQ(o, text);
        EXPECT_NE(e.find("fehlt.OLI kann nicht gelesen werden"), std::string::npos) << e;
    }
    fs::remove_all(dir);
}

}  // namespace
