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
#include "prestressed/documents/zeichnungskerne.h"
#include "prestressed/crosssection/polygongeometrie.h"
#include "prestressed/crosssection/umrissschnitt.h"

namespace {

constexpr const char* SYMBOL_C = "c";
constexpr const char* TEXT_C = "Abstand Stabstahlschwerpunkt zum Querschnittsrand";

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

}  // namespace


void Print_Brueckenquerschnitt_Rechteck(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 4) return;
    const double H = q.werte.h;
    Zeichenrahmen r{f, q.y, q.z, 4, H, {}, Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, q.y[1], H - q.z[1], 7.3, 6.9)};
    std::copy(Randabstaende(code, q), Randabstaende(code, q) + 4, r.e);
    Print_Beschreibungstitel(code, q, f, r.s.index, zeile_code);
    OLI_setYPositionCM_(f, 1, -0.4);
    OLI_setMarginsCM_(f, 1, 0.4, 0);
    OLI_setYPositionCM_(f, 1, -0.4);
    OLI_storeYPosition_(f, 1);
    (void)Zeichne_Rechteck(r);
    Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, Anzahl_Lagen(q), r.s.m, 0.7 * r.s.N, 0.8 * r.s.N, 0.0, 0.0, H);
    Write_Grafik_Ende();
    Lagentabelle(f, q, 0, Anzahl_Lagen(q), Anzahl_Lagen(q));
    (void)Add_Symbolerklaerung(SYMBOL_C, "%s", TEXT_C);
    Print_Querschnittswerte_Bibliothek(code, f, q.werte, 0.0);
}

void Print_Brueckenquerschnitt_Kreis(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 3) return;
    const double D = 2.0 * q.y[0], H = D, D_i = q.werte.di;
    const Zeichenrahmen r{f, q.y, q.z, q.n, H, {}, Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, D, D, 7.3, 6.9)};
    const double N = r.s.N, m = r.s.m;
    Print_Beschreibungstitel(code, q, f, r.s.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0.4, 0);
    OLI_setYPositionCM_(f, 1, -0.4);
    const double c0 = Anzahl_Lagen(q) > 0 && q.lagen ? q.lagen[0].c : 0.0;
    const double c1 = Anzahl_Lagen(q) > 1 && q.lagen ? q.lagen[1].c : 0.0;
    bool kern = false;
    (void)Zeichne_Kreis(r, D_i, c0, c1, &kern);
    // The ring labels, drawn whatever the layers hold.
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

namespace {

// Tables after a flanged drawing of the description.
void Flanschtabellen(int code, const BrueckenQuerschnitt& q, std::FILE* f, int seiten)
{
    OLI_setYPositionCM_(f, 1, -0.3);
    Breitentabelle(f, code, q, 0, seiten);
    OLI_setYPositionCM_(f, 4, -0.3);
    OLI_storeYPosition_(f, 0);
    Lagentabelle(f, q, 0, Anzahl_Lagen(q), Anzahl_Lagen(q));
    (void)Add_Symbolerklaerung(SYMBOL_C, "%s", TEXT_C);
    Print_Querschnittswerte_Bibliothek(code, f, q.werte, 0.0);
}

Flanschquelle Breiten(int code, const BrueckenQuerschnitt& q)
{
    Flanschquelle b{};
    for (int i = 0; i < 4; ++i) b.breite[i] = Wirksam(code, q, i);
    return b;
}

}  // namespace

void Print_Brueckenquerschnitt_Plattenbalken(int code, const BrueckenQuerschnitt& q, std::FILE* f,
                                             int zeile_code)
{
    if (!q.y || !q.z || q.n < 10) return;
    const double H = q.werte.h;
    Zeichenrahmen r{f, q.y, q.z, 10, H, {}, Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, q.y[1], H, 15.8, 10.8)};
    std::copy(Randabstaende(code, q), Randabstaende(code, q) + 4, r.e);
    Print_Beschreibungstitel(code, q, f, r.s.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0, 0);
    (void)Zeichne_Plattenbalken(r, Breiten(code, q));
    Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, Anzahl_Lagen(q), r.s.m, 1.4 * r.s.N, 1.3 * r.s.N, 0.0, 0.0, H);
    Write_Grafik_Ende();
    Flanschtabellen(code, q, f, 2);
}

