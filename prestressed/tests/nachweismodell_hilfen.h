// A check section with its materials, settings, reinforcement and tendons,
// ready to be handed to the strain-solver models and the check stresses.
// The service concrete line is linear with E_c = E_s / 10 = 2e7 kN/m²
// unless a test sets another.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/crosssection/nachweismodell.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "querschnitt_hilfen.h"
#include "section/schnittgroessen.h"

namespace nachweismodell_hilfen {

using querschnitt_hilfen::Pruefling;

inline constexpr double EC = 2e7;   // kN/m²
inline constexpr double ES = 2e8;
inline constexpr double EP = 195000;  // N/mm²

// A layer with the same end points and area in every variant (cm, cm²).
inline NachweisLage Lage(double y1, double z1, double y2, double z2, double As, double c = 5)
{
    NachweisLage L{};
    for (int v = 0; v < NACHWEIS_VARIANTEN; ++v) {
        L.y1[v] = y1, L.z1[v] = z1, L.y2[v] = y2, L.z2[v] = z2, L.As[v] = As;
    }
    L.c = c;
    return L;
}

inline Spanngliedtyp Spannglied(double Ap, double Ad, int verbund = VERBUND_NACHTRAEGLICH)
{
    Spanngliedtyp t{};
    t.E = EP;
    t.fp01k = 1500;
    t.fpk = 1770;
    t.A_p = Ap;
    t.A_huellrohr = Ad;
    t.verbundart = verbund;
    return t;
}

struct Modellbasis : ::testing::Test {
    Pruefling p{QTYP_RECHTECK, querschnitt_hilfen::Rechteck(80, 120)};
    Werkstoffauswahl w{};
    BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
    std::vector<NachweisLage> lagen;
    std::vector<NachweisStab> staebe;
    std::vector<Spanngliedlage> spannlagen;
    std::vector<Spanngliedtyp> spanntypen;
    Spannstahldaten sp{};
    Normfamilie normfamilie = Normfamilie::FB102;
    int anwendung = 0;

    void SetUp() override
    {
        Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
        b.zustand2_linie = BETONLINIE_LINEAR;
        b.zustand2_modus = LINEAR_VERHAELTNIS;
        b.zustand2_wert = 10;
        b.gamma_c[0] = 1.5;
        b.gamma_s[0] = 1.15;
        Set_Nachweislauf_Brueckeneinstellungen(b);
    }
    void TearDown() override { Set_Nachweislauf_Brueckeneinstellungen(Standardbild_Brueckeneinstellungen); }

    // One tendon layer of its own type; returns its index.
    int Spannlage(double y, double z, double e, double anzahl, const Spanngliedtyp& typ, double vordehnung = 5.0)
    {
        Spanngliedlage L{};
        L.typ = static_cast<int>(spannlagen.size());
        L.y = y, L.z = z, L.exzentrizitaet = e, L.anzahl = anzahl, L.vordehnung = vordehnung;
        L.sigma_v0 = EP * vordehnung / 1000;
        spannlagen.push_back(L);
        spanntypen.push_back(typ);
        return L.typ;
    }

    // The data as the check context hands them over: section values of all
    // variants computed, the shift to the full centroid.
    Nachweismodelldaten Daten()
    {
        p.Rechne();
        Set_Nachweislauf_Brueckeneinstellungen(b);
        sp.lagen_anzahl = static_cast<int>(spannlagen.size());
        sp.typ_anzahl = static_cast<int>(spanntypen.size());
        sp.lagen = spannlagen.empty() ? nullptr : spannlagen.data();
        sp.typen = spanntypen.empty() ? nullptr : spanntypen.data();
        Nachweismodelldaten d;
        d.umrisse = p.umrisse;
        d.querschnitte = p.q;
        d.y0 = -p.q[0].ys;
        d.z0 = -p.q[0].zs;
        d.lagen = lagen.empty() ? nullptr : lagen.data();
        d.anzahl_rand = static_cast<int>(lagen.size());
        d.staebe = staebe.empty() ? nullptr : staebe.data();
        d.anzahl_staebe = static_cast<int>(staebe.size());
        d.spannstahl = &sp;
        d.normfamilie = normfamilie;
        d.werkstoffe = &w;
        d.einstellungen = &b;
        d.anwendung = anwendung;
        return d;
    }
};

// Resultants of a model under a plane (kN, kNm about the model's origin).
inline Schnittgroessen Resultierende(Querschnitt* q, double eps0, double kappa = 0.0, double alpha = 0.0)
{
    const Dehnungsebene e{alpha, eps0, kappa};
    Schnittgroessen k{};
    Calc_ZRV_Querschnitt_Schnittgroessen(q, &e, 1.0, &k);
    return k;
}

}  // namespace nachweismodell_hilfen
