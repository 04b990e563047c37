// The sheet "Kriechzahl und Schwindmaß": typed or computed creep
// coefficient and shrinkage strain of a concrete entry.
#pragma once

constexpr int KRIECHEN_BEIDE = 0;
constexpr int KRIECHEN_NUR_PHI = 1;
constexpr int KRIECHEN_NUR_EPS = 2;

// The pointers are the caller's working copies of the concrete entry's
// creep fields, eps_cs as a positive magnitude; fcm and fck the entry's
// strengths.  1 left with OK, 0 cancelled (nothing stored).
int Edit_Kriechen_Schwinden(int modus, double* phi_eff, double* eps_cs, int* phi_berechnen,
                            int* eps_cs_berechnen, int* zementklasse, double* RH, double* A,
                            double* u, double* h0, double* t0, double* faktor, double fcm,
                            double fck);
