// The description printouts of the section library, one per section type:
// heading, scaled drawing (outline, torsion section, effective widths,
// reinforcing-steel layers, dimensions) and the tables of the record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "frame/orvi.h"
#include "graphics/bemassung.h"
#include "graphics/grafik_writer.h"
#include "graphics/primitive.h"
#include "kit/feldwerkzeuge.h"
#include "kit/symbolliste.h"
#include "prestressed/bridge/mitwirkende_breiten.h"
#include "prestressed/documents/querschnittsbeschreibung.h"
#include "prestressed/documents/querschnittszeichnung.h"
#include "prestressed/documents/zeichnungshilfen.h"
#include "prestressed/section/polygongeometrie.h"
#include "prestressed/section/umrissschnitt.h"

namespace {

constexpr const char* SYMBOL_C = "c";
constexpr const char* TEXT_C = "Abstand Stabstahlschwerpunkt zum Querschnittsrand";

void Begin_Zeichnung(std::FILE* f, double breite, double hoehe, double m)
{
    GrafikUeberschrift leer[6] = {};
    (void)Begin_Showgrafic(f, 0.0, 0.0, breite, hoehe, m, 0.0, leer);
}

// Edge distances of the code family: top, right, bottom, left.
const double* Randabstaende(int code, const BrueckenQuerschnitt& q)
{
    return code == 1 ? q.werte.e102 : q.werte.e4227;
}

void Lagentabelle(std::FILE* f, const BrueckenQuerschnitt& q, int erste, int ende, int angekuendigt)
{
    Print_Betonstahl_Kopf_Bibliothek(f, 0.0, angekuendigt);
    for (int k = std::max(erste, 0); q.lagen && k < ende && k < Anzahl_Lagen(q); ++k)
        (void)Print_Betonstahllage_Bibliothek(f, q.lagen[k], k);
    std::fputs("#END_OF_TEXT\n", f);
}

// The DIN 1075 table takes the reference height of the width rule as the
// section library computes the widths with it.
void Breitentabelle(std::FILE* f, int code, const BrueckenQuerschnitt& q, int block_anfang, int seiten)
{
    const double t = Get_Bezugshoehe_DIN1075(q.typ, q.z, q.n);
    if (code == 1) {
        MitwirkendeBreiteFB102 b = q.mwb102[0];
        for (int i = 0; i < seiten; ++i) {
            b.b[i] = q.mwb102[0].b[block_anfang + i];
            b.w[i] = q.mwb102[0].w[block_anfang + i];
            b.beff[i] = q.mwb102[0].beff[block_anfang + i];
        }
        Print_Mitwirkende_Breiten_FB102_Bibliothek(f, b, seiten);
    } else {
        MitwirkendeBreiteDIN1075 b = q.mwb1075[0];
        for (int i = 0; i < seiten; ++i) {
            b.b[i] = q.mwb1075[0].b[block_anfang + i];
            b.beff[i] = q.mwb1075[0].beff[block_anfang + i];
        }
        Print_Mitwirkende_Breiten_DIN1075_Bibliothek(f, b, seiten, t);
    }
}

// Effective width k of block 0 of the code family.
double Wirksam(int code, const BrueckenQuerschnitt& q, int k)
{
    return code == 1 ? q.mwb102[0].beff[k] : q.mwb1075[0].beff[k];
}
double Vorhanden(int code, const BrueckenQuerschnitt& q, int k)
{
    return code == 1 ? q.mwb102[0].b[k] : q.mwb1075[0].b[k];
}

// The vertical through x meets the edge a-b of the drawing outline.
double Schnitt_Senkrecht(const Zeichenumriss& u, int a, int b, double x)
{
    double sx = x, sy = u.y[a];
    const double lx[2] = {x, x}, ly[2] = {0.0, 1.0};
    const double kx[2] = {u.x[a], u.x[b]}, ky[2] = {u.y[a], u.y[b]};
    if (Calc_Geradenschnittpunkt(&sx, &sy, lx, ly, kx, ky) != 1) sy = u.y[a];
    return sy;
}

// The part of a flange outside its boundary x: free end (bottom p_unten,
// top p_oben), the boundary on the top face, the boundary on the underside
// (on the haunch a-b when x lies beyond the haunch start h, then followed by
// h), else on the underside edge h-p_unten.
void Gurtteil(const Zeichenumriss& u, int p_unten, int p_oben, double x, int h, int a, bool jenseits_voute,
              bool geschlossen)
{
    std::vector<double> px = {u.x[p_unten], u.x[p_oben], x}, py = {u.y[p_unten], u.y[p_oben], u.y[p_oben]};
    if (jenseits_voute) {
        px.push_back(x);
        py.push_back(Schnitt_Senkrecht(u, h, a, x));
        px.push_back(u.x[h]);
        py.push_back(u.y[h]);
    } else {
        px.push_back(x);
        py.push_back(Schnitt_Senkrecht(u, h, p_unten, x));
    }
    Draw_Gurtflaeche(px, py, geschlossen);
}

}  // namespace

