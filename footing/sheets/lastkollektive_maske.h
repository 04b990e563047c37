// The load sheet "Verwaltung der Lastkollektive": the load collectives of
// the footing with their four load sets, the factors of the attached
// additional load images, and the design parameters per collective.  The
// sheet works on a copy and writes it back only on confirm.
#pragma once

#include "footing/model/fundament_lasten.h"

#include <vector>

// Element codes of the sheet.
enum LastmaskeCode : int {
    LASTMASKE_NEU = 1,
    LASTMASKE_LISTE = 2,
    LASTMASKE_NAME = 3,
    LASTMASKE_LOESCHEN = 4,
    LASTMASKE_BILDER_WAEHLEN = 8,
    LASTMASKE_BILDER_VERWALTEN = 9,
    LASTMASKE_SATZ = 10000,  // + 1..4: the tabs
    LASTMASKE_ABBRECHEN = 1000,
    LASTMASKE_BESTAETIGEN = 1002,
    LASTMASKE_HORIZONTAL = 4015,
    LASTMASKE_AUFFRISCHEN = 4020,  // switches, factors and lists: the derived values are shown again
};

// 1 confirmed (the collectives of fundamentlasten replaced, the input marked
// changed), 0 cancelled (nothing changed but what the image management
// committed).
int Edit_Lastkollektive();
