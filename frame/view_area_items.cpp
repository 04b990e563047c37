// Adding display items to a scrollable view area.
#include "frame/view_area_items.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "frame/bildschirm.h"
#include "frame/orvi.h"
#include "frame/speicher.h"

namespace {

char* Copy(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char* c = static_cast<char*>(Check_Allocation(std::malloc(n)));
    std::memcpy(c, text, n);
    return c;
}

void Grow(int index, int w, int h) {
    ScrollableViewArea* a = View_Area_Slot(index);
    a->contentWidth = std::max(a->contentWidth, w);
    a->contentHeight = std::max(a->contentHeight, h);
}

// Splits the bold bit off a font.
int Plain_Font(int font, int* bold) {
    *bold = (font & VIEW_AREA_BOLD) ? 1 : 0;
    return font & ~VIEW_AREA_BOLD;
}

// A text-like item: text copy, font and bold flag, colour, anchor.
ViewAreaItem* Text_Item(int index, int kind, int x, int y, const char* text, int font, int colour) {
    ViewAreaItem* it = New_View_Area_Item(index);
    if (!it) return nullptr;
    it->kind = kind;
    it->font = Plain_Font(font, &it->x2);
    it->colour = colour;
    it->text = Copy(text);
    it->x = x;
    it->y = y;
    return it;
}

ViewAreaItem* Rect_Item(int index, int kind, int x, int y, int x2, int y2, int colour) {
    ViewAreaItem* it = New_View_Area_Item(index);
    if (!it) return nullptr;
    it->kind = kind;
    it->x = x;
    it->y = y;
    it->x2 = x2;
    it->y2 = y2;
    it->colour = colour;
    return it;
}

void Grow_Like_Line(int index, int x, int y, int x2, int y2) {
    Grow(index, std::max(x, x2) + 10, std::max(y, y2) + 10);
}

ViewAreaItem* Last_Of(int index, std::initializer_list<int> kinds) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a || !a->lastItem) return nullptr;
    for (int k : kinds)
        if (a->lastItem->kind == k) return a->lastItem;
    return nullptr;
}

void Clamp_Index(int* selected, int count) {
    if (selected && (*selected < 0 || *selected >= count)) *selected = 0;
}

}  // namespace

ViewAreaItem* New_View_Area_Item(int slot) {
    ScrollableViewArea* a = View_Area_Slot(slot);
    if (!a) return nullptr;
    ViewAreaItem* it = new ViewAreaItem{};
    if (a->lastItem) a->lastItem->next = it;
    else a->firstItem = it;
    a->lastItem = it;
    return it;
}

void Add_Text_to_View_Area(int index, int x, int y, const char* text, int font, int colour,
                           int alignment) {
    ViewAreaItem* it = Text_Item(index, VAI_TEXT, x, y, text, font, colour);
    if (!it) return;
    int w = View_Area_Text_Width(text, it->font);
    if (alignment == 1) it->x = x - w;
    Grow(index, it->x + w + 10, y + 10);
}

void Add_Line_to_View_Area(int index, int x, int y, int x2, int y2, int colour) {
    if (!Rect_Item(index, VAI_LINE, x, y, x2, y2, colour)) return;
    Grow_Like_Line(index, x, y, x2, y2);
}

void Add_Picture_to_View_Area(int index, const char* file, int x, int y, int x2, int y2,
                              int transparent) {
    ViewAreaItem* it = Rect_Item(index, VAI_PICTURE, x, y, x2, y2, transparent);
    if (!it) return;
    it->text = Copy(file);
    Grow_Like_Line(index, x, y, x2, y2);
}

void Add_Drawing_to_View_Area(int index, int x, int y, int x2, int y2, void* userData,
                              ViewAreaDrawFct draw) {
    ViewAreaItem* it = Rect_Item(index, VAI_DRAWING, x, y, x2, y2, 0);
    if (!it) return;
    it->userData = userData;
    it->drawCallback = draw;
    Grow_Like_Line(index, x, y, x2, y2);
}

void Add_Mask_to_View_Area(int index, int x, int y, const ViewAreaMask* mask, int colour) {
    if (!mask) return;
    int x2 = x + mask->width - 1, y2 = y + mask->height - 1;
    ViewAreaItem* it = Rect_Item(index, VAI_MASK, x, y, x2, y2, colour);
    if (!it) return;
    it->userData = const_cast<ViewAreaMask*>(mask);
    Grow_Like_Line(index, x, y, x2, y2);
}

