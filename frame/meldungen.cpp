#include "frame/meldungen.h"

#include "frame/orvi.h"
#include "frame/speicher.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Meldungsstapel Stapel = {
    0,
    0,
    {{nullptr, 0, 0, 1}, {nullptr, 0, 0, 1}, {nullptr, 0, 0, 1}, {nullptr, 0, 0, 1}, {nullptr, 0, 0, 1},
     {nullptr, 0, 0, 1}, {nullptr, 0, 0, 1}, {nullptr, 0, 0, 1}, {nullptr, 0, 0, 1}, {nullptr, 0, 0, 1}},
};

void Zeige_Benutzer(const char* text) { PrintMessage_("%s", text); }

void Sammle(const char* text)
{
    Meldungsebene& level = Stapel.levels[Stapel.currentLevel];
    if (level.closed) {
        return;
    }
    if (level.count >= level.capacity) {
        size_t bytes = static_cast<size_t>(level.capacity + MELDUNG_ZUWACHS) * MELDUNG_ZEILE;
        char* grown = static_cast<char*>(std::realloc(level.lines, bytes));
        if (!grown) {
            // The stop's own message must not land in the full level.
            Stapel.mode = MELDUNG_BENUTZER;
            Check_Allocation(nullptr);
        }
        level.lines = grown;
        level.capacity += MELDUNG_ZUWACHS;
    }
    // The slot holds the text (cut to fit) and the newline.
    std::snprintf(level.lines + static_cast<size_t>(level.count) * MELDUNG_ZEILE, MELDUNG_ZEILE,
                  "%.*s\n", MELDUNG_ZEILE - 2, text);
    ++level.count;
}

void Sende(const char* text)
{
    switch (Stapel.mode) {
    case MELDUNG_KONSOLE:
        std::printf("%s\n", text);
        break;
    case MELDUNG_SAMMELN:
        Sammle(text);
        break;
    case MELDUNG_VERWERFEN:
        break;
    default:
        Zeige_Benutzer(text);
        break;
    }
}

// Formats into text (at most MELDUNG_ZEILE - 1 characters) and wraps it in
// the frame of the message kind.
int Sende_Eingerahmt(const char* frame, const char* format, va_list args)
{
    char text[MELDUNG_ZEILE];
    if (std::vsnprintf(text, sizeof text, format, args) < 0) {
        text[0] = '\0';
    }
    char framed[MELDUNG_ZEILE];
    std::snprintf(framed, sizeof framed, frame, text);
    Sende(framed);
    return 0;
}

bool Gueltige_Ebene(int level) { return level >= 0 && level < MELDUNG_EBENEN; }

}  // namespace

const Meldungsstapel* Get_Meldungsstapel() { return &Stapel; }

int Print_Meldung(const char* format, ...)
{
    char text[MELDUNG_ZEILE];
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(text, sizeof text, format, args) < 0) {
        text[0] = '\0';
    }
    va_end(args);
    Sende(text);
    return 0;
}

#define MELDUNG_RAHMEN(name, frame)                        \
    int name(const char* format, ...)                      \
    {                                                      \
        va_list args;                                      \
        va_start(args, format);                            \
        int result = Sende_Eingerahmt(frame, format, args); \
        va_end(args);                                      \
        return result;                                     \
    }

MELDUNG_RAHMEN(Print_Hinweis, "HINWEIS: %s.")
MELDUNG_RAHMEN(Print_Warnung, "WARNUNG: %s !")
MELDUNG_RAHMEN(Print_Fehler, "FEHLER: %s !")

int Set_Meldungsausgabe(int mode)
{
    Stapel.mode = mode;
    return mode;
}

int Open_Meldungsebene()
{
    Meldungsebene& level = Stapel.levels[0];
    Free_And_Clear(&level.lines);
    level.count = 0;
    level.capacity = 0;
    level.closed = 0;
    Stapel.currentLevel = 0;
    return 0;
}

void Close_Meldungsebene(int level)
{
    if (!Gueltige_Ebene(level) || Stapel.levels[level].closed) {
        return;
    }
    Meldungsebene& l = Stapel.levels[level];
    Free_And_Clear(&l.lines);
    l.count = 0;
    l.capacity = 0;
    l.closed = 1;
}

int Select_Meldungsebene(int level)
{
    if (!Gueltige_Ebene(level)) {
        return 2;
    }
    if (Stapel.levels[level].closed) {
        return 1;
    }
    Stapel.currentLevel = level;
    return 0;
}

int Get_Meldungsanzahl() { return Get_Meldungsanzahl_Ebene(Stapel.currentLevel); }

int Get_Meldungsanzahl_Ebene(int level)
{
    if (!Gueltige_Ebene(level) || Stapel.levels[level].closed) {
        return 0;
    }
    return Stapel.levels[level].count;
}

void Replay_Meldungsebene(int target) { Replay_Meldungsebene_Index(Stapel.currentLevel, target); }

void Replay_Meldungsebene_Index(int level, int target)
{
    if (!Gueltige_Ebene(level) || Stapel.levels[level].closed) {
        return;
    }
    Stapel.mode = target == 1 ? MELDUNG_KONSOLE : MELDUNG_BENUTZER;
    const Meldungsebene& l = Stapel.levels[level];
    for (int i = 0; i < l.count; ++i) {
        Sende(l.lines + static_cast<size_t>(i) * MELDUNG_ZEILE);
    }
}
