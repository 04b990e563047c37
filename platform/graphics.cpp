// Screen, palette, drawing state, fonts, mouse and the look settings.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

using namespace orvi;

int _NPIXEL_X = 1024;
int _NPIXEL_Y = 768;

int _BLACK_CI = 0, _WHITE_CI = 15, _DGREY_CI = 8, _MGREY_CI = 8, _LGREY_CI = 7, _EDIT_BG_CI = 7;
int _GREEN_CI = 2, _BLUE_CI = 1, _RED_CI = 12, _YELLOW_CI = 14;
int _BUTTON_CI = 7, _MENUE_CI = 7, _MENUE_SHAD_CI = 8, _MENUE_SUN_CI = 15, _MENUE_LIN_CI = 0;

int _RFONT_WIDTH = 8;
int _RFONT_HEIGHT = 16;
int _RFONT_SPACE = 0;

int _M_XPOS = 0;
int _M_YPOS = 0;
int _M_LEFT = 0;

namespace {

const unsigned char kBlankRows[64] = {};

}  // namespace

ORVI_RASTER _SYMBOLIC_OK_RASTER = {32, 24, 4, kBlankRows};
ORVI_RASTER _SYMBOLIC_BREAK_RASTER = {32, 24, 4, kBlankRows};
ORVI_RASTER _SYMBOLIC_MORE_RASTER = {16, 16, 2, kBlankRows};
ORVI_RASTER _SYMBOLIC_YES_RASTER = {16, 16, 2, kBlankRows};
ORVI_RASTER _SYMBOLIC_NO_RASTER = {16, 16, 2, kBlankRows};
ORVI_RASTER _CHBOX_BUTTON_LAYOUT = {13, 13, 2, kBlankRows};
ORVI_RASTER _RADIO_BUTTON_LAYOUT = {13, 13, 2, kBlankRows};
ORVI_RASTER _HELP_MASK_PICTURE[ORVI_HELP_MASK_PICTURES] = {};

namespace {

// The 16 standard colours that a fresh palette holds.
const int kStandard[16][3] = {
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {192, 192, 192},
    {128, 128, 128}, {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 0, 0},     {255, 85, 255},  {255, 255, 0},   {255, 255, 255},
};

void Ensure_Palette() {
    State& st = St();
    if (st.defined[0]) return;
    for (int i = 0; i < 16; ++i) {
        for (int k = 0; k < 3; ++k) st.palette[i][k] = kStandard[i][k];
        st.defined[i] = true;
    }
    st.view[2] = _NPIXEL_X - 1;
    st.view[3] = _NPIXEL_Y - 1;
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void Record(const char* name, std::initializer_list<int> args) {
    Ensure_Initialised();
    St().settings[name] = std::vector<int>(args);
}

int Read_Env_Int(const char* name, int fallback, int minimum) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    if (!end || *end != '\0' || n < minimum || n > 100000) return fallback;
    return static_cast<int>(n);
}

}  // namespace

namespace orvi {

void Reset_Graphics_Globals() {
    _NPIXEL_X = 1024;
    _NPIXEL_Y = 768;
    _BLACK_CI = 0, _WHITE_CI = 15, _DGREY_CI = 8, _MGREY_CI = 8, _LGREY_CI = 7, _EDIT_BG_CI = 7;
    _GREEN_CI = 2, _BLUE_CI = 1, _RED_CI = 12, _YELLOW_CI = 14;
    _BUTTON_CI = 7, _MENUE_CI = 7, _MENUE_SHAD_CI = 8, _MENUE_SUN_CI = 15, _MENUE_LIN_CI = 0;
    _RFONT_WIDTH = 8;
    _RFONT_HEIGHT = 16;
    _RFONT_SPACE = 0;
    _M_XPOS = _M_YPOS = _M_LEFT = 0;
}

}  // namespace orvi

// ---------------------------------------------------------------------------
// Set-up

void* ZEVSetStdioFctPtr_(const ORVI_STDIO_TABLE* table) {
    Ensure_Initialised();
    return const_cast<ORVI_STDIO_TABLE*>(table);
}

int Init_Grafik_Mode_(void*) {
    Ensure_Initialised();
    _NPIXEL_X = Read_Env_Int("ORVI_NPIXEL_X", 1024, 320);
    _NPIXEL_Y = Read_Env_Int("ORVI_NPIXEL_Y", 768, 200);
    Ensure_Palette();
    St().view[2] = _NPIXEL_X - 1;
    St().view[3] = _NPIXEL_Y - 1;
    return 0;
}

