// The files of the control-word texts: the file-name sheet, the file
// dialog of the environment and the reading of one group from a file the
// user names.
#pragma once

#include <cstdio>

constexpr int TEXTDATEI_LESEN = 0;
constexpr int TEXTDATEI_SCHREIBEN = 1;
constexpr int TEXTDATEI_NAMENSLAENGE = 260;  // bytes of a path, terminator included

// The file-name sheet; mode 0 opens for reading ("r"), 1 for writing ("w").
// None when the user cancels or the file cannot be opened (then with the
// message "Die Datei: %s kann nicht geöffnet werden.").
FILE* Open_Textdatei(int modus);
// The environment's file dialog; the path goes into name (260 bytes).
// 1 chosen, 0 cancelled.
int Select_Dateiname(char* name, int modus);
// Asks for a file and reads the first group with the letter from its
// start: at most n entries of k values.  1 when the user cancels (count
// untouched), else the reader's result.
int Read_Steuerwortgruppe_aus_Datei(double* werte, int* anzahl, int k, int n, char buchstabe);
