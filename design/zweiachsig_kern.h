// The biaxial design computation on the registered section: preparation
// (extents, section values, robustness rows), the row loop of the design,
// the safety check, the strain state and the stress resultants, then shear
// and the checks.  Also the ranks and the safety factor of a load row.
#pragma once

#include "design/zweiachsig_bauteil.h"
#include "design/zweiachsig_ergebnis.h"
#include "section/querschnittszustand.h"

// Phase codes of a biaxial run.
enum PhaseZweiachsig {
  ZW_PHASE_OK = 0,
  ZW_PHASE_ALLGEMEIN = 1,
  ZW_PHASE_QUERSCHNITT = 2,
  ZW_PHASE_SICHERHEIT = 3,
  ZW_PHASE_DEHNUNG = 4,
  ZW_PHASE_RESULTIERENDE = 5,
  ZW_PHASE_BEMESSUNG = 6,
};

// The computation on `q`, which must be the current section of the engine,
// with its group table (56 entries).  0 or the phase code of the failed
// step; results written so far stay.
[[nodiscard]] int Calc_Bemessung_Zweiachsig_Kern(BauteilZweiachsig* b, Querschnitt* q, Querschnittsgruppe** tabelle);

// Area of a reinforcement group at area factor 1 (cm²): its bars, or its
// lines times their lengths.
double Get_Basisflaeche_Zweiachsig(const Querschnittsgruppe* g);

// Ranks of the groups for one row (see the rank modes of the check
// parameters); only positive ranks change.  Returns 0.
int Set_Bewehrungsrangfolge(int typ, Querschnittsgruppe** tabelle, int erste_punktgruppe, double N, double My,
                            double Mz, int* modus, int n_gruppen, int* raenge, double A_c, double I_y, double I_z,
                            double y_c, double z_c, double* sigma_max);

// Mean stress of each reinforcement group (over its bars and both ends of
// its lines) under N, M_y, M_z on the linear-elastic gross section: A_c in
// m², I in m⁴, centroid in m, in the coordinates of the model's nodes.
// `sigma` receives n_gruppen values (kN/m², tension positive).
void Calc_Gruppenmittelspannungen_Zweiachsig(Querschnittsgruppe** tabelle, int erste_punktgruppe, double N, double My,
                                             double Mz, int n_gruppen, double A_c, double I_y, double I_z, double y_c,
                                             double z_c, double* sigma);

// Safety factor of a row with the engine's safety check (mode 3): 0 safe,
// 1 no load / no factor / no convergence, 2 below 0.995, 3 engine failure.
// `zeile` holds the 12 row values.
[[nodiscard]] int Calc_Sicherheitsbeiwert_DIN1045(const LastzeileZweiachsig* zeile, double faktor,
                                                  double faktor_zwang, ErgebnisZweiachsig* e,
                                                  Querschnittszustand* z);
// Variable safety factor of DIN 1045 (7.88) for a steel strain (per mille).
double Get_Sicherheitsbeiwert_DIN1045_88(double eps_s);
