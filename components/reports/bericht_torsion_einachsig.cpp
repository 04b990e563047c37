// Torsion design of the uniaxial result document with its legend, and the
// interaction check of shear and torsion.  Rows go by the beam load rows
// with a torsional moment; the records are read in step with them.
#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_symbole.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"
#include "frame/texte.h"

#include <algorithm>
#include <cmath>

using namespace bericht;

namespace {

int Zeilen(const BauteilEinachsig* b)
{
    return (b->ergebnisse && b->lasten.stab) ? std::max(0, b->lasten.n_stab) : 0;
}

// The comment of a torsion row; the first two make the shear reinforcement
// not determinable.
void Bemerkung(FILE* f, const ErgebnisEinachsig& e, BerichtZustandEinachsig* z)
{
    if (e.flags & 0x40) {
        std::fputs("  * s.Biegebemessung", f);
        z->nicht_ermittelbar = true;
    } else if (e.flags & 0x2000) {
        std::fputs("  * Grenzsp. überschr.", f);
        z->nicht_ermittelbar = true;
    } else if (e.flags & 0x10000) {
        switch (z->norm) {
        case Bemessungsnorm::DIN1045_88: std::fprintf(f, "   %s\316\\T\316r%s0.25%s\316\\02\316r", Tau, Le, Tau); break;
        case Bemessungsnorm::OENORM_B4700: std::fputs("  nicht erforderlich", f); break;
        case Bemessungsnorm::EC2: std::fputs("  nicht erf. (6.3.2(5))", f); break;
        case Bemessungsnorm::DIN_FB102: std::fputs("  nicht erf. (4.3.3.2.2(5)P)", f); break;
        default: std::fputs("  nicht erf. (10.4.1(6))", f); break;
        }
    }
}

double Nicht_Negativ(double x) { return x < 0.0 ? 0.0 : x; }

void Tabelle(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    const bool T = b->typ == BAUTEIL_PLATTENBALKEN;
    const bool I = b->typ == BAUTEIL_I_QUERSCHNITT;
    std::fputs("#SHOWTABLE\n0 0 0\n", f);
    if (z->neu) {
        const bool ohne_quadrat = z->norm == Bemessungsnorm::EC2 || z->norm == Bemessungsnorm::OENORM_B4700;
        std::fputs("1 1 -1 -1 5\n2.5 16.4 16.6 51. 64.\n", f);
        std::fprintf(f, "      %s      T\316\\Ed\316r   t\316\\eff\316r   z\316\\i\316r   %s    %s   T\316\\Rdmax\316r  a\316\\s,büT\316r A\316\\s,T\316r  Bemerkung\n",
                     Gamma, ohne_quadrat ? " V\316\\EdT\316r " : "V\316\\EdT+V\316r", Theta);
        std::fputs("      -      kNm    cm    cm     kN      °     kNm   cm\316/2\316r/m   cm\316/2\316r\n", f);
    } else if (T) {
        std::fputs("1 1 -1 -1 5\n2.5 16.4 16.6 38.5 60.\n", f);
        std::fprintf(f, "    %s\316\\Schub\316r    M\316\\T\316r      %s\316\\T\316r  a\316\\s,büT\316r  A\316\\s,T\316r    %s\316\\TF\316r  a\316\\s,büTF\316r A\316\\s,TF\316r  Bemerkung\n",
                     Gamma, Tau, Tau);
        std::fputs("      -      kNm    MN/m\316/2\316r  cm\316/2\316r/m   cm\316/2\316r   MN/m\316/2\316r  cm\316/2\316r/m   cm\316/2\316r\n", f);
    } else if (I) {
        std::fputs("1 1 -1 -1 6\n2.5 16.4 16.6 38.5 59.5 81.\n", f);
        std::fprintf(f, "    %s\316\\Schub\316r    M\316\\T\316r      %s\316\\T\316r  a\316\\s,büT\316r  A\316\\s,T\316r    %s\316\\To\316r  a\316\\s,büTo\316r A\316\\s,To\316r   %s\316\\Tu\316r  a\316\\s,büTu\316r A\316\\s,Tu\316r  Bemerkung\n",
                     Gamma, Tau, Tau, Tau);
        std::fputs("      -      kNm ", f);
        for (int i = 0; i < 3; ++i) std::fputs("   MN/m\316/2\316r  cm\316/2\316r/m   cm\316/2\316r", f);
        std::fputs("\n", f);
    } else {
        std::fputs("1 1 -1 -1 4\n2.5 16.4 16.6 38.\n", f);
        std::fprintf(f, "    %s\316\\Schub\316r    M\316\\T\316r      %s\316\\T\316r  a\316\\s,büT\316r  A\316\\s,T\316r  Bemerkung\n", Gamma, Tau);
        std::fputs("      -      kNm    MN/m\316/2\316r  cm\316/2\316r/m   cm\316/2\316r\n", f);
    }
    const int n = Zeilen(b);
    for (int i = 0; i < n; ++i) {
        const LastzeileStab& l = b->lasten.stab[i];
        if (!(std::fabs(l.t) > 0.001)) continue;
        const ErgebnisEinachsig& e = b->ergebnisse[i];
        const unsigned flag = (e.flags & 0x2000) ? ZELLE_NICHT_GEFUNDEN : 0;
        if (z->neu) {
            std::fprintf(f, " \316b%-2d\316r%s%8.2f%6.1f%6.1f%8.2f%6.1f%8.2f %s %s", i + 1, Format_Zahl_6_2_Strich(1, 1.0), l.t,
                         e.t_eff, e.z_i, e.tau_T[0], e.theta, e.T_Rdmax, Format_Ergebniswert_6_2(e.asbueT[0], flag, 0),
                         Format_Ergebniswert_5_1(e.AsT[0], flag, 1));
        } else {
            std::fprintf(f, " \316b%-2d\316r%s%8.2f%8.2f %s %s", i + 1, Format_Zahl_6_2_Strich(0, l.faktor_schub), l.t,
                         Nicht_Negativ(e.tau_T[0]), Format_Ergebniswert_6_2(e.asbueT[0], flag, 0),
                         Format_Ergebniswert_5_1(e.AsT[0], flag, 1));
            if (T || I) std::fprintf(f, "%8.2f %6.2f %5.1f", Nicht_Negativ(e.tau_T[1]), e.asbueT[1], e.AsT[1]);
            if (I) std::fprintf(f, "%8.2f %6.2f %5.1f", Nicht_Negativ(e.tau_T[2]), e.asbueT[2], e.AsT[2]);
        }
        Bemerkung(f, e, z);
        std::fputs("\n", f);
    }
}

void Legende(FILE* f)
{
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.5);
    OLI_setMarginsCM_(f, 1, 0.3, 0.0);
    std::fputs("#SHOWTABLE\n0 0 1\n", f);
    std::fputs("  Angabe der Bügelbewehrung a\316\\s,büT\316r je Schenkel,  die Torsionslängsbewehrung A\316\\s,T\316r ist gleichmäßig über den Umfang zu verteilen\n",
               f);
    std::fputs("0 0 -1 -1\n", f);
    Open_Abschnitt_Einachsig(f, 1.5);
}

