// Safety against sliding after DIN 1054 (11.76): per collective the sole
// resistance (consolidated: N·tan δ_s, unconsolidated: A'·c_u) plus a
// reduced share of the passive earth pressure on the embedded face, against
// the horizontal load, with the required global safety η_g.  A strip gets
// the joint under its sole inclination and the horizontal equivalent shear
// joint through the soil below; other bases the horizontal base joint.
//
// The sole inclination of a strip is no input (the base is flat): it is
// taken only where it lowers the safety (the horizontal force pointing
// down the slope), never where it would raise it.
//
// Units: m, kN (a strip per metre), kNm, kN/m², kN/m³; angles in degrees.
#pragma once

#include <cstdio>

#include "footing/soil/kippen.h"
#include "footing/soil/standsicherheit.h"

// Passive earth pressure coefficient: computed, at rest, or given (> 0).
inline constexpr double ERDWIDERSTAND_BERECHNET = -1.0;
inline constexpr double ERDWIDERSTAND_RUHEDRUCK = 0.0;

struct Gleitparameter {
    double reserve = 0.0;
    double alpha_0 = 2.8624;  // sole inclination of a strip (tan α = 0.05)
    double delta_s = 0.0;     // sole friction angle
    double delta_w = 0.0;     // wall friction angle
    double K = ERDWIDERSTAND_BERECHNET;
    double f_Red = 0.5;       // share of the passive earth pressure
    int startnummer = 0;
    Nachweis_Prolog prolog = nullptr;
};

// Per-collective factors of the sliding check, each array of n entries or
// null (1 then): f1 on the dead load in the normal force of a polygon's
// passive faces, γ_Ep dividing the passive force, γ_Gl dividing the sole
// resistance.
struct Gleitfaktoren {
    const double* f1 = nullptr;
    const double* gamma_Ep = nullptr;
    const double* gamma_Gl = nullptr;
};

// The check over the collectives: every force (the horizontal load, the
// normal force of the sole friction, the moments of the effective base and
// of the passive faces) from the set "Grundbr., Gleiten, Setzung, Auftrieb"
// (lasten.grundbruch_gleiten).  The result array (may be null) gets the
// smallest η_vorh/η_erf per collective (999 without horizontal load or
// without driving force, 0 without effective width).  Returns 0.
int Check_Gleiten(const Nachweisrahmen& rahmen, const Standsicherheitsdaten* daten, const Kollektivlasten& lasten,
                  const Gleitfaktoren& faktoren, const Gleitparameter* parameter, double* ergebnis);
