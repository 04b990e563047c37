// Display items of a scrollable view area: one adding operation per item
// kind, setters for the last item added and the cut at a mark.  Each
// addition grows the area's content size; Redraw_Scrollable_View_Area
// makes the change visible.  Texts are copied; the caller's text-field
// buffer, list tables, bound variables and user data stay the caller's.
// The whole family is there for the sheets; those marked "offered" no sheet
// here uses yet.
#pragma once

#include "frame/view_area.h"

constexpr int VIEW_AREA_BOLD = 0x10000;  // font bit: text drawn twice, 1 pixel apart

ViewAreaItem* New_View_Area_Item(int slot);

void Add_Text_to_View_Area(int index, int x, int y, const char* text, int font, int colour,
                           int alignment);
void Add_Line_to_View_Area(int index, int x, int y, int x2, int y2, int colour);
void Add_Picture_to_View_Area(int index, const char* file, int x, int y, int x2, int y2,
                              int transparent);
void Add_Drawing_to_View_Area(int index, int x, int y, int x2, int y2, void* userData,
                              ViewAreaDrawFct draw);
void Add_Mask_to_View_Area(int index, int x, int y, const ViewAreaMask* mask, int colour);
void Add_Rotated_Text_to_View_Area(int index, int x, int y, const char* text, int font, int colour,
                                   int angle);
void Add_Check_Box_to_View_Area(int index, int x, int y, const char* label, int font, int colour,
                                int* value, int* active);
void Add_Radio_Button_to_View_Area(int index, int x, int y, const char* label, int font,
                                   int colour, int ownValue, int* variable, int* active);
void Add_Choice_Text_to_View_Area(int index, int x, int y, const char* text, int font, int colour,
                                  int alignment, int highlight, int ownValue, int* selection);
void Add_Float_to_View_Area(int index, int x, int y, double* number, const char* format, int font,
                            int colour, int* active);
void Add_Filled_Rect_to_View_Area(int index, int x, int y, int x2, int y2, int colour);
void Add_Hot_Zone_to_View_Area(int index, int x, int y, int x2, int y2, int ownValue,
                               int* selection);
void Add_Mark_to_View_Area(int index, int id);  // offered
void Add_Tree_Image_to_View_Area(int index, int image, int x, int y, int x2, int y2, int colour);  // offered
void Add_Text_Field_to_View_Area(int index, int x, int y, char* buffer, int font, int colour,
                                 int* active);
void Add_Text_List_to_View_Area(int index, int x, int y, const ViewAreaListEntry* table, int font,
                                int widthChars, int count, int* selected, int* active);
void Add_Picture_List_to_View_Area(int index, int x, int y, const char* strip, int cellWidth,
                                   int cellHeight, int count, int extra, int* selected,
                                   int* active);
// Offered.
void Add_Picture_Button_to_View_Area(int index, int x, int y, int width, int height,
                                     const char* file, int sourceRow, int transparent, int cursor,
                                     const char* tooltip, int value, int* target, int* active);

void Set_Callback_of_Last_View_Area_Item(int index, ViewAreaChangeFct routine);
void Set_Second_Text_of_Last_View_Area_Item(int index, const char* text);  // offered
// The name of the control added last (a field, hot zone, switch, list):
// the sheet lists it and a command chooses it by this name in place of the
// texts drawn around it.  For a control that a picture labels, or whose
// drawn text is shortened to fit; nothing is drawn.  Null: the texts again.
void Set_Name_of_Last_View_Area_Item(int index, const char* name);
void Set_Hot_Zone_Caption(int index, const char* text, int font, int colour);  // offered
void Set_Hot_Zone_Cursor(int index, int cursor);
// The last hot zone added stands for an entry that cannot be chosen now: it
// takes no click and no pointing, and the items the area names to the sheet
// list it as inactive with the reason after its text ("Baustoffe, nur
// nach DIN Fachbericht 102").
void Set_Hot_Zone_Inactive(int index, const char* reason);
void Set_Check_Images_of_View_Area(int index, int onImage, int offImage);  // offered
void Pin_Last_Picture_of_View_Area(int index);  // offered

// Frees the first mark with that id and every item after it (offered).
void Cut_View_Area_at_Mark(int index, int id);
