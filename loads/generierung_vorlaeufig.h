// STAND-IN for the load-collective generator and its working state, which
// come with the generator itself.  Until then a generation rule yields no
// collectives: the writers of the engine section and of the description
// write a generation rule's header only, and the update after load changes
// leaves the rule's stored result as it is.
#pragma once

struct Generierungsvorschrift;
struct NachweisLastkollektiv;

// Runs the search of the rule: the number of collectives found (none).
int Generate_Lastkollektive_Vorlaeufig(const Generierungsvorschrift* g);
// The collectives of the last search (none) and their discarding.
NachweisLastkollektiv* Get_Generierte_Lastkollektive_Vorlaeufig();
void Reset_Lastkollektiv_Generierung_Vorlaeufig();
