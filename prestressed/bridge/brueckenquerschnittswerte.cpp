#include "prestressed/bridge/brueckenquerschnittswerte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "prestressed/crosssection/polygongeometrie.h"
#include "prestressed/crosssection/torsionswerte_nachweis.h"
#include "prestressed/model/normfamilie.h"

namespace {

constexpr double TOL = GEOMETRIE_TOLERANZ;
constexpr double PI = std::numbers::pi;

bool Null(double x) { return std::fabs(x) < TOL; }

double L(const double* y, const double* z, int i, int j) { return std::hypot(y[j] - y[i], z[j] - z[i]); }

// Signed area of the polygon through the referenced points.
double Flaeche_Signiert(const double* y, const double* z, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        s += y[i] * z[j] - y[j] * z[i];
    }
    return 0.5 * s;
}

// Fills part k from its references; area and centroid of the part polygon
// when both width and depth differ from zero.
void Setze_Teil(Brueckenquerschnittswerte* w, int k, const double* y, const double* z,
                std::initializer_list<Punktverweis> refs, double breite, double tiefe)
{
    int i = 0;
    double py[GURTTEILPUNKTE_MAX], pz[GURTTEILPUNKTE_MAX];
    for (const Punktverweis& r : refs) {
        w->teil[k][i] = r;
        py[i] = y[r.y];
        pz[i] = z[r.z];
        ++i;
    }
    w->teilpunkte[k] = i;
    w->hf[k] = tiefe;
    if (Null(breite) || Null(tiefe)) return;
    double ys = 0, zs = 0, A = 0;
    (void)Calc_Polygon_Flaeche_Schwerpunkt(py, pz, i, &ys, &zs, &A);
    w->Af[k] = A;
    w->yf[k] = ys;
    w->zf[k] = zs;
}

void Setze_Kern(Brueckenquerschnittswerte* w, std::initializer_list<Punktverweis> refs)
{
    int i = 0;
    for (const Punktverweis& r : refs) w->kern[i++] = r;
    w->kernpunkte = i;
}

// Lines for the box wall centre lines and the measured wall thicknesses:
// top, right web, bottom, left web.
struct Hohlkastenwaende {
    double laenge[4];
    double dicke[4];
};

Hohlkastenwaende Messe_Hohlkasten(const double* y, const double* z, double AT)
{
    Hohlkastenwaende h{};
    const double zo = 0.5 * (z[0] + z[35]), zu = 0.5 * (z[10] + z[28]);
    const double yro = 0.5 * (y[1] + y[2]), yru = 0.5 * (y[8] + y[9]);
    const double ylo = 0.5 * (y[18] + y[19]), ylu = 0.5 * (y[11] + y[12]);
    h.laenge[0] = yro - ylo;
    h.laenge[1] = std::hypot(yru - yro, zu - zo);
    h.laenge[2] = yru - ylu;
    h.laenge[3] = std::hypot(ylu - ylo, zu - zo);
    h.dicke[0] = z[35] - z[0];
    h.dicke[2] = z[10] - z[28];
    const double stege = h.laenge[1] + h.laenge[3];
    const double t = stege > 0.0 ? (AT - h.laenge[0] * h.dicke[0] - h.laenge[2] * h.dicke[2]) / stege : 0.0;
    h.dicke[1] = h.dicke[3] = t;
    return h;
}

}  // namespace

int Calc_Polygon_Querschnittswerte(const double* y, const double* z, int n, double* Iy, double* Iz, double* Iyz,
                                   double* ys, double* zs, double* Sy, double* Sz, double* A)
{
    double sl = 0, sy = 0, sz = 0, iy = 0, iz = 0, iyz = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double l = y[i] * z[j] - y[j] * z[i];
        sl += l;
        sy += l * (z[i] + z[j]);
        sz += l * (y[i] + y[j]);
        iy += l * (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]);
        iz += l * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
        iyz += l * (2 * y[i] * z[i] + y[i] * z[j] + z[i] * y[j] + 2 * y[j] * z[j]);
    }
    if (std::fabs(sl) < TOL) {
        *A = sl;
        *Sy = sy;
        *Sz = sz;
        *Iy = iy;
        *Iz = iz;
        *Iyz = iyz;
        return 0;
    }
    *A = 0.5 * sl;
    *Sy = sy / 6.0;
    *Sz = sz / 6.0;
    *ys = *Sz / *A;
    *zs = *Sy / *A;
    *Iy = iy / 12.0 - *zs * *zs * *A;
    *Iz = iz / 12.0 - *ys * *ys * *A;
    *Iyz = iyz / 24.0 - *ys * *zs * *A;
    return 1;
}

