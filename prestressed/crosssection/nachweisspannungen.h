// Check stresses of a check section under one set of internal forces: the
// strain plane of the section's strain-solver model in equilibrium with the
// forces, and the stresses of the material lines at the points the checks
// need (reinforcement layers for the crack width, the section's corners,
// reinforcement and tendons for fatigue and the stress analysis).  The
// models are kept in a set of three slots, one per variant, and reused
// while their key fits (nachweismodell.h).
//
// Forces: N (kN, tension positive), My, Mz (kNm) about the centroid of the
// evaluated variant (its Nachweisquerschnitt record), the reference the
// corner stresses of the check points use; they are moved to the model's
// origin, the centroid of the full section.  Stresses out in N/mm².
// Results: 0 done, 3 no strain plane in equilibrium within the strain
// limits (also when the model cannot be built, or a force or the angle is
// not a finite number); outputs written before a
// failure stay, the rest are untouched.  All forces below 1e-5 give 0 and
// touch nothing.
#pragma once

#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/crosssection/nachweismodell.h"
#include "section/schnittgroessen.h"

enum Nachweisspannung_Ergebnis : int {
    SPANNUNGEN_BERECHNET = 0,
    SPANNUNGEN_KEIN_ZUSTAND = 3,
};

// The model of variant v in the set for the situation and Spannmodus: the
// slot's model when its key fits, else a new build in the slot (the old
// model freed).  The circle (type 4 of the variant's record) takes R and Ri
// from half the diameter and inner diameter of variant 2's record.  Null
// when the build is refused; the slot is then empty and the next call
// tries again.
Nachweismodell* Get_Nachweismodell(const Nachweismodelldaten& d, Nachweismodellsatz* satz, int variante,
                                   int situation, int spannmodus);

// The check forces as the section library's strain solver takes them.  The
// check points, the corner stresses and the internal-forces sheet count
// Mz = +integral(sigma y) dA (a positive Mz stretches the fibres at +y, as
// a positive My those at +z); the solver counts Mz = -integral(sigma y) dA.
// Every call into the solver goes through here, so one set of forces gives
// the same stresses in the uncracked and the cracked path.
inline Schnittgroessen Get_Schnittgroessen_Loeser(double N, double My, double Mz)
{
    return Schnittgroessen{N, My, -Mz};
}

// My' = c My - s Mz, Mz' = s My + c Mz.
void Rotate_Momente(double c, double s, double My, double Mz, double* My_neu, double* Mz_neu);

// Characteristic points by section type (indices into the outline of
// variant 2; the circle has its four points of its own).
inline constexpr int NACHWEIS_BETONPUNKTE = 4;

// Crack width: rand[k] = mean stress of the steel over edge layer k (table
// by type), gurt[j] that over the layer of flange part j (0 when the part or
// the layer has no area in the variant), for as many parts as the variant's
// record counts.  Circle: rand[0] is raised to the largest stress of the 32
// points of the outer reinforcement ring (the caller sets its start value),
// rand[1] = rand[0].  Built for the situation given (characteristic values
// unless told otherwise).
[[nodiscard]] int Calc_Nachweisspannungen_Riss(const Nachweismodelldaten& d, Nachweismodellsatz* satz, double N,
                                               double My, double Mz, double winkel, int variante, double rand[2],
                                               double gurt[GURTTEILE_MAX],
                                               int situation = NACHWEISSITUATION_CHARAKTERISTISCH);

// Fatigue, on variant 2: beton[4] at the characteristic points; stahl[2i],
// stahl[2i+1] at the two ends of every layer i with area (circle: stahl[2k]
// at ring point k < 32); spann[L] the stress change of tendon layer L at its
// model position (y, z + eccentricity), 0 without area or bond (rings in
// circles under application 53: spann[32 L + k]).  Sizes: stahl at least
// 2 x the number of layers (circle 64), spann the number of tendon layers
// (32 x that for rings).
// The fatigue stresses are those of the cracked section under the service
// laws with their characteristic strengths (DIN-Fachbericht 102, 4.3.7):
// gamma_c,fat and gamma_s,fat belong to the fatigue resistance (f_cd,fat,
// Delta sigma_Rsk / gamma_s,fat), not to the stress-strain laws.  Built in
// the fatigue situation the laws would yield at f_yk / gamma_s,fat and end
// at f_cm / gamma_c,fat, and a section that carries the forces at its
// characteristic strengths (as the stress analysis finds) would read as
// having no strain state.  So the default is the characteristic situation,
// and fatigue and the stress analysis share one model.
[[nodiscard]] int Calc_Nachweisspannungen_Ermuedung(const Nachweismodelldaten& d, Nachweismodellsatz* satz, double N,
                                                    double My, double Mz, double winkel, double beton[4],
                                                    double* stahl, double* spann,
                                                    int situation = NACHWEISSITUATION_CHARAKTERISTISCH);

// Stress analysis, on variant 2 with the model of the situation: beton[4]
// as for fatigue; the smallest and largest steel stress over the layers
// with area (start values 1e9 and -1e9, written after the zero-force test)
// with the index of the layer (circle: of the ring point); spann[L] as for
// fatigue, for rings the largest of the 32 points.
[[nodiscard]] int Calc_Nachweisspannungen_Spannungsberechnung(const Nachweismodelldaten& d, Nachweismodellsatz* satz,
                                                              double N, double My, double Mz, double winkel,
                                                              double beton[4], double* stahl_min, double* stahl_max,
                                                              int* index_min, int* index_max, double* spann,
                                                              int situation);
