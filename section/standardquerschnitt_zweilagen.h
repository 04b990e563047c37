// Free design of the upper and the lower reinforcement layer of a standard
// section for N, M and a safety factor.
#pragma once

#include "section/standardquerschnitt.h"

// Failure code of the two-layer design for layers at one height: their areas
// cannot be told apart.
constexpr int STQ_FEHLER_LAGEN_GLEICH = 5;

// Dispatcher: 0 designed, 1 not designed, a positive code of the safety
// check passed on, STQ_FEHLER_LAGEN_GLEICH.  Sets Flags bits 0 and 1 of the
// section (a working copy).
int Calc_Bemessung_Zweilagig(Standardquerschnitt* q, double N, double M, double gamma,
                             Bemessungsergebnis* erg);
// The design case of the section: its law table's routine when it has one,
// else Calc_Bemessung_Zweilagig (same codes).
int Calc_Bemessungsfall_Standardquerschnitt(Standardquerschnitt* q, double N, double M, double gamma,
                                            Bemessungsergebnis* erg);

// Compressive force between the layers: the plane with the least total
// reinforcement.  0 designed, 1 not designed (the result holds the last
// state tried).
int Calc_Biegebemessung_Standardquerschnitt(const Standardquerschnitt* q, double N, double M,
                                            double gamma, Bemessungsergebnis* erg);

// Areas of both layers in equilibrium with N, M (about z_Bezug) for the
// strains eps_oben at z_Lage_oben and eps_unten at z_Lage_unten; F_c and its
// moment M_c about z_Bezug.  Returns As_oben / As_unten (1e10 for As_unten 0).
double Calc_Lagenflaechen_Gleichgewicht(const Standardquerschnitt* q, double M, double N,
                                        double eps_oben, double eps_unten, double* F_c,
                                        double* M_c, double* As_oben, double* As_unten);

// The section mirrored about its mid-height (z becomes Hoehe - z; laws 1 and
// 2 exchanged), Flags 0.
void Spiegel_Standardquerschnitt(const Standardquerschnitt* q, Standardquerschnitt* s);
