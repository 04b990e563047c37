// Property sheets and their elements: the in-memory model.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/internal.h"

namespace orvi {

// Handles are 1-based positions in the element store: handle 1 is elements[0]. Zero, negative or
// too large handles and elements of closed sheets give nullptr, so that callers need one check
// only. The pointer is good only until the next element is added, because the store may move.
Element* Find(int handle) {
    State& st = St();
    if (handle <= 0 || handle > static_cast<int>(st.elements.size())) return nullptr;
    Element& e = st.elements[handle - 1];
    return e.alive ? &e : nullptr;
}

// Sheets form a stack and the last one defined is the current one. Functions that take no element
// handle act on this top sheet, so a sheet below it can't be changed through them until the upper
// one is undefined.
Sheet* Current_Sheet() {
    State& st = St();
    return st.sheets.empty() ? nullptr : &st.sheets.back();
}

// Creates a bare element on the current sheet, or returns nullptr when no sheet is open. The box
// starts as the single point (x, y); the caller has to set x2 and y2 and the other fields. Don't
// hold the returned pointer across another Add_Element.
Element* Add_Element(Kind kind, int x, int y) {
    Ensure_Initialised();
    State& st = St();
    Sheet* s = Current_Sheet();
    if (!s) return nullptr;
    Element e;
    // The handle counts through all sheets, the number only within its own. If the first sheet has
    // 5 elements, the third element of a second sheet gets handle 8 and number 3.
    e.handle = static_cast<int>(st.elements.size()) + 1;
    e.number = static_cast<int>(s->elements.size()) + 1;
    e.sheet = s->id;
    e.kind = kind;
    e.x = e.x2 = x;
    e.y = e.y2 = y;
    st.elements.push_back(e);
    // The sheet keeps handles and not pointers, since those stay valid when the element store
    // grows.
    s->elements.push_back(e.handle);
    return &st.elements.back();
}

// Only activities 1 and 2 count as active; 0 and all other values do not.
bool Is_Active(const Element& e) { return e.activity == 1 || e.activity == 2; }

namespace {

// The colour of the last fill under a point, -1 for none.
int Background_At(const Sheet& s, int x, int y) {
    // Searches from the newest fill back, because a later fill covers the earlier ones. The
    // corners belong to the rectangle.
    for (auto it = s.fills.rbegin(); it != s.fills.rend(); ++it)
        if (x >= it->x1 && x <= it->x2 && y >= it->y1 && y <= it->y2) return it->colour;
    return -1;
}

}  // namespace

// Records a text in the current sheet's painted list, which holds at most one text per position.
// Without a sheet or with an empty text nothing happens.
void Paint_Text(int x, int y, const std::string& text) {
    Sheet* s = Current_Sheet();
    if (!s || text.empty()) return;
    // The screen shows a text only inside the view window (pxView_): one
    // that stands wholly below it (its top, 12 pixels above its baseline,
    // below the window's bottom), wholly above it or starts right of it is
    // clipped away (the lines a scrollable area paints below its window);
    // one cut by the window's bottom stands on the window's last line, so
    // that it shows among the rows of the area, not among what lies below.
    // No window set yet (an empty one): nothing is clipped.
    const int* v = St().view;
    if (v[2] > v[0] && v[3] > v[1]) {
        // With the window's bottom at 200, a baseline of 213 has its top at 201 and is dropped,
        // while one of 205 has its top at 193 and is moved up to 200 by the next line.
        if (y - 12 > v[3] || y < v[1] || x > v[2]) return;
        y = std::min(y, v[3]);
    }
    const int fg = St().fg;
    // The background is probed 4 pixels above the baseline, so that the point lies within the
    // letters and not on the edge beneath them.
    if (fg == Background_At(*s, x, y - 4)) {
        // The same text drawn over itself in the colour of its background
        // wipes it out.
        auto same = [&](const Painted& p) { return p.x == x && p.y == y && p.text == text && p.colour != fg; };
        // Wiping ends the call only if something was removed. If no such text stood there, the
        // text is recorded like any other, although it has the colour of its background.
        if (std::erase_if(s->painted, same) > 0) return;
    }
    // A text at exactly the same position replaces the old one in place. Without this, repeated
    // painting would pile up texts on one spot.
    for (Painted& p : s->painted)
        if (p.x == x && p.y == y) {
            p.text = text;
            p.colour = fg;
            p.font = St().font;
            return;
        }
    s->painted.push_back({x, y, text, fg, St().font});
}

// Removes painted texts by their anchor point, not by their extent: a text that starts left of the
// rectangle and runs into it stays. The corners may come in any order and are part of the area.
void Erase_Painted(int x1, int y1, int x2, int y2) {
    Sheet* s = Current_Sheet();
    if (!s) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    std::erase_if(s->painted, [&](const Painted& p) {
        return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
    });
}

void Add_Fill(int x1, int y1, int x2, int y2, int colour) {
    Sheet* s = Current_Sheet();
    if (!s) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A fill covers what was drawn before it, so texts anchored inside go away first. Texts
    // painted afterwards stand on top of it.
    Erase_Painted(x1, y1, x2, y2);
    // Drops only fills that lie wholly under the new one. Those covered in part must stay, since
    // Background_At still finds them outside the overlap.
    std::erase_if(s->fills, [&](const Fill& f) {
        return f.x1 >= x1 && f.x2 <= x2 && f.y1 >= y1 && f.y2 <= y2;
    });
    // Keeps the list bounded at 4096 by giving up the oldest fill, the one that Background_At
    // would reach last.
    if (s->fills.size() >= 4096) s->fills.erase(s->fills.begin());
    s->fills.push_back({x1, y1, x2, y2, colour});
}

// Keeps the newest 10000 lines; the oldest goes when a further one arrives.
void Log_Drawing(const std::string& line) {
    State& st = St();
    if (st.drawLog.size() >= 10000) st.drawLog.pop_front();
    st.drawLog.push_back(line);
}

// Runs the draw routine of each scrollable area of the sheet that has one and whose activity isn't
// 0. While st.painting is set, the Draw_Funny_ functions create no elements, and texts go to
// Paint_Text instead.
void Paint_Scrollable_Areas(Sheet& s) {
    State& st = St();
    // A draw routine that gets back here, for instance by activating the sheet, would otherwise
    // start painting again without end.
    if (st.painting) return;
    st.painting = true;
    // Works on a copy of the handles, because a draw routine may call library functions that add
    // elements to the sheet and so change the list during the loop.
    std::vector<int> handles = s.elements;
    for (int h : handles) {
        Element* e = Find(h);
        if (!e || e->kind != Kind::Scroll || !e->draw || e->activity == 0) continue;
        ORVI_SCROLL_DRAW_FCT draw = e->draw;
        // All values are taken out before the call, so nothing is read through e once the draw
        // routine runs and perhaps makes the element store move.
        int sx = e->scrollX, sy = e->scrollY, x0 = e->x, y0 = e->y, x1 = e->x2, y1 = e->y2, slot = e->slot;
        // Removes the texts of the previous pass; after scrolling they would otherwise remain at
        // their old places among the new ones.
        Erase_Painted(x0, y0, x1, y1);
        draw(0, sx, sy, x0, y0, x1, y1, slot);
    }
    st.painting = false;
}

}  // namespace orvi

