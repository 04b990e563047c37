// Meldungsstapel: the one channel through which the computing code reports
// hints, warnings and errors.  By mode the messages go to the user through
// the GUI library, to the console, into the current collecting level, or
// nowhere.
#pragma once

inline constexpr int MELDUNG_BENUTZER = 0;  // shown through the GUI library
inline constexpr int MELDUNG_KONSOLE = 1;   // "%s\n" on standard output
inline constexpr int MELDUNG_SAMMELN = 2;   // collected in the current level
inline constexpr int MELDUNG_VERWERFEN = 3;

inline constexpr int MELDUNG_EBENEN = 10;
inline constexpr int MELDUNG_ZEILE = 500;   // bytes of one line slot
inline constexpr int MELDUNG_ZUWACHS = 10;  // slots added when a level is full

struct Meldungsebene {
    char* lines;   // capacity slots of MELDUNG_ZEILE bytes, each "text\n"
    int count;
    int capacity;
    int closed;    // 1 closed, 0 open
};

struct Meldungsstapel {
    int mode;
    int currentLevel;
    Meldungsebene levels[MELDUNG_EBENEN];
};

// The one instance (read only, for tests).
const Meldungsstapel* Get_Meldungsstapel();

int Print_Meldung(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Print_Hinweis(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Print_Warnung(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Print_Fehler(const char* format, ...) __attribute__((format(printf, 1, 2)));

int Set_Meldungsausgabe(int mode);
int Open_Meldungsebene();
void Close_Meldungsebene(int level);
// 0 selected, 1 level closed, 2 level outside 0..9.  This and the count of
// the current level are there for collecting callers; none here uses them.
int Select_Meldungsebene(int level);
int Get_Meldungsanzahl();
int Get_Meldungsanzahl_Ebene(int level);
// Sends the collected lines again; the mode becomes 1 for target 1, else 0.
void Replay_Meldungsebene(int target);
void Replay_Meldungsebene_Index(int level, int target);
