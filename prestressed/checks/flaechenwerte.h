// Section values of the five kinds from their parts: the integrals of a
// closed polygon, of a point area and of an area spread along a straight
// line, summed about the origin of the outline (cm) and turned into the
// values about the centroid (A in m², moments in dm⁴, centroid in cm).
#pragma once

#include "prestressed/checks/nachweiskontext.h"

// Integrals about the origin, cm units: A, the first moments, the second
// and the product moment.
struct Flaechensummen {
    double A;     // cm²
    double Sy;    // integral of z dA, cm³
    double Sz;    // integral of y dA, cm³
    double Jzz;   // integral of z² dA, cm⁴
    double Jyy;   // integral of y² dA, cm⁴
    double Jyz;   // integral of y z dA, cm⁴
};

// The integrals of a closed polygon (either orientation; the area comes
// out positive).  n < 3 gives zeros.
Flaechensummen Calc_Polygonsummen(const double* y, const double* z, int n);
// Adds (faktor - 1) times the area `flaeche` (cm²), spread evenly along the
// line from (y1, z1) to (y2, z2) (a point when the ends coincide).
void Add_Linienflaeche(Flaechensummen* s, double y1, double z1, double y2, double z2, double flaeche, double faktor);
// The values about the centroid; zeros when |A| < 1e-5 cm².
Querschnittswerte_Art Get_Querschnittswerte(const Flaechensummen& s);
