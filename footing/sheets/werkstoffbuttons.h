// Concrete and steel choice buttons of the footing sheets: a grade list
// with a "..." button for a freely defined grade (concrete also a kind
// list and a density field for lightweight concrete).  A sheet allocates
// its buttons, adds them, refreshes them before each wait, hands every
// event to them and reads them back on confirm.  Operations with an index
// outside the table do nothing.
#pragma once

#include "kit/werkstoffauswahl.h"
#include "kit/werkstoffkennwerte.h"

// Element codes of button i.
inline constexpr int CODE_BETONART = 100000, CODE_BETONLISTE = 100010, CODE_DICHTE = 100020,
                     CODE_BETON_FREI = 100030, CODE_STAHLLISTE = 100110, CODE_STAHL_FREI = 100120;
inline constexpr int STAHL_FREI = 5, BETON_FREI = 20;

void Alloc_Stahlbuttons(int n);
void Free_Stahlbuttons();
// -> index of the new button, -1 when the table is full (note, nothing made).
int Add_Stahlbutton(int x, int dx, int y, int dy, Werkstoffnormfamilie norm, int index, const Betonstahl_DIN1045* alt,
                    const StahlKennwerte* neu);
void Set_Stahlbutton_Daten(int i, Werkstoffnormfamilie norm, int index, const Betonstahl_DIN1045* alt,
                           const StahlKennwerte* neu);
void Get_Stahlbutton_Daten(int i, int* index, Betonstahl_DIN1045* alt, StahlKennwerte* neu);
void Refresh_Stahlbutton(int i);
void Disable_Stahlbutton(int i);
// Hidden (a tab of the sheet that does not show it); the refresh shows it again.
void Hide_Stahlbutton(int i);
void Fill_Stahlbutton_Liste(int i);
void Handle_Stahlbutton_Ereignis(int i, int code);

// Concrete: art -1 no kind list, 0 normal, 1 lightweight; grade index as
// in Werkstoffauswahl (0..4 old grades, 5..19 the DIN 1045-1 grades of the
// kind, 20 free); density kg/m³ (lightweight held in 800..2000).
void Alloc_Betonbuttons(int n);
void Free_Betonbuttons();
int Add_Betonbutton(int x, int dx, int y, int dy, Werkstoffnormfamilie norm, int art, int index, double dichte,
                    const Beton_DIN1045* alt, const BetonKennwerte* neu);
void Set_Betonbutton_Daten(int i, Werkstoffnormfamilie norm, int art, int index, double dichte,
                           const Beton_DIN1045* alt, const BetonKennwerte* neu);
void Get_Betonbutton_Daten(int i, int* index, Beton_DIN1045* alt, BetonKennwerte* neu);
void Refresh_Betonbutton(int i, int x, int y);
void Disable_Betonbutton(int i);
void Hide_Betonbutton(int i);
void Fill_Betonbutton_Liste(int i);
void Handle_Betonbutton_Ereignis(int i, int code);
// The kind flag and density a button holds now (after its refresh; for
// tests).
int Get_Betonbutton_Art(int i);
double Get_Betonbutton_Dichte(int i);
