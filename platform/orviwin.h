// orviwin: property sheets, event loop, message boxes, help, calculator,
// pixel drawing, colours, fonts, mouse and keyboard.
//
// Our own layer in place of the GUI library.  Sheets are an in-memory model;
// events come from a script (ORVI_SCRIPT), from a person at a terminal, or
// from nowhere (orderly end).  What a sheet shows while it waits, every
// message box, answer, help topic and output view goes to the transcript
// (ORVI_TRANSCRIPT).  platform/README.md documents the script language and
// the transcript format.
//
// Conventions of the interface:
//  - element handles are ints > 0, unique within a run; 0 or -1 = none;
//  - coordinates are screen pixels (the sheet rectangle and its elements);
//  - activity: 1 active, 0 hidden, -1 (or any other value) shown inactive;
//  - return codes: an element with a code != 0 ends Edit_Prop_Sheet_ with
//    that code when it is pressed, edited or chosen;
//  - texts are code page 850 bytes.
#pragma once

#include <cstdio>
#include <string>

// ---------------------------------------------------------------------------
// One-bit rasters (buttons, check boxes, help-mask pictures): rows of
// bytesPerRow bytes, one bit per pixel, high bit first.
struct ORVI_RASTER {
    int width;
    int height;
    int bytesPerRow;
    const unsigned char* rows;
};

extern ORVI_RASTER _SYMBOLIC_OK_RASTER;
extern ORVI_RASTER _SYMBOLIC_BREAK_RASTER;
extern ORVI_RASTER _SYMBOLIC_MORE_RASTER;
extern ORVI_RASTER _SYMBOLIC_YES_RASTER;
extern ORVI_RASTER _SYMBOLIC_NO_RASTER;
extern ORVI_RASTER _CHBOX_BUTTON_LAYOUT;
extern ORVI_RASTER _RADIO_BUTTON_LAYOUT;

// Help-mask picture table; entries the program fills with its own rasters.
constexpr int ORVI_HELP_MASK_PICTURES = 64;
extern ORVI_RASTER _HELP_MASK_PICTURE[ORVI_HELP_MASK_PICTURES];

// ---------------------------------------------------------------------------
// Screen, palette and exported colour indices.
extern int _NPIXEL_X;
extern int _NPIXEL_Y;

extern int _BLACK_CI, _WHITE_CI, _DGREY_CI, _MGREY_CI, _LGREY_CI, _EDIT_BG_CI;
extern int _GREEN_CI, _BLUE_CI, _RED_CI, _YELLOW_CI;
extern int _BUTTON_CI, _MENUE_CI, _MENUE_SHAD_CI, _MENUE_SUN_CI, _MENUE_LIN_CI;

constexpr int ORVI_PALETTE_SIZE = 256;

// The program's stream routines (a count, then the routines); the layer
// keeps the table and uses the standard streams itself.
struct ORVI_STDIO_TABLE {
    int count;
    void* routines[32];
};

void* ZEVSetStdioFctPtr_(const ORVI_STDIO_TABLE* table);
int Init_Grafik_Mode_(void* stdioHook);  // 0 = ok; sets _NPIXEL_X/_NPIXEL_Y
void Exit_Grafik_Mode_();
int Init_Prop_Sheets_();
void Exit_Prop_Sheets_();

// Palette: slot index 0..255; the rgb colour of a slot.
int pxSCR_(int index, int r, int g, int b);
int pxQCR_(int index, int* r, int* g, int* b);
int Nearest_Color_Index_(int r, int g, int b);
int Nearest_RGB_Color_(int r, int g, int b);

// Drawing: recorded in the drawing state only (there is no pixel screen).
int pxFgc_(int colour);            // -> previous foreground colour
int pxBgc_(int colour);            // -> previous background colour
int pxQFgc_();
int pxRect_(int x1, int y1, int x2, int y2);
int pxLine_(int x1, int y1, int x2, int y2);
int pxDot_(int x, int y);
int pxCls_();
int pxFlsh_();
int pxText_(int x, int y, const char* text, int length);
int pxBTxt_(int x1, int y1, int x2, int y2, const char* text, int length, int flags);
int pxView_(int x1, int y1, int x2, int y2);
int pxQVwp_(int* x1, int* y1, int* x2, int* y2);
int pxBuff_(int mode);             // -> previous buffer mode
int pxMask_(int mask);
int Save_Screen_Rectangle_(int x1, int y1, int x2, int y2);
int Restore_Screen_Rectangle_();
int pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode,
                          int index, int r, int g, int b);
int pxDrawPartialTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int mode,
                                 int index, int r, int g, int b);
// The source cell (sx1, sy1)-(sx2, sy2) of the bitmap drawn into the screen
// rectangle (dx1, dy1)-(dx2, dy2), colour (r, g, b) transparent.
int pxDrawPartialTransparentDIB_(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1,
                                 int dy1, int dx2, int dy2, int mode, int index, int r, int g,
                                 int b);
int Draw_RPC_File_(const char* file, int x, int y, int x2, int y2);
int Set_RPC_Color_(int index, int c1, int c2, int c3, int c4, int c5, int c6);

// Fonts with fixed metrics.  Font 0x1000 (and 0, 4096) is the normal
// raster font: 8 pixels per character, 16 per line; 0x1002 (4098) the
// small font: 6 by 12.  Bit 0x10000 (bold) adds one pixel per text.
extern int _RFONT_WIDTH;   // character width of the current font
extern int _RFONT_HEIGHT;  // line height of the current font
extern int _RFONT_SPACE;   // spacing between characters (0)
int Init_RFont_();
int Pop_RFont_(int font);            // select font, remember the previous one
int Push_RFont_(const void* unused = nullptr);  // back to the remembered font
int Set_RFont_(int font);
int Font_Char_Width_(int font);
int Font_Line_Height_(int font);
int pxTextExtent_(const char* text, int n);       // pixels of the first n chars
int Text_Extent_in_Font_(const char* text, int font);

// Mouse: position and left button as the layer last saw them.
extern int _M_XPOS;
extern int _M_YPOS;
extern int _M_LEFT;
int Init_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2);
int Push_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2);
int Pop_Mouse_Move_Restriction_();
int Init_Mouse_Position_(int x, int y);
int Config_Mouse_Event_(int doubleClickTenths, int key);
int msStCu_(int cursor);
int setMouseCursor_(int cursor);
int Move_Mouse_Cursor_to_Button_of_PS_(int element);

// Keys: hitkey_ returns a waiting key (taking it) or -1; getkey_ takes the
// next key (in a script: the next "key N" line; -1 when the next line is
// no key).
int hitkey_();
int getkey_();

// Screen saver and look settings: recorded.
typedef void (*ORVI_SCREEN_CARE_FCT)();
void Play_Balls_();
int Define_Screen_Care_Function_(ORVI_SCREEN_CARE_FCT fct, int delaySeconds);
int Activate_Screen_Care_Function_(int on);
int Set_Menue_Colours_(int menu, int shadow, int sun, int line, int white, int button);
int Set_Menue_Shadow_(int dx, int dy, int colour, int mask);
int Set_Menue_Spaces_(int a, int b, int c, int d, int e);
int Set_Menue_Font_(int font);
int Set_Menue_Click_Time_(int tenths);
int Set_Calc_Sheet_Screen_Base_(int x1, int y1, int x2, int y2);
int Set_Prop_Sheet_Screen_Base_(int x1, int y1, int x2, int y2);
int Set_Prop_Sheet_Colours_(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14);
int Set_Prop_Sheet_Shadow_(int dx, int dy, int colour, int mask);
int Set_Calculator_Colours_(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8);
int Set_Calculator_Shadow_(int dx, int dy, int colour, int mask);
int Set_Calculator_Position_(int x, int y);
int Set_Busy_Button_Colours_(int c1, int c2, int c3, int c4, int c5, int c6, int c7);
int Activate_Call_Allways_Function_(int on);
int Set_Helpview_Call_Allways_Flag_(int on);

// Look setting as recorded (for tests and the transcript): the last
// arguments of a setter by its name, or nullptr.
const int* Orvi_Recorded_Setting_(const char* name, int* count);

