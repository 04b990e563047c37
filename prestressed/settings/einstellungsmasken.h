// What the settings sheets of the global bridge settings share: the frame
// around a remembered centre, the row of buttons at the bottom, the
// deviation colouring of number fields against the standard values, and
// the check of the values that the computation divides by.
//
// Every sheet works on copies of its fields, stores them on OK only, and
// opens again where the user left it.
#pragma once

#include <functional>

#include "materials/blattmitte.h"

// Return codes of the sheets' buttons.
enum Maskencode : int {
    MASKE_OK = 1,
    MASKE_ABBRUCH = 2,
    MASKE_STANDARDWERTE = 3,
    MASKE_UNTERMASKE_1 = 4,  // a button that opens a sub-sheet
    MASKE_UNTERMASKE_2 = 5,
    MASKE_BEREICH = 6,       // a click in the sheet's view area
    MASKE_AUSWAHL = 7,       // a choice that changes what else is active
    MASKE_FELD = 8,          // a number field: its colour is renewed after every edit
};

// The rectangle of an open sheet.
struct Maskenrahmen {
    int x1, y1, x2, y2;
};

// Defines the sheet of the size around its remembered centre (first call:
// the screen centre), dialog style.
Maskenrahmen Open_Einstellungsmaske(Blattmitte* mitte, int breite, int hoehe, const char* titel, int elemente);
// Break bottom left, help in the middle, OK bottom right; with a comment a
// "Standardwerte" button left of OK.  The handle of the "Standardwerte"
// button, 0 without one.
int Add_Maskenknoepfe(const Maskenrahmen& r, const char* hilfe, const char* standardKommentar);
// A text drawn on the sheet (font 0x1000 unless given).
void Add_Maskentext(int x, int y, const char* text, int font = 0x1000);
// A text with a subscript of the small font below its right end.
void Add_Maskentext_Index(int x, int y, const char* text, const char* index);
// Undefines the sheet and keeps its centre.
void Close_Einstellungsmaske(Blattmitte* mitte);

// The loop of an activated sheet: before every edit call `hervorheben`
// colours the fields; OK leaves with 1 when `pruefen` (may be empty)
// agrees, break leaves with 0, "Standardwerte" and every other code go to
// `sonst` (may be empty).
int Run_Einstellungsmaske(const std::function<void()>& hervorheben, const std::function<bool()>& pruefen,
                          const std::function<void(int)>& sonst);

// A value deviates from its standard value when they differ by 1e-5 or more.
bool Is_Abweichung(double wert, double standard);
// Colours the number field: light green (171, 255, 171) when the value
// deviates, else the normal field colour; redraws it with the activity it
// has.  1 when highlighted.
int Show_Abweichung(int feld, double wert, double standard);

// 1 when every value is finite and greater than 0; otherwise the box
// "Daten überprüfen !" and 0 (the sheet stays open).
int Check_Divisoren(const double* werte, int anzahl);
