// Scrollable view areas: slot table, life cycle, scrolling and drawing.
#include "frame/view_area.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "frame/bildschirm.h"
#include "frame/orvi.h"

ScrollableViewArea View_Areas[VIEW_AREA_MAX] = {
#define VA_FREE {0, 0, 0, 0, -1, 0, 0, 0, 0, VIEW_AREA_FREE, 0, 0, 0, nullptr, nullptr}
    VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE,
    VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE, VA_FREE,
#undef VA_FREE
};

namespace {

int defaultBackground = -1;
bool coloursKnown = false;
int grey = 0, black = 0, white = 0;
int savedView[4] = {0, 0, 0, 0};

int Default_Background() {
    if (defaultBackground < 0) defaultBackground = Nearest_Color_Index_(255, 251, 240);
    return defaultBackground;
}

void Empty_Slot(ScrollableViewArea& a, int areaId, int active) {
    a.contentWidth = a.contentHeight = 0;
    a.scrollX = a.scrollY = 0;
    a.firstItem = a.lastItem = nullptr;
    a.vSliderId = a.hSliderId = 0;
    a.areaId = areaId;
    a.active = active;
    a.backgroundColour = Default_Background();
}

int First_Free_Slot() {
    for (int i = 0; i < VIEW_AREA_MAX; ++i)
        if (View_Areas[i].areaId < 0) return i;
    std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    return -1;
}

void Place(int index, int x0, int y0, int x1, int y1, int horizontalSlider, int verticalSlider) {
    ScrollableViewArea& a = View_Areas[index];
    if (verticalSlider) x1 -= VIEW_AREA_SLIDER;
    if (horizontalSlider) y1 -= VIEW_AREA_SLIDER;
    a.x0 = x0;
    a.y0 = y0;
    a.x1 = x1;
    a.y1 = y1;
    a.active = 1;
    a.areaId = Add_Scrollable_Area_to_PS_(x0, y0, x1, y1, 1, 0, 10, 10, Draw_Scrollable_View_Area,
                                          index, 1);
    if (verticalSlider) {
        a.vSliderId = Add_VSlider_to_Scrollable_Area_(a.areaId);
        Set_VSlider_Speed_(a.vSliderId, 0);
    }
    if (horizontalSlider) a.hSliderId = Add_HSlider_to_Scrollable_Area_(a.areaId);
}

void Screen_Rect(const ScrollableViewArea& a, int* sx0, int* sy0, int* sx1, int* sy1) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    *sx0 = a.x0 + dx;
    *sy0 = a.y0 + dy;
    *sx1 = a.x1 + dx;
    *sy1 = a.y1 + dy;
}

void Free_Items(ScrollableViewArea& a) {
    for (ViewAreaItem* it = a.firstItem; it;) {
        ViewAreaItem* next = it->next;
        Free_View_Area_Item(it);
        it = next;
    }
    a.firstItem = a.lastItem = nullptr;
}

void Draw_Text(const ViewAreaItem& it, const char* text, int px, int py) {
    if (!text) return;
    int n = static_cast<int>(std::strlen(text));
    pxText_(px, py, text, n);
    if (it.x2) pxText_(px + 1, py, text, n);
}

int Frame_Colour(const ViewAreaItem& it) { return (it.activePtr && *it.activePtr == 0) ? grey : black; }

void Dotted_Frame(int x0, int y0, int x1, int y1) { Draw_Dotted_Frame(x0, y0, x1, y1); }

