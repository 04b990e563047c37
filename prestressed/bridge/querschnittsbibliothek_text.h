// The section library as the text block "BRIDGE_QUERSCHNITTS_LIB" of the
// position's input file (block version 5; versions 1 to 5 are read).  One
// record element per line, numbers "%d" and "%lf".  Writing the block also
// refreshes the exchange file "Brq1.ein" of the check run.
#pragma once

#include <cstdio>

#include "prestressed/bridge/brueckenquerschnitt.h"

inline constexpr int QUERSCHNITTSBIBLIOTHEK_VERSION = 5;
inline constexpr const char* QUERSCHNITTSBIBLIOTHEK_SCHLUESSEL = "BRIDGE_QUERSCHNITTS_LIB";
// At most this many sections are taken from a file.
inline constexpr int QUERSCHNITTSBIBLIOTHEK_MAX = 10000;

// Results of the reader.  Codes 1 to 14 name the item of the section that
// could not be read (or whose value was refused); the library then holds
// the sections read completely before it.
enum Bibliothek_Lesen : int {
    BIBLIOTHEK_GELESEN = 0,         // also: no block, or an empty one
    BIBLIOTHEK_KOPF = 1,            // section head (name, type, counts), or no memory
    BIBLIOTHEK_PUNKT = 2,
    BIBLIOTHEK_WERTE = 3,           // the derived values and the height pair
    BIBLIOTHEK_TEILANZAHL = 4,
    BIBLIOTHEK_TEILPUNKT = 5,
    BIBLIOTHEK_KERNPUNKT = 6,
    BIBLIOTHEK_DIN1075_KOPF = 7,
    BIBLIOTHEK_DIN1075_TEIL = 8,
    BIBLIOTHEK_FB102_KOPF = 9,
    BIBLIOTHEK_FB102_TEIL = 10,
    BIBLIOTHEK_LAGENZAHL_V1 = 11,
    BIBLIOTHEK_LAGENKOPF = 12,
    BIBLIOTHEK_LAGE = 13,
    BIBLIOTHEK_KRIECHEN = 14,       // the creep and shrinkage items
    BIBLIOTHEK_ANZAHL = 15,         // the count line: count or next id refused
    BIBLIOTHEK_ZU_NEU = 16,         // block version above 5: nothing read (message shown)
};

// Replaces the library by the block of the stream (found from the start of
// the file).  Without a block the library gets the five default sections.
// A non-zero result means the block is broken or too new: the caller must
// treat the file as damaged and must not write it back.
[[nodiscard]] int Read_Bridge_Querschnitts_Lib(FILE* f);
// Reads the block into a list (the library is not touched).
[[nodiscard]] int Read_Querschnittsliste(FILE* f, Querschnittsliste* liste);

// Writes the block of the library, then "Brq1.ein".  0, or 1 when a line
// cannot be written (then "Brq1.ein" is not refreshed).  A failure of
// "Brq1.ein" shows its message and does not fail the block.
[[nodiscard]] int Write_Bridge_Querschnitts_Lib(FILE* f);
// Writes the block of a list only.  0 or 1.
[[nodiscard]] int Write_Querschnittsliste(FILE* f, const Querschnittsliste& liste);

// Blank <-> byte 0xFE in the record's name; each returns the name's length.
int Encode_Querschnittsname(BrueckenQuerschnitt* q);
int Decode_Querschnittsname(BrueckenQuerschnitt* q);
