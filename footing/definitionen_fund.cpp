#include "footing/definitionen_fund.h"

#include "definitionen/austausch.h"
#include "definitionen/def_wurzeln.h"
#include "loads/generierung.h"
#include "loads/nachweistypen.h"

#include <cstdio>

namespace {
bool eingerichtet = false;
bool katalog = false;
}  // namespace

int Init_Nachweisdatei_Fund()
{
    if (katalog) return 0;
    katalog = true;
    Set_Nachweis_Def_Dateiname("NACH0012.DEF");
    return 0;
}

int Init_Definitionen_Fund()
{
    if (eingerichtet) return 0;
    eingerichtet = true;
    DefEinstellungen& e = Get_Def_Einstellungen();
    e.flags = 11;
    std::snprintf(e.katalog, sizeof e.katalog, "%s", "NACH0012.DEF");
    e.einwirkungsModus = 0x408;
    e.nummerierung[0] = 0;
    e.nachweisModus = 128;
    e.einwirkVersion = 4;
    Set_Lastkollektiv_Grenzen(5000, 5000, 1000, 100);
    Init_Nachweisdatei_Fund();
    return 0;
}

int Add_Einwirkungen_Button_Fund(int x, int y, int code) { return Add_Einwirkungen_Button(x, y, 40, 30, 0, code); }
int Add_Nachweise_Button_Fund(int x, int y, int code) { return Add_Nachweise_Button(x, y, 40, 30, 0, code); }

int Edit_Einwirkungen_Fund_Start() { return 0; }
int Edit_Nachweise_Fund() { return 0; }
