// Tendon geometry files of the graphical input module: the index file
// "0000.VSP" and one file "%04d.VSP" per tendon set beside the position's
// work files (behind the component prefix).  They give, for a member at a
// relative position along it, the tendons that cross the section there
// (the tendon points), the four load cases that carry the prestressing
// forces of the member's tendon set, and the forces N, Qy, Qz, T, My, Mz of
// each of the four force groups at that position.
//
// Numbers are whitespace-separated tokens (line breaks carry no meaning);
// texts are guillemet texts (bytes 0xAE ... 0xAF).  Every number is
// checked (whole numbers must fit, real numbers must be finite) and every
// count is bounded (below).  A damaged file makes the data unusable: the
// message "Initialisierung der Vorspannungsdaten fehlgeschlagen" is shown
// once and every query answers 0.
//
// The files are read on the first query of a check run and kept in memory
// for the run; Reset_Vorspanndateien (called when the work files of a run
// are closed, i.e. before every compute run) makes the next query read them
// again, so that edits between runs take effect.  One thread; the arrays
// handed out stay valid until the next query or reset.
#pragma once

#include <cstdint>

// Bounds of the counts a file may give.
inline constexpr int VORSPANN_SAETZE_MAX = 9999;        // tendon sets (file numbers 1..9999)
inline constexpr int VORSPANN_STAEBE_MAX = 10000;       // members of one set
inline constexpr int VORSPANN_SPANNGLIEDER_MAX = 10000; // tendons of one set
inline constexpr int VORSPANN_PUNKTE_MAX = 1000000;     // tendon points of one set
inline constexpr int VORSPANN_ABSCHNITTE_MAX = 100000;  // segments of one member in one group
inline constexpr int VORSPANN_GRUPPEN = 4;

enum Vorspannstatus : int {
    VORSPANNUNG_NUTZBAR = 0,
    VORSPANNUNG_KEINE = 1,      // no index file: no tendon geometry, no message
    VORSPANNUNG_FEHLER = 2,     // a set file missing or damaged: message shown once
};

// A tendon of a set file, as read (the fields are the input module's).
inline constexpr int VORSPANN_TEXT = 26;    // 25 characters and the terminator
inline constexpr int VORSPANN_TEXT_ENDE = 22;
struct Vorspannspannglied {
    int32_t i0;
    double d0;
    char text1[VORSPANN_TEXT];
    int32_t a[4];
    int32_t b[2];
    char text2[VORSPANN_TEXT];
    int32_t c[11];
    double d[3];
    double e[5];
    char text3[VORSPANN_TEXT];
    int32_t f[4];
    double g[5];
    double h[5];
    char text4[VORSPANN_TEXT_ENDE];
};

// A tendon point of a member: the tendon (index into the run's tendon list,
// -1 none), its position s along the member and five further values.
struct Spanngliedpunkt {
    double s;
    double werte[5];
    int32_t spannglied;
};

// Reads the files unless they were read in this run; the status.
int Read_Vorspanndateien();
// The next query reads the files again.
void Reset_Vorspanndateien();
// The tendon of the run's list (null outside; for tests).
const Vorspannspannglied* Get_Vorspannspannglied(int index);

// The queries: 0 when the data are not usable or no member has the key
// (first match).  A relative position x (0..1) along the member gives the
// absolute position c = x times its length; x = 0 and x = 1 take the side
// flag 0 and 1, otherwise `seite` counts (1 the segment that ends at a
// joint, 0 the one that starts there).  The check context takes only the
// load-case numbers from here (its tendons and their forces come from the
// tendon work file); the forces, points and member data below are for
// tests.

// 1 with the four load-case numbers of the member's set (-1 each when its
// index entry had no group line).
int Get_Vorspannlastfaelle(int stab, int lastfaelle[VORSPANN_GRUPPEN]);
// Forces of group 1..4 at x (aus: N, Qy, Qz, T, My, Mz; set to 0 first):
// 1 found, or the member has no segment in the group; 2 no segment
// contains c; 0 also for a group outside 1..4.
int Get_Vorspannkraefte(int stab, int gruppe, int seite, double x, double aus[6]);
// Tendon points at x: their count; *punkte points to them (valid until the
// next query).
int Get_Spanngliedpunkte(int stab, int seite, double x, const Spanngliedpunkt** punkte);
// 1 with the member's count of tendon-point entries, the running index of
// its set and its length.
int Get_Vorspannstab(int stab, int* punktanzahl, int* satzindex, double* laenge);