void Draw_Field(const ViewAreaItem& it, int px, int py, int sx1) {
    bool active = !it.activePtr || *it.activePtr != 0;
    char buf[256] = "";
    int colour = active ? it.colour : grey;
    if (it.kind == VAI_FLOAT) {
        Format_View_Area_Float(&it, buf, sizeof buf);
    } else if (it.kind == VAI_TEXT_FIELD) {
        if (it.text) std::snprintf(buf, sizeof buf, "%.*s", it.size, it.text);
    } else {
        const ViewAreaListEntry* table = static_cast<const ViewAreaListEntry*>(it.selectionPtr);
        int i = it.valuePtr ? *it.valuePtr : 0;
        if (table && i >= 0 && i < it.extra) {
            std::snprintf(buf, sizeof buf, "%s", table[i].text ? table[i].text : "");
            colour = table[i].colour;
        }
    }
    int w = it.kind == VAI_TEXT_LIST ? it.size : Get_Text_Width(buf);
    if (it.kind != VAI_TEXT_LIST && (w & 1)) ++w;
    int right = it.kind == VAI_TEXT_LIST ? 24 : 6;
    if (active) {
        pxFgc_(white);
        pxRect_(px - 6, py - 13, px + w + right, py + 5);
    }
    const char* shown = buf;
    bool second = !active && it.text2 && it.kind != VAI_TEXT_LIST;
    if (second) {
        shown = it.text2;
        Set_RFont_(0x1000);
    }
    pxFgc_(colour);
    if (it.kind == VAI_TEXT_LIST && px + w + 6 < sx1) {
        int v[4];
        pxQVwp_(&v[0], &v[1], &v[2], &v[3]);
        pxView_(v[0], v[1], px + w + 6, v[3]);
        Draw_Text(it, shown, px, py);
        pxView_(v[0], v[1], v[2], v[3]);
    } else {
        Draw_Text(it, shown, px, py);
    }
    pxFgc_(Frame_Colour(it));
    Dotted_Frame(px - 7, py - 13, px + w + right + 1, py + 5);
    if (it.kind == VAI_TEXT_LIST) pxRect_(px + w + 10, py - 10, px + w + 22, py + 2);
}

void Draw_Item(const ViewAreaItem& it, int sx0, int sy0, int sx1, int sy1, int scrollX, int scrollY) {
    int px = sx0 + it.x - scrollX, py = sy0 + it.y - scrollY;
    int px2 = sx0 + it.x2 - scrollX, py2 = sy0 + it.y2 - scrollY;
    bool outside = Is_Rect_Outside_View(sx0, sy0, sx1, sy1, it.x - scrollX, it.x2 - scrollX,
                                        it.y - scrollY, it.y2 - scrollY);
    bool textual = it.kind == VAI_TEXT || it.kind == VAI_ROTATED_TEXT || it.kind == VAI_CHECK_BOX ||
                   it.kind == VAI_RADIO_BUTTON || it.kind == VAI_CHOICE_TEXT ||
                   it.kind == VAI_FLOAT || it.kind == VAI_TEXT_FIELD || it.kind == VAI_TEXT_LIST;
    if (textual) Pop_RFont_(it.font);
    switch (it.kind) {
    case VAI_TEXT:
        if (py >= sy0 && py <= sy1 + 12 && px <= sx1) {
            pxFgc_(it.colour);
            Draw_Text(it, it.text, px, py);
        }
        break;
    case VAI_LINE:
        if (!outside) {
            pxFgc_(it.colour);
            pxLine_(px, py, px2, py2);
        }
        break;
    case VAI_PICTURE: {
        int r = 0, g = 0, b = 0;
        pxQCR_(it.colour, &r, &g, &b);
        if (it.size)
            pxDrawTransparentDIB_(it.text, sx0 + it.x, sy0 + it.y, sx0 + it.x2, sy0 + it.y2, 201, -1,
                                  r, g, b);
        else
            pxDrawTransparentDIB_(it.text, px, py, px2, py2, 201, -1, r, g, b);
        break;
    }
    case VAI_DRAWING:
        if (it.drawCallback) it.drawCallback(px, py, px2, py2, it.userData);
        break;
    case VAI_MASK:
        if (!outside && it.userData) {
            pxFgc_(it.colour);
            pxMask_(static_cast<const ViewAreaMask*>(it.userData)->mode);
        }
        break;
    case VAI_ROTATED_TEXT: {
        if (!it.text) break;
        int n = static_cast<int>(std::strlen(it.text));
        pxFgc_(it.colour);
        pxBTxt_(px, py, px, py, it.text, n, it.y2);
        if (it.x2) {
            int bx = px, by = py;
            if (it.y2 == 0) ++bx;
            else if (it.y2 == 256) --by;
            else if (it.y2 == 512) --bx;
            else ++by;
            pxBTxt_(bx, by, bx, by, it.text, n, it.y2);
        }
        break;
    }
    case VAI_CHECK_BOX:
    case VAI_RADIO_BUTTON: {
        bool active = !it.activePtr || *it.activePtr != 0;
        pxFgc_(active ? it.colour : grey);
        if (it.text) Draw_Text(it, it.text, px, py);
        bool on = it.valuePtr && (it.kind == VAI_CHECK_BOX ? *it.valuePtr != 0 : *it.valuePtr == it.size);
        long image = on ? reinterpret_cast<long>(it.userData) : it.ownValue;
        if (image) {
            Draw_TreeViewImage_(static_cast<int>(image), px - 13, py - 3, it.colour);
        } else {
            int s = it.kind == VAI_CHECK_BOX ? 12 : 11;
            pxMask_(2);
            pxRect_(px - 20, py - 10, px - 20 + s, py - 10 + s);
        }
        break;
    }
    case VAI_CHOICE_TEXT:
        if (it.selectionPtr && *static_cast<int*>(it.selectionPtr) == it.ownValue) {
            pxFgc_(it.extra);
            pxRect_(px - 2, py - 10, px + Get_Text_Width(it.text) + 4, py + 2);
        }
        pxFgc_(it.colour);
        Draw_Text(it, it.text, px, py);
        break;
    case VAI_FLOAT:
    case VAI_TEXT_FIELD:
    case VAI_TEXT_LIST:
        if (!outside || it.kind != VAI_TEXT_LIST) Draw_Field(it, px, py, sx1);
        break;
    case VAI_FILLED_RECT:
        if (!outside) {
            pxFgc_(it.colour);
            pxRect_(px, py, px2, py2);
        }
        break;
    case VAI_TREE_IMAGE:
        if (!outside)
            Draw_TreeViewImage_(it.ownValue, sx0 + (it.x + it.x2) / 2 - scrollX,
                                sy0 + (it.y + it.y2) / 2 - scrollY, it.colour);
        break;
    case VAI_PICTURE_LIST: {
        int W = it.x2 + 20, H = it.y2 + 5;
        if (Is_Rect_Outside_View(sx0, sy0, sx1, sy1, px - sx0, px - sx0 + W, py - sy0, py - sy0 + H))
            break;
        bool active = !it.activePtr || *it.activePtr != 0;
        if (active) {
            pxFgc_(white);
            pxRect_(px, py, px + W, py + H);
        }
        pxFgc_(Frame_Colour(it));
        Dotted_Frame(px, py, px + W, py + H);
        pxRect_(px + W - 15, py + 3, px + W - 3, py + 15);
        int srcX = active ? 0 : it.x2, srcY = (it.valuePtr ? *it.valuePtr : 0) * it.y2;
        pxDrawPartialTransparentDIB_(it.text, srcX, srcY, srcX + it.x2, srcY + it.y2, px + 3, py + 3,
                                     px + it.x2 + 2, py + it.y2 + 2, 201, -1, 255, 255, 255);
        break;
    }
    case VAI_PICTURE_BUTTON:
        Draw_Picture_Button_Cell(it, px, py, (!it.activePtr || *it.activePtr != 0) ? 1 : 0);
        break;
    default:
        break;
    }
    if (textual) Push_RFont_();
}