using namespace orvi;

namespace {

int Char_Width(int font) { return Font_Char_Width_(font); }

// The pixel rectangle of a field of width characters.
void Field_Box(Element* e, int width) {
    e->width = width;
    // Six pixels are added to the width of the characters. With characters 8 pixels wide, a field
    // of 10 gets 10 * 8 + 6 = 86 pixels. A width of 0 or less is sized as one character, though
    // e->width keeps the value given.
    e->x2 = e->x + std::max(1, width) * Char_Width(0x1000) + 6;
    e->y2 = e->y + 18;
}

// The symbolic pictures of the buttons by name, so that a person at the
// terminal and a script can tell OK from Cancel.
std::string Picture_Name(const ORVI_RASTER* raster) {
    // Compares addresses, not contents: a copy of a symbolic raster is not recognised. An unknown
    // or null raster gives no name.
    if (raster == &_SYMBOLIC_OK_RASTER) return "OK";
    if (raster == &_SYMBOLIC_BREAK_RASTER) return "Abbruch";
    if (raster == &_SYMBOLIC_MORE_RASTER) return "Mehr";
    if (raster == &_SYMBOLIC_YES_RASTER) return "Ja";
    if (raster == &_SYMBOLIC_NO_RASTER) return "Nein";
    return "";
}

// Sets the picture name and the box of a button. A raster with a positive width decides the size
// and the text is then ignored; otherwise the text's extent plus a margin does.
void Button_Box(Element* e, const char* text, const ORVI_RASTER* raster) {
    e->picture = Picture_Name(raster);
    if (raster && raster->width > 0) {
        // The far corner is the last pixel inside: a raster 24 wide at x = 100 ends at 123.
        e->x2 = e->x + raster->width - 1;
        e->y2 = e->y + raster->height - 1;
    } else {
        // With neither raster nor text, the width is 8 + 12 = 20 pixels, so that the button still
        // has an area.
        int w = text ? Text_Extent_in_Font_(text, 0x1000) : 8;
        e->x2 = e->x + w + 12;
        e->y2 = e->y + 22;
    }
}

// Finds a column element by its handle. Any other kind gives nullptr, so a table's own handle is
// refused by the column functions.
Element* Column_Table(int column) {
    Element* c = Find(column);
    if (!c || c->kind != Kind::Column) return nullptr;
    return c;
}

}  // namespace

// ---------------------------------------------------------------------------
// Sheets

int Init_Prop_Sheets_() {
    Ensure_Initialised();
    return 0;
}

// Closes all open sheets from the top down. The loop ends because each Undefine_Prop_Sheet_ takes
// exactly one sheet off the stack.
void Exit_Prop_Sheets_() {
    Ensure_Initialised();
    State& st = St();
    while (!st.sheets.empty()) Undefine_Prop_Sheet_();
}

// Puts a new sheet on top of the stack and returns its id. From now on elements are added to this
// sheet. The corners may be given in any order, and both flags are ignored.
int Define_Prop_Sheet_(int x1, int y1, int x2, int y2, int /*flag1*/, int /*flag2*/,
                       const char* title, int capacity, int style) {
    Ensure_Initialised();
    State& st = St();
    Sheet s;
    s.id = st.nextSheetId++;
    s.x1 = std::min(x1, x2);
    s.y1 = std::min(y1, y2);
    s.x2 = std::max(x1, x2);
    s.y2 = std::max(y1, y2);
    // Kept apart from the text, since a null title and an empty one would look the same once
    // stored.
    s.hasTitle = title != nullptr;
    s.title = title ? title : "";
    s.capacity = capacity;
    s.style = style;
    st.sheets.push_back(s);
    return s.id;
}

