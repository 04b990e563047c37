// Work-file names of one position and the folders of the desktop
// environment.  Built once at program start from the command line.
#pragma once

struct Prozessdateien {
    // Argument 1, taken unchanged.  The identifier may carry a folder part,
    // so it is kept whole (cutting it would name another position's files).
    char componentId[260];
    char inpName[11];         // "_%02d.INP"
    char oliName[11];         // "_%02d.OLI"
    char errName[11];         // "_%02d.ERR"
    char ergName[11];         // "_%02d.ERG"
    char txtName[11];         // "_%02d.TXT"
    char lstName[11];         // "~%02d.LST"
    char tmpName[11];         // "~%02d.TMP"
    char einName[260];        // "%s~%02d.EIN"
    char ausName[260];        // "%s~%02d.AUS"
    char spfName[260];        // "%s%04d.SPF"
    char privateDataPath[260];
    char dataPath[260];
    char execPath[260];
    char tempPath[260];
    char positionNumber[7];   // from the position text file
    char positionTitle[98];   // the rest of its first line (at most 98 characters), whole
};

// The one instance of the program.
extern Prozessdateien prozessdateien;

// Fills the name fields from the component identifier, the process number
// and the plot number, in the order INP, OLI, ERR, ERG, TXT, LST, TMP, EIN,
// AUS, SPF.  Names that do not fit their field are cut, never overflow it.
void Build_Prozessdateien(const char* componentId, int processNumber, int plotNumber);
