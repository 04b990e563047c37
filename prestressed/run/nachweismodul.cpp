#include "prestressed/run/nachweismodul.h"

#include <cstdio>

#include "definitionen/austausch.h"
#include "definitionen/def_wurzeln.h"
#include "prestressed/frame/spannbeton_bauteil.h"
#include "prestressed/frame/spannbeton_vorlaeufig.h"

void Init_Nachweismodul(int /*index*/)
{
    DefEinstellungen& e = Get_Def_Einstellungen();
    e = Get_Def_Einstellungen_Spann();
    std::snprintf(e.katalog, sizeof e.katalog, "%s", NACHWEISKATALOG_SPANN);
}

int Filter_Nachweisnummer_Werte(int n, int F, int U, int S)
{
    if (n == 999 || (n >= 390 && n <= 399)) return 1;
    if (F == 0 && n >= 300 && n <= 329) return 1;
    if (F != 1 || n < 330 || n >= 390) return 0;
    int r = 1;
    if (n >= 351 && n <= 355)
        r = n == 350 + U ? 1 : 0;
    else if (n >= 371 && n <= 373)
        r = n == 370 + U ? 1 : 0;
    if (n == 353 && U == 4) r = 1;
    if (S == 0 && ((n >= 371 && n <= 373) || n == 341 || n == 364 || n == 380)) r = 0;
    return r;
}

int Filter_Nachweisnummer(int n)
{
    const Spannbeton_Spiegel& s = Get_Spannbeton_Spiegel();
    return Filter_Nachweisnummer_Werte(n, s.normfamilie, s.anforderungsklasse, s.spannglied_typen);
}

void Edit_Einwirkungen_Menue()
{
    (void)Edit_Einwirkungen(-1, -1, nullptr, nullptr, nullptr, nullptr);
}

void Edit_Nachweise_Menue() { Edit_Nachweise_Vorlaeufig(); }
