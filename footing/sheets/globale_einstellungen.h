// The sheet "Globale Einstellungen" of the footing program: kind of
// footing and column connection, the design code of the slab, the checks
// to run and the parts of the document.  Three tabs, each a view area
// rebuilt after every click; the records change only on confirm.
#pragma once

// 1 confirmed (records written, Berechnung_Veraltet = 1), 0 cancelled
// (nothing changed).  A socket with a circular column resets the shape
// with a message and sets Hauptmenue_Folgeaktion = 2 (the slab sheet next).
int Edit_Globale_Einstellungen();

// The sheet's memory of a program run (tab, last socket kind, the states
// of the coupled switches, first draws) as at the start of the program
// (for tests).
void Reset_Globale_Einstellungen_Zustand();
