// The sheet "Boden und Eigenlast" of the footing program: unit weights of
// the slab, embedment depth, groundwater level and the soil parameters of
// the soil checks (the standard-case method with the allowable pressure of
// the DIN 1054 tables or a soil report, or the direct method with bearing
// capacity, sliding and settlement), and the sheet "Bodenschichten" of the
// soil layers.
//
// The sheets work on copies (angles in degrees, the earth-pressure share in
// percent); only the confirm button commits them to Bodendaten and sets
// Berechnung_Veraltet.  Cancel discards everything, the layer edits too.
#pragma once

#include "footing/model/projektdaten.h"

#include <vector>

// 1 confirmed and committed, 0 cancelled.
int Edit_Boden_und_Eigenlast();

// The sheet values as the sheet shows them.
struct Boden_Blatt {
    Bodendaten boden;            // the copy (the layers are the working layers)
    double stuetzanteil = 50.0;  // percent
    double verdrehung_x = 0.5, verdrehung_y = 0.5;  // degrees
    int erdwiderstand_modus = 1;  // 1 compute, 2 as earth pressure at rest, 3 given
    double kpgh = 0.0;
    int grenztiefe_modus = 1;     // 1 determine, 2 given
    double zgr = 0.0;
};

void Read_Boden_Blatt(Boden_Blatt* b, const Bodendaten& d);
// The sheet values back into a record (share × 0.01, degrees to radians,
// the codings of the passive coefficient and of the limiting depth).
void Store_Boden_Blatt(const Boden_Blatt& b, Bodendaten* d);

// The clamps of the soil parameter view (share 0..50 %, rotations 0..90°),
// each with its message; 0 when nothing changed.
int Clamp_Bodenparameter(Boden_Blatt* b);

// The layer table: 1 confirmed (the rows passed the row checks and replace
// `schichten`), 0 cancelled.  The table holds at most as many rows as the
// project file keeps (BODENSCHICHTEN_MAX).
int Edit_Bodenschichten(std::vector<Bodenschicht>* schichten, double grundwasser, double einbindetiefe);