int Check_Prop_Sheet_Frames_(int* x1, int* y1, int* x2, int* y2) {
    Ensure_Initialised();
    if (!x1 || !y1 || !x2 || !y2) return -1;
    // Move the rectangle onto the screen, keeping its size where it fits.
    auto fit = [](int* a, int* b, int limit) {
        // On a screen 1280 wide, 1200 to 1300 becomes 1179 to 1279, and -50 to 50 becomes 0 to
        // 100. A span of 1500 is first pushed to a negative start and then cut to 0 to 1279. The
        // right edge must be handled first, as its shift can cause the negative start.
        int size = *b - *a;
        if (*b > limit - 1) {
            *b = limit - 1;
            *a = *b - size;
        }
        if (*a < 0) {
            *a = 0;
            *b = std::min(limit - 1, size);
        }
    };
    fit(x1, x2, _NPIXEL_X);
    fit(y1, y2, _NPIXEL_Y);
    return 0;
}

// Marks the top sheet as activated, restarts its displacement at zero and paints its scrollable
// areas. Areas have to be added before this call to be painted by it.
int Activate_Prop_Sheet_() {
    Sheet* s = Current_Sheet();
    if (!s) return -1;
    s->activated = true;
    s->dx = s->dy = 0;
    Paint_Scrollable_Areas(*s);
    return 0;
}

// Closes the top sheet; the one below becomes current again. Returns -1 if none is open.
int Undefine_Prop_Sheet_() {
    Ensure_Initialised();
    State& st = St();
    if (st.sheets.empty()) return -1;
    // Elements are only marked dead and stay in the store. Removing them would shift the others,
    // and since a handle is a position, old handles would then name wrong elements.
    for (int h : st.sheets.back().elements)
        if (Element* e = Find(h)) e->alive = false;
    st.sheets.pop_back();
    return 0;
}

// The library keeps the registered ints at the displacement since the
// activation (the script's "move DX DY").
int Prop_Sheet_Displacement_(int* dx, int* dy) {
    // The two pointers are kept on the sheet, so the caller's ints must live as long as they are
    // registered. A further call replaces both, also with null. Inquire_Prop_Sheet_Displacement_
    // reads the same values without registering anything.
    Sheet* s = Current_Sheet();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
    if (s) {
        s->dxOut = dx;
        s->dyOut = dy;
    }
    return 0;
}

int Inquire_Prop_Sheet_Displacement_(int* dx, int* dy) {
    Sheet* s = Current_Sheet();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
    return 0;
}

int Set_Windows_Break_Button_(int code, int, int) {
    Sheet* s = Current_Sheet();
    if (!s) return -1;
    s->windowsBreakCode = code;
    return 0;
}

int Set_MoveButton_ReturnCode_(int code) {
    Sheet* s = Current_Sheet();
    if (!s) return -1;
    s->moveCode = code;
    return 0;
}

int Set_KeyboardBreakEvent_to_PS_(int code, int key) {
    Sheet* s = Current_Sheet();
    if (!s) return -1;
    s->keyBreakCode = code;
    s->keyBreakKey = key;
    return 0;
}

// The element is stored unchecked; it belongs to the sheet that is on top at the time of the call.
int Set_Forced_Next_Event_to_Prop_Sheet_(int element) {
    Sheet* s = Current_Sheet();
    if (!s) return -1;
    s->forcedNext = element;
    return 0;
}

int Set_Prop_Sheet_Edit_Float_Auto_Mode_() { return 0; }
int Quick_Mark_Next_WinTextBuffer_() { return 0; }
// Returns the depth of the stack, not the id from Define_Prop_Sheet_. The two drift apart once a
// sheet was closed, because ids go on counting: the depth may be 1 while the sheet's id is higher.
int Current_Prop_Sheet_() { return static_cast<int>(St().sheets.size()); }

// ---------------------------------------------------------------------------
// Buttons

int Add_Single_Button_to_PS_(int x, int y, int activity, int code, const char* text,
                             const ORVI_RASTER* raster, int flag) {
    Element* e = Add_Element(Kind::Button, x, y);
    if (!e) return -1;
    e->activity = activity;
    e->code = code;
    e->text = text ? text : "";
    e->flag = flag;
    Button_Box(e, text, raster);
    return e->handle;
}

int Add_Copy_Button_to_PS_(int x, int y, int code, int copyCode) {
    // The copy code travels in the button's flag field. Change_Action_State_PS_ writes to that
    // same field.
    int h = Add_Single_Button_to_PS_(x, y, 1, code, "Kopie", nullptr, copyCode);
    return h;
}

int Add_HTMLStyle_Button_to_PS_(int x, int y, int activity, int code, const char* text) {
    return Add_Single_Button_to_PS_(x, y, activity, code, text, nullptr, 0);
}

// The caller's int is linked by pointer and must outlive the element. Only the raster of the on
// state sets the size; the second one is unused.
int Add_Logical_Button_to_PS_(int x, int y, int activity, int code, int* value, const char* text,
                              const ORVI_RASTER* onRaster, const ORVI_RASTER*) {
    Element* e = Add_Element(Kind::Logical, x, y);
    if (!e) return -1;
    e->activity = activity;
    e->code = code;
    e->ival = value;
    e->text = text ? text : "";
    // The text is left out here on purpose of the size: without a raster the box is 20 pixels
    // wide, however long the caption.
    Button_Box(e, nullptr, onRaster);
    return e->handle;
}

