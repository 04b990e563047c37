#include "footing/documents/lastbild_zeichnung.h"

#include "footing/model/projektdaten.h"
#include "footing/documents/systemskizze_massstab.h"
#include "frame/meldungen.h"
#include "graphics/annotationen.h"
#include "graphics/grafik_writer.h"
#include "graphics/polygon2d.h"
#include "graphics/primitive.h"

#include <cmath>
#include <cstring>

namespace {

double Massstab() { return 0.5 * Skizzenmassstab; }

bool Auf_Fundament(double x, double y)
{
    const FundamentDaten& f = fundamentdaten;
    const int n = static_cast<int>(f.px.size());
    if (n < 3) return false;
    if (Check_Point_In_Polygon(n, f.px.data(), f.py.data(), x, y)) return true;
    // A load on an edge counts as inside: the distance to the edges within 1e-5.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double dx = f.px[j] - f.px[i], dy = f.py[j] - f.py[i];
        const double l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - f.px[i]) * dx + (y - f.py[i]) * dy) / l2 : 0.0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        if (std::hypot(x - (f.px[i] + t * dx), y - (f.py[i] + t * dy)) <= 1e-5) return true;
    }
    return false;
}

void Kreuz(double x, double y, double r)
{
    const double m = std::cos(std::atan(1.0)) * r / 2.0;
    Draw_Grafik_Line(x - m, y - m, x + m, y + m);
    Draw_Grafik_Line(x - m, y + m, x + m, y - m);
}

}  // namespace

int Check_Zusatzlastbild_Lage(const Zusatzlastbild* bild, int index)
{
    const int n = index + 1;
    int aussen = 0;
    for (size_t k = 0; k < bild->einzellasten.size(); ++k) {
        const Einzellast& e = bild->einzellasten[k];
        if (!Auf_Fundament(e.x, e.y)) {
            Print_Hinweis("Einzellast Nr.%d des Lastbildes Nr.%d liegt nicht innerhalb der Fundamentabmessungen",
                          static_cast<int>(k) + 1, n);
            aussen = 1;
        }
    }
    for (size_t k = 0; k < bild->linienlasten.size(); ++k) {
        const Linienlast& q = bild->linienlasten[k];
        if (!Auf_Fundament(q.xa, q.ya)) {
            Print_Hinweis("Anfangspunkt der Linienlast Nr.%d des Lastbildes Nr.%d liegt nicht innerhalb der "
                          "Fundamentabmessungen",
                          static_cast<int>(k) + 1, n);
            aussen = 1;
        }
        if (!Auf_Fundament(q.xe, q.ye)) {
            Print_Hinweis("Endpunkt der Linienlast Nr.%d des Lastbildes Nr.%d liegt nicht innerhalb der "
                          "Fundamentabmessungen",
                          static_cast<int>(k) + 1, n);
            aussen = 1;
        }
    }
    return aussen;
}

int Calc_Linienlast_Kreuze(double laenge, double s)
{
    const double r = 0.15 / s;
    const double n = std::floor(std::floor(laenge) / r);
    return n < 2.0 || !std::isfinite(n) ? 2 : n > 1000.0 ? 1000 : static_cast<int>(n);
}

void Draw_Einzellast(double, double x, double y, int index)
{
    const double r = 0.15 / Massstab();
    Draw_Grafik_Arc(x, y, r, 0.0, 360.0);
    Kreuz(x, y, r);
    char text[16];
    std::snprintf(text, sizeof text, "Q%d", index + 1);
    Draw_Grafik_Text(x, y - r, text);
}

void Draw_Linienlast(double, double xa, double ya, double xe, double ye, int index)
{
    const double s = Massstab();
    const double r = 0.15 / s;
    const int n = Calc_Linienlast_Kreuze(std::hypot(xe - xa, ye - ya), s);
    for (int i = 0; i < n; ++i) Kreuz(xa + i * (xe - xa) / n, ya + i * (ye - ya) / n, r);
    const double mx = 0.5 * (xa + xe), my = 0.5 * (ya + ye);
    const bool fallend = (xe - xa) * (ye - ya) < 0.0;
    char text[16];
    std::snprintf(text, sizeof text, "q%d", index + 1);
    Draw_Grafik_Text(mx + r, fallend ? my + 2 * r : my - r, text);
}

void Draw_Zusatzlastbild(FILE* stream, const Zusatzlastbild* bild)
{
    if (!stream || !bild) return;
    const FundamentDaten& f = fundamentdaten;
    const Stuetzendaten& st = stuetzendaten;
    const Koecherdaten& k = koecherdaten;
    const double s = Massstab();
    const int n = static_cast<int>(f.px.size());
    double xmin = 0, ymin = 0, xmax = f.lx, ymax = f.ly;
    if (n > 0) Calc_Bounding_Box(n, f.px.data(), f.py.data(), xmin, ymin, xmax, ymax);
    const double rand = 0.3 / s;
    GrafikUeberschrift kopf[6] = {};
    std::snprintf(kopf[0], sizeof kopf[0], "ZLB %d: %.60s", bild->nummer + 1, bild->name);
    Begin_Showgrafic(stream, xmin - rand, ymin - rand, xmax + rand, ymax + rand, s, 0.0, kopf);
    if (n > 0) Draw_Grafik_Polyline(n, f.px.data(), f.py.data());
    if (k.art != KOECHER_KEINER) {
        // The socket's outline in plan: column, upper joints and upper walls.
        Draw_Grafik_Rectangle_Centred(st.x, st.y, st.bx + 2.0 * (k.fuge_oben_x + k.wand_oben_x),
                                      st.by + 2.0 * (k.fuge_oben_y + k.wand_oben_y));
    }
    Write_Grafik_Int(4, 3);
    Set_Grafik_Pen(59);
    if (st.form == STUETZE_KREIS) {
        Draw_Grafik_Filled_Circle(st.x, st.y, st.bx);
        Draw_Grafik_Arc(st.x, st.y, st.bx, 0.0, 360.0);
    } else {
        Draw_Grafik_Filled_Rectangle_Centred(st.x, st.y, st.bx, st.by);
        Draw_Grafik_Rectangle_Centred(st.x, st.y, st.bx, st.by);
    }
    Draw_Grafik_Arrow(0.0, 0.0, "x", "y", 0.5, 0.0);
    Write_Grafik_Int(7, 0);
    Write_Grafik_Int(4, 2);
    for (size_t i = 0; i < bild->einzellasten.size(); ++i) {
        const Einzellast& e = bild->einzellasten[i];
        if (e.Q > -1e-5 && e.Q < 1e-5) continue;
        Draw_Einzellast(e.Q, e.x, e.y, static_cast<int>(i));
    }
    for (size_t i = 0; i < bild->linienlasten.size(); ++i) {
        const Linienlast& q = bild->linienlasten[i];
        if (q.q > -1e-5 && q.q < 1e-5) continue;
        Draw_Linienlast(q.q, q.xa, q.ya, q.xe, q.ye, static_cast<int>(i));
    }
    std::fputs(" -1\n", stream);
}
