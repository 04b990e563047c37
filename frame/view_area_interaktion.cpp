// Mouse and keys over a scrollable view area.
#include "frame/view_area_interaktion.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "frame/bildschirm.h"
#include "frame/orvi.h"

namespace {

constexpr int KEY_UP = 328;
constexpr int KEY_DOWN = 336;
constexpr int KEY_ENTER = 13;

// At most one tooltip is up at a time. The shown flag pairs each hiding with one saved screen
// rectangle.
struct {
    bool shown;
    int x0, y0, x1, y1;
} Tooltip;

// An area's corners on the screen together with its scroll position. Content x maps to sx0 + x -
// scrollX: with sx0 100 and scrollX 30, an item at x 50 lies at screen x 120.
struct Rect {
    int sx0, sy0, sx1, sy1, scrollX, scrollY;
};

// The scroll position is asked from the library by areaId, not read from the slot, so the result
// is a snapshot. Take it again after anything that scrolls the area or moves the sheet.
Rect Screen_Of(const ScrollableViewArea& a) {
    Rect r{};
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement_(&dx, &dy);
    r.sx0 = a.x0 + dx;
    r.sy0 = a.y0 + dy;
    r.sx1 = a.x1 + dx;
    r.sy1 = a.y1 + dy;
    Inquire_Scrollable_Area_PS_(a.areaId, &r.scrollX, &r.scrollY);
    return r;
}

// An item without an activity pointer counts as active.
bool Active(const ViewAreaItem& it) { return !it.activePtr || *it.activePtr != 0; }

bool Inside(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The loop fetches messages while the button is down and gives up after 1000 of them, so a release
// that is never reported cannot hang the program.
void Wait_For_Release() {
    ZEV_EVENT rec{};
    for (int guard = 0; _M_LEFT && guard < 1000; ++guard) GetZEVMessage_(0x22, &rec);
}

// The kinds that the chain in Edit_Scrollable_View_Area may move on to. They are the ones
// Edit_In_Place handles.
bool Editable(int kind) {
    return kind == VAI_FLOAT || kind == VAI_TEXT_FIELD || kind == VAI_TEXT_LIST ||
           kind == VAI_PICTURE_LIST;
}

// Width of a field's box as the hit test and the scrolling into view take it.
int Field_Width(const ViewAreaItem& it) {
    if (it.kind == VAI_TEXT_LIST) return it.size + 18;
    if (it.kind == VAI_PICTURE_LIST) return it.x2 + 20;
    // For a float field this measures it.text, the string also handed to Short_Edit_Float_, and
    // not the number itself.
    return View_Area_Text_Width(it.text, it.font);
}

void Repaint(int index) {
    const ScrollableViewArea& a = View_Areas[index];
    Rect r = Screen_Of(a);
    Draw_Scrollable_View_Area(0, r.scrollX, r.scrollY, r.sx0, r.sy0, r.sx1, r.sy1, index);
}

// Works out the smallest scroll that shows the field with its margins: 6 pixels at the sides, 13
// above the baseline and 5 below. With a view 200 wide, scroll 0, a field at x 250 and width 40,
// the right edge needs 296, so x becomes 96.
void Scroll_Into_View(int index, const ViewAreaItem& it) {
    ScrollableViewArea& a = View_Areas[index];
    Rect r = Screen_Of(a);
    int w = Field_Width(it), vw = r.sx1 - r.sx0, vh = r.sy1 - r.sy0;
    int x = r.scrollX, y = r.scrollY;
    if (it.x - 6 < x) x = it.x - 6;
    if (it.y - 13 < y) y = it.y - 13;
    // The right and lower edges are tested last and so win when a field is larger than the view.
    if (it.x + w + 6 > x + vw) x = it.x + w + 6 - vw;
    if (it.y + 5 > y + vh) y = it.y + 5 - vh;
    x = std::max(0, x);
    y = std::max(0, y);
    if (x == r.scrollX && y == r.scrollY) return;
    a.scrollX = x;
    a.scrollY = y;
    Set_Scrollable_Area_PS_(a.areaId, x, y);
    // A slider id of 0 means there is no slider. Otherwise its activity follows from whether the
    // content is larger than the visible rectangle.
    if (a.vSliderId) Change_Activity_PS_(a.vSliderId, a.contentHeight > a.y1 - a.y0 ? 1 : -1);
    if (a.hSliderId) Change_Activity_PS_(a.hSliderId, a.contentWidth > a.x1 - a.x0 ? 1 : -1);
}

// The entry or value a command gave with its click (the sheet's
// `choose AREA ITEM ENTRY` / `set AREA ITEM VALUE`) goes into the field as
// the pop-up or the short edit would put it there.
void Put_Given(ViewAreaItem& it, const char* given) {
    switch (it.kind) {
    case VAI_PICTURE_LIST:
    case VAI_TEXT_LIST:
        // Without entries the clamp would have an upper limit below its lower one, hence the test
        // of extra. Input that is no number reads as 0, the first entry; "7" in a list of 5 gives
        // 4.
        if (it.valuePtr && it.extra > 0)
            *it.valuePtr = std::clamp(static_cast<int>(std::strtol(given, nullptr, 10)), 0, it.extra - 1);
        break;
    case VAI_FLOAT:
        if (it.numberPtr) *it.numberPtr = std::strtod(given, nullptr);
        // Floats report their change here, because Edit_In_Place calls the callback after a given
        // value only for the two list kinds.
        if (it.changeCallback) it.changeCallback(it.numberPtr);
        break;
    default:
        // Writes exactly size bytes: a shorter text is filled up with zeros, a longer one is cut
        // and gets no terminator.
        if (it.text && it.size > 0) std::strncpy(it.text, given, static_cast<size_t>(it.size));
        break;
    }
}

// Edits one field in place -> the editor's result (non-zero moves on).
int Edit_In_Place(int index, ViewAreaItem& it) {
    // The position is worked out afresh for each field, since the chain may have scrolled the area
    // just before.
    Rect r = Screen_Of(View_Areas[index]);
    int px = r.sx0 + it.x - r.scrollX, py = r.sy0 + it.y - r.scrollY;
    // The press that opened the field must be over first, or Popup_Loop would take the held button
    // as the choice of an entry.
    Wait_For_Release();
    // Uses up waiting keys, so that earlier typing does not steer the editor about to open.
    while (hitkey_() >= 0) {
    }
    int result = 0;
    char given[256];
    if (Take_Scrollable_Area_Input_(View_Areas[index].areaId, given, sizeof given))
        Put_Given(it, given);  // result 0: no move to the next field
    else switch (it.kind) {
    case VAI_PICTURE_LIST:
        result = Show_Picture_List_Popup(r.sx0, r.sy0, r.sx1, r.sy1, px, py, &it);
        break;
    case VAI_TEXT_LIST:
        result = Show_Text_List_Popup(r.sx0, r.sy0, r.sx1, r.sy1, px, py, &it);
        break;
    case VAI_FLOAT:
        result = Short_Edit_Float_(px - 8, py - 14, it.text, it.numberPtr);
        // The callback runs after every edit, whatever the editor returned, so it must cope with
        // an unchanged number.
        if (it.changeCallback) it.changeCallback(it.numberPtr);
        break;
    default: {
        // The editor works on a zero-filled copy one byte longer than size. With size 8 and "abc"
        // the buffer has 9 bytes, and 8 of them go back, zeros included. The caller's buffer must
        // therefore hold at least size bytes.
        std::string copy(it.text ? it.text : "");
        if (static_cast<int>(copy.size()) > it.size) copy.resize(static_cast<size_t>(it.size));
        std::vector<char> buf(copy.begin(), copy.end());
        buf.resize(static_cast<size_t>(std::max(it.size, 0)) + 1, 0);
        result = Short_Edit_Text_(px - 8, py - 14, buf.data(), static_cast<int>(copy.size()), 1);
        if (it.text) std::memcpy(it.text, buf.data(), static_cast<size_t>(it.size));
        break;
    }
    }
    // Covers both the pop-up and a given entry, and also runs when the pop-up was cancelled and
    // the value stayed as it was.
    if ((it.kind == VAI_TEXT_LIST || it.kind == VAI_PICTURE_LIST) && it.changeCallback)
        it.changeCallback(it.valuePtr);
    Init_Mouse_Position_(px, py - 8);
    return result;
}

// Tests in screen coordinates. For texts and fields y is the baseline, so their boxes reach mostly
// upwards from it; picture lists, buttons and hot zones start at their top edge. Choice texts are
// the one kind here that does not ask for activity.
bool Hit(const ViewAreaItem& it, const Rect& r, int mx, int my) {
    int px = r.sx0 + it.x - r.scrollX, py = r.sy0 + it.y - r.scrollY;
    int px2 = r.sx0 + it.x2 - r.scrollX, py2 = r.sy0 + it.y2 - r.scrollY;
    switch (it.kind) {
    case VAI_CHECK_BOX:
    case VAI_RADIO_BUTTON: {
        // Without a label the width of -9 ends the hit box at px - 9, so that only the box left of
        // the text position reacts.
        int w = (it.text && it.text[0]) ? View_Area_Text_Width(it.text, it.font) : -9;
        return Active(it) && Inside(mx, my, px - 20, py - 10, px + w, py + 2);
    }
    case VAI_PICTURE_BUTTON:
        return Active(it) && Inside(mx, my, px, py, px2, py2);
    case VAI_CHOICE_TEXT:
        return Inside(mx, my, px - 2, py - 9, px + View_Area_Text_Width(it.text, it.font) + 2, py + 2);
    case VAI_HOT_ZONE:
        return Active(it) && Inside(mx, my, px, py, px2, py2);
    case VAI_FLOAT:
    case VAI_TEXT_FIELD:
    case VAI_TEXT_LIST:
        // A field cut off at the top or bottom of the view is not hit. With scrollY 100 and y 110,
        // 110 - 100 - 12 is -2, so the click is ignored until the user scrolls.
        return Active(it) && it.y - r.scrollY - 12 >= 0 && py + 3 <= r.sy1 &&
               Inside(mx, my, px - 6, py - 13, px + Field_Width(it) + 6, py + 5);
    case VAI_PICTURE_LIST:
        return Active(it) && Inside(mx, my, px, py, px + it.x2 + 20, py + it.y2 + 5);
    default:
        return false;
    }
}

int Colour(int r, int g, int b) { return Nearest_RGB_Color_(r, g, b); }

// The thumb offset of the first visible entry.
int Thumb_Offset(const ViewAreaPopup& p) { return static_cast<int>(p.f * p.q + 0.5); }

void Redraw(const ViewAreaPopup& p) {
    if (p.item && p.item->kind == VAI_PICTURE_LIST)
        Draw_Picture_List_Popup(p);
    else
        Draw_Text_List_Popup(p);
}

// Moves the visible part to first entry f; the highlight moves with it.
void Move_To(ViewAreaPopup& p, int f) {
    f = std::clamp(f, 0, std::max(0, p.n - p.r));
    // Uses the old p.f, so it must come before p.f is replaced. The highlight thus keeps its row
    // on the screen: with f 3 and s 4, a move to f 4 gives s 5.
    p.s = std::clamp(p.s + f - p.f, 0, p.n - 1);
    p.f = f;
    p.p = Thumb_Offset(p);
    Redraw(p);
}

ZEV_EVENT Next_Event() {
    ZEV_EVENT rec{};
    GetZEVMessage_(0x10022, &rec);
    return rec;
}

// A press on the scroll bar: the arrows repeat while the button is held,
// the track jumps to the first or last page, the thumb is dragged.
void Scroll_Bar_Press(ViewAreaPopup& p) {
    // The place of the press decides the part of the bar once, for as long as the button is held.
    // The offsets are those Draw_Scroll_Bar draws with.
    const int my = _M_YPOS;
    if (my > p.top && my < p.top + 15) {
        for (int guard = 0; _M_LEFT && guard < 10000; ++guard) {
            // At the end of the list the loop no longer moves or sleeps but goes on taking events
            // until the release.
            if (p.f > 0) {
                Move_To(p, p.f - 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            Next_Event();
        }
    } else if (my > p.bottom - 15 && my < p.bottom - 3) {
        for (int guard = 0; _M_LEFT && guard < 10000; ++guard) {
            if (p.f < p.n - p.r) {
                Move_To(p, p.f + 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            Next_Event();
        }
    } else if (my < p.top + p.p + 16) {
        Move_To(p, 0);
        Wait_For_Release();
    } else if (my > p.top + p.p + 16 + p.t) {
        Move_To(p, p.n - p.r);
        Wait_For_Release();
    } else if (p.q <= 0.0) {  // a pop-up too low for a track: the thumb cannot move
        // A text list of one row is 19 pixels high, so t is 6 and q is (19 - 32 - 6) / (n - 1),
        // below zero. The drag below divides by q and must not run then.
        Wait_For_Release();
    } else {
        // The drag is measured from the grab point and not from the last step, so rounding does
        // not add up over a long drag.
        const int grabP = p.p, grabY = my;
        int lastY = my;
        for (int guard = 0; _M_LEFT && guard < 10000; ++guard) {
            Next_Event();
            if (_M_YPOS < 0 || _M_YPOS == lastY) continue;
            lastY = _M_YPOS;
            const double moved = grabP + (lastY - grabY);
            // Turns a thumb offset back into a first entry. With q 4, grabP 8 and the mouse 10
            // pixels lower, (18 - 0.5) / 4 gives entry 4. Move_To clamps values past either end.
            Move_To(p, static_cast<int>((moved - 0.5) / p.q));
        }
    }
}

// Event loop of the two pop-ups -> 1 Enter, 0 an entry clicked, -1
// cancelled (another key, a click outside, or the mouse gone from the
// screen, which ends a batch run's wait).
int Popup_Loop(ViewAreaPopup& p) {
    InitZEVMessage_();
    for (int guard = 0; guard < 100000; ++guard) {
        ZEV_EVENT rec{};
        int kind = GetZEVMessage_(0x10022, &rec);
        if (kind & ZEV_EVENT_KEY) {
            int key = getkey_();
            if (key == KEY_ENTER) return 1;
            if (key != KEY_UP && key != KEY_DOWN) return -1;
            p.s = std::clamp(p.s + (key == KEY_UP ? -1 : 1), 0, p.n - 1);
            // The visible part follows by one row when the highlight leaves it: with f 0, r 5 and
            // s 4, the down key gives s 5 and f 1.
            if (p.s > p.f + p.r - 1) ++p.f;
            if (p.s < p.f) --p.f;
            p.f = std::clamp(p.f, 0, std::max(0, p.n - p.r));
            p.p = Thumb_Offset(p);
            Redraw(p);
            continue;
        }
        int mx = _M_XPOS, my = _M_YPOS;
        if (mx < 0 || my < 0) return -1;
        bool inside = mx > p.left && mx < p.right && my > p.top && my < p.bottom;
        // The right 15 pixels belong to the scroll bar only when not all entries fit; otherwise
        // the rows reach the right edge.
        bool bar = p.r < p.n && mx > p.right - 15;
        if (inside && !bar) {
            // The highlight follows the pointer without a click. With top 100, row height 13, f 2
            // and the mouse at 130, 28 / 13 + 2 gives entry 4. The clamp catches the margin under
            // the last row.
            p.s = std::clamp((my - p.top - 2) / p.rowHeight + p.f, 0, p.n - 1);
            Redraw(p);
        } else if (inside && _M_LEFT && mx < p.right - 3) {
            Scroll_Bar_Press(p);
        }
        // Comes after the highlight was set from the same pointer position, so p.s already names
        // the clicked entry. A scroll bar press has normally ended in a release by now, and the
        // loop goes on.
        if (_M_LEFT) {
            Wait_For_Release();
            return inside ? 0 : -1;
        }
    }
    // Running out of rounds counts as cancelled.
    return -1;
}

// Opens a pop-up over the item's entries; rows visible of n.
int Run_Popup(ViewAreaItem* item, int rows, int left, int top, int width, int height, int rowHeight,
              int fieldX, int fieldY) {
    int n = item->extra;
    // An empty list or an unbound value opens nothing and returns 0, which also ends a chain of
    // edits.
    if (n <= 0 || !item->valuePtr) return 0;
    ViewAreaPopup p{};
    p.item = item;
    p.left = left, p.top = top, p.right = left + width, p.bottom = top + height;
    p.rowHeight = rowHeight;
    p.fieldX = fieldX, p.fieldY = fieldY;
    p.n = n;
    p.r = std::clamp(rows, 1, n);
    // A bound value outside the list is pulled in for display; the caller's int changes only if
    // the user confirms.
    p.s = std::clamp(*item->valuePtr, 0, n - 1);
    if (p.r < n) {
        // The track is the height less 32 pixels for the arrows. With height 97, 7 of 20 rows
        // visible, t is 65 * 7 / 20 = 22 and q is 43 / 13, about 3.3 pixels an entry. The last
        // first entry, 13, puts the thumb at 43, and 43 + 22 fills the 65 exactly. If all rows
        // fit, these fields stay 0.
        p.t = std::max(6, (height - 32) * p.r / n);
        p.q = static_cast<double>(height - 32 - p.t) / (n - p.r);
        p.f = std::clamp(p.s - p.r / 2, 0, n - p.r);
        p.p = Thumb_Offset(p);
    }
    // The open field is flagged by a red disc over its drop-down marker.
    const bool picture = item->kind == VAI_PICTURE_LIST;
    int oldColour = pxFgc_(Colour(255, 0, 0));
    // fieldY is the top edge of a picture list but the baseline of a text list, hence the
    // different offsets.
    if (picture)
        pxRect_(left + width - 14, fieldY + 4, left + width - 4, fieldY + 15);
    else
        pxRect_(left + width - 14, fieldY - 9, left + width - 4, fieldY + 1);
    pxFgc_(oldColour);
    int view[4];
    // The viewport is widened to the pop-up, which may reach beyond the area, and put back only
    // after the covered screen is restored.
    pxQVwp_(&view[0], &view[1], &view[2], &view[3]);
    pxView_(p.left, p.top, p.right, p.bottom);
    Save_Screen_Rectangle_(p.left, p.top, p.right, p.bottom);
    int sx = _M_XPOS, sy = _M_YPOS;
    // Popup_Loop sets the highlight from the pointer, so the pointer starts in the middle of the
    // highlighted row; elsewhere over the list the first event would move the highlight away.
    Init_Mouse_Position_(left + width / 2, top + (p.s - p.f) * rowHeight + rowHeight / 2);
    if (picture) Push_Mouse_Move_Restriction_(p.left, p.top, p.right, p.bottom);
    Redraw(p);
    int r = Popup_Loop(p);
    if (picture) Pop_Mouse_Move_Restriction_();
    Init_Mouse_Position_(sx, sy);
    Restore_Screen_Rectangle_();
    pxView_(view[0], view[1], view[2], view[3]);
    // Cancelling leaves the bound value alone and becomes 0, so the caller stays at this field.
    // Only Enter returns 1 and moves on; a click stores the entry and returns 0.
    if (r < 0) return 0;
    *item->valuePtr = p.s;
    return r;
}

// Frame, track, arrows and thumb of a pop-up's scroll bar.
void Draw_Scroll_Bar(const ViewAreaPopup& p, int background, int thumb) {
    static const unsigned short up[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708, 0x8F88,
                                          0x9FC8, 0xBFE8, 0x8008, 0x8008, 0x8008, 0xFFF8};
    static const unsigned short down[13] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                            0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};
    const int black = Colour(0, 0, 0);
    pxFgc_(background);
    pxRect_(p.right - 15, p.top + 1, p.right - 1, p.bottom - 1);
    pxFgc_(black);
    Draw_Mask_Glyph(p.right - 15, p.top + 3, up);
    Draw_Mask_Glyph(p.right - 15, p.bottom - 15, down);
    pxFgc_(Colour(201, 237, 237));
    pxRect_(p.right - 13, p.top + 16, p.right - 5, p.bottom - 16);
    // Scroll_Bar_Press tests the same span, top + p + 16 with length t; change both together.
    const int y0 = p.top + p.p + 16, y1 = y0 + p.t;
    pxFgc_(thumb);
    pxRect_(p.right - 15, y0, p.right - 3, y1);
    pxFgc_(black);
    pxLine_(p.right - 15, y0, p.right - 3, y0);
    pxLine_(p.right - 3, y0, p.right - 3, y1);
    pxLine_(p.right - 3, y1, p.right - 15, y1);
    pxLine_(p.right - 15, y1, p.right - 15, y0);
}

void Popup_Background(const ViewAreaPopup& p, int background) {
    pxFgc_(background);
    pxRect_(p.left, p.top, p.right, p.bottom);
    pxFgc_(Colour(0, 0, 0));
    Draw_Dotted_Frame(p.left, p.top, p.right, p.bottom);
}

}  // namespace

// Handles one press in the area and returns 1 if anything may have changed, else 0.
int Edit_Scrollable_View_Area(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return 0;
    // Without a press, hover tracking keeps control until the button goes down or the pointer
    // leaves the area. A press that ends it is handled in this same call.
    if (!_M_LEFT) {
        Track_View_Area_Hover(index);
        if (!_M_LEFT) return 0;
    }
    Rect r = Screen_Of(*a);
    int changed = 0;
    // Every choice text is deselected before the hit test, so a click on an empty spot clears the
    // selection and still counts as a change.
    for (ViewAreaItem* it = a->firstItem; it; it = it->next)
        if (it->kind == VAI_CHOICE_TEXT && it->selectionPtr && *static_cast<int*>(it->selectionPtr)) {
            *static_cast<int*>(it->selectionPtr) = 0;
            changed = 1;
        }
    int mx = _M_XPOS, my = _M_YPOS;
    for (ViewAreaItem* it = a->firstItem; it; it = it->next) {
        // The first hit in list order takes the click; the break after the switch ends the search,
        // so overlapping later items get nothing.
        if (!Hit(*it, r, mx, my)) continue;
        switch (it->kind) {
        case VAI_CHECK_BOX:
            if (it->valuePtr) *it->valuePtr = *it->valuePtr == 0 ? 1 : 0;
            if (it->changeCallback) it->changeCallback(it->valuePtr);
            changed = 1;
            break;
        case VAI_RADIO_BUTTON:
            // For a radio button, size holds the value it stands for. Buttons bound to the same
            // int form a group.
            if (it->valuePtr) *it->valuePtr = it->size;
            if (it->changeCallback) it->changeCallback(it->valuePtr);
            changed = 1;
            break;
        case VAI_PICTURE_BUTTON: {
            int px = r.sx0 + it->x - r.scrollX, py = r.sy0 + it->y - r.scrollY;
            // The clip stays set from the pressed cell to the normal one, across the wait, so
            // neither is drawn outside the area.
            Set_View_Area_Clip(index);
            Draw_Picture_Button_Cell(*it, px, py, 3);
            Wait_For_Release();
            Draw_Picture_Button_Cell(*it, px, py, 1);
            Restore_View_Area_Clip();
            // A picture button keeps the value it reports in font.
            if (it->valuePtr) *it->valuePtr = it->font;
            changed = 1;
            break;
        }
        case VAI_CHOICE_TEXT:
        case VAI_HOT_ZONE:
            if (it->selectionPtr) *static_cast<int*>(it->selectionPtr) = it->ownValue;
            changed = 1;
            break;
        default: {
            int result = Edit_In_Place(index, *it);
            // The value 2 marks an edit: Edit_In_Place has already waited for the release, so the
            // wait at the end is left out.
            changed = 2;
            // A non-zero result moves on to the next active editable item, until a field returns 0
            // or the list ends; it does not wrap round to the start.
            for (ViewAreaItem* next = it->next; result != 0 && next; next = next->next) {
                if (!Editable(next->kind) || !Active(*next)) continue;
                Repaint(index);
                Scroll_Into_View(index, *next);
                Repaint(index);
                result = Edit_In_Place(index, *next);
            }
            break;
        }
        }
        break;
    }
    if (changed >= 1) Repaint(index);
    // Without this wait a button still held would act again on the next call, turning a check box
    // straight back.
    if (changed < 2) Wait_For_Release();
    return changed >= 1 ? 1 : 0;
}

void Track_Scrollable_View_Area_Hover(int index) {
    if (View_Area_Slot(index)) Track_View_Area_Hover(index);
}

namespace {

// The caption of a hot zone centred under it; erase = drawn in the area's
// background colour, which takes it away again.
void Draw_Hot_Zone_Caption(const ScrollableViewArea& a, const ViewAreaItem& it, const Rect& r,
                           bool erase) {
    if (!it.text) return;
    int w = View_Area_Text_Width(it.text, it.font);
    // Centres the caption: for a zone from 100 to 200 and a text 40 wide, (300 - 40) / 2 gives
    // 130.
    int x = (it.x + it.x2 - w) / 2 + r.sx0 - r.scrollX, y = r.sy0 + it.y2 - r.scrollY + 16;
    int n = static_cast<int>(std::strlen(it.text));
    int old = pxFgc_(erase ? a.backgroundColour : it.colour);
    // Pop_RFont_ comes before measuring or drawing and Push_RFont_ after it, throughout this code;
    // keep the pair in that order.
    Pop_RFont_(it.font);
    pxText_(x, y, it.text, n);
    // A second pass one pixel to the right makes the caption bolder. Erasing has to repeat it, or
    // a fringe would remain.
    if (it.extra) pxText_(x + 1, y, it.text, n);
    Push_RFont_();
    pxFgc_(old);
}

bool Hover_Candidate(const ViewAreaItem& it) {
    if (it.kind == VAI_PICTURE_BUTTON) return Active(it);
    // A hot zone takes part only if it has something to show, a cursor in size or a caption.
    return it.kind == VAI_HOT_ZONE && Active(it) && (it.size != 0 || (it.text && it.text[0]));
}

}  // namespace

void Track_View_Area_Hover(int index) {
    ScrollableViewArea* a = View_Area_Slot(index);
    if (!a) return;
    // Taken once for the whole tracking, so the scroll position must not change while the loop
    // runs.
    Rect r = Screen_Of(*a);
    ZEV_EVENT rec{};
    for (int round = 0; round < 100000; ++round) {
        GetZEVMessage_(0x22, &rec);
        if (_M_LEFT || !Inside(_M_XPOS, _M_YPOS, r.sx0, r.sy0, r.sx1, r.sy1)) return;
        for (ViewAreaItem* it = a->firstItem; it; it = it->next) {
            if (!Hover_Candidate(*it)) continue;
            int px = r.sx0 + it->x - r.scrollX, py = r.sy0 + it->y - r.scrollY;
            int px2 = r.sx0 + it->x2 - r.scrollX, py2 = r.sy0 + it->y2 - r.scrollY;
            if (!Inside(_M_XPOS, _M_YPOS, px, py, px2, py2)) continue;
            const bool button = it->kind == VAI_PICTURE_BUTTON;
            // Buttons keep their cursor number in colour, hot zones in size; 0 leaves the cursor
            // alone.
            const int cursor = button ? it->colour : it->size;
            if (button) {
                Set_View_Area_Clip(index);
                Draw_Picture_Button_Cell(*it, px, py, 2);
                Restore_View_Area_Clip();
            }
            if (cursor) setMouseCursor_(cursor);
            // Shown after the hover cell is drawn, so the screen saved under the tooltip already
            // contains that cell.
            if (button && it->text2) Show_View_Area_Tooltip(it->text2, 1);
            if (!button) Draw_Hot_Zone_Caption(*a, *it, r, false);
            for (int wait = 0; wait < 100000; ++wait) {
                if (_M_LEFT || !Inside(_M_XPOS, _M_YPOS, px, py, px2, py2) ||
                    !Inside(_M_XPOS, _M_YPOS, r.sx0, r.sy0, r.sx1, r.sy1))
                    break;
                GetZEVMessage_(0x22, &rec);
            }
            if (button) {
                // The tooltip goes first: its restore may bring back part of the hover cell, which
                // the normal cell then covers.
                Show_View_Area_Tooltip(nullptr, 0);
                Set_View_Area_Clip(index);
                Draw_Picture_Button_Cell(*it, px, py, 1);
                Restore_View_Area_Clip();
                if (cursor) setMouseCursor_(0);
            } else {
                if (cursor) setMouseCursor_(0);
                Draw_Hot_Zone_Caption(*a, *it, r, true);
            }
        }
    }
}

void View_Area_Tooltip_Box(const char* text, int* left, int* top, int* right, int* bottom) {
    Pop_RFont_(0x1000);
    int lines = 1, widest = 0;
    for (const char* p = text;;) {
        const char* end = std::strchr(p, '\n');
        int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
        widest = std::max(widest, Get_Text_Width_N(p, n));
        if (!end) break;
        ++lines;
        p = end + 1;
    }
    // The font height is read before Push_RFont_, while the tooltip font is still set. Two lines
    // of height 14, the wider 80 pixels, give a box of 90 by 33.
    int W = widest + 10, H = lines * _RFONT_HEIGHT + 5;
    Push_RFont_();
    *left = _M_XPOS;
    *top = _M_YPOS + 20;
    *right = *left + W;
    *bottom = *top + H;
    // Keeps 9 pixels to the screen edge by shifting the box, not shrinking it: on 800 pixels, left
    // 750 and width 90 become 701 to 791.
    if (*right > _NPIXEL_X - 9) {
        *right = _NPIXEL_X - 9;
        *left = *right - W;
    }
    if (*bottom > _NPIXEL_Y - 9) {
        *bottom = _NPIXEL_Y - 9;
        *top = *bottom - H;
    }
}

void Show_View_Area_Tooltip(const char* text, int show) {
    if (!show) {
        // Restores only if a tooltip is up; otherwise the call would take back a rectangle that
        // someone else had saved.
        if (Tooltip.shown) Restore_Screen_Rectangle_();
        Tooltip.shown = false;
        return;
    }
    if (!text) return;
    static int white = -1, black = -1;
    if (white < 0) {
        white = Nearest_RGB_Color_(255, 255, 255);
        black = Nearest_RGB_Color_(0, 0, 0);
    }
    int l, t, rr, b;
    View_Area_Tooltip_Box(text, &l, &t, &rr, &b);
    Save_Screen_Rectangle_(l, t, rr, b);
    pxFgc_(white);
    pxRect_(l, t, rr, b);
    pxFgc_(black);
    pxLine_(l, t, rr, t);
    pxLine_(rr, t, rr, b);
    pxLine_(rr, b, l, b);
    pxLine_(l, b, l, t);
    Pop_RFont_(0x1000);
    int i = 1;
    for (const char* p = text;; ++i) {
        const char* end = std::strchr(p, '\n');
        int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
        pxText_(l + 5, t + i * _RFONT_HEIGHT, p, n);
        if (!end) break;
        p = end + 1;
    }
    Push_RFont_();
    Tooltip = {true, l, t, rr, b};
}

void Place_Text_List_Popup(int sy0, int sy1, int fieldY, int n, int* rows, int* top, int* height) {
    // Prefers all rows below the field, then all above, and else fills the larger side. For an
    // area from 0 to 300 and fieldY 200, 10 entries need 136; below are 93, above 185, so top is
    // 51. With 20 entries neither side suffices: 12 rows go above, with height 162 and top 25.
    int h = 13 * n + 6, below = sy1 - fieldY - 7, above = fieldY - sy0 - 15;
    if (h < below) {
        *rows = n;
        *top = fieldY + 5;
    } else if (h < above) {
        *rows = n;
        *top = fieldY - h - 13;
    } else if (below >= above) {
        *rows = (sy1 - fieldY - 25) / 13;
        h = 13 * *rows + 6;
        *top = fieldY + 5;
    } else {
        *rows = (fieldY - sy0 - 33) / 13;
        h = 13 * *rows + 6;
        *top = fieldY - h - 13;
    }
    *height = h;
}

int Show_Text_List_Popup(int, int sy0, int, int sy1, int fieldX, int fieldY, ViewAreaItem* item) {
    if (!item) return 0;
    int rows, top, h;
    Place_Text_List_Popup(sy0, sy1, fieldY, item->extra, &rows, &top, &h);
    // Rounds the width up to an even number: size 75 gives 76 + 32 = 108.
    int width = item->size + (item->size & 1) + 32;
    return Run_Popup(item, rows, fieldX - 7, top, width, h, 13, fieldX, fieldY);
}

int Show_Picture_List_Popup(int, int sy0, int, int sy1, int fieldX, int fieldY, ViewAreaItem* item) {
    if (!item) return 0;
    // A row is the cell height plus 4, the closed field plus 5 and rounded up to even: cell height
    // 20 gives 24 and 26.
    int row = item->y2 + 4, bh = item->y2 + 5 + ((item->y2 + 5) & 1);
    int n = item->extra, h = n * row + 6;
    int below = sy1 - fieldY - bh - 7, above = fieldY - sy0 - 15, rows = n;
    bool under = h < below || (!(h < above) && below >= above);
    if (!(h < below) && !(h < above))
        rows = below >= above ? (sy1 - fieldY - bh - 25) / row : (fieldY - sy0 - 33) / row;
    // If less than a third of the entries would show, the pop-up may run past the area down the
    // screen. With 30 entries, 4 rows, a screen height of 600, fieldY 200 and row 24, e is 15, and
    // 15 rows open below.
    if (3 * rows < n) {
        int e = (_NPIXEL_Y - fieldY - row - 10) / row;
        if (rows < e) {
            rows = std::min(e, n / 2);
            under = true;
        }
    }
    rows = std::max(rows, 1);
    // The height must be final before the call below, since a pop-up above the field starts at
    // fieldY - h.
    if (rows < n) h = rows * row + 6;
    int width = item->x2 + 20 + ((item->x2 + 20) & 1);
    return Run_Popup(item, rows, fieldX, under ? fieldY + bh : fieldY - h, width, h, row, fieldX, fieldY);
}

void Draw_Text_List_Popup(const ViewAreaPopup& p) {
    const ViewAreaItem* it = p.item;
    if (!it || !it->selectionPtr) return;
    const auto* entries = static_cast<const ViewAreaListEntry*>(it->selectionPtr);
    // Both values are put back at the end, so drawing leaves the caller's buffer setting and
    // colour as they were.
    const int buffer = pxBuff_(-1), colour = pxQFgc_();
    const int background = Colour(235, 255, 255);
    Popup_Background(p, background);
    Pop_RFont_(it->font);
    for (int i = 0; i < p.r && p.f + i < p.n; ++i) {
        const ViewAreaListEntry& e = entries[p.f + i];
        const int baseline = p.top + 13 + 13 * i;
        if (p.f + i == p.s) {
            pxFgc_(Colour(0, 80, 150));
            // The bar starts at top + 2 for the first row, the same 2 pixels that Popup_Loop
            // subtracts when it turns the mouse position into an entry.
            pxRect_(p.left + 2, baseline - 11, p.right - 2, baseline + 3);
            pxFgc_(background);
        } else {
            pxFgc_(e.colour);
        }
        if (e.text) pxText_(p.fieldX, baseline, e.text, static_cast<int>(std::strlen(e.text)));
    }
    Push_RFont_();
    // Drawn after the rows, because the highlight bar runs to right - 2 and would cover it.
    if (p.r < p.n) Draw_Scroll_Bar(p, background, background);
    pxFgc_(colour);
    pxBuff_(buffer);
}

void Draw_Picture_List_Popup(const ViewAreaPopup& p) {
    const ViewAreaItem* it = p.item;
    // For a picture list, text holds the picture with all cells one below another, not characters.
    if (!it || !it->text) return;
    const int buffer = pxBuff_(-1), colour = pxQFgc_();
    const int white = Colour(255, 255, 255), mark = Colour(0, 80, 150);
    const int cw = it->x2, ch = it->y2;
    Popup_Background(p, Colour(235, 255, 255));
    for (int i = p.f; i < p.f + p.r && i < p.n; ++i) {
        const int y = p.top + (i - p.f) * (ch + 4);
        if (i == p.s) {
            // Laid down before the picture, so it shows through the transparent parts of the
            // highlighted cell.
            pxFgc_(white);
            pxRect_(p.left + 3, y + 3, p.left + cw + 3, y + ch + 3);
        }
        // Cell i starts i * ch down the picture: with ch 20, entry 3 takes rows 60 to 80.
        pxDrawPartialTransparentDIB_(it->text, 0, i * ch, cw, (i + 1) * ch, p.left + 3, y + 3,
                                     p.left + cw + 2, y + ch + 2, 201, -1, 255, 255, 255);
        if (i == p.s) {
            pxFgc_(mark);
            for (int yy : {y + 1, y + 2, y + ch + 3, y + ch + 4}) pxLine_(p.left + 1, yy, p.left + cw + 4, yy);
            for (int xx : {p.left + 1, p.left + 2, p.left + cw + 3, p.left + cw + 4})
                pxLine_(xx, y + 1, xx, y + ch + 4);
        }
    }
    if (p.r < p.n) Draw_Scroll_Bar(p, white, white);
    pxFgc_(colour);
    pxBuff_(buffer);
}
