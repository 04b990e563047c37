// The punching check of a footing slab under its column (a strip footing:
// under its wall end or wall gap): the footing program's records turned into
// the check's geometry, loads and parameters, one check per load collective
// and one for the construction state of a socket, the governing case run
// once more with the reinforcement choice, and the chapter "Durchstanznachweis"
// of the footing document.
//
// The check works in the footing's plan mirrored in y (y' = l_y - y), so the
// moments are handed over as M_Ed,x = -M_x and M_Ed,y = -M_y of the footing
// (M_x = N e_y, M_y = -N e_x): the check's M_Ed,x = N e_y' and M_Ed,y = N e_x.
//
// Units: m, kN, kNm, kN/m²; the bottom reinforcement a_s,x, a_s,y as the
// bending design gives it: totals inside the punching band of a single
// footing (m²), per metre of wall for a strip footing (m²/m).
#pragma once

#include <cstdio>

#include "punching/durchstanz_daten.h"

struct FundamentLasten;

// The chapter.  g: area load of slab and soil (kN/m²).  Returns 0, or the
// positive code of the check (1 not possible, 999 the user stopped the
// design in the reinforcement choice), which ends the calculation.
[[nodiscard]] int Calc_Durchstanznachweis_Fundament(FILE* stream, const FundamentLasten& lasten, double g,
                                                    double a_s_x, double a_s_y);

// The records of case i (0 .. n - 1 the collectives, n the construction
// state).  The geometry's outlines point into buffers of this module that
// the next call refills.
void Fill_Durchstanz_Parameter(double a_s_x, double a_s_y, DurchstanzParameter* p);
void Fill_Durchstanz_Geometrie(int i, const FundamentLasten& lasten, DurchstanzGeometrie* g);
void Fill_Durchstanz_Lasten(int i, const FundamentLasten& lasten, double g_F, DurchstanzLasten* l);

// The governing case among the cases checked so far.  DIN 1045-1: the
// smallest V_Rd,ct/V_Ed.  DIN 1045 (7.88): the smallest first ratio r1 while
// every case so far has r1 >= 1; the first case with r1 < 1 then
// governs with its second ratio r2, and a later case that needs shear
// reinforcement too only by a smaller r2.
struct Massgebender_Fall {
    int fall = -1;
    double wert = 1.0e100;
    bool schub = false;  // a case needs shear reinforcement (DIN 1045 (7.88))
    void Nimm_1045_1(int i, double verhaeltnis);
    void Nimm_788(int i, double r1, double r2);
};
