// Text services: names of the design codes, the version text of the
// installation, readers and writers of texts enclosed in «» (bytes 0xAE and
// 0xAF) or other delimiters, trimming and padding, a key-line search, a
// formatter and the relation signs of printed checks.
//
// Results marked "static" live in a buffer of their own routine that the
// next call overwrites.
#pragma once

#include <cstdio>

// Design-code index of records and sheets.  Records, files and tables keep
// the numbers; Norm_Zahl and Norm_Aus_Zahl convert at those places.
enum class Bemessungsnorm : int {
    DIN1045_88 = 0,
    DIN1045_1 = 1,
    DIN_FB102 = 2,
    OENORM_B4700 = 3,
    EC2 = 4,
    DIN_FB101 = 5,
    DIN_FB103 = 6,
    DIN_FB104 = 7,
    DIN1055_100 = 8,
    DIN1053_100 = 9,
};

// The number of a design code in records, files and tables.
constexpr int Norm_Zahl(Bemessungsnorm norm) { return static_cast<int>(norm); }

// The design code of a stored number, the number kept as it is: a number
// outside 0..9 stays what it was and equals none of the names.
constexpr Bemessungsnorm Norm_Aus_Zahl(int zahl) { return static_cast<Bemessungsnorm>(zahl); }

inline constexpr int GUILLEMET_AUF = 0xAE;  // «
inline constexpr int GUILLEMET_ZU = 0xAF;   // »

// Printable name of a design code, with its edition (withDate) and in short
// form (shortForm); empty for an unknown index.  Static.
const char* Get_Norm_Name(int index, int withDate, int shortForm);
inline const char* Get_Norm_Name(Bemessungsnorm norm, int withDate, int shortForm) {
    return Get_Norm_Name(Norm_Zahl(norm), withDate, shortForm);
}

// First line of "EXEC"/programId/VERSION, its last two characters replaced
// by the two after each "<" of the further lines (the last wins); none when
// "EXEC" is not set or the file cannot be read.  Line ends (LF or CR LF) are
// not part of the text.  Static.
const char* Read_Version_Text(const char* programId);

// Message box: the action needs more memory than the computer can give;
// waits for confirmation and ends the program with exit code 0.
[[noreturn]] void Abort_Out_Of_Memory();

// First character that is not a blank, tab, CR or newline (consumed); EOF at
// the end of the file.
int Skip_Blanks(FILE* stream);

// «text» into a buffer of 256 bytes: length, or -1 when the next non-blank
// character is not «.  A text of more than 255 characters is cut there (the
// rest up to » is skipped); the end of the file ends the text.  For the
// data-file readers; those here read their names their own stricter way.
int Read_Guillemet_Text(FILE* stream, char* buffer);
inline constexpr int GUILLEMET_TEXT_GROESSE = 256;

// «name» into a buffer of 100 bytes: length, or 0 with an empty buffer when
// the next non-blank character is not «; a longer name keeps its first 99
// characters.
int Read_Guillemet_Name(FILE* stream, char* buffer);
inline constexpr int GUILLEMET_NAME_GROESSE = 100;

// open...close into buffer (at most size - 1 characters): length, 0 with an
// empty buffer when the next non-blank character is not open (it is consumed
// anyway), -1 for a missing stream or buffer or a size of 0 or less.  For
// the data-file readers; those here read their names their own stricter way.
int Read_Delimited_String(FILE* stream, char* buffer, int size, int open, int close);

// "%c%s%c" and "«%s»" (none = empty text): 0, or 1 on a write error.
int Write_Delimited_String(FILE* stream, const char* text, int open, int close);
int Write_Guillemet_String(FILE* stream, const char* text);

inline constexpr int TRIM_VORNE = 1;   // leading white space
inline constexpr int TRIM_HINTEN = 2;  // trailing white space
// In place; returns the new length (0 for none).
int Trim_Blanks(char* text, int flags);

// Copy without leading and trailing blanks (at most 511 characters).  Static.
const char* Trim_Text(const char* text);
// The first length characters padded with blanks to exactly length (at most
// 299).  Static.
const char* Pad_Text(const char* text, int length);
// Length without trailing blanks.
int Get_Trimmed_Length(const char* text);

// Rewinds and looks for the first line that begins with key; stores the
// number right after the key into value when given and readable.  1 found.
int Find_Key_Line(const char* key, FILE* stream, int* value);

// printf into a static 100-byte buffer (empty text when formatting fails).
const char* Format_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ">" or "<"; when equal the greater-or-equal sign (byte 0xF2) resp. the
// less-or-equal sign (byte 0xF3) of the output font.
const char* Get_Relation_Sign(float a, float b);
const char* Get_Relation_Sign_Le(float a, float b);