// Gives the button one caption for each state. The caption for on replaces the text from
// Add_Logical_Button_to_PS_.
int Set_State_Captions_of_Logical_Button_PS_(int element, const char* onText, const char* offText) {
    Element* e = Find(element);
    if (!e || e->kind != Kind::Logical) return -1;
    e->stateCaptions = true;
    e->text = onText ? onText : "";
    e->offText = offText ? offText : "";
    return 0;
}

int Add_Alternativ_Button_to_PS_(int x, int y, int activity, int code, int group, int value,
                                 const char* text, const ORVI_RASTER* layout, int* variable) {
    Element* e = Add_Element(Kind::Alternativ, x, y);
    if (!e) return -1;
    e->activity = activity;
    e->code = code;
    e->group = group;
    e->value = value;
    e->ival = variable;
    e->text = text ? text : "";
    Button_Box(e, nullptr, layout);
    return e->handle;
}

int Add_Help_to_PS_(int x, int y, int activity, int code, const char* text, const char* topic) {
    Element* e = Add_Element(Kind::Help, x, y);
    if (!e) return -1;
    e->activity = activity;
    e->code = code;
    e->text = text ? text : "";
    e->topic = topic ? topic : "";
    // The box is measured for the "?" sign, not for the help text, which may be much longer.
    Button_Box(e, "?", nullptr);
    return e->handle;
}

int Add_Escape_Area_to_PS_(int x1, int y1, int x2, int y2, int flag, int code) {
    Element* e = Add_Element(Kind::Escape, std::min(x1, x2), std::min(y1, y2));
    if (!e) return -1;
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
    e->flag = flag;
    e->code = code;
    return e->handle;
}

int Set_Escape_Area_to_MouseMoveEvent_(int element) {
    Element* e = Find(element);
    if (!e || e->kind != Kind::Escape) return -1;
    e->reportsMove = true;
    return 0;
}

int Reset_Button_Frame_(int element, const char* text) {
    Element* e = Find(element);
    if (!e) return -1;
    // Null keeps the present text, while an empty string clears it.
    if (text) e->text = text;
    return 0;
}

int Snap_Colored_Layout_of_Single_Button_(int element) {
    Element* e = Find(element);
    if (!e) return -1;
    // Adds one bit and keeps the rest of the style. Set_TextStyle_of_Button_PS_ replaces the whole
    // value, so calling it later removes this bit again.
    e->style |= 0x100;
    return 0;
}

int Set_Comment_to_Button_PS_(int element, const char* comment, int) {
    Element* e = Find(element);
    if (!e) return -1;
    e->comment = comment ? comment : "";
    return 0;
}

int Set_TextStyle_of_Button_PS_(int element, int style) {
    Element* e = Find(element);
    if (!e) return -1;
    e->style = style;
    return 0;
}

int Change_Action_State_PS_(int element, int state) {
    Element* e = Find(element);
    if (!e) return -1;
    e->flag = state;
    return 0;
}

// Offsets of the lines are relative to the newest one. A at (100, 50) and then B at (100, 68)
// leave A at offset (0, -18) and B at (0, 0). Another text at (100, 68) removes B, now at zero,
// and leaves A.
int Add_Connected_Text_to_Button_of_PS_(int element, int x, int y, const char* text, int font, int,
                                        int, int) {
    Element* e = Find(element);
    if (!e) return -1;
    // A text put at another place joins those there (a caption of several
    // lines); one put at the place of another takes its place.
    for (Element::ConnectedLine& l : e->connectedLines) {
        // Has to run before connectedX and connectedY are overwritten, since it needs the previous
        // anchor.
        l.dx += e->connectedX - x;
        l.dy += e->connectedY - y;
    }
    std::erase_if(e->connectedLines, [](const Element::ConnectedLine& l) { return l.dx == 0 && l.dy == 0; });
    e->connected = text ? text : "";
    e->connectedX = x;
    e->connectedY = y;
    e->connectedPlaced = true;
    // An empty text adds no line, so it can be used to delete the line at its place.
    if (!e->connected.empty()) e->connectedLines.push_back({e->connected, 0, 0});
    e->font = font;
    return 0;
}

int Add_Aligned_Connected_Text_to_Button_of_PS_(int element, int x, int y, const char* text,
                                                int font, int align, int ca, int ci) {
    // The alignment and both trailing values are passed on but have no effect there; x is taken as
    // given.
    return Add_Connected_Text_to_Button_of_PS_(element, x, y, text, font, align, ca, ci);
}

// ---------------------------------------------------------------------------
// Fields

namespace {

// A format that holds exactly one conversion of the given kinds (with
// flags, width, precision and an 'l'); anything else would misread the
// value, so it is replaced.
std::string Safe_Format(const char* format, const char* kinds, const char* fallback) {
    if (!format) return fallback;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        // A doubled percent sign prints as a plain one and takes no value, so it isn't counted.
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++p;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == 'l') ++p;
        // The test for the end of the string is needed: strchr also finds the terminating zero, so
        // a format ending in a lone "%" would otherwise pass.
        if (!*p || !std::strchr(kinds, *p)) return fallback;
        ++conversions;
    }
    // Zero conversions are refused as well, because the value would never show.
    return conversions == 1 ? format : fallback;
}

}  // namespace

int Add_Float_to_PS_(int x, int y, int width, const char* format, int activity, int code,
                     double* value) {
    Element* e = Add_Element(Kind::Float, x, y);
    if (!e) return -1;
    e->format = Safe_Format(format, "feEgG", "%g");
    e->activity = activity;
    e->code = code;
    // Only the pointer is stored; the caller's variable must stay alive while the field is in use.
    e->dval = value;
    Field_Box(e, width);
    return e->handle;
}

