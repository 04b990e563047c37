// Design with equal layer areas: the two layers of the symmetric design or
// the ring layers of a circle all get the same area.
#pragma once

#include "section/standardquerschnitt.h"

// Evaluation of one plane (eps_0 at z = 0, eps_H at z = Hoehe) for the
// factored force N_stern: the equal layer area A (0 when not positive), the
// concrete force F_c, its moment M_c about z_Bezug and the internal moment
// M_i.  Returns the force residual N_stern - F_S - F_c - A sum(sigma).
double Calc_Gleichgewicht_Gleichmaessig(const Standardquerschnitt* q, const Stahlgesetz* gesetze,
                                        const double* z, int n, double N_stern, double eps_0,
                                        double eps_H, double* F_c, double* M_c, double* M_i,
                                        double* A);

// Moment residual after a step t along the boundary of ultimate strains from
// the state at the start of the current step (context of the walk).
double Gleichmaessig_Residuum(double t, void* kontext);

// Walk along the boundary of ultimate strains: 0 designed, 1 not designed.
int Calc_Bemessung_Gleichmaessig(const Standardquerschnitt* q, const double* z, int n, double N,
                                 double M, double gamma, Bemessungsergebnis* erg);

// Second method for the symmetric design: 0 designed, -1 designed by the
// free design with equalised layers, -2 best state found without full
// convergence, 1 not designed, a positive code of the free design.
int Calc_Bemessung_Symmetrisch_Direkt(const Standardquerschnitt* q, const double* z, int n,
                                      double N, double M, double gamma, Bemessungsergebnis* erg);
