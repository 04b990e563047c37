// Checks of the footing input sheets before they commit anything: the
// number fields of the slab sheet (lengths in cm) and of the soil and dead
// load sheet (m, kN/m³), and the rows of the soil layer table.
//
// The field checks run silently before every wait of their sheet (they
// only colour the failed fields red) and with messages on confirm or
// preview (each failure reported with Print_Hinweis, the first failed
// field opened for editing).  Nothing here changes a value.  Every
// comparison is made on the value rounded to 2 decimals.
//
// Beyond the negative values, a zero slab length, slab height or column
// size is refused too: the scale of the sketch, the soil profile, the soil
// checks and the punching depth divide by these sizes.  A negative
// wall-end distance of a strip footing (the wall would begin outside the
// slab) is refused as well.
#pragma once

#include "footing/model/projektdaten.h"

#include <string>
#include <vector>

// Sheet values of the slab sheet (cm) and what the sheet shows active.
struct Plattenblatt_Pruefwerte {
    int einzelfundament = 1;   // 0 strip footing
    int kreis = 0;             // circular column (c_x is the diameter)
    int stuetze_x_aktiv = 1;   // field "column x" active (single footing, or a strip's wall gap)
    int stuetze_y_aktiv = 1;   // rectangular column, or the wall thickness of a strip
    int biegung_aktiv = 1;     // tab "Biegebemessung" active
    int wandende_aktiv = 0;    // strip footing with wall end: px is the wall-end distance
    double cx = 0, cy = 0, px = 0, py = 0, lx = 0, ly = 0, h = 0;
    double oben_x = 0, oben_y = 0, unten_x = 0, unten_y = 0;
};

// The field elements showing them (0 = no element: not coloured).
struct Plattenblatt_Pruefelemente {
    int cx = 0, cy = 0, px = 0, py = 0, lx = 0, ly = 0, h = 0;
    int oben_x = 0, oben_y = 0, unten_x = 0, unten_y = 0;
};

// -> the element of the first failed field, 0 when every test passes (or
// -1 when a test failed on a field without element).  `fehler` (optional)
// receives the failed elements in test order.
int Check_Fundamentplatte(const Plattenblatt_Pruefwerte& w, const Plattenblatt_Pruefelemente& e,
                          int mit_meldungen, std::vector<int>* fehler = nullptr);

struct Bodenblatt_Pruefwerte {
    double gamma = 0, gamma_auftrieb = 0, einbindetiefe = 0, grundwasser = 0;
    int auftrieb_aktiv = 0;    // field "Wichte für Auftriebsicherheit" active
};
struct Bodenblatt_Pruefelemente {
    int gamma = 0, gamma_auftrieb = 0, einbindetiefe = 0, grundwasser = 0;
};
int Check_Boden_und_Eigenlast(const Bodenblatt_Pruefwerte& w, const Bodenblatt_Pruefelemente& e,
                              int mit_meldungen, std::vector<int>* fehler = nullptr);

// One row of the soil layer table as the table holds it.
struct Bodenschicht_Zeile {
    std::string name;
    double dicke = 0, gamma = 0, gamma_auftrieb = 0, phi = 0, kohaesion = 0, Es = 0;
};

// The row checks on confirm of the layer table.  -> 0 every row passes and
// `neu` holds the new layer list (zero-thickness rows other than the last
// dropped with their message, names trimmed and cut to 29 characters,
// thicknesses as absolute values); otherwise the number of the first
// refused row (1-based; for an empty table 1) and `neu` is left as it was.
int Check_Bodenschichten(const std::vector<Bodenschicht_Zeile>& zeilen, std::vector<Bodenschicht>* neu);
