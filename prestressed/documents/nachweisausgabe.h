// The result table of one check at one check point from the records the
// check blocks of the driver filled (prestressed/checks/nachweisbloecke.h):
// the driver calls it where it holds those records and prints its stand-in
// for the checks whose row has no table.
#pragma once

#include <cstdio>

#include "prestressed/checks/nachweisbloecke.h"
#include "prestressed/checks/nachweistabelle.h"

// What the tables need beyond the records.
struct Nachweisausgabe_Angaben {
    double kc_vorgegeben = -1.0;  // the point's given k_c (checks 351..355), -1.0 none
    double alter_bau = 0.0;       // age of the construction stage, days (check 360)
    bool rissbreite = true;       // the crack-width table of 351..355 is asked for
    int robustheit_raender = 0;   // edge selector of check 341: 0 top and bottom, 2 all four
    int vorspanngrad = 0;         // degree of prestressing of the point (1 full), checks 321..324
    int betonklasse_4227 = 0;     // the point's DIN 1045 (7.88) grade index the checks 321..324 took (1 B 25 .. 4 B 55)
};

// Writes the result table that the check number's row in the table of the
// checks names (prestressed/checks/nachweistabelle.h); false for a number
// whose row has none, or without a row: nothing is written.
bool Print_Nachweisergebnis(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                            const Nachweisausgabe_Angaben& angaben = {});

// The routine that prints a kind of result table; null for KEINE.
using Nachweisdruck_Funktion = void (*)(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                        const Nachweisausgabe_Angaben& angaben);
Nachweisdruck_Funktion Get_Nachweisdruck(Nachweisdruck druck);

// The stress-limit record of the checks as the edge-stress table reads it
// (the entry array is the caller's, one per record entry).
Randspannungsergebnis Get_Randspannungsergebnis(const Spannungsgrenzendaten& d, Randspannungseintrag* eintraege);
// The same for the robustness record.
Robustheitsdaten Get_Robustheitsdaten(const Robustheitsrechnung& r, Robustheitseintrag* eintraege);
