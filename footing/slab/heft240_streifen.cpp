#include "footing/slab/heft240_streifen.h"

#include "slabtools/meldungslisten.h"
#include "frame/meldungen.h"
#include "frame/numerik.h"

#include <algorithm>
#include <cmath>

namespace {

// Shares of strips 1..4 (5..8 mirrored) by b_c/L (first column).
constexpr double ANTEILE[] = {
    0.1, 0.07, 0.10, 0.14, 0.19,  //
    0.2, 0.08, 0.10, 0.14, 0.18,  //
    0.3, 0.09, 0.11, 0.14, 0.16,
};

}  // namespace

int MomVertHeft240(double b, double b_c, double c, double d, int* n, double breite[HEFT240_STREIFEN_MAX],
                   double anteil[HEFT240_STREIFEN_MAX])
{
    *n = HEFT240_STREIFEN_MAX;
    std::fill(breite, breite + HEFT240_STREIFEN_MAX, 0.0);
    std::fill(anteil, anteil + HEFT240_STREIFEN_MAX, 0.0);
    const double a_1 = c - b_c / 2.0;
    const double a_2 = b - c - b_c / 2.0;
    if (!(a_1 >= -1e-5) || !(a_2 >= -1e-5)) {
        Add_Meldung(MELDUNGEN_FEHLER, "Stützenrand ausserhalb des Plattenrandes");
        return 1;
    }
    const double a = std::max(a_1, a_2);
    const double L = 2.0 * a + b_c;
    if (!(L > 0.0) || !(a > 0.0) || Runden_Dezimalstellen(b_c / L - 0.3, 3) > 0.0 ||
        Runden_Dezimalstellen(d / a - 1.0, 3) > 0.0) {
        *n = 1;
        breite[0] = b;
        anteil[0] = 1.0;
        return 0;
    }
    const double v = b_c / L;
    for (int i = 0; i < 4; ++i) {
        const double s = Interpolate_Table_Column(ANTEILE, 3, 5, v, 0, i + 1, 1);
        anteil[i] = anteil[HEFT240_STREIFEN_MAX - 1 - i] = s;
    }
    for (int i = 0; i < HEFT240_STREIFEN_MAX; ++i) breite[i] = L / 8.0;

    // Cut the excess of the symmetric slab on the side of the shorter overhang.
    const double seite = Runden_Dezimalstellen(a_1 - a_2, 2);
    double rest = seite == 0.0 ? 0.0 : L - b;
    double abgeschnitten = 0.0;
    while (rest > 1e-5 && *n > 0) {
        const int i = seite < 0.0 ? 0 : *n - 1;
        if (Runden_Dezimalstellen(breite[i] - rest, 2) <= 0.0) {
            abgeschnitten += anteil[i];
            rest -= breite[i];
            for (int k = i; k + 1 < *n; ++k) {
                breite[k] = breite[k + 1];
                anteil[k] = anteil[k + 1];
            }
            --*n;
            breite[*n] = anteil[*n] = 0.0;
        } else {
            abgeschnitten += anteil[i] * rest / breite[i];
            anteil[i] *= 1.0 - rest / breite[i];
            breite[i] -= rest;
            rest = 0.0;
        }
    }
    double summe = 0.0;
    for (int i = 0; i < *n; ++i) {
        anteil[i] += abgeschnitten * breite[i] / b;
        summe += anteil[i];
    }
    if (Runden_Dezimalstellen(1.0 - summe, 3) != 0.0) {
        (void)Print_Hinweis(">>> Kontrolle in Fkt. MomVertHeft240 fehlgeschlagen!");
        Add_Meldung(MELDUNGEN_FEHLER, "Kontrolle in Fkt. MomVertHeft240 fehlgeschlagen");
        return 1;
    }
    return 0;
}