// ---------------------------------------------------------------------------
// Event loop hook: before it takes the next event, every wait for input
// calls routine while *flag is non-zero.
typedef void (*ORVI_SIGNAL_RESPONSE)();
int Put_Signal_Response_to_Event_Loop_(int* flag, ORVI_SIGNAL_RESPONSE routine);

// ---------------------------------------------------------------------------
// Property sheets.  The last defined sheet is current.
int Define_Prop_Sheet_(int x1, int y1, int x2, int y2, int flag1, int flag2, const char* title,
                       int capacity, int style);
int Check_Prop_Sheet_Frames_(int* x1, int* y1, int* x2, int* y2);
int Activate_Prop_Sheet_();
int Edit_Prop_Sheet_();            // -> return code of the element that fired
int Quick_Check_Prop_Sheet_();     // -> -1 nothing, else the return code
// Edits one field once (0: the element of Set_Forced_Next_Event_to_Prop_Sheet_)
// -> its code when the script sets it now, else 0.
int Quick_Edit_Prop_Sheet_(int element = 0);
int Undefine_Prop_Sheet_();
int Prop_Sheet_Displacement_(int* dx, int* dy);
int Inquire_Prop_Sheet_Displacement_(int* dx, int* dy);
int Set_Windows_Break_Button_(int code, int x, int y);
int Set_MoveButton_ReturnCode_(int code);
// key -1: any key fires code; the key that fired is told by
// Inquire_KeyboardBreakEvent_Key_PS_.
int Set_KeyboardBreakEvent_to_PS_(int code, int key);
int Inquire_KeyboardBreakEvent_Key_PS_();
int Set_Forced_Next_Event_to_Prop_Sheet_(int element);
int Set_Prop_Sheet_Edit_Float_Auto_Mode_();
int Quick_Mark_Next_WinTextBuffer_();
int Current_Prop_Sheet_();         // -> depth of the current sheet (0 = none)

// Buttons.
int Add_Single_Button_to_PS_(int x, int y, int activity, int code, const char* text,
                             const ORVI_RASTER* raster, int flag = 0);
int Add_Copy_Button_to_PS_(int x, int y, int code, int copyCode);
int Add_HTMLStyle_Button_to_PS_(int x, int y, int activity, int code, const char* text);
// A switch bound to *value (0/1), with or without a text before its
// pictures (a text of nullptr with one picture: write "" or cast).
int Add_Logical_Button_to_PS_(int x, int y, int activity, int code, int* value,
                              const char* text, const ORVI_RASTER* onRaster,
                              const ORVI_RASTER* offRaster);
inline int Add_Logical_Button_to_PS_(int x, int y, int activity, int code, int* value,
                                     const char* text, const ORVI_RASTER* raster) {
    return Add_Logical_Button_to_PS_(x, y, activity, code, value, text, raster, raster);
}
inline int Add_Logical_Button_to_PS_(int x, int y, int activity, int code, int* value,
                                     const ORVI_RASTER* onRaster, const ORVI_RASTER* offRaster) {
    return Add_Logical_Button_to_PS_(x, y, activity, code, value, nullptr, onRaster, offRaster);
}
inline int Add_Logical_Button_to_PS_(int x, int y, int activity, int code, int* value,
                                     const ORVI_RASTER* raster) {
    return Add_Logical_Button_to_PS_(x, y, activity, code, value, nullptr, raster, raster);
}
// A switch of two pictures that read as captions ("%" when on, "cm²" when
// off): the caption of each state. The switch shows, and is named by, the
// caption of its current state.
int Set_State_Captions_of_Logical_Button_PS_(int element, const char* onText, const char* offText);
// One alternative of a group: choosing it stores value in *variable.
int Add_Alternativ_Button_to_PS_(int x, int y, int activity, int code, int group, int value,
                                 const char* text, const ORVI_RASTER* layout, int* variable);
