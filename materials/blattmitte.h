// The remembered centre of a modal sheet: it starts at the screen centre and
// follows the user's displacement of the sheet.
#pragma once

struct Blattmitte {
  int x = -1;
  int y = -1;
};

// The sheet rectangle of the given size around the centre, corrected into
// the screen by the library.
void Blatt_Rahmen(Blattmitte* mitte, int breite, int hoehe, int* x1, int* y1, int* x2, int* y2);
// Removes the current sheet and moves the centre by its displacement.
void Blatt_Schliessen(Blattmitte* mitte);
