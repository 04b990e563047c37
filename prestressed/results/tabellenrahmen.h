// The frame shared by the input tables of the check document and of the
// bridge-section description: the bold heading block, the symbol bytes of
// the output font, and the two small tables that both documents print the
// same way (point coordinates, the legend of the stress corners).
//
// Mark-up: "\316" is the escape byte of the output text ("\316b" bold,
// "\316r" normal, "\316\\" subscript, "\316/" superscript, "\316_"
// underline, "\316u" highlighted); other bytes above 127 that are no German
// letters are symbols of the output font.
#pragma once

#include <cstdio>

// One-byte texts of the output font passed to "%s" in the formats.
namespace symbol {
inline constexpr const char* Delta = "\243";          // 0xA3
inline constexpr const char* Summe = "\262";          // 0xB2
inline constexpr const char* alpha = "\272";          // 0xBA
inline constexpr const char* beta = "\273";           // 0xBB
inline constexpr const char* epsilon = "\276";        // 0xBE
inline constexpr const char* Achse1 = "\301";         // 0xC1
inline constexpr const char* eta = "\305";            // 0xC5
inline constexpr const char* mu = "\306";             // 0xC6
inline constexpr const char* lambda = "\313";         // 0xCB
inline constexpr const char* sigma = "\314";          // 0xCC
inline constexpr const char* Achse2 = "\321";         // 0xD1
inline constexpr const char* phi = "\332";            // 0xDA
inline constexpr const char* Pfeil = "\210";          // 0x88
inline constexpr const char* Promille = "\211";       // 0x89
inline constexpr const char* Durchmesser = "\214";    // 0x8C
inline constexpr const char* groesser_gleich = "\362";  // 0xF2
inline constexpr const char* kleiner_gleich = "\363";   // 0xF3
}  // namespace symbol

// "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", the line, "#END_OF_TEXT\n": a block of
// one line (the line is written as it is, with its line end).
void Write_Textblock(std::FILE* stream, const char* zeile);
// The bold title block " \316b<titel>\316r\n".
void Write_Tabellentitel(std::FILE* stream, const char* titel);
// The title block, then the body moved up to it and indented to x cm.
void Write_Tabellentitel_Einzug(std::FILE* stream, const char* titel, double x);
// "#SHOWTABLE\n 0 0 0\n" and the layout lines of a table body.
void Begin_Tabelle(std::FILE* stream, const char* layout);

// A numbered coordinate table (cm) under a bold title; the margins and the
// vertical position after it are the caller's.
void Print_Punktkoordinaten(std::FILE* stream, const char* titel, int n, const double* y, const double* z);
// The legend of the four stress corners (of a circle: top, right, bottom,
// left).
void Print_Eckpunktlegende(std::FILE* stream, bool kreis = false);
