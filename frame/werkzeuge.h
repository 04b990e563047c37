// Starters of the desktop environment's tools: the plot viewer Zeichnix, the
// component selection tool PARTPICK, the profile manager SECTLIB and the
// photo viewer BILDLUPE, plus a lookup in the profile table.  All tools lie
// in the folder named by "EXEC"; without it every starter returns none (0).
//
// A tool is started through the environment's starter with an argument
// vector: no text ever passes through a command shell.
#pragma once

#include <sys/types.h>

// 1 when the tool ran (the call waits until it has ended), 0 otherwise.
int Start_Zeichnix(const char* argument);

struct PartpickErgebnis {
    int werte[2];
    char texte[6][256];
};
// The selection read back from "TEMP"/PARTPICK.tmp, or none.  Static.
const PartpickErgebnis* Start_Partpick();

// With wait: the text the profile manager leaves in "TEMP"/SECTLB, or none.
// Without: starts the tool, leaves it running and returns none.  Static.
const char* Start_Sectlib(int wait);

inline constexpr int SECTLIB_SATZ = 160;  // bytes of one record of the table
inline constexpr int SECTLIB_NAME = 15;   // significant characters of a name

struct SectlibProfil {
    char name[SECTLIB_NAME + 1];
    unsigned char art;  // the byte that follows the name in the record
    float werte[25];
};
// The profile of "DATA"/SECTLB whose name matches (upper case, first 15
// characters), or none.  Static.
const SectlibProfil* Find_Sectlib_Profile(const char* name);

// The process of the viewer (brought to the front when it still runs);
// 0 when it could not be started.
pid_t Start_Bildlupe(const char* argument);
