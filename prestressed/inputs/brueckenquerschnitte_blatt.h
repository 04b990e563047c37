// The sheet "BRÜCKENBAUQUERSCHNITTE": the sections of one type of the
// position's library, listed and edited on tabbed pages (geometry,
// effective widths after DIN 1075 and DIN FB 102, reinforcing steel,
// section values with creep and shrinkage).  Everything is edited on a
// working copy; the library is replaced only when the sheet is confirmed
// and the current section has no faults.
#pragma once

#include "prestressed/bridge/brueckenquerschnitt.h"

// Results of the sheet.
enum Querschnittsblatt_Ergebnis : int {
    QBLATT_ABBRUCH = 0,         // cancelled, or the working copy could not be built
    QBLATT_BESTAETIGT = 1,      // the library holds the working copy
    QBLATT_KEIN_SPEICHER = 3,   // out of memory while open: nothing committed
};

// type 0..4 (check types 31..35); the row of the active section with the
// preselected id is selected; the record at start_index is loaded first
// when it has the type.  normwahl: 0 DIN 4227 / DIN 1075, 1 DIN-Fachbericht
// 102.  betonguete: the concrete grade handed to the creep sheet after
// DIN FB 102 in application 53.
int Edit_Brueckenbauquerschnitte(int typ, int vorgewaehlte_id, int start_index, int normwahl, int betonguete);

// The hit rectangles (x1, y1, x2, y2, screen pixels) of the layers on the
// reinforcing-steel page picture of the type, drawn into the screen
// rectangle (x0, y0)-(x1, y1): row i is the area of code 400 + i.  The
// pictures show the default section of the type; each area lies over its
// layer's line.  The circular ring has five areas: 400..403 over its outer
// layer (top, right, bottom, left), 404 inside over the inner layer.
// Returns the number of rows filled (0 for an unknown type or out of
// memory).
int Lagenbereiche_im_Bild(int typ, int x0, int y0, int x1, int y1, int r[36][4]);

