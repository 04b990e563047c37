/*
 * Derives the drawing scale from the plan size and writes the system page; the page routine
 * refreshes the shared scale first, the sketch routine alone leaves it as it was.
 */
#include "footing/systemskizze_vorlaeufig.h"

#include "footing/oli_tablle.h"
#include "footing/projektdaten.h"
#include "footing/werkstoffe_fund.h"

#include <algorithm>

double Skizzenmassstab_Faktor = 2.0;

void Calc_Systemskizze_Massstab_Vorlaeufig()
{
    const double groesste = std::max(fundamentdaten.lx, fundamentdaten.ly);
    // Exactly 4.0 m still gets 4.0 (16 cm on paper); 3 m x 5 m gets 2.0 (10 cm).
    Skizzenmassstab_Faktor = groesste <= 4.0 ? 4.0 : 2.0;
}

int Draw_Systemskizze_Vorlaeufig(FILE* stream)
{
    if (!stream) return 0;
    Print_Textzeile(stream, "Fundamentplatte %.2f m x %.2f m, Dicke %.2f m", fundamentdaten.lx, fundamentdaten.ly,
                    fundamentdaten.dicke);
    return 0;
}

int Print_Systemblatt_Vorlaeufig(FILE* stream)
{
    // Without a stream the scale also keeps its former value.
    if (!stream) return 0;
    Calc_Systemskizze_Massstab_Vorlaeufig();
    (void)Draw_Systemskizze_Vorlaeufig(stream);
    // The material tables of the system page.
    const bool stahlbeton = fundamentdaten.biegebemessung || fundamentdaten.durchstanzen;
    // With both design switches off, the socket's table is dropped too.
    if (stahlbeton) {
        Print_Werkstoffe(stream, &fundamentdaten.werkstoff, fundamentdaten.neue_norm, "Fundament");
        if (koecherdaten.art != KOECHER_KEINER)
            Print_Werkstoffe(stream, &koecherdaten.werkstoff, fundamentdaten.neue_norm, "Stütze");
    }
    return 0;
}
