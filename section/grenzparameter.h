// Limit-parameter search: the limit state (angle, failure-domain parameter
// t) whose stress resultant points in the direction of given forces, and
// with it the factor by which the forces can be raised until the section
// fails.  Its pieces (reference values of the resistance, load scale for
// tiny forces, direction basis, start estimate) serve the safety-factor
// search too.
#pragma once

#include "section/dehnungsgrenzen.h"
#include "section/dehnungssuche.h"

struct Grenzzustandsergebnis {
  double winkel;
  double t;
  double N, My, Mz;  // resultants of the limit plane about the reference point
  double residuum;
  int iterationen;
  double lastfaktor;  // (R.F)/(F.F); 1e10 when that is out of range
  int status;
};

// flags bit 0: start from the angle and t in the result.
int Calc_Grenzzustand_Polygon(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                              const Loeseroptionen* optionen, Grenzzustandsergebnis* ergebnis, int flags);  // for tests
int Calc_Grenzparameter_Suche(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                              const Loeseroptionen* optionen, const double bezugswerte[3], double yr, double zr,
                              Grenzzustandsergebnis* ergebnis, int flags);
int Schaetze_Grenzparameter(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                            const double gewichte[3], double yr, double zr, Grenzparameter* ergebnis);
int Calc_Bezugswerte_Widerstand(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                                double bezugswerte[3], double* yr, double* zr);
// Only the point (yr, zr) of Calc_Bezugswerte_Widerstand, the line of action
// of the axial limit force: the same numbers from one integration.
int Calc_Bezugspunkt_Widerstand(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor, double* yr,
                                double* zr);
double Calc_Lastvergroesserung(const Schnittgroessen* kraefte, const double bezugswerte[3]);

void Calc_Richtungsbasis(Suchkontext* k);
void Calc_Richtungsresiduen(const Suchkontext* k, const Grenzparameter* p, Schnittgroessen* R, double r[2]);
void Calc_Richtungswinkel(const Suchkontext* k, Schnittgroessen* R, double* r, double* norm);
void Residuum_Grenzparameter(void* kontext, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                             int* anfrage);
void Residuum_Grenzparameter_Winkel(void* kontext, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                                    int* anfrage);

// (R.F)/(F.F), or 1e10 when |R.F| >= 1e10 (F.F).
double Lastfaktor(const Schnittgroessen& R, const Schnittgroessen& F);
