// The prestressed program's side of the check engine's hooks: the check
// group of a verification and its description, the components and their
// names, the rotation of the load values into the axes of the section, the
// per-point callbacks of the result windows, and the decoded options of a
// detail point that steer the output.
#pragma once

#include "kit/werteliste.h"
#include "prestressed/run/nachweisplugin.h"
#include "prestressed/run/superposition.h"

#include <cstdint>

struct DefNachweis;
struct Ergebnispunktsatz;

// ---- group descriptions -------------------------------------------------------------
// Two defaults (ordinary verifications; verification 999) and the 14 check
// groups, each a copy of the second bound to its plug-in record.
inline constexpr int GRUPPE_GEWOEHNLICH = NACHWEISPLUGIN_SLOTS;
inline constexpr int GRUPPE_999 = NACHWEISPLUGIN_SLOTS + 1;
inline constexpr int GRUPPENBESCHREIBUNGEN = NACHWEISPLUGIN_SLOTS + 2;

// Builds the descriptions from the result points (element count, sorted
// element numbers) with the two component descriptions and the output
// hooks of the pass; `ausgabe` stands in the plug-in slot of the defaults.
void Build_Nachweisgruppen(const Ergebnispunktsatz& punkte, Komponentenbeschreibung* gewoehnlich,
                           Komponentenbeschreibung* nur_lastfaelle, Ausgabehaken* haken, NachweisPlugin* ausgabe);
// The block window: points and their element map, into every description.
void Set_Nachweisgruppen_Fenster(int punkte, const int32_t* punkt_element);
// 999: verification 999; 301..399: the check group; any other number: ordinary.
const Nachweisgruppenbeschreibung* Get_Nachweisgruppenbeschreibung(int nachweisnummer, int n = 0);
// The description in slot `index` of the table (for tests).
Nachweisgruppenbeschreibung* Get_Nachweisgruppe_Slot(int index);

// ---- components -----------------------------------------------------------------------
// u_l, u_m, u_n, v_l, v_m, v_n, N, Q_y, Q_z, T, M_y, M_z and the four corner
// stresses as texts of the output document; none outside 0..15.
const char* Get_Komponentenname(int index);
// Print width, negative = left-aligned (-6; N and T -2); 0 outside.
int Get_Komponentenbreite(int index);
// The 16 names as a list (for the origin labels).
const char* const* Get_Komponentennamen();

// ---- per-point callbacks -------------------------------------------------------------------
// Rotates components 1, 2 and 4, 5 of the point's values by the section
// angle of its check definition (byte 356 of the record, radians); an angle
// of exactly 0 leaves them.  reverse turns the other way.
void Rotate_Schnittgroessen(int punkt, double* werte, int rueckwaerts);
// The same for a given angle (radians).
void Rotate_Werte(float winkel, double* werte, int rueckwaerts);
int Prepare_Punkt_Lastfall(int entitaet, int punkt, double* werte);
int Rotate_Punkt_Lastkollektiv(int entitaet, int punkt, double* werte);

// The check-number filter of the module on the verification's check number.
int Filter_Nachweis_Lauf(const DefNachweis* v, void* daten);
// Start of a verification of the run: for check numbers 301..399 the first
// two parameter doubles become 1.0; then the default start hook.
int Begin_Nachweis_Lauf(Werteliste* w, const DefNachweis* v, void* daten, int index);
// The folder classification during the superposition: art 1000 by the
// checks' filter, art 30 alternative, else additive.
int Klassifiziere_Ordner_Lauf(const DefLastfallordner* ordner, void* kontext);

// ---- decoded options of a detail point (block-relative point) --------------------------------
struct Ausgabeflags {
    int32_t nummer = -1;
    int32_t flags = 0;     // 1 option 10, +2 option 11, +4 option 12; 0 without option 10
    int32_t extra = 0;     // bit 1: option 17 (factorisation table)
    int32_t art = 0;       // output kind, option 13
};
const Ausgabeflags* Get_Detailpunkt_Ausgabeflags(int punkt);
int Get_Detailpunkt_Ausgabeart(int punkt);
// The flags, 0 in the quiet pass.
int Get_Detailpunkt_Ausgabeschalter(int punkt);

inline constexpr int LAYOUT_VERFORMUNGEN = 1;
inline constexpr int LAYOUT_KRAEFTE = 2;
inline constexpr int LAYOUT_HERKUNFT = 4;
struct Zeilenlayout {
    int32_t nummer = -1;
    int32_t flags = 0;
    int32_t layoutflag = 0;  // option 16
    int32_t zeilenart = 0;   // option 9
    int32_t linke_spalte = 9;
    int32_t zeilenbreite = 9;
    int32_t label_spalte = 0;
    int32_t label_fortsetzung = 0;
};
const Zeilenlayout* Get_Detailpunkt_Layout(int punkt);

struct Lastfalltabelle_Flags {
    int32_t flags = 0;    // 1 deformations, 2 forces, 4 names; 0 without option 1
    int32_t zweite = 0;   // option 15: the checks' own table as well
};
Lastfalltabelle_Flags Get_Detailpunkt_Lastfalltabelle(int punkt);
int Get_Detailpunkt_Querschnitt(int punkt);
int Get_Detailpunkt_Zusammenfassung(int punkt);