bool Is_Control(int kind) {
    return kind == VAI_CHECK_BOX || kind == VAI_RADIO_BUTTON || kind == VAI_CHOICE_TEXT ||
           kind == VAI_HOT_ZONE || kind == VAI_FLOAT || kind == VAI_TEXT_FIELD || kind == VAI_TEXT_LIST ||
           kind == VAI_PICTURE_LIST || kind == VAI_PICTURE_BUTTON;
}

bool Same_Line(const ViewAreaItem& a, const ViewAreaItem& b) { return std::abs(a.y - b.y) <= 4; }

// An index follows its symbol without a blank, as the sheet's grid writes
// it: one word whose line lies 1 to 6 pixels below that of the text before
// it and that starts at most one and a half characters after its end ("a"
// with "s,x" of the small font a pixel lower reads "as,x").
bool Is_Index_of(const ViewAreaItem& t, const std::string& part, const ViewAreaItem* before) {
    if (!before || part.find(' ') != std::string::npos) return false;
    const int below = t.y - before->y;
    return below >= 1 && below <= 6 && t.x <= before->x + View_Area_Text_Width(before->text, before->font) + 12;
}

// The texts that read as the label of a control without a text of its
// own: for a row (hot zone) those whose middle lies inside it, for a field
// those on its line after the control before it; joined in their order by
// a blank, an index without one.
std::string Label_of(const ScrollableViewArea& a, const ViewAreaItem& control) {
    const bool row = control.kind == VAI_HOT_ZONE;
    int after = -1000000;
    if (!row)
        for (const ViewAreaItem* it = a.firstItem; it; it = it->next)
            if (it != &control && Is_Control(it->kind) && it->kind != VAI_HOT_ZONE && Same_Line(*it, control) &&
                it->x < control.x)
                after = std::max(after, it->x);
    std::vector<const ViewAreaItem*> texts;
    for (const ViewAreaItem* it = a.firstItem; it; it = it->next) {
        if (it->kind != VAI_TEXT || !it->text || !it->text[0]) continue;
        // A row's caption is inside it by its middle: a centred caption a
        // little wider than the row starts before it.
        const int middle = it->x + View_Area_Text_Width(it->text, it->font) / 2;
        const bool inside = row ? middle >= control.x && middle <= control.x2 && it->y >= control.y && it->y <= control.y2
                                : Same_Line(*it, control) && it->x < control.x && it->x > after;
        if (inside) texts.push_back(it);
    }
    std::stable_sort(texts.begin(), texts.end(), [](const ViewAreaItem* l, const ViewAreaItem* r) { return l->x < r->x; });
    std::string label;
    const ViewAreaItem* before = nullptr;
    for (const ViewAreaItem* t : texts) {
        std::string part = t->text;
        while (!part.empty() && part.back() == ' ') part.pop_back();
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        if (part.empty()) continue;
        label += (label.empty() || Is_Index_of(*t, part, before) ? "" : " ") + part;
        before = t;
    }
    return label;
}