int Add_Integer_to_PS_(int x, int y, int width, const char* format, int activity, int code,
                       int* value) {
    Element* e = Add_Element(Kind::Integer, x, y);
    if (!e) return -1;
    e->format = Safe_Format(format, "di", "%d");
    e->activity = activity;
    e->code = code;
    e->ival = value;
    Field_Box(e, width);
    return e->handle;
}

// The buffer stays with the caller. The width serves both as the size of the box and as the first
// value of tmax.
int Add_Text_to_PS_(int x, int y, int width, int activity, int code, char* buffer) {
    Element* e = Add_Element(Kind::Text, x, y);
    if (!e) return -1;
    e->activity = activity;
    e->code = code;
    e->tval = buffer;
    e->tmax = width;
    Field_Box(e, width);
    return e->handle;
}

int Set_Text_Button_to_ScrollMode_(int element, int maxLength) {
    Element* e = Find(element);
    if (!e || e->kind != Kind::Text || maxLength < 0) return -1;
    // Changes the length limit alone; the box keeps the width from Add_Text_to_PS_.
    e->tmax = maxLength;
    return 0;
}

int Add_SingleStep_to_Float_(int element, double minimum, double step, double maximum) {
    Element* e = Find(element);
    if (!e || e->kind != Kind::Float) return -1;
    e->hasStep = true;
    e->stepMin = minimum;
    e->step = step;
    e->stepMax = maximum;
    return 0;
}

int Set_Float_Button_Color_(int element, int colour) {
    Element* e = Find(element);
    if (!e) return -1;
    e->colour = colour;
    return 0;
}

int Change_Activity_PS_(int element, int activity) {
    Element* e = Find(element);
    if (!e) return -1;
    e->activity = activity;
    return 0;
}

// An unknown or dead handle gives 0, the same answer as for an element whose activity is 0.
int Inquire_Activity_PS_(int element) {
    Element* e = Find(element);
    return e ? e->activity : 0;
}

int Set_Read_Only_PS_(int element, int readOnly) {
    Element* e = Find(element);
    if (!e) return -1;
    e->readOnly = readOnly != 0;
    return 0;
}

int Change_Position_PS_(int element, int x, int y) {
    Element* e = Find(element);
    if (!e) return -1;
    // The far corner moves by the same distance before x and y are overwritten. A box from 100 to
    // 150 moved to 120 ends at 170; in the other order the distance would be zero.
    e->x2 += x - e->x;
    e->y2 += y - e->y;
    e->x = x;
    e->y = y;
    return 0;
}

// ---------------------------------------------------------------------------
// String lists

int Add_Stringlist_to_PS_(int x, int y, int activity, int code, int width, int rows, int capacity,
                          int* selection) {
    Element* e = Add_Element(Kind::Stringlist, x, y);
    if (!e) return -1;
    e->activity = activity;
    e->code = code;
    e->rows = std::max(1, rows);
    e->capacity = capacity;
    e->ival = selection;
    Field_Box(e, width);
    // Replaces the height of one row that Field_Box has just set: 5 rows take 90 pixels.
    e->y2 = e->y + 18 * e->rows;
    return e->handle;
}

int Fill_Stringlist_of_PS_(int list, int colour, const char* text) {
    Element* e = Find(list);
    if (!e || e->kind != Kind::Stringlist) return -1;
    // A capacity of 0 or less means no limit. A full list refuses the entry with -1 instead of
    // dropping an old one.
    if (e->capacity > 0 && static_cast<int>(e->entries.size()) >= e->capacity) return -1;
    e->entries.push_back({colour, text ? text : ""});
    return static_cast<int>(e->entries.size()) - 1;
}

int Truncate_Stringlist_of_PS_(int list, int from, int) {
    Element* e = Find(list);
    if (!e || e->kind != Kind::Stringlist) return -1;
    if (from < 0) from = 0;
    // Only ever shortens the list. A start beyond the end changes nothing and still counts as
    // success.
    if (from < static_cast<int>(e->entries.size())) e->entries.resize(from);
    return 0;
}

int Resize_Stringlist_of_PS_(int list, int count, const void*) {
    Element* e = Find(list);
    if (!e || e->kind != Kind::Stringlist || count < 0) return -1;
    // The capacity can't fall below the number of entries present, so resizing never loses any.
    e->capacity = std::max(count, static_cast<int>(e->entries.size()));
    return 0;
}

int Add_SingleStep_to_Stringlist_(int list) { return Find(list) ? 0 : -1; }

int Inquire_Stringlist_Length_(int list) {
    Element* e = Find(list);
    return e && e->kind == Kind::Stringlist ? static_cast<int>(e->entries.size()) : 0;
}

const char* Inquire_Stringlist_Entry_(int list, int entry) {
    Element* e = Find(list);
    if (!e || e->kind != Kind::Stringlist || entry < 0 ||
        entry >= static_cast<int>(e->entries.size()))
        return nullptr;
    // Points into the list's own storage. Copy the text if the list is filled, truncated or closed
    // before it is used.
    return e->entries[entry].text.c_str();
}

// ---------------------------------------------------------------------------
// Registers

int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int tabBottom) {
    Element* e = Add_Element(Kind::Register, x1, y1);
    if (!e) return -1;
    e->x2 = x2;
    e->y2 = y2;
    e->flag = tabBottom;
    return e->handle;
}