// DIN 1045 (7.88): one term of the interaction of a part, the index 3 for a
// part of at least 30 cm, else 2.
void Teil_DIN(FILE* f, const char* format, double mass, double wert, double L)
{
    const char c = mass >= 30.0 ? '3' : '2';
    const char r = wert > L ? '>' : '\363';
    std::fprintf(f, format, Tau, Tau, c, Tau, Tau, wert, r, L);
}

void Interaktion(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    static const char* const klausel[5] = {"", "DIN 1045-1, 10.4.2(5)", "DIN-Fb 102, 4.3.3.2", "ÖN B 4700, 3.4.7", "EC 2, 6.3(4)"};
    const double L = z->neu ? 1.0 : 1.3;
    const bool T = b->typ == BAUTEIL_PLATTENBALKEN;
    const bool I = b->typ == BAUTEIL_I_QUERSCHNITT;
    std::fputs("   \316bBemessung für Querkraft und Torsion\316r", f);
    if (z->neu) std::fprintf(f, " \316r(%s)", klausel[Norm_Zahl(z->norm)]);
    std::fputs("\n", f);
    const char* hoch = (z->norm == Bemessungsnorm::DIN_FB102 || z->norm == Bemessungsnorm::DIN1045_1) ? "\316/2\316r" : "";
    const int n = Zeilen(b);
    for (int i = 0; i < n; ++i) {
        const ErgebnisEinachsig& e = b->ergebnisse[i];
        if (!(e.interaktion[0] > 0.001)) continue;
        if (z->neu) {
            std::fprintf(f, "   %2d:  (T\316\\Ed\316r/T\316\\Rdmax\316r)%s+(V\316\\Ed\316r/V\316\\Rdmax\316r)%s = \316b%.2f %s %.1f\316r", i + 1,
                         hoch, hoch, e.interaktion[0], Get_Relation_Sign_Le(e.interaktion[0], L), L);
        } else {
            std::fprintf(f, "   %2d:", i + 1);
            Teil_DIN(f, (T || I) ? "  %s\316\\0\316r /%s\316\\0%c\316r+%s\316\\T\316r /%s\316\\02\316r = \316b%.2f %c %.1f\316r"
                                 : "  %s\316\\0\316r/%s\316\\0%c\316r+%s\316\\T\316r/%s\316\\02\316r = \316b%.2f %c %.1f\316r",
                     b->hoehe, e.interaktion[0], L);
            if (e.tau_T[1] > -1.0) {
                Teil_DIN(f, T ? "\n        %s\316\\0F\316r/%s\316\\0%c\316r+%s\316\\TF\316r/%s\316\\02\316r = \316b%.2f %c %.1f\316r"
                              : "\n        %s\316\\0o\316r/%s\316\\0%c\316r+%s\316\\To\316r/%s\316\\02\316r = \316b%.2f %c %.1f\316r",
                         b->gurtbreite_oben, e.interaktion[1], L);
            }
            if (I && e.tau_T[2] > -1.0) {
                Teil_DIN(f, "\n        %s\316\\0u\316r/%s\316\\0%c\316r+%s\316\\Tu\316r/%s\316\\02\316r = \316b%.2f %c %.1f\316r",
                         b->gurtbreite_unten, e.interaktion[2], L);
            }
        }
        if (e.interaktion[0] > L || e.interaktion[1] > L || e.interaktion[2] > L) {
            std::fprintf(f, "    %s  Nachweis \316bnicht\316r erfüllt !\n", Pfeil);
            z->nicht_ermittelbar = true;
        } else {
            std::fprintf(f, "    %s  Nachweis erfüllt !\n", Pfeil);
        }
    }
    std::fputs("\n", f);
}

}  // namespace

void Write_Torsion_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    static const char* const klausel[5] = {"", "DIN 1045-1, 10.4", "DIN-Fb 102, 4.3.3", "ÖN B 4700, 3.4.6", "EC 2, 6.3"};
    if (!z->torsion_vorhanden) return;
    Open_Abschnitt_Einachsig(f, 3.0);
    std::fputs("   \316bBemessung für Torsion", f);
    if (z->neu) std::fprintf(f, " \316r(%s)", klausel[Norm_Zahl(z->norm)]);
    std::fputs("\n", f);
    if (!z->neu && (b->typ == BAUTEIL_PLATTENBALKEN || b->typ == BAUTEIL_I_QUERSCHNITT)) {
        std::fprintf(f, "   Hinweis: M\316\\Ti\316r = M\316\\T\316r%sI\316\\Ti\316r / %sI\316\\Ti\316r mit i = Steg bzw. Flansch.\n", Mal,
                     Summe);
    }
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.5);
    OLI_setMarginsCM_(f, 1, 0.4, 0.0);
    Tabelle(f, b, z);
    Legende(f);
    if (z->interaktion_vorhanden) Interaktion(f, b, z);
}
