#include "prestressed/checks/hauptzugspannungen.h"

#include <cmath>
#include <cstdlib>

#include "kit/meldung.h"
#include "kit/werkstoffkennwerte.h"
#include "prestressed/checks/ergebniseintraege.h"
#include "prestressed/checks/nutzhoehe.h"

namespace {
constexpr double NULL_TOL = 1e-5;
}

void Free_Hauptzugdaten(Hauptzugdaten* d)
{
    if (!d) return;
    std::free(d->druck.eintraege);
    *d = Hauptzugdaten{};
}

void Calc_Hauptzug_Niveaus(int n, const double* z, double* werte, const double* sigma, const double* zweiter,
                           const double* tau, const double* breite, double tau_T, Hauptspannungswert* max,
                           const double* Sy, const double* Sz)
{
    for (int i = 0; i < n; ++i) {
        const double s = 0.5 * (sigma[i] + (zweiter ? zweiter[i] : 0.0));
        const double t = std::fabs(tau[i]) + std::fabs(tau_T);
        werte[i] = s + std::sqrt(t * t + s * s);
        if (werte[i] > max->wert)
            *max = Hauptspannungswert{werte[i], sigma[i], zweiter ? zweiter[i] : 0.0, Sy[i], Sz[i],
                                      tau_T,    tau[i],   z[i],                     breite[i], 0.0};
    }
}

int Get_Hauptzug_Variante(const Nachweiskontext& k)
{
    return Get_Nachweismodelldaten(k).anwendung == 11 ? VARIANTE_DIN1075 : VARIANTE_FB102;
}

bool Calc_Duennwand_Steg_Niveaus_Vorlaeufig(const Nachweiskontext&, int, double*, double (*)[SCHNITT_NIVEAUS],
                                            double (*)[SCHNITT_NIVEAUS], double (*)[SCHNITT_NIVEAUS],
                                            double (*)[SCHNITT_NIVEAUS])
{
    return false;
}

int Calc_Hauptzugspannungen(Nachweiskontext* kp, int komponente, int maxflag, int punktnummer, double N, double T,
                            double My, double Mz, double Vy, double Vz, double winkel, Hauptzugdaten* d,
                            const Ergebniseintrag* eintrag)
{
    Nachweiskontext& k = *kp;
    const Gedrehte_Schnittgroessen g = Rotate_Schnittgroessen(winkel, My, Mz, Vy, Vz);
    Hauptzugergebnis_Druck& r = d->druck;
    if (r.anzahl < 0) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "Hauptzugspannungen 001d %d", punktnummer);
        return HAUPTZUG_BERECHNET;
    }
    Hauptzugeintrag* e = Add_Feldeintrag(&r.eintraege, &r.anzahl);
    if (!e) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "Hauptzugspannungen 002d %d", punktnummer);
        return HAUPTZUG_BERECHNET;
    }
    Format_Komponentenbezeichnung(komponente, maxflag, e->bezeichnung);
    e->eintrag = eintrag;
    for (Hauptspannungswert& m : e->max) m = Hauptspannungswert{}, m.wert = HAUPTZUG_START;
    d->zusatz.resize(r.anzahl);
    Hauptzug_Zusatz& x = d->zusatz.back();
    x = Hauptzug_Zusatz{};

    r.fctk005 = Calc_fctk005_DIN1045_1(k.werkstoffe.beton.fck, 2200.0) * 0.001;
    const double dn = Calc_Nutzhoehe(k, g.My >= 0.0 ? NUTZHOEHE_UNTEN : NUTZHOEHE_OBEN, 0);
    const double Vz_r = Calc_Querkraft_Reduziert(g.My, g.Vz, dn * 0.9 * 0.01, Get_Gurtneigung_Oben(k),
                                                 Get_Gurtneigung_Unten(k));
    const int a = Get_Hauptzug_Variante(k);
    const Nachweisquerschnitt& qa = k.querschnitte[a];
    if (std::fabs(qa.WT) >= NULL_TOL) x.tau_T = T * 1000.0 / qa.WT;
    const Querschnittswerte_Art& w = k.werte[a].art[0];
    const Nachweisquerschnitt& q0 = k.querschnitte[VARIANTE_VOLL];
    constexpr int n = SCHNITT_NIVEAUS;
    int stege = 1;
    int ergebnis = HAUPTZUG_BERECHNET;
    if (qa.typ != QTYP_HOHLKASTEN) {
        double yl[n] = {}, b[n], Sy[n], Sz[n], sigma[n], tau[n];
        Calc_Schnitt_Niveaus(k, a, n, yl, r.stufen);
        Calc_Statische_Momente(qa.typ, k.umrisse[a], w.ys, w.zs, n, r.stufen, b, Sy, Sz, q0.h, q0.di);
        Calc_Normalspannung_Niveaus(sigma, a, n, yl, r.stufen, N, g.My, g.Mz, k);
        Calc_Schubspannung_Niveaus(n, g.Vy, Vz_r, w.Iy, w.Iz, Sy, Sz, b, tau);
        Calc_Hauptzug_Niveaus(n, r.stufen, e->sigma[0], sigma, nullptr, tau, b, x.tau_T, &e->max[0], Sy, Sz);
    } else {
        stege = 2;
        double yl[2][n] = {}, b[2][n], Sy[2][n], Sz[2][n];
        if (!Calc_Duennwand_Steg_Niveaus_Vorlaeufig(k, a, r.stufen, yl, b, Sy, Sz)) ergebnis = HAUPTZUG_KASTEN_FEHLT;
        else
            for (int s = 0; s < 2; ++s) {
                double sigma[n], tau[n];
                Calc_Normalspannung_Niveaus(sigma, a, n, yl[s], r.stufen, N, g.My, g.Mz, k);
                Calc_Schubspannung_Niveaus(n, g.Vy, Vz_r, w.Iy, w.Iz, Sy[s], Sz[s], b[s], tau);
                Calc_Hauptzug_Niveaus(n, r.stufen, e->sigma[s], sigma, nullptr, tau, b[s], x.tau_T, &e->max[s], Sy[s],
                                      Sz[s]);
            }
    }
    if (ergebnis != HAUPTZUG_BERECHNET) {
        x.ausnutzung = -1.0;
        r.massgebend = r.anzahl - 1;
        r.wert = -1.0;
        return ergebnis;
    }
    if (std::fabs(r.fctk005) < NULL_TOL) return ergebnis;
    r.wert = HAUPTZUG_START;
    for (int j = 0; j < r.anzahl; ++j) {
        Hauptzugeintrag& ej = r.eintraege[j];
        double u = -1.0;
        int steg = 0;
        for (int s = 0; s < stege; ++s)
            if (ej.max[s].wert / r.fctk005 > u) u = ej.max[s].wert / r.fctk005, steg = s;
        d->zusatz[j].ausnutzung = u;
        ej.steg = steg;
        if (u > r.wert) r.wert = u, r.massgebend = j;
    }
    return ergebnis;
}
