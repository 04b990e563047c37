#include "prestressed/checks/spannungsberechnung.h"

#include <cmath>
#include <cstdio>

#include "kit/meldung.h"
#include "kit/werkstoffkennwerte.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/checks/ergebniseintraege.h"

namespace {

constexpr double NULL_TOL = 1e-5;

// sigma - sigma_0 = b (y - y_0) + c (z - z_0) through the three points.
bool Ebene(const double y[3], const double z[3], const double s[3], double yp, double zp, double* wert)
{
    const double dy1 = y[1] - y[0], dz1 = z[1] - z[0], dy2 = y[2] - y[0], dz2 = z[2] - z[0];
    const double det = dy1 * dz2 - dy2 * dz1;
    if (std::fabs(det) < NULL_TOL) return false;
    const double ds1 = s[1] - s[0], ds2 = s[2] - s[0];
    const double b = (ds1 * dz2 - ds2 * dz1) / det;
    const double c = (dy1 * ds2 - dy2 * ds1) / det;
    *wert = s[0] + b * (yp - y[0]) + c * (zp - z[0]);
    return true;
}

}  // namespace

bool Get_Ebenenpunkte(int typ, int punkte[3])
{
    static const int tabelle[5][3] = {{0, 1, 2}, {0, 1, 5}, {0, 1, 6}, {16, 4, 9}, {0, 1, 2}};
    if (typ < QTYP_RECHTECK || typ > QTYP_KREIS) return false;
    for (int i = 0; i < 3; ++i) punkte[i] = tabelle[typ][i];
    return true;
}

double Calc_Spannung_Ebene_Punkt(int typ, const Nachweisumriss& u, const double sigma[4], double yp, double zp)
{
    int p[3];
    if (!Get_Ebenenpunkte(typ, p)) return 0.0;
    double y[3], z[3];
    for (int i = 0; i < 3; ++i) {
        if (p[i] >= u.n || p[i] >= UMRISS_KAPAZITAET) return 0.0;
        y[i] = u.y[p[i]];
        z[i] = u.z[p[i]];
    }
    double wert = 0.0;
    return Ebene(y, z, sigma, yp, zp, &wert) ? wert : 0.0;
}

double Calc_Stahlspannung_Ebene(int typ, const Nachweisumriss& u, const double sigma[4], double Ec, double Es,
                                double yp, double zp)
{
    if (std::fabs(Ec) < NULL_TOL) {
        std::printf("Fehler bei Spannungsberechnung: Ec = 0\n");
        return 0.0;
    }
    return Es / Ec * Calc_Spannung_Ebene_Punkt(typ, u, sigma, yp, zp);
}

void Calc_Eckspannungen_Extrem(const double ecken[4], double kopie[4], double* groesste, double* kleinste)
{
    *groesste = -1.0e9;
    *kleinste = 1.0e9;
    for (int i = 0; i < 4; ++i) {
        kopie[i] = ecken[i];
        if (ecken[i] > *groesste) *groesste = ecken[i];
        if (ecken[i] < *kleinste) *kleinste = ecken[i];
    }
}

double Get_Vorspannfaktor(int punktnummer)
{
    double satz[3] = {0.0, 1.0, 0.0};
    if (Read_Arbeitsdatei_Satz(ARBEITSDATEI_BRFAKP, satz, static_cast<int>(sizeof satz), punktnummer) != SATZ_GELESEN)
        return 1.0;
    return std::isfinite(satz[1]) ? satz[1] : 1.0;
}

int Calc_Spannungszustand_Punkt(const Nachweiskontext& k, int nachweisnummer, int wert, Zustandssatz* z,
                                int komponente, int maxflag, int punktnummer, const double ecken[4])
{
    if (z->anzahl < 0) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "Spannungsberechnung 001 %d", punktnummer);
        return 0;
    }
    Zustandseintrag* e = Add_Feldeintrag(&z->eintraege, &z->anzahl);
    if (!e) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "Spannungsberechnung 002 %d", punktnummer);
        return 0;
    }
    Format_Komponentenbezeichnung(komponente, maxflag, e->bezeichnung);
    e->fest = -1;
    e->komponente = komponente;
    e->maxflag = maxflag;
    e->wert = wert;
    z->fctm = Calc_fctm_DIN1045_1(k.werkstoffe.beton.fck, 2200.0) * 0.001;
    z->nachweis = nachweisnummer;
    double kleinste = 0.0;
    Calc_Eckspannungen_Extrem(ecken, e->eckspannung, &e->max_eckspannung, &kleinste);
    const double smax = e->max_eckspannung;
    if (smax > 100.0) e->ausnutzung = -1.0;
    else if (smax < 0.0 || !(z->fctm > NULL_TOL)) e->ausnutzung = 0.0;
    else e->ausnutzung = smax / z->fctm;
    z->zustand = ZUSTAND_UNGERISSEN;
    z->zugflag = 1;
    z->max_spannung = -1.0e9;
    for (double& m : z->max_ecke) m = -1.0e9;
    z->max_ausnutzung = -1.0e9;
    z->massgebend = 0;
    for (int i = 0; i < z->anzahl; ++i) {
        const Zustandseintrag& x = z->eintraege[i];
        if (x.max_eckspannung > z->fctm) z->zustand = ZUSTAND_GERISSEN;
        if (x.max_eckspannung > 0.0) z->zugflag = 2;
        if (x.max_eckspannung > z->max_spannung) z->max_spannung = x.max_eckspannung;
        for (int j = 0; j < 4; ++j)
            if (x.eckspannung[j] > z->max_ecke[j]) z->max_ecke[j] = x.eckspannung[j];
        if (x.ausnutzung > z->max_ausnutzung) {
            z->max_ausnutzung = x.ausnutzung;
            z->massgebend = i;
        }
    }
    return 0;
}
