// The wait box of a long computation: a small box centred on the screen
// ("Bitte etwas Geduld ....") with the hourglass and one line of progress.
// It never waits for the user (also not in a batch run, where the
// transcript records it).  One box at a time; calls without an open box
// do nothing.
#pragma once

void Open_Warteanzeige();
// The progress text (none: the strip is only cleared); animates the hourglass.
void Update_Warteanzeige(const char* text);
void Close_Warteanzeige();
// Whether a box is open and how often it was updated since it opened (for tests).
int Is_Warteanzeige_Offen();
int Get_Warteanzeige_Schritte();