double Calc_Hauptachsenwinkel(double Iy, double Iz, double Iyz)
{
    if (std::fabs(Iyz) < TOL) return 0.0;
    double phi = 0.5 * std::atan2(2.0 * Iyz, Iz - Iy);
    if (phi > PI / 4) phi -= PI / 2;
    else if (phi < -PI / 4) phi += PI / 2;
    return phi;
}

void Add_Trapez_Querschnittswerte(double* Iy, double* Iz, double* Iyz, double* ys, double* zs, double* Sy,
                                  double* Sz, double* A, double y1, double z1, double y2, double z2, double a,
                                  double n)
{
    *Iy += *zs * *zs * *A;
    *Iz += *ys * *ys * *A;
    *Iyz += *ys * *zs * *A;
    const double w = (n - 1.0) * a;
    *A += w;
    *Sy += w * (z1 + z2) / 2.0;
    *Sz += w * (y1 + y2) / 2.0;
    *Iy += w * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0;
    *Iz += w * (y1 * y1 + y1 * y2 + y2 * y2) / 3.0;
    *Iyz += w * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + z1 * y2) / 6.0;
    if (*A != 0.0) {
        *ys = *Sz / *A;
        *zs = *Sy / *A;
    }
    *Iy -= *zs * *zs * *A;
    *Iz -= *ys * *ys * *A;
    *Iyz -= *ys * *zs * *A;
}

void Calc_Hohlkasten_Stegbereich(int k, const double* y, const double* z, int n, double ys[4], double zs[4])
{
    if (n < 36 || k < 0 || k > 1) return;
    static const int KANTEN[2][4][2] = {{{17, 12}, {17, 25}, {10, 25}, {10, 12}},
                                        {{1, 30}, {1, 7}, {7, 9}, {30, 9}}};
    for (int c = 0; c < 4; ++c) {
        const int a = KANTEN[k][c][0], b = KANTEN[k][c][1];
        const double ay[2] = {y[a], y[a + 1]}, az[2] = {z[a], z[a + 1]};
        const double by[2] = {y[b], y[b + 1]}, bz[2] = {z[b], z[b + 1]};
        (void)Calc_Geradenschnittpunkt(&ys[c], &zs[c], ay, az, by, bz);
    }
}

