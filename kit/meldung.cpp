#include "kit/meldung.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/orvi.h"

namespace {

int laufrahmen_aktiv = 0;

void Zeige_Meldungsbox(const char* text)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQVwp_(&x1, &y1, &x2, &y2);
    pxView_(0, 0, _NPIXEL_X - 1, _NPIXEL_Y - 1);
    Init_Message_();
    const char* anfang = text;
    for (;;) {
        const char* ende = std::strchr(anfang, '\n');
        if (!ende) {
            Fill_Message_(anfang);
            break;
        }
        char zeile[MELDUNG_MAX_TEXT + 1];
        const size_t laenge = static_cast<size_t>(ende - anfang);
        std::memcpy(zeile, anfang, laenge);
        zeile[laenge] = '\0';
        Fill_Message_(zeile);
        anfang = ende + 1;
    }
    ZEV_EVENT ereignis{};
    GetZEVMessage_(1, &ereignis);
    Draw_Message_();
    pxView_(x1, y1, x2, y2);
}

}  // namespace

int Is_Laufrahmen_Aktiv() { return laufrahmen_aktiv; }

Laufrahmen::Laufrahmen() : vorher_(laufrahmen_aktiv) { laufrahmen_aktiv = 1; }
Laufrahmen::~Laufrahmen() { laufrahmen_aktiv = vorher_; }

int Show_Meldung(int /*nummer*/, int modus, const char* format, ...)
{
    const int m = modus & 0xff;
    if (m == MELDUNGSMODUS_STILL) return 0;
    char text[MELDUNG_MAX_TEXT + 1] = "";
    if (format) {
        va_list args;
        va_start(args, format);
        // vsnprintf cuts a longer text at 999 characters.
        if (std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
        va_end(args);
    }
    if (text[0] != '\0') Zeige_Meldungsbox(text);
    if (m == MELDUNGSMODUS_FATAL) {
        if (laufrahmen_aktiv) throw Laufabbruch{MELDUNG_ABBRUCHCODE};
        std::exit(MELDUNG_ABBRUCHCODE);
    }
    return 0;
}
