// Uplift check: with the groundwater above the base, the vertical load that
// holds the footing down against the buoyancy force F_A must reach the
// uplift safety factor eta_a of the collective's load case.
#pragma once

#include <cstdio>
#include <vector>

#include "footing/soil/kippen.h"
#include "footing/soil/standsicherheit.h"

struct Auftriebsparameter {
    double gamma_E_A = 25.0;  // unit weight of the slab for this check
    int startnummer = 0;
    Nachweis_Prolog prolog = nullptr;
};

// The uplift of the collectives: the vertical load V = N + k·G_A holding
// the footing down, η_vorh = V/F_A against η_erf = eta_a, their ratio and
// its least value.  `geprueft` is false where no check is made (the water
// at or below the base, no buoyancy, or no collective); the rows are empty
// then.
struct Auftriebsergebnis {
    bool geprueft = false;
    double G_A = 0.0;  // slab with γ_E,A and soil cover
    std::vector<double> V, eta_vorh, eta_erf, verhaeltnis;
    double verhaeltnis_min = 1.0e100;
};

// The quantities of the check run `g` (set by Init_Standsicherheitsgroessen
// for these data); no output.
Auftriebsergebnis Calc_Auftrieb(const Standsicherheitsgroessen& g, const Standsicherheitsdaten& daten,
                                const Kollektivlasten& lasten, const double* k, const Auftriebsparameter& parameter);

// The check's section from its result (nothing when it was not checked);
// a failed check adds its note to the message list.
void Print_Auftrieb(const Nachweisrahmen& rahmen, const Standsicherheitsgroessen& g, const Standsicherheitsdaten& daten,
                    const Auftriebsparameter& parameter, const Auftriebsergebnis& ergebnis);

// The check over the collectives with the resultants of the set
// "Grundbr., Gleiten, Setzung, Auftrieb" (lasten.grundbruch_gleiten) and eta_a of
// their safety factors; k (may be null: 1) multiplies the dead load per
// collective.  Always 0.  The result array (may be null) is set to 999 and,
// when the check runs, gets (V/F_A)/eta_a per collective.  No buoyancy
// (F_A = 0 with the water at or below the base, or switched off) means no
// check.
int Check_Auftrieb(const Nachweisrahmen& rahmen, const Standsicherheitsdaten* daten, const Kollektivlasten& lasten,
                   const double* k, const Auftriebsparameter* parameter, double* ergebnis);