// Returns the zero-based index of the member, the number that Set_Selected_Register_Member_
// expects.
int Add_Member_to_Register_(int reg, const char* text, int code) {
    Element* e = Find(reg);
    if (!e || e->kind != Kind::Register) return -1;
    e->members.push_back({text ? text : "", code});
    return static_cast<int>(e->members.size()) - 1;
}

int Set_Selected_Register_Member_(int reg, int member) {
    Element* e = Find(reg);
    if (!e || e->kind != Kind::Register || member < 0 ||
        member >= static_cast<int>(e->members.size()))
        return -1;
    e->selected = member;
    return 0;
}

int Inquire_Selected_Register_Member_(int reg) {
    Element* e = Find(reg);
    return e && e->kind == Kind::Register ? e->selected : -1;
}

// ---------------------------------------------------------------------------
// Tables

int Add_Tabel_to_PS_(int flag, int visibleRows, int maxRows) {
    Element* e = Add_Element(Kind::Table, 0, 0);
    if (!e) return -1;
    e->flag = flag;
    e->rows = std::max(1, visibleRows);
    e->capacity = maxRows;
    // The box starts inside out, so that the first column's min and max in Add_Column replace all
    // four values.
    e->x = e->y = 1 << 30;  // placed by its first column
    e->x2 = e->y2 = 0;
    return e->handle;
}

namespace {

// Creates a column as an element of its own, links it to its table and widens the table's box
// around it. The three public column functions differ only in the type and the variables they
// pass.
int Add_Column(int x, int y, int table, int width, ColumnType type, const char* format,
               double* dval, char* tval) {
    Element* t = Find(table);
    if (!t || t->kind != Kind::Table) return -1;
    // Saved before Add_Element, after which t may no longer be used.
    int tableHandle = t->handle;
    Element* c = Add_Element(Kind::Column, x, y);
    if (!c) return -1;
    c->table = tableHandle;
    c->columnType = type;
    c->format = type == ColumnType::Doub ? Safe_Format(format, "feEgG", "%g") : std::string("%d");
    c->dval = dval;
    c->tval = tval;
    c->tmax = width;
    Field_Box(c, width);
    t = Find(tableHandle);  // the element store may have moved
    t->columns.push_back(c->handle);
    t->x = std::min(t->x, x);
    t->y = std::min(t->y, y);
    t->x2 = std::max(t->x2, c->x2);
    // The height follows from the visible rows: a column at y = 100 in a table of 10 rows reaches
    // down to 280.
    t->y2 = std::max(t->y2, y + 18 * t->rows);
    return c->handle;
}

int Column_Length(const Element& c) {
    return static_cast<int>(c.columnType == ColumnType::Text ? c.svalues.size() : c.dvalues.size());
}

}  // namespace

int Add_Doub_Column_to_Tabel_(int x, int y, int, int table, int width, const char* format,
                              double* value) {
    return Add_Column(x, y, table, width, ColumnType::Doub, format, value, nullptr);
}

int Add_Text_Column_to_Tabel_(int x, int y, int, int table, int width, char* value) {
    return Add_Column(x, y, table, width, ColumnType::Text, "%s", nullptr, value);
}

// A count column needs no values: Get_Doub_Column_of_Tabel_ works them out from the row.
int Add_Count_Column_to_Tabel_(int x, int y, int, int table, int width) {
    return Add_Column(x, y, table, width, ColumnType::Count, "%d", nullptr, nullptr);
}

int Set_Tabel_Column_ReturnCode_(int column, int code, int, int) {
    Element* c = Column_Table(column);
    if (!c) return -1;
    c->code = code;
    return 0;
}

int Set_Column_Deactiv_Color_(int column, int colour) {
    Element* c = Column_Table(column);
    if (!c) return -1;
    c->colour = colour;
    return 0;
}

int Set_Text_Column_Defaultstring_(int column, const char* text) {
    Element* c = Column_Table(column);
    if (!c) return -1;
    c->text = text ? text : "";
    return 0;
}

// Empties the columns but keeps them and their settings, so the table can be filled again.
int Destroy_Tabel_Contents_(int table) {
    Element* t = Find(table);
    if (!t || t->kind != Kind::Table) return -1;
    for (int h : t->columns)
        if (Element* c = Find(h)) {
            c->dvalues.clear();
            c->svalues.clear();
        }
    return 0;
}

int Fill_Doub_Column_of_Tabel_(int column, double value) {
    Element* c = Column_Table(column);
    if (!c || c->columnType == ColumnType::Text) return -1;
    Element* t = Find(c->table);
    // The limit applies to each column by itself, since columns are filled one after the other. A
    // capacity of 0 or less means no limit.
    if (t && t->capacity > 0 && Column_Length(*c) >= t->capacity) return -1;
    c->dvalues.push_back(value);
    return Column_Length(*c) - 1;
}

int Fill_Text_Column_of_Tabel_(int column, const char* text) {
    Element* c = Column_Table(column);
    if (!c || c->columnType != ColumnType::Text) return -1;
    Element* t = Find(c->table);
    if (t && t->capacity > 0 && Column_Length(*c) >= t->capacity) return -1;
    c->svalues.push_back(text ? text : "");
    return Column_Length(*c) - 1;
}

double Get_Doub_Column_of_Tabel_(int column, int row) {
    Element* c = Column_Table(column);
    if (!c || row < 0) return 0.0;
    // Rows are counted from 0 but numbered from 1, so row 0 shows 1.
    if (c->columnType == ColumnType::Count) return row + 1;
    if (c->columnType != ColumnType::Doub || row >= Column_Length(*c)) return 0.0;
    return c->dvalues[row];
}

