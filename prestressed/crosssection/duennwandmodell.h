// Thin-walled line model of a section (nodes at the wall intersections,
// wall elements with their thicknesses) and the static moments along every
// element about the two centroidal axes: the closed cells are cut open at
// one element each, the walk goes from the free ends inward and carries the
// running static moment of the cut-open section across the nodes.
//
// One instance; calling order: Init_Duennwand_Modell, the nodes, the
// elements, Collect_Duennwand_Modell, Calc_Duennwand_Schubfluss, then any
// number of Get_Duennwand_Elementergebnis.
#pragma once

inline constexpr int DUENNWAND_STATIONEN = 11;   // stations k/10 along an element
inline constexpr int DUENNWAND_ELEMENTE_JE_KNOTEN = 50;

enum Duennwandfehler : int {
    DUENNWAND_OK = 0,
    DUENNWAND_LEER = 1,             // no node or no element
    DUENNWAND_LAENGE = 2,           // an element of length 0 or less
    DUENNWAND_DICKE = 3,            // a thickness of 0 or less (or not finite)
    DUENNWAND_NICHT_VERBUNDEN = 4,  // a node not connected to the first node
    DUENNWAND_OHNE_KNOTEN = 6,      // an element end without node
    DUENNWAND_KNOTEN_DOPPELT = 7,   // two nodes of one number
    DUENNWAND_ZU_VIELE_ELEMENTE = 8,  // more than 50 elements at a node
    DUENNWAND_KOORDINATE = 9,       // a coordinate that is not finite
};

// Frees nodes and elements, clears the pending error and the results.
void Init_Duennwand_Modell();
void Clear_Duennwand_Modell();
void Add_Duennwand_Knoten(int nummer, double y, double z);
void Add_Duennwand_Element(int nummer, int knoten1, int knoten2, double dicke);
// 1 when the model holds more than 100 nodes or elements, else 0 (the
// analysis ignores it).
int Collect_Duennwand_Modell();
// 0 after a complete analysis, else a Duennwandfehler.
[[nodiscard]] int Calc_Duennwand_Schubfluss(int collect);
// The arrays of the first element of the number (valid until the next
// Init_Duennwand_Modell): Sz about the centroidal z axis (integral of y' dA),
// Sy about the centroidal y axis (integral of z' dA), at the stations
// 0..10 from the first node to the second.  1, or 0 when no element has
// the number.
int Get_Duennwand_Elementergebnis(int nummer, const double** Sz, const double** Sy);

// Area and centroid of the model after an analysis (for tests).
void Get_Duennwand_Flaeche(double* A, double* ys, double* zs);
