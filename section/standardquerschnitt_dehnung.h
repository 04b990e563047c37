// Strain state of a standard section under given internal forces: the
// strains at the top and bottom edge whose stress resultants equal N and M,
// and whether that state lies within the strain limits of the materials.
#pragma once

#include "section/standardquerschnitt.h"

// Result codes of Calc_Dehnungszustand_Standardquerschnitt.
constexpr int STQ_DEHNUNG_GEFUNDEN = 0;
constexpr int STQ_DEHNUNG_KEIN_ZUSTAND = 1;
constexpr int STQ_DEHNUNG_GRENZE_UEBERSCHRITTEN = 2;

// Flag of Search_Dehnungszustand_Standardquerschnitt: scan the whole range of
// the mean strain for the last sign change instead of stopping at the first.
constexpr int STQ_SUCHE_GANZER_BEREICH = 0x10000;

// Context of one strain-state search, read by the residual routine.
struct Dehnungskontext {
    const Standardquerschnitt* q;
    const double* As;
    const double* z;
    int n;
    int gesetz_flag;
    double N;
    double M;
    double Toleranz;
    long Auswertungen;
};

// Strains eps_oben (z = 0) and eps_unten (z = Hoehe) of the section with its
// bars and the given layers (law flag as for the resultants) under N, M
// (M about z_Bezug).  Returns 0 found within the limits, 1 no state found,
// 2 found but a strain limit is exceeded; the strains are set in every case.
int Calc_Dehnungszustand_Standardquerschnitt(const Standardquerschnitt* q, const double* As,
                                             const double* z, int n, double N, double M,
                                             int gesetz_flag, double* eps_oben,
                                             double* eps_unten);

// One run of the hybrid solver from the mean strain x0 and the half
// difference x1.  Returns 1 when the residual norm reached the tolerance (the
// stop requested by the residual routine), else 0; status is the solver's
// info (5 reported as 4).
int Solve_Dehnungszustand_Minpack(Dehnungskontext* k, double x0, double x1, int max_auswertungen,
                                  double toleranz, double schrittfaktor, double* loesung,
                                  double* residuum, int* auswertungen, int* status);

// Residual routine of the solver: x = (mean strain, half difference),
// fvec = (N(eps) - N, M(eps) - M); asks for the stop once the norm is within
// the tolerance.
int Residuum_Dehnungszustand(void* kontext, int n, const double* x, double* fvec, int iflag);

// Scanning search that needs no derivatives.  Returns 0 found, -1 the forces
// lie on the failure boundary (failure strains returned), 1 evaluation limit,
// 2 no sign change, 3 a strain limit is exceeded.
int Search_Dehnungszustand_Standardquerschnitt(const Standardquerschnitt* q, const double* As,
                                               const double* z, int n, double N, double M,
                                               int flags, double* eps_oben, double* eps_unten);

