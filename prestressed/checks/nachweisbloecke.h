// The check blocks of the check-point driver that run the real checks: the
// call of a check on one active entry of the point's result set and what
// it writes into the entry's result vector and flag bits.  The table of
// the checks (nachweistabelle.h) names the block of each check number.
// The typed result records of these checks live in a Nachweisbloecke for
// one driver call (cleared at its start, released at its end).
//
// Run_Nachweisblock answers false for a check number without a block in
// the table; the driver then takes its stand-in.  A check that finds nothing
// to record (its result record still without entries after the call) sets
// `satz_leer`: the driver ends the pass at that entry.  Checks with a
// failure answer of their own (shear and torsion 336..338, fatigue 342 and
// 343, the "no cracked state" of the crack width and the stress limits)
// never stop the pass.
#pragma once

#include <cstdint>

#include "prestressed/checks/biegebruch.h"
#include "prestressed/checks/dekompression.h"
#include "prestressed/checks/ermuedung.h"
#include "prestressed/checks/hauptspannungen_4227.h"
#include "prestressed/checks/hauptzugspannungen.h"
#include "prestressed/checks/spannungsnachweis_4227.h"
#include "prestressed/checks/mindestbewehrung_rissbreite.h"
#include "prestressed/checks/rissbreite.h"
#include "prestressed/checks/rissmindestbewehrung.h"
#include "prestressed/checks/robustheit.h"
#include "prestressed/checks/spannungsberechnung.h"
#include "prestressed/checks/nachweiskontext.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/checks/nachweistabelle.h"
#include "prestressed/checks/querkraft_torsion_punkt.h"
#include "prestressed/run/nachweisplugin.h"

struct Nachweisbloecke {
    Dekompressionsdaten dekompression{};
    Ermuedungsdaten ermuedung;
    Schubbruchdaten schub316, schub317;
    Hauptzugdaten hauptzug;
    Spannungsnachweis_4227 spannung4227;
    Mindestbewehrungsdaten mindestbewehrung{};
    Rissbreitenpunkt rissbreite;
    Spannungsgrenzendaten spannungsgrenzen{};
    Robustheitsrechnung robustheit{};
    Mindestbewehrungsdaten riss311{};
    Biegepunkt biegung;
    Querkraft_Torsion_Punktergebnis querkraft;
    bool satz_leer = false;  // the last block call left its record empty: the pass ends
    Nachweisbloecke() = default;
    Nachweisbloecke(const Nachweisbloecke&) = delete;
    Nachweisbloecke& operator=(const Nachweisbloecke&) = delete;
    ~Nachweisbloecke();
};

// What a block needs besides the context and the entry.
struct Nachweisblock_Aufruf {
    int nachweisnummer;
    int s0, s1;          // selection values 0 and 1 of the check definition
    int punktnummer;     // global point number
    const Nachweispunktsatz* punktsatz;
    int ergebnisanzahl;  // doubles of the entry's result vector
    double winkel;       // section angle of the point, rad
    double x = 0.0;      // relative position of the point in its segment
};

// Runs the block of the check number's row on the entry; false when the
// row has none (or for a null argument).
bool Run_Nachweisblock(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e, Nachweisbloecke* b);

// The first pass of the checks with one in the table (311, 342, 343, 360)
// when its switch holds: the section state of the point from the corner
// stresses of the entry (as check 350 finds it), which their second pass
// reads.  Nothing for other checks or entries.
void Run_Nachweisvorlauf(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e);

// The blocks the rows of the table name, each for the checks given; called
// through Run_Nachweisblock (which checks the arguments), they take the
// check's record of `b` and set `satz_leer` when it stays without entries.
bool Run_Nachweisblock_Biegung(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                               Nachweisbloecke* b);  // 301, 331..333
bool Run_Nachweisblock_Mindestbewehrung_4227(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                             Nachweisbloecke* b);  // 311, second pass
bool Run_Nachweisblock_Schub_4227(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                  Nachweisbloecke* b);  // 316, 317
bool Run_Nachweisblock_Spannungen_4227(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                       Nachweisbloecke* b);  // 321..324
bool Run_Nachweisblock_Querkraft_Torsion(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                         Nachweisbloecke* b);  // 336..338
bool Run_Nachweisblock_Robustheit(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                  Nachweisbloecke* b);  // 341
bool Run_Nachweisblock_Ermuedung(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                 Nachweisbloecke* b);  // 342, 343, second pass
bool Run_Nachweisblock_Randspannungen(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                      Nachweisbloecke* b);  // 350
bool Run_Nachweisblock_Rissbreite(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                  Nachweisbloecke* b);  // 351..353, 355
bool Run_Nachweisblock_Spannungsgrenzen(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                        Nachweisbloecke* b);  // 360 (second pass), 361, 362, 364
bool Run_Nachweisblock_Dekompression(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                     Nachweisbloecke* b);  // 371..373
bool Run_Nachweisblock_Hauptzug(const Nachweisblock_Aufruf& a, Nachweiskontext* k, Vektoreintrag* e,
                                Nachweisbloecke* b);  // 380