// Never returns null, which lets SelectMenue_Text_Index_ pass the result straight on. The pointer
// leads into the column's storage and may become invalid when the column changes.
const char* Get_Text_Column_of_Tabel_(int column, int row) {
    Element* c = Column_Table(column);
    if (!c || c->columnType != ColumnType::Text || row < 0 || row >= Column_Length(*c))
        return "";
    return c->svalues[row].c_str();
}

// Changes existing rows only; new ones come from Fill_Doub_Column_of_Tabel_ or
// Set_Tabel_to_Constant_Size_.
int ReSet_Doub_Column_of_Tabel_(int column, int row, double value) {
    Element* c = Column_Table(column);
    if (!c || c->columnType != ColumnType::Doub || row < 0 || row >= Column_Length(*c)) return -1;
    c->dvalues[row] = value;
    return 0;
}

int Re_Check_Tabel_(int table) { return Find(table) ? 0 : -1; }

int Inquire_Tabel_Length_(int table) {
    Element* t = Find(table);
    if (!t || t->kind != Kind::Table) return 0;
    // A fixed size wins over the contents. Otherwise the longest column counts: lengths of 3 and 5
    // give 5. Count columns are left out, as their numbers are computed.
    if (t->constantRows >= 0) return t->constantRows;
    int n = 0;
    for (int h : t->columns)
        if (Element* c = Find(h); c && c->columnType != ColumnType::Count)
            n = std::max(n, Column_Length(*c));
    return n;
}

// Fixes the row count and cuts or pads the columns present to fit. A negative count goes back to
// the length of the contents and leaves these alone.
int Set_Tabel_to_Constant_Size_(int table, int rows) {
    Element* t = Find(table);
    if (!t || t->kind != Kind::Table) return -1;
    t->constantRows = rows;
    for (int h : t->columns)
        if (Element* c = Find(h)) {
            if (c->columnType == ColumnType::Doub && rows >= 0) c->dvalues.resize(rows, 0.0);
            // New rows get the column's default text, so Set_Text_Column_Defaultstring_ has to be
            // called before this.
            if (c->columnType == ColumnType::Text && rows >= 0) c->svalues.resize(rows, c->text);
        }
    return 0;
}

int Set_Activity_of_Tabel_(int table, int activity) {
    Element* t = Find(table);
    if (!t || t->kind != Kind::Table) return -1;
    t->activity = activity;
    return 0;
}

int Connect_SelectMenue_to_TabelColumn_(int column, const char* const* texts, int count) {
    Element* c = Column_Table(column);
    if (!c) return -1;
    // The new menu replaces the old one. Null texts or a count of 0 just remove it.
    c->entries.clear();
    for (int i = 0; texts && i < count; ++i) c->entries.push_back({0, texts[i] ? texts[i] : ""});
    return 0;
}

// The comparison is exact, including case. Of equal entries the first one counts, and -1 means no
// match.
int Check_SelectMenue_Text_(int column, const char* text) {
    Element* c = Column_Table(column);
    if (!c || !text) return -1;
    for (size_t i = 0; i < c->entries.size(); ++i)
        if (c->entries[i].text == text) return static_cast<int>(i);
    return -1;
}

int SelectMenue_Text_Index_(int column, int row) {
    return Check_SelectMenue_Text_(column, Get_Text_Column_of_Tabel_(column, row));
}

// ---------------------------------------------------------------------------
// Scrollable areas

int Add_Scrollable_Area_to_PS_(int x0, int y0, int x1, int y1, int, int, int, int,
                               ORVI_SCROLL_DRAW_FCT draw, int slot, int) {
    Element* e = Add_Element(Kind::Scroll, std::min(x0, x1), std::min(y0, y1));
    if (!e) return -1;
    e->x2 = std::max(x0, x1);
    e->y2 = std::max(y0, y1);
    e->draw = draw;
    e->slot = slot;
    return e->handle;
}

// A slider is an element of its own (a 17-pixel strip beside or below the
// area, without draw routine) so that its owner can switch its activity.
static int Add_Slider(int area, bool vertical) {
    Element* a = Find(area);
    if (!a || a->kind != Kind::Scroll) return -1;
    // The coordinates are taken now, because a may not be used after Add_Element. An area ending
    // at x = 300 gets a vertical strip from 300 to 317.
    int x0 = vertical ? a->x2 : a->x, y0 = vertical ? a->y : a->y2;
    int x1 = vertical ? a->x2 + 17 : a->x2, y1 = vertical ? a->y2 : a->y2 + 17;
    Element* e = Add_Element(Kind::Scroll, x0, y0);
    if (!e) return -1;
    e->x2 = x1;
    e->y2 = y1;
    e->slot = -1;
    e->text = vertical ? "vertical slider" : "horizontal slider";
    return e->handle;
}

int Add_VSlider_to_Scrollable_Area_(int area) { return Add_Slider(area, true); }
int Add_HSlider_to_Scrollable_Area_(int area) { return Add_Slider(area, false); }
int Set_VSlider_Speed_(int area, int) { return Find(area) ? 0 : -1; }

// Sets the size of the whole content, from which Set_Scrollable_Area_PS_ derives its limits. As
// long as none is set, call this before scrolling.
int Resize_Origin_of_Scrollable_Area_PS_(int area, int width, int height) {
    Element* e = Find(area);
    if (!e || e->kind != Kind::Scroll) return -1;
    e->contentW = std::max(0, width);
    e->contentH = std::max(0, height);
    return 0;
}

