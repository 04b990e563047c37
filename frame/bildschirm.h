// Screen services of the sheets and long computations: an animated
// hourglass, up to six progress bars, the title picture of a main sheet, a
// rubber-band rectangle, a hit test of a point against a segment and one
// saved screen rectangle.  Coordinates are screen pixels, colours palette
// indices.
#pragma once

// ------------------------------------------------------------- hourglass
void Start_Sand_Clock(int x, int y, int colour);
// 0 when not yet due; else draws the next of the twelve frames and is due
// again 0.05 s later (returns 1).
int Animate_Sand_Clock();
int Is_Sand_Clock_Due();
void Set_Sand_Clock_Time(double seconds);
// Clock in seconds used by the hourglass; none restores the process clock
// (for tests).
void Set_Sand_Clock_Uhr(double (*now)());

// --------------------------------------------------------- progress bars
inline constexpr int FORTSCHRITT_SLOTS = 6;

struct Fortschrittsbalken {
    int used;
    int x, y, width;
    int withBox;
    int fill;      // pixels
    double delay;  // seconds per update
};

// Slot, or -1 when all six are in use.
int Open_Progress_Bar(int x, int y, int width, int withBox);
// fraction of the width, limited to 0..1.
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);
// The slot's record, none outside 0..5 (for tests).
const Fortschrittsbalken* Get_Progress_Bar(int slot);

// ----------------------------------------------------------- the rest
// Background of the main sheet and the bitmap name + ".BMP" of the private
// data path, or else the drawing name + ".RPC" at (x, y); the name in grey
// at the lower right.
void Draw_Title_Picture(const char* name, int x, int y);
// While the left button is held: a rectangle from (x, y) to the mouse;
// the outputs hold the last position.  Left as they were when the button is
// already up.
void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2);
// 1 when (px, py) lies within 3 pixels of the segment (a hit test for the
// sheets; none here uses it yet).
int Is_Point_On_Segment(int x1, int y1, int x2, int y2, int px, int py);
void Save_And_Clear_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Saved_Rectangle();
// Pixel width in the current font, 0 for none.
int Get_Text_Width(const char* text);
// A text of the current font at (x, y) whose first word stands bold: the
// word drawn again one pixel to the right of itself.  The word and its copy
// are painted on their own and the rest of the text where it stands in the
// whole text, so the screen shows one text and the copy lies over the word
// alone.  A word that the text does not begin with is drawn over the
// text's start.
void Draw_Text_With_Bold_Word(int x, int y, const char* text, const char* word);
