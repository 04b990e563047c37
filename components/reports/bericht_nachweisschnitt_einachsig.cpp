// The internal forces of the checks in the uniaxial result document
// ("Nachweisschnittgrößen"): in run mode 4 the design loads the checks with
// state 1 use, and for plates, walls and folded plates (run modes 0 and 4)
// the own load combinations of each check with state 2, every row per
// reinforcement direction and layer.
#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_lagen_einachsig.h"
#include "components/reports/bericht_symbole.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"

#include <cmath>
#include <string>

using namespace bericht;

namespace {

struct Pruefung {
    int status;
    const char* buchstabe;
    const LastblockEinachsig* block;
};

// The checks in the order crack, fatigue, stress, tightness; the tightness
// check counts only with its rule set where the caller says so.
void Pruefungen(const BauteilEinachsig* b, Pruefung out[4])
{
    const NachweisparameterEinachsig& p = b->parameter;
    out[0] = {p.riss_status, "R", &p.riss_lasten};
    out[1] = {p.ermued_status, "S", &p.ermued_lasten};
    out[2] = {p.spann_status, Sigma, &p.spann_lasten};
    out[3] = {p.dicht_status, "D", &p.dicht_lasten};
}

void Legende(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z, bool nur_zustand_2)
{
    const NachweisparameterEinachsig& p = b->parameter;
    auto an = [&](int s) { return nur_zustand_2 ? s == 2 : s != 0; };
    std::fputs("   Nachweisbezeichnungen:", f);
    if (an(p.riss_status)) std::fputs("  R = Rissnachweis", f);
    if (an(p.ermued_status)) std::fputs(z->neu ? "  S = Ermüdungsnachweis" : "  S = Schwingbreitennachweis", f);
    if (an(p.spann_status)) std::fprintf(f, "  %s = Spannungsnachweis", Sigma);
    if (an(p.dicht_status)) std::fputs("  D = Dichtigkeitsnachweis", f);
    std::fputs("\n", f);
}

// Head lines of the plate tables; the own-combination tables (eigene) start
// their lines with fewer blanks.
void Platten_Kopf(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z, bool eigene)
{
    const bool haupt = b->koordinatensystem == 1;
    const bool neu = z->neu;
    const std::string v = eigene ? "" : "   ";
    const char* n_oder_m = b->typ == BAUTEIL_PLATTE ? "m" : "n";
    if (b->typ == BAUTEIL_FALTWERK) {
        if (haupt) {
            if (neu) std::fprintf(f, "%s       n\316\\1,Ed\316r   n\316\\2,Ed\316r  %s\316\\n1,Ed\316r   m\316\\1,Ed\316r   m\316\\2,Ed\316r  %s\316\\m1,Ed\316r\n", v.c_str(), Alpha, Alpha);
            else std::fprintf(f, "%s         n\316\\1\316r      n\316\\2\316r     %s\316\\n1\316r      m\316\\1\316r      m\316\\2\316r     %s\316\\m1\316r \n", v.c_str(), Alpha, Alpha);
        } else {
            if (neu) std::fprintf(f, "%s      n\316\\xx,Ed\316r  n\316\\yy,Ed\316r  n\316\\xy,Ed\316r  m\316\\xx,Ed\316r  m\316\\yy,Ed\316r  m\316\\xy,Ed\316r\n", v.c_str());
            else std::fprintf(f, "%s        n\316\\xx\316r     n\316\\yy\316r     n\316\\xy\316r     m\316\\xx\316r     m\316\\yy\316r     m\316\\xy\316r \n", v.c_str());
        }
        if (eigene) std::fprintf(f, " bwr    n\316\\bwr\316r    %16sm\316\\bwr\316r\n", "");
        else std::fprintf(f, "    bwr    n\316\\bwr\316r    %16sm\316\\bwr\316r%16s\n", "", "");
        if (haupt) std::fprintf(f, "%s    kN/m    kN/m      °     kNm/m   kNm/m     °  \n", eigene ? "   " : "      ");
        else std::fprintf(f, "%s    kN/m    kN/m     kN/m   kNm/m   kNm/m   kNm/m\n", eigene ? "   " : "      ");
        return;
    }
    if (haupt) {
        if (neu) std::fprintf(f, "%s       %s\316\\1,Ed\316r   %s\316\\2,Ed\316r   %s\316\\1,Ed\316r\n", v.c_str(), n_oder_m, n_oder_m, Alpha);
        else std::fprintf(f, "%s         %s\316\\1\316r      %s\316\\2\316r      %s\316\\1\316r \n", v.c_str(), n_oder_m, n_oder_m, Alpha);
    } else {
        if (neu) std::fprintf(f, "%s      %s\316\\xx,Ed\316r  %s\316\\yy,Ed\316r  %s\316\\xy,Ed\316r\n", v.c_str(), n_oder_m, n_oder_m, n_oder_m);
        else std::fprintf(f, "%s        %s\316\\xx\316r     %s\316\\yy\316r     %s\316\\xy\316r \n", v.c_str(), n_oder_m, n_oder_m, n_oder_m);
    }
    std::fprintf(f, "%s bwr    %s\316\\bwr\316r", v.c_str(), n_oder_m);
    if (b->richtungsanordnung == 3) std::fprintf(f, "            %s\316\\bwr\316r\n", Alpha);
    else std::fprintf(f, "%16s\n", "");
    const bool momente = b->typ == BAUTEIL_PLATTE;
    // unit lines: the design-load table has one or two more blanks in front
    const char* vor = eigene ? (momente ? "       " : "        ") : (momente ? "          " : "          ");
    if (haupt) {
        std::fprintf(f, "%s%s     °  \n", vor, momente ? "kNm/m   kNm/m" : "kN/m    kN/m");
    } else {
        std::fprintf(f, "%s%s", vor, momente ? "kNm/m   kNm/m " : "kN/m    kN/m  ");
        if (b->richtungsanordnung == 3) std::fputs(momente ? "kNm/m,°\n" : "kN/m,°\n", f);
        else std::fputs(momente ? "  kNm/m\n" : "  kN/m\n", f);
    }
}

// The layer rows of one block.  The design-load table tags each combination
// with its number and the letters of the state-1 checks; an own-combination
// table (eigene) with the check's letter only.
void Platten_Zeilen(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z, const LastblockEinachsig& block,
                    const char* buchstaben, bool eigene)
{
    const int L = Lagen_Je_Lastzeile(b->typ);
    const int n = Lagenzeilen_Anzahl(b, block, false);
    const bool faltwerk = b->typ == BAUTEIL_FALTWERK;
    for (int k = 0; k < n; ++k) {
        const int j = k / L;
        const LastzeilePlatte& r = block.platte[j];
        if (k % L == 0) {
            if (!eigene) std::fprintf(f, " \316{\316R 0xf00}%-3d\316b%-3s\316r", j + 1, buchstaben);
            else std::fprintf(f, " \316{\316R 0xf00}\316b%-3s\316r", buchstaben);
            if (faltwerk) {
                std::fprintf(f, "%s%s%s%s%s%s\n", Format_Zahl_7_2(r.n_x), Format_Zahl_7_2(r.n_y), Format_Zahl_7_2(r.n_xy),
                             Format_Zahl_7_2(r.m_x), Format_Zahl_7_2(r.m_y), Format_Zahl_7_2(r.m_xy));
            } else {
                std::fprintf(f, "%s%s%s\n", Format_Zahl_7_2(r.m_x), Format_Zahl_7_2(r.m_y), Format_Zahl_7_2(r.m_xy));
            }
        }
        const int s = j * L + Lagenzeile_Gespeichert(b->typ, k % L);
        const LastzeileStab& l = block.stab[s];
        const char* label = z->labels[k % L];
        if (faltwerk) {
            bool zeigen;
            if (eigene) {
                zeigen = std::fabs(l.n) >= 0.001 || std::fabs(l.m) >= 0.001;
            } else {
                // the second row of a pair is left out when it repeats the first
                zeigen = true;
                if (k % 2 == 1) {
                    const LastzeileStab& vor = block.stab[j * L + Lagenzeile_Gespeichert(b->typ, k % L - 1)];
                    zeigen = !(std::fabs(l.m - vor.m) < 0.001 && std::fabs(l.n - vor.n) < 0.001);
                }
            }
            if (!zeigen) continue;
            if (eigene) std::fprintf(f, " %s%s%24s\n", label, Format_Zahl_7_2(l.n), Format_Zahl_7_2(l.m));
            else std::fprintf(f, " %3s%s%s%24s\n", "", label, Format_Zahl_7_2(l.n), Format_Zahl_7_2(l.m));
            continue;
        }
        const double wert = b->typ == BAUTEIL_SCHEIBE ? l.n : l.m;
        if (!(std::fabs(wert) >= 0.001)) continue;
        if (eigene) std::fprintf(f, " %s%s", label, Format_Zahl_7_2(wert));
        else std::fprintf(f, " %3s%s%s", "", label, Format_Zahl_7_2(wert));
        if (b->richtungsanordnung == 3) std::fprintf(f, "%8s%s\n", "", Format_Zahl_7_2(Lagen_Winkel(b->typ, k, r)));
        else std::fprintf(f, "%16s\n", "");
    }
}

void Stab_Tabelle(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z)
{
    const bool zwang = z->zwang_summe > 0.0;
    if (zwang) {
        std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n2.5 24.5\n", f);
        std::fprintf(f, "    %s\316\\Last\316r   N\316\\Last\316r   M\316\\Last\316r %s\316\\Zwang\316r N\316\\Zwang\316r  M\316\\Zwang\316r\n", Gamma, Gamma);
        std::fputs("      -       kN     kNm    -       kN     kNm\n", f);
    } else {
        std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n2.5\n", f);
        if (z->neu) std::fprintf(f, "      %s      N\316\\Ed\316r     M\316\\Ed\316r\n", Gamma);
        else std::fprintf(f, "    %s\316\\Last\316r   N\316\\Last\316r   M\316\\Last\316r\n", Gamma);
        std::fputs("      -       kN     kNm\n", f);
    }
    const int n = b->lasten.stab ? b->lasten.n_stab : 0;
    if (n <= 0) {
        std::fprintf(f, " %2d%s%s%s", 1, Format_Zahl_6_2_Strich(z->neu, 1.0), Format_Zahl_7_2(0.0), Format_Zahl_7_2(0.0));
        if (zwang) std::fprintf(f, "%6.2f%s%s", 0.0, Format_Zahl_7_2(0.0), Format_Zahl_7_2(0.0));
        std::fputs("\n", f);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const LastzeileStab& l = b->lasten.stab[i];
        std::fprintf(f, " %2d%s%s%s", i + 1, Format_Zahl_6_2_Strich(z->neu, l.faktor), Format_Zahl_7_2(l.n), Format_Zahl_7_2(l.m));
        if (zwang) std::fprintf(f, "%6.2f%s%s", l.faktor_zwang, Format_Zahl_7_2(l.n_zwang), Format_Zahl_7_2(l.m_zwang));
        std::fputs("\n", f);
    }
}

bool Mit_Zustand(const BauteilEinachsig* b, int zustand, bool dicht_ohne_regel)
{
    const NachweisparameterEinachsig& p = b->parameter;
    const bool dicht = p.dicht_status == zustand && (dicht_ohne_regel || p.dicht_regel_gesetzt);
    return p.riss_status == zustand || p.ermued_status == zustand || p.spann_status == zustand || dicht;
}

void Eigene_Kombinationen(FILE* f, const BauteilEinachsig* b, const BerichtZustandEinachsig* z, int modus)
{
    std::fputs("#END_OF_TEXT\n", f);
    if (modus == 0) {
        OLI_setMarginsCM_(f, 1, 0.0, 0.0);
        OLI_reserveSpaceCM_(f, 3.0);
        std::fputs(Textblock, f);
        std::fputs(" \316bNachweisschnittgrößen\316r\n", f);
        std::fputs("#END_OF_TEXT\n", f);
        OLI_setYPositionCM_(f, 1, -0.6);
        OLI_setLayout_(f, 0x1012);
        std::fputs(Textblock, f);
        Legende(f, b, z, true);
        std::fputs("#END_OF_TEXT\n", f);
        OLI_setLayout_(f, 0x1013);
        OLI_setYPositionCM_(f, 1, -0.5);
    }
    OLI_setMarginsCM_(f, 1, 0.3, 0.0);
    OLI_setFlags_(f, 0x280);
    std::fputs("#SHOWTABLE\n0 0 0\n2 1 -1 -1 1\n3.5\n", f);
    Platten_Kopf(f, b, z, true);
    Pruefung pr[4];
    Pruefungen(b, pr);
    for (const Pruefung& c : pr) {
        if (c.status != 2 || c.block->n_stab < 1) continue;
        Platten_Zeilen(f, b, z, *c.block, c.buchstabe, true);
    }
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setFlags_(f, 0x380);
    OLI_setYPositionCM_(f, 1, -0.6);
    std::fputs(Textblock, f);
}

}  // namespace

