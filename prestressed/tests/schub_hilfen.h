// The rectangle of the shear-check tests: 40 x 80 cm (z downwards) in all
// three variants, A = 0.32 m², I_y = 40 * 80³ / 12 cm⁴ = 170.667 dm⁴,
// I_z = 42.667 dm⁴, centroid (20, 40); the run settings cleared.
#pragma once

#include "prestressed/checks/nachweiskontext.h"
#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/model/spannstahl.h"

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

// One tendon layer of A_p cm² at (20, z) with the bond `verbund`, and the
// full section's centroid (20, 40), which decides the side it lies on.
inline void Spannglied_40x80(Nachweiskontext* c, double z, double A_p, int verbund)
{
    Spannstahldaten& s = c->spannstahl;
    Free_Spannstahl_Felder(&s);
    s.typ_anzahl = s.lagen_anzahl = 1;
    Alloc_Spannstahl_Felder(&s);
    s.typen[0].A_p = A_p, s.typen[0].E = 195000.0, s.typen[0].verbundart = verbund;
    s.lagen[0].anzahl = 1.0, s.lagen[0].y = 20.0, s.lagen[0].z = z;
    for (Nachweisquerschnitt& q : c->querschnitte) q.ys = 20.0, q.zs = 40.0;
}

}  // namespace schubtest
