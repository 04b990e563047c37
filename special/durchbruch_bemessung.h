// Design of a beam web opening as a frame of two chords: the forces in the
// middle of the opening are split into a force, a shear and two end moments
// per chord; each chord is designed for bending with axial force at both
// ends of the opening and for shear; the suspension reinforcement at the
// edges of the opening follows from the chord method.  DIN 1045 (7.88)
// (code family 0) or DIN 1045-1 (family 1, also for the other codes of the
// newer family).
#pragma once

#include <cstdio>

#include "materials/werkstoffnormfamilie.h"
#include "section/schubbemessungsdaten.h"
#include "section/standardquerschnitt.h"
#include "special/durchbruch_daten.h"
#include "special/traegerdurchbruch.h"

// Result codes of Calc_Durchbruchbemessung.
enum Durchbruchstatus {
  DURCHBRUCH_OK = 0,
  DURCHBRUCH_GURT_FEHLER = 1,       // the design of a chord failed
  DURCHBRUCH_VOLLQUERSCHNITT = 2,   // the solid section failed
  DURCHBRUCH_GEOMETRIE = 3,         // inadmissible geometry
};

// Fills the design record from the member, designs, copies the results into
// the member's result block and writes the messages of a failed chord into
// the error list (may be null).  A material of another newer code is
// designed by DIN 1045-1: its flags are cleared in the member's material
// (with a message).  Returns the result of the last message written, 0 when
// none (the design succeeded).
int Run_Durchbruchbemessung(BauteilTraegerdurchbruch* b, FILE* fehlerliste);

// The design on a filled record (lengths cm, forces kN, moments kNm; areas
// out in cm², stirrups cm²/m).
[[nodiscard]] int Calc_Durchbruchbemessung(Werkstoffnormfamilie normfamilie, DurchbruchbemessungDaten* d);

// Area, centroid and second moment of the top chord, the bottom chord and
// the solid section (cm, cm², cm⁴): z_o below the top face, z_u below the
// lower edge of the opening, z below the top face.  1 computed, 0
// inadmissible.
int Calc_Gurtquerschnittswerte(const DurchbruchbemessungDaten* d, double* I_o, double* I_u, double* z_o, double* z_u,
                               double* A_o, double* A_u, double* z, double* A, double* I);

// Factor r of the moment zero point of the chord method 1 (arguments I_o,
// A_o, I_u, A_u and the distance of the chord centroids, cm); 0 for
// degenerate input.
double Calc_Durchbruch_Momentenfaktor(double I_o, double A_o, double I_u, double A_u, double z_s);

// The shear record of one section from its shape, the nine section values
// of Build_Standardquerschnitt (cm), the code family, material, steel
// grade, principal-stress method, its z, A, I (cm, cm², cm⁴) and the
// result of its bending design.  Returns 1.
int Init_Schubbemessung_Gurt(Schubbemessungsdaten* s, int form, const double werte[9], Werkstoffnormfamilie normfamilie,
                             const MaterialRecord* material, int stahl, int hauptdruckverfahren, double z, double A,
                             double I, const Bemessungsergebnis* biegung);
