// The files of the control-word texts: the file-name sheet, the file
// dialog of the environment, the reading of one group from a file the user
// names, and the circle template with its sheet.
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
// Reads nothing: shows "Lesen z.Zt. nicht möglich"; 0.
int Read_Ascii_Datei();

// The template of a circle or ring section (Write_Kreisring_Vorlage_Datei)
// into a file asked for with the file-name sheet; 1 written, 0 no file or a
// failed write.
[[nodiscard]] int Write_Kreisring_Vorlage(double r_a, double r_i, double d_a, double d_i, int linienzuege,
                                          int segmente);
// The template sheet "KREIS(RING)-QUERSCHNITT": radii and steel distances in
// cm, the number of segments (at most 50); writes single-bar groups.  The
// values stay for the program run once a file was written.  The writer's
// result, 0 on cancel.
[[nodiscard]] int Edit_Kreisring_Vorlage();
