// The per-collective quantities of a socket footing: the column bars that
// the socket has to take over (tension and compression share per face), and
// either the horizontal design forces and vertical socket reinforcement
// after DAfStb Heft 411 (1990), or the ties of the strut-and-tie model of
// the DBV design examples for DIN 1045-1 (2001).  Nothing is printed here
// except notes and error messages; the socket chapters
// (footing/socket/koecher_heft411.h, footing/socket/koecher_stabwerk.h) print and check
// the results and release them.
//
// Units: m, kN, kNm, kN/m², m²; the vertical socket areas of the Heft 411
// model are per metre of wall (the box design gives them per unit of the
// flange width).  Direction x is bending in the x/z plane (M_y with H_x,
// column width b_x), direction y bending in the y/z plane (M_x with H_y).
#pragma once

#include "footing/model/schnittgroessen_fund.h"

#include <vector>

// The arrays of one direction, one value per collective.
struct KoecherRichtung {
    std::vector<double> H;        // horizontal force (0 in a block foundation)
    std::vector<double> M;        // moment (Heft 411)
    std::vector<double> e;        // |M/N| (Heft 411); 1e100 for a moment without N
    std::vector<double> As_St;    // column bar area per face
    std::vector<double> As_Zug;   // of it in tension
    std::vector<double> As_Druck; // of it in compression
    std::vector<double> Zs;       // tension force of the column bars A_s,St,Zug f_yd,St / k_A
    std::vector<double> Bh;       // design force (Heft 411)
    std::vector<double> erf_Ash;  // horizontal socket area per wall side
    std::vector<double> Md;       // factored moment at the footing top (Heft 411)
    std::vector<double> erf_Asv;  // vertical socket area of one wall (walls 1/2: x, walls 3/4: y)
    std::vector<double> Th1, Tv1, Tv2, Th2;     // ties (strut-and-tie model)
    std::vector<double> Th1_fyd, Th2_fyd;       // T_h1/f_yd,K and T_h2/f_yd,K
    double min_Ash = 0.0;   // 0.3 % of the mean wall thickness times the height
    double aw = 0.0;        // lever of T_h1: b + 2 joint + top wall thickness
    double z = 0.0;         // inner lever arm of the column
    double a = 0.0;         // offset of the vertical socket bars from the column bars
    double max_Zug = -1.0;  // largest A_s,St,Zug, -1 for none
    double max_Druck = -1.0;
    // k_A: the face's share A_s,St,face/(A_s,St,face + A_s,St,side) of the
    // tension layer of the column design; the layer's whole force (the side
    // bars' tension too) reaches the socket.
    double anteil_flaeche = 1.0;
};

struct KoecherErgebnisse {
    int n = 0;
    std::vector<double> N;
    KoecherRichtung x, y;
    double min_Asv = 0.0;   // 0.3 % of the socket's cross-section at the footing top
};

// The set of the current calculation (one per program).
extern KoecherErgebnisse koecherergebnisse;

// Sizes every array to n collectives, all values 0, the maxima -1.
void Alloc_Koecher_Ergebnisse(int n);
// Releases the arrays (n becomes 0); a new calculation allocates them again.
void Free_Koecher_Ergebnisse();

// The column bar areas of every collective from the first load sets (n of
// them) with the column's materials and the collectives' column factors:
// 0; a positive code of the section design (its text in message list 2);
// 1 when a tension share finds no bars on its faces (note "Keine
// Stützenbewehrung zur Übertragung von My/Mx vorhanden").
[[nodiscard]] int Calc_Stuetzenbewehrung_Zug(int n, const Lastsatz* saetze);

// Heft 411: allocates, runs the column bars, then B_h, erf A_s,h, the
// moments at the footing top and erf A_s,v per collective and the minima.
// 0, or a positive code (with its note and list 2 entry).
[[nodiscard]] int Calc_Koecher_Vertikalbewehrung(int n, const Lastsatz* saetze);

// Strut-and-tie model (block 1: block foundation, no horizontal forces):
// sets the leg count of the vertical socket bars from the shape (1 block,
// 2 socket) before the offset a is formed, allocates, runs the column bars
// and the ties.  0, or a positive code.
[[nodiscard]] int Calc_Koecher_Stuetzenzugkraefte(int n, const Lastsatz* saetze, int block);

// |M/N|, guarded: 0 without moment, 1e100 for a moment without normal force
// (|N| below 1e-5).
double Calc_Koecher_Exzentrizitaet(double M, double N);