void Write_Nachweisschnittgroessen_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z, int modus)
{
    const NachweisparameterEinachsig& p = b->parameter;
    const bool flaeche = Ist_Flaechentragwerk(b->typ);
    if (modus == 4) {
        const bool zustand1 = Mit_Zustand(b, 1, false);
        if (!zustand1 && !(flaeche && Mit_Zustand(b, 2, false))) return;
        std::fputs(" \316bNachweisschnittgrößen\316r\n", f);
        std::fputs("#END_OF_TEXT\n", f);
        std::string buchstaben;
        Pruefung pr[4];
        Pruefungen(b, pr);
        for (const Pruefung& c : pr) {
            if (c.status == 1) buchstaben += c.buchstabe;
        }
        if (flaeche) {
            OLI_setYPositionCM_(f, 1, -0.6);
            OLI_setLayout_(f, 0x1012);
            std::fputs(Textblock, f);
            std::fputs("   Es werden nur die nachweisrelevanten Ergebnisse je Bewehrungsrichtung B1 (\316_o\316rben/\316_u\316rnten) bzw. B2 (\316_o\316rben/\316_u\316rnten) ausgegeben.\n",
                       f);
            Legende(f, b, z, false);
            std::fputs("#END_OF_TEXT\n", f);
            OLI_setLayout_(f, 0x1013);
        }
        OLI_setYPositionCM_(f, 1, -0.5);
        OLI_setMarginsCM_(f, 1, 0.3, 0.0);
        if (p.riss_status == 1 || p.ermued_status == 1 || p.spann_status == 1 || p.dicht_status == 1) {
            OLI_setFlags_(f, 0x280);
            if (flaeche) {
                std::fputs("#SHOWTABLE\n0 0 0\n2 1 -1 -1 1\n6.5\n", f);
                Platten_Kopf(f, b, z, false);
                Platten_Zeilen(f, b, z, b->lasten, buchstaben.c_str(), false);
            } else {
                Stab_Tabelle(f, b, z);
            }
            std::fputs("#END_OF_TEXT\n", f);
            OLI_setFlags_(f, 0x380);
            OLI_setYPositionCM_(f, 1, -0.6);
            std::fputs(Textblock, f);
        }
    }
    if (flaeche && Mit_Zustand(b, 2, false)) Eigene_Kombinationen(f, b, z, modus);
}
