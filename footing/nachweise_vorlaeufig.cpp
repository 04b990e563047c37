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

}  // namespace

int Calc_Durchstanznachweis_Fundament_Vorlaeufig(int) { return Nicht_Gefuehrt("Durchstanznachweis"); }

