// Field builders of the tabbed-sheet pages: texts, formula symbols,
// heading bars, check boxes, radio buttons, pop-up lists and number fields
// placed into the current page area (Select_Seitenbereich) at pixel
// positions; each returns the width it used, so rows are laid out by adding
// widths.  Number fields may show display units, clamp silently or clamp
// with a note.  On top: the grade lists of concrete and reinforcing steel
// and the material blocks of the check-parameter sheet.
//
// State of an item (int *): non-zero active in the text colour, 0 inactive
// in grey; number fields with a display factor also know -1 (inactive,
// lightened, on a yellow bar).  Without a current area every builder draws
// nothing and returns 0.
#pragma once

#include <string>
#include <vector>

#include "kit/werkstoffauswahl.h"
#include "kit/werkstoffkennwerte.h"

inline constexpr int SCHRIFT_NORMAL = 0x1000;
inline constexpr int SCHRIFT_KLEIN = 0x1002;
inline constexpr int SCHRIFT_FETT = 0x10000;

void Set_Textfarbe(int farbe);
void Set_Balkenfarbe(int farbe);
// Pixel width of the text in the font, plus 3 (plus 2 more for bold).
int Get_Textbreite_Font(const char* text, int schrift);
// The palette colour lightened (percent > 0) or darkened in HSL lightness.
int Shade_Farbe(int farbe, double prozent);

int Add_Seitentext(int x, int y, const char* text, int* zustand);
int Add_Ueberschrift(int x, int y, const char* text, int* zustand);
int Add_Hinweiszeile(int x, int y, const char* text, int* zustand);
int Add_Formelzeichen(int x, int y, const char* symbol, const char* index, int* zustand);
void Add_Ueberschriftsbalken(double x1, double y1, double x2, double y2);

int Add_Schalter(int x, int y, const char* text, int* wert, int* zustand);
int Add_Optionsknopf(int x, int y, const char* text, int eigener_wert, int* variable, int* zustand);
// farben: palette colours per entry, or null (text colour / grey by state).
int Add_Auswahlliste(int x, int y, const char* const* texte, const int* farben, int textbreite, int anzahl,
                     int* index, int* zustand);

// A unit (einheit) is written after the value in the field (the field
// is listed with it); the width returned is the field's without it.
int Add_Zahlfeld_Einheit(int x, int y, double* wert, double faktor, int W, int D, int* zustand,
                         const char* einheit = nullptr);
int Add_Zahlfeld(int x, int y, double* wert, int W, int D, int* zustand, const char* einheit = nullptr);
int Add_Zahlfeld_Bereich(int x, int y, double* wert, int W, int D, double min, double max, int* zustand,
                         const char* einheit = nullptr);
int Add_Zahlfeld_Grenzen(int x, int y, double* wert, int W, int D, double min, double max, const char* name,
                         int* zustand, const char* einheit = nullptr);
int Add_Zahlfeld_Beschriftet(int x, int y, const char* text, double* wert, int W, int D, const char* einheit,
                             int* zustand);

// Grade lists.
inline constexpr int SORTE_TRENNER = 0x1000;
inline constexpr int SORTE_BETON_ALT = 0x1, SORTE_LEICHTBETON = 0x2, SORTE_BETON_FREI = 0x4;
inline constexpr int SORTE_STAHL_ALT = 0x10, SORTE_STAHL_FREI = 0x20;

struct Sortenliste {
  int art = 0;  // 0 DIN 1045 (7.88), 1 the newer code
  int anzahl = 0;
  int textbreite = 0;
  std::vector<std::string> texte;
  std::vector<const char*> textzeiger;
  std::vector<int> farben, flags, codes;
};
// Owned by the caller, freed with Free_Sortenliste.
Sortenliste* Create_Betonsortenliste(int art);
Sortenliste* Create_Stahlsortenliste(int art);
void Free_Sortenliste(Sortenliste* liste);
int Find_Sortenposition(const Sortenliste* liste, int code, int maske);
int Add_Sortenauswahl(int x, int y, Sortenliste* liste, int* position, int* zustand);
void Get_Sortenauswahl(const Sortenliste* liste, int position, int* code, int* flags);

// Material blocks; each returns the height it used.
int Add_Betonseite_DIN1045(int bereich, int x, int y, Beton_DIN1045* beton, Sortenliste* liste, int* position);
int Add_Stahlseite_DIN1045(int bereich, int x, int y, Betonstahl_DIN1045* stahl, Sortenliste* liste,
                           int* position);
// The record is in display units while the sheet is open (the fields
// register their factors); with automatic Ecm it is recomputed from fck.
int Add_Betonseite(int bereich, int x, int y, BetonKennwerte* beton, Sortenliste* liste, int* position);
int Add_Stahlseite(int bereich, int x, int y, StahlKennwerte* stahl, Sortenliste* liste, int* position);
