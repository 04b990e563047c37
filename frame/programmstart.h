// Start-up of drevo: environment folders, screen settings, the main sheet
// with its button bar, the position title and the orderly ends.
#pragma once

// The exit code of every orderly end; main sets it to the component's result.
extern int programmErgebnis;

// Handles of the eight buttons of the main sheet, in the order of their
// return codes 1..8 (geometry, material, options, loads, compute and view,
// print, help, end).
struct Hauptknopfleiste {
    int button[9]; // index = return code; [0] unused
};
extern Hauptknopfleiste hauptknopfleiste;

// Colour indices and picture colour words that the component sheets use.
struct Programmfarben {
    int darkRed, olive, orange, lightGrey, blue1, blue2;
    int zevComponentSheet;     // GetZEVColor_(-21)
    int menuSlot;              // the palette slot of the menu colour (13)
    int pictureColour[6];      // for Set_RPC_Color_
    int paleYellow;
};
extern Programmfarben programmfarben;

int Init_ZEV_Paths();
void Init_Screen_Settings();
void Init_Help_Mask_Pictures();
void* Set_Stdio_Hook();
int Read_Position_Title(const char* id);
void Init_Single_Button(int button, int coloured, const char* tooltip);
[[noreturn]] void Exit_Programm();
int Confirm_Abort_Bearbeitung();

// The longest component identifier: its work files ("B1_07.INP",
// "B1~07.EIN", "B10012.SPF") must fit the 260-byte names of the file
// services and the file system's names.
constexpr int BAUTEILKENNUNG_MAX = 248;
// 0 when the identifier can name the position's files; else 1 after the
// message "Bauteilkennung zu lang (höchstens 248 Zeichen)".
int Check_Bauteilkennung(const char* id);

// Steps 13 and 14 of the start: clears the screen and defines the main
// sheet with its button bar (left defined, not activated).
void Build_Hauptknopfleiste();

// The help file of a check type ("/DREVO_2.hlp"), or nullptr when the check
// type has no component.
const char* Help_File_For_Check_Type(int checkType);

// The program's own picture of main-bar button `index` (0..7; others wrap):
// a 40 x 30 raster that tells the buttons apart.
struct ORVI_RASTER;
const ORVI_RASTER* Get_Hauptknopf_Bild(int index);

// The common start of the programs' graphical side: graphics mode, mouse,
// fonts, signal handlers (with the abort routine), sheets, screen settings,
// environment folders, the check of the component identifier, the help file
// of the private data folder, the position title, the desktop's close
// routine and the frame title " Position %s:%s".  0 ready; 1 the program
// must end (sheets and graphics are up); 2 the graphics could not start.
int Start_Programmoberflaeche(void (*abbruch)(), int (*schliessen)(), const char* hilfedatei, const char* kennung);

// Reads an integer look setting from the environment ("%d"), else the default.
int Env_Int_Setting(const char* name, int defaultValue);