void Print_Brueckenquerschnitt_Rechteck(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 4) return;
    const double H = q.werte.h;
    const double B = q.y[1];
    const Zeichenmassstab s = Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, B, H - q.z[1], 7.3, 6.9);
    const double N = s.N, m = s.m;
    Print_Beschreibungstitel(code, q, f, s.index, zeile_code);
    OLI_setYPositionCM_(f, 1, -0.4);
    OLI_setMarginsCM_(f, 1, 0.4, 0);
    OLI_setYPositionCM_(f, 1, -0.4);
    OLI_storeYPosition_(f, 1);

    Begin_Zeichnung(f, B + 1.5 * N, H + 1.1 * N, m);
    Write_Stift(11);
    Write_Linienbreite(0.05);
    const Zeichenumriss u = Make_Zeichenumriss(q.y, q.z, 4, H, 0.7 * N, 0.8 * N);
    Draw_Grafik_Filled_Rectangle(u.x[0], u.y[0], u.x[2], u.y[2]);
    Draw_Grafik_Rectangle(u.x[0], u.y[0], u.x[2], u.y[2]);
    Draw_Mass(u.x[0] - 0.3 * N, u.y[2], u.x[0] - 0.3 * N, u.y[1], 0);
    Draw_Mass(u.x[3], u.y[2] - 0.6 * N, u.x[2], u.y[2] - 0.6 * N, 0);

    const double* e = Randabstaende(code, q);
    const double e_oben = e[0], e_rechts = e[1], e_unten = e[2], e_links = e[3];
    Write_Stift(19);
    Write_Linienbreite(0.013);
    const double tx1 = u.x[0] + e_links, ty1 = u.y[0] - e_oben, tx2 = u.x[2] - e_rechts, ty2 = u.y[2] + e_unten;
    Draw_Grafik_Filled_Rectangle(tx1, ty1, tx2, ty2);
    Draw_Grafik_Rectangle(tx1, ty1, tx2, ty2);
    Draw_Grafik_Dimension_Arrows(tx1, ty1, tx2, ty2, "", "Torsionsquerschnitt");
    const double xm = 0.5 * (u.x[0] + u.x[1]) + 8.0, ym = 0.5 * (u.y[1] + u.y[2]) + 8.0;
    Draw_Mass(xm, u.y[0] - e_oben, xm, u.y[0], 1);
    Draw_Mass(xm, u.y[2], xm, u.y[2] + e_unten, -1);
    Draw_Mass(u.x[0], ym, u.x[0] + e_links, ym, -1);
    Draw_Mass(u.x[1] - e_rechts, ym, u.x[1], ym, 1);
    Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, Anzahl_Lagen(q), m, 0.7 * N, 0.8 * N, 0.0, 0.0, H);
    Write_Grafik_Ende();

    Lagentabelle(f, q, 0, Anzahl_Lagen(q), Anzahl_Lagen(q));
    (void)Add_Symbolerklaerung(SYMBOL_C, "%s", TEXT_C);
    Print_Querschnittswerte_Bibliothek(code, f, q.werte, 0.0);
}

void Print_Brueckenquerschnitt_Kreis(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 3) return;
    const int n = q.n;
    const double D = 2.0 * q.y[0], H = D, D_i = q.werte.di;
    const Zeichenmassstab s = Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, D, D, 7.3, 6.9);
    const double N = s.N, m = s.m;
    Print_Beschreibungstitel(code, q, f, s.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0.4, 0);
    OLI_setYPositionCM_(f, 1, -0.4);

    Begin_Zeichnung(f, D + 1.7 * N, D + 1.1 * N, m);
    Write_Stift(11);
    Write_Linienbreite(0.05);
    Zeichenumriss u = Make_Zeichenumriss(q.y, q.z, n, H, 0.7 * N, 0.8 * N);
    {
        std::vector<double> fx = u.x, fy = u.y;
        Draw_Grafik_Filled_Polygon(n, fx.data(), fy.data());
        Draw_Grafik_Polyline(n, u.x.data(), u.y.data());
    }
    if (n > 16) Draw_Mass_Senkrecht(0.3 * N, u.y[0], u.y[16], 0);

    const double c0 = Anzahl_Lagen(q) > 0 && q.lagen ? q.lagen[0].c : 0.0;
    const double c1 = Anzahl_Lagen(q) > 1 && q.lagen ? q.lagen[1].c : 0.0;
    double ry[100], rz[100];
    int k = 0;
    Remove_Doppelte_Polygonpunkte(u.x.data(), u.y.data(), n, ry, rz, &k);
    Offset_Polygon(ry, rz, k, 1.3 - c0);
    Write_Linienbreite(0.05);
    Draw_Grafik_Polyline(k, ry, rz);
    Push_Grafik_State();
    Write_Linie_Punktiert();
    Offset_Polygon(ry, rz, k, -1.3);
    Write_Linienbreite(0.09);
    Draw_Grafik_Polyline(k, ry, rz);
    Pop_Grafik_State();

    const bool kern = D_i >= 5.0;
    if (kern && n > 24) {
        double ky[32], kz[32];
        (void)Calc_Kreispolygon(32, D_i, 0.5 * D + 0.7 * N, 0.5 * D + 0.8 * N, ky, kz);
        const double xd = u.x[24] + 0.4 * N;
        Draw_Mass_Senkrecht(xd, kz[16], kz[0], 0);
        Draw_Mass_Senkrecht(xd, kz[0], u.y[16], 0);
        Write_Stift(0);
        {
            double fy[32], fz[32];
            std::copy(ky, ky + 32, fy);
            std::copy(kz, kz + 32, fz);
            Draw_Grafik_Filled_Polygon(32, fy, fz);
        }
        Draw_Grafik_Polyline(32, ky, kz);
        Write_Stift(11);
        Offset_Polygon(ky, kz, 32, -c1);
        Write_Linienbreite(0.05);
        Draw_Grafik_Polyline(32, ky, kz);
        Push_Grafik_State();
        Write_Linie_Punktiert();
        Offset_Polygon(ky, kz, 32, 1.3);
        Write_Linienbreite(0.09);
        Draw_Grafik_Polyline(32, ky, kz);
        Pop_Grafik_State();
    }
    auto label = [&](double x, double y, const char* text) {
        Write_Linienbreite(0.03);
        Write_Stift(0);
        Draw_Grafik_Filled_Circle(x, y, LAGENBLASE_KLEIN / m);
        Draw_Grafik_Arc(x, y, LAGENBLASE_KLEIN / m, 0.0, 360.0);
        Draw_Grafik_Text_Centred(x, y, text);
    };
    if (kern) label(q.y[0] + 0.7 * N, 0.5 * H - 0.5 * D_i - c1 + 0.8 * N, "2");
    label(q.y[0] + 0.7 * N, H - c0 + 0.8 * N, "1");
    Write_Grafik_Ende();

    Lagentabelle(f, q, 0, Anzahl_Lagen(q), Anzahl_Lagen(q));
    Print_Querschnittswerte_Bibliothek(code, f, q.werte, 0.0);
}

