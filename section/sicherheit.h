// Safety-factor search: the factor by which given forces can be raised
// until the section reaches its strain limits, with the failure plane.  Up
// to three attempts: a direct solve on the utilisation, the limit-parameter
// search, and a bracketing of the load factor with strain-state solves.
#pragma once

#include "section/dehnungssuche.h"
#include "section/grenzparameter.h"

struct Ergebnis_Sicherheitsnachweis {
  Dehnungsebene ebene;  // failure plane; on entry it may hold a start plane
  double N, My, Mz;     // resultants of the failure plane about the reference point
  double residuum;
  int iterationen;
  double sicherheit;  // -1 while the search runs
  double ausnutzung;
  int status;
};

// flags bit 0: the direct solve starts from the plane in the result; bit 1: direct solve only.
int Calc_Sicherheitsnachweis_Polygon(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                                     const Loeseroptionen* optionen, Ergebnis_Sicherheitsnachweis* ergebnis,
                                     int flags);
int Calc_Sicherheitsnachweis_Ausnutzung(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                                        const Loeseroptionen* optionen, Ergebnis_Sicherheitsnachweis* ergebnis,
                                        int flags, double ausnutzung);
int Calc_Dehnungsebene_Ausnutzung(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                                  const Loeseroptionen* optionen, const double bezugswerte[3], double yr, double zr,
                                  Ergebnis_Sicherheitsnachweis* ergebnis, int flags, double ausnutzung);
void Residuum_Ausnutzung(void* kontext, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                         int* anfrage);
