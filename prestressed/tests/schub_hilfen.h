// The rectangle of the shear-check tests: 40 x 80 cm (z downwards) in all
// three variants, A = 0.32 m², I_y = 40 * 80³ / 12 cm⁴ = 170.667 dm⁴,
// I_z = 42.667 dm⁴, centroid (20, 40); the run settings cleared.
#pragma once

#include "prestressed/checks/nachweiskontext.h"
#include "prestressed/checks/teilsicherheitsbeiwerte.h"

namespace schubtest {

inline void Rechteck_40x80(Nachweiskontext* c, int typ)
{
    Set_Nachweislauf_Brueckeneinstellungen(BeiwerteTabelle{});
    const double y[4] = {0, 40, 40, 0}, z[4] = {0, 0, 80, 80};
    for (int v = 0; v < 3; ++v) {
        for (int i = 0; i < 4; ++i) c->umrisse[v].y[i] = y[i], c->umrisse[v].z[i] = z[i];
        c->umrisse[v].n = 4;
        c->querschnitte[v].typ = typ;
        c->querschnitte[v].h = 80.0;
        c->werte[v].art[0] =
            Querschnittswerte_Art{0.32, 40.0 * 512000.0 / 12.0 * 1e-4, 20.0, 80.0 * 64000.0 / 12.0 * 1e-4, 40.0, 0.0};
    }
}

}  // namespace schubtest
