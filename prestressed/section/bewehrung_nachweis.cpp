#include "prestressed/section/bewehrung_nachweis.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double PI = 3.14159265358979323846;

// Layers of each edge by section type (-1 ends a cell).
constexpr int ZELLE = 2;
constexpr int RANDLAGEN[4][4][ZELLE] = {
    {{0, 4}, {1, -1}, {2, 5}, {3, -1}},      // rectangle
    {{1, 12}, {6, -1}, {7, 13}, {8, -1}},    // T-beam
    {{1, 16}, {5, -1}, {9, 17}, {13, -1}},   // I-beam
    {{18, 1}, {7, 30}, {8, 11}, {25, 12}},   // box girder, both parts
};
constexpr int KASTEN_TEIL[2][4] = {{18, 25, 11, 12}, {1, 7, 8, 30}};

void Setze_Label(char* label, const char* text)
{
    if (label) std::strcpy(label, text);
}

// One rule of the table: replaces what lies below it.
void Regel(double* wert, double minimum, double* smin, int* iDsmin, double s, int index, char* label,
           const char* text, bool stab_setzen)
{
    if (*wert >= minimum) return;
    *wert = minimum;
    if (stab_setzen) {
        *smin = s;
        *iDsmin = index;
    }
    Setze_Label(label, text);
}

void Bahnregel(double* wert, double t, double* smin, int* iDsmin, char* label)
{
    const char* text = "DS 804, Abs 354B/C";
    if (t <= 30.0)
        Regel(wert, 5.24, smin, iDsmin, 15.0, 2, label, text, true);
    else if (t <= 50.0)
        Regel(wert, 7.54, smin, iDsmin, 15.0, 3, label, text, true);
    else
        Regel(wert, 10.26, smin, iDsmin, 15.0, 4, label, text, true);
}

}  // namespace

void Add_Lage_Zugrand(const NachweisLage* lagen, int anzahl, int index, double tiefe, double* flaeche,
                      double* moment)
{
    if (index < 0 || index >= anzahl) return;
    const NachweisLage& l = lagen[index];
    if (l.As[VARIANTE_FB102] > 0.001 && l.c <= tiefe) {
        *flaeche += l.As[VARIANTE_FB102];
        *moment += l.As[VARIANTE_FB102] * l.c;
    }
}

void Sum_Bewehrung_Zugrand(const Nachweisquerschnitt* q2, const Nachweisumriss* umriss2, const NachweisLage* lagen,
                           int anzahl, int rand, int teil, double tiefe, double* flaeche, double* abstand)
{
    *flaeche = *abstand = 0.0;
    if (rand < 0 || rand > 3) return;
    double A = 0.0, S = 0.0;
    if (q2->typ >= QTYP_RECHTECK && q2->typ <= QTYP_HOHLKASTEN) {
        if (q2->typ == QTYP_HOHLKASTEN && (teil == 0 || teil == 1)) {
            Add_Lage_Zugrand(lagen, anzahl, KASTEN_TEIL[teil][rand], tiefe, &A, &S);
        } else {
            for (int i : RANDLAGEN[q2->typ][rand])
                if (i >= 0) Add_Lage_Zugrand(lagen, anzahl, i, tiefe, &A, &S);
        }
    } else if (q2->typ == QTYP_KREIS && anzahl > 0 && umriss2->n > 0) {
        const double R = umriss2->y[0], c = lagen[0].c, A0 = lagen[0].As[VARIANTE_VOLL];
        const double r = R - c, hr = R / 2.0 - c;
        if (r > 0.0 && hr > 0.0) {
            const double theta = 4.0 * std::asin(std::sqrt(std::fmin(hr / (2.0 * r), 1.0)));
            A += A0 * theta / (2.0 * PI);
            if (std::fabs(theta) >= 1e-5) S += A0 * r * std::sin(theta / 2.0) / PI;
        }
    }
    *flaeche = A;
    *abstand = std::fabs(A) < 1e-5 ? 0.0 : S / A;
}

double Calc_Mindestschubbewehrung(double fck, double bw, double alpha, bool vorgespannter_zuggurt)
{
    double rho;
    if (fck <= 12) rho = 0.51;
    else if (fck <= 16) rho = 0.61;
    else if (fck <= 20) rho = 0.70;
    else if (fck <= 25) rho = 0.83;
    else if (fck <= 30) rho = 0.93;
    else if (fck <= 35) rho = 1.02;
    else if (fck <= 40) rho = 1.12;
    else if (fck <= 45) rho = 1.21;
    else rho = 1.31;
    if (vorgespannter_zuggurt) rho *= 1.6;
    return rho * bw * 0.1 * std::sin(alpha);
}

double Get_Plattenfaktor_Mindestschubbewehrung(double r)
{
    if (r >= 5.0) return 0.0;
    if (r >= 4.0) return 1.0 - 0.4 * (r - 4.0);
    return 1.0;
}

void Calc_Lage_Flaeche(int modus, double* flaeche, double* abstand, double l, int stabindex)
{
    const double L = 100.0 * l;
    if (L < 0.1) *flaeche = 0.0;
    const double a = Get_Stabflaeche(stabindex);
    if (modus == LAGE_ABSTAND_GEGEBEN) {
        *flaeche = *abstand >= 0.008 ? L * a / *abstand : 0.0;
    } else if (*flaeche > 0.01) {
        *abstand = L * a / *flaeche;
    }
}

void Check_Mindestbewehrung_Brueckennorm(int brueckenart, double* wert, double e, double t, double* smin,
                                         int* iDsmin, char* label)
{
    if (std::fabs(e) < 1e-5) return;
    double w = *wert / e;
    if (brueckenart == BRUECKE_EISENBAHN)
        Bahnregel(&w, t, smin, iDsmin, label);
    else
        Regel(&w, 3.93, smin, iDsmin, 20.0, 2, label, "ZTV-K 96", false);
    *wert = w * e;
}

void Check_Mindestbewehrung_FB102(int brueckenart, double* wert, double e, double t, double* smin, int* iDsmin,
                                  char* label)
{
    if (std::fabs(e) < 1e-5) return;
    double w = *wert / e;
    Regel(&w, 3.93, smin, iDsmin, 20.0, 2, label, "DIN FB 102", true);
    if (brueckenart == BRUECKE_EISENBAHN) Bahnregel(&w, t, smin, iDsmin, label);
    *wert = w * e;
}
