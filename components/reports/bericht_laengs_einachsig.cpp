// The short sections that follow the bending table of the uniaxial result
// document: the principal compressive stresses of wall panels, the summary
// of the required longitudinal reinforcement with its limit note, and the
// safety against spalling of spiral-reinforced circular columns (DIN 1045
// (7.88)).
#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_symbole.h"
#include "components/reports/bericht_werte_einachsig.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"
#include "frame/texte.h"

#include <algorithm>
#include <cmath>

using namespace bericht;

namespace {

// Walls: the first record of each design combination carries |sigma_I,2|
// (MN/m²) and its limit; the walk stops at the last whole group.
void Hauptdruckspannungen_Scheibe(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
    std::fputs(Textblock, f);
    std::fputs(" \316bNachweis der Hauptdruckspannungen\316r", f);
    const int g = z->je_kombination > 0 ? z->je_kombination : 1;
    const int n_rec = b->ergebnisse ? b->lasten.n_stab : 0;
    const int n = b->lasten.platte ? std::min(b->lasten.n_platte, n_rec / g) : 0;
    bool vorhanden = false;
    for (int k = 0; k < n; ++k) vorhanden = vorhanden || b->ergebnisse[k * g].sigma_c > 0.0;
    if (!vorhanden) {
        std::fputs(" nicht erforderlich !\n", f);
    } else {
        if (z->neu) std::fprintf(f, " (%s = 1.0%s%s\316\\1\316r nach 10.6.2(2))\n", Nu, Mal, Eta);
        else std::fputs("\n", f);
        for (int k = 0; k < n; ++k) {
            const ErgebnisEinachsig& e = b->ergebnisse[k * g];
            if (!(e.sigma_c > 0.001)) continue;
            std::fprintf(f, "   \316b%-2d:\316r", k + 1);
            std::fprintf(f, "  n\316\\d\316r = %.2lf kN/m", b->lasten.platte[k].abgeleitet[PZ_BETON_N]);
            std::fprintf(f, "  %s  |%s\316/I\316r\316\\2\316r| = ", Pfeil, Sigma);
            std::fprintf(f, "%.2f MN/m\316/2\316r ", e.sigma_c);
            std::fprintf(f, "%s %.2f MN/m\316/2\316r", Get_Relation_Sign_Le(e.sigma_c, e.V_Rdmax), e.V_Rdmax);
            if (z->neu) std::fprintf(f, " = %s%sf\316\\cd\316r", Nu, Mal);
            else std::fprintf(f, " = %s\316\\R\316r/2.1", Beta);
            if (e.sigma_c > e.V_Rdmax) {
                std::fprintf(f, "  %s  Nachweis \316bnicht\316r erfüllt !\n", Pfeil);
                z->stern = true;
            } else {
                std::fprintf(f, "  %s  Nachweis erfüllt !\n", Pfeil);
            }
        }
    }
    std::fputs("#END_OF_TEXT\n", f);
}

bool Grundbewehrung_Vorhanden(const BauteilEinachsig* b, int lagen)
{
    for (int i = 0; i < lagen; ++i) {
        if (b->parameter.grundbew_lage[i] > 0.001) return true;
    }
    return false;
}

void Zusammenfassung(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    OLI_setMarginsCM_(f, 1, 1.0, 0.0);
    std::fputs(Textblock, f);
    if (z->zeile_ungueltig) {
        std::fprintf(f, " \316b %s  Maximale Längsbewehrung nicht ermittelbar !\n", Pfeil);
        z->stern = true;
        return;
    }
    const bool flaeche = Ist_Flaechentragwerk(b->typ);
    if (flaeche) {
        std::fprintf(f, " \316b %s  Längsbewehrung:    erf a\316\\sB1o\316r\316b = %s cm\316/2\316r\316b/m    erf a\316\\sB2o\316r\316b = %s cm\316/2\316r\316b/m\316r\n",
                     Pfeil, Format_Ergebniswert_6_2(Max_As_Oben(b), 0, 0), Format_Ergebniswert_6_2(Max_As_Oben_2(b), 0, 1));
        std::fprintf(f, "     %s  \316berf a\316\\sB1u\316r\316b = %s cm\316/2\316r\316b/m    erf a\316\\sB2u\316r\316b = %s cm\316/2\316r\316b/m\316r",
                     Grundbewehrung_Vorhanden(b, 4) ? "\316S(incl. Grundbew.)" : "                 ",
                     Format_Ergebniswert_6_2(Max_As_Unten(b), 0, 0), Format_Ergebniswert_6_2(Max_As_Unten_2(b), 0, 1));
    } else if (b->typ == BAUTEIL_KREIS) {
        std::fprintf(f, " \316b %s  Längsbewehrung:    erf A\316\\sa\316r\316b = %.1f cm\316/2\316r", Pfeil, Max_As_Unten(b));
        if (Kreis_Innenradius(*b) > 0.0) std::fprintf(f, "    \316berf A\316\\si\316r\316b = %.1f cm\316/2\316r", Max_As_Oben(b));
    } else {
        std::fprintf(f, " \316b %s  Längsbewehrung:    erf A\316\\so\316r\316b = %.1f cm\316/2\316r\316b    erf A\316\\su\316r\316b = %.1f cm\316/2\316r",
                     Pfeil, Max_As_Oben(b), Max_As_Unten(b));
    }
    double T = Max_As_Unten(b) + Max_As_Oben(b);
    if (flaeche) T += Max_As_Unten_2(b) + Max_As_Oben_2(b);
    z->erf_summe = T;
    if (T + 0.01 > Maximale_Bewehrung(b)) std::fprintf(f, " (max %s\316\\0\316r !)\n", Rho);
    else std::fputs("\n", f);
    if (!flaeche && Grundbewehrung_Vorhanden(b, 2)) std::fputs("     \316S(incl. Grundbew.)\n", f);
}

// DIN 1045 (7.88), spiral-reinforced circular columns: A_w beta_sw against
// the share the concrete and the longitudinal bars may carry.
void Abplatzen(FILE* f, const BauteilEinachsig* b)
{
    std::fputs("#END_OF_TEXT\n", f);
    const BauteilErgebnisEinachsig& r = b->ergebnis;
    const double A = Max_As_Unten(b) + Max_As_Oben(b);
    OLI_setYPositionCM_(f, 4, 0.0);
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
    OLI_reserveSpaceCM_(f, 1.5);
    std::fputs(Textblock, f);
    std::fputs(" \316bSicherheit gegen Abplatzen der äußeren Betonschale (umschnürtes Druckglied):\n", f);
    const double L = r.spirale[1] + r.spirale[2] * A * 0.0001;
    const bool ok = !(r.spirale[0] > L);
    std::fprintf(f, "    A\316\\w\316r %s\316\\sw\316r = \316b%.1f kN %s %.1f kN\316r = %s [(2.3 A\316\\b\316r - 1.4 A\316\\k\316r) %s\316\\R\316r + A\316\\s\316r %s\316\\S,2%s\316r]\n",
                 Beta, r.spirale[0], ok ? Le : ">", L, Faktor, Beta, Beta, Promille);
    if (ok) std::fprintf(f, "     %s  Sicherheit gewährleistet !\n", Pfeil);
    else std::fprintf(f, "     %s  Sicherheit \316bnicht\316r gewährleistet !\n", Pfeil);
}

}  // namespace

void Write_Laengsabschnitte_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    if (b->typ == BAUTEIL_SCHEIBE && b->parameter.schub_status) Hauptdruckspannungen_Scheibe(f, b, z);
    Zusammenfassung(f, b, z);
    if (b->typ == BAUTEIL_KREIS && b->wendelbewehrung && !z->neu) Abplatzen(f, b);
}