int Set_Scrollable_Area_PS_(int area, int scrollX, int scrollY) {
    Element* e = Find(area);
    if (!e || e->kind != Kind::Scroll) return -1;
    // The limit is the part of the content that doesn't fit: a height of 1000 in an area from 100
    // to 400 allows 700, so a wish for 900 ends at 700. Content smaller than the area gives 0,
    // which also keeps the bounds for clamp in order.
    int maxX = std::max(0, e->contentW - (e->x2 - e->x));
    int maxY = std::max(0, e->contentH - (e->y2 - e->y));
    e->scrollX = std::clamp(scrollX, 0, maxX);
    e->scrollY = std::clamp(scrollY, 0, maxY);
    return 0;
}

int Inquire_Scrollable_Area_PS_(int area, int* scrollX, int* scrollY) {
    Element* e = Find(area);
    if (!e || e->kind != Kind::Scroll) return -1;
    if (scrollX) *scrollX = e->scrollX;
    if (scrollY) *scrollY = e->scrollY;
    return 0;
}

int Reshape_Scrollable_Area_PS_(int area, int x0, int y0, int x1, int y1) {
    Element* e = Find(area);
    if (!e || e->kind != Kind::Scroll) return -1;
    e->x = std::min(x0, x1);
    e->y = std::min(y0, y1);
    e->x2 = std::max(x0, x1);
    e->y2 = std::max(y0, y1);
    return 0;
}

// What a person operates inside a scrollable area, named by its owner.
constexpr size_t kMaxAreaControls = 5000;
constexpr int kMaxAreaEntries = 10000;

int Clear_Controls_of_Scrollable_Area_(int area) {
    Element* e = Find(area);
    if (!e || e->kind != Kind::Scroll) return -1;
    e->controls.clear();
    return 0;
}

// Checks and copies one control into the area's list. Unlike the functions that return an index,
// this one returns the new count, so the first control gives 1.
int Add_Control_to_Scrollable_Area_(int area, const ORVI_AREA_CONTROL* control) {
    Element* e = Find(area);
    if (!e || e->kind != Kind::Scroll || !control) return -1;
    // Relies on the switch and text kinds being the lowest and highest values of the kinds; a new
    // kind has to lie between them or this check must change.
    if (control->kind < ORVI_AREA_SWITCH || control->kind > ORVI_AREA_TEXT) return -1;
    if (e->controls.size() >= kMaxAreaControls) return -1;
    AreaControl c;
    c.kind = control->kind;
    c.x = control->x;
    c.y = control->y;
    c.text = control->text ? control->text : "";
    c.state = control->state;
    if (control->kind == ORVI_AREA_LIST && control->entries)
        for (int i = 0; i < std::min(control->count, kMaxAreaEntries); ++i)
            c.entries.emplace_back(control->entries[i] ? control->entries[i] : "");
    c.value = control->value ? control->value : "";
    c.room = std::max(0, control->room);
    c.active = control->active != 0;
    c.unit = control->unit ? control->unit : "";
    e->controls.push_back(std::move(c));
    return static_cast<int>(e->controls.size());
}

// Hands over waiting input once: 1 means the buffer was filled, 0 that nothing waits for this area
// or the buffer is unusable.
int Take_Scrollable_Area_Input_(int area, char* buffer, int size) {
    State& st = St();
    if (st.areaInputArea == 0 || st.areaInputArea != area || !buffer || size < 1) return 0;
    // Always ends the text with a zero and cuts what doesn't fit: a size of 8 holds 7 characters.
    // The cut part is gone, since the input is cleared next.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", st.areaInput.c_str());
    st.areaInputArea = 0;
    st.areaInput.clear();
    return 1;
}

// ---------------------------------------------------------------------------
// Drawn texts, lines and areas

int Draw_Funny_Text_to_PS_(int x, int y, const char* text, int font, int style) {
    // Inside a draw routine the text is only painted and gets no handle. Creating an element here
    // would add another one at each repaint.
    if (St().painting) {
        Paint_Text(x, y, text ? text : "");
        return 0;
    }
    Element* e = Add_Element(Kind::DrawText, x, y);
    if (!e) return -1;
    e->text = text ? text : "";
    e->font = font;
    e->style = style;
    e->x2 = x + Text_Extent_in_Font_(e->text.c_str(), font);
    return e->handle;
}

int Draw_Funny_Line_to_PS_(int kind, int x1, int y1, int x2, int y2) {
    if (St().painting) return 0;
    Element* e = Add_Element(Kind::DrawLine, x1, y1);
    // The end points keep their order, unlike the corners of an area. Sorting (0, 10) to (10, 0)
    // would turn it into the other diagonal.
    if (!e) return -1;
    e->style = kind;
    e->x2 = x2;
    e->y2 = y2;
    return e->handle;
}

int Draw_Funny_Area_to_PS_(int kind, int x1, int y1, int x2, int y2, int flag) {
    if (St().painting) return 0;
    Element* e = Add_Element(Kind::DrawArea, std::min(x1, x2), std::min(y1, y2));
    if (!e) return -1;
    e->style = kind;
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
    e->flag = flag;
    return e->handle;
}

int Move_Mouse_Cursor_to_Button_of_PS_(int element) {
    Element* e = Find(element);
    if (!e) return -1;
    // Aims at the middle of the box: 100 to 150 gives 125.
    _M_XPOS = (e->x + e->x2) / 2;
    _M_YPOS = (e->y + e->y2) / 2;
    return 0;
}
