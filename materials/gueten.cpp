#include "materials/gueten.h"

const char* const Name_Frei = " frei";

const BetonGueteAlt Betongueten_Alt[ANZAHL_BETON_ALT] = {
    {" B15", 15, 10.5, 26000}, {" B25", 25, 17.5, 30000}, {" B35", 35, 23, 34000},
    {" B45", 45, 27, 37000},   {" B55", 55, 30, 39000},
};

const BetonGueteNeu Betongueten_Neu[ANZAHL_BETON_NEU] = {
    {" C12/15", " LC12/13", 12, 15, 21800, 1.6, -2, -3.5, 2, -1.8, -3.5},
    {" C16/20", " LC16/18", 16, 20, 23400, 1.9, -2, -3.5, 2, -1.9, -3.5},
    {" C20/25", " LC20/22", 20, 25, 24900, 2.2, -2, -3.5, 2, -2.1, -3.5},
    {" C25/30", " LC25/28", 25, 30, 26700, 2.6, -2, -3.5, 2, -2.2, -3.5},
    {" C30/37", " LC30/33", 30, 37, 28300, 2.9, -2, -3.5, 2, -2.3, -3.5},
    {" C35/45", " LC35/38", 35, 45, 29900, 3.2, -2, -3.5, 2, -2.4, -3.5},
    {" C40/50", " LC40/44", 40, 50, 31400, 3.5, -2, -3.5, 2, -2.5, -3.5},
    {" C45/55", " LC45/50", 45, 55, 32800, 3.8, -2, -3.5, 2, -2.55, -3.5},
    {" C50/60", " LC50/55", 50, 60, 34300, 4.1, -2, -3.5, 2, -2.6, -3.5},
    {" C55/67", " LC55/60", 55, 67, 35700, 4.2, -2.03, -3.1, 2, -2.65, -3.4},
    {" C60/75", " LC60/66", 60, 75, 37000, 4.4, -2.06, -2.7, 1.9, -2.7, -3.3},
    {" C70/85", nullptr, 70, 85, 39700, 4.6, -2.1, -2.5, 1.8, -2.8, -3.2},
    {" C80/95", nullptr, 80, 95, 42300, 4.8, -2.14, -2.4, 1.7, -2.9, -3.1},
    {" C90/105", nullptr, 90, 105, 43800, 5, -2.17, -2.3, 1.6, -2.95, -3},
    {" C100/115", nullptr, 100, 115, 45200, 5.2, -2.2, -2.2, 1.55, -3, -3},
    {" Ö-B15", nullptr, 11.3, 15, 26000, 1.6, -2, -3.5, 2, -2, -3.5},
    {" Ö-B20", nullptr, 15, 20, 27500, 1.9, -2, -3.5, 2, -2, -3.5},
    {" Ö-B25", nullptr, 18.8, 25, 29000, 2.2, -2, -3.5, 2, -2, -3.5},
    {" Ö-B30", nullptr, 22.5, 30, 30500, 2.6, -2, -3.5, 2, -2, -3.5},
    {" Ö-C30/37", nullptr, 27.8, 37, 32000, 2.9, -2, -3.5, 2, -2, -3.5},
    {" Ö-B40", nullptr, 30, 40, 32500, 3, -2, -3.5, 2, -2, -3.5},
    {" Ö-C35/45", nullptr, 33.8, 45, 34000, 3.3, -2, -3.5, 2, -2, -3.5},
    {" Ö-B50", nullptr, 37.5, 50, 35000, 3.5, -2, -3.5, 2, -2, -3.5},
    {" Ö-C45/55", nullptr, 41.3, 55, 36000, 3.8, -2, -3.5, 2, -2, -3.5},
    {" Ö-B60", nullptr, 45, 60, 37000, 4.1, -2, -3.5, 2, -2, -3.5},
};

const StahlGuete Stahlgueten_Alt[ANZAHL_STAHL_ALT] = {
    {" BSt 220/340", 220, 1.0, 5.0, 210000},
    {" BSt 420", 420, 1.0, 5.0, 210000},
    {" BSt 500", 500, 1.0, 5.0, 210000},
};

const StahlGuete Stahlgueten_Neu[ANZAHL_STAHL_NEU] = {
    {" BSt 500 (A)", 500, 1.05, 25, 200000}, {" BSt 500 (B)", 500, 1.08, 50, 200000},
    {" ComBAR GFK", 870, 1.0, 7.25, 60000},  {" Gitterträger", 420, 1.0, 25, 200000},
    {" Ö-BSt 550", 550, 1.0, 20, 200000},    {" Ö-BSt 600", 600, 1.0, 20, 200000},
};

const char* Get_Betonguete_Name(int guete) {
  if (guete < 0) return "";
  if (guete < BETON_ERSTE_NEU) return Betongueten_Alt[guete].Name;
  if (guete < BETON_FREI) return Betongueten_Neu[guete - BETON_ERSTE_NEU].Name;
  return Name_Frei;
}

const char* Get_Leichtbeton_Name(int guete) {
  if (guete >= BETON_ERSTE_NEU && guete <= BETON_LETZTE_LEICHT)
    return Betongueten_Neu[guete - BETON_ERSTE_NEU].Name_Leicht;
  return Get_Betonguete_Name(guete);
}

const char* Get_Stahlguete_Name(int guete) {
  if (guete < 0) return "";
  if (guete < ANZAHL_STAHL_ALT) return Stahlgueten_Alt[guete].Name;
  if (guete < STAHL_FREI) return Stahlgueten_Neu[guete - ANZAHL_STAHL_ALT].Name;
  return Name_Frei;
}
