// Design of a standard section for N and M: the driver with its
// reinforcement modes.
#pragma once

#include "section/standardquerschnitt.h"

// Reinforcement modes.
constexpr int STQ_MODUS_FREI = 0;          // upper and lower layer designed freely
constexpr int STQ_MODUS_SYMMETRISCH = 1;   // both layers with the same area
constexpr int STQ_MODUS_RING = 2;          // circle: 32 layers on the outer ring
constexpr int STQ_MODUS_RING_INNEN = 3;    // circle: outer ring and an inner ring

// Result codes beyond those of the case routines.
constexpr int STQ_BEM_FREI_STATT_SYMM = -1;  // mode 1 replaced by the free design
constexpr int STQ_BEM_OHNE_STAEBE = -3;      // mode 0: designed without the single bars
constexpr int STQ_BEM_MINDEST_FEHLER = -4;   // safety check of the minimum reinforcement failed
constexpr int STQ_BEM_SICHERHEIT_ZU_KLEIN = 3;  // mode 0: safety factor reached too small
constexpr int STQ_FEHLER_FLAECHE_NULL = 6;   // the section has no concrete area or height

// Designs the reinforcement of the section for N (kN, tension positive) and
// M (kNm about z_Bezug) with the safety factor gamma (below 1e-5 in
// magnitude: strain-dependent) in the given mode.  The caller's section is
// only changed by the first ring design of a circle (Flags bit 2, the ring
// radii put in order, the layer ordinates).  0 and negative codes: designed;
// positive codes: not designed (result cleared), except 3 (complete).
int Calc_Bemessung_Standardquerschnitt(Standardquerschnitt* q, double N, double M, double gamma,
                                       int modus, Bemessungsergebnis* erg);

// The layer set of the last design (areas as designed; for tests).
const Bewehrungslagen* Get_Bewehrungslagen_Standardquerschnitt();
