// Result tables of the run modes that evaluate a given reinforcement: the
// safety factors t per load combination (run mode 1), the strain state
// (run mode 2) and the resistance of the section under given strains (run
// mode 3).
#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_lagen_einachsig.h"
#include "components/reports/bericht_symbole.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"

#include <cmath>
#include <cstring>

using namespace bericht;

namespace {

// Row note from the record's bits; true when the row makes the block
// incomplete.
bool Zeilenhinweis(FILE* f, int hinweise)
{
    if (hinweise == 0) return false;
    if (hinweise & 0xB40) {
        if (hinweise & 0x40) std::fputs(" nicht ermittelbar !", f);
        else if (hinweise & 0x200) std::fputs(" Traglast überschritten !", f);
        else if (hinweise & 0x800) std::fputs(" max. Anzahl Iterationen !", f);
        else return false;
        return true;
    }
    std::fputs(" klaffende Fuge !", f);
    return false;
}

void Stab_Zeilenanfang(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z, int i)
{
    const LastzeileStab& l = b->lasten.stab[i];
    const ErgebnisEinachsig& e = b->ergebnisse[i];
    std::fprintf(f, " %2d%s%s%s", i + 1, Format_Zahl_6_2_Strich(z->neu, e.gamma), Format_Zahl_7_2(l.n),
                 Format_Zahl_7_2(l.m));
    if (z->zwang_summe > 0.0) {
        std::fprintf(f, "%6.2f%s%s", l.faktor_zwang, Format_Zahl_7_2(l.n_zwang), Format_Zahl_7_2(l.m_zwang));
    }
}

// Head lines of the plate tables; ergebnis the result columns of the mode,
// einheiten its unit tail.
void Platten_Kopf(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z, const char* ergebnis,
                  const char* einheiten)
{
    const bool haupt = b->koordinatensystem == 1;
    const bool neu = z->neu;
    switch (b->typ) {
    case BAUTEIL_SCHEIBE:
        if (haupt) {
            if (neu) std::fprintf(f, "             n\316\\1,Ed\316r   n\316\\2,Ed\316r   %s\316\\1,Ed\316r\n", Alpha);
            else std::fprintf(f, "               n\316\\1\316r      n\316\\2\316r      %s\316\\1\316r \n", Alpha);
        } else {
            std::fputs(neu ? "            n\316\\xx,Ed\316r  n\316\\yy,Ed\316r  n\316\\xy,Ed\316r\n"
                           : "              n\316\\xx\316r     n\316\\yy\316r     n\316\\xy\316r \n",
                       f);
        }
        std::fprintf(f, " bwr   %s      n\316\\bwr\316r", Gamma);
        break;
    case BAUTEIL_FALTWERK:
        if (haupt) {
            if (neu) {
                std::fprintf(f, "             n\316\\1,Ed\316r   n\316\\2,Ed\316r  %s\316\\n1,Ed\316r   m\316\\1,Ed\316r   m\316\\2,Ed\316r  %s\316\\m1,Ed\316r\n",
                             Alpha, Alpha);
            } else {
                std::fprintf(f, "               n\316\\1\316r      n\316\\2\316r     %s\316\\n1\316r      m\316\\1\316r      m\316\\2\316r     %s\316\\m1\316r \n",
                             Alpha, Alpha);
            }
        } else {
            std::fputs(neu ? "            n\316\\xx,Ed\316r  n\316\\yy,Ed\316r  n\316\\xy,Ed\316r  m\316\\xx,Ed\316r  m\316\\yy,Ed\316r  m\316\\xy,Ed\316r\n"
                           : "              n\316\\xx\316r     n\316\\yy\316r     n\316\\xy\316r     m\316\\xx\316r     m\316\\yy\316r     m\316\\xy\316r \n",
                       f);
        }
        std::fprintf(f, " bwr   %s      n\316\\bwr\316r    %16sm\316\\bwr\316r", Gamma, "");
        break;
    default:
        if (haupt) {
            if (neu) std::fprintf(f, "             m\316\\1,Ed\316r   m\316\\2,Ed\316r   %s\316\\1,Ed\316r\n", Alpha);
            else std::fprintf(f, "               m\316\\1\316r      m\316\\2\316r      %s\316\\1\316r \n", Alpha);
        } else {
            std::fputs(neu ? "            m\316\\xx,Ed\316r  m\316\\yy,Ed\316r  m\316\\xy,Ed\316r\n"
                           : "              m\316\\xx\316r     m\316\\yy\316r     m\316\\xy\316r \n",
                       f);
        }
        std::fprintf(f, " bwr   %s      m\316\\bwr\316r", Gamma);
        break;
    }
    if (b->richtungsanordnung == 3) std::fprintf(f, "            %s\316\\bwr\316r", Alpha);
    else std::fprintf(f, "%16s", "");
    if (b->typ == BAUTEIL_FALTWERK && haupt) std::fprintf(f, "%10s%s\316\\n,bwr\316r%16s%s\316\\m,bwr\316r", "", Alpha, "", Alpha);
    std::fputs(ergebnis, f);
    const bool momente = b->typ == BAUTEIL_PLATTE;
    if (haupt && b->typ != BAUTEIL_FALTWERK) {
        std::fputs(momente ? "       -     kNm/m   kNm/m     °  " : "       -      kN/m    kN/m     °  ", f);
    } else {
        std::fputs(momente ? "       -     kNm/m   kNm/m " : "       -      kN/m    kN/m  ", f);
        if (b->richtungsanordnung == 3) std::fputs(momente ? "kNm/m,°" : "kN/m,°", f);
        else std::fputs(momente ? "  kNm/m" : "  kN/m", f);
    }
    std::fputs(einheiten, f);
}

// Plate rows of run modes 1 and 2: the combination line at the first layer
// row of each plate load row, then the shown layer rows with their cells.
// zellen writes the result cells of one record.
template <class Zellen>
bool Platten_Zeilen(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z, Zellen zellen)
{
    const int L = Lagen_Je_Lastzeile(b->typ);
    const int n = Lagenzeilen_Anzahl(b, b->lasten, true);
    const bool faltwerk = b->typ == BAUTEIL_FALTWERK;
    bool unvollstaendig = false;
    for (int k = 0; k < n; ++k) {
        const int j = k / L;
        const LastzeilePlatte& r = b->lasten.platte[j];
        if (k % L == 0) {
            if (faltwerk) {
                std::fprintf(f, " \316{\316R 0xf00 -1 57.5}\316b%-3d:\316r%13s%s%s%s%s%s\n", j + 1, Format_Zahl_7_2(r.n_x),
                             Format_Zahl_7_2(r.n_y), Format_Zahl_7_2(r.n_xy), Format_Zahl_7_2(r.m_x),
                             Format_Zahl_7_2(r.m_y), Format_Zahl_7_2(r.m_xy));
            } else {
                std::fprintf(f, " \316{\316R 0xf00 -1 33.5}\316b%-3d:\316r%13s%s%s\n", j + 1, Format_Zahl_7_2(r.m_x),
                             Format_Zahl_7_2(r.m_y), Format_Zahl_7_2(r.m_xy));
            }
        }
        const int s = j * L + Lagenzeile_Gespeichert(b->typ, k % L);
        const LastzeileStab& l = b->lasten.stab[s];
        const ErgebnisEinachsig& e = b->ergebnisse[s];
        const bool n_da = std::fabs(l.n) >= 0.001;
        const bool m_da = std::fabs(l.m) >= 0.001;
        const bool zeigen = b->typ == BAUTEIL_SCHEIBE ? n_da : (faltwerk ? (n_da || m_da) : m_da);
        if (!zeigen) continue;
        const char* label = z->labels[k % L];
        const char* gamma = Format_Zahl_6_2_Strich(z->neu, e.gamma);
        if (faltwerk) {
            std::fprintf(f, " %s%s%s%24s%16s", label, gamma, Format_Zahl_7_2(l.n), Format_Zahl_7_2(l.m), "");
        } else {
            std::fprintf(f, " %s%s%s", label, gamma, Format_Zahl_7_2(b->typ == BAUTEIL_SCHEIBE ? l.n : l.m));
        }
        if (b->richtungsanordnung == 3) std::fprintf(f, "%8s%s", "", Format_Zahl_7_2(Lagen_Winkel(b->typ, k, r)));
        zellen(e);
        if (Zeilenhinweis(f, e.flags)) unvollstaendig = true;
        std::fputs("\n", f);
    }
    return unvollstaendig;
}

// Smallest positive safety factor over the records, 0 when none has one.
double Kleinstes_t(const BauteilEinachsig* b)
{
    const int n = b->ergebnisse ? b->lasten.n_stab : 0;
    double t_min = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = b->ergebnisse[i].sicherheit;
        if (t > 0.0 && std::isfinite(t) && (t_min == 0.0 || t < t_min)) t_min = t;
    }
    return t_min;
}