void Print_Brueckenquerschnitt_Plattenbalken(int code, const BrueckenQuerschnitt& q, std::FILE* f,
                                             int zeile_code)
{
    if (!q.y || !q.z || q.n < 10) return;
    const double H = q.werte.h;
    const Zeichenumriss o = Make_Zeichenumriss(q.y, q.z, 10, H, 0.0, 0.0);
    const Zeichenmassstab s = Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, o.x[1], H, 15.8, 10.8);
    const double N = s.N, m = s.m;
    Print_Beschreibungstitel(code, q, f, s.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0, 0);

    Begin_Zeichnung(f, o.x[1] + 2.2 * N, std::max(H + 2.2 * N, 2.5 * N), m);
    Write_Linienbreite(0.05);
    const Zeichenumriss u = Make_Zeichenumriss(q.y, q.z, 10, H, 1.4 * N, 1.3 * N);
    Write_Stift(11);
    {
        std::vector<double> fx = u.x, fy = u.y;
        Draw_Grafik_Filled_Polygon(10, fx.data(), fy.data());
        Draw_Grafik_Polyline(10, u.x.data(), u.y.data());
    }
    // Chains of the outline.
    const double xl = u.x[0] - 0.3 * N;
    Draw_Mass_Senkrecht(xl, u.y[6], u.y[7], 0);
    Draw_Mass_Senkrecht(xl, u.y[7], u.y[8], 0);
    Draw_Mass_Senkrecht(xl, u.y[9], u.y[0], 2);
    Draw_Mass_Senkrecht(u.x[0] - 1.0 * N, u.y[6], u.y[0], 0);
    const double xr = u.x[1] + 0.5 * N;
    Draw_Mass_Senkrecht(xr, u.y[2], u.y[1], 2);
    Draw_Mass_Senkrecht(xr, u.y[4], u.y[3], -2);
    const double yu = u.y[6] - 0.6 * N;
    Draw_Mass_Waagrecht(yu, u.x[9], u.x[8], -2);
    for (int i = 8; i > 3; --i) Draw_Mass_Waagrecht(yu, u.x[i], u.x[i - 1], 0);
    Draw_Mass_Waagrecht(yu, u.x[3], u.x[2], 2);
    Draw_Mass_Waagrecht(u.y[6] - 1.1 * N, u.x[0], u.x[1], 0);

    // Effective widths: boundaries from the web corners.
    const double gl = u.x[7] - Wirksam(code, q, 0), gr = u.x[4] + Wirksam(code, q, 1);
    Gurtteil(u, 9, 0, gl, 8, 7, gl > u.x[8], false);
    Gurtteil(u, 2, 1, gr, 3, 4, gr < u.x[3], false);
    const double yb = u.y[0] + 0.5 * N, yt = u.y[0] + 0.17 * N;
    Draw_Mass_Waagrecht(yb, u.x[0], gl, -2, 0.09);
    Draw_Mass_Waagrecht(yb, gl, u.x[7], 2, 0.09);
    Draw_Breitenlabel(0.5 * (gl + u.x[7]), yt, "B m links");
    Draw_Mass_Waagrecht(yb, u.x[7], u.x[4], -2, 0.09);
    Draw_Mass_Waagrecht(yb, u.x[4], gr, -2, 0.09);
    Draw_Mass_Waagrecht(yb, gr, u.x[1], 2, 0.09);
    Draw_Breitenlabel(0.5 * (u.x[4] + gr), yt, "B m rechts");

    // Torsion section and edge distances.
    const double* e = Randabstaende(code, q);
    Torsionsrahmen r{{u.x[6], u.x[7]}, {u.y[6], u.y[7]}, {u.x[4], u.x[5]}, {u.y[4], u.y[5]},
                     {u.x[5], u.x[6]}, {u.y[5], u.y[6]}, {u.x[0], u.x[1]}, {u.y[0], u.y[1]},
                     e[0], e[1], e[2], e[3]};
    double tx[4], ty[4];
    Draw_Torsionsquerschnitt(r, "Torsions-", "querschnitt", tx, ty);
    const double xi = 0.5 * (tx[0] + tx[2]), yi = 0.5 * (ty[0] + ty[2]);
    const double xmu = 0.5 * (u.x[5] + u.x[6]);
    Draw_Mass(xmu, u.y[5], xmu, u.y[5] + e[2], -1);
    const double xmo = 0.5 * (u.x[7] + u.x[4]);
    Draw_Mass(xmo, u.y[1] - e[0], xmo, u.y[1], 1);
    Draw_Randabstand_Senkrecht(u.x[6], u.y[6], u.x[7], u.y[7], e[3], xi, yi, -1);
    Draw_Randabstand_Senkrecht(u.x[4], u.y[4], u.x[5], u.y[5], e[1], xi, yi, 1);
    Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, Anzahl_Lagen(q), m, 1.4 * N, 1.3 * N, 0.0, 0.0, H);
    Write_Grafik_Ende();

    OLI_setYPositionCM_(f, 1, -0.3);
    Breitentabelle(f, code, q, 0, 2);
    OLI_setYPositionCM_(f, 4, -0.3);
    OLI_storeYPosition_(f, 0);
    Lagentabelle(f, q, 0, Anzahl_Lagen(q), Anzahl_Lagen(q));
    (void)Add_Symbolerklaerung(SYMBOL_C, "%s", TEXT_C);
    Print_Querschnittswerte_Bibliothek(code, f, q.werte, 0.0);
}

