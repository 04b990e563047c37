// Conversion of input files of the earlier DIN 4227 generation of the
// prestressed program (data versions below 40427).  Such a file holds no
// definitions and describes the member in a fixed layout per section kind;
// the definitions come from the two conversion tables of the installation
// ("4227einw.inp" and "4227nach.inp" in the program folder), the section
// outline, tendons, materials, verification settings, creep and shrinkage
// after DIN 4227, partial factors and internal forces from the old file.
//
// The old file is parsed whole before anything is taken over: a file that
// cannot be read, holds more than 50 tendon types or layers, a count or
// index that does not fit, or a number that is not finite converts nothing
// ("Datenfehler !!!" with the line and field of the refused number); the
// component then ends without writing, so the old file is never written
// over.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "frame/fehlerliste.h"
#include "kit/werkstoffauswahl.h"
#include "prestressed/bridge/brueckenquerschnitt.h"
#include "prestressed/model/spannstahl.h"

struct SpannbetonBauteil;

// Program version the old files are opened with.
inline constexpr double ALTE_EINGABE_PROGRAMMVERSION = 50518.0;
// Versions at which the old layout changed.
inline constexpr double ALT_V_TYP_MIT_DRAHT = 11217.0;     // above: the "%d%d%f" line of the old type form
inline constexpr double ALT_V_TYP_NEU = 20728.0;           // from: the three-line tendon types
inline constexpr double ALT_V_KRAEFTE_GETAUSCHT = 20815.0; // below: rows 5 and 6 of force block 1 swapped, creep stage lines short
inline constexpr double ALT_V_VERLUST_FB102 = 20817.0;     // from: the losses per stage of the DIN-Fachbericht 102 creep block
inline constexpr double ALT_V_GURTE = 30210.0;             // from: the flange blocks are stored

inline constexpr int ALT_KRAFTBLOECKE = 7;
inline constexpr int ALT_KRAFTZEILEN = 8;
// The block between the partial factors and the DIN-Fachbericht 102 creep
// block: 8 rows of 4 groups of eight doubles.
inline constexpr int ALT_GRUPPENZEILEN = 8;
inline constexpr int ALT_GRUPPENSPALTEN = 4;
inline constexpr int ALT_GRUPPENWERTE = 8;
// Flange parts of an old flange block (T-beam 2, I-beam 4).
inline constexpr int ALT_GURTWERTE = 4;

// One old tendon layer line.
struct Alte_Spanngliedlage {
    int typ = 0;                 // 1-based number of its old tendon type
    double anzahl = 0, e = 0, y = 0, h = 0, vordehnung = 0, position[2] = {};
};

// One old flange block (T-beams and I-beams): the effective-width data of
// one code (the first block DIN 1075, the second DIN-Fachbericht 102) and
// the outline of the effective section.  The four widths of each kind are
// in the old part order: T-beam left, right; I-beam top left, top right,
// bottom right, bottom left.
struct Alter_Gurtblock {
    int modus = 0;               // Mitwirkungsmodus
    int system = 0;              // Feldsystem
    double l = 0, s = 0;         // span and position along it, cm
    double beff[ALT_GURTWERTE] = {};
    double b[ALT_GURTWERTE] = {};
    std::vector<double> y, z;    // outline of the effective section
};

// One old reinforcing-steel layer (40 bytes: four doubles, two ints).
struct Alte_Bewehrungslage {
    double s = 0;       // bar spacing, cm
    double s_max = 0;   // spacing of the minimum reinforcement, cm
    double As = 0;      // steel area, cm² (the same in every variant)
    double c = 0;       // axis distance from the face, cm
    int iDs = 0;        // bar index
    int modus = 0;      // 2 area given, otherwise spacing given
};

// What the old file holds, parsed.
struct Alte_Eingabe {
    double version = 0;
    int kind = 0;                // section kind 0..3 of the module index
    int vorgabeart = 1;
    std::vector<double> y, z;    // outline
    Alter_Gurtblock gurt[2];     // T-beams and I-beams (derived from the outline below 30210)
    double werte[9] = {};        // section values (werte[0]: the height the tendon h is measured from)
    int vorspanngrad = 0, brueckentyp = 0, verbundcode = 0, normfamilie = 0;
    std::vector<Spanngliedtyp> typen;   // in the current form
    Werkstoffauswahl werkstoff{};
    std::vector<Alte_Bewehrungslage> bewehrung;  // the reinforcement layers of the kind
    std::vector<Alte_Spanngliedlage> lagen;
    double kraefte[ALT_KRAFTBLOECKE][ALT_KRAFTZEILEN][5] = {};
    int einstellungen_i[24] = {};        // the 24 fields of the first settings line (ints)
    double einstellungen_d[24] = {};     // (doubles, in the same places)
    int gruppe[2][20] = {};
    KusParameter4227 kus{};
    double gamma[6] = {};                // concrete, steel: basic, accidental, fatigue
    double gruppen[ALT_GRUPPENZEILEN][ALT_GRUPPENSPALTEN][ALT_GRUPPENWERTE] = {};
    KusParameterFB102 kus102{};
};

// The prestress loss in % of a stage the old file does not state: −100 b / a
// from the prestress force a and the force b of creep and shrinkage (0 when
// a lies within ±1e-5).
double Get_Alter_Verlust(double a, double b);

// Results besides 0 and the "Datenfehler !!!" code.
inline constexpr int ALTE_EINGABE_TABELLE_FEHLT = 1;

// The section kind of the module index: 0, 1, 2 for 0, 1, 2, 3 for 4; -1
// for index 3 (check type 35, no old format).
int Get_Alte_Querschnittsart(int modulindex);

// Parses the old file from its start for the module index: true when every
// block could be read (the record then holds it).  On false `fehlerstelle`
// (may be null) holds the line and field of the number that was missing or
// refused; it stays unknown when values read whole do not fit together (a
// material grade and its density) or a value derived from several (a
// prestress loss) is not finite.
[[nodiscard]] bool Read_Alte_Eingabe(FILE* datei, int modulindex, Alte_Eingabe* alt,
                                     Lesestelle* fehlerstelle = nullptr);

// The tendon data of the old file in the current form: entry k per layer
// k, its type a copy of the old type it names; z = height − h; names
// blank-padded and cut.
void Convert_Alte_Spannglieder(const Alte_Eingabe& alt, Spannstahldaten* d);
// The six forces of load case a (from 0) from the old force blocks: false
// for load cases beyond block 7.
bool Get_Alte_Schnittgroessen(const Alte_Eingabe& alt, int a, double kraefte[6]);

// The conversion at component start: 0 converted (also for module index 3,
// where only the definitions are taken), ALTE_EINGABE_TABELLE_FEHLT when a
// conversion table is missing (the installation message was shown), else
// the code of "Datenfehler !!!".  The tables are read from the folder given
// (none: the program folder of the current object).
[[nodiscard]] int Read_Spannbeton_Eingabe_Alt(FILE* datei, SpannbetonBauteil* b, const char* tabellenordner = nullptr);