void Calc_Rechteck_Kennwerte(const double* y, const double* z, int, Brueckenquerschnittswerte* w)
{
    w->h = z[2] - z[0];
    w->b = y[1] - y[0];
    w->AT = w->h * w->b;
    w->bT = w->b;
    w->uT = 2.0 * ((z[2] - z[1]) + (y[2] - y[0]));
    w->u = w->uT;
    Setze_Kern(w, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
}

void Calc_Kreisring_Kennwerte(const double*, const double*, int, Brueckenquerschnittswerte* w)
{
    const double r = 0.5 * w->h, ri = 0.5 * w->di;
    w->ys = w->zs = r;
    w->A = w->AT = PI * (r * r - ri * ri);
    // The ring's moments: the outline polygon has no hole.
    w->Iy = w->Iz = 0.25 * PI * (r * r * r * r - ri * ri * ri * ri);
    w->Iyz = 0.0;
    w->u = w->uT = PI * w->h;
    w->bT = (r - ri) * std::sqrt(PI);
    w->b = w->h;
    w->kernpunkte = 0;
}

void Calc_Plattenbalken_Kennwerte(const double* y, const double* z, int, Brueckenquerschnittswerte* w)
{
    w->h = z[5] - z[0];
    w->b = y[1] - y[0];
    Setze_Teil(w, 0, y, z, {{7, 0}, {0, 0}, {9, 9}, {8, 8}, {7, 7}}, y[7] - y[0], z[7] - z[0]);
    Setze_Teil(w, 1, y, z, {{4, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, y[1] - y[4], z[4] - z[0]);
    w->AT = w->A - w->Af[0] - w->Af[1];
    w->bT = Null(w->h) ? 0.0 : w->AT / w->h;
    w->u = y[1] + z[2] + (y[2] - y[3]) + L(y, z, 3, 4) + L(y, z, 4, 5) + (y[5] - y[6]) + L(y, z, 6, 7) +
           L(y, z, 7, 8) + (y[8] - y[9]) + z[9];
    w->uT = L(y, z, 6, 7) + L(y, z, 4, 5) + (y[5] - y[6]) + (y[4] - y[7]) + (z[7] - z[0]) + (z[4] - z[0]);
    Setze_Kern(w, {{4, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {7, 0}});
}

void Calc_DoppelT_Kennwerte(const double* y, const double* z, int, Brueckenquerschnittswerte* w)
{
    w->h = z[6] - z[0];
    w->b = y[1] - y[0];
    Setze_Teil(w, 0, y, z, {{10, 0}, {0, 0}, {11, 11}, {10, 10}}, y[10] - y[11], z[10] - z[0]);
    Setze_Teil(w, 1, y, z, {{3, 1}, {1, 1}, {2, 2}, {3, 3}}, y[2] - y[3], z[3] - z[0]);
    Setze_Teil(w, 2, y, z, {{9, 9}, {8, 8}, {7, 7}, {9, 7}}, y[9] - y[8], z[7] - z[9]);
    Setze_Teil(w, 3, y, z, {{4, 4}, {5, 5}, {6, 6}, {4, 6}}, y[5] - y[4], z[6] - z[4]);
    w->AT = w->A - w->Af[0] - w->Af[1] - w->Af[2] - w->Af[3];
    w->bT = Null(w->h) ? 0.0 : w->AT / w->h;
    w->u = (z[6] - z[5]) + y[1] + z[2] + (y[6] - y[7]) + (z[7] - z[8]) + (z[11] - z[0]) + (z[9] - z[10]) +
           (z[4] - z[3]) + L(y, z, 4, 5) + L(y, z, 8, 9) + L(y, z, 10, 11) + L(y, z, 2, 3);
    w->uT = (z[9] - z[10]) + (z[4] - z[3]) + (y[3] - y[10]) + (y[4] - y[9]) + (z[3] - z[0]) + (z[10] - z[0]) +
            (z[6] - z[4]) + (z[6] - z[9]);
    Setze_Kern(w, {{3, 1}, {3, 3}, {4, 4}, {4, 6}, {9, 7}, {9, 9}, {10, 10}, {10, 0}});
}

void Calc_Hohlkasten_Kennwerte(const double* y, const double* z, int n, Brueckenquerschnittswerte* w)
{
    double ymin = y[0], ymax = y[0], zmin = z[0], zmax = z[0];
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
        zmin = std::min(zmin, z[i]);
        zmax = std::max(zmax, z[i]);
    }
    w->h = zmax - zmin;
    w->b = ymax - ymin;
    static const int TEIL[2][6] = {{18, 17, 16, 15, 14, 13}, {2, 3, 4, 5, 6, 7}};
    double signiert[2] = {0, 0}, umfang[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        double py[6], pz[6];
        for (int i = 0; i < 6; ++i) {
            w->teil[k][i] = {TEIL[k][i], TEIL[k][i]};
            py[i] = y[TEIL[k][i]];
            pz[i] = z[TEIL[k][i]];
        }
        w->teilpunkte[k] = 6;
        if (Null(py[5] - py[0])) continue;
        double ys = 0, zs = 0, A = 0;
        (void)Calc_Polygon_Flaeche_Schwerpunkt(py, pz, 6, &ys, &zs, &A);
        w->Af[k] = A;
        w->yf[k] = ys;
        w->zf[k] = zs;
        signiert[k] = Flaeche_Signiert(py, pz, 6);
        umfang[k] = Calc_Polygon_Umfang(py, pz, 6);
    }
    for (int k = 2; k < GURTTEILE_MAX; ++k) w->teilpunkte[k] = 0;
    w->AT = w->A - (signiert[0] - signiert[1]);
    const double hk = z[10] - z[0];
    w->bT = Null(hk) ? 0.0 : w->AT / hk;
    w->u = Calc_Polygon_Umfang(y, z, 21);
    w->uT = w->u - umfang[0] - umfang[1];
    w->kernpunkte = 0;
    for (int i : {2, 7, 8, 9, 11, 12, 13, 18}) w->kern[w->kernpunkte++] = {i, i};
}

double Calc_Hohlkasten_Hohlflaeche(const double* y, const double* z, int n)
{
    if (n < 35) return 0.0;
    return std::fabs(Flaeche_Signiert(y + 21, z + 21, 14));
}

void Update_Brueckenquerschnitt(BrueckenQuerschnitt* q)
{
    if (!q || !q->y || !q->z) return;
    Brueckenquerschnittswerte& w = q->werte;
    const double* y = q->y;
    const double* z = q->z;
    const int n = q->n;
    double Sy = 0, Sz = 0;
    (void)Calc_Polygon_Querschnittswerte(y, z, n, &w.Iy, &w.Iz, &w.Iyz, &w.ys, &w.zs, &Sy, &Sz, &w.A);
    w.phi = Calc_Hauptachsenwinkel(w.Iy, w.Iz, w.Iyz);
    for (int i = 0; i < 4; ++i) {
        w.e4227[i] = 0.5 * w.t4227;
        w.e102[i] = 0.5 * w.t102;
    }
    for (int k = 0; k < w.teile && k < GURTTEILE_MAX; ++k) w.Af[k] = w.hf[k] = 0.0;

    static const int LAGEN[BRUECKENQUERSCHNITT_TYPEN][4] = {
        {0, 1, 2, 3}, {1, 6, 7, 8}, {1, 5, 9, 13}, {0, 0, 0, 0}, {0, 0, 1, 1}};
    const int typ = q->typ;
    if (typ == QTYP_HOHLKASTEN) {
        for (int i = 0; i < 4; ++i) w.e4227[i] = w.e102[i] = 0.0;
    } else if (typ >= 0 && typ < BRUECKENQUERSCHNITT_TYPEN && q->lagen) {
        for (int i = 0; i < 4; ++i) {
            const int l = LAGEN[typ][i];
            if (l >= Anzahl_Lagen(*q)) continue;
            if (w.modus4227 == 0) w.e4227[i] = q->lagen[l].c;
            if (w.modus102 == 0) w.e102[i] = q->lagen[l].c;
        }
    }

    switch (typ) {
    case QTYP_RECHTECK: if (n >= 4) Calc_Rechteck_Kennwerte(y, z, n, &w); break;
    case QTYP_PLATTENBALKEN: if (n >= 10) Calc_Plattenbalken_Kennwerte(y, z, n, &w); break;
    case QTYP_DOPPELT: if (n >= 12) Calc_DoppelT_Kennwerte(y, z, n, &w); break;
    case QTYP_HOHLKASTEN: if (n >= 36) Calc_Hohlkasten_Kennwerte(y, z, n, &w); break;
    case QTYP_KREIS: Calc_Kreisring_Kennwerte(y, z, n, &w); break;
    default: break;
    }

    if (typ != QTYP_HOHLKASTEN && std::fabs(w.uT) >= TOL) {
        const double v = 0.5 * w.AT / w.uT;
        for (double& e : w.e102) e = std::min(e, v);
    }
    w.A *= 0.0001;
    (void)Calc_Torsionstraegheitsmoment(q);
    Calc_Torsionswiderstandsmomente(q);
}

// --------------------------------------------------------------------------
// Torsion

int Calc_It_Rechteck(double b, double h, double* It, double* W)
{
    return spannquerschnitt::Calc_Torsionswerte_Rechteck(b, h, It, W);
}

namespace {

double Stegterm(const double steg[2])
{
    const double a = std::max(steg[0], steg[1]), c = std::min(steg[0], steg[1]);
    const double r = std::fabs(a) < TOL ? 0.0 : c / a;
    return a * c * c * c * (1.0 - 0.63 * r + 0.052 * std::pow(r, 5));
}

double Gurtterm(const double g[2])
{
    const double b = std::max(g[0], g[1]), t = std::min(g[0], g[1]);
    if (std::fabs(b) < TOL) return 0.0;
    return b * t * t * t * (1.0 - 0.315 * t / b);
}

// Width and mean thickness (area / width) of an overhang.
void Kragteil(double breite, double flaeche, double g[2])
{
    g[0] = breite;
    g[1] = std::fabs(breite) < TOL ? 0.0 : flaeche / breite;
}

}  // namespace

void Calc_It_Plattenbalken(const double steg[2], const double links[2], const double rechts[2], double* It)
{
    *It = (Stegterm(steg) + Gurtterm(links) + Gurtterm(rechts)) / 3.0;
}

void Calc_It_DoppelT(const double steg[2], const double gurte[4][2], double* It)
{
    double s = Stegterm(steg);
    for (int i = 0; i < 4; ++i) s += Gurtterm(gurte[i]);
    *It = s / 3.0;
}

int Calc_It_Hohlkasten(double A_aussen, double A_hohl, int waende, const double* laengen, const double* dicken,
                       double* It)
{
    const double Am = 0.5 * (A_aussen + A_hohl);
    double summe = 0.0;
    for (int i = 0; i < waende; ++i)
        if (dicken[i] > 0.0) summe += laengen[i] / dicken[i];
    if (!(summe > 0.0)) return 1;
    *It = 4.0 * Am * Am / summe;
    return 0;
}

void Calc_Wt_Hohlkasten(const double* y, const double* z, int n, double AT, double* Am, double* t_min)
{
    const double hohl = Calc_Hohlkasten_Hohlflaeche(y, z, n);
    *Am = 0.5 * (AT + 2.0 * hohl);
    const Hohlkastenwaende h = Messe_Hohlkasten(y, z, AT);
    double t = 1e21;
    for (double d : h.dicke) t = std::min(t, d);
    *t_min = t;
}

int Calc_Torsionstraegheitsmoment(BrueckenQuerschnitt* q)
{
    Brueckenquerschnittswerte& w = q->werte;
    const double* y = q->y;
    const double* z = q->z;
    const bool setzen = w.modusIt != 1;
    double It = w.It;
    int r = 0;
    switch (q->typ) {
    case QTYP_RECHTECK: {
        double W = 0;
        (void)Calc_It_Rechteck(y[1] - y[0], z[2] - z[1], &It, &W);
        break;
    }
    case QTYP_PLATTENBALKEN: {
        const double steg[2] = {(y[5] - y[6]) + ((y[6] - y[7]) + (y[4] - y[5])) / 2.0, z[6] - z[0]};
        double links[2], rechts[2];
        const double bl = y[7] - y[0], br = y[1] - y[4];
        Kragteil(bl, (y[7] - y[8]) * (z[7] - z[8]) / 2.0 + bl * (z[9] - z[0]), links);
        Kragteil(br, (y[3] - y[4]) * (z[4] - z[3]) / 2.0 + br * (z[2] - z[1]), rechts);
        Calc_It_Plattenbalken(steg, links, rechts, &It);
        break;
    }
    case QTYP_DOPPELT: {
        const double steg[2] = {(y[3] - y[10] + y[4] - y[9]) / 2.0, z[6] - z[0]};
        // Mean thickness of each overhang: its polygon area over its width.
        const double breite[4] = {y[10] - y[11], y[2] - y[3], y[9] - y[8], y[5] - y[4]};
        const double py[4][4] = {{y[10], y[0], y[11], y[10]}, {y[3], y[1], y[2], y[3]},
                                 {y[9], y[8], y[7], y[9]}, {y[4], y[5], y[6], y[4]}};
        const double pz[4][4] = {{z[0], z[0], z[11], z[10]}, {z[1], z[1], z[2], z[3]},
                                 {z[9], z[8], z[7], z[7]}, {z[4], z[5], z[6], z[6]}};
        double gurte[4][2];
        for (int k = 0; k < 4; ++k) {
            double A = 0;
            if (!Null(breite[k])) (void)Calc_Polygon_Flaeche_Schwerpunkt(py[k], pz[k], 4, nullptr, nullptr, &A);
            Kragteil(breite[k], A, gurte[k]);
        }
        Calc_It_DoppelT(steg, gurte, &It);
        break;
    }
    case QTYP_HOHLKASTEN: {
        if (q->n < 36) return 1;
        const Hohlkastenwaende h = Messe_Hohlkasten(y, z, w.AT);
        for (int i = 0; i < 4; ++i) w.e4227[i] = w.e102[i] = w.modus102 == 1 ? w.t102 : h.dicke[i];
        const double hohl = Calc_Hohlkasten_Hohlflaeche(y, z, q->n);
        r = Calc_It_Hohlkasten(w.AT + hohl, hohl, 4, h.laenge, h.dicke, &It);
        break;
    }
    case QTYP_KREIS: {
        // The torsion constant of the ring is its polar moment.
        const double D = w.h, d = w.di;
        It = PI * (D * D * D * D - d * d * d * d) / 32.0;
        break;
    }
    default: return 0;
    }
    if (setzen) w.It = It;
    return r;
}

double Calc_Wt_Vollquerschnitt(int norm, int typ, const double* y, const double* z, int n, double h, double di,
                               double e[4], double* Am, double* t, double* um)
{
    double d = 0.0;
    *Am = *um = 0.0;
    if (typ == QTYP_RECHTECK && n >= 4) {
        const double bm = y[2] - e[1] - e[3], hm = z[2] - e[0] - e[2];
        *Am = bm * hm;
        *um = 2.0 * (bm + hm);
        d = std::min(bm, hm);
    } else if ((typ == QTYP_PLATTENBALKEN && n >= 10) || (typ == QTYP_DOPPELT && n >= 12)) {
        const bool pb = typ == QTYP_PLATTENBALKEN;
        // Right and left web faces, top and bottom level.
        const int r0 = pb ? 4 : 3, r1 = pb ? 5 : 4, l0 = pb ? 6 : 9, l1 = pb ? 7 : 10;
        const double zo = z[0], zu = pb ? z[5] : z[6];
        const double hm = (zu - zo) - e[0] - e[2];
        if (std::fabs(y[r0] - y[r1]) < TOL && std::fabs(y[l0] - y[l1]) < TOL) {
            const double bm = (pb ? y[5] - y[6] : y[4] - y[9]) - e[1] - e[3];
            *Am = bm * hm;
            *um = 2.0 * (bm + hm);
            d = std::min(bm, hm);
        } else {
            // Faces moved inwards by their half-thicknesses: the right face
            // towards -y, the left towards +y (both measured normal to the
            // face), the top down and the bottom up.
            auto verschiebe = [](double ya, double za, double yb, double zb, double dist, double richtung,
                                 double ly[2], double lz[2]) {
                const double dy = yb - ya, dz = zb - za, len = std::hypot(dy, dz);
                double ny = len > 0 ? dz / len : 0.0, nz = len > 0 ? -dy / len : 0.0;
                if (ny * richtung < 0) {
                    ny = -ny;
                    nz = -nz;
                }
                ly[0] = ya + dist * ny;
                lz[0] = za + dist * nz;
                ly[1] = yb + dist * ny;
                lz[1] = zb + dist * nz;
            };
            double ry[2], rz[2], ly[2], lz[2];
            verschiebe(y[r0], z[r0], y[r1], z[r1], e[1], -1.0, ry, rz);
            verschiebe(y[l0], z[l0], y[l1], z[l1], e[3], +1.0, ly, lz);
            const double oy[2] = {0.0, 1.0}, oz[2] = {zo + e[0], zo + e[0]};
            const double uy[2] = {0.0, 1.0}, uz[2] = {zu - e[2], zu - e[2]};
            double py[4], pz[4];
            (void)Calc_Geradenschnittpunkt(&py[0], &pz[0], oy, oz, ly, lz);
            (void)Calc_Geradenschnittpunkt(&py[1], &pz[1], oy, oz, ry, rz);
            (void)Calc_Geradenschnittpunkt(&py[2], &pz[2], uy, uz, ry, rz);
            (void)Calc_Geradenschnittpunkt(&py[3], &pz[3], uy, uz, ly, lz);
            (void)Calc_Polygon_Flaeche_Schwerpunkt(py, pz, 4, nullptr, nullptr, Am);
            *um = Calc_Polygon_Umfang(py, pz, 4);
            // Circle inscribed in the triangle of the top centre line and
            // the two web centre lines.
            double ay = 0, az = 0;
            double dt = hm;
            if (Calc_Geradenschnittpunkt(&ay, &az, ly, lz, ry, rz) == 1) {
                const double a = py[1] - py[0];
                const double s = 0.5 * (std::hypot(ay - py[0], az - pz[0]) + std::hypot(ay - py[1], az - pz[1]));
                const double neigung =
                    0.5 * (std::atan2(std::fabs(lz[1] - lz[0]), std::fabs(ly[1] - ly[0])) +
                           std::atan2(std::fabs(rz[1] - rz[0]), std::fabs(ry[1] - ry[0])));
                const double theta = PI - 2.0 * neigung;
                dt = std::fabs((2.0 * s - a) * std::tan(0.5 * theta));
            }
            d = std::min(hm, dt);
        }
    } else if (typ == QTYP_KREIS) {
        const double ra = 0.5 * h - e[1], ri = 0.5 * di + e[2];
        *Am = PI * (ra * ra - ri * ri);
        *um = 2.0 * PI * ra;
        d = 2.0 * ra;
        e[0] = e[1];
    }
    if (Get_Normfamilie(norm) == Normfamilie::DIN4227) {
        *t = d / 6.0;
        return 2.0 * *Am * d / 6.0;
    }
    *t = 2.0 * std::min(std::min(e[0], e[1]), std::min(e[2], e[3]));
    return 2.0 * *Am * *t;
}

void Calc_Torsionswiderstandsmomente(BrueckenQuerschnitt* q)
{
    Brueckenquerschnittswerte& w = q->werte;
    if (q->typ == QTYP_HOHLKASTEN) {
        if (q->n < 36) return;
        double Am = 0, tmin = 0;
        Calc_Wt_Hohlkasten(q->y, q->z, q->n, w.AT, &Am, &tmin);
        w.Wt4227 = w.Wt102 = 2.0 * Am * tmin;
        if (w.modus4227 == 1) w.Wt4227 = 2.0 * Am * w.t4227;
        else w.t4227 = tmin;
        if (w.modus102 == 1) w.Wt102 = 2.0 * Am * w.t102;
        else w.t102 = tmin;
        return;
    }
    double e[4], Am = 0, t = 0, um = 0;
    // The half-thicknesses of the update: 0.5 t in mode 1, from the layers
    // in mode 0 (DIN FB 102 limited to the core).
    for (int i = 0; i < 4; ++i) e[i] = w.e4227[i];
    w.Wt4227 = Calc_Wt_Vollquerschnitt(0, q->typ, q->y, q->z, q->n, w.h, w.di, e, &Am, &t, &um);
    if (w.modus4227 == 1) w.Wt4227 = 2.0 * Am * w.t4227;
    for (int i = 0; i < 4; ++i) e[i] = w.e102[i];
    w.Wt102 = Calc_Wt_Vollquerschnitt(1, q->typ, q->y, q->z, q->n, w.h, w.di, e, &Am, &t, &um);
}
