// orvigrft: layout lines of the output document, output tables, text
// measuring and tree views.
//
// The layout calls write one mark-up line each (documented in
// platform/README.md), for example "#OLI_FLAGS 0x380".
#pragma once

#include <cstdio>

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
int OLITable_Rows_(const OLI_TABLE* table);
const char* OLITable_Line_(const OLI_TABLE* table, int row);
int getOLITableColours_(OLI_TABLE_COLOURS* colours);
int setOLITableColours_(const OLI_TABLE_COLOURS* colours);

// Tree views: an in-memory model.  Nodes are ints > 0; 0 = none / root.
struct TREEVIEW;  // opaque
struct TREEVIEW_ITEM {
    const char* text;
    int image;
    void* data;  // the program's pointer
};
struct TREEVIEW_COLOURS {
    int text, background, selection, lines;
};
typedef int (*TREEVIEW_EVENT_FCT)(TREEVIEW* tree, int node, int event, int x);
struct TREEVIEW_DESCRIPTOR {
    int flags;
    const void* images;
    int x1, y1, x2, y2;
    TREEVIEW_EVENT_FCT eventFct;
};
TREEVIEW* newTreeView_();
int addTreeViewItem_(TREEVIEW* tree, int parent, const TREEVIEW_ITEM* item);
int setTreeViewImages_(TREEVIEW* tree, const void* images, int count);
int getTreeViewColours_(TREEVIEW_COLOURS* colours);
int setTreeViewColours_(const TREEVIEW_COLOURS* colours);
int activateTreeView_(TREEVIEW* tree, const TREEVIEW_DESCRIPTOR* descriptor);
int setTreeViewActivity_(TREEVIEW* tree, int activity);
int Default_TreeView_Check_Event_Fct_(TREEVIEW* tree, int node, int event, int x);
int redrawTreeView_(TREEVIEW* tree);
int redrawTreeViewEx_(TREEVIEW* tree, int flags);
int updateTreeView_(TREEVIEW* tree);
int showTreeViewElement_(TREEVIEW* tree, int node, int select, int x);
int getTreeViewSelection_(TREEVIEW* tree);
int setTreeViewSelection_(TREEVIEW* tree, int node);
int clearTreeViewSelection_(TREEVIEW* tree);
int getTreeViewElementAtPosition_(TREEVIEW* tree, int x, int y);
int removeTreeViewElement_(TREEVIEW* tree, int node);  // 0 = the selected one
int deleteTreeView_(TREEVIEW* tree);
int Draw_TreeViewImage_(int symbol, int x, int y, int background);
// Reading the model: parent, first child, next sibling, text, data.
int TreeView_Parent_(const TREEVIEW* tree, int node);
int TreeView_First_Child_(const TREEVIEW* tree, int node);
int TreeView_Next_Sibling_(const TREEVIEW* tree, int node);
const char* TreeView_Text_(const TREEVIEW* tree, int node);
void* TreeView_Data_(const TREEVIEW* tree, int node);
