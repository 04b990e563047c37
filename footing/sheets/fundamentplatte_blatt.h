// The sheet "Fundamentplatte" of the footing program: geometry of the slab
// and of the column (single footing) or wall (strip footing), the slab
// concrete, covers and basic bottom reinforcement, the design sections,
// the steels and the options of the bending design and the punching check.
//
// The sheet works on copies of FundamentDaten, Stuetzendaten and
// Koecherdaten and on sheet values in cm; only the confirm button converts
// and commits them (Berechnung_Veraltet = 1).  Cancel leaves every record
// as it was, also after a preview.
#pragma once

#include "footing/model/eingabepruefung.h"
#include "footing/model/projektdaten.h"

#include <vector>

// 1 confirmed and committed, 0 cancelled.  While Hauptmenue_Folgeaktion is
// non-zero (the options sheet forced this sheet) cancel is inactive.
int Edit_Fundamentplatte();
// The sheet's memory of a program run (tab shown, place) as at the start
// (for tests).
void Reset_Fundamentplatte_Zustand();

// The sheet values (lengths cm, reinforcement cm²/m) and the switches of
// the sheet as it shows them; the bending and punching options with the
// sheet's codings (alternatives from 1).
struct Fundamentplatte_Blatt {
    // tab "Abmessungen (Beton)"
    double stuetze_x = 0, stuetze_y = 0, position_x = 0, platte_y = 0, hoehe = 0, position_y = 0, platte_x = 0;
    int form = 1;  // 1 rectangle, 2 circle
    // tab "Biegebemessung"
    double oben_x = 0, oben_y = 0, unten_x = 0, unten_y = 0;
    double as0x = 0, as0y = 0;
    int schnittlage = 1;   // 1 centre, 2 face
    int zusaetzliche = 0;  // additional sections
    std::vector<double> schnitte_x, schnitte_y;  // m
    int mindestbewehrung = 1, verteilung = 1, abhebende = 1, ueberstand = 1;
    // tab "Durchstanzen"
    int bewehrung = 1;     // 1 stirrups, 2 bent-up bars, 3 studs (never offered)
    double lasteinleitung = 2.0, winkel = 60.0;
    int laengsbewehrung = 1, schubspannung = 2;
    double erhoehung = 1.4;
    int hinweise = 1, rundschnitt = 1;
    double lw = 1.5;
    int erste_reihe = 1;
    double lw1 = 0.5, sw = 0.75;
    int beta_modus = 1;
    double beta = 2.0;
};

// The working state of an open sheet (used by the option views).
struct Fundamentplatte_Arbeit {
    Fundamentplatte_Blatt blatt;
    FundamentDaten fundament;
    Stuetzendaten stuetze;
    Koecherdaten koecher;
    int biege_bereich = -1, durchstanz_bereich = -1;   // view areas
    int durchstanz_escape = 0;
    int alt_bewehrung[3] = {0, 0, 0};                  // alternatives 301..303
    int stahl_schub = -1;                              // steel button of the shear steel
    int bild_x = 0, bild_y = 0;                        // picture of the reinforcement kind
};
extern Fundamentplatte_Arbeit fundamentplatte_arbeit;

// The sheet values from the records (as the sheet opens) and back into the
// working copies (lengths × 0.01, the slab polygon the plain rectangle of
// the slab lengths, the design sections rebuilt).
void Read_Fundamentplatte_Blatt(Fundamentplatte_Blatt* b, const FundamentDaten& f, const Stuetzendaten& s);
void Store_Fundamentplatte_Blatt(const Fundamentplatte_Blatt& b, FundamentDaten* f, Stuetzendaten* s);
void Store_Fundamentplatte();
// What the field checks test of the sheet values, with the fields the sheet
// shows active for the footing kind, strip variant, column shape and
// slab-design switch of `f`.
Plattenblatt_Pruefwerte Get_Plattenblatt_Pruefwerte(const Fundamentplatte_Blatt& b, const FundamentDaten& f);

// The preview "optische Kontrolle": the scaled system sketch of the sheet's
// values into a file of its own ("~NN.TMP"), shown in the viewer; the
// records and the document of the last calculation stay as they are.
int Show_Systemskizze_Vorschau();
// The two lists of additional design sections (x, y in m; 1 confirmed).
int Edit_Zusaetzliche_Bemessungsschnitte();
// 1 "x-Achse", 2 "y-Achse".
int Ask_Mattenrichtung();

// The option views of the tabs "Durchstanzen" and "Biegebemessung": the
// punching view first brings the load-introduction factor, the bent-bar
// angle and the row factors into their ranges (with a message each).
void Refresh_Durchstanz_Register();
void Draw_Durchstanzparameter();
void Draw_Biegeparameter();
// Only the clamps of the punching view (0 nothing changed).
int Clamp_Durchstanzparameter(Fundamentplatte_Blatt* b);