inline int Add_Alternativ_Button_to_PS_(int x, int y, int activity, int code, int group,
                                        int value, const ORVI_RASTER* layout, int* variable) {
    return Add_Alternativ_Button_to_PS_(x, y, activity, code, group, value, nullptr, layout,
                                        variable);
}
int Add_Help_to_PS_(int x, int y, int activity, int code, const char* text, const char* topic);
int Add_Escape_Area_to_PS_(int x1, int y1, int x2, int y2, int flag, int code);
int Set_Escape_Area_to_MouseMoveEvent_(int element);
int Reset_Button_Frame_(int element, const char* text = nullptr);
int Snap_Colored_Layout_of_Single_Button_(int element);
int Set_Comment_to_Button_PS_(int element, const char* comment, int flag = 0);
int Set_TextStyle_of_Button_PS_(int element, int style);
int Change_Action_State_PS_(int element, int state);
int Add_Connected_Text_to_Button_of_PS_(int element, int x, int y, const char* text, int font,
                                        int flag, int colourActive, int colourInactive);
int Add_Aligned_Connected_Text_to_Button_of_PS_(int element, int x, int y, const char* text,
                                                int font, int align, int colourActive,
                                                int colourInactive);

// Number and text fields.
int Add_Float_to_PS_(int x, int y, int width, const char* format, int activity, int code,
                     double* value);
int Add_Integer_to_PS_(int x, int y, int width, const char* format, int activity, int code,
                       int* value);
int Add_Text_to_PS_(int x, int y, int width, int activity, int code, char* buffer);
int Set_Text_Button_to_ScrollMode_(int element, int maxLength);
int Add_SingleStep_to_Float_(int element, double minimum, double step, double maximum);
int Set_Float_Button_Color_(int element, int colour);
int Short_Edit_Float_(int x, int y, const char* format, double* value);
int Short_Edit_Text_(int x, int y, char* text, int length, int flag);

// Menus.  An entry's handler gets the entry's number (from 0).
typedef int (*ORVI_MENU_HANDLER)(int arg);
struct ORVI_MENU_ENTRY {
    const char* text;
    int enabled;
    int reserved;
    const char* comment;
    void* data;
    ORVI_MENU_HANDLER handler;
};
struct ORVI_MENU {
    int count;
    int words[4];
    const ORVI_MENU_ENTRY* entries;
};
// Shows the menu and waits (script: menu ENTRY or cancel); runs the
// chosen entry's handler -> the entry's number, -1 cancelled.
int Menue_Manager_(const ORVI_MENU* menu, int x, int y);

// The context menu of number fields (script at a sheet: menu #N ENTRY).
// A tool that accepts sets _FLOAT_EXTERN_VALUE and _GET_FLOAT_EXTERN_MODE
// = 1; the layer then puts the value into the field.
extern double _FLOAT_EXTERN_VALUE;
extern int _GET_FLOAT_EXTERN_MODE;
int Set_Prop_Sheet_Float_Menue_(const ORVI_MENU* menu);
int ReSet_Prop_Sheet_Float_Menue_();
// The calculator and the number storage hand a value back like a tool
// (script: value V or cancel) -> 1 with a value, 0 cancelled.
int Calculator_(int arg);
int Get_Number_from_Storage_(int arg);

// Activity and state of any element.
int Change_Activity_PS_(int element, int activity);
int Inquire_Activity_PS_(int element);
int Set_Read_Only_PS_(int element, int readOnly);
int Change_Position_PS_(int element, int x, int y);

// String lists (choice lists): the bound int is the chosen entry (0-based).
int Add_Stringlist_to_PS_(int x, int y, int activity, int code, int width, int rows,
                          int capacity, int* selection);
int Fill_Stringlist_of_PS_(int list, int colour, const char* text);
int Truncate_Stringlist_of_PS_(int list, int from, int rows = 0);
int Resize_Stringlist_of_PS_(int list, int count, const void* unused = nullptr);
int Add_SingleStep_to_Stringlist_(int list);
int Inquire_Stringlist_Length_(int list);
const char* Inquire_Stringlist_Entry_(int list, int entry);  // for tests

