// Material laws of the section engine in the footing and punching programs:
// a parabola-rectangle concrete law with an optional tension branch
// (parabola up to its peak strain, then the constant tensile strength up to
// a cut-off strain), and a steel law with separate tension and compression
// sets that can deduct the concrete stress at the bar's strain; the exact
// integration of the concrete law over the parts of a standard section, the
// resultant and equilibrium routines, the lever arm of the tension layers,
// the placement of a force on the reinforcement ranks and the design case.
//
// The laws reach the engine through its law table (`Standardgesetze`): a
// section designed by these programs gets `Get_Standardgesetze_Fund()` in
// its `Gesetze` field (`Set_Standardgesetze_Fund`); every other program keeps
// the engine's own laws.  Through the table the engine's two-layer areas,
// stress resultants and lever arm are those below
// (Calc_Erf_Bewehrung_Zwei_Lagen, Calc_Schnittgroessen_Dehnung_Kruemmung,
// Calc_Zugkraft_Hebelarm).  The two law records have the field order of the
// engine's `Betongesetz` and `Stahlgesetz` (eps_ct is the tension cut-off
// eps_ct,max, eps_ct_peak the end of the tension parabola; Abzug the
// deduction flag), so the section record carries them unchanged.
//
// Units as in the section record: strains plain (compression negative),
// stresses in kN/m² (compression negative), depths in m from the top edge.
#pragma once

#include "kit/werkstoffkennwerte.h"
#include "section/standardquerschnitt.h"
#include "section/standardquerschnitt_raenge.h"

using Betongesetz_Fund = Betongesetz;
using Stahlgesetz_Fund = Stahlgesetz;

// Defaults: f_c 17500, eps_cu -0.0035, eps_c2 -0.002, n 2, no tension; steel
// f_y 500000, k 1, eps_u 0.005, eps_s,min 0.003, E 2.1e8 in both sets, no
// deduction.
void Init_Betongesetz_Fund(Betongesetz_Fund* b);
void Init_Stahlgesetz_Fund(Stahlgesetz_Fund* s);

// Stress of the concrete law: 0 beyond eps_ct,max; the tension parabola
// f_ct (1 - (1 - eps/eps_ct,peak)^n) up to eps_ct,peak, then f_ct; in
// compression -f_c (1 - (1 - eps/eps_c2)^n) up to eps_c2, then -f_c with no
// cut-off at eps_cu.
double Calc_Betonspannung_Parabel(const Betongesetz_Fund* b, double eps);

// Stress of the steel law (tension set for eps > 0, compression set else):
// elastic while |E eps| - f_y rounded to two decimals is not positive, then
// the hardening line through (f_y/E, f_y) and (eps_u, k f_y), continued
// beyond eps_u.  With a concrete law and the deduction flag the concrete
// stress at eps is subtracted.
double Calc_Stahlspannung_Zug_Druck(const Stahlgesetz_Fund* s, const Betongesetz_Fund* b, double eps);

// Concrete force N_c and its moment M_c about depth 0 over the parts (top
// and bottom depth, width slope and width at depth 0 of each) for the strain
// varying linearly through (z_1, eps_1) and (z_2, eps_2).  Both are set to 0
// first; nothing more when z_2 is not positive, or when z_1 = z_2 with two
// different strains (no plane).  The law record is passed for the table's
// signature; its values are the separate arguments.
void Integrate_Betondruckzone_Parabel(const Betongesetz_Fund* b, double f_c, double f_ct, double eps_c2,
                                      double eps_ct_max, double eps_ct_peak, double n, int teile,
                                      const double* z_oben, const double* z_unten, const double* b_Steigung,
                                      const double* b_Null, double eps_1, double eps_2, double z_1, double z_2,
                                      double* N_c, double* M_c);

// Sums and results of Calc_Schnittgroessen_Randdehnungen (stresses in
// kN/m², depths in m, forces in kN, moments in kNm about z_Bezug).
struct Randdehnungssummen {
    double sigma = 0.0;           // sum of the layer stresses
    double sigma_z = 0.0;         // sum of sigma_i (z_i - z_Bezug)
    double sigma_z_abs = 0.0;     // sum of |z_i - z_Bezug| |sigma_i|
    double A = 0.0;               // the common layer area that balances N (m²), 0 when none
    double M = 0.0;               // total moment: layers with A, concrete and single bars
    double N_c = 0.0, M_c = 0.0;  // concrete force and its moment
};