void Print_Brueckenquerschnitt_DoppelT(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 12) return;
    const double H = q.werte.h;
    const double verschiebung = q.y[8] < 0.0 ? -q.y[8] : 0.0;
    const Zeichenumriss o = Make_Zeichenumriss(q.y, q.z, 12, H, verschiebung, 0.0);
    const double b = std::max(o.x[1], o.x[6]);
    const Zeichenmassstab s = Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, b, H, 15.5, 9.1);
    const double N = s.N, m = s.m;
    Print_Beschreibungstitel(code, q, f, s.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0, 0);

    Begin_Zeichnung(f, b + 2.5 * N, std::max(H + 3.9 * N, 2.5 * N), m);
    Write_Stift(11);
    Write_Linienbreite(0.05);
    const Zeichenumriss u = Make_Zeichenumriss(q.y, q.z, 12, H, 1.4 * N + verschiebung, 1.9 * N);
    {
        std::vector<double> fx = u.x, fy = u.y;
        Draw_Grafik_Filled_Polygon(12, fx.data(), fy.data());
        Draw_Grafik_Polyline(12, u.x.data(), u.y.data());
    }
    const int k = verschiebung > 0.0 ? 7 : 0;
    const int w = o.x[6] > o.x[1] ? 6 : 1;
    const double xl = u.x[k] - 0.3 * N;
    Draw_Mass_Senkrecht(xl, u.y[7], u.y[8], 0);
    Draw_Mass_Senkrecht(xl, u.y[8], u.y[9], 0);
    Draw_Mass_Senkrecht(xl, u.y[9], u.y[10], 2);
    Draw_Mass_Senkrecht(xl, u.y[10], u.y[11], 0);
    Draw_Mass_Senkrecht(xl, u.y[11], u.y[0], 2);
    Draw_Mass_Senkrecht(u.x[k] - 1.0 * N, u.y[7], u.y[0], 0);
    const double xr = u.x[w] + 0.6 * N;
    Draw_Mass_Senkrecht(xr, u.y[6], u.y[5], -2);
    Draw_Mass_Senkrecht(xr, u.y[5], u.y[4], 0);
    Draw_Mass_Senkrecht(xr, u.y[4], u.y[3], 0);
    Draw_Mass_Senkrecht(xr, u.y[3], u.y[2], 0);
    Draw_Mass_Senkrecht(xr, u.y[2], u.y[1], 2);
    const double yu = u.y[6] - 1.1 * N;
    Draw_Mass_Waagrecht(yu, u.x[7], u.x[9], -2);
    Draw_Mass_Waagrecht(yu, u.x[9], u.x[4], 0);
    Draw_Mass_Waagrecht(yu, u.x[4], u.x[6], 0);
    Draw_Mass_Waagrecht(u.y[6] - 1.7 * N, u.x[7], u.x[6], 0);
    const double yo = u.y[0] + 1.0 * N;
    Draw_Mass_Waagrecht(yo, u.x[0], u.x[10], -2);
    Draw_Mass_Waagrecht(yo, u.x[10], u.x[3], 0);
    Draw_Mass_Waagrecht(yo, u.x[3], u.x[1], 2);
    Draw_Mass_Waagrecht(u.y[0] + 1.6 * N, u.x[0], u.x[1], 2);

    // Effective widths of the four flange parts, from the web corners.
    const double e0 = u.x[10] - Wirksam(code, q, 0), e1 = u.x[3] + Wirksam(code, q, 1);
    const double e7 = u.x[9] - Wirksam(code, q, 2), e6 = u.x[4] + Wirksam(code, q, 3);
    Gurtteil(u, 11, 0, e0, 10, 10, false, false);
    Gurtteil(u, 2, 1, e1, 3, 3, false, false);
    Gurtteil(u, 8, 7, e7, 9, 9, false, false);
    Gurtteil(u, 5, 6, e6, 4, 4, false, false);
    const double yb = u.y[0] + 0.45 * N, yt = u.y[0] + 0.17 * N;
    Draw_Mass_Waagrecht(yb, u.x[0], e0, -2, 0.09);
    Draw_Mass_Waagrecht(yb, e0, u.x[10], 2, 0.09);
    Draw_Breitenlabel(0.5 * (e0 + u.x[10]), yt, "B mo links");
    Draw_Mass_Waagrecht(yb, u.x[10], u.x[3], -2, 0.09);
    Draw_Mass_Waagrecht(yb, u.x[3], e1, -2, 0.09);
    Draw_Mass_Waagrecht(yb, e1, u.x[1], 2, 0.09);
    Draw_Breitenlabel(0.5 * (u.x[3] + e1), yt, "B mo rechts");
    const double yub = u.y[6] - 0.6 * N, yut = u.y[6] - 0.17 * N;
    Draw_Mass_Waagrecht(yub, u.x[7], e7, -2, 0.09);
    Draw_Mass_Waagrecht(yub, e7, u.x[9], 2, 0.09);
    Draw_Breitenlabel(0.5 * (e7 + u.x[9]), yut, "B mu links");
    Draw_Mass_Waagrecht(yub, u.x[4], e6, -2, 0.09);
    Draw_Mass_Waagrecht(yub, e6, u.x[6], 2, 0.09);
    Draw_Breitenlabel(0.5 * (u.x[4] + e6), yut, "B mu rechts");

    const double* e = Randabstaende(code, q);
    Torsionsrahmen r{{u.x[9], u.x[10]}, {u.y[9], u.y[10]}, {u.x[3], u.x[4]}, {u.y[3], u.y[4]},
                     {u.x[6], u.x[7]},  {u.y[6], u.y[7]},  {u.x[0], u.x[1]}, {u.y[0], u.y[1]},
                     e[0], e[1], e[2], e[3]};
    double tx[4], ty[4];
    Draw_Torsionsquerschnitt(r, "Torsions-", "querschnitt", tx, ty);
    const double xi = 0.5 * (tx[0] + tx[2]), yi = 0.5 * (ty[0] + ty[2]);
    Draw_Mass_Senkrecht((u.x[9] + u.x[4]) / 2.1, u.y[6], u.y[6] + e[2], -1);
    Draw_Mass_Senkrecht((u.x[10] + u.x[3]) / 2.1, u.y[1] - e[0], u.y[1], 1);
    Draw_Randabstand_Senkrecht(u.x[9], u.y[9], u.x[10], u.y[10], e[3], xi, yi, -1);
    Draw_Randabstand_Senkrecht(u.x[3], u.y[3], u.x[4], u.y[4], e[1], xi, yi, 1);
    Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, Anzahl_Lagen(q), m, 1.4 * N, 1.9 * N, verschiebung, 0.0, H);
    Write_Grafik_Ende();

    OLI_setYPositionCM_(f, 1, -0.3);
    Breitentabelle(f, code, q, 0, 4);
    OLI_setYPositionCM_(f, 4, -0.3);
    OLI_storeYPosition_(f, 0);
    Lagentabelle(f, q, 0, Anzahl_Lagen(q), Anzahl_Lagen(q));
    (void)Add_Symbolerklaerung(SYMBOL_C, "%s", TEXT_C);
    Print_Querschnittswerte_Bibliothek(code, f, q.werte, 0.0);
}

