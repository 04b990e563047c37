// Stand-ins for the soil checks and the structural design of the footing
// (stability, bending, punching, unreinforced slab, socket) and for the
// input sheets that later steps of the footing program bring.  Each check
// stand-in writes one note into the notes list of the document (the check
// is not carried out) and answers 0; the sheets change nothing.
#pragma once

#include <cstdio>

int Calc_Durchstanznachweis_Fundament_Vorlaeufig(int n_kollektive);
int Calc_Koecher_Glatt_Vorlaeufig();
int Calc_Koecher_Vertikalbewehrung_Vorlaeufig();
int Calc_Blockfundament_Stabwerk_Vorlaeufig(int block);
int Calc_Koecher_Stuetzenzugkraefte_Vorlaeufig(int block);

// Sheets of the main menu: nothing is edited yet (0 = nothing changed).
int Edit_Fundamentplatte_Vorlaeufig();
int Edit_Koecher_Vorlaeufig();
int Edit_Boden_und_Eigenlast_Vorlaeufig();
// Soil checks still to come: the allowable soil pressure of the standard
// cases, bearing capacity, sliding and settlement (a note each, answer 0).
int Check_Zulaessige_Bodenpressung_Vorlaeufig(FILE* stream, int kippen_erfuellt);
int Calc_Grundbruchnachweis_Vorlaeufig(FILE* stream);
int Calc_Gleitnachweis_Vorlaeufig(FILE* stream);
int Calc_Setzungsnachweis_Vorlaeufig(FILE* stream);
