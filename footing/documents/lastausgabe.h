// The loads in the footing document: the additional load images with their
// loads, the names of the load collectives with the load-direction sketch,
// the design values of the reinforced-concrete design (load set 1 with
// column position and design situation) and of the stability checks (sets
// 4, 3 and 2 with the load-case class after DIN 1054 (11.76)), and the
// factors of the images per set.  The values are printed as stored.
#pragma once

#include <cstdio>

// The document stream the load writers print into (the calculation driver
// sets it; none writes nothing).
void Set_Lastausgabe_Stream(FILE* stream);

int Print_Lastkollektive();
int Print_Bemessungswerte_Stahlbeton();
int Print_Bemessungswerte_Standsicherheit(int ebene);
// satz 0..3.
int Print_Zusatzlastbild_Faktoren(int satz);

// The symbol explanation of a load table, also where the symbol is longer
// than the symbol list takes (then it is printed as a comment line).
void Add_Lastsymbol(FILE* stream, const char* symbol, const char* erklaerung);
