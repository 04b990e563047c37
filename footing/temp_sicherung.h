// The project file at the start of drevofund and around a calculation: the
// crash guard writes the line "#temp" and a complete copy of the position
// behind the regular data before the calculation and blanks the line after
// it; a line "#temp" found behind the regular data at the next start offers
// the copy.  Every rewrite of the whole file writes it complete beside the
// old one and renames it (Write_File_Replacing).
#pragma once

#include <cstdio>

inline constexpr const char* TEMP_SENTINEL = "#temp";

// Byte offset of the crash sentinel, fixed at the first calculation of a
// run: the end of the regular data (0 for a position without a file).
extern long Temp_Sicherung_Position;

// Start step: reads _NN.INP (or sets the defaults with the messages of a
// missing or unreadable file) and handles a sentinel left by a run that
// ended during a calculation.  0: go on; 1: the program must end (never for
// now: a copy that cannot be read costs only the copy).
int Load_Projektdatei_Start();

// Before a calculation: "\n#temp\n" and the copy behind the regular data,
// flushed to the disk.  A position without a file gets a file of the
// sentinel and the copy.  0 done, 1 when nothing could be written (the
// calculation runs all the same).
int Write_Temp_Sicherung();
// After the calculation: the sentinel line blanked ("\n" + 17 blanks +
// "\n"); a file that held only the copy is removed again.
int Clear_Temp_Sicherung();

// The final save: the whole project file beside and renamed.  0 done, 1
// failed (the old file stays as it was).
int Save_Projektdatei();

// The file position after the first line that is exactly "#temp" (a
// carriage return before the line feed allowed), searched from the current
// position; 1 found, 0 not.
int Find_Temp_Sentinel(FILE* datei);

// Resets the guard state (for a fresh start within one process, tests).
void Reset_Temp_Sicherung();