namespace {

// The vertical through x meets the edge a-b of the outline.
void Punkt_Senkrecht(const Zeichenumriss& u, int a, int b, double x, std::vector<double>& px, std::vector<double>& py)
{
    px.push_back(x);
    py.push_back(Schnitt_Senkrecht(u, a, b, x));
}

// The bottom-flange polygon (indexes) cut at the vertical through x; the
// part on the axis side (right of x for web 1, left of it for web 2) is
// shaded.
void Bodenteil(const Zeichenumriss& u, const int* index, int n, double x, bool achse_rechts)
{
    double y[20 + 2 * SCHNITTPUNKTE_MAX], z[20 + 2 * SCHNITTPUNKTE_MAX];
    for (int i = 0; i < n; ++i) y[i] = u.x[index[i]], z[i] = u.y[index[i]];
    const double ly[2] = {x, x}, lz[2] = {0.0, 1.0};
    int anzahl = 0, groessen[SCHNITTPUNKTE_MAX + 2] = {}, indizes[20 + 2 * SCHNITTPUNKTE_MAX] = {};
    if (Split_Polygon_By_Line(n, 20, y, z, ly, lz, &anzahl, groessen, indizes) != 0) return;
    int anfang = 0;
    for (int t = 0; t < anzahl; ++t) {
        const int g = std::abs(groessen[t]);
        double mitte = 0;
        for (int i = 0; i < g; ++i) mitte += y[indizes[anfang + i]];
        if (g > 0 && ((mitte / g > x) == achse_rechts)) {
            std::vector<double> px, py;
            for (int i = 0; i < g; ++i) px.push_back(y[indizes[anfang + i]]), py.push_back(z[indizes[anfang + i]]);
            Draw_Gurtflaeche(px, py, false);
            return;
        }
        anfang += g;
    }
}

void Achse(const Zeichenumriss& u, double N)
{
    Push_Grafik_State();
    Write_Linienbreite(0.03);
    Write_Linie_Gestrichelt();
    Draw_Grafik_Line(u.x[10], 0.3 * N, u.x[20], u.y[20] + 0.3 * N);
    Pop_Grafik_State();
}

void Polygon_Teil(const Zeichenumriss& u, int von, int bis, bool fuellen)
{
    std::vector<double> x(u.x.begin() + von, u.x.begin() + bis + 1), y(u.y.begin() + von, u.y.begin() + bis + 1);
    if (fuellen)
        Draw_Grafik_Filled_Polygon(static_cast<int>(x.size()), x.data(), y.data());
    else
        Draw_Grafik_Polyline(static_cast<int>(x.size()), x.data(), y.data());
}

void Steg(const double* sy, const double* sz, double zmax, double ymin, double dx, double dy, int von, int bis)
{
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) x[i] = sy[i] - ymin + dx, y[i] = zmax - sz[i] + dy;
    Write_Stift(19);
    Write_Linienbreite(0.013);
    double fx[4] = {x[0], x[1], x[2], x[3]}, fy[4] = {y[0], y[1], y[2], y[3]};
    Draw_Grafik_Filled_Polygon(4, fx, fy);
    Draw_Grafik_Polyline(4, x, y);
    Draw_Grafik_Dimension_Arrows(x[von], y[von], x[bis], y[bis], "Steg", "");
}

}  // namespace