const char* Zelle_t(double t, double t_min, int slot)
{
    unsigned flag = 0;
    if (!(t > 0.0)) flag |= ZELLE_NICHT_BERECHNET;
    else if (t == t_min) flag |= ZELLE_BETONT;
    return Format_Ergebniswert_5_2(t, flag, slot);
}

void Sicherheitsnachweis(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    OLI_reserveSpaceCM_(f, 3.0);
    std::fputs(Textblock, f);
    std::fputs(z->neu ? " \316bBemessungsgrößen und bezogene Tragfähigkeiten\n" : " \316bSchnittgrößen und bezogene Tragfähigkeiten\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.5);
    OLI_setMarginsCM_(f, 1, 0.3, 0.0);
    const double t_min = Kleinstes_t(b);
    bool unvollstaendig = false;
    if (!Ist_Flaechentragwerk(b->typ)) {
        if (z->zwang_summe > 0.0) {
            std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n2.5 24.5 46.4 46.6 64.5 70.5\n", f);
            std::fprintf(f, "    %s\316\\Last\316r   N\316\\Last\316r   M\316\\Last\316r %s\316\\Zwang\316r N\316\\Zwang\316r  M\316\\Zwang\316r  %s\316\\b1u\316r  %s\316\\s2u\316r  %s\316\\b2u\316r   t   Bemerkungen\n",
                         Gamma, Gamma, Eps, Eps, Eps);
            std::fprintf(f, "      -       kN     kNm    -       kN     kNm    %s     %s     %s     -     \n", Promille, Promille,
                         Promille);
        } else {
            std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n2.5 24.4 24.6 42.5 48.5\n", f);
            if (z->neu) {
                std::fprintf(f, "      %s      N\316\\Ed\316r     M\316\\Ed\316r   %s\316\\c2u\316r  %s\316\\s1u\316r  %s\316\\c1u\316r   t   Bemerkungen\n",
                             Gamma, Eps, Eps, Eps);
            } else {
                std::fprintf(f, "    %s\316\\Last\316r   N\316\\Last\316r   M\316\\Last\316r  %s\316\\b1u\316r  %s\316\\s2u\316r  %s\316\\b2u\316r   t   Bemerkungen\n",
                             Gamma, Eps, Eps, Eps);
            }
            std::fprintf(f, "      -       kN     kNm    %s     %s     %s     -     \n", Promille, Promille, Promille);
        }
        const int n = (b->ergebnisse && b->lasten.stab) ? b->lasten.n_stab : 0;
        for (int i = 0; i < n; ++i) {
            const ErgebnisEinachsig& e = b->ergebnisse[i];
            Stab_Zeilenanfang(f, b, z, i);
            std::fprintf(f, " %s %s %s %s", Format_Ergebniswert_5_2(e.eps_c2, 0, 0), Format_Ergebniswert_5_2(e.eps_s1, 0, 1),
                         Format_Ergebniswert_5_2(e.eps_c1, 0, 2), Zelle_t(e.sicherheit, t_min, 3));
            if (Zeilenhinweis(f, e.flags)) unvollstaendig = true;
            std::fputs("\n", f);
        }
    } else {
        if (b->typ == BAUTEIL_FALTWERK) std::fputs("#SHOWTABLE\n0 0 0\n2 1 -1 -1 3\n3.5 57.5 82.5\n", f);
        else std::fputs("#SHOWTABLE\n0 0 0\n2 1 -1 -1 4\n3.5 33.5 51.5 58.5\n", f);
        char kopf[160];
        if (z->neu) {
            std::snprintf(kopf, sizeof kopf, "  %s\316\\c2u\316r  %s\316\\s1u\316r  %s\316\\c1u\316r   t    Bemerkung\n", Eps, Eps, Eps);
        } else {
            std::snprintf(kopf, sizeof kopf, "  %s\316\\b1u\316r  %s\316\\s2u\316r  %s\316\\b2u\316r   t    Bemerkung\n", Eps, Eps, Eps);
        }
        char einheiten[80];
        std::snprintf(einheiten, sizeof einheiten, "   %s     %s     %s     -\n", Promille, Promille, Promille);
        Platten_Kopf(f, b, z, kopf, einheiten);
        unvollstaendig = Platten_Zeilen(f, b, z, [&](const ErgebnisEinachsig& e) {
            std::fprintf(f, " %s %s %s %s", Format_Ergebniswert_5_2(e.eps_c2, 0, 0), Format_Ergebniswert_5_2(e.eps_s1, 0, 1),
                         Format_Ergebniswert_5_2(e.eps_c1, 0, 2), Zelle_t(e.sicherheit, t_min, 3));
        });
    }
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setMarginsCM_(f, 1, 1.0, 0.0);
    std::fputs(Textblock, f);
    // without any positive factor there is no smallest one to report
    if (unvollstaendig || !(t_min > 0.0)) {
        std::fprintf(f, " \316b %s  Minimale bezogene Tragfähigkeit nicht ermittelbar !\n", Pfeil);
        z->stern = true;
    } else {
        std::fprintf(f, " \316b %s  Bezogene Tragfähigkeit:    min t = %.2f\n", Pfeil, t_min);
    }
}

void Dehnungszustand(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    OLI_reserveSpaceCM_(f, 2.0);
    std::fputs(Textblock, f);
    std::fputs(z->neu ? " \316bBemessungsgrößen und Dehnungen\n" : " \316bSchnittgrößen und Dehnungen\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.5);
    OLI_setMarginsCM_(f, 1, 0.3, 0.0);
    bool unvollstaendig = false;
    const bool stab = !Ist_Flaechentragwerk(b->typ);
    if (stab) {
        if (z->zwang_summe > 0.0) {
            std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n2.5 24.5 46.4 46.6 70.5\n", f);
            std::fprintf(f, "    %s\316\\Last\316r   N\316\\Last\316r   M\316\\Last\316r %s\316\\Zwang\316r N\316\\Zwang\316r  M\316\\Zwang\316r  %s\316\\b1\316r   %s\316\\s1\316r   %s\316\\s2\316r   %s\316\\b2\316r  Bemerkungen\n",
                         Gamma, Gamma, Eps, Eps, Eps, Eps);
            std::fprintf(f, "      -       kN     kNm    -       kN     kNm    %s     %s     %s     %s\n", Promille, Promille,
                         Promille, Promille);
        } else {
            std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n2.5 24.4 24.6 %.1f\n", z->neu ? 59.5 : 48.5);
            if (z->neu) {
                std::fprintf(f, "      %s      N\316\\Ed\316r     M\316\\Ed\316r   %s\316\\c2\316r   %s\316\\s2\316r   %s\316\\s1\316r   %s\316\\c1\316r",
                             Gamma, Eps, Eps, Eps, Eps);
                std::fputs("    d    k\316\\x\316r ", f);
                std::fputs("  Bemerkung\n", f);
            } else {
                std::fprintf(f, "    %s\316\\Last\316r   N\316\\Last\316r   M\316\\Last\316r  %s\316\\b1\316r   %s\316\\s1\316r   %s\316\\s2\316r   %s\316\\b2\316r  Bemerkungen\n",
                             Gamma, Eps, Eps, Eps, Eps);
            }
            std::fprintf(f, "      -       kN     kNm    %s     %s     %s     %s", Promille, Promille, Promille, Promille);
            if (z->neu) std::fputs("     cm   -  ", f);
            std::fputs("\n", f);
        }
        const int n = (b->ergebnisse && b->lasten.stab) ? b->lasten.n_stab : 0;
        for (int i = 0; i < n; ++i) {
            const ErgebnisEinachsig& e = b->ergebnisse[i];
            Stab_Zeilenanfang(f, b, z, i);
            std::fprintf(f, " %s %s %s %s", Format_Ergebniswert_5_2(e.eps_c2, 0, 0), Format_Ergebniswert_5_2(e.eps_s2, 0, 1),
                         Format_Ergebniswert_5_2(e.eps_s1, 0, 2), Format_Ergebniswert_5_2(e.eps_c1, 0, 3));
            if (z->neu) std::fprintf(f, "%6.1lf%5.2lf", e.d, e.xi);
            if (Zeilenhinweis(f, e.flags)) unvollstaendig = true;
            std::fputs("\n", f);
        }
    } else {
        if (b->typ == BAUTEIL_FALTWERK) std::fputs("#SHOWTABLE\n0 0 0\n2 1 -1 -1 3\n3.5 57.5 81.5\n", f);
        else std::fputs("#SHOWTABLE\n0 0 0\n2 1 -1 -1 3\n3.5 33.5 57.5\n", f);
        char kopf[160];
        if (z->neu) {
            std::snprintf(kopf, sizeof kopf, "  %s\316\\c2\316r   %s\316\\s2\316r   %s\316\\s1\316r   %s\316\\c1\316r  Bemerkung\n", Eps,
                          Eps, Eps, Eps);
        } else {
            std::snprintf(kopf, sizeof kopf, "  %s\316\\b1\316r   %s\316\\s1\316r   %s\316\\s2\316r   %s\316\\b2\316r  Bemerkung\n", Eps,
                          Eps, Eps, Eps);
        }
        char einheiten[80];
        std::snprintf(einheiten, sizeof einheiten, "   %s     %s     %s     %s\n", Promille, Promille, Promille, Promille);
        Platten_Kopf(f, b, z, kopf, einheiten);
        unvollstaendig = Platten_Zeilen(f, b, z, [&](const ErgebnisEinachsig& e) {
            std::fprintf(f, " %s %s %s %s", Format_Ergebniswert_5_2(e.eps_c2, 0, 0), Format_Ergebniswert_5_2(e.eps_s2, 0, 1),
                         Format_Ergebniswert_5_2(e.eps_s1, 0, 2), Format_Ergebniswert_5_2(e.eps_c1, 0, 3));
        });
    }
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.5);
    if (stab && z->neu) {
        std::fputs("#SHOWTABLE\n0 0 2\n", f);
        std::fprintf(f, "  %s\316\\c1\316r, %s\316\\c2\316r: Betondehnungen in Faser 1,2,  %s\316\\s1\316r, %s\316\\s2\316r: Dehnungen der Bewehrung in Faser 1,2\n",
                     Eps, Eps, Eps, Eps);
        std::fputs(b->typ == BAUTEIL_KREIS ? "  x = k\316\\x\316r d: Höhe der Betondruckzone,  d: statische Nutzhöhe\n"
                                           : "  x = k\316\\x\316r d: Höhe der Betondruckzone,  d = h - d\316\\1\316r: statische Nutzhöhe\n",
                   f);
    } else {
        std::fputs("#SHOWTABLE\n0 0 1\n", f);
        if (z->neu) {
            std::fprintf(f, "  %s\316\\c1\316r, %s\316\\c2\316r: Betondehnungen in Faser 1,2,  %s\316\\s1\316r, %s\316\\s2\316r: Dehnungen der Bewehrung in Faser 1,2\n",
                         Eps, Eps, Eps, Eps);
        } else {
            std::fprintf(f, "  %s\316\\b1\316r, %s\316\\b2\316r: Betondehnungen in Faser 1,2,  %s\316\\s1\316r, %s\316\\s2\316r: Dehnungen der Bewehrung in Faser 1,2\n",
                         Eps, Eps, Eps, Eps);
        }
    }
    std::fputs("0 0 -1 -1\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setMarginsCM_(f, 1, 1.0, 0.0);
    std::fputs(Textblock, f);
    if (unvollstaendig) {
        std::fprintf(f, " \316b %s  Dehnungszustand nicht ermittelbar !\n", Pfeil);
        z->stern = true;
    }
}

void Spannungsresultierende(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    const double N = b->ergebnis.N_Rd;
    const double M = b->ergebnis.M_Rd;
    std::fputs(Textblock, f);
    if (N != 0.0 || M != 0.0) {
        if (z->neu) {
            std::fprintf(f, "          \316b %s  Bemessungswiderstand:    N\316\\Rd\316r\316b = %.2f kN   M\316\\Rd\316r\316b = %.2f kNm\n", Pfeil, N, M);
        } else {
            std::fprintf(f, "          \316b %s  Innere Schnittgrößen:    N\316\\u\316r\316b = %.2f kN   M\316\\u\316r\316b = %.2f kNm\n", Pfeil, N, M);
        }
    } else {
        std::fprintf(f, z->neu ? "          \316b %s  Bemessungswiderstand nicht ermittelbar !\n"
                               : "          \316b %s  Innere Schnittgrößen nicht ermittelbar !\n",
                     Pfeil);
        z->stern = true;
    }
}

}  // namespace

void Write_Rechenmodus_Tabellen_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    switch (b->parameter.rechenmodus) {
    case 1: Sicherheitsnachweis(f, b, z); break;
    case 2: Dehnungszustand(f, b, z); break;
    case 3: Spannungsresultierende(f, b, z); break;
    default: break;
    }
}
