#include "prestressed/run/laufuebergabe.h"

namespace {

int erster_punkt = 0;
Nachweisparameterleser* leser = nullptr;
Nachweisausgabe ausgabe;

}  // namespace

void Set_Erster_Punkt_des_Blocks(int erster) { erster_punkt = erster; }
int Get_Erster_Punkt_des_Blocks() { return erster_punkt; }
int Get_Globale_Punktnummer(int index_im_block) { return index_im_block + erster_punkt; }

void Set_Nachweisparameterleser(Nachweisparameterleser* l) { leser = l; }
Nachweisparameterleser* Get_Nachweisparameterleser() { return leser; }

void Set_Nachweisausgabe(const Nachweisausgabe& a) { ausgabe = a; }
const Nachweisausgabe& Get_Nachweisausgabe() { return ausgabe; }
