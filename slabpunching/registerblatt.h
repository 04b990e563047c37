// Tabbed sheets of the punching program: a modal property sheet with one or
// more pages, each a scrollable view area whose fill routine rebuilds the
// whole page on every pass, so that every edit shows at once.  Number
// fields placed on a page may be shown in display units (conversion list)
// and bound to a range (range list); both are undone when the sheet closes.
// OK runs the check routines of the pages; a check that fails keeps the
// sheet open.  Sheets nest up to 10 deep.
#pragma once

inline constexpr int REGISTER_TEXT = 51;
inline constexpr int REGISTER_MAX_TIEFE = 10;
inline constexpr int REGISTER_MAX_LISTE = 99;  // conversion and range entries over all depths

// Return codes of the sheet.
inline constexpr int REGISTER_ABBRECHEN = 1;
inline constexpr int REGISTER_OK = 2;
inline constexpr int REGISTER_SEITE = 1000;    // + page: its tab
inline constexpr int REGISTER_MAUS = 2000;     // + page: a mouse event in its area

struct Registerblatt {
  char titel[REGISTER_TEXT];
  int max_hoehe;   // content height in pixels (150)
  int max_breite;  // content width in pixels (200)
  char hilfe[REGISTER_TEXT];
  void (*status)(char text[200]);  // optional: the text of the status box
  int (*ereignis)(int code);       // optional: codes other than OK and cancel; non-zero: handled
};

struct Registerseite {
  int reserve_1;
  char zeile_1[REGISTER_TEXT];  // small upper caption line, may be empty
  char zeile_2[REGISTER_TEXT];  // the tab caption
  int reserve_2, reserve_3;
  int x, y, breite, hoehe;  // page area inside the inner frame; -1: the whole frame
  int h_schieber, v_schieber;
  int scroll_x, scroll_y;  // remembered scroll position, -1 none
  int reserve_4[5];
  void (*aufbau)();             // optional: once per opening, before the sheet shows
  void (*fuellen)(int bereich);  // draws the whole page into its view area
  int (*pruefen)();             // optional: on OK; 0 accept, else keep the sheet open
};

void Init_Registerblatt(Registerblatt* b);
void Init_Registerseiten(int n, Registerseite* seiten);

// Runs the sheet: 1 closed with OK (every check accepted), 0 cancelled or
// n < 1 (nothing shown).  The caller keeps its own copy of what it edits
// and puts it back on 0.  More than 10 nested sheets: 0, nothing shown.
[[nodiscard]] int Edit_Registerblatt(Registerblatt* b, int n, Registerseite* seiten);

// While a fill routine runs: the value is shown times the factor (once per
// depth, however often it is registered) and divided back when the sheet
// closes; the range clamps the value silently (Clamp_Wertebereich as the
// change routine of its field).  Entries beyond the 99 of both lists are
// not taken (the value then stays in its own units, unclamped).
void Add_Umrechnung(double* wert, double faktor);
void Add_Wertebereich(double* wert, double min, double max);
void Clamp_Wertebereich(void* wert);

// The view area the field builders draw into; resets their colours (text
// black, bar white).  The framework calls it before each fill.
void Select_Seitenbereich(int bereich);
int Get_Seitenbereich();
// Counts the calls of Select_Seitenbereich: what the builders keep for the
// items of a page lives until its next fill.
int Get_Seitendurchgang();
int Get_Registertextfarbe();
int Get_Registerbalkenfarbe();
void Set_Registertextfarbe(int farbe);
void Set_Registerbalkenfarbe(int farbe);

// The check routines of all pages of all open sheets, the innermost first;
// the first non-zero result, else 0.
int Check_Registerseiten();

// The current depth (0: no tabbed sheet open).
int Get_Registertiefe();  // for tests

// A text in a framed box, clipped to it (frame kind 0 none, 1..2 inset 1,
// 3 and above inset 2; background or text colour -10000: none).
void Draw_Statusfeld(int x1, int y1, int x2, int y2, const char* text, int ausrichtung, int rahmen, int schrift,
                     int textfarbe, int hintergrund);