// Registers (tabs): members carry their own return codes.
int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int tabBottom);
int Add_Member_to_Register_(int reg, const char* text, int code);
int Set_Selected_Register_Member_(int reg, int member);
int Inquire_Selected_Register_Member_(int reg);  // for tests

// Tables: columns are elements of their own; rows hold the values.
int Add_Tabel_to_PS_(int flag, int visibleRows, int maxRows);
int Add_Doub_Column_to_Tabel_(int x, int y, int flag, int table, int width, const char* format,
                              double* value);
int Add_Text_Column_to_Tabel_(int x, int y, int flag, int table, int width, char* value);
int Add_Count_Column_to_Tabel_(int x, int y, int flag, int table, int width);
int Set_Tabel_Column_ReturnCode_(int column, int code, int a, int b);
int Set_Column_Deactiv_Color_(int column, int colour);
int Set_Text_Column_Defaultstring_(int column, const char* text);
int Destroy_Tabel_Contents_(int table);
int Fill_Doub_Column_of_Tabel_(int column, double value);
int Fill_Text_Column_of_Tabel_(int column, const char* text);
double Get_Doub_Column_of_Tabel_(int column, int row);
const char* Get_Text_Column_of_Tabel_(int column, int row);
int ReSet_Doub_Column_of_Tabel_(int column, int row, double value);
int Re_Check_Tabel_(int table);
int Inquire_Tabel_Length_(int table);
int Set_Tabel_to_Constant_Size_(int table, int rows);
int Set_Activity_of_Tabel_(int table, int activity);
int Connect_SelectMenue_to_TabelColumn_(int column, const char* const* texts, int count);
int Check_SelectMenue_Text_(int column, const char* text);
int SelectMenue_Text_Index_(int column, int row);

// Scrollable areas: the owner's routine draws the content.
typedef void (*ORVI_SCROLL_DRAW_FCT)(int reserved, int scrollX, int scrollY, int x0, int y0,
                                     int x1, int y1, int slot);
int Add_Scrollable_Area_to_PS_(int x0, int y0, int x1, int y1, int a, int b, int stepX,
                               int stepY, ORVI_SCROLL_DRAW_FCT draw, int slot, int c);
int Add_VSlider_to_Scrollable_Area_(int area);
int Add_HSlider_to_Scrollable_Area_(int area);
int Set_VSlider_Speed_(int area, int speed);
int Resize_Origin_of_Scrollable_Area_PS_(int area, int width, int height);
int Set_Scrollable_Area_PS_(int area, int scrollX, int scrollY);
int Inquire_Scrollable_Area_PS_(int area, int* scrollX, int* scrollY);
int Reshape_Scrollable_Area_PS_(int area, int x0, int y0, int x1, int y1);

// What a person operates inside a scrollable area whose owner draws it: the
// owner names each such thing every time it paints the area, after clearing
// the earlier ones.  The sheet lists them under the area with their state,
// and `choose AREA ITEM [ENTRY]` / `set AREA ITEM VALUE` click them (the
// area scrolled to them first) as a person would.
enum ORVI_AREA_CONTROL_KIND {
    ORVI_AREA_SWITCH = 1,       // check box
    ORVI_AREA_ALTERNATIVE = 2,  // radio button
    ORVI_AREA_CHOICE = 3,       // a text, row or picture button chosen by a click
    ORVI_AREA_LIST = 4,         // pop-up list of texts
    ORVI_AREA_NUMBER = 5,       // number field
    ORVI_AREA_TEXT = 6,         // text field
};
struct ORVI_AREA_CONTROL {
    int kind;                    // ORVI_AREA_CONTROL_KIND
    int x, y;                    // the point of the content a click hits (unscrolled pixels)
    const char* text;            // what it reads (its label); may be null
    int state;                   // switch, alternative, choice: non-zero chosen; list: the chosen entry
    const char* const* entries;  // list: its entries
    int count;                   // list: number of entries
    const char* value;           // field: its value as shown
    int room;                    // text field: the characters it holds
    int active;                  // 0: shown inactive
    const char* unit;            // number field: the unit shown after its value; may be null
};
int Clear_Controls_of_Scrollable_Area_(int area);
int Add_Control_to_Scrollable_Area_(int area, const ORVI_AREA_CONTROL* control);
// The entry or value given with the command whose click opened a list or
// field of the area (the list's entry number, the field's text): 1 and
// copied into buffer (cut to size - 1), else 0 (a click of the mouse: the
// owner opens its pop-up or short edit).  Taken once.
int Take_Scrollable_Area_Input_(int area, char* buffer, int size);