void Print_Brueckenquerschnitt_Hohlkasten(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 36) return;
    int iy_min = 0, iy_max = 0, iz_min = 0, iz_max = 0;
    Find_Min_Max_Index(36, q.y, &iy_min, &iy_max);
    Find_Min_Max_Index(36, q.z, &iz_min, &iz_max);
    const double ymin = q.y[iy_min], zmax = q.z[iz_max], h = zmax - q.z[iz_min];
    const Zeichenumriss o = Make_Zeichenumriss(q.y, q.z, 36, zmax, -ymin, 0.0);
    const Zeichenmassstab s1 = Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, o.x[0], h, 15.1, 11.6);
    Print_Beschreibungstitel(code, q, f, s1.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0, 0);
    const int lagen = Anzahl_Lagen(q);

    // Left half: web 1, layers 10 to 27.
    {
        const double N = s1.N, m = s1.m;
        Begin_Zeichnung(f, o.x[0] + 2.9 * N, h + 3.4 * N, m);
        const Zeichenumriss u = Make_Zeichenumriss(q.y, q.z, 36, zmax, 1.4 * N - ymin, 1.9 * N);
        double oben = u.y[0];
        for (double v : u.y) oben = std::max(oben, v);
        Write_Stift(11);
        Write_Linienbreite(0.05);
        Polygon_Teil(u, 10, 28, true);
        Steg(q.werte.steg_y[0], q.werte.steg_z[0], zmax, ymin, 1.4 * N, 1.9 * N, 0, 2);
        Write_Stift(11);
        Write_Linienbreite(0.05);
        Polygon_Teil(u, 10, 20, false);
        Polygon_Teil(u, 21, 28, false);

        const double xa = u.x[16] - 0.3 * N;
        Draw_Mass_Senkrecht(xa, u.y[11], u.y[12], -2);
        for (int i = 12; i < 14; ++i) Draw_Mass_Senkrecht(xa, u.y[i], u.y[i + 1], 0);
        Draw_Mass_Senkrecht(xa, u.y[14], u.y[15], 0);
        Draw_Mass_Senkrecht(xa, u.y[15], u.y[16], 2);
        if (std::fabs(u.y[16] - u.y[20]) >= 1e-5) Draw_Mass_Senkrecht(u.x[16] - 1.0 * N, u.y[10], u.y[16], -2);
        const double xb = u.x[20] + 0.8 * N;
        Draw_Mass_Senkrecht(xb, u.y[10], u.y[28], -2);
        for (int i = 27; i > 22; --i) Draw_Mass_Senkrecht(xb, u.y[i], u.y[i - 1], 0);
        Draw_Mass_Senkrecht(xb, u.y[21], u.y[20], 2);
        Draw_Mass_Senkrecht(u.x[20] + 1.4 * N, u.y[10], u.y[20], 0);
        const double yu = u.y[10] - 1.3 * N;
        Draw_Mass_Waagrecht(yu, u.x[15], u.x[14], -2);
        for (int i = 14; i > 11; --i) Draw_Mass_Waagrecht(yu, u.x[i], u.x[i - 1], 0);
        Draw_Mass_Waagrecht(yu, u.x[11], u.x[10], 2);
        Draw_Mass_Waagrecht(oben + 0.9 * N, u.x[16], u.x[17], -2);
        Draw_Mass_Waagrecht(oben + 0.9 * N, u.x[17], u.x[20], 2);
        Draw_Mass_Waagrecht(u.y[23] - 0.5 * N, u.x[23], u.x[22], -2, 0.09);
        Draw_Mass_Waagrecht(u.y[22] - 0.5 * N, u.x[22], u.x[21], 2, 0.09);
        Draw_Mass_Waagrecht(u.y[24] + 0.2 * N, u.x[24], u.x[25], -2, 0.09);
        Draw_Mass_Waagrecht(u.y[25] + 0.2 * N, u.x[25], u.x[26], 0, 0.09);
        Draw_Mass_Waagrecht(u.y[26] + 0.2 * N, u.x[26], u.x[27], 0, 0.09);
        Draw_Mass_Waagrecht(u.y[27] + 0.2 * N, u.x[27], u.x[28], 2, 0.09);
        Draw_Mass_Waagrecht(u.y[10] - 1.8 * N, u.x[15], u.x[10], -2);

        // Effective widths of web 1: cantilever, deck towards the axis, bottom.
        const double xk = u.x[18] - Wirksam(code, q, 0);
        {
            std::vector<double> px = {u.x[15], u.x[16], xk}, py = {u.y[15], u.y[16], u.y[18]};
            if (xk > u.x[14]) {
                Punkt_Senkrecht(u, 13, 14, xk, px, py);
                px.push_back(u.x[14]), py.push_back(u.y[14]);
            } else {
                Punkt_Senkrecht(u, 14, 15, xk, px, py);
            }
            Draw_Gurtflaeche(px, py, true);
        }
        const double yb = oben + 0.35 * N, yt = oben + 0.17 * N;
        Draw_Mass_Waagrecht(yb, u.x[16], xk, -2, 0.09);
        Draw_Mass_Waagrecht(yb, xk, u.x[18], 2, 0.09);
        Draw_Breitenlabel(0.5 * (xk + u.x[18]), yt, "B m links");
        const double xd = u.x[19] + Wirksam(code, q, 1);
        {
            std::vector<double> px = {u.x[21], u.x[20], xd}, py = {u.y[21], u.y[20], u.y[19]};
            if (xd < u.x[22]) {
                Punkt_Senkrecht(u, 22, 23, xd, px, py);
                px.push_back(u.x[22]), py.push_back(u.y[22]);
            } else {
                Punkt_Senkrecht(u, 21, 22, xd, px, py);
            }
            Draw_Gurtflaeche(px, py, true);
        }
        Draw_Mass_Waagrecht(yb, u.x[19], xd, -2, 0.09);
        Draw_Mass_Waagrecht(yb, xd, u.x[20], 2, 0.09);
        Draw_Breitenlabel(0.5 * (xd + u.x[19]), yt, "B m rechts");
        const double xu = u.x[26] + Wirksam(code, q, 2);
        Draw_Mass_Waagrecht(u.y[10] - 0.7 * N, u.x[26], xu, -2, 0.09);
        Draw_Mass_Waagrecht(u.y[10] - 0.7 * N, xu, u.x[10], 2, 0.09);
        Draw_Breitenlabel(0.5 * (xu + u.x[26]), u.y[10] - 0.17 * N, "B m unten");
        if (Vorhanden(code, q, 2) - Wirksam(code, q, 2) > 0.1) {
            static const int BODEN[8] = {10, 28, 27, 26, 25, 13, 12, 11};
            Bodenteil(u, BODEN, 8, xu, true);
        }
        Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 10, std::min(28, lagen), m, 1.4 * N, 1.9 * N, -ymin, 0.0, zmax);
        Achse(u, N);
        Write_Grafik_Ende();

        OLI_setYPositionCM_(f, 1, -0.3);
        Breitentabelle(f, code, q, 0, 3);
        OLI_storeYPosition_(f, 0);
        OLI_setYPositionCM_(f, 4, -0.3);
        Print_Punktkoordinaten_Bibliothek(f, "Stegkoordinaten", 4, q.werte.steg_y[0], q.werte.steg_z[0]);
        Lagentabelle(f, q, 10, 28, 17);
        (void)Add_Symbolerklaerung(SYMBOL_C, "%s", TEXT_C);
    }

    // Right half: web 2, layers 0 to 9 and 28 to 34; a symmetric section
    // shows its first half only.
    if (q.symmetrisch == 0) {
        const Zeichenmassstab s2 = Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, o.x[4] - o.x[0], h, 15.1, 11.6);
        const double N = s2.N, m = s2.m;
        OLI_setMarginsCM_(f, 1, 0, 0);
        Begin_Zeichnung(f, o.x[4] - o.x[0] + 2.9 * N, h + 3.4 * N, m);
        const double dx = 1.4 * N - o.x[0] - ymin;
        const Zeichenumriss u = Make_Zeichenumriss(q.y, q.z, 36, zmax, dx, 1.9 * N);
        double oben = u.y[0];
        for (double v : u.y) oben = std::max(oben, v);
        Write_Stift(11);
        Write_Linienbreite(0.05);
        Polygon_Teil(u, 0, 10, true);
        Write_Stift(0);
        Polygon_Teil(u, 28, 35, true);
        Steg(q.werte.steg_y[1], q.werte.steg_z[1], zmax, 0.0, dx, 1.9 * N, 3, 1);
        Write_Stift(11);
        Write_Linienbreite(0.05);
        Polygon_Teil(u, 0, 10, false);
        Polygon_Teil(u, 28, 35, false);
        Achse(u, N);

        if (std::fabs(u.y[4] - u.y[0]) >= 1e-5) Draw_Mass_Senkrecht(u.x[4] + 1.4 * N, u.y[9], u.y[4], -2);
        const double xa = u.x[0] - 0.3 * N;
        Draw_Mass_Senkrecht(xa, u.y[10], u.y[28], -2);
        for (int i = 29; i < 34; ++i) Draw_Mass_Senkrecht(xa, u.y[i], u.y[i + 1], 0);
        Draw_Mass_Senkrecht(xa, u.y[34], u.y[0], 2);
        Draw_Mass_Senkrecht(u.x[0] - 0.9 * N, u.y[10], u.y[0], 0);
        const double yu = u.y[10] - 1.3 * N;
        Draw_Mass_Waagrecht(yu, u.x[10], u.x[9], -2);
        for (int i = 9; i > 6; --i) Draw_Mass_Waagrecht(yu, u.x[i], u.x[i - 1], 0);
        Draw_Mass_Waagrecht(yu, u.x[6], u.x[5], 2);
        Draw_Mass_Waagrecht(oben + 0.9 * N, u.x[0], u.x[3], -2);
        Draw_Mass_Waagrecht(oben + 0.9 * N, u.x[3], u.x[4], 2);
        Draw_Mass_Waagrecht(u.y[34] - 0.5 * N, u.x[35], u.x[34], 2, 0.09);
        Draw_Mass_Waagrecht(u.y[33] - 0.5 * N, u.x[34], u.x[33], -2, 0.09);
        Draw_Mass_Waagrecht(u.y[29] + 0.2 * N, u.x[28], u.x[29], 2, 0.09);
        Draw_Mass_Waagrecht(u.y[30] + 0.2 * N, u.x[29], u.x[30], 0, 0.09);
        Draw_Mass_Waagrecht(u.y[31] + 0.2 * N, u.x[30], u.x[31], 0, 0.09);
        Draw_Mass_Waagrecht(u.y[32] + 0.2 * N, u.x[31], u.x[32], -2, 0.09);
        Draw_Mass_Waagrecht(u.y[10] - 1.8 * N, u.x[10], u.x[5], -2);

        const double xd = u.x[1] - Wirksam(code, q, 3);
        {
            std::vector<double> px = {u.x[35], u.x[0], xd}, py = {u.y[35], u.y[0], u.y[1]};
            if (xd > u.x[34]) {
                Punkt_Senkrecht(u, 33, 34, xd, px, py);
                px.push_back(u.x[34]), py.push_back(u.y[34]);
            } else {
                Punkt_Senkrecht(u, 34, 35, xd, px, py);
            }
            Draw_Gurtflaeche(px, py, true);
        }
        const double yb = oben + 0.35 * N, yt = oben + 0.17 * N;
        Draw_Mass_Waagrecht(yb, u.x[0], xd, -2, 0.09);
        Draw_Mass_Waagrecht(yb, xd, u.x[1], 2, 0.09);
        Draw_Breitenlabel(0.5 * (xd + u.x[1]), yt, "B m links");
        const double xk = u.x[2] + Wirksam(code, q, 4);
        {
            std::vector<double> px = {u.x[5], u.x[4], xk}, py = {u.y[5], u.y[4], u.y[2]};
            if (xk < u.x[6]) {
                Punkt_Senkrecht(u, 6, 7, xk, px, py);
                px.push_back(u.x[6]), py.push_back(u.y[6]);
            } else {
                Punkt_Senkrecht(u, 5, 6, xk, px, py);
            }
            Draw_Gurtflaeche(px, py, true);
        }
        Draw_Mass_Waagrecht(yb, u.x[2], xk, -2, 0.09);
        Draw_Mass_Waagrecht(yb, xk, u.x[4], 2, 0.09);
        Draw_Breitenlabel(0.5 * (u.x[2] + xk), yt, "B m rechts");
        const double xu = u.x[30] - Wirksam(code, q, 5);
        Draw_Mass_Waagrecht(u.y[10] - 0.7 * N, u.x[28], xu, -2, 0.09);
        Draw_Mass_Waagrecht(u.y[10] - 0.7 * N, xu, u.x[30], 2, 0.09);
        Draw_Breitenlabel(0.5 * (xu + u.x[30]), u.y[10] - 0.17 * N, "B m unten");
        if (Vorhanden(code, q, 5) - Wirksam(code, q, 5) > 0.1) {
            static const int BODEN[8] = {10, 28, 29, 30, 31, 7, 8, 9};
            Bodenteil(u, BODEN, 8, xu, false);
        }
        const double x0 = dx + ymin;
        Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, std::min(10, lagen), m, x0, 1.9 * N, -ymin, 0.0, zmax);
        Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 28, std::min(35, lagen), m, x0, 1.9 * N, -ymin, 0.0, zmax);
        Write_Grafik_Ende();

        OLI_setYPositionCM_(f, 1, -0.3);
        Breitentabelle(f, code, q, 3, 3);
        OLI_storeYPosition_(f, 0);
        OLI_setYPositionCM_(f, 4, -0.3);
        Print_Punktkoordinaten_Bibliothek(f, "Stegkoordinaten", 4, q.werte.steg_y[1], q.werte.steg_z[1]);
        Print_Betonstahl_Kopf_Bibliothek(f, 0.0, 17);
        for (int k = 0; q.lagen && k < 35 && k < lagen; ++k)
            if (k < 10 || k >= 28) (void)Print_Betonstahllage_Bibliothek(f, q.lagen[k], k);
        std::fputs("#END_OF_TEXT\n", f);
    }
    Print_Punktkoordinaten_Bibliothek(f, "Eckpunktkoordinaten", q.n, q.y, q.z);
    Print_Querschnittswerte_Bibliothek(code, f, q.werte, 0.0);
}
