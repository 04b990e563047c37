#include "prestressed/crosssection/bewehrung_nachweis.h"

#include <cmath>
#include <cstring>

#include "prestressed/crosssection/umrissschnitt.h"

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


namespace {

bool Senkrecht(double a) { return std::fabs(a) < 1e-5; }

// Width of the outline at the depth zs (types 1 and 2).
double Breite_bei(int typ, double zs, const double* y, const double* z)
{
    double Yc[16], Zc[16], b = 0;
    Cut_Querschnittspolygon(typ, zs, y, z, Yc, Zc, &b);
    return b;
}

// Face geometry: false when the face fails its minimum dimensions.
bool Flaeche_der_Seite(const Nachweisquerschnitt* q, const double* y, const double* z, int E, double* G, double* t)
{
    *G = *t = 0.0;
    switch (q->typ) {
    case QTYP_RECHTECK:
        *G = y[1] - y[0];
        *t = z[2] - z[1];
        return true;
    case QTYP_KREIS: {
        const double r = y[0], di = q->di > 0.0 ? q->di : 0.0;
        *G = *t = (r - di / 2.0) * 1.772454;
        return true;
    }
    case QTYP_PLATTENBALKEN:
        switch (E) {
        case 0: *G = y[4] - y[7]; *t = z[5]; return true;
        case 1:
            *G = Senkrecht(y[4] - y[5]) && Senkrecht(y[7] - y[6]) ? y[5] - y[6] : Breite_bei(q->typ, q->zs, y, z);
            *t = z[5] - z[0];
            return y[5] - y[0] >= 6.0;
        case 2:
            if (!(y[7] - y[9] >= 6.0 && z[7] - z[0] >= 6.0)) return false;
            *t = q->Af[0] / (y[7] - y[9]);
            return true;
        case 3:
            if (!(y[2] - y[4] >= 6.0 && z[4] - z[0] >= 6.0)) return false;
            *t = q->Af[1] / (y[2] - y[4]);
            return true;
        default: return false;
        }
    case QTYP_DOPPELT:
        switch (E) {
        case 0:
            *G = Senkrecht(y[3] - y[4]) && Senkrecht(y[10] - y[9]) ? y[3] - y[10] : Breite_bei(q->typ, q->zs, y, z);
            *t = z[6] - z[0];
            return y[6] - y[0] >= 6.0;
        case 1: *G = y[4] - y[9]; *t = z[6] - z[0]; return true;
        case 2:
            if (!(y[10] - y[11] >= 6.0 && z[10] - z[0] >= 6.0)) return false;
            *t = q->Af[0] / (y[10] - y[11]);
            return true;
        case 3:
            if (!(y[2] - y[3] >= 6.0 && z[3] - z[0] >= 6.0)) return false;
            *t = q->Af[1] / (y[2] - y[3]);
            return true;
        case 4:
            if (!(y[9] - y[8] >= 6.0 && z[7] - z[9] >= 6.0)) return false;
            *t = q->Af[2] / (y[9] - y[8]);
            return true;
        case 5:
            if (!(y[5] - y[4] >= 6.0 && z[6] - z[4] >= 6.0)) return false;
            *t = q->Af[3] / (y[6] - y[4]);
            return true;
        default: return false;
        }
    default: return false;
    }
}

// Face geometry under DIN-Fachbericht 102: selector 0 takes the whole
// depth from the top edge (rectangle z2, T-beam z5 with the width of its
// web bottom face, I-beam z6 with that of its face over the web); the
// flange selectors and the circle as under DIN 4227.
bool Flaeche_der_Seite_FB102(const Nachweisquerschnitt* q, const double* y, const double* z, int E, double* G,
                             double* t)
{
    if (E != 0 || q->typ == QTYP_KREIS) return Flaeche_der_Seite(q, y, z, E, G, t);
    switch (q->typ) {
    case QTYP_RECHTECK:
        Flaeche_der_Seite(q, y, z, 0, G, t);
        *t = z[2];
        return true;
    case QTYP_PLATTENBALKEN:
        Flaeche_der_Seite(q, y, z, 1, G, t);
        *t = z[5];
        return y[5] >= 6.0;
    case QTYP_DOPPELT:
        Flaeche_der_Seite(q, y, z, 0, G, t);
        *t = z[6];
        return y[6] >= 6.0;
    default: *G = *t = 0.0; return false;
    }
}

}  // namespace

void Get_Normgrenzwerte_Querschnitt(int flag, int brueckenart, int betonindex, const Nachweisquerschnitt* q,
                                    const double* y, const double* z, int n, int D, int E, char* label,
                                    double* smin, int* iDsmin, double* asmin)
{
    (void)n;
    *asmin = 2.51;
    *smin = 20.0;
    *iDsmin = flag == 1 ? 2 : 0;
    if (label) label[0] = '\0';
    double G = 0, t = 0;
    if (!Flaeche_der_Seite(q, y, z, E, &G, &t)) return;
    Setze_Label(label, "DIN 4227, Tab 4");
    static const double MU[5] = {0.0, 0.08, 0.09, 0.10, 0.11};
    const double mu = betonindex >= 1 && betonindex <= 4 ? MU[betonindex] : 0.0;
    double wert = 0.0, e = 1.0, dicke = t;
    if (E >= 1) {
        const double f = D <= 3 ? 1.0 : D == 4 ? 1.5 : D == 5 ? 2.5 : 2.0;
        wert = t * mu * f;
    }
    if (E == 0 || E == 1) {
        switch (D) {
        case 1: wert = G * mu; break;
        case 2: wert = G * t * mu; e = G; break;
        case 4: wert = G * 1.5 * t * mu; e = G; break;
        case 7: if (E == 0) wert = 2.0 * mu * std::fmin(G, t); break;
        default: break;
        }
    } else if (E == 10 && D == 1) {
        wert = t * mu;
        dicke = G;
    }
    Check_Mindestbewehrung_Brueckennorm(brueckenart, &wert, e, dicke, smin, iDsmin, label);
    *asmin = wert;
}

void Get_Mindestbewehrung_FB102(int brueckenart, const Nachweisquerschnitt* q, const double* y, const double* z,
                                int n, int E, char* label, double* smin, int* iDsmin, double* asmin)
{
    (void)n;
    *asmin = 2.51;
    *smin = 20.0;
    *iDsmin = 2;
    if (label) label[0] = '\0';
    double G = 0, t = 0;
    if (!Flaeche_der_Seite_FB102(q, y, z, E, &G, &t)) return;
    Setze_Label(label, "DIN FB 102");
    double wert = 3.93;
    Check_Mindestbewehrung_FB102(brueckenart, &wert, 1.0, t, smin, iDsmin, label);
    *asmin = wert;
}