// Drawn texts, lines and framed areas of the sheet.
int Draw_Funny_Text_to_PS_(int x, int y, const char* text, int font, int style);
int Draw_Funny_Line_to_PS_(int kind, int x1, int y1, int x2, int y2);
int Draw_Funny_Area_to_PS_(int kind, int x1, int y1, int x2, int y2, int flag);

// ---------------------------------------------------------------------------
// Message boxes.
int Init_Message_();
int Fill_Message_(const char* line);
int Set_Message_Title_(const char* title);
int Set_Message_Symbol_(int symbol);
int Draw_Message_();                 // waits for confirmation
int Show_Message_();                 // shows the box and returns at once (it stays until Quit_Message_)
int Quit_Message_();                 // removes a box of Show_Message_
int Answer_is_Yes_(int defaultYes);  // non-zero = yes
int PrintMessage_(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Help viewer.
int Init_Helpview_(const char* folder, const char* file);
int Append_Helpfile_(const char* path);
int Helpview_(const char* topic);

// Output documents: rendered into fileName + ".html" beside the file.
int Quick_OLI_View_(const char* componentId, const char* fileName);
int Quick_OLI_Print_(const char* componentId, const char* fileName);

// Copy/paste dialog of the key file: lists the records of the type and
// waits (script: copy "name", paste "name", cancel) -> 1 copy, 2 paste,
// 0 nothing; the chosen name is written into name (room for 64 bytes).
int Edit_CopyAction_of_PS_(int keyFile, int type, char* name, const char* title);

// A number right-aligned in width characters with decimals places
// (flag1, flag2 unused); wider than width + 24 characters: width '*'.
char* formatNumber_(double value, int flag1, int width, int flag2, int decimals, char* buffer);
// An estimate of the free memory in bytes (at most 256 MiB).
long Available_Extended_Memory_();

// ---------------------------------------------------------------------------
// Record files: files of numbered records 0, 1, ..., each a byte sequence.
// An open file is held in memory and written back (in full beside it, then
// renamed) by vioClose_ and at the end of the program.
int vioExist_(const char* name);                      // non-zero when the file exists
int vioCreat_(const char* name, int a, int b);        // a new empty record file -> 0, -1
int vioOpen_(const char* name, int mode, int flag);   // -> handle >= 0, negative on failure
int vioClose_(int handle);                            // -> 0, -1 (bad handle or write failed)
int vioNumRec_(int handle);                           // number of records = next free number
int vioWrite_(int handle, int record, const void* data, int length);  // replace / add the next
int vioApp_(int handle, int record, const void* data, int length);    // append to a record
int vioRdPrt_(int handle, int record, int offset, void* buffer, int length);  // -> bytes read
int vioRead_(int handle, int record, void* buffer);   // the whole record -> bytes read (for tests)
int vioRecLen_(int handle, int record);               // length of a record, -1 none
int vioUnlink_(const char* name);                     // -> 0 deleted

// ---------------------------------------------------------------------------
// Test hooks: drive the layer in-process without environment variables.
void Orvi_Test_Reset_();                       // fresh state, script source, no transcript file
void Orvi_Test_Set_Script_(const char* text);  // the script lines to read from now on;
                                               // nullptr: no event source at all
const char* Orvi_Test_Transcript_();           // everything written to the transcript
// The program the head of the printed document pages names in place of the
// running one (a test program shows pages as the programs do); nullptr:
// the running program again.  Until the next reset.
void Orvi_Test_Set_Program_(const char* name);
// The bitmaps drawn since the reset, one line each ("bitmap "FILE" cell
// x,y-x,y at x,y-x,y"); clear = 1 empties the record after reading.
std::string Orvi_Test_Draw_Log_(int clear = 0);