void Exit_Grafik_Mode_() { Ensure_Initialised(); }

// ---------------------------------------------------------------------------
// Palette

int pxSCR_(int index, int r, int g, int b) {
    Ensure_Initialised();
    Ensure_Palette();
    if (index < 0 || index >= ORVI_PALETTE_SIZE) return -1;
    State& st = St();
    st.palette[index][0] = Clamp255(r);
    st.palette[index][1] = Clamp255(g);
    st.palette[index][2] = Clamp255(b);
    st.defined[index] = true;
    return 0;
}

int pxQCR_(int index, int* r, int* g, int* b) {
    Ensure_Initialised();
    Ensure_Palette();
    if (index < 0 || index >= ORVI_PALETTE_SIZE || !St().defined[index]) return -1;
    if (r) *r = St().palette[index][0];
    if (g) *g = St().palette[index][1];
    if (b) *b = St().palette[index][2];
    return 0;
}

int Nearest_Color_Index_(int r, int g, int b) {
    Ensure_Initialised();
    Ensure_Palette();
    State& st = St();
    int best = 0;
    long bestD = LONG_MAX;
    for (int i = 0; i < ORVI_PALETTE_SIZE; ++i) {
        if (!st.defined[i]) continue;
        long dr = st.palette[i][0] - r, dg = st.palette[i][1] - g, db = st.palette[i][2] - b;
        long d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// The index of exactly this colour: an existing slot, else a new slot
// above the 16 standard ones, else (palette full) the nearest.
int Nearest_RGB_Color_(int r, int g, int b) {
    Ensure_Initialised();
    Ensure_Palette();
    State& st = St();
    r = Clamp255(r), g = Clamp255(g), b = Clamp255(b);
    for (int i = 0; i < ORVI_PALETTE_SIZE; ++i)
        if (st.defined[i] && st.palette[i][0] == r && st.palette[i][1] == g && st.palette[i][2] == b)
            return i;
    for (int i = ORVI_PALETTE_SIZE - 1; i >= 16; --i) {
        if (st.defined[i]) continue;
        // Take slots from the top so that the program's low slots stay free.
        pxSCR_(i, r, g, b);
        return i;
    }
    return Nearest_Color_Index_(r, g, b);
}

// ---------------------------------------------------------------------------
// Drawing state

int pxFgc_(int colour) {
    Ensure_Initialised();
    int old = St().fg;
    St().fg = colour;
    return old;
}

int pxBgc_(int colour) {
    Ensure_Initialised();
    int old = St().bg;
    St().bg = colour;
    return old;
}

int pxQFgc_() { return St().fg; }
int pxRect_(int x1, int y1, int x2, int y2) {
    Ensure_Initialised();
    Add_Fill(x1, y1, x2, y2, St().fg);  // a filled rectangle covers what was painted there
    return 0;
}
int pxLine_(int, int, int, int) { return 0; }
int pxDot_(int, int) { return 0; }
int pxCls_() {
    Ensure_Initialised();
    if (Sheet* s = Current_Sheet()) {
        s->painted.clear();
        s->fills.clear();
    }
    return 0;
}
int pxFlsh_() { return 0; }
int pxText_(int x, int y, const char* text, int length) {
    Ensure_Initialised();
    if (!text) return -1;
    Paint_Text(x, y, length >= 0 ? std::string(text, strnlen(text, length)) : std::string(text));
    return 0;
}

int pxBTxt_(int x1, int y1, int, int, const char* text, int length, int) {
    return pxText_(x1, y1, text, length);
}

int pxView_(int x1, int y1, int x2, int y2) {
    Ensure_Initialised();
    int* v = St().view;
    v[0] = x1, v[1] = y1, v[2] = x2, v[3] = y2;
    return 0;
}

int pxQVwp_(int* x1, int* y1, int* x2, int* y2) {
    Ensure_Initialised();
    Ensure_Palette();
    const int* v = St().view;
    if (x1) *x1 = v[0];
    if (y1) *y1 = v[1];
    if (x2) *x2 = v[2];
    if (y2) *y2 = v[3];
    return 0;
}

int pxBuff_(int mode) {
    Ensure_Initialised();
    int old = St().buffer;
    if (mode >= 0) St().buffer = mode;
    return old;
}

int pxMask_(int) { return 0; }
// The texts painted inside the rectangle (and the fills) are kept, so that
// the restore takes away what was drawn over them since.
int Save_Screen_Rectangle_(int x1, int y1, int x2, int y2) {
    Ensure_Initialised();
    State& st = St();
    Sheet* s = Current_Sheet();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    SavedScreen saved{s ? s->id : 0, x1, y1, x2, y2, {}, {}};
    if (s) {
        for (const Painted& p : s->painted)
            if (p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2) saved.painted.push_back(p);
        saved.fills = s->fills;
    }
    if (st.savedScreens.size() >= 64) st.savedScreens.erase(st.savedScreens.begin());
    st.savedScreens.push_back(std::move(saved));
    return 0;
}

int Restore_Screen_Rectangle_() {
    Ensure_Initialised();
    State& st = St();
    if (st.savedScreens.empty()) return -1;
    SavedScreen saved = std::move(st.savedScreens.back());
    st.savedScreens.pop_back();
    Sheet* s = Current_Sheet();
    if (!s || s->id != saved.sheet) return 0;
    Erase_Painted(saved.x1, saved.y1, saved.x2, saved.y2);
    for (const Painted& p : saved.painted) s->painted.push_back(p);
    s->fills = std::move(saved.fills);
    return 0;
}

namespace {

std::string Corners(int x1, int y1, int x2, int y2) {
    return std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
           std::to_string(y2);
}

}  // namespace

int pxDrawTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int, int, int, int, int) {
    Ensure_Initialised();
    if (!file) return -1;
    Log_Drawing("bitmap \"" + std::string(file) + "\" at " + Corners(x1, y1, x2, y2));
    return 0;
}

int pxDrawPartialTransparentDIB_(const char* file, int x1, int y1, int x2, int y2, int, int, int, int,
                                 int) {
    Ensure_Initialised();
    if (!file) return -1;
    Log_Drawing("bitmap \"" + std::string(file) + "\" part " + Corners(x1, y1, x2, y2));
    return 0;
}

int pxDrawPartialTransparentDIB_(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1,
                                 int dy1, int dx2, int dy2, int, int, int, int, int) {
    Ensure_Initialised();
    if (!file) return -1;
    Log_Drawing("bitmap \"" + std::string(file) + "\" cell " + Corners(sx1, sy1, sx2, sy2) + " at " +
                Corners(dx1, dy1, dx2, dy2));
    return 0;
}

int Draw_RPC_File_(const char* file, int, int, int, int) { return file ? 0 : -1; }
int Set_RPC_Color_(int, int, int, int, int, int, int) { return 0; }

// ---------------------------------------------------------------------------
// Fonts

int Font_Char_Width_(int font) {
    int base = font & ~0x10000;
    return (base == 0x1002 || base == 2) ? 6 : 8;
}

int Font_Line_Height_(int font) {
    int base = font & ~0x10000;
    return (base == 0x1002 || base == 2) ? 12 : 16;
}

namespace {

void Select_Font(int font) {
    St().font = font;
    _RFONT_WIDTH = Font_Char_Width_(font);
    _RFONT_HEIGHT = Font_Line_Height_(font);
}

}  // namespace

int Init_RFont_() {
    Ensure_Initialised();
    St().fontStack.clear();
    Select_Font(0x1000);
    return 0;
}

int Pop_RFont_(int font) {
    Ensure_Initialised();
    St().fontStack.push_back(St().font);
    Select_Font(font);
    return 0;
}

int Push_RFont_(const void*) {
    Ensure_Initialised();
    State& st = St();
    if (st.fontStack.empty()) return -1;
    Select_Font(st.fontStack.back());
    st.fontStack.pop_back();
    return 0;
}

int Set_RFont_(int font) {
    Ensure_Initialised();
    Select_Font(font);
    return 0;
}

// Escapes are not measured here: sheet texts carry none.
int Text_Extent_in_Font_(const char* text, int font) {
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    return n * Font_Char_Width_(font) + ((font & 0x10000) && n > 0 ? 1 : 0);
}

int pxTextExtent_(const char* text, int n) {
    if (!text || n <= 0) return 0;
    int len = static_cast<int>(strnlen(text, static_cast<size_t>(n)));
    int font = St().font;
    return len * Font_Char_Width_(font) + ((font & 0x10000) && len > 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Mouse

int Init_Mouse_Move_Restriction_(int x1, int y1, int x2, int y2) {
    Record("Init_Mouse_Move_Restriction_", {x1, y1, x2, y2});
    return 0;
}
int Push_Mouse_Move_Restriction_(int, int, int, int) { return 0; }
int Pop_Mouse_Move_Restriction_() { return 0; }
int Init_Mouse_Position_(int x, int y) {
    _M_XPOS = x;
    _M_YPOS = y;
    return 0;
}
int Config_Mouse_Event_(int tenths, int key) {
    Record("Config_Mouse_Event_", {tenths, key});
    return 0;
}
int msStCu_(int) { return 0; }
int setMouseCursor_(int cursor) {
    Record("setMouseCursor_", {cursor});
    return 0;
}

// ---------------------------------------------------------------------------
// Screen saver and look settings (recorded)

void Play_Balls_() {}

int Define_Screen_Care_Function_(ORVI_SCREEN_CARE_FCT fct, int delaySeconds) {
    Record("Define_Screen_Care_Function_", {fct ? 1 : 0, delaySeconds});
    return 0;
}
int Activate_Screen_Care_Function_(int on) {
    Record("Activate_Screen_Care_Function_", {on});
    return 0;
}
int Set_Menue_Colours_(int a, int b, int c, int d, int e, int f) {
    Record("Set_Menue_Colours_", {a, b, c, d, e, f});
    return 0;
}
int Set_Menue_Shadow_(int a, int b, int c, int d) {
    Record("Set_Menue_Shadow_", {a, b, c, d});
    return 0;
}
int Set_Menue_Spaces_(int a, int b, int c, int d, int e) {
    Record("Set_Menue_Spaces_", {a, b, c, d, e});
    return 0;
}
int Set_Menue_Font_(int font) {
    Record("Set_Menue_Font_", {font});
    return 0;
}
int Set_Menue_Click_Time_(int tenths) {
    Record("Set_Menue_Click_Time_", {tenths});
    return 0;
}
int Set_Calc_Sheet_Screen_Base_(int a, int b, int c, int d) {
    Record("Set_Calc_Sheet_Screen_Base_", {a, b, c, d});
    return 0;
}
int Set_Prop_Sheet_Screen_Base_(int a, int b, int c, int d) {
    Record("Set_Prop_Sheet_Screen_Base_", {a, b, c, d});
    return 0;
}
int Set_Prop_Sheet_Colours_(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9,
                            int c10, int c11, int c12, int c13, int c14) {
    Record("Set_Prop_Sheet_Colours_", {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14});
    return 0;
}
int Set_Prop_Sheet_Shadow_(int a, int b, int c, int d) {
    Record("Set_Prop_Sheet_Shadow_", {a, b, c, d});
    return 0;
}
int Set_Calculator_Colours_(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8) {
    Record("Set_Calculator_Colours_", {c1, c2, c3, c4, c5, c6, c7, c8});
    return 0;
}
int Set_Calculator_Shadow_(int a, int b, int c, int d) {
    Record("Set_Calculator_Shadow_", {a, b, c, d});
    return 0;
}
int Set_Calculator_Position_(int x, int y) {
    Record("Set_Calculator_Position_", {x, y});
    return 0;
}
int Set_Busy_Button_Colours_(int c1, int c2, int c3, int c4, int c5, int c6, int c7) {
    Record("Set_Busy_Button_Colours_", {c1, c2, c3, c4, c5, c6, c7});
    return 0;
}
int Activate_Call_Allways_Function_(int on) {
    Record("Activate_Call_Allways_Function_", {on});
    return 0;
}
int Set_Helpview_Call_Allways_Flag_(int on) {
    Record("Set_Helpview_Call_Allways_Flag_", {on});
    return 0;
}

const int* Orvi_Recorded_Setting_(const char* name, int* count) {
    Ensure_Initialised();
    auto it = St().settings.find(name ? name : "");
    if (it == St().settings.end()) {
        if (count) *count = 0;
        return nullptr;
    }
    if (count) *count = static_cast<int>(it->second.size());
    return it->second.data();
}

// ---------------------------------------------------------------------------
// Numbers and memory

char* formatNumber_(double value, int, int width, int, int decimals, char* buffer) {
    if (!buffer) return nullptr;
    width = std::clamp(width, 0, 64);
    decimals = std::clamp(decimals, 0, 15);
    char tmp[512];
    int n = std::snprintf(tmp, sizeof tmp, "%*.*f", width, decimals, value);
    if (n < 0 || n > width + 24) {
        std::memset(buffer, '*', static_cast<size_t>(width));
        buffer[width] = '\0';
        return buffer;
    }
    std::memcpy(buffer, tmp, static_cast<size_t>(n) + 1);
    return buffer;
}

long Available_Extended_Memory_() {
    long pages = sysconf(_SC_AVPHYS_PAGES);
    long size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    const long cap = 256L << 20;
    return pages > cap / size ? cap : pages * size;
}
