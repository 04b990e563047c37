// Scrollable view areas: the program's own widget for long, mixed content
// (texts, numbers edited in place, check boxes, pictures, lines, user
// drawings) in a rectangle of a property sheet that scrolls both ways.
// The GUI library offers only an empty scrollable area with sliders that
// calls back a draw routine; the item list, the content size, drawing and
// hit testing live here.  At most 20 areas exist at a time.
#pragma once

constexpr int VIEW_AREA_MAX = 20;
constexpr int VIEW_AREA_FREE = -1;
constexpr int VIEW_AREA_RESERVED = 9999;
constexpr int VIEW_AREA_SLIDER = 17;  // pixels a slider takes off the rectangle

enum ViewAreaItemKind {
    VAI_TEXT = 1,
    VAI_LINE = 2,
    VAI_PICTURE = 3,
    VAI_DRAWING = 4,
    VAI_MASK = 5,
    VAI_ROTATED_TEXT = 6,
    VAI_CHECK_BOX = 7,
    VAI_RADIO_BUTTON = 8,
    VAI_CHOICE_TEXT = 9,
    VAI_FLOAT = 10,
    VAI_FILLED_RECT = 11,
    VAI_HOT_ZONE = 12,
    VAI_MARK = 13,
    VAI_TREE_IMAGE = 14,
    VAI_TEXT_FIELD = 15,
    VAI_TEXT_LIST = 16,
    VAI_PICTURE_LIST = 17,
    VAI_PICTURE_BUTTON = 18,
};

// Drawing routine of a user-drawn item: screen rectangle and user data.
typedef void (*ViewAreaDrawFct)(int x0, int y0, int x1, int y1, void* userData);
// Called after the user changed an item: the bound int or the bound number.
typedef void (*ViewAreaChangeFct)(void* value);

// A bit mask: rows top to bottom, 16 bits a row, most significant bit leftmost.
struct ViewAreaMask {
    int width, height, mode;
    const unsigned short* bits;
};

// An entry of a text-list table.
struct ViewAreaListEntry {
    int colour;
    const char* text;
};

// One display item of an area; its meaning depends on the kind.
struct ViewAreaItem {
    int kind;
    int colour;
    int font;
    int size;
    int x, y;
    int x2, y2;
    int extra;
    int* valuePtr;
    int* activePtr;
    double* numberPtr;
    char* text;
    char* text2;
    ViewAreaDrawFct drawCallback;
    ViewAreaChangeFct changeCallback;
    void* userData;
    int ownValue;
    void* selectionPtr;
    ViewAreaItem* next;
    char* name;  // the control's name where nothing drawn beside it says it (null: the texts around it)
};

struct ScrollableViewArea {
    int x0, y0, x1, y1;            // sheet coordinates, sliders taken off
    int backgroundColour;
    int contentWidth, contentHeight;
    int scrollX, scrollY;
    int areaId;                    // -1 free, 9999 reserved
    int vSliderId, hSliderId;      // 0 = no slider
    int active;
    ViewAreaItem* firstItem;
    ViewAreaItem* lastItem;
};

// The slot table (read by the item and interaction modules and by tests).
extern ScrollableViewArea View_Areas[VIEW_AREA_MAX];

// The slot of a used area (placed or reserved), else nullptr.
ScrollableViewArea* View_Area_Slot(int index);

// The widget's whole set of operations, for the sheets; those marked
// "offered" no sheet here uses yet.
int Add_Scrollable_View_Area(int x0, int y0, int x1, int y1, int horizontalSlider,
                             int verticalSlider);
// Reserve, fill, then place (offered).
int Reserve_Scrollable_View_Area();
void Place_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1, int horizontalSlider,
                                int verticalSlider);
void Redraw_Scrollable_View_Area(int index);
void Clear_Scrollable_View_Area(int index);
void Remove_Scrollable_View_Area(int index);
void Remove_All_Scrollable_View_Areas();  // offered; the tests start from it
void Change_Activity_Scrollable_View_Area(int index, int activity);
void Reshape_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1);
void Store_Scroll_Position_of_View_Area(int index);
void Get_Scroll_Position_of_View_Area(int index, int* x, int* y);
void Scroll_View_Area_By(int index, int* dx, int* dy);  // offered
void Scroll_View_Area_To_Fraction(int index, double fx, double fy);
void Get_Size_of_View_Area(int index, int* width, int* height);
void Get_Origin_of_View_Area(int index, int* x, int* y);  // offered
int Get_Background_of_View_Area(int index);  // offered
void Set_Background_of_View_Area(int index, int colour);
void Draw_Scrollable_View_Area(int reserved, int scrollX, int scrollY, int screenX0, int screenY0,
                               int screenX1, int screenY1, int slot);
void Set_View_Area_Clip(int index);
// A frame of four lines in the current colour (the dotted pattern of fields).
void Draw_Dotted_Frame(int x0, int y0, int x1, int y1);
// A 13-row glyph, 16 bits a row, most significant bit leftmost, at (x, y).
void Draw_Mask_Glyph(int x, int y, const unsigned short rows[13]);
// Back to the viewport that Set_View_Area_Clip replaced.
void Restore_View_Area_Clip();
// One state cell of a picture button at its screen position: column 0
// inactive, 1 normal, 2 hover, 3 pressed.
void Draw_Picture_Button_Cell(const ViewAreaItem& item, int px, int py, int column);
bool Is_Rect_Outside_View(int screenX0, int screenY0, int screenX1, int screenY1, int ax1, int ax2,
                          int ay1, int ay2);

// Frees one item with what it owns (never the caller's buffers).
void Free_View_Area_Item(ViewAreaItem* item);
// Pixel width of a text in a raster font (0 for none).
int View_Area_Text_Width(const char* text, int font);
// Pixel width of the first n characters in the current font.
int Get_Text_Width_N(const char* text, int n);
// The value of a float field as shown: formatted and cut at its length limit.
void Format_View_Area_Float(const ViewAreaItem* item, char* out, int room);
