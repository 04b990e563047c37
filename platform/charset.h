// Byte-to-character tables: code page 850 and the output font.
//
// The output font is code page 850 with the symbol bytes of the documents
// (Greek letters, per mille, relation signs, diameter, arrow) taking
// precedence where a byte is both; platform/README.md lists them.
#pragma once

#include <string>

namespace orvi {

// Unicode code point of a byte in code page 850.
unsigned Cp850_Code_Point(unsigned char byte);
// Unicode code point of a byte in the output font.
unsigned Output_Font_Code_Point(unsigned char byte);

// One code point as UTF-8.
std::string Utf8_of(unsigned codePoint);
// A code page 850 text as UTF-8 (for tests: what a terminal shows).
std::string Cp850_to_Utf8(const std::string& text);
// A text of output-font bytes as UTF-8 (for the document viewer).
std::string Output_Font_to_Utf8(const std::string& text);
// UTF-8 text typed or stored in a script as code page 850 bytes: valid
// UTF-8 sequences of characters that code page 850 holds become their
// byte; all other bytes are taken as they are.
std::string Utf8_to_Cp850(const std::string& text);
// UTF-8 text typed at the terminal or stored in a script as the bytes the
// programs' texts hold: a character code page 850 holds becomes its byte
// (as Utf8_to_Cp850), a sign of the output font that code page 850 lacks
// (⌀, ε, ≤, ‰, ...) its symbol byte (the first one the table gives it);
// all other bytes are taken as they are.
std::string Typed_to_Bytes(const std::string& text);
// Whether two texts of the programs show alike: byte by byte through the
// output font (θ written as 0xB0 or 0xCA, ³ as 0xFC or 0xFA).
bool Shown_Alike(const std::string& a, const std::string& b);
// Whether text shows as beginning with what prefix shows.
bool Shown_Begins_With(const std::string& text, const std::string& prefix);

}  // namespace orvi