// A number format's text after its conversion ("%2.0f °": "°", "%2.0f %%":
// "%"), the unit the field shows after its value; *conversion is the length
// of the format up to its conversion (the whole format when it writes no
// unit).
std::string Unit_of_Format(const char* format, size_t* conversion) {
    const std::string f = format ? format : "";
    *conversion = f.size();
    const size_t pc = f.find('%');
    if (pc == std::string::npos) return "";
    const size_t c = f.find_first_of("fFeEgGdi", pc + 1);
    if (c == std::string::npos) return "";
    std::string unit;
    for (size_t i = c + 1; i < f.size(); ++i) {
        if (f[i] != '%') {
            unit += f[i];
        } else if (i + 1 < f.size() && f[i + 1] == '%') {
            unit += '%';  // the percent sign the format writes
            ++i;
        } else {
            return "";  // a second conversion: no unit of its own
        }
    }
    const size_t von = unit.find_first_not_of(' ');
    if (von == std::string::npos) return "";
    *conversion = c + 1;
    return unit.substr(von, unit.find_last_not_of(' ') + 1 - von);
}

// Names what a person operates in the area to the sheet, which lists it and
// clicks it for a command that gives its number or its text.  Every item is
// named, also those scrolled out of view; the point is the one the hit test
// of a click takes.
void Name_Controls(const ScrollableViewArea& a) {
    Clear_Controls_of_Scrollable_Area_(a.areaId);
    if (a.active != 1) return;
    for (const ViewAreaItem* it = a.firstItem; it; it = it->next) {
        if (!Is_Control(it->kind)) continue;
        ORVI_AREA_CONTROL c{};
        c.active = !it->activePtr || *it->activePtr != 0;
        std::string label = it->text && it->kind != VAI_FLOAT && it->kind != VAI_TEXT_FIELD &&
                                    it->kind != VAI_PICTURE_LIST && it->kind != VAI_PICTURE_BUTTON
                                ? it->text
                                : "";
        char value[256] = "";
        std::string unit;
        std::vector<std::string> names;
        std::vector<const char*> entries;
        c.x = it->x + 2;
        c.y = it->y - 4;
        switch (it->kind) {
        case VAI_CHECK_BOX:
        case VAI_RADIO_BUTTON:
            c.kind = it->kind == VAI_CHECK_BOX ? ORVI_AREA_SWITCH : ORVI_AREA_ALTERNATIVE;
            c.x = it->x - 14;
            c.state = it->valuePtr && (it->kind == VAI_CHECK_BOX ? *it->valuePtr != 0 : *it->valuePtr == it->size);
            break;
        case VAI_CHOICE_TEXT:
        case VAI_HOT_ZONE:
            c.kind = ORVI_AREA_CHOICE;
            c.state = it->selectionPtr && *static_cast<const int*>(it->selectionPtr) == it->ownValue;
            if (it->kind == VAI_HOT_ZONE) {
                c.x = (it->x + it->x2) / 2;
                c.y = (it->y + it->y2) / 2;
            }
            break;
        case VAI_PICTURE_BUTTON:
            c.kind = ORVI_AREA_CHOICE;
            c.x = (it->x + it->x2) / 2;
            c.y = (it->y + it->y2) / 2;
            c.state = it->valuePtr && *it->valuePtr == it->font;
            if (it->text2) label = it->text2;
            break;
        case VAI_TEXT_LIST:
        case VAI_PICTURE_LIST: {
            c.kind = ORVI_AREA_LIST;
            const auto* table = static_cast<const ViewAreaListEntry*>(it->selectionPtr);
            for (int i = 0; i < it->extra; ++i)
                names.push_back(it->kind == VAI_TEXT_LIST ? (table && table[i].text ? table[i].text : "")
                                                          : "Bild " + std::to_string(i + 1));
            for (const std::string& n : names) entries.push_back(n.c_str());
            c.entries = entries.data();
            c.count = static_cast<int>(entries.size());
            c.state = it->valuePtr ? *it->valuePtr : 0;
            if (it->kind == VAI_PICTURE_LIST) c.y = it->y + 5;
            break;
        }
        case VAI_FLOAT: {
            c.kind = ORVI_AREA_NUMBER;
            // The value without the unit its format writes after it: the
            // item reads "[45] °", as a field with its unit beside it.
            size_t conversion = 0;
            unit = Unit_of_Format(it->text, &conversion);
            if (!unit.empty() && it->numberPtr) {
                const std::string zahl = std::string(it->text).substr(0, conversion);
                std::snprintf(value, sizeof value, zahl.c_str(), *it->numberPtr);
                c.unit = unit.c_str();
            } else {
                Format_View_Area_Float(it, value, sizeof value);
            }
            break;
        }
        default:
            c.kind = ORVI_AREA_TEXT;
            if (it->text) std::snprintf(value, sizeof value, "%.*s", std::max(it->size, 0), it->text);
            c.room = it->size;
            break;
        }
        if (it->name) label = it->name;
        if (label.empty()) label = Label_of(a, *it);
        // A zone that cannot be chosen now says why.
        if (it->kind == VAI_HOT_ZONE && !c.active && it->text2 && it->text2[0])
            label += std::string(label.empty() ? "" : ", ") + it->text2;
        c.text = label.c_str();
        c.value = value;
        Add_Control_to_Scrollable_Area_(a.areaId, &c);
    }
}

}  // namespace