void Add_Rotated_Text_to_View_Area(int index, int x, int y, const char* text, int font, int colour,
                                   int angle) {
    ViewAreaItem* it = Text_Item(index, VAI_ROTATED_TEXT, x, y, text, font, colour);
    if (!it) return;
    it->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    int w = View_Area_Text_Width(text, it->font);
    if (it->y2 == 0) Grow(index, x + w + 10, y + 10);
    else if (it->y2 == 1024) Grow(index, x + 10, y + w + 10);
    else Grow(index, x + 10, y + 10);
}

void Add_Check_Box_to_View_Area(int index, int x, int y, const char* label, int font, int colour,
                                int* value, int* active) {
    ViewAreaItem* it = Text_Item(index, VAI_CHECK_BOX, x, y, label, font, colour);
    if (!it) return;
    it->valuePtr = value;
    it->activePtr = active;
    Grow(index, x + View_Area_Text_Width(label, it->font) + 10, y + 10);
}

void Add_Radio_Button_to_View_Area(int index, int x, int y, const char* label, int font,
                                   int colour, int ownValue, int* variable, int* active) {
    ViewAreaItem* it = Text_Item(index, VAI_RADIO_BUTTON, x, y, label, font, colour);
    if (!it) return;
    it->size = ownValue;
    it->valuePtr = variable;
    it->activePtr = active;
    Grow(index, x + View_Area_Text_Width(label, it->font) + 10, y + 10);
}

void Add_Choice_Text_to_View_Area(int index, int x, int y, const char* text, int font, int colour,
                                  int alignment, int highlight, int ownValue, int* selection) {
    ViewAreaItem* it = Text_Item(index, VAI_CHOICE_TEXT, x, y, text, font, colour);
    if (!it) return;
    it->extra = highlight;
    it->ownValue = ownValue;
    it->selectionPtr = selection;
    int w = View_Area_Text_Width(text, it->font);
    if (alignment == 1) it->x = x - w;
    Grow(index, it->x + w + 10, y + 10);
}

void Add_Float_to_View_Area(int index, int x, int y, double* number, const char* format, int font,
                            int colour, int* active) {
    if (!format) return;
    ViewAreaItem* it = Text_Item(index, VAI_FLOAT, x, y, format, font & ~0x1000, colour);
    if (!it) return;
    it->numberPtr = number;
    it->activePtr = active;
    char buf[256];
    it->size = std::snprintf(buf, sizeof buf, format, 0.0);
    std::snprintf(buf, sizeof buf, format, number ? *number : 0.0);
    Grow(index, x + View_Area_Text_Width(buf, it->font) + 10, y + 10);
}

void Add_Filled_Rect_to_View_Area(int index, int x, int y, int x2, int y2, int colour) {
    if (!Rect_Item(index, VAI_FILLED_RECT, x, y, x2, y2, colour)) return;
    Grow(index, std::max(x, x2), std::max(y, y2));
}

void Add_Hot_Zone_to_View_Area(int index, int x, int y, int x2, int y2, int ownValue,
                               int* selection) {
    ViewAreaItem* it = Rect_Item(index, VAI_HOT_ZONE, x, y, x2, y2, 0);
    if (!it) return;
    it->ownValue = ownValue;
    it->selectionPtr = selection;
    Grow(index, x2 + 10, y2 + 10);
}

void Add_Mark_to_View_Area(int index, int id) {
    ViewAreaItem* it = New_View_Area_Item(index);
    if (!it) return;
    it->kind = VAI_MARK;
    it->size = id;
}

void Add_Tree_Image_to_View_Area(int index, int image, int x, int y, int x2, int y2, int colour) {
    ViewAreaItem* it = Rect_Item(index, VAI_TREE_IMAGE, x, y, x2, y2, colour);
    if (!it) return;
    it->ownValue = image;
    Grow_Like_Line(index, x, y, x2, y2);
}

void Add_Text_Field_to_View_Area(int index, int x, int y, char* buffer, int font, int colour,
                                 int* active) {
    if (!buffer) return;
    ViewAreaItem* it = Text_Item(index, VAI_TEXT_FIELD, x, y, nullptr, font & ~0x1000, colour);
    if (!it) return;
    it->text = buffer;
    it->size = static_cast<int>(std::strlen(buffer));
    it->activePtr = active;
    Grow(index, x + View_Area_Text_Width(buffer, it->font) + 10, y + 10);
}

