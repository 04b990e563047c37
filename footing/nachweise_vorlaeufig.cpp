#include "footing/nachweise_vorlaeufig.h"

#include "footing/meldungslisten.h"
#include "footing/projektdaten.h"
#include "frame/orvi.h"

#include <algorithm>

namespace {

int Nicht_Gefuehrt(const char* was)
{
    char text[MELDUNGSTEXT_GROESSE];
    std::snprintf(text, sizeof text, "%s: in dieser Programmversion noch nicht geführt", was);
    Add_Meldung(MELDUNGEN_ANMERKUNGEN, text);
    return 0;
}

int Noch_Keine_Eingabe(const char* blatt)
{
    PrintMessage_("%s: Eingabe in dieser Programmversion noch nicht möglich", blatt);
    return 0;
}

}  // namespace

int Calc_Durchstanznachweis_Fundament_Vorlaeufig(int) { return Nicht_Gefuehrt("Durchstanznachweis"); }
int Calc_Koecher_Glatt_Vorlaeufig() { return Nicht_Gefuehrt("Köcherbemessung (glatt)"); }
int Calc_Koecher_Vertikalbewehrung_Vorlaeufig() { return Nicht_Gefuehrt("Vertikalbewehrung des Köchers"); }
int Calc_Blockfundament_Stabwerk_Vorlaeufig(int) { return Nicht_Gefuehrt("Stabwerkmodell des Köchers"); }
int Calc_Koecher_Stuetzenzugkraefte_Vorlaeufig(int) { return 0; }

int Edit_Fundamentplatte_Vorlaeufig() { return Noch_Keine_Eingabe("Fundamentplatte"); }
int Edit_Koecher_Vorlaeufig() { return Noch_Keine_Eingabe("Köcher"); }
int Edit_Boden_und_Eigenlast_Vorlaeufig() { return Noch_Keine_Eingabe("Boden und Eigenlast"); }
int Check_Zulaessige_Bodenpressung_Vorlaeufig(FILE*, int) { return Nicht_Gefuehrt("Nachweis der zulässigen Bodenpressung"); }
int Calc_Grundbruchnachweis_Vorlaeufig(FILE*) { return Nicht_Gefuehrt("Grundbruchnachweis"); }
int Calc_Gleitnachweis_Vorlaeufig(FILE*) { return Nicht_Gefuehrt("Gleitsicherheitsnachweis"); }
int Calc_Setzungsnachweis_Vorlaeufig(FILE*) { return Nicht_Gefuehrt("Setzungsnachweis"); }
