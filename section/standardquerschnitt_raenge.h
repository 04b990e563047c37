// Reinforcement ranks of the two-layer design: on each side of the section a
// list of ranks with ordinate and largest area, filled for design forces by
// the ultimate strain state that carries them.
//
// Strains in mm/m; moduli in MN/m² so that modulus times strain gives
// kN/m²; ordinates in m downwards from the top edge.
#pragma once

#include "section/standardquerschnitt.h"

constexpr int STQ_MAX_RAENGE = 64;

struct Bewehrungsrang {
    int Anzahl;
    double f_y_Zug;
    double E_s_Zug;
    double k_Zug;
    double f_y_Druck;
    double E_s_Druck;
    double k_Druck;
    double z[STQ_MAX_RAENGE];
    double As_max[STQ_MAX_RAENGE];
};

// Strain limits in mm/m.
struct Dehnungsgrenzen {
    double eps_ct;
    double eps_cu;
    double eps_c2;
    double eps_u_Zug;
    double eps_u_Druck;
    double eps_Grenze;
    double n_Parabel;
};

// The section as the distribution needs it.
struct Rangquerschnitt {
    int Teilanzahl;
    double Hoehe;
    double f_c;
    double f_ct;
    double z_oben[STQ_MAX_TEILE];
    double z_unten[STQ_MAX_TEILE];
    double b_Steigung[STQ_MAX_TEILE];
    double b_Null[STQ_MAX_TEILE];
    double z_Bezug;
    const Standardgesetze* Gesetze;  // the section's law table (null: the engine's)
    Betongesetz Beton;               // the section's concrete law, for the table's routines
};

struct Rangergebnis {
    double Dehnung_1;  // mm/m: edge strain of the final state
    double Dehnung_2;  // mm/m: steel strain of the final state
    double Hebel;      // |M_c / N_c| of the concrete force about z = 0
    int Zweig;         // branch found: 0 tension ranks of table 1 (edge strain at the
                       // bottom), 1 tension ranks of table 2 (edge strain at the top)
    double As_2[STQ_MAX_RAENGE];  // areas of the ranks of the second table
    double As_1[STQ_MAX_RAENGE];  // areas of the ranks of the first table
};

// 1 nothing to carry or all areas fit, -1 balanced by pairs of compression
// and tension reinforcement, 0 no solution.  Table 1 lies at the top, table
// 2 at the bottom; the side flag picks the branch when the moment is 0 or the
// first attempt fails (0: tension ranks of table 1, 1: of table 2).
int Distribute_Bewehrung_Raenge(const Rangquerschnitt* q, const Bewehrungsrang* raenge_1,
                                const Bewehrungsrang* raenge_2, const Dehnungsgrenzen* grenzen,
                                int seite, double N, double M, double gamma, int stabanzahl,
                                const double* stab_As, const double* stab_z, Rangergebnis* erg);

void Clear_Bewehrung_Raenge(Rangergebnis* erg, const Bewehrungsrang* raenge_1,
                            const Bewehrungsrang* raenge_2);

// Fills the ranks of side 0 (first table) or 1 (second table) in order, each
// up to its largest area, the rest onto the last rank; stores both strains.
// 1 when the area fitted, 0 when the last rank exceeds its largest area.
int Fill_Bewehrung_Raenge(Rangergebnis* erg, const Bewehrungsrang* raenge, int seite,
                          double flaeche, double dehnung_1, double dehnung_2);

// Moment about z = 0 of the steel forces (single bars and ranks) for the
// plane through (ordinate a, strain a) and (ordinate b, strain b); the force
// still missing after the bars is placed on the ranks, whose area total goes
// to flaeche.
double Calc_Stahlkraefte_Raenge(const Bewehrungsrang* raenge, const Dehnungsgrenzen* grenzen,
                                double kraft, double dehnung_a, double dehnung_b,
                                double ordinate_a, double ordinate_b, double* flaeche,
                                int stabanzahl, const double* stab_As, const double* stab_z);

// Adds the moment by pairs of equal and opposite forces: compression on the
// ranks A (areas As_A), tension on the ranks B (areas As_B), with the stresses
// of the ranks' bilinear laws (the yield plateau when grenzen is none).  -1
// when the moment was added completely, 0 when no move is possible or after
// 10001 moves.  The reverse form is the same for a positive moment.
int Shift_Bewehrung_Raenge(double* As_A, const Bewehrungsrang* raenge_A, double* As_B,
                           const Bewehrungsrang* raenge_B, const Dehnungsgrenzen* grenzen,
                           double moment, double dehnung_1, double dehnung_2, double ordinate_1,
                           double ordinate_2);
int Shift_Bewehrung_Raenge_Reverse(double* As_A, const Bewehrungsrang* raenge_A, double* As_B,
                                   const Bewehrungsrang* raenge_B, const Dehnungsgrenzen* grenzen,
                                   double moment, double dehnung_1, double dehnung_2,
                                   double ordinate_1, double ordinate_2);