ScrollableViewArea* View_Area_Slot(int index) {
    if (index < 0 || index >= VIEW_AREA_MAX || View_Areas[index].areaId < 0) return nullptr;
    return &View_Areas[index];
}

int Add_Scrollable_View_Area(int x0, int y0, int x1, int y1, int horizontalSlider,
                             int verticalSlider) {
    int i = First_Free_Slot();
    if (i < 0) return -1;
    Empty_Slot(View_Areas[i], VIEW_AREA_RESERVED, 1);
    Place(i, x0, y0, x1, y1, horizontalSlider, verticalSlider);
    return i;
}

int Reserve_Scrollable_View_Area() {
    int i = First_Free_Slot();
    if (i < 0) return -1;
    Empty_Slot(View_Areas[i], VIEW_AREA_RESERVED, 0);
    return i;
}

void Place_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1, int horizontalSlider,
                                int verticalSlider) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a || a->areaId != VIEW_AREA_RESERVED) return;
    Place(index, x0, y0, x1, y1, horizontalSlider, verticalSlider);
}

void Redraw_Scrollable_View_Area(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    Resize_Origin_of_Scrollable_Area_PS_(a->areaId, a->contentWidth, a->contentHeight);
    Set_Scrollable_Area_PS_(a->areaId, a->scrollX, a->scrollY);
    Inquire_Scrollable_Area_PS_(a->areaId, &a->scrollX, &a->scrollY);
    if (a->vSliderId) Change_Activity_PS_(a->vSliderId, a->contentHeight > a->y1 - a->y0 ? 1 : -1);
    if (a->hSliderId) Change_Activity_PS_(a->hSliderId, a->contentWidth > a->x1 - a->x0 ? 1 : -1);
    Change_Activity_PS_(a->areaId, 1);
}

