// The project file at the start of drevofund and around a calculation,
// through the crash guard of the frame (frame/eingabesicherung.h): the
// guard beside the project file holds the line "#temp" and a complete copy
// of the position while a calculation runs; a guard found at the next start
// offers the copy.  Every write of the project file is complete beside the
// old one before it replaces it (Write_File_Replacing); a file that cannot
// be read is never replaced.
#pragma once

#include "frame/eingabesicherung.h"

// Start step: reads _NN.INP (or sets the defaults with the messages of a
// missing file) and offers the copy of a run that ended during a
// calculation.  EINGABE_WEITER: go on; EINGABE_ENDE: the file exists but
// could not be read ("Lesefehler !!!" shown): the program ends without
// writing, the file stays as it is.
[[nodiscard]] int Load_Projektdatei_Start();

// Whether a guard stands beside the project file (before the start step:
// a run that ended during its calculation).
[[nodiscard]] bool Exists_Temp_Sicherung();

// Before a calculation: the guard beside the project file.  0 done, 1 when
// it could not be written (the calculation runs all the same).
int Write_Temp_Sicherung();
// After the calculation: the guard of this run removed.
int Clear_Temp_Sicherung();

// The final save: the whole project file beside and renamed.  0 done, 1
// failed (the old file stays as it was).
int Save_Projektdatei();
