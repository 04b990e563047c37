// Result records of the checks at one check point, held by the check
// context (checks/nachweiskontext.h) and cleared with it at the start of every
// call of the check-point driver.  Each record keeps its entries (one per
// extreme the engine hands over) in an array that it owns; the entries of
// the stress-limit, crack-width and fatigue records own further arrays, the
// fatigue record six of its own.  Free_Nachweisergebnisse releases all of
// them.
//
// The records carry the fields that the context build, the driver and the
// section-state record of check 350 read; the checks add their own values
// in the words of their entries (ergebniseintraege.h) until their records
// get typed fields of their own.
//
// Stresses in MN/m² (tension positive), reinforcement in cm².
#pragma once

#include <cstdint>

#include "prestressed/results/ergebniseintraege.h"

inline constexpr int NACHWEIS_ECKEN = 4;
inline constexpr int NACHWEIS_TEILE_MAX = 8;   // examined edges or parts: box girder 8
inline constexpr double ERGEBNIS_START_GROSS = 1.0e9;

// An entry that owns further value arrays (malloc'ed, released with it).
inline constexpr int EINTRAG_FELDER = 4;
struct Nachweiseintrag_Felder {
    Nachweiseintrag kopf;
    double* feld[EINTRAG_FELDER];
    int32_t feldlaenge[EINTRAG_FELDER];
};

// A record of plain generic entries.
struct Nachweisergebnis_Einfach {
    int32_t anzahl;
    int32_t massgebend;     // index of the governing entry
    double massgebender_wert;
    Nachweiseintrag* eintraege;
};

using Spannungsergebnis = Nachweisergebnis_Einfach;          // 321 .. 324
using Schubergebnis = Nachweisergebnis_Einfach;              // 316, 317
using Biegeergebnis_Einfach = Nachweisergebnis_Einfach;      // 301
using Hauptzugergebnis = Nachweisergebnis_Einfach;           // 380
using Biegeergebnis_Situation = Nachweisergebnis_Einfach;    // 331 .. 333
using QuerkraftTorsionErgebnis = Nachweisergebnis_Einfach;   // 336 .. 338
using Dekompressionsergebnis = Nachweisergebnis_Einfach;     // 371 .. 373
using Robustheitsergebnis = Nachweisergebnis_Einfach;        // 341

// Check 311: minimum crack reinforcement after DIN 4227-1/A1.
struct Rissergebnis {
    int32_t anzahl;
    int32_t teile;          // examined parts of the section type
    int32_t massgebend;
    double randspannung[NACHWEIS_ECKEN];  // start -1e9
    double massgebender_wert;
    double fehlend[6];      // largest missing reinforcement per part, cm²
    double weitere[6];
    double fct_eff;
    Nachweiseintrag* eintraege;
};

// Checks 351 .. 355: minimum reinforcement for crack control.
struct Mindestbewehrungsergebnis {
    int32_t anzahl;
    int32_t teile;
    int32_t massgebend;
    double eckspannung[NACHWEIS_ECKEN];   // start -1e9
    double massgebender_wert;
    Nachweiseintrag* eintraege;
};

// Checks 351 .. 355: crack widths.
struct Rissbreitenergebnis {
    int32_t anzahl;
    int32_t raender;        // examined edges of the section type
    int32_t massgebend;
    double massgebender_wert;
    Nachweiseintrag_Felder* eintraege;
};

// Checks 360 .. 364: stress limits.
struct Spannungsgrenzenergebnis {
    int32_t anzahl;
    int32_t punktart;       // 1 corner stresses, 2 cracked section
    double stahl_min;       // start +1e9
    double stahl_max;
    double ecke_min;        // start +1e9
    double ecke_max;
    double massgebender_wert;
    Nachweiseintrag_Felder* eintraege;
};

// Checks 342, 343: fatigue.
inline constexpr int ERMUEDUNG_FELDER = 6;
struct Ermuedungsergebnis {
    int32_t anzahl;
    int32_t massgebend;
    double massgebender_wert;
    double* feld[ERMUEDUNG_FELDER];
    int32_t feldlaenge[ERMUEDUNG_FELDER];
    Nachweiseintrag_Felder* eintraege;
};

// One entry of the section state of check 350.
struct Zustandseintrag {
    char bezeichnung[20];
    double eckspannung[NACHWEIS_ECKEN];
    double max_eckspannung;
    double ausnutzung;
    int32_t fest;           // -1
    int32_t komponente;
    int32_t maxflag;
    int32_t wert;           // the caller's value
};

// Section state of a point under the rare combination (check 350).  The
// fields up to `max_ausnutzung` are the 72 bytes of its work-file record.
enum Querschnittszustand_Art : int32_t {
    ZUSTAND_UNBEKANNT = 0,
    ZUSTAND_UNGERISSEN = 1,
    ZUSTAND_GERISSEN = 2,
};
struct Zustandssatz {
    int32_t zustand;        // Querschnittszustand_Art
    int32_t zugflag;        // 2 when an entry has a positive largest stress, else 1
    int32_t extremart;
    int32_t nachweis;       // check number handed in
    double fctm;
    double max_spannung;    // start -1e9
    double max_ecke[NACHWEIS_ECKEN];  // start -1e9
    double max_ausnutzung;
    int32_t anzahl;
    int32_t massgebend;
    Zustandseintrag* eintraege;
};

// The 72 bytes of the work-file record (little-endian, in field order), and
// back; the entries are not part of it.
void Pack_Zustandssatz(const Zustandssatz& z, unsigned char (&satz)[72]);
void Unpack_Zustandssatz(const unsigned char (&satz)[72], Zustandssatz* z);

// All result records of a point, in the order of the context.
struct Nachweisergebnisse {
    Spannungsergebnis spannung;
    Schubergebnis schub316;
    Schubergebnis schub317;
    Biegeergebnis_Einfach biegung301;
    Rissergebnis riss;
    Hauptzugergebnis hauptzug;
    Biegeergebnis_Situation biegung[3];         // situations 1, 2, 3
    QuerkraftTorsionErgebnis querkraft[3];      // situations 1, 2, 3
    Dekompressionsergebnis dekompression;
    Robustheitsergebnis robustheit;
    Zustandssatz zustand;
    Spannungsgrenzenergebnis spannungsgrenzen;
    Mindestbewehrungsergebnis mindestbewehrung;
    Rissbreitenergebnis rissbreiten;
    Ermuedungsergebnis ermuedung;
};

// Examined edges or parts of a section type: 2 rectangle, 4 T-beam, 6
// I-beam, 8 box girder, 2 circle, 0 any other type.
int Get_Nachweisteile(int typ);

// Every record empty, with its start values for the section type.  Nothing
// is released: the records must hold no arrays.
void Init_Nachweisergebnisse(Nachweisergebnisse* e, int typ);
// Releases every entry array (after the arrays its entries own) and the
// arrays of the fatigue record; every pointer and count becomes 0.  A second
// call does nothing.
void Free_Nachweisergebnisse(Nachweisergebnisse* e);
// Releases the arrays of one entry with arrays (nulls them).
void Free_Eintragsfelder(Nachweiseintrag_Felder* e);