void Clear_Scrollable_View_Area(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    if (a->active != 0) Store_Scroll_Position_of_View_Area(index);
    Free_Items(*a);
    a->contentWidth = a->contentHeight = 0;
}

void Remove_Scrollable_View_Area(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    Clear_Scrollable_View_Area(index);
    a->areaId = VIEW_AREA_FREE;
}

void Remove_All_Scrollable_View_Areas() {
    for (int i = 0; i < VIEW_AREA_MAX; ++i) {
        Remove_Scrollable_View_Area(i);
        View_Areas[i].areaId = VIEW_AREA_FREE;
    }
}

void Change_Activity_Scrollable_View_Area(int index, int activity) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a || a->active == activity) return;
    a->active = activity;
    if (a->vSliderId) Change_Activity_PS_(a->vSliderId, activity);
    if (a->hSliderId) Change_Activity_PS_(a->hSliderId, activity);
    Change_Activity_PS_(a->areaId, activity);
}

void Reshape_Scrollable_View_Area(int index, int x0, int y0, int x1, int y1) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    Reshape_Scrollable_Area_PS_(a->areaId, x0, y0, x1, y1);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    a->x0 = x0 - dx;
    a->y0 = y0 - dy;
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
}

void Store_Scroll_Position_of_View_Area(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (a) Inquire_Scrollable_Area_PS_(a->areaId, &a->scrollX, &a->scrollY);
}

void Get_Scroll_Position_of_View_Area(int index, int* x, int* y) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (a) Inquire_Scrollable_Area_PS_(a->areaId, x, y);
}

void Scroll_View_Area_By(int index, int* dx, int* dy) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    Store_Scroll_Position_of_View_Area(index);
    auto along = [](int* pos, int* delta, int content, int visible) {
        *pos += *delta;
        if (*pos < 0) {
            *delta -= *pos;
            *pos = 0;
        }
        int maxPos = std::max(0, content - visible);
        if (*pos > maxPos) {
            *delta += maxPos - *pos;
            *pos = maxPos;
        }
    };
    if (a->hSliderId && dx) along(&a->scrollX, dx, a->contentWidth, a->x1 - a->x0);
    if (a->vSliderId && dy) along(&a->scrollY, dy, a->contentHeight, a->y1 - a->y0);
}

void Scroll_View_Area_To_Fraction(int index, double fx, double fy) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    if (fx >= 0 && a->hSliderId)
        a->scrollX = static_cast<int>(std::max(0, a->contentWidth - (a->x1 - a->x0)) * std::min(fx, 1.0));
    if (fy >= 0 && a->vSliderId)
        a->scrollY = static_cast<int>(std::max(0, a->contentHeight - (a->y1 - a->y0)) * std::min(fy, 1.0));
}

void Get_Size_of_View_Area(int index, int* width, int* height) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    if (width) *width = a->x1 - a->x0;
    if (height) *height = a->y1 - a->y0;
}

void Get_Origin_of_View_Area(int index, int* x, int* y) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    int sx0, sy0, sx1, sy1;
    Screen_Rect(*a, &sx0, &sy0, &sx1, &sy1);
    if (x) *x = sx0;
    if (y) *y = sy0;
}

int Get_Background_of_View_Area(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    return a ? a->backgroundColour : -1;
}

void Set_Background_of_View_Area(int index, int colour) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (a) a->backgroundColour = colour;
}

void Draw_Scrollable_View_Area(int, int scrollX, int scrollY, int sx0, int sy0, int sx1, int sy1,
                               int slot) {
    ScrollableViewArea* a = View_Area_Slot(slot);
    if (!a) return;
    Name_Controls(*a);
    if (a->active != 1) return;
    if (!coloursKnown) {
        grey = Nearest_Color_Index_(190, 190, 190);
        black = Nearest_Color_Index_(0, 0, 0);
        white = Nearest_Color_Index_(255, 255, 255);
        coloursKnown = true;
    }
    int colour = pxQFgc_();
    int v[4];
    pxQVwp_(&v[0], &v[1], &v[2], &v[3]);
    Draw_Funny_Area_to_PS_(4, sx0 - 2, sy0 - 2, sx1 + 2, sy1 + 2, 0);
    pxView_(sx0, sy0, sx1, sy1);
    int buffer = pxBuff_(-1);
    pxFgc_(a->backgroundColour);
    pxRect_(sx0, sy0, sx1, sy1);
    for (const ViewAreaItem* it = a->firstItem; it; it = it->next)
        Draw_Item(*it, sx0, sy0, sx1, sy1, scrollX, scrollY);
    pxBuff_(buffer);
    pxFgc_(colour);
    pxView_(v[0], v[1], v[2], v[3]);
}

