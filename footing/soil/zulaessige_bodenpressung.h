// Allowable soil pressure of the standard cases of DIN 1054 (11.76), 4.2:
// the mean pressure over the effective base a'·b' (b' per metre of strip)
// against an allowable pressure that is either given by the soil report or
// read from the tables for non-cohesive soil (with and without a structure
// sensitive to settlement), cohesive soil and rock, raised or lowered by a
// factor f for shape, width, embedment, groundwater and horizontal load.
// The safety η = f·σ_0,zul/σ_0,vorh must reach 1.0 in every collective.
//
// Units: m, kN, kNm, kN/m²; a strip per metre.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "footing/soil/kippen.h"
#include "footing/soil/standsicherheit.h"

enum Baugrundklasse : int { BAUGRUND_NICHTBINDIG = 0, BAUGRUND_BINDIG = 1, BAUGRUND_FELS = 2 };

struct Regelfallparameter {
    double sigma_zul = -1.0;   // given by the soil report; < 0: from the tables
    int bodenart = BAUGRUND_NICHTBINDIG;
    int setzungsempfindlich = 0;
    int zusammensetzung = 0;   // cohesive: 0 silt, 1 mixed-grained, 2 clayey silt, 3 fat clay
    int konsistenz = 0;        // cohesive: 0 stiff, 1 semi-solid, 2 solid
    int lagerung = 0;          // rock: 0 uniform solid bedding, 1 alternating layers or fissured
    int zustand = 0;           // rock: 0 sound, 1 brittle or weathered
    int startnummer = 0;
    Nachweis_Prolog prolog = nullptr;
};

// The note text of a table lookup that failed (empty otherwise).
inline constexpr int REGELFALL_NOTIZ_GROESSE = 200;

// The base of one collective for the tables: the effective sides a' and b'
// (a' < 0 marks a circle, a' = 0 a strip), the smallest width of the base
// (a strip's width, a circle's radius), the vertical load and the
// horizontal loads along a' and b'.
struct Regelfallbasis {
    double a_, b_, b_min, V, H_a, H_b;
};

// σ_0,zul from the tables for the ground of `boden` (its ground class,
// settlement sensitivity, composition, consistency, bedding and rock state)
// and its factor f.  -2.0: the horizontal load is too large for the method;
// -1.0: a dimension lies outside the tables (the note says why).  t, t_w
// and the force symbol come from the check run g.
double Calc_Sigma_Zul_Regelfall(const Standsicherheitsgroessen& g, const Regelfallparameter& boden,
                                const Regelfallbasis& basis, double* f, char* notiz);
double Calc_Sigma_Zul_Nichtbindig(const Standsicherheitsgroessen& g, double a_, double b_, double V, double H_a,
                                  double H_b, double* f, char* notiz);
double Calc_Sigma_Zul_Setzungsempfindlich(const Standsicherheitsgroessen& g, double a_, double b_, double* f,
                                          char* notiz);
double Calc_Sigma_Zul_Bindig(const Standsicherheitsgroessen& g, double a_, double b_, int zusammensetzung,
                             int konsistenz, double* f, char* notiz);

// The pressures of n total-load resultants: per collective N_0, the
// moments, the effective base in the principal axes (a' the longer side)
// with its horizontal loads, f, σ_0,zul, σ_0,vorh and η = f·σ_0,zul/σ_0,vorh
// (OLI_MARKE_NICHT_ERMITTELT where it is not formed).  A collective whose
// resultant leaves no effective area or no compression, or whose table
// lookup fails, leaves the method: its note ("LK i: ...") is kept and
// `versagt` set.  η_min is the least η of the others.
struct Regelfallergebnis {
    std::vector<double> N0, Mx, My, a_, b_, H_a, H_b, f, sigma_zul, sigma_vorh, eta;
    std::vector<std::string> notizen;
    bool versagt = false;
    double eta_min = 1.0e100;
};

// The pressures of the check run `g` (no output; a table lookup may add
// the symbol of the smallest width to the symbol list).
Regelfallergebnis Calc_Regelfall_Bodenpressung(const Standsicherheitsgroessen& g, int n, const Sohlfugenlast* lasten,
                                               const Regelfallparameter& parameter);

// The check over n total-load resultants; kippen_erfuellt = 0 when a tilting
// check failed (the method is then not applied).  Writes η per collective
// into the result array (may be null; 2e100 where no η was formed).  A
// collective whose resultant leaves no effective area or no compression
// makes the method inapplicable (note in list 8).  Returns 0.
int Check_Zulaessige_Bodenpressung(const Nachweisrahmen& rahmen, const Standsicherheitsdaten* daten, int n,
                                   const Sohlfugenlast* lasten, const Regelfallparameter* parameter,
                                   int kippen_erfuellt, double* ergebnis);
