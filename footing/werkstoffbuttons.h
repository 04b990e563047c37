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
int Add_Stahlbutton(int x, int dx, int y, int dy, int neue_norm, int index, const Betonstahl_DIN1045* alt,
                    const StahlKennwerte* neu);
void Set_Stahlbutton_Daten(int i, int neue_norm, int index, const Betonstahl_DIN1045* alt, const StahlKennwerte* neu);
void Get_Stahlbutton_Daten(int i, int* index, Betonstahl_DIN1045* alt, StahlKennwerte* neu);
void Refresh_Stahlbutton(int i);
void Disable_Stahlbutton(int i);
void Fill_Stahlbutton_Liste(int i);
void Handle_Stahlbutton_Ereignis(int i, int code);
