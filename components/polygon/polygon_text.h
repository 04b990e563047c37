// Plain text files of coordinates and load rows, divided into groups by
// control words: a line "#" + group letter + free comment opens a group that
// runs to the next control word.  Data lines hold values separated by blanks
// or commas (so "10,0" is two values); k consecutive values form one entry,
// across line ends.  Readers and the writers of the same format.
#pragma once

#include <cstdio>

// Group letters.
constexpr char STEUERWORT_BERANDUNG = 'B';
constexpr char STEUERWORT_AUSSPARUNG = 'A';
constexpr char STEUERWORT_EINZELBEWEHRUNG = 'E';
constexpr char STEUERWORT_LINIENBEWEHRUNG = 'L';
constexpr char STEUERWORT_PUNKTAUSSPARUNGEN = 'P';
constexpr char STEUERWORT_SCHNITTGROESSEN = 'S';

constexpr int STEUERWORT_MAX_WERTE = 6;  // values per entry

// Entries of the next group with the letter, from the current position:
// at most kapazitaet / k entries of k values, stored one after another in
// werte.  The reading ends at the next control word once the group has
// delivered lines (that line is left for the next call), at a value that is
// no number, at the capacity or at the end of the file.  *anzahl = entries
// read; 1 when at least one was read, else 0.
int Read_Steuerwortgruppe(FILE* f, double* werte, int k, int kapazitaet, char buchstabe, int* anzahl);
// The same for a coordinate table of at most n (<= 256) entries of k = 2
// (y, z) or 3 (y, z, w) values; w may be null for k = 2.
int Read_Polygontabelle_aus_Datei(FILE* f, double* y, double* z, double* w, int k, int* anzahl, int n,
                                  char buchstabe);

// Group writer: "#" + letter, the values " %f" in rows of je_zeile, each row
// ended by a line end, then an empty line.  1 written, 0 without file, with
// no values per row or on a failed write.
int Write_Steuerwortgruppe(FILE* f, const double* werte, int anzahl, char buchstabe, int je_zeile);
// One to three columns of equal length (zeilen values each) interleaved into
// rows (column 1, 2, 3) and written as one group.  1 written, 0 with a
// column count outside 1 to 3, a missing column, a negative row count or the
// group writer's 0.
[[nodiscard]] int Write_Steuerwortgruppe_Spalten(FILE* f, const double* spalte1, const double* spalte2,
                                                 const double* spalte3, int spalten, int zeilen, char buchstabe);

// Template of a circle or ring section: outline, one group of bars (or a
// line run) at d_a inside it and, with r_i above 0.01 cm, the opening and a
// second group at d_i outside it; segments below 1 become 32.  1 written,
// 0 on a failed write.
int Write_Kreisring_Vorlage_Datei(FILE* f, double r_a, double r_i, double d_a, double d_i, int linienzuege,
                                  int segmente);