void Add_Text_List_to_View_Area(int index, int x, int y, const ViewAreaListEntry* table, int font,
                                int widthChars, int count, int* selected, int* active) {
    ViewAreaItem* it = Text_Item(index, VAI_TEXT_LIST, x, y, nullptr, font, 0);
    if (!it) return;
    it->selectionPtr = const_cast<ViewAreaListEntry*>(table);
    it->extra = count;
    it->valuePtr = selected;
    it->activePtr = active;
    Pop_RFont_(0);
    it->size = widthChars * (_RFONT_WIDTH + _RFONT_SPACE);
    Push_RFont_();
    Clamp_Index(selected, count);
    Grow(index, x + it->size + 10, y + 10);
}

void Add_Picture_List_to_View_Area(int index, int x, int y, const char* strip, int cellWidth,
                                   int cellHeight, int count, int extra, int* selected,
                                   int* active) {
    ViewAreaItem* it = Rect_Item(index, VAI_PICTURE_LIST, x, y, cellWidth, cellHeight, 0);
    if (!it) return;
    it->text = Copy(strip);
    it->extra = count;
    it->ownValue = extra;
    it->valuePtr = selected;
    it->activePtr = active;
    Clamp_Index(selected, count);
    Grow(index, x + cellWidth + 31, y + cellHeight + 16);
}

void Add_Picture_Button_to_View_Area(int index, int x, int y, int width, int height,
                                     const char* file, int sourceRow, int transparent, int cursor,
                                     const char* tooltip, int value, int* target, int* active) {
    ViewAreaItem* it = Rect_Item(index, VAI_PICTURE_BUTTON, x, y, x + width, y + height, cursor);
    if (!it) return;
    it->text = Copy(file);
    it->size = sourceRow;
    it->extra = transparent;
    it->font = value;
    it->valuePtr = target;
    it->activePtr = active;
    it->text2 = Copy(tooltip);
    Grow(index, std::max(x, x + width), std::max(y, y + height));
}

void Set_Callback_of_Last_View_Area_Item(int index, ViewAreaChangeFct routine) {
    ViewAreaItem* it = Last_Of(index, {VAI_CHECK_BOX, VAI_RADIO_BUTTON, VAI_FLOAT, VAI_TEXT_LIST,
                                       VAI_PICTURE_LIST});
    if (it) it->changeCallback = routine;
}

void Set_Second_Text_of_Last_View_Area_Item(int index, const char* text) {
    ViewAreaItem* it = Last_Of(index, {VAI_FLOAT, VAI_TEXT_FIELD});
    if (!it) return;
    std::free(it->text2);
    it->text2 = Copy(text);
}

void Set_Name_of_Last_View_Area_Item(int index, const char* name) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a || !a->lastItem) return;
    std::free(a->lastItem->name);
    a->lastItem->name = Copy(name);
}

void Set_Hot_Zone_Caption(int index, const char* text, int font, int colour) {
    ViewAreaItem* it = Last_Of(index, {VAI_HOT_ZONE});
    if (!it) return;
    std::free(it->text);
    it->text = Copy(text);
    it->font = Plain_Font(font, &it->extra);
    it->colour = colour;
}

void Set_Hot_Zone_Cursor(int index, int cursor) {
    ViewAreaItem* it = Last_Of(index, {VAI_HOT_ZONE});
    if (it) it->size = cursor;
}

void Set_Hot_Zone_Inactive(int index, const char* reason) {
    static int inaktiv = 0;
    ViewAreaItem* it = Last_Of(index, {VAI_HOT_ZONE});
    if (!it) return;
    it->activePtr = &inaktiv;
    std::free(it->text2);
    it->text2 = Copy(reason);
}

void Set_Check_Images_of_View_Area(int index, int onImage, int offImage) {
    ViewAreaItem* it = Last_Of(index, {VAI_CHECK_BOX, VAI_RADIO_BUTTON});
    if (!it) return;
    it->userData = reinterpret_cast<void*>(static_cast<long>(onImage));
    it->ownValue = offImage;
}

void Pin_Last_Picture_of_View_Area(int index) {
    ViewAreaItem* it = Last_Of(index, {VAI_PICTURE});
    if (it) it->size = 1;
}

void Cut_View_Area_at_Mark(int index, int id) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    ViewAreaItem* before = nullptr;
    ViewAreaItem* it = a->firstItem;
    while (it && !(it->kind == VAI_MARK && it->size == id)) {
        before = it;
        it = it->next;
    }
    if (!it) return;
    if (before) before->next = nullptr;
    else a->firstItem = nullptr;
    a->lastItem = before;
    while (it) {
        ViewAreaItem* next = it->next;
        Free_View_Area_Item(it);
        it = next;
    }
}
