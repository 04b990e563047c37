/*
 * Places the shared head row at fixed offsets from x and y and writes the numbers of its list. The
 * list is not filled here: the sheet calls Fill_Nummernliste after building the row and whenever
 * the number of entries changes.
 */
#include "footing/sheets/lastlistenkopf.h"

#include "frame/orvi.h"

#include <cstdio>

Lastlistenkopf Add_Lastlistenkopf(int x, int y, int kapazitaet, int* aktuell, char* name, int laenge)
{
    Lastlistenkopf k{};
    k.neu = Add_Single_Button_to_PS_(x, y, 1, LISTENKOPF_NEU, "neues Lastbild\nerzeugen", nullptr);
    Draw_Funny_Text_to_PS_(x + 130, y + 12, "Nr.", 0x1000, 0);
    k.liste = Add_Stringlist_to_PS_(x + 160, y, 1, LISTENKOPF_LISTE, 3, 10, kapazitaet, aktuell);
    k.name = Add_Text_to_PS_(x + 210, y, 40, 1, LISTENKOPF_NAME, name);
    Set_Text_Button_to_ScrollMode_(k.name, laenge);
    k.loeschen = Add_Single_Button_to_PS_(x + 560, y, 1, LISTENKOPF_LOESCHEN, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS_(k.loeschen, "aktuelles Lastbild\nlöschen");
    return k;
}

void Fill_Nummernliste(int liste, int anzahl)
{
    // Emptied from entry 0 first, or a refill after a deletion would append to the old numbers.
    Truncate_Stringlist_of_PS_(liste, 0);
    for (int i = 0; i < anzahl; ++i) {
        char t[12];
        std::snprintf(t, sizeof t, "%2d", i + 1);
        Fill_Stringlist_of_PS_(liste, _BLACK_CI, t);
    }
}
