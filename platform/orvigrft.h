// orvigrft: layout lines of the output document, output tables, text
// measuring and tree views.
//
// The layout calls write one mark-up line each (documented in
// platform/README.md), for example "#OLI_FLAGS 0x380".
#pragma once

#include <cstdio>
#include <string>

int OLI_setFlags_(FILE* stream, int flags);
int OLI_setLayout_(FILE* stream, int layout);
int OLI_setMarginsCM_(FILE* stream, int mode, double indent, double second);
int OLI_setYPositionCM_(FILE* stream, int mode, double cm);
int OLI_reserveSpaceCM_(FILE* stream, double cm);
int OLI_storeYPosition_(FILE* stream, int slot);
int OLI_restoreYPosition_(FILE* stream, int slot);

// Displayed length of a text without its in-line escapes (byte 0xCE and
// its code character; a brace group "\316{...}" counts nothing).
int MT_String_Length_(const char* text);
// The displayed text itself: without its in-line escapes (none: "").
std::string MT_String_Text_(const char* text);

// Output tables.
struct OLI_TABLE_GEOMETRY {
    int flags;
    int left, top, right, bottom;
    int centreX, centreY;
    unsigned char reserved[16];
};
struct OLI_TABLE;  // opaque
struct OLI_TABLE_COLOURS {
    int text, background, grid, title;
};
OLI_TABLE* readOLITableFromFILE_(FILE* stream, int flags, int reserved,
                                 OLI_TABLE_GEOMETRY* geometry);
int OLITablePropSheet_(const char* title, int reserved, OLI_TABLE* table,
                       OLI_TABLE_GEOMETRY* geometry);
int deleteOLITable_(OLI_TABLE* table);
// The lines of a table as they were read, with their in-line escapes: the
// body lines, and the header lines (title, heading and note lines) before
// them; a row out of range gives none.
int OLITable_Rows_(const OLI_TABLE* table);
const char* OLITable_Line_(const OLI_TABLE* table, int row);
int OLITable_Header_Rows_(const OLI_TABLE* table);
const char* OLITable_Header_Line_(const OLI_TABLE* table, int row);
// The notice of a table search that found its text nowhere: a message box
// "Suchen" with the line "Suchbegriff nicht gefunden: TEXT", waiting for
// confirmation as Draw_Message_ does.  0.
int OLISearchNotFound_(const char* text);
int getOLITableColours_(OLI_TABLE_COLOURS* colours);
int setOLITableColours_(const OLI_TABLE_COLOURS* colours);

// Tree views: an in-memory model.  Nodes are handles > 0; 0 = none (or,
// as a parent, the top level).  The program allocates its items, which
// begin with the fields of TREEVIEW_ITEM, and the library keeps the
// pointer.  An item is open (its children visible) while bit 1 (value 2)
// of its flags is set.
struct TREEVIEW;  // opaque
struct TREEVIEW_ITEM {
    const char* text;
    int flags;
    void* data;  // the program's pointer
    int image;   // image number
};
constexpr int TREEVIEW_OPEN = 2;
// What the event routine and the selection queries get: the item first.
struct TREEVIEW_ELEMENT {
    TREEVIEW_ITEM* item;
    int handle;
    int position;  // place among the visible nodes, from 0
};
struct TREEVIEW_COLOURS {
    int colour[10];
};
// Events: bit 0 (1) click, bit 1 (2) double click (opens or closes).
typedef int (*TREEVIEW_EVENT_FCT)(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event, int extra);
struct TREEVIEW_DESCRIPTOR {
    int flags;
    int x1, y1, x2, y2;
    int centreX, centreY;
    int scrollX, scrollY;
    int firstCode;  // first return code of the tree's own controls
    TREEVIEW_EVENT_FCT eventFct;
    int slotCount;
    const void* slots;
    int imageCount;
    const void* images;
    int reserved[4];
};
TREEVIEW* newTreeView_();
int addTreeViewItem_(TREEVIEW* tree, int parent, TREEVIEW_ITEM* item);  // -> handle, 0 failed
int setTreeViewImages_(TREEVIEW_DESCRIPTOR* descriptor, int slotCount, const void* slots,
                       int imageCount, const void* images);
int getTreeViewColours_(TREEVIEW_COLOURS* colours);
int setTreeViewColours_(const TREEVIEW_COLOURS* colours);
// Shows the tree in the current sheet (as an element of it) and keeps the
// descriptor; the script reaches it with "tree #N HANDLE [open]".
int activateTreeView_(TREEVIEW* tree, const TREEVIEW_DESCRIPTOR* descriptor);
int setTreeViewActivity_(TREEVIEW* tree, int activity);
// The default handling: a click selects, a double click also opens or
// closes the item; -> 0.
int Default_TreeView_Check_Event_Fct_(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event,
                                      int extra);
int redrawTreeView_(TREEVIEW* tree);
int redrawTreeViewEx_(TREEVIEW* tree, const TREEVIEW_DESCRIPTOR* descriptor);
int updateTreeView_(TREEVIEW* tree, int a = 0, int b = 0, int code = 0);
int showTreeViewElement_(TREEVIEW* tree, int handle, int select, int x = 0);
// -> the selected handle (0: none); fills out when given.
int getTreeViewSelection_(TREEVIEW* tree, TREEVIEW_ELEMENT* out = nullptr);
int setTreeViewSelection_(TREEVIEW* tree, TREEVIEW_ITEM* item, int handle, int flag = 0);
int clearTreeViewSelection_(TREEVIEW* tree);
int getTreeViewElementAtPosition_(TREEVIEW* tree, int position);  // -> handle, 0 none
int removeTreeViewElement_(TREEVIEW* tree, int handle);  // 0 = the selected one; with its subtree
int deleteTreeView_(TREEVIEW* tree);
int Draw_TreeViewImage_(int symbol, int x, int y, int background);
// Reading the model: first child, next sibling, text, item.
int TreeView_First_Child_(const TREEVIEW* tree, int handle);
int TreeView_Next_Sibling_(const TREEVIEW* tree, int handle);
const char* TreeView_Text_(const TREEVIEW* tree, int handle);
TREEVIEW_ITEM* TreeView_Item_(const TREEVIEW* tree, int handle);
// The visible nodes in order, one line each: depth blanks x2, "+ "/"- "/"  "
// (closed, open, leaf), text, "  [handle]", with symbols != 0 the item's
// image number " <k>", " *" when selected.
std::string TreeView_Lines_(const TREEVIEW* tree, int symbols = 0);
// The descriptor the tree was activated or last redrawn with (area,
// scroll position, images).
const TREEVIEW_DESCRIPTOR* TreeView_Descriptor_(const TREEVIEW* tree);
