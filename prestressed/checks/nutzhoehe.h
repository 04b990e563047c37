// The effective depth of the reinforcement on one side of the check
// section, as the shear checks after DIN 4227, the principal tensile stress
// check, the fatigue check and the shear-with-torsion check take it: the
// height of the full section less the area-weighted edge distance of the
// main layers of that side.
#pragma once

#include "prestressed/checks/nachweiskontext.h"

enum Nutzhoehe_Seite : int {
    NUTZHOEHE_OBEN = 0,    // reinforcement at the top (hogging, My < 0)
    NUTZHOEHE_UNTEN = 1,   // reinforcement at the bottom (sagging, My >= 0)
};

// d in cm for the side (Nutzhoehe_Seite) and variant (0 or 1; the box
// girder's rows depend on it, the other types read the layer areas of that
// variant).  Layers (indexes into the context's layers): rectangle 2 and 5
// at the bottom, 0 and 4 at the top; T-beam 7 and 13 / 1 and 12; I-beam 9
// and 17 / 1 and 16; box girder bottom layer 10 (variant 0) or 9 (variant
// 1), top layers 17, 18, 19 (distance of 18) or 0, 1, 2 (distance of 1);
// circle 100 sqrt(A) less the distance of layer 0.  When the two layers
// have no area, the distance of the first counts; the box girder gives 0
// then.  A layer index beyond the context's layers counts as a layer
// without area at distance 0.
double Calc_Nutzhoehe(const Nachweiskontext& k, int seite, int variante);

// The same depth with the summed area (cm², variant `variante`) of the
// layers it is taken from (the box girder's top: its three layers; the
// circle: layer 0), for weighting it against further tension steel.
struct Nutzhoehe_Lagen {
    double d;  // cm
    double A;  // cm²
};
Nutzhoehe_Lagen Get_Nutzhoehe_Lagen(const Nachweiskontext& k, int seite, int variante);
