// The chosen reinforcement of a special member: per row a bar count (or,
// for stirrup rows, a spacing in cm) and a bar diameter, the switches of the
// printout and of the scaled drawing, the drawing scale and up to 15 free
// text lines.  One block sits in each member record and is stored in the
// member's input file; the rows and their order in the file differ by
// member and are handed to the one reader and writer as a format.
#pragma once

#include <cstdio>
#include <functional>
#include <span>

inline constexpr int SONDER_GEWAEHLT_REIHEN = 8;        // rows of the largest member (beam web opening)
inline constexpr int SONDER_GEWAEHLT_TEXTZEILEN = 15;   // text lines at most
inline constexpr int SONDER_GEWAEHLT_TEXTLAENGE = 60;   // bytes per line, terminator included
inline constexpr int SONDER_GEWAEHLT_MAX_ANZAHL = 999;  // largest bar count the count field can hold

struct GewaehlteReihe {
  int countOrSpacing;  // bars: count; stirrups: spacing in cm; negative: to be determined
  int diameterIndex;   // 0 ... 9 into Stabdurchmesserliste
};

struct GewaehlteBewehrungSonderbauteil {
  int appendDrawing;  // 1: append the scaled reinforcement drawing
  int printChosen;    // 1: print the chosen reinforcement
  int maskMode;       // 1 mask dialog, 0 text input
  int scale;          // denominator n of 1 : n; 0 automatic
  GewaehlteReihe rows[SONDER_GEWAEHLT_REIHEN];
  int lineCount;  // 0 ... 15
  char lines[SONDER_GEWAEHLT_TEXTZEILEN][SONDER_GEWAEHLT_TEXTLAENGE];
};

// One line of row pairs in the file: the rows in the order written, from the
// block version minVersion on (earlier versions leave them at the defaults),
// ended by a line end or not.
struct GewaehltZeile {
  std::span<const int> reihen;
  int minVersion = 1;
  bool zeilenende = true;
};

// How a member stores its block.  The block is written as " <version>\n",
// the lines `vorText`, " %d %d\n" (appendDrawing, printChosen),
// " %d %d %d\n" (maskMode, lineCount, scale), the text lines, then the lines
// `nachText`.  `abstandsreihen` marks the rows that hold a stirrup spacing
// (their values are not bounded by the count field).
struct GewaehltFormat {
  int version;
  std::span<const GewaehltZeile> vorText;
  std::span<const GewaehltZeile> nachText;
  unsigned abstandsreihen = 0;  // bit i: row i holds a spacing
};

// 0, or 1 as soon as a write failed.  Every text line goes out through "%s".
[[nodiscard]] int Write_Gewaehlte_Bewehrung_Sonderbauteil(FILE* f, const GewaehlteBewehrungSonderbauteil* g,
                                                          const GewaehltFormat& format);

// Reads the block that follows on the current line.  A block that is
// missing (end of file, no version number, version below 1) takes the
// defaults `vorgabe` and counts as read.  Returns 0; 101 (LESEFEHLER) for
// a short or damaged read or a line count outside 0 ... 15; 103
// (DATENFEHLER) for a diameter index outside 0 ... 9 or a bar count above
// 999.  No message box: the member's reader shows one.  A text line longer
// than 59 characters is cut there and the rest of it skipped.  On failure
// the block may be partly overwritten.
[[nodiscard]] int Read_Gewaehlte_Bewehrung_Sonderbauteil(FILE* f, GewaehlteBewehrungSonderbauteil* g,
                                                         const GewaehltFormat& format,
                                                         const GewaehlteBewehrungSonderbauteil& vorgabe);

// What a confirmed chosen-reinforcement sheet stores: each row's count or
// spacing (truncated, from -1 up to `hoechstwert`) and diameter index, the
// lines of its text table, the switches (the drawing only in mask mode) and
// the scale.
struct GewaehltBlattWerte {
  int n;
  const double* wert;
  double hoechstwert;
  const int* durchmesser;
  int tabelle, spalte;  // the text table and its column
  int drucken, textmodus, zeichnung, massstab;
};
void Store_Gewaehlt_Blatt(GewaehlteBewehrungSonderbauteil* g, const GewaehltBlattWerte& w);

// The event loop of a chosen-reinforcement sheet after it was activated:
// draws once, then OK (1) and cancel (0) leave; the scale button opens the
// scale sheet; the update code sets every row to be determined again and
// redraws; any other code goes to `reihe`, which answers whether to redraw.
struct GewaehltBlattCodes {
  int ok, abbruch, massstab, aktualisieren;
};
int Run_Gewaehlt_Blatt(const GewaehltBlattCodes& codes, int* massstab, double* wert, int n,
                       const std::function<void()>& zeichne, const std::function<bool(int code)>& reihe);
