#include "frame/bildschirm.h"

#include "frame/orvi.h"
#include "frame/prozessdateien.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace {

double Prozessuhr()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    long long ms = static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    return static_cast<double>(ms) * 0.001;
}

double (*Uhr)() = Prozessuhr;

void Warte_Sekunden(double seconds)
{
    if (seconds <= 0.0) {
        return;
    }
    timespec t{};
    t.tv_sec = static_cast<time_t>(seconds);
    t.tv_nsec = static_cast<long>((seconds - static_cast<double>(t.tv_sec)) * 1e9);
    nanosleep(&t, nullptr);
}

struct Sanduhr {
    int x, y, colour;
    int frame;
    double due;
} Uhrzustand = {0, 0, 0, 0, 0.0};

const int Sanduhr_Bilder = 12;
const int Sanduhr_Breite = 31;
const int Sanduhr_Hoehe = 61;

Fortschrittsbalken Balken[FORTSCHRITT_SLOTS];

struct Balkenfarben {
    int dark, blue, light, pale, deep, black, highlight, track;
} Farben;

void Hole_Balkenfarben()
{
    Farben.dark = Nearest_Color_Index_(32, 96, 192);
    Farben.blue = Nearest_Color_Index_(0, 127, 207);
    Farben.light = Nearest_Color_Index_(113, 175, 229);
    Farben.pale = Nearest_Color_Index_(166, 202, 240);
    Farben.deep = Nearest_Color_Index_(32, 64, 128);
    Farben.black = Nearest_Color_Index_(0, 0, 0);
    Farben.highlight = Nearest_Color_Index_(255, 251, 240);
    Farben.track = Nearest_Color_Index_(235, 245, 225);
}

void Linie(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc_(colour);
    pxLine_(x1, y1, x2, y2);
}

void Flaeche(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc_(colour);
    pxRect_(x1, y1, x2, y2);
}

Fortschrittsbalken* Benutzter_Balken(int slot)
{
    if (slot < 0 || slot >= FORTSCHRITT_SLOTS || !Balken[slot].used) {
        return nullptr;
    }
    return &Balken[slot];
}

bool Datei_Existiert(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void Rahmen(int x1, int y1, int x2, int y2)
{
    pxLine_(x1, y1, x2, y1);
    pxLine_(x2, y1, x2, y2);
    pxLine_(x2, y2, x1, y2);
    pxLine_(x1, y2, x1, y1);
}

}  // namespace

// ---------------------------------------------------------------- hourglass

void Start_Sand_Clock(int x, int y, int colour)
{
    Uhrzustand = {x, y, colour, 0, Uhr()};
}

int Is_Sand_Clock_Due() { return Uhr() >= Uhrzustand.due ? 1 : 0; }

void Set_Sand_Clock_Time(double seconds) { Uhrzustand.due = Uhr() + seconds; }

void Set_Sand_Clock_Uhr(double (*now)()) { Uhr = now ? now : Prozessuhr; }

int Animate_Sand_Clock()
{
    if (!Is_Sand_Clock_Due()) {
        return 0;
    }
    Sanduhr& s = Uhrzustand;
    Flaeche(s.colour, s.x, s.y, s.x + Sanduhr_Breite - 1, s.y + Sanduhr_Hoehe - 1);
    // The frame's source column of the strip is handed as the index.
    pxDrawPartialTransparentDIB_("animsandclock.bmp", s.x, s.y, s.x + Sanduhr_Breite - 1,
                                 s.y + Sanduhr_Hoehe - 1, 0, Sanduhr_Breite * s.frame, 192, 192,
                                 192);
    pxFlsh_();
    s.frame = (s.frame + 1) % Sanduhr_Bilder;
    Set_Sand_Clock_Time(0.05);
    return 1;
}

// ------------------------------------------------------------ progress bars

int Open_Progress_Bar(int x, int y, int width, int withBox)
{
    int slot = 0;
    while (slot < FORTSCHRITT_SLOTS && Balken[slot].used) {
        ++slot;
    }
    if (slot == FORTSCHRITT_SLOTS) {
        return -1;
    }
    Hole_Balkenfarben();
    Balken[slot] = {1, x, y, width, withBox, 0, 0.0};
    if (withBox) {
        Save_Screen_Rectangle_(x - 10, y - 10, x + width + 20, y + 28);
        Flaeche(GetZEVColor_(-1), x - 10, y - 10, x + width + 20, y + 28);
        // The sheet box: sunny upper left, shaded lower right.
        pxFgc_(GetZEVColor_(-2));
        pxLine_(x - 10, y - 10, x + width + 10, y - 10);
        pxLine_(x - 10, y - 10, x - 10, y + 18);
        pxFgc_(GetZEVColor_(-15));
        pxLine_(x - 10, y + 18, x + width + 10, y + 18);
        pxLine_(x + width + 10, y - 10, x + width + 10, y + 18);
    }
    Flaeche(Farben.track, x, y, x + width, y + 7);
    Linie(Farben.black, x - 1, y - 1, x + width, y - 1);
    Linie(Farben.black, x - 1, y - 1, x - 1, y + 8);
    Linie(Farben.highlight, x - 1, y + 8, x + width + 1, y + 8);
    Linie(Farben.highlight, x + width + 1, y - 1, x + width + 1, y + 8);
    pxFlsh_();
    return slot;
}

