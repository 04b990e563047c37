#include "footing/documents/bodenprofil.h"

#include "graphics/annotationen.h"
#include "graphics/diagramme.h"
#include "graphics/grafik_writer.h"
#include "graphics/primitive.h"

#include <algorithm>
#include <cmath>

namespace {

void Hoehenmarke(double x, double z, int gefuellt)
{
    char text[32];
    std::snprintf(text, sizeof text, "-%.2f", z);
    Draw_Grafik_Level_Marker(x, z, text, gefuellt, 1.0);
}

}  // namespace

int Draw_Bodenprofil(FILE* stream, int n, const Bodenschicht* schichten, double t_w, double t, double d, double T,
                     double P)
{
    if (!stream || !std::isfinite(T) || !std::isfinite(P) || T + 1.5 <= 0.0 || P <= 0.0) return 1;
    const double s = P / (T + 1.5);
    Begin_Showgrafic(stream, -2.5 / s, T, 2.5 / s, -1.5 / s, s, 0.0, nullptr);
    Write_Grafik_Int(7, 4);
    Draw_Grafik_Text(-2.5 / s, -0.75 / s, "Bodenprofil");
    Write_Grafik_Int(8, 6);
    Write_Grafik_Real(6, 0.02);

    double oben = 0.0;
    for (int i = 0; i < n && schichten; ++i) {
        if (oben > T) break;
        double unten = oben + schichten[i].dicke;
        if (i == n - 1) unten = std::max(unten, T);
        Set_Grafik_Pen(i % 2 ? 14 : 4);
        Draw_Grafik_Filled_Rectangle(0.0, oben, 0.5, unten);
        char text[40];
        std::snprintf(text, sizeof text, "%s%.2f", oben > -1e-5 && oben < 1e-5 ? "±" : "-", oben);
        Draw_Grafik_Level_Marker(-2.25 / s, oben, text, 0, 1.0);
        Draw_Grafik_Line(-2.5 / s, oben, i == 0 ? 3.0 / s : 0.5, oben);
        Write_Grafik_Real(13, 0.2);
        Draw_Grafik_Text_Angle(-2.45 / s, oben + 0.28 / s, schichten[i].name);
        oben = unten;
    }

    // The footing block.
    Set_Grafik_Pen(59);
    Draw_Grafik_Filled_Rectangle(1.75, t - d, 3.0, t);
    Draw_Grafik_Line(1.75, t - d, 3.0, t - d);
    Draw_Grafik_Line(1.75, t - d, 1.75, t);
    Draw_Grafik_Line(1.75, t, 3.0, t);
    Write_Grafik_Line_Pattern(2, "0.1 0.1", 0);
    Draw_Grafik_Line(3.0, t - d - 0.3, 3.0, t + 0.3);
    Write_Grafik_Continuous_Line();

    // Base level.
    Hoehenmarke(0.75, t, 1);
    Draw_Grafik_Line(0.5, t, 3.0, t);

    // Groundwater; above the base the base marker lies over its line.
    if (t_w < T) {
        char text[32];
        std::snprintf(text, sizeof text, "-%.2f", t_w);
        Draw_Grafik_Level_Marker_Ground(-1.0, t_w, text, 1.0);
        Write_Grafik_Line_Pattern(2, "0.1 0.1", 0);
        Draw_Grafik_Line(-1.25, t_w, 3.0, t_w);
        if (t_w < t) Hoehenmarke(0.75, t, 1);
    }
    Write_Showgrafic_End();
    return 0;
}
