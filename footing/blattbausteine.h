// Small drawing pieces of the footing and punching sheets: a text in a
// colour, a text in the colour of a state, and the value bar that blanks
// the place of a value before it is drawn again.
#pragma once

// The text in the font and colour (a negative colour is the environment's
// colour of that code); the drawing colour and font stay as they were.
void Draw_Text_Farbe(int x, int y, const char* text, int font, int farbe);
// State 0 normal (colour -1), -1 warning (-6), any other state (-9).
void Draw_Text_Status(int x, int y, const char* text, int font, int zustand);
// A bar 13 pixels high and 8 pixels per unit of `wert` from (x - 1, y + 3)
// in the sheet colour of the environment (code -1), or in `farbe`.
void Draw_Wertebalken(int x, int y, double wert);
void Draw_Wertebalken_Farbe(int x, int y, double wert, int farbe);
