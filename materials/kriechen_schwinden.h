// Creep coefficient, shrinkage strain and strength development of concrete
// after the model of EN 1992-1-1 (Annex B and 3.1.4), with the shrinkage
// constants of the other codes.  Humidity RH in percent, notional size h0 in
// mm, ages in days, strengths in N/mm², shrinkage strains in per mille.
#pragma once

#include "frame/texte.h"

constexpr int ANZAHL_ZEMENTKLASSEN = 6;
// List texts of the cement strength classes, each 15 characters.
extern const char* const Zementklasse_Text[ANZAHL_ZEMENTKLASSEN];
// Hardening group of a class: 0 slow, 1 normal, 2 rapid; a class outside
// 0..5 counts as 32.5 R.
int Get_Zement_Gruppe(int zementklasse);

// Design-code index under which the shrinkage and strength-development
// formulas work: 4 EN 1992-1-1, any other value the other set.  Initially 1.
extern Bemessungsnorm Kriechnorm;

double Calc_Endkriechzahl(double RH, int zementklasse, double h0, double t0, double t, double fcm);
// Negative; 0 when both parts are negligible.
double Calc_Endschwindmass(double RH, int zementklasse, double h0, double t_s, double t, double fcm,
                           double fck);
double Calc_Beiwert_kh(double h0);
double Calc_Beta_cc_Zement(int zementklasse, double t);
