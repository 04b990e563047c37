// The head row that the load sheet and the image management share: the
// button for a new entry, the number list, the name field and the delete
// button (codes 1 to 4 in both sheets).
#pragma once

struct Lastlistenkopf {
    int neu, liste, name, loeschen;
};

inline constexpr int LISTENKOPF_NEU = 1;
inline constexpr int LISTENKOPF_LISTE = 2;
inline constexpr int LISTENKOPF_NAME = 3;
inline constexpr int LISTENKOPF_LOESCHEN = 4;

// At (x, y) of the current sheet: the list binds *aktuell (at most
// kapazitaet entries), the name field the buffer (scrolling, laenge
// characters).
Lastlistenkopf Add_Lastlistenkopf(int x, int y, int kapazitaet, int* aktuell, char* name, int laenge);

// The number list refilled with "%2d" for 1..anzahl.
void Fill_Nummernliste(int liste, int anzahl);