// Resultants for the edge strains (eps_oben at depth 0, eps_unten at the
// height) with one common area of the n layers at the depths z, each layer
// with its own law of `gesetze` (the section's concrete law for the
// deduction), the single bars with law 4: A = (N - N_bars - N_c) / sum
// sigma_i (0 when negative or when the stresses add up to 0).  Fills *s
// (set to 0 first; at most STQ_MAX_LAGEN layers count) and returns the
// residual N - N_bars - (A sum sigma_i + N_c).
double Calc_Schnittgroessen_Randdehnungen(const Standardquerschnitt* q, const Stahlgesetz_Fund* gesetze,
                                          const double* z, int n, double N, double eps_oben, double eps_unten,
                                          Randdehnungssummen* s);

// N and M (about z_Bezug) for the edge strains with the given layer areas:
// two layers take law 1 (upper) and law 2 (lower) unless the law-3 flag is
// set; any other count law 3; bars law 4.  Always 1.
int Calc_Schnittgroessen_Dehnung_Kruemmung(const Standardquerschnitt* q, const double* As, const double* z, int n,
                                           double eps_oben, double eps_unten, int gesetz_3, double* N, double* M);

// Areas of both layers in equilibrium with M, N for the strains eps_1 at
// z_Lage_oben and eps_2 at z_Lage_unten; N_c and M_c (about z_Bezug) of the
// concrete.  A_s1/A_s2, or 1e10 when A_s2 is 0.
double Calc_Erf_Bewehrung_Zwei_Lagen(const Standardquerschnitt* q, double M, double N, double eps_1, double eps_2,
                                     double* N_c, double* M_c, double* A_s1, double* A_s2);

// Depth of the resultant of the layers' tensile forces, or -1 when they
// carry none; with the flag, layers without area count with area 1.
double Calc_Zugkraft_Hebelarm(int n, const double* As, const double* z, Betongesetz_Fund beton,
                              const Stahlgesetz_Fund* gesetze, double eps_oben, double eps_unten, double h,
                              int leere_flaechen);

// Places the force on the ranks (strains in mm/m at two depths) after the
// fixed bars (steel law `stahl`, with the concrete law for its deduction):
// each rank in order up to its largest area, the rest on the last rank.
// Returns the moment about depth 0 of ranks and bars; the placed area into
// *flaeche (set to 0 first).  The ranks' stresses follow their own yield
// stress, modulus and hardening with the limit strains of `grenzen`.
double Integrate_Stahllagen_Fund(const Bewehrungsrang* raenge, const Dehnungsgrenzen* grenzen,
                                 const Betongesetz_Fund* beton, const Stahlgesetz_Fund* stahl, double kraft,
                                 double dehnung_a, double dehnung_b, double ordinate_a, double ordinate_b,
                                 double* flaeche, int stabanzahl, const double* stab_As, const double* stab_z);

// The design case of the two-layer design with the footing laws: tension
// between the layers at the laws' ultimate strains, compression between the
// layers by the bending design, the rank distribution otherwise.  0 when a
// reinforcement was found; the failure codes of the engine's design case.
int Calc_Bemessungsfall_Dehnungsgrenzen(Standardquerschnitt* q, double N, double M, double gamma,
                                        Bemessungsergebnis* erg);

// The law table of these programs, and its setting on a section.
const Standardgesetze* Get_Standardgesetze_Fund();  // for tests
void Set_Standardgesetze_Fund(Standardquerschnitt* q);

// DIN 1045-1 laws of a section: f_cd = alpha f_ck / gamma_c with eps_c2,
// eps_c2u and n of the grade; every steel law (both sets) f_yd = f_yk /
// gamma_s, k = f_tk / f_yk, eps_uk and E_s, and eps_s,min = (1 - 1/xi) eps_c2u
// with xi = 0.45 for f_ck below 54999 kN/m², 0.35 above.  Sets the law table.
void Set_Werkstoffgesetze_DIN1045_1(const BetonKennwerte* beton, const StahlKennwerte* stahl, double gamma_c,
                                    double gamma_s, Standardquerschnitt* q);

// Bending design of a 1 m wide slab strip of thickness h for the moment m
// (kNm/m; negative: tension at the top) and N = 0 with the DIN 1045-1 laws,
// the layers at the effective depth d from either face.  The tension layer
// into *As, the compression layer into *As2 (m²/m); 0 when done, else the
// engine's code with both areas -1.0 (not determined).
[[nodiscard]] int Calc_Bemessung_Plattenstreifen_DIN1045_1(double h, double d, const BetonKennwerte* beton,
                                                           const StahlKennwerte* stahl, double gamma_c,
                                                           double gamma_s, double m, double* As, double* As2);
