// Code page 850 and the output font.
#include "platform/charset.h"

namespace orvi {
namespace {

const unsigned kCp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

struct SymbolByte {
    unsigned char byte;
    unsigned codePoint;
};

// The symbol bytes of the output font (they win over code page 850). The
// sheets' screen font shows the same bytes alike, so one table serves the
// terminal, the transcript view and the document page.
const SymbolByte kSymbols[] = {
    {0x87, 0x2191},  // index sign of a suspension force: upwards arrow
    {0x88, 0x21D2},  // implication arrow
    {0x89, 0x2030},  // per mille
    {0x8C, 0x2300},  // bar diameter
    {0xA3, 0x0394},  // Delta
    {0xA9, 0x03D1},  // strut angle (theta symbol)
    {0xB0, 0x03B8},  // theta
    {0xB2, 0x03A3},  // Sigma
    {0xB8, 0x03C8},  // psi
    {0xBA, 0x03B1},  // alpha
    {0xBB, 0x03B2},  // beta
    {0xBD, 0x03B4},  // delta
    {0xBE, 0x03B5},  // epsilon
    {0xC0, 0x03B3},  // gamma
    {0xC1, 0x03B7},  // eta
    {0xC5, 0x03BB},  // lambda
    {0xC6, 0x03BC},  // mu
    {0xC7, 0x03BD},  // nu
    {0xC8, 0x03C0},  // pi
    {0xC9, 0x03C0},  // pi
    {0xCA, 0x03B8},  // theta
    {0xCB, 0x03C1},  // rho
    {0xCC, 0x03C3},  // sigma
    {0xD1, 0x03BE},  // xi
    {0xD3, 0x03B6},  // zeta
    {0xD4, 0x03B8},  // theta (strut angle of the prestressed stirrup table)
    {0xD5, 0x03BA},  // kappa
    {0xD6, 0x03C4},  // tau
    {0xDA, 0x03C6},  // phi
    {0xE0, 0x03B1},  // alpha
    {0xE5, 0x03C3},  // sigma
    {0xEA, 0x2259},  // corresponds to (the joint sheet's cot theta)
    {0xEC, 0x221E},  // infinity
    {0xF2, 0x2265},  // greater or equal
    {0xF3, 0x2264},  // less or equal
    {0xF7, 0x2248},  // almost equal
    {0xFA, 0x00B3},  // cubed (the unit kN/m3 of the footing and slab sheets)
};

}  // namespace

unsigned Cp850_Code_Point(unsigned char byte) {
    return byte < 0x80 ? byte : kCp850High[byte - 0x80];
}

unsigned Output_Font_Code_Point(unsigned char byte) {
    for (const SymbolByte& s : kSymbols)
        if (s.byte == byte) return s.codePoint;
    return Cp850_Code_Point(byte);
}

std::string Utf8_of(unsigned cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string Cp850_to_Utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += Utf8_of(Cp850_Code_Point(c));
    return out;
}

std::string Output_Font_to_Utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += Utf8_of(Output_Font_Code_Point(c));
    return out;
}

namespace {

// The UTF-8 sequence at text[i] (two or three bytes): its code point and
// length, or a length of 0 when none begins there.
unsigned Decode_Utf8(const std::string& text, size_t i, int& len) {
    const unsigned char c = text[i];
    unsigned cp = 0;
    len = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    }
    if (len == 0 || i + len > text.size()) {
        len = 0;
        return 0;
    }
    for (int k = 1; k < len; ++k) {
        const unsigned char d = text[i + k];
        if ((d & 0xC0) != 0x80) {
            len = 0;
            return 0;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    return cp;
}

int Cp850_Byte_of(unsigned cp) {
    for (int b = 0; b < 128; ++b)
        if (kCp850High[b] == cp) return 0x80 + b;
    return -1;
}

int Symbol_Byte_of(unsigned cp) {
    for (const SymbolByte& s : kSymbols)
        if (s.codePoint == cp) return s.byte;
    return -1;
}

// UTF-8 into bytes: each decoded character through byte_of (-1: the
// sequence's bytes are taken as they are).
template <class ByteOf>
std::string From_Utf8(const std::string& text, ByteOf byte_of) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        int len = 0;
        const unsigned cp = Decode_Utf8(text, i, len);
        const int byte = len > 0 ? byte_of(cp) : -1;
        if (byte >= 0) {
            out += static_cast<char>(byte);
            i += len;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string Utf8_to_Cp850(const std::string& text) {
    return From_Utf8(text, Cp850_Byte_of);
}

std::string Typed_to_Bytes(const std::string& text) {
    return From_Utf8(text, [](unsigned cp) {
        const int byte = Cp850_Byte_of(cp);
        return byte >= 0 ? byte : Symbol_Byte_of(cp);
    });
}

bool Shown_Alike(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Output_Font_Code_Point(static_cast<unsigned char>(a[i])) !=
            Output_Font_Code_Point(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool Shown_Begins_With(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && Shown_Alike(text.substr(0, prefix.size()), prefix);
}

}  // namespace orvi
