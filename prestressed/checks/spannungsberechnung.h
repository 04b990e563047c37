// Stress analysis of a check point: the linear stress plane through three
// outline points that carry the first three corner stresses of an extreme
// (uncracked section), the steel stresses it gives at a tendon or a layer
// end, and the section state of the point under the rare combination
// (check 350 and the checks that run it ahead of their own): the largest
// corner stress against f_ctm, state I or II, in the context's
// Zustandssatz.
//
// Stresses MN/m², tension positive; coordinates cm in the outline frame.
#pragma once

#include "prestressed/checks/nachweiskontext.h"

// The outline points that carry sigma_0, sigma_1, sigma_2 by section type:
// rectangle and circle 0, 1, 2; T-beam 0, 1, 5; I-beam 0, 1, 6; box girder
// 16, 4, 9.  false for any other type.
bool Get_Ebenenpunkte(int typ, int punkte[3]);

// The plane through the three points (y[i], z[i]) with sigma[0..2],
// evaluated at (yp, zp); 0 when the points lie on a line, an index lies
// outside the outline or the outline holds fewer points.
double Calc_Spannung_Ebene_Punkt(int typ, const Nachweisumriss& u, const double sigma[4], double yp, double zp);

// E_stahl / E_c times the plane stress at (yp, zp): the stress change of a
// bonded steel fibre there.  E_c within 1e-5 of zero: the message
// "Fehler bei Spannungsberechnung: Ec = 0" (not fatal) and 0.
double Calc_Stahlspannung_Ebene(int typ, const Nachweisumriss& u, const double sigma[4], double Ec, double Es,
                                double yp, double zp);

// Copies the four corner stresses and gives the largest and smallest.
void Calc_Eckspannungen_Extrem(const double ecken[4], double kopie[4], double* groesste, double* kleinste);

// The prestress factor of the point (second double of its record in
// "BrfakP.tmp"): the share of the initial tendon stress still acting.  1.0
// (the full initial stress) when the record cannot be read.
double Get_Vorspannfaktor(int punktnummer);

// Section state of one extreme into z (check 350 and its forerunners):
// appends an entry (fatal message 6201 "Spannungsberechnung 001 %d" / "002
// %d" on a corrupt count or exhausted memory), f_ctm of the concrete
// (density 2200), the entry's utilisation sigma_max / f_ctm (0 when no
// corner is in tension, -1.0 "not determinable" above 100 MN/m²), and
// re-evaluates the record over all entries: state II when some largest
// corner stress exceeds f_ctm (exactly f_ctm stays state I), tension flag 2
// when some is positive, the largest stresses per corner and the entry of
// the largest utilisation (the first on equality).  Returns 0.
int Calc_Spannungszustand_Punkt(const Nachweiskontext& k, int nachweisnummer, int wert, Zustandssatz* z,
                                int komponente, int maxflag, int punktnummer, const double ecken[4]);
