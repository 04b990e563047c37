// Compact result tables of the uniaxial component: one table per run mode
// with the design values of each load combination.
#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_formate.h"
#include "components/reports/bericht_symbole.h"

#include <cmath>

using namespace bericht;

namespace {

const char* Stern(const ErgebnisEinachsig& e) { return (e.flags & 0xB40) ? " *" : ""; }

void Biegung(FILE* f, const BauteilEinachsig* b, bool neu)
{
    const bool kreis = b->typ == BAUTEIL_KREIS;
    const int n = b->ergebnisse ? b->lasten.n_stab : 0;
    if (neu) {
        std::fputs("#SHOWTABLE\n0 1 0\n \316bBiegebemessung\n1 1 -1 -1 1 -1 -1 24 26 -1\n2.5 24.5\n", f);
        std::fprintf(f, "      %s      N\316\\Ed\316r     M\316\\Ed\316r    %s   %s\n", Gamma, kreis ? "A\316\\si\316r" : "A\316\\so\316r",
                     kreis ? "A\316\\sa\316r" : "A\316\\su\316r");
        std::fputs("      -       kN     kNm    cm\316/2\316r   cm\316/2\316r\n", f);
        for (int i = 0; i < n; ++i) {
            const ErgebnisEinachsig& e = b->ergebnisse[i];
            const LastzeileStab& l = b->lasten.stab[i];
            std::fprintf(f, " %2d%s%s%s %s %s%s\n", i + 1, Format_Zahl_6_2_Strich(1, e.gamma), Format_Zahl_7_2(l.n),
                         Format_Zahl_7_2(l.m), Format_Ergebniswert_5_1(e.As_oben, e.As_oben == 0.0 ? ZELLE_NICHT_BERECHNET : 0, 0),
                         Format_Ergebniswert_5_1(e.As_unten, e.As_unten == 0.0 ? ZELLE_NICHT_BERECHNET : 0, 1), Stern(e));
        }
    } else {
        std::fputs("#SHOWTABLE\n0 1 0\n \316bBiegebemessung\n1 1 -1 -1 2 -1 -1 46 48 -1\n2.5 24.5\n", f);
        std::fprintf(f, "    %s\316\\Last\316r   N\316\\Last\316r   M\316\\Last\316r %s\316\\Zwang\316r N\316\\Zwang\316r  M\316\\Zwang\316r    %s   %s\n",
                     Gamma, Gamma, kreis ? "A\316\\si\316r" : "A\316\\so\316r", kreis ? "A\316\\sa\316r" : "A\316\\su\316r");
        std::fputs("      -       kN     kNm    -       kN     kNm    cm\316/2\316r   cm\316/2\316r\n", f);
        for (int i = 0; i < n; ++i) {
            const ErgebnisEinachsig& e = b->ergebnisse[i];
            const LastzeileStab& l = b->lasten.stab[i];
            std::fprintf(f, " %2d%s%s%s%6.2f%s%s %s %s%s\n", i + 1, Format_Zahl_6_2_Strich(0, e.gamma), Format_Zahl_7_2(l.n),
                         Format_Zahl_7_2(l.m), l.faktor_zwang, Format_Zahl_7_2(l.n_zwang), Format_Zahl_7_2(l.m_zwang),
                         Format_Ergebniswert_5_1(e.As_oben, 0, 0), Format_Ergebniswert_5_1(e.As_unten, 0, 1), Stern(e));
        }
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Schub(FILE* f, const BauteilEinachsig* b, bool neu)
{
    const int n = b->ergebnisse ? b->lasten.n_stab : 0;
    if (neu) {
        std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 3 -1 -1 55 57 -1\n2.5 24.4 24.6\n", f);
        std::fprintf(f, "     V\316\\Ed\316r    T\316\\Ed\316r   V\316\\Rd,ct\316r    %s  V\316\\Rd,max\316r  a\316\\s,bü\316r  a\316\\s,büT\316r   A\316\\s,T\316r\n", Theta);
        std::fputs("      kN     kNm      kN      \370      kN    cm\316/2\316r/m  cm\316/2\316r/m   cm\316/2\316r\n", f);
        for (int i = 0; i < n; ++i) {
            const ErgebnisEinachsig& e = b->ergebnisse[i];
            const LastzeileStab& l = b->lasten.stab[i];
            if (!(std::fabs(l.v) > 0.001 || std::fabs(l.t) > 0.001)) continue;
            std::fprintf(f, " %2d%8.2f%8.2f%8.2f%6.1f%8.2f %s %s %s\n", i + 1, l.v, l.t, e.V_Rdct[0], e.theta, e.V_Rdmax,
                         Format_Ergebniswert_6_2(e.asbue[0], e.asbue[0] < -0.1 ? ZELLE_NICHT_GEFUNDEN : 0, 0),
                         Format_Ergebniswert_6_2(e.asbueT[0], e.asbueT[0] < -0.1 ? ZELLE_NICHT_GEFUNDEN : 0, 1),
                         Format_Ergebniswert_6_2(e.AsT[0], e.AsT[0] < -0.1 ? ZELLE_NICHT_GEFUNDEN : 0, 2));
        }
    } else {
        std::fputs("#SHOWTABLE\n0 1 0\n \316bSchubnachweis\n1 1 -1 -1 3 -1 -1 55 57 -1\n2.5 24.4 24.6\n", f);
        std::fputs("      Q      M\316\\T\316r     \316\\0\316r   SB     \316\\T\316r  a\316\\s,bü\316r\n", f);
        std::fputs("      kN     kNm    MN/m\316/2\316r  -   MN/m\316/2\316r  cm\316/2\316r/m\n", f);
        for (int i = 0; i < n; ++i) {
            const ErgebnisEinachsig& e = b->ergebnisse[i];
            const LastzeileStab& l = b->lasten.stab[i];
            if (!(std::fabs(l.v) > 0.001 || std::fabs(l.t) > 0.001)) continue;
            std::fprintf(f, " %2d%8.2f%8.2f%8.2f%4d%8.2f %s\n", i + 1, l.v, l.t, e.V_Rdct[0], e.bereich[0], e.tau_T[0],
                         Format_Ergebniswert_6_2(e.asbue[0], e.asbue[0] < -0.1 ? ZELLE_NICHT_GEFUNDEN : 0, 0));
        }
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Fehlerzeile(FILE* f, double status)
{
    if (status > -1.5) return;
    const int k = static_cast<int>(std::lround(status));
    switch (k) {
    case -2: std::fputs("   Fehler - Mindestbewehrung !\n", f); break;
    case -3: std::fputs("   Fehler - maximale Anzahl an Iterationen !\n", f); break;
    case -5: std::fputs("   Nachweis nicht geführt !\n", f); break;
    case -6: std::fputs("   Fehler - Gültigkeitsbereich des Verfahrens verlassen !\n", f); break;
    case -7: std::fputs("   Fehler - Lasteingabe !\n", f); break;
    default: std::fputs("   Fehler - Bewehrung nicht ermittelbar !\n", f); break;
    }
}

void Gebrauch(FILE* f, const BauteilEinachsig* b, bool neu)
{
    const NachweisparameterEinachsig& p = b->parameter;
    const BauteilErgebnisEinachsig& r = b->ergebnis;
    std::fputs("#SHOWTABLE\n0 1 0\n \316bNachweise unter Gebrauchslasten\n0 0 -1 -1\n", f);
    if (p.riss_status) {
        std::fputs(" \316bRissnachweis\n", f);
        if (r.As_riss[0] <= 0.0) Fehlerzeile(f, r.As_riss[0]);
        else std::fprintf(f, "   A\316\\s,min\316r = %.2f / %.2f cm\316/2\316r\n", r.riss_As_min[0], r.riss_As_min[1]);
    }
    if (p.ermued_status) {
        std::fputs(neu ? " \316bNachweis der Ermüdung\n" : " \316bSchwingbreitennachweis\n", f);
        if (r.As_ermuedung[0] <= 0.0) Fehlerzeile(f, r.As_ermuedung[0]);
        else std::fprintf(f, "   A\316\\s,zus\316r = %.2f / %.2f cm\316/2\316r\n", r.As_ermuedung[0], r.As_ermuedung[1]);
    }
    if (p.spann_status) {
        std::fputs(" \316bSpannungsnachweis\n", f);
        if (r.As_spannung[0] <= 0.0) Fehlerzeile(f, r.As_spannung[0]);
        else std::fprintf(f, "   max %s\316\\s\316r = %.1f / %.1f N/mm\316/2\316r\n", "\314", r.spann_sigma_s_max[0] * 0.001,
                          r.spann_sigma_s_max[1] * 0.001);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

}  // namespace

void Write_Ergebnistabellen_Einachsig(FILE* f, const BauteilEinachsig* b)
{
    if (!f || !b || b->lasten.n_stab <= 0 || !b->ergebnisse) return;
    const bool neu = b->material.Normfamilie != Werkstoffnormfamilie::DIN1045_88;
    const int n = b->lasten.n_stab;
    switch (b->parameter.rechenmodus) {
    case 0:
        Biegung(f, b, neu);
        if (b->parameter.schub_status) Schub(f, b, neu);
        Gebrauch(f, b, neu);
        break;
    case 4: Gebrauch(f, b, neu); break;
    case 1:
        std::fputs("#SHOWTABLE\n0 1 0\n \316bSicherheitsnachweis\n1 1 -1 -1 2 -1 -1 46 48 -1\n2.5 24.5\n", f);
        std::fputs("       N       M      \300\n      kN     kNm     -\n", f);
        for (int i = 0; i < n; ++i) {
            const LastzeileStab& l = b->lasten.stab[i];
            std::fprintf(f, " %2d%s%s%8.2f%s\n", i + 1, Format_Zahl_7_2(l.n), Format_Zahl_7_2(l.m), b->ergebnisse[i].sicherheit,
                         Stern(b->ergebnisse[i]));
        }
        std::fputs("#END_OF_TEXT\n", f);
        break;
    case 2:
        std::fputs(neu ? "#SHOWTABLE\n0 1 0\n \316bDehnungszustand\n1 1 -1 -1 1 -1 -1 24 26 -1\n2.5\n"
                       : "#SHOWTABLE\n0 1 0\n \316bDehnungszustand\n1 1 -1 -1 2 -1 -1 46 48 -1\n2.5 24.5\n",
                   f);
        std::fprintf(f, "       N       M   %s\316\\c2\316r   %s\316\\s1\316r   %s\316\\s2\316r   %s\316\\c1\316r\n", Eps, Eps, Eps, Eps);
        std::fprintf(f, "      kN     kNm    %s     %s     %s     %s\n", Promille, Promille, Promille, Promille);
        for (int i = 0; i < n; ++i) {
            const ErgebnisEinachsig& e = b->ergebnisse[i];
            const LastzeileStab& l = b->lasten.stab[i];
            std::fprintf(f, " %2d%s%s %s %s %s %s%s\n", i + 1, Format_Zahl_7_2(l.n), Format_Zahl_7_2(l.m),
                         Format_Ergebniswert_5_2(e.eps_c2, 0, 0), Format_Ergebniswert_5_2(e.eps_s1, 0, 1),
                         Format_Ergebniswert_5_2(e.eps_s2, 0, 2), Format_Ergebniswert_5_2(e.eps_c1, 0, 3), Stern(e));
        }
        std::fputs("#END_OF_TEXT\n", f);
        break;
    case 3:
        std::fputs("#SHOWTABLE\n0 1 0\n \316bSpannungsresultierende\n0 0 -1 -1\n", f);
        std::fprintf(f, neu ? " \316bN\316\\Rd\316r\316b = %.2f kN   M\316\\Rd\316r\316b = %.2f kNm\n"
                            : " \316bN\316\\u\316r\316b = %.2f kN   M\316\\u\316r\316b = %.2f kNm\n",
                     b->ergebnis.N_Rd, b->ergebnis.M_Rd);
        std::fputs("#END_OF_TEXT\n", f);
        break;
    default: break;
    }
}