void Print_Brueckenquerschnitt_DoppelT(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 12) return;
    const double H = q.werte.h, v = Get_DoppelT_Verschiebung(q.y);
    Zeichenrahmen r{f, q.y, q.z, 12, H, {},
                    Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, std::max(q.y[1], q.y[6]) + v, H, 15.5, 9.1)};
    std::copy(Randabstaende(code, q), Randabstaende(code, q) + 4, r.e);
    Print_Beschreibungstitel(code, q, f, r.s.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0, 0);
    (void)Zeichne_DoppelT(r, Breiten(code, q));
    Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, Anzahl_Lagen(q), r.s.m, 1.4 * r.s.N, 1.9 * r.s.N, v, 0.0, H);
    Write_Grafik_Ende();
    Flanschtabellen(code, q, f, 4);
}

void Print_Brueckenquerschnitt_Hohlkasten(int code, const BrueckenQuerschnitt& q, std::FILE* f, int zeile_code)
{
    if (!q.y || !q.z || q.n < 36) return;
    int iy_min = 0, iy_max = 0, iz_min = 0, iz_max = 0;
    Find_Min_Max_Index(36, q.y, &iy_min, &iy_max);
    Find_Min_Max_Index(36, q.z, &iz_min, &iz_max);
    const double ymin = q.y[iy_min], zmax = q.z[iz_max], h = zmax - q.z[iz_min];
    Hohlkastendaten d{ymin, {q.werte.steg_y[0], q.werte.steg_y[1]}, {q.werte.steg_z[0], q.werte.steg_z[1]}, {}, {}};
    for (int i = 0; i < 6; ++i) d.wirksam[i] = Wirksam(code, q, i), d.vorhanden[i] = Vorhanden(code, q, i);
    const int lagen = Anzahl_Lagen(q);

    Zeichenrahmen r{f, q.y, q.z, 36, zmax, {},
                    Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, Get_Hohlkasten_Halbbreite(q.y, ymin, 0), h, 15.1, 11.6)};
    Print_Beschreibungstitel(code, q, f, r.s.index, zeile_code);
    OLI_setMarginsCM_(f, 1, 0, 0);
    const Zeichenumriss links = Zeichne_Hohlkasten_Links(r, d);
    Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 10, std::min(28, lagen), r.s.m, 1.4 * r.s.N, 1.9 * r.s.N, -ymin, 0.0,
                                      zmax);
    Zeichne_Hohlkasten_Achse(links, r.s.N);
    Write_Grafik_Ende();
    OLI_setYPositionCM_(f, 1, -0.3);
    Breitentabelle(f, code, q, 0, 3);
    OLI_storeYPosition_(f, 0);
    OLI_setYPositionCM_(f, 4, -0.3);
    Print_Punktkoordinaten_Bibliothek(f, "Stegkoordinaten", 4, q.werte.steg_y[0], q.werte.steg_z[0]);
    Lagentabelle(f, q, 10, 28, 17);
    (void)Add_Symbolerklaerung(SYMBOL_C, "%s", TEXT_C);

    // A symmetric section (fourth head value) shows its first half only.
    if (q.symmetrisch == 0) {
        r.s = Find_Zeichenmassstab(Massstabsreihe_Art::Bruecke, Get_Hohlkasten_Halbbreite(q.y, ymin, 1), h, 15.1, 11.6);
        OLI_setMarginsCM_(f, 1, 0, 0);
        const Zeichenumriss rechts = Zeichne_Hohlkasten_Rechts(r, d);
        const double x0 = rechts.x[0] - q.y[0] + ymin;
        Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 0, std::min(10, lagen), r.s.m, x0, 1.9 * r.s.N, -ymin, 0.0, zmax);
        Draw_Schlaffstahllagen_Bibliothek(q.lagen, f, 28, std::min(35, lagen), r.s.m, x0, 1.9 * r.s.N, -ymin, 0.0, zmax);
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