void Set_View_Area_Clip(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    pxQVwp_(&savedView[0], &savedView[1], &savedView[2], &savedView[3]);
    int sx0, sy0, sx1, sy1;
    Screen_Rect(*a, &sx0, &sy0, &sx1, &sy1);
    pxView_(sx0, sy0, sx1, sy1);
}

void Draw_Dotted_Frame(int x0, int y0, int x1, int y1) {
    pxLine_(x0, y0, x1, y0);
    pxLine_(x1, y0, x1, y1);
    pxLine_(x1, y1, x0, y1);
    pxLine_(x0, y1, x0, y0);
}

void Draw_Mask_Glyph(int x, int y, const unsigned short rows[13]) {
    int old = pxMask_(2);
    for (int row = 0; row < 13; ++row)
        for (int bit = 0; bit < 16;) {
            if (!(rows[row] & (0x8000 >> bit))) {
                ++bit;
                continue;
            }
            int end = bit;
            while (end + 1 < 16 && (rows[row] & (0x8000 >> (end + 1)))) ++end;
            pxLine_(x + bit, y + row, x + end, y + row);
            bit = end + 1;
        }
    pxMask_(old);
}

void Restore_View_Area_Clip() { pxView_(savedView[0], savedView[1], savedView[2], savedView[3]); }

void Draw_Picture_Button_Cell(const ViewAreaItem& it, int px, int py, int column) {
#ifndef DREVO_OHNE_BILDKNOPF
    if (it.kind != VAI_PICTURE_BUTTON || !it.text) return;
    int w = it.x2 - it.x, h = it.y2 - it.y;
    int r = 0, g = 0, b = 0;
    pxQCR_(it.extra, &r, &g, &b);
    int srcX = column * w, srcY = it.size;
    pxDrawPartialTransparentDIB_(it.text, srcX, srcY, srcX + w - 1, srcY + h - 1, px, py, px + w - 1,
                                 py + h - 1, 201, -1, r, g, b);
#else
    (void)it, (void)px, (void)py, (void)column;
#endif
}

bool Is_Rect_Outside_View(int sx0, int sy0, int sx1, int sy1, int ax1, int ax2, int ay1, int ay2) {
    int xmin = sx0 + std::min(ax1, ax2), xmax = sx0 + std::max(ax1, ax2);
    int ymin = sy0 + std::min(ay1, ay2), ymax = sy0 + std::max(ay1, ay2);
    return ymin > sy1 || ymax < sy0 || xmin > sx1 || xmax < sx0;
}

void Free_View_Area_Item(ViewAreaItem* it) {
    if (!it) return;
    std::free(it->name);
    switch (it->kind) {
    case VAI_TEXT: case VAI_PICTURE: case VAI_ROTATED_TEXT: case VAI_CHECK_BOX:
    case VAI_RADIO_BUTTON: case VAI_CHOICE_TEXT: case VAI_PICTURE_LIST:
        std::free(it->text);
        break;
    case VAI_FLOAT: case VAI_PICTURE_BUTTON: case VAI_HOT_ZONE:
        std::free(it->text);
        std::free(it->text2);
        break;
    case VAI_TEXT_FIELD:
        std::free(it->text2);
        break;
    default:
        break;
    }
    delete it;
}

int View_Area_Text_Width(const char* text, int font) {
    if (!text) return 0;
    Pop_RFont_(font);
    int w = Get_Text_Width(text);
    Push_RFont_();
    return w;
}

int Get_Text_Width_N(const char* text, int n) { return text ? pxTextExtent_(text, n) : 0; }

void Format_View_Area_Float(const ViewAreaItem* it, char* out, int room) {
    out[0] = 0;
    if (!it || !it->text || !it->numberPtr || room <= 0) return;
    std::snprintf(out, static_cast<size_t>(room), it->text, *it->numberPtr);
    if (it->size >= 0 && it->size < room) out[it->size] = 0;
}
