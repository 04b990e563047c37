// Bending design of the footing's rectangular and double-flanged sections
// (slab strips, socket walls) through the section engine's standard-section
// design with the footing's material laws.
//
// Units: lengths in m, stresses in kN/m², areas in m², N in kN (tension
// positive), M in kNm (positive: tension at the bottom).
#pragma once

#include "kit/werkstoffauswahl.h"
#include "section/standardquerschnitt.h"

// The concrete law and every steel law of the section from the material set:
// DIN 1045-1 with gamma_c, gamma_s (concrete f_cd = alpha f_ck/gamma_c;
// steel f_yd = f_yk/gamma_s for tension and compression, eps_s,min for
// xi_lim); DIN 1045 (7.88) with beta_R, beta_S and no partial factors (the
// engine's global safety factor).  The first steel of the set is taken.
// Sets the footing's law table on the section.
void Set_Werkstoffgesetze_Querschnitt(Werkstoffnormfamilie norm, const Werkstoffauswahl* w, double gamma_c,
                                      double gamma_s, Standardquerschnitt* q);

// Rectangle h x b with the top layer c_o below the top face and the bottom
// layer c_u above the bottom face, reference axis at h/2.  Returns the
// engine's result code (0 or negative: designed; positive: no design, the
// four results then 0), the areas of both layers (totals over b) and the
// edge strains.  Refused with STQ_FEHLER_FLAECHE_NULL (results 0): h or b
// not positive, a layer outside the section, a value not finite.
[[nodiscard]] int Calc_Bemessung_Rechteckquerschnitt(double h, double b, double c_o, double c_u,
                                                     const Werkstoffauswahl* w, double gamma_c, double gamma_s,
                                                     double N, double M, Werkstoffnormfamilie norm, int modus,
                                                     double* As_oben, double* As_unten, double* eps_oben,
                                                     double* eps_unten);

// Double-flanged section of total height h: top flange b x t, bottom flange
// b x s, one web of width 2 w between them (a box of two flanges and two
// side walls w), reference axis at the centroid.  The areas are returned per
// unit of the flange width b (m²/m); otherwise as the rectangle.
[[nodiscard]] int Calc_Bemessung_Doppel_T_Querschnitt(double h, double b, double t, double s, double w_steg, double c_o,
                                                      double c_u, const Werkstoffauswahl* w, double gamma_c,
                                                      double gamma_s, double N, double M, Werkstoffnormfamilie norm,
                                                      int modus, double* as_oben, double* as_unten, double* eps_oben,
                                                      double* eps_unten);
