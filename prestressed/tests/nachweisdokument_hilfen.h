// A check context built by hand from a default library section, for the
// tests of the check document's section printouts and input tables: the
// outline in all three variants (the effective ones with the flanges cut
// back by 50 cm where the type has flanges), the layers, edge distances,
// webs, widths, gross and net section values, the materials of the code
// and two tendon layers of two types.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bruecke_hilfen.h"
#include "kit/werkstoffauswahl.h"
#include "prestressed/checks/nachweiskontext.h"

namespace dokument_test {

struct Kontext {
    NachweiskontextPtr k = Create_Nachweiskontext();
    Nachweiskontext* operator->() { return k.get(); }
    Nachweiskontext& operator*() { return *k; }
};

// The tendons (y from the left edge, for a box girder from the axis; z
// from the bottom): layer 1 of 4 strands of type 1 (circular duct), layer 2 of 2
// bars of type 2 (oval duct), both below the centroid.
inline void Setze_Spannglieder(Nachweiskontext* k, double y, double z1, double z2)
{
    Spannstahldaten& sp = k->spannstahl;
    sp.typ_anzahl = sp.lagen_anzahl = 2;
    Alloc_Spannstahl_Felder(&sp);
    for (int i = 0; i < 2; ++i) {
        Spanngliedtyp& t = sp.typen[i];
        // The name is cut to the field, as the sheet cuts a long one.
        const std::string hersteller = std::string("Hersteller ") + static_cast<char>('A' + i) + " Spannverfahren";
        std::snprintf(t.hersteller, sizeof t.hersteller, "%s", hersteller.c_str());
        std::snprintf(t.typname, sizeof t.typname, i == 0 ? "L 6-15 150 mm\375" : "St 36");
        t.P_zul = i == 0 ? 1.2 : 0.9, t.P_zul_FB102 = i == 0 ? 1.25 : 0.95;
        t.E = 195000, t.fp01k = 1500, t.fpk = 1770, t.A_p = i == 0 ? 9.0 : 10.2;
        t.dsigma_Rsk[0] = t.dsigma_Rsk[1] = 100.0 / 1.15;
        t.d_p = i == 0 ? 5.0 : 36.0;
        t.verbundart = 2, t.stahlart = i == 0 ? 1 : 5, t.buendel = 0;
        std::snprintf(t.huellrohr, sizeof t.huellrohr, i == 0 ? "HR 65" : "HR 50/70");
        t.huellrohr_form[1] = i == 0 ? 1 : 2;
        t.beta_0 = 0.3, t.A_huellrohr = i == 0 ? 33.2 : 30.0, t.b = i == 0 ? 6.5 : 7.0, t.h = i == 0 ? 6.5 : 5.0;
        t.r_min_schwach = 4.0, t.mu_schwach = 0.2, t.r_min_stark = 6.0, t.mu_stark = 0.21;
        Spanngliedlage& l = sp.lagen[i];
        l.typ = i;
        std::snprintf(l.name, sizeof l.name, "Lage %d", i + 1);
        l.anzahl = i == 0 ? 4 : 2;
        l.z = i == 0 ? z1 : z2;
        l.y = y;
        l.h = l.z;
        l.exzentrizitaet = 1.5;
        l.vordehnung = 5.6;
        l.sigma_v0 = 1100.0;
        l.V_o = l.anzahl * t.A_p * l.sigma_v0 / 10.0;
    }
}

// familie: 0 DIN 4227 (DIN 1045 (7.88) materials), 1 DIN FB 102.
inline void Fuelle(Nachweiskontext* k, const BrueckenQuerschnitt& q, int familie, bool spannglieder)
{
    Copy_Querschnittskopf_in_Kontext(k, q);
    Init_Nachweiskontext(k);
    std::memcpy(k->name, q.name, QUERSCHNITTSNAME_BYTES);
    k->normfamilie = static_cast<uint8_t>(familie);
    for (int v = 0; v < NACHWEIS_VARIANTEN; ++v) {
        Nachweisumriss& u = k->umrisse[v];
        u.n = q.n;
        for (int i = 0; i < q.n; ++i) u.y[i] = q.y[i], u.z[i] = q.z[i];
        k->querschnitte[v].h = q.werte.h;
        k->querschnitte[v].di = q.werte.di;
    }
    // Effective sections: the flanges cut back by 50 cm at both ends.
    for (int v = 1; v < NACHWEIS_VARIANTEN; ++v) {
        Nachweisumriss& u = k->umrisse[v];
        if (q.typ == QTYP_PLATTENBALKEN) u.y[0] += 50, u.y[9] += 50, u.y[1] -= 50, u.y[2] -= 50;
        if (q.typ == QTYP_DOPPELT) u.y[0] += 20, u.y[11] += 20, u.y[1] -= 20, u.y[2] -= 20;
    }
    for (int i = 0; i < Anzahl_Lagen(*k) && i < Anzahl_Lagen(q); ++i) {
        NachweisLage& l = k->lagen[i];
        const Schlaffstahllage& s = q.lagen[i];
        for (int v = 0; v < NACHWEIS_VARIANTEN; ++v)
            l.As[v] = s.As, l.y1[v] = s.y1, l.z1[v] = s.z1, l.y2[v] = s.y2, l.z2[v] = s.z2;
        l.c = s.c, l.s = s.s, l.iDs = s.iDs, l.Asmin = s.As_min;
    }
    const double* e = familie == 1 ? q.werte.e102 : q.werte.e4227;
    for (int i = 0; i < 4; ++i) k->abgeleitet.rand[i] = e[i];
    for (int i = 0; i < 4; ++i) {
        k->abgeleitet.ecke_y[i] = q.werte.steg_y[0][i], k->abgeleitet.ecke_z[i] = q.werte.steg_z[0][i];
        k->abgeleitet.innen_y[i] = q.werte.steg_y[1][i], k->abgeleitet.innen_z[i] = q.werte.steg_z[1][i];
    }
    k->mwb1075.Rechenmodus = q.mwb1075[0].modus, k->mwb1075.System = q.mwb1075[0].system;
    k->mwb1075.l = q.mwb1075[0].l, k->mwb1075.s = q.mwb1075[0].s;
    k->mwb102.Rechenmodus = q.mwb102[0].modus, k->mwb102.System = q.mwb102[0].system;
    k->mwb102.l = q.mwb102[0].l, k->mwb102.s = q.mwb102[0].s;
    for (int i = 0; i < GURTTEILE_MAX; ++i) {
        k->mwb1075.b[i] = q.mwb1075[0].b[i], k->mwb1075.beff[i] = q.mwb1075[0].beff[i];
        k->mwb102.b[i] = q.mwb102[0].b[i], k->mwb102.beff[i] = q.mwb102[0].beff[i], k->mwb102.wAnteil[i] = q.mwb102[0].w[i];
    }
    // Gross and net values (net: 1 % less area) in every variant.
    for (int v = 0; v < NACHWEIS_VARIANTEN; ++v)
        for (int a = 0; a < 2; ++a) {
            Querschnittswerte_Art& w = k->werte[v].art[a];
            w.A = q.werte.A * (a == 0 ? 1.0 : 0.99);
            w.Iy = q.werte.Iy / 1e4, w.Iz = q.werte.Iz / 1e4, w.Iyz = q.werte.Iyz / 1e4;
            w.ys = q.werte.ys, w.zs = q.werte.zs;
        }
    k->querschnitte[VARIANTE_DIN1075].WT = q.werte.Wt4227;
    k->querschnitte[VARIANTE_DIN1075].teff = 12.5;
    k->querschnitte[VARIANTE_DIN1075].Ak = q.werte.AT;
    k->querschnitte[VARIANTE_FB102].Ak = q.werte.AT;
    k->querschnitte[VARIANTE_FB102].uk = q.werte.uT;
    k->asw_min[0] = 6.54, k->asw_min[1] = 7.12;
    Init_Werkstoffauswahl(&k->werkstoffe, Normfamilie_Aus_Zahl(familie));
    k->kus4227.stufen = 2;
    k->kus4227.lage = 2, k->kus4227.zement = 1, k->kus4227.phi_f0 = 2.0, k->kus4227.eps_s0 = -32.0;
    k->kus4227.k_ef = 1.2, k->kus4227.d_ef = 60.0;
    for (int s = 0; s < 2; ++s)
        k->kus4227.modus[s] = 1, k->kus4227.t0[s] = 28, k->kus4227.t[s] = s == 0 ? 365 : 36500,
        k->kus4227.phi[s] = 1.2 + s, k->kus4227.eps[s] = -15.0 - 10 * s;
    k->kus102.i0 = 3, k->kus102.RH = 80, k->kus102.zement = 2, k->kus102.d72 = 28, k->kus102.d120 = 3;
    const int modi[3] = {1, 2, 3};
    for (int s = 0; s < 3; ++s)
        k->kus102.aktiv[s] = modi[s], k->kus102.t_ende[s] = 100.0 * (s + 1), k->kus102.phi[s] = 1.5 + 0.1 * s,
        k->kus102.eps[s] = -20.0 - s, k->kus102.alter[s] = 4.5;
    if (!spannglieder) return;
    if (q.typ == QTYP_KREIS)
        Setze_Spannglieder(k, 0.0, 10.0, 20.0);
    else
        Setze_Spannglieder(k, q.typ == QTYP_HOHLKASTEN ? q.y[2] - q.y[0] : 0.5 * q.y[1], 0.1 * q.werte.h, 0.15 * q.werte.h);
}

}  // namespace dokument_test