void Set_Progress_Bar(int slot, double fraction)
{
    Fortschrittsbalken* b = Benutzter_Balken(slot);
    if (!b) {
        return;
    }
    double pixels = static_cast<double>(b->width) * fraction;
    int fill = pixels <= 0.0 ? 0 : (pixels >= b->width ? b->width : static_cast<int>(pixels));
    if (fill == b->fill) {
        return;
    }
    if (fill > b->fill) {
        const int rows[8] = {Farben.dark, Farben.blue, Farben.light, Farben.pale,
                             Farben.light, Farben.blue, Farben.dark, Farben.deep};
        for (int r = 0; r < 8; ++r) {
            Linie(rows[r], b->x + b->fill, b->y + r, b->x + fill, b->y + r);
        }
        Linie(Farben.black, b->x + fill, b->y, b->x + fill, b->y + 7);
    } else {
        Flaeche(Farben.track, b->x + fill, b->y, b->x + b->fill, b->y + 7);
        Linie(Farben.black, b->x + b->fill, b->y, b->x + b->fill, b->y + 7);
    }
    b->fill = fill;
    pxFlsh_();
    Warte_Sekunden(b->delay);
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    if (Fortschrittsbalken* b = Benutzter_Balken(slot)) {
        b->delay = seconds;
    }
}

void Close_Progress_Bar(int slot)
{
    Fortschrittsbalken* b = Benutzter_Balken(slot);
    if (!b) {
        return;
    }
    if (b->withBox) {
        Restore_Screen_Rectangle_();
    } else {
        Flaeche(GetZEVColor_(-1), b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
    }
    pxFlsh_();
    b->used = 0;
}

const Fortschrittsbalken* Get_Progress_Bar(int slot)
{
    return slot >= 0 && slot < FORTSCHRITT_SLOTS ? &Balken[slot] : nullptr;
}

// -------------------------------------------------------------- the rest

void Draw_Title_Picture(const char* name, int x, int y)
{
    if (!name) {
        return;
    }
    int sx = _NPIXEL_X, sy = _NPIXEL_Y;
    Flaeche(Nearest_Color_Index_(235, 245, 225), 7, 42, sx - 8, sy - 8);
    std::string base = std::string(prozessdateien.privateDataPath) + "/" + name;
    if (Datei_Existiert(base + ".BMP")) {
        pxDrawTransparentDIB_((base + ".BMP").c_str(), 5, 40, sx - 6, sy - 6, 210, -1, -1, -1, -1);
    } else {
        Draw_RPC_File_((base + ".RPC").c_str(), x, y, sx - 6, sy - 6);
    }
    pxFgc_(Nearest_Color_Index_(170, 170, 170));
    pxText_(sx - 71, sy - 10, name, static_cast<int>(std::strlen(name)));
    pxFlsh_();
}

void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2)
{
    if (!_M_LEFT) {
        return;
    }
    int cx = _M_XPOS, cy = _M_YPOS;
    pxFgc_(1);
    int old_mask = pxMask_(1);  // exclusive or
    Rahmen(x, y, cx, cy);
    // The layer updates the mouse on every poll of the current sheet; the
    // bound keeps a stuck button from hanging the program.
    for (long polls = 0; _M_LEFT && polls < 1000000; ++polls) {
        Quick_Check_Prop_Sheet_();
        if (_M_XPOS != cx || _M_YPOS != cy) {
            Rahmen(x, y, cx, cy);
            cx = _M_XPOS;
            cy = _M_YPOS;
            Rahmen(x, y, cx, cy);
            pxFlsh_();
        }
    }
    Rahmen(x, y, cx, cy);
    pxMask_(old_mask);
    pxFlsh_();
    if (x2) {
        *x2 = cx;
    }
    if (y2) {
        *y2 = cy;
    }
}

int Is_Point_On_Segment(int x1, int y1, int x2, int y2, int px, int py)
{
    int lo_x = x1 < x2 ? x1 : x2, hi_x = x1 < x2 ? x2 : x1;
    int lo_y = y1 < y2 ? y1 : y2, hi_y = y1 < y2 ? y2 : y1;
    if (px < lo_x - 3 || px > hi_x + 3 || py < lo_y - 3 || py > hi_y + 3) {
        return 0;
    }
    double dx = x2 - x1, dy = y2 - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        return 0;
    }
    double distance = std::fabs(dx * (py - y1) - dy * (px - x1)) / length;
    return distance <= 3.0 ? 1 : 0;
}

namespace {
struct Gesichert {
    int x1, y1, x2, y2;
} Rechteck = {0, 0, 0, 0};
}  // namespace

void Save_And_Clear_Rectangle(int x1, int y1, int x2, int y2)
{
    Rechteck = {x1, y1, x2, y2};
    Save_Screen_Rectangle_(x1, y1, x2, y2);
    Flaeche(GetZEVColor_(-1), x1, y1, x2, y2);
}

void Restore_Saved_Rectangle() { Restore_Screen_Rectangle_(); }

int Get_Text_Width(const char* text)
{
    return text ? pxTextExtent_(text, static_cast<int>(std::strlen(text))) : 0;
}

void Draw_Text_With_Bold_Word(int x, int y, const char* text, const char* word)
{
    if (!text || !word) return;
    const size_t n = std::strlen(word);
    if (std::strncmp(text, word, n) != 0) {
        pxText_(x, y, text, -1);
        pxText_(x + 1, y, word, -1);
        return;
    }
    pxText_(x, y, word, -1);
    pxText_(x + 1, y, word, -1);
    // the rest from its first character on, the blanks before it as a gap
    size_t rest = n;
    while (text[rest] == ' ') ++rest;
    if (text[rest]) pxText_(x + pxTextExtent_(text, static_cast<int>(rest)), y, text + rest, -1);
}
