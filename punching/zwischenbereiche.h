// Slab shear of the strips beside a large loaded area (walls, long
// columns) whose sections the DIN 1045-1 route removed from the critical
// perimeter: each strip is a one-way slab of 1 m width verified in shear
// after DIN 1045-1 (v_Ed,crit against v_Rd,ct, else the longitudinal or the
// shear reinforcement that makes it carry, with a given or searched strut
// angle), through the member shear design.  Up to six strips are kept in
// module state from the reset at the start of a check to the printout in
// its document.
//
// Strips 1 and 3 run parallel to x (longitudinal reinforcement in y),
// strips 0, 2, 4 and 5 parallel to y (reinforcement in x); 2 and 3 belong
// to the check outside a long column head.  Units: m, kN, kN/m, kN/m².
#pragma once

#include <cstdio>

#include "materials/material_record.h"
#include "punching/durchstanz_daten.h"

inline constexpr int ZWISCHENBEREICHE = 6;

struct Zwischenbereich {
  int berechnet = 0;
  double eta_1 = 1.0;
  double c_nom = 0.0, d_m = 0.0;  // m
  double v_Ed_crit = 0.0;
  double lastanteil = 0.0;  // v_Ed,Q / v_Ed,crit
  double sigma_cd = 0.0;
  double rho_l = 0.0;
  double v_Rd_ct = -1.0, z = -1.0, theta = -1.0, v_Rd_max = -1.0;
  double a_s_erf = -1.0;   // m²/m
  double a_sw_erf = -1.0;  // m²/m²
  double a_s_fehlt = -1.0;
};

// All six strips not computed, the display flag cleared; called at the
// start of every DIN 1045-1 punching check.
void Reset_Zwischenbereiche();
// The strip i (0 .. 5; others are ignored) for v_Ed,crit, sigma_cd and the
// provided reinforcement a_s running across it (m²/m).
void Calc_Zwischenbereich(int i, const DurchstanzGeometrie* g, const DurchstanzParameter* p, double v_Ed_crit,
                          double sigma_cd, double a_s);
// The result block of a computed strip into the document (nothing for a
// strip not computed since the reset).
void Print_Zwischenbereich(FILE* f, int i);
const Zwischenbereich* Get_Zwischenbereich(int i);  // for tests

// The material record of the shear design: one concrete and two steel
// entries of the grades (DIN 1045-1) or of the old blocks (DIN 1045 (7.88));
// code family by norm, partial factors gamma_c, gamma_s for the new code
// and 1.0 otherwise.  0 done, 1 when the entries cannot be allocated.  The
// caller frees the entries (Free_MaterialRecord_Eintraege).
[[nodiscard]] int Init_MaterialRecord_Schub(Werkstoffnormfamilie norm, int betonindex, int stahlindex,
                                            const Beton_DIN1045* beton_alt, const Betonstahl_DIN1045* stahl_alt,
                                            const BetonKennwerte* beton, const StahlKennwerte* stahl, double gamma_c,
                                            double gamma_s, int situation, MaterialRecord* m);
