#include "footing/systemskizze_vorlaeufig.h"

#include "footing/oli_tablle.h"
#include "footing/projektdaten.h"

#include <algorithm>

double Skizzenmassstab_Faktor = 2.0;

void Calc_Systemskizze_Massstab_Vorlaeufig()
{
    const double groesste = std::max(fundamentdaten.lx, fundamentdaten.ly);
    Skizzenmassstab_Faktor = groesste <= 4.0 ? 4.0 : 2.0;
}

int Print_Systemblatt_Vorlaeufig(FILE* stream)
{
    if (!stream) return 0;
    Calc_Systemskizze_Massstab_Vorlaeufig();
    Print_Textzeile(stream, "Fundamentplatte %.2f m x %.2f m, Dicke %.2f m", fundamentdaten.lx, fundamentdaten.ly,
                    fundamentdaten.dicke);
    return 0;
}
