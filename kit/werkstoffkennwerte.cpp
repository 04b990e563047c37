#include "kit/werkstoffkennwerte.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/numerik.h"
#include "kit/versionsdaten.h"

namespace {

struct Normalbetonzeile {
    const char* name;
    double fck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

constexpr Normalbetonzeile normalbeton[BETON_NORMAL_ANZAHL] = {
    {"C12/15", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

constexpr const char* leichtbeton_namen[BETON_LEICHT_ANZAHL] = {
    "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
    "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66",
};

struct Altbetonzeile {
    const char* name;
    double nennfestigkeit, Ecm;
};
constexpr Altbetonzeile altbeton[BETON_ALT_ANZAHL] = {
    {"B15", 15000, 26000000}, {"B25", 25000, 30000000}, {"B35", 35000, 34000000},
    {"B45", 45000, 37000000}, {"B55", 55000, 39000000},
};

struct Altstahlzeile {
    const char* name;
    double fyk, ftk;
};
constexpr Altstahlzeile altstahl[STAHL_ALT_ANZAHL] = {
    {"BSt 220/340", 220000, 340000}, {"BSt 420 S", 420000, 500000}, {"BSt 500 S", 500000, 550000}};

constexpr const char* bst500_namen[STAHL_BST500_ANZAHL] = {"BSt 500 S(A)", "BSt 500 S(B)"};

void Set_Name(char* ziel, const char* text)
{
    std::snprintf(ziel, KENNWERTE_NAME_GROESSE, "%s", text);
}

double Calc_fcm_Nmm2(double fck) { return fck / 1000.0 + 8.0; }

bool Positiv(double x) { return std::isfinite(x) && x > 0.0; }
bool Negativ(double x) { return std::isfinite(x) && x < 0.0; }

// Reads the optional record version and the name.  *gepusht tells whether a
// nested version was opened; *version is the record's version (0 without).
int Read_Kopf_Frei(char* name, double hoechste_version, double* version, bool* gepusht)
{
    *gepusht = false;
    *version = 0.0;
    const long position = Tell_Versionsdaten();
    char text[KENNWERTE_NAME_GROESSE] = "";
    if (Read_Versionsfeld(text, VFELD_TEXT, Get_Datenversion(), 0.0) != 0) return 1;
    if (text[0] >= '0' && text[0] <= '9') {
        if (position < 0 || Seek_Versionsdaten(position) != 0) return 1;
        if (Push_Datenversion(hoechste_version) != 0) return 1;
        *gepusht = true;
        *version = Get_Datenversion();
        if (Read_Versionsfeld(text, VFELD_TEXT, Get_Datenversion(), 0.0) != 0) return 1;
    }
    std::memcpy(name, text, KENNWERTE_NAME_GROESSE);
    return 0;
}

}  // namespace

int Read_Kennwert(double* ziel, double grenze)
{
    double x = 0.0;
    if (Read_Versionsfeld(&x, VFELD_DOUBLE, Get_Datenversion(), 0.0) != 0) return 1;
    if (!(std::fabs(x) <= grenze)) return Mark_Versionsfeld(1);
    *ziel = x;
    return 0;
}

double Calc_Ec0m_DIN1045_1(double fck)
{
    return 9500.0 * std::cbrt(Calc_fcm_Nmm2(fck)) * 1000.0;
}

double Calc_Ecm_DIN1045_1(double fck)
{
    const double faktor = std::fmin(1.0, 0.8 + 0.2 * Calc_fcm_Nmm2(fck) / 88.0);
    return faktor * Calc_Ec0m_DIN1045_1(fck);
}

double Calc_fctm_DIN1045_1(double fck, double dichte)
{
    const double f = std::floor(fck + 0.5);
    const double fctm = f < 55000.0 ? 0.30 * std::pow(f / 1000.0, 2.0 / 3.0)
                                    : 2.12 * std::log(1.0 + Calc_fcm_Nmm2(f) / 10.0);
    return Runden_Dezimalstellen(fctm, 1) * (0.40 + 0.60 * dichte / NORMALBETON_DICHTE) * 1000.0;
}

double Calc_fctk005_DIN1045_1(double fck, double dichte) { return 0.7 * Calc_fctm_DIN1045_1(fck, dichte); }

double Calc_Festigkeitsentwicklung_beta_cc(double t, int zementklasse)
{
    if (!std::isfinite(t) || t <= 0.0) return 0.0;
    double s = 0.21;
    switch (zementklasse) {
    case 1: s = 0.38; break;
    case 2: s = 0.25; break;
    case 3: s = 0.20; break;
    default: break;
    }
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Calc_Leichtbeton_Dehnung(double k, double f, double E)
{
    if (std::fabs(E) < 1e-5) return 0.0;
    return -(k * f) / E;
}

int Set_Betonkennwerte(BetonKennwerte* b, int index, int leichtbeton, double dichte)
{
    if (leichtbeton != 0 && !Positiv(dichte)) return 0;
    b->leichtbeton = leichtbeton;
    b->dichte = leichtbeton != 0 ? dichte : NORMALBETON_DICHTE;
    b->reserve = 0.0;
    const int anzahl = leichtbeton != 0 ? BETON_LEICHT_ANZAHL : BETON_NORMAL_ANZAHL;
    if (index < 0 || index >= anzahl) return 0;
    const Normalbetonzeile& z = normalbeton[index];
    Set_Name(b->name, leichtbeton != 0 ? leichtbeton_namen[index] : z.name);
    b->fck = z.fck;
    b->alpha = leichtbeton != 0 ? 0.80 : 0.85;
    if (leichtbeton == 0) {
        b->eps_c1 = z.eps_c1;
        b->eps_c1u = z.eps_c1u;
    }
    b->eps_c2 = z.eps_c2;
    b->eps_c2u = z.eps_c2u;
    b->n = z.n;
    b->zusatzwert = 1;
    b->Ecm = Calc_Ecm_DIN1045_1(z.fck);
    if (leichtbeton != 0) {
        const double fcm = z.fck + 8000.0;
        b->eps_c1 = b->eps_c1u = Calc_Leichtbeton_Dehnung(1.2, fcm, Calc_Ec0m_DIN1045_1(z.fck));
        const double verhaeltnis = b->dichte / NORMALBETON_DICHTE;
        b->Ecm *= verhaeltnis * verhaeltnis;
    }
    return 1;
}

void Interpolate_Betondehnungen(double* eps_c1, double* eps_c1u, double fck)
{
    const Normalbetonzeile& erste = normalbeton[0];
    const Normalbetonzeile& letzte = normalbeton[BETON_NORMAL_ANZAHL - 1];
    if (!(fck > erste.fck)) {  // not a number too
        *eps_c1 = erste.eps_c1;
        *eps_c1u = erste.eps_c1u;
        return;
    }
    if (fck > letzte.fck) {
        *eps_c1 = letzte.eps_c1;
        *eps_c1u = letzte.eps_c1u;
        return;
    }
    int i = 1;
    while (normalbeton[i].fck < fck) ++i;
    const Normalbetonzeile& a = normalbeton[i - 1];
    const Normalbetonzeile& c = normalbeton[i];
    const double t = (fck - a.fck) / (c.fck - a.fck);
    *eps_c1 = a.eps_c1 + t * (c.eps_c1 - a.eps_c1);
    *eps_c1u = a.eps_c1u + t * (c.eps_c1u - a.eps_c1u);
}

int Set_Betonkennwerte_Altnorm(BetonKennwerte* b, int index)
{
    if (index < 0 || index >= BETON_ALT_ANZAHL) return 0;
    const Altbetonzeile& z = altbeton[index];
    std::snprintf(b->name, KENNWERTE_NAME_GROESSE, "%s (nicht mehr genormt!)", z.name);
    b->fck = z.nennfestigkeit * 0.78125;
    b->alpha = 0.85;
    Interpolate_Betondehnungen(&b->eps_c1, &b->eps_c1u, b->fck);
    b->eps_c2 = -0.002;
    b->eps_c2u = -0.0035;
    b->n = 2.0;
    b->leichtbeton = 0;
    b->dichte = NORMALBETON_DICHTE;
    b->zusatzwert = 1;
    b->Ecm = z.Ecm;
    b->reserve = 0.0;
    return 1;
}

int Set_Stahlkennwerte_Altnorm(StahlKennwerte* s, int index)
{
    if (index < 0 || index >= STAHL_ALT_ANZAHL) return 0;
    const Altstahlzeile& z = altstahl[index];
    std::snprintf(s->name, KENNWERTE_NAME_GROESSE, "%s (nicht mehr genormt!)", z.name);
    s->fyk = z.fyk;
    s->ftk = z.ftk;
    s->eps_uk = 0.005;
    s->Es = 2.1e8;
    s->reserve = 0.0;
    return 1;
}

int Set_Stahlkennwerte_BSt500(StahlKennwerte* s, int index)
{
    s->reserve = 0.0;
    if (index < 0 || index >= STAHL_BST500_ANZAHL) return 0;
    Set_Name(s->name, bst500_namen[index]);
    s->fyk = 500000.0;
    s->ftk = 1.05 * s->fyk;
    s->eps_uk = 0.025;
    s->Es = 2.0e8;
    return 1;
}

int Read_Betonkennwerte_Frei(BetonKennwerte* b, double hoechste_version)
{
    double version = 0.0;
    bool gepusht = false;
    int status = Read_Kopf_Frei(b->name, hoechste_version, &version, &gepusht);
    const double v = Get_Datenversion();
    if (status == 0) {
        status = Read_Kennwert(&b->fck, KENNWERT_FESTIGKEIT_GRENZE) ||
                 Read_Kennwert(&b->alpha, KENNWERT_VERHAELTNIS_GRENZE) ||
                 Read_Kennwert(&b->eps_c2, KENNWERT_DEHNUNG_GRENZE) ||
                 Read_Kennwert(&b->eps_c2u, KENNWERT_DEHNUNG_GRENZE) ||
                 Read_Kennwert(&b->n, KENNWERT_EXPONENT_GRENZE) ||
                 Read_Versionsfeld(&b->leichtbeton, VFELD_INT, v, 0.0) ||
                 Read_Kennwert(&b->dichte, KENNWERT_DICHTE_GRENZE);
    }
    if (status == 0) {
        if (b->leichtbeton == 0) b->dichte = NORMALBETON_DICHTE;
        status = Read_Kennwert(&b->reserve, KENNWERT_MITGEFUEHRT_GRENZE);
    }
    if (status == 0) {
        if (version >= 1.2) {
            status = Read_Versionsfeld(&b->zusatzwert, VFELD_INT, v, 1.0);
        } else {
            b->zusatzwert = 1;
        }
    }
    if (status == 0) {
        if (version >= 1.1) {
            status = Read_Kennwert(&b->Ecm, KENNWERT_MODUL_GRENZE);
        } else {
            const double verhaeltnis = b->dichte / NORMALBETON_DICHTE;
            b->Ecm = Calc_Ecm_DIN1045_1(b->fck) * (b->leichtbeton != 0 ? verhaeltnis * verhaeltnis : 1.0);
        }
    }
    if (status == 0 && !(Positiv(b->fck) && Positiv(b->alpha) && Negativ(b->eps_c2) &&
                         Negativ(b->eps_c2u) && Positiv(b->n) && Positiv(b->dichte) && Positiv(b->Ecm)))
        status = 1;
    if (gepusht) Pop_Datenversion();
    return status ? 1 : 0;
}

int Read_Stahlkennwerte_Frei(StahlKennwerte* s)
{
    double version = 0.0;
    bool gepusht = false;
    int status = Read_Kopf_Frei(s->name, STAHLKENNWERTE_VERSION, &version, &gepusht);
    if (status == 0) {
        status = Read_Kennwert(&s->fyk, KENNWERT_FESTIGKEIT_GRENZE) ||
                 Read_Kennwert(&s->ftk, KENNWERT_FESTIGKEIT_GRENZE) ||
                 Read_Kennwert(&s->eps_uk, KENNWERT_DEHNUNG_GRENZE) || Read_Kennwert(&s->Es, KENNWERT_MODUL_GRENZE) ||
                 Read_Kennwert(&s->reserve, KENNWERT_MITGEFUEHRT_GRENZE);
    }
    if (status == 0 && !(Positiv(s->fyk) && Positiv(s->ftk) && Positiv(s->eps_uk) && Positiv(s->Es)))
        status = 1;
    if (gepusht) Pop_Datenversion();
    return status ? 1 : 0;
}
