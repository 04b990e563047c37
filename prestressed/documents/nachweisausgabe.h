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

// Writes the table of the check number's row in the table of the checks
// (prestressed/checks/nachweistabelle.h); false for a number whose row has
// none, or without a row: nothing is written.
bool Print_Nachweisergebnis(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                            const Nachweisausgabe_Angaben& angaben = {});

// The result tables the rows name, each for the checks given, from the
// records of the check blocks and the context.
// 301, 331..333: bending ultimate
void Print_Nachweisergebnis_Biegung(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                    const Nachweisausgabe_Angaben& angaben);
// 311: minimum crack reinforcement after DIN 4227-1/A1
void Print_Nachweisergebnis_Mindestbewehrung_4227(std::FILE* o, int nachweis, int art, Nachweisbloecke& b,
                                                  Nachweiskontext& k, const Nachweisausgabe_Angaben& angaben);
// 316: principal stresses in service after DIN 4227
void Print_Nachweisergebnis_Hauptzug_Gebrauch_4227(std::FILE* o, int nachweis, int art, Nachweisbloecke& b,
                                                   Nachweiskontext& k, const Nachweisausgabe_Angaben& angaben);
// 317: principal stresses at ultimate after DIN 4227
void Print_Nachweisergebnis_Schub_Bruch_4227(std::FILE* o, int nachweis, int art, Nachweisbloecke& b,
                                             Nachweiskontext& k, const Nachweisausgabe_Angaben& angaben);
// 321..324: concrete stresses after DIN 4227
void Print_Nachweisergebnis_Spannungen_4227(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                            const Nachweisausgabe_Angaben& angaben);
// 336..338: shear and torsion
void Print_Nachweisergebnis_Querkraft_Torsion(std::FILE* o, int nachweis, int art, Nachweisbloecke& b,
                                              Nachweiskontext& k, const Nachweisausgabe_Angaben& angaben);
// 341: robustness
void Print_Nachweisergebnis_Robustheit(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                       const Nachweisausgabe_Angaben& angaben);
// 342: fatigue, level 1
void Print_Nachweisergebnis_Ermuedung_Stufe1(std::FILE* o, int nachweis, int art, Nachweisbloecke& b,
                                             Nachweiskontext& k, const Nachweisausgabe_Angaben& angaben);
// 343: fatigue, level 2
void Print_Nachweisergebnis_Ermuedung_Stufe2(std::FILE* o, int nachweis, int art, Nachweisbloecke& b,
                                             Nachweiskontext& k, const Nachweisausgabe_Angaben& angaben);
// 350: the section state of the context
void Print_Nachweisergebnis_Randspannungen(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                           const Nachweisausgabe_Angaben& angaben);
// 351..355: minimum reinforcement, then the crack width
void Print_Nachweisergebnis_Rissbreite(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                       const Nachweisausgabe_Angaben& angaben);
// 360..362: stress limits
void Print_Nachweisergebnis_Spannungsgrenzen(std::FILE* o, int nachweis, int art, Nachweisbloecke& b,
                                             Nachweiskontext& k, const Nachweisausgabe_Angaben& angaben);
// 364: prestressing-steel stresses
void Print_Nachweisergebnis_Spannstahl(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                       const Nachweisausgabe_Angaben& angaben);
// 371..373: decompression
void Print_Nachweisergebnis_Dekompression(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                          const Nachweisausgabe_Angaben& angaben);
// 380: principal tensile stresses
void Print_Nachweisergebnis_Hauptzug(std::FILE* o, int nachweis, int art, Nachweisbloecke& b, Nachweiskontext& k,
                                     const Nachweisausgabe_Angaben& angaben);

// The stress-limit record of the checks as the edge-stress table reads it
// (the entry array is the caller's, one per record entry).
Randspannungsergebnis Get_Randspannungsergebnis(const Spannungsgrenzendaten& d, Randspannungseintrag* eintraege);
// The same for the robustness record.
Robustheitsdaten Get_Robustheitsdaten(const Robustheitsrechnung& r, Robustheitseintrag* eintraege);
