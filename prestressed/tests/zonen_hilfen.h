// Test helpers of the crack checks: a check context built by hand (section
// type and height in all three variants, reinforcement layers, tendon
// layers) without the point build.
#pragma once

#include <gtest/gtest.h>

#include "prestressed/checks/nachweiskontext.h"

namespace zonen_hilfen {

struct Handkontext {
    NachweiskontextPtr k = Create_Nachweiskontext();
    Handkontext(int typ, double h, int lagen, int spannlagen = 0)
    {
        for (Nachweisquerschnitt& q : k->querschnitte) q.typ = typ, q.h = h;
        k->anzahl_rand = lagen;
        Init_Nachweiskontext(k.get());
        Spannstahldaten& sp = k->spannstahl;
        sp.typ_anzahl = sp.lagen_anzahl = spannlagen;
        Alloc_Spannstahl_Felder(&sp);
        for (int i = 0; i < spannlagen; ++i) sp.lagen[i].typ = i;
    }
    // Layer i from depth z1 to z2 (all variants), bar index ids.
    void Lage(int i, double A, double z1, double z2, int ids)
    {
        NachweisLage& l = k->lagen[i];
        for (int v = 0; v < NACHWEIS_VARIANTEN; ++v) l.As[v] = A, l.z1[v] = z1, l.z2[v] = z2;
        l.iDs = ids;
    }
    // Tendon layer i: n tendons of area Ap at depth z (h the section height).
    void Spannglied(int i, double n, double Ap, double z, int verbund = 2, int stahl = 1, double d_draht = 5.0)
    {
        Spanngliedlage& l = k->spannstahl.lagen[i];
        Spanngliedtyp& t = k->spannstahl.typen[i];
        l.anzahl = n;
        l.z = z;
        l.h = k->querschnitte[0].h - z;
        t.A_p = Ap;
        t.verbundart = verbund;
        t.stahlart = stahl;
        t.d_p = d_draht;
        t.E = 195000.0;
    }
};

}  // namespace zonen_hilfen

namespace zonen_hilfen {

// Rectangle b x h (cm) with its outline and gross values in every variant,
// C35/45 and BSt 500, one bottom layer (row 1) and one top layer (row 0).
struct Rechteckkontext : Handkontext {
    Rechteckkontext(double b, double h, int spannlagen = 0, int lagen = 2)
        : Handkontext(QTYP_RECHTECK, h, lagen, spannlagen)
    {
        for (int v = 0; v < NACHWEIS_VARIANTEN; ++v) {
            Nachweisumriss& u = k->umrisse[v];
            const double y[4] = {0, b, b, 0}, z[4] = {0, 0, h, h};
            for (int i = 0; i < 4; ++i) u.y[i] = y[i], u.z[i] = z[i];
            u.n = 4;
            k->querschnitte[v].b = b;
            Querschnittswerte_Art& a = k->werte[v].art[0];
            a.A = b * h * 1e-4;
            a.zs = 0.5 * h;
            a.ys = 0.5 * b;
            a.Iy = b * h * h * h / 12.0 * 1e-4;
            a.Iz = h * b * b * b / 12.0 * 1e-4;
        }
        k->stege[0].hsteg = h;
        k->stege[0].bw = b;
        k->werkstoffe.beton.fck = 35000.0;
        k->werkstoffe.stahl[0].Es = 2.0e8;
        k->werkstoffe.stahl[0].fyk = 5.0e5;
        for (int i = 0; i < 4; ++i) k->abgeleitet.ecke_y[i] = u0().y[i], k->abgeleitet.ecke_z[i] = u0().z[i];
    }
    const Nachweisumriss& u0() const { return k->umrisse[0]; }
};

}  // namespace zonen_hilfen
