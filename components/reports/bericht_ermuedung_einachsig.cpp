// The fatigue section of the uniaxial result document: DIN 1045 (7.88) the
// limitation of the steel stress range under non-predominantly static
// loading; the newer codes the fatigue checks of the longitudinal steel,
// the stirrups, the concrete, the strut and members without shear
// reinforcement, damage-equivalent or simplified.  Signs and verdicts are
// taken from the values themselves, never from their rounded print.
#include "components/reports/bericht_gebrauch_einachsig.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"
#include "frame/texte.h"

#include <cmath>

using namespace bericht;

namespace {

struct Lauf : Gebrauchslauf {
    bool ring;
    bool vereinfacht;  // method 1
    const char* equ;   // ",equ" for the damage-equivalent method
    double u_s2;
    double u_s2v;
    double faktor;     // 0.9, from f_ck 54.9 on 0.8
    double asbuev;     // web stirrups of the shear design
};

double Gamma_S_Fat(const BauteilEinachsig* b)
{
    const double g = b->parameter.ermued_gamma_s;
    return g > 0.001 ? g : 1.0;
}

const char* Klausel(Bemessungsnorm norm, bool vereinfacht)
{
    if (norm == Bemessungsnorm::EC2) return vereinfacht ? "EC 2, 6.8.6 + 6.8.7(2)" : "EC 2, 6.8.5 + 6.8.7(1)";
    if (norm == Bemessungsnorm::DIN_FB102) return vereinfacht ? "DIN-Fb 102, 4.3.7 Stufe 1" : "DIN-Fb 102, 4.3.7 Stufe 2";
    return vereinfacht ? "DIN 1045-1, 10.8.4" : "DIN 1045-1, 10.8.3";
}

void Regeln(FILE* f, const Lauf& l)
{
    const NachweisparameterEinachsig& p = l.b->parameter;
    if (!l.neu) {
        std::fputs(" \316bBeschränkung der Stahlspannungen bei nicht vorwiegend ruhender Belastung\316r (DIN 1045, 17.8)\n", f);
        std::fprintf(f, "   zulässige Schwingbreite %s%s\316\\s\316r = %s\316\\s,Ober\316r - %s\316\\s,Unter\316r %s %.0f N/mm\316/2\316r\n",
                     Delta, Sigma, Sigma, Sigma, Le, p.schwingbreite);
        return;
    }
    std::fprintf(f, " \316bNachweis der Ermüdung\316r (%s)\n", Klausel(l.norm, l.vereinfacht));
    const BetonEintrag* c = Beton(l.b);
    const double gamma_c = p.ermued_gamma_c;
    auto beton_zeilen = [&]() {
        std::fprintf(f, "              Bemessungswert der Zylinderdruckfestigkeit f\316\\cd,fat\316r = %.2f N/mm\316/2\316r bei t\316\\0\316r = %d d\n",
                     Ermued_Fcd_Fat(l.b), p.ermued_t0);
        std::fprintf(f, "              Materialsicherheitsbeiwert %s\316\\c,fat\316r = %s\316\\c\316r = %.2f\n", Gamma, Gamma, gamma_c);
    };
    if (l.vereinfacht) {
        if (p.ermued_stahl) {
            std::fprintf(f, "   für Stahl: U\316\\s1\316r = %s%s\316\\s\316r %s U\316\\s2\316r = %.1lf N/mm\316/2\316r\n", Delta, Sigma, Le,
                         p.schwingbreite);
            std::fprintf(f, "              Spannungsschwingbreite %s%s\316\\s\316r = %s\316\\s,O\316r - %s\316\\s,U\316r\n", Delta, Sigma,
                         Sigma, Sigma);
            if (p.ermued_querkraft)
                std::fprintf(f, "              für Querkraft: U\316\\s1v\316r = %s%s\316\\sv\316r %s U\316\\s2v\316r = %.1lf N/mm\316/2\316r\n",
                             Delta, Sigma, Le, p.schwingbreite_querkraft);
        }
        if (p.ermued_beton) {
            std::fprintf(f, "   für Beton: U\316\\c1\316r = |%s\316\\cd,max\316r|/f\316\\cd,fat\316r %s 0.5 + 0.45 |%s\316\\cd,min\316r|/f\316\\cd,fat\316r %s %.1lf\n",
                         Sigma, Le, Sigma, Le, l.faktor);
            beton_zeilen();
            if (p.ermued_querkraft) {
                const double eta = c && c->eta_1 > 0.0 ? c->eta_1 : 1.0;
                std::fprintf(f, "              Abminderungsfaktor für Querkraft %s\316\\c\316r = %.2f (f\316\\cdv,fat\316r = %s\316\\c\316r f\316\\cd,fat\316r)\n",
                             Alpha, 0.75 * eta, Alpha);
                if (std::fabs(l.asbuev) <= 0.001) {
                    std::fputs("              für Querkraft ohne Querkraftbewehrung:\n", f);
                    std::fprintf(f, "              V\316\\Ed,min\316r/V\316\\Ed,max\316r %s 0: U\316\\c1v\316r = |V\316\\Ed,max\316r|/|V\316\\Rdct\316r| %s 0.5 + 0.45 |V\316\\Ed,min\316r|/|V\316\\Rdct\316r| %s %.1lf\n",
                                 Ge, Le, Le, l.faktor);
                    std::fprintf(f, "              V\316\\Ed,min\316r/V\316\\Ed,max\316r < 0: U\316\\c1v\316r = |V\316\\Ed,max\316r|/|V\316\\Rdct\316r| %s 0.5 - |V\316\\Ed,min\316r|/|V\316\\Rdct\316r|\n",
                                 Le);
                }
            }
        }
        return;
    }
    if (p.ermued_stahl) {
        std::fprintf(f, "   für Stahl: U\316\\s1\316r = %s\316\\F,fat\316r %s\316\\Ed,fat\316r %s%s\316\\s,equ\316r %s U\316\\s2\316r = %s%s\316\\Rsk\316r(N\316/*\316r)/%s\316\\s,fat\316r = %.2f N/mm\316/2\316r\n",
                     Gamma, Gamma, Delta, Sigma, Le, Delta, Sigma, Gamma, l.u_s2);
        std::fprintf(f, "              schädigungsäquivalente Spannungsschwingbreite %s%s\316\\s,equ\316r = %s\316\\s,O\316r - %s\316\\s,U\316r\n",
                     Delta, Sigma, Sigma, Sigma);
        std::fprintf(f, "              Teilsicherheitsbeiwerte %s\316\\F,fat\316r = 1.00, %s\316\\Ed,fat\316r = 1.00, %s\316\\s,fat\316r = %s\316\\s\316r = %.2f\n",
                     Gamma, Gamma, Gamma, Gamma, Gamma_S_Fat(l.b));
        std::fprintf(f, "              zul. Spannungsschwingbreite %s%s\316\\Rsk\316r(N\316/*\316r) = %.1f N/mm\316/2\316r\n", Delta, Sigma,
                     p.schwingbreite);
        if (p.ermued_querkraft)
            std::fprintf(f, "              für Querkraft: %s%s\316\\Rskv\316r(N\316/*\316r) = %.1f N/mm\316/2\316r %s U\316\\s2v\316r = %s%s\316\\Rskv\316r(N\316/*\316r)/%s\316\\s,fat\316r = %.2f N/mm\316/2\316r\n",
                         Delta, Sigma, p.schwingbreite_querkraft, Pfeil, Delta, Sigma, Gamma, l.u_s2v);
    }
    if (p.ermued_beton) {
        std::fprintf(f, "   für Beton: U\316\\c1\316r = |%s\316\\cd,max,equ\316r|/f\316\\cd,fat\316r + 0.43 sqrt(1 - %s\316\\cd,min,equ\316r/%s\316\\cd,max,equ\316r) %s 1.0\n",
                     Sigma, Sigma, Sigma, Le);
        beton_zeilen();
    }
}

void Kraefte(FILE* f, const Lauf& l)
{
    const NachweisparameterEinachsig& p = l.b->parameter;
    if (l.platte) {
        std::fputs(p.rechenmodus == 4 || p.ermued_status == 2 ? "   Nachweisschnittgrößen s.o.\n" : "   Schnittgrößen s.o.\n", f);
        return;
    }
    if (p.ermued_status != 2) {
        std::fputs("   Schnittgrößen s.o.\n", f);
        return;
    }
    const LastblockEinachsig& e = p.ermued_lasten;
    LastzeileStab z[2] = {};
    for (int i = 0; i < 2; ++i)
        if (e.stab && i < e.n_stab) z[i] = e.stab[i];
    std::fprintf(f, "   Belastung: N\316\\s1\316r = %.2f kN  M\316\\s1\316r = %.2f kNm", z[0].n, z[0].m);
    if (p.ermued_querkraft) std::fprintf(f, "  V\316\\s1\316r = %.2f kN\n              ", z[0].v);
    else std::fputs(",  ", f);
    std::fprintf(f, "N\316\\s2\316r = %.2f kN  M\316\\s2\316r = %.2f kNm", z[1].n, z[1].m);
    if (p.ermued_querkraft) std::fprintf(f, "  V\316\\s2\316r = %.2f kN\n", z[1].v);
    else std::fputs("\n", f);
}

void Bewehrung(FILE* f, const Lauf& l)
{
    const BauteilEinachsig* b = l.b;
    const NachweisparameterEinachsig& p = b->parameter;
    if (l.platte) {
        std::fprintf(f, "   Bewehrung: a\316\\sB1o\316r = %.2f cm\316/2\316r/m  a\316\\sB2o\316r = %.2f cm\316/2\316r/m", Lage_Nach(b, L_OBEN, 1),
                     Lage_Nach(b, L_OBEN_2, 1));
        std::fprintf(f, "  a\316\\sB1u\316r = %.2f cm\316/2\316r/m  a\316\\sB2u\316r = %.2f cm\316/2\316r/m\n", Lage_Nach(b, L_UNTEN, 1),
                     Lage_Nach(b, L_UNTEN_2, 1));
    } else {
        if (l.kreis) std::fprintf(f, "   Bewehrung (Anfangszustand): A\316\\sa\316r = %.1lf cm\316/2\316r", Lage_Nach(b, L_UNTEN, 1));
        else
            std::fprintf(f, "   Bewehrung (Anfangszustand): A\316\\so\316r = %.1lf cm\316/2\316r  A\316\\su\316r = %.1lf cm\316/2\316r",
                         Lage_Nach(b, L_OBEN, 1), Lage_Nach(b, L_UNTEN, 1));
        if (p.ermued_querkraft && l.asbuev > 0.001) std::fprintf(f, "  a\316\\s,büV\316r = %.2f cm\316/2\316r/m", l.asbuev);
        std::fputs("\n", f);
    }
    if (p.ermued_querkraft && l.asbuev < -0.001)
        std::fputs("   Fehler bei der Schubbemessung. Der Nachweis für die Querkraft wird nicht geführt !\n", f);
}

// Layers of beams and circles in print order with their subscripts: the
// initial-state letter, the final-state letter.
struct Stablage {
    int i;
    const char* name;  // "a", "i", "o", "u"
};

int Stablagen(const Lauf& l, Stablage* out)
{
    int n = 0;
    if (l.kreis) {
        out[n++] = {L_UNTEN, "a"};
        if (l.ring) out[n++] = {L_OBEN, "i"};
    } else {
        out[n++] = {L_OBEN, "o"};
        out[n++] = {L_UNTEN, "u"};
    }
    return n;
}

void Spanne(FILE* f, const char* index, const char* suffix, double max, double min)
{
    std::fprintf(f, " %s%s\316\\%s%s\316r = %.2f - %.2f = %.2f N/mm\316/2\316r\n", Delta, Sigma, index, suffix, max * 0.001,
                 min * 0.001, (max - min) * 0.001);
}

void Stahl_Neu(FILE* f, const Lauf& l)
{
    const BauteilEinachsig* b = l.b;
    const NachweisparameterEinachsig& p = b->parameter;
    std::fputs(" \316bErmüdungsnachweis für Stahl:\316r\n", f);
    if (!p.ermued_stahl) {
        std::fputs(" nicht geführt !\n", f);
        return;
    }
    const int n = l.platte ? 4 : 2;
    bool zusatz = false;
    for (int i = 0; i < n; ++i) zusatz = zusatz || Ermued_As_Zus(b, i) > 0.001;
    if (!l.platte) {
        Stablage lagen[2];
        int m = Stablagen(l, lagen);
        int k = 0;
        for (int j = 0; j < m; ++j)
            if (Lage_Nach(b, lagen[j].i, 1) > 0.001) lagen[k++] = lagen[j];
        m = k;
        std::fputs(" Anfangszustand:\n", f);
        for (int j = 0; j < m; ++j) {
            char index[8];
            std::snprintf(index, sizeof index, "s0%s", lagen[j].name);
            Spanne(f, index, l.equ, Ermued_Sigma0_Max(b, lagen[j].i), Ermued_Sigma0_Min(b, lagen[j].i));
        }
        if (!zusatz) {
            std::fputs(" = Endzustand\n", f);
        } else {
            std::fputs(" Endzustand:\n", f);
            for (int j = 0; j < m; ++j) {
                const int i = lagen[j].i;
                char index[8];
                std::snprintf(index, sizeof index, "s%s", lagen[j].name);
                Spanne(f, index, l.equ, Ermued_Sigma_Max(b, i), Ermued_Sigma_Min(b, i));
                const double ds = (Ermued_Sigma_Max(b, i) - Ermued_Sigma_Min(b, i)) * 0.001;
                std::fprintf(f, " U\316\\s1%s\316r = %.2f %s U\316\\s2\316r = %.2f  %s  %sA\316\\s%s,fat\316r = %.1f cm\316/2\316r\n", lagen[j].name, ds,
                             Get_Relation_Sign_Le(static_cast<float>(ds), static_cast<float>(l.u_s2)), l.u_s2, Pfeil, Delta,
                             lagen[j].name, Positiv(Ermued_As_Zus(b, i)));
            }
        }
    } else {
        static const int folge[4] = {L_OBEN, L_UNTEN, L_OBEN_2, L_UNTEN_2};
        std::fputs(" Anfangszustand:\n", f);
        for (int i : folge) {
            char index[8];
            std::snprintf(index, sizeof index, "s0%s", Plattenname(i));
            Spanne(f, index, l.equ, Ermued_Sigma0_Max(b, i), Ermued_Sigma0_Min(b, i));
        }
        std::fputs(zusatz ? " Endzustand:\n" : " = Endzustand\n", f);
        if (zusatz) {
            for (int i : folge) {
                const double ds = (Ermued_Sigma_Max(b, i) - Ermued_Sigma_Min(b, i)) * 0.001;
                if (!(std::fabs(ds) > 0.001)) continue;
                char index[8];
                std::snprintf(index, sizeof index, "s%s", Plattenname(i));
                Spanne(f, index, l.equ, Ermued_Sigma_Max(b, i), Ermued_Sigma_Min(b, i));
                std::fprintf(f, " U\316\\s1%s\316r = %.2f %s U\316\\s2\316r = %.2f", Plattenname(i), ds,
                             Get_Relation_Sign_Le(static_cast<float>(ds), static_cast<float>(l.u_s2)), l.u_s2);
                if (Ermued_As_Zus(b, i) > 0.001)
                    std::fprintf(f, "  %s  %sa\316\\s%s,fat\316r = %.2f cm\316/2\316r/m", Pfeil, Delta, Plattenname(i), Ermued_As_Zus(b, i));
                std::fputs("\n", f);
            }
        }
    }
    if (p.ermued_querkraft && l.asbuev > 0.001) {
        const double mx = Ermued_Sigma_V_Max(b), mn = Ermued_Sigma_V_Min(b), d = mx - mn;
        std::fputs(" \316bQuerkraftbewehrung:\316r\n", f);
        std::fprintf(f, " %s%s\316\\sv%s\316r = %.2f - %.2f = %.2f N/mm\316/2\316r", Delta, Sigma, l.equ, mx, mn, d);
        if (std::fabs(d - l.u_s2v) > 0.001) {
            std::fprintf(f, "\n U\316\\s1v\316r = %.2f %s U\316\\s2v\316r = %.2f\n", d,
                         Get_Relation_Sign_Le(static_cast<float>(d), static_cast<float>(l.u_s2v)), l.u_s2v);
        } else {
            std::fputs(" = U\316\\s2v\316r\n", f);
            std::fprintf(f, "   %s  %sa\316\\sbü,fat\316r = %.2f cm\316/2\316r/m\n", Pfeil, Delta, Ermued_Asbue(b, 0) - l.asbuev);
        }
    }
}

void Stahl_DIN1045(FILE* f, const Lauf& l)
{
    const BauteilEinachsig* b = l.b;
    const double zul = b->parameter.schwingbreite;
    auto zeile = [&](int i, const char* name) {
        const double mx = Ermued_Sigma_Max(b, i) * 0.001, mn = Ermued_Sigma_Min(b, i) * 0.001, d = mx - mn;
        std::fprintf(f, " %s%s\316\\s%s\316r = %.1f - %.1f = %.1f N/mm\316/2\316r %s %.0f N/mm\316/2\316r   %s  %s%s\316\\ss%s\316r = %.1f cm\316/2\316r\n",
                     Delta, Sigma, name, mx, mn, d, Get_Relation_Sign_Le(static_cast<float>(d), static_cast<float>(zul)), zul,
                     Pfeil, Delta, l.platte ? "a" : "A", name, Positiv(Ermued_As_Zus(b, i)));
        return true;
    };
    if (!l.platte) {
        Stablage lagen[2];
        const int m = Stablagen(l, lagen);
        for (int j = 0; j < m; ++j) zeile(lagen[j].i, lagen[j].name);
        return;
    }
    static const int folge[4] = {L_OBEN, L_UNTEN, L_OBEN_2, L_UNTEN_2};
    bool eine = false;
    for (int i : folge) {
        if (!(std::fabs(Ermued_Sigma_Max(b, i) - Ermued_Sigma_Min(b, i)) * 0.001 > 0.001)) continue;
        zeile(i, Plattenname(i));
        eine = true;
    }
    if (!eine) std::fprintf(f, " %s%s\316\\s\316r = 0.0 N/mm\316/2\316r\n", Delta, Sigma);
}

// A utilisation against its limit, the method-1 cap of the limit after it;
// returns true when the check holds.  Sign and verdict come from the values
// themselves.
bool Ausnutzung(FILE* f, const Lauf& l, const char* kopf, double u, double grenze, double kriterium, bool kappe)
{
    std::fprintf(f, "%s = %.2f", kopf, u);
    bool ok = !(u > grenze) && !(kriterium < -0.1);
    if (u > 0.001) {
        std::fprintf(f, " %s %.2f", Get_Relation_Sign_Le(static_cast<float>(u), static_cast<float>(grenze)), grenze);
        if (kappe) {
            std::fprintf(f, " %s %.1f", Get_Relation_Sign_Le(static_cast<float>(grenze), static_cast<float>(l.faktor)), l.faktor);
            ok = ok && !(grenze > l.faktor);
        }
    }
    std::fputs("\n", f);
    return ok;
}

void Urteil(FILE* f, bool ok)
{
    std::fprintf(f, "  %s  Nachweis%serfüllt !\n", Pfeil, ok ? " " : " \316bnicht\316r ");
}

void Beton_Neu(FILE* f, const Lauf& l)
{
    const BauteilEinachsig* b = l.b;
    const NachweisparameterEinachsig& p = b->parameter;
    std::fputs("#END_OF_TEXT\n", f);
    OLI_restoreYPosition_(f, 6);
    OLI_setMarginsCM_(f, 1, l.platte ? 11.0 : 10.0, 0.0);
    std::fputs(Textblock, f);
    std::fputs(" \316bErmüdungsnachweis für Beton:\n", f);
    if (!p.ermued_beton) {
        std::fputs(" nicht geführt !\n", f);
        return;
    }
    const int richtungen = l.platte ? 2 : 1;
    bool ok = true;
    for (int r = 0; r < richtungen; ++r) {
        const char* d = l.platte ? (r == 0 ? "B1" : "B2") : "";
        std::fprintf(f, " %s\316\\cd%s,min%s\316r = %.2f N/mm\316/2\316r\n", Sigma, d, l.equ, Ermued_Sigma_Cd_Min(b, r) * 0.001);
        std::fprintf(f, " %s\316\\cd%s,max%s\316r = %.2f N/mm\316/2\316r\n", Sigma, d, l.equ, Ermued_Sigma_Cd_Max(b, r) * 0.001);
        char kopf[32];
        std::snprintf(kopf, sizeof kopf, " U\316\\c1%s\316r", d);
        ok = Ausnutzung(f, l, kopf, Ermued_U_C1(b, r), Ermued_U_C1_Grenz(b, r), Ermued_U_C1_Kriterium(b, r), l.vereinfacht) && ok;
    }
    Urteil(f, ok);
    if (!p.ermued_querkraft) return;
    if (l.asbuev > 0.001) {
        std::fputs(" \316bNachweis der Betondruckstrebe:\n", f);
        ok = true;
        for (int r = 0; r < richtungen; ++r) {
            const char* d = l.platte ? (r == 0 ? "B1" : "B2") : "";
            std::fprintf(f, " %s\316\\cdv%s,min\316r = %.2f N/mm\316/2\316r\n", Sigma, d, Ermued_V_Ed_Min(b, r));
            std::fprintf(f, " %s\316\\cdv%s,max\316r = %.2f N/mm\316/2\316r\n", Sigma, d, Ermued_V_Ed_Max(b, r));
            char kopf[32];
            std::snprintf(kopf, sizeof kopf, " U\316\\c1%sv\316r", d);
            ok = Ausnutzung(f, l, kopf, Ermued_U_C1v(b, r), Ermued_U_C1v_Grenz(b, r), Ermued_U_C1v_Kriterium(b, r), l.vereinfacht) && ok;
        }
        Urteil(f, ok);
        return;
    }
    if (std::fabs(l.asbuev) > 0.001) return;
    bool kraft = false;
    for (int r = 0; r < richtungen; ++r)
        kraft = kraft || std::fabs(Ermued_V_Ed_Max(b, r)) > 0.001 || std::fabs(Ermued_V_Ed_Min(b, r)) > 0.001;
    if (!kraft) return;
    std::fputs(" \316bQuerkraftnachweis ohne Bewehrung:\n", f);
    if (!l.vereinfacht) {
        std::fputs(" kann nach diesem Verfahren nicht geführt werden !\n", f);
        return;
    }
    ok = true;
    for (int r = 0; r < richtungen; ++r) {
        const double vmin = Ermued_V_Ed_Min(b, r), vmax = Ermued_V_Ed_Max(b, r);
        const bool negativ = vmin * vmax < 0.0;
        if (l.platte) {
            const char* d = r == 0 ? "B1" : "B2";
            std::fprintf(f, " v\316\\Ed%s,min\316r = %.2f kN/m\n", d, vmin);
            std::fprintf(f, " zugeh.v\316\\Rdct\316r = %.2f kN/m\n", Ermued_V_Rdct_Min(b, r));
            std::fprintf(f, " v\316\\Ed%s,max\316r = %.2f kN/m\n", d, vmax);
            std::fprintf(f, " zugeh.v\316\\Rdct\316r = %.2f kN/m\n", Ermued_V_Rdct_Max(b, r));
        } else {
            std::fprintf(f, " V\316\\Ed,min\316r = %.1f kN, zugeh.V\316\\Rdct\316r = %.1f kN\n", vmin, Ermued_V_Rdct_Min(b, r));
            std::fprintf(f, " V\316\\Ed,max\316r = %.1f kN, zugeh.V\316\\Rdct\316r = %.1f kN\n", vmax, Ermued_V_Rdct_Max(b, r));
        }
        char kopf[32];
        std::snprintf(kopf, sizeof kopf, " U\316\\c1%sv\316r", l.platte ? (r == 0 ? "B1" : "B2") : "");
        ok = Ausnutzung(f, l, kopf, Ermued_U_C1v(b, r), Ermued_U_C1v_Grenz(b, r), Ermued_U_C1v_Kriterium(b, r), !negativ) && ok;
    }
    Urteil(f, ok);
}

void Summenzeile(FILE* f, const Lauf& l, BerichtZustandEinachsig* z)
{
    const BauteilEinachsig* b = l.b;
    const NachweisparameterEinachsig& p = b->parameter;
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 4, 0.0);
    if (l.neu && !p.ermued_stahl) return;
    OLI_setMarginsCM_(f, 1, 1.0, 0.0);
    std::fputs(Textblock, f);
    const char* wort = l.neu ? "Ermüdungs" : "Schwing";
    const char* leer = l.neu ? "         " : "       ";
    const int n = l.platte ? 4 : 2;
    double zus[4];
    const bool keine = Kein_Zusatz(b->ergebnis.As_ermuedung, n, zus, 0.001);
    if (keine) {
        std::fprintf(f, " \316b %s  keine zusätzliche %sbewehrung !\n", Pfeil, wort);
    } else {
        Write_Einschluss_Zeilen(f, b, z, wort, 2, zus, l.ring);
    }
    if (l.neu && p.ermued_querkraft && Ermued_Asbue(b, 0) > l.asbuev + 0.001 && l.asbuev > 0.001) {
        if (l.platte)
            std::fprintf(f, " \316b              %s             erf a\316\\s,büV\316r\316b = %.2lf cm\316/2\316r\316b/m\316/2\316r\n", leer,
                         Ermued_Asbue(b, 0) + Ermued_Asbue(b, 1));
        else
            std::fprintf(f, " \316b              %s             erf a\316\\s,büV\316r\316b = %.2lf cm\316/2\316r\316b/m\n", leer, Ermued_Asbue(b, 0));
    }
}

}  // namespace

void Write_Ermuedung_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    const NachweisparameterEinachsig& p = b->parameter;
    if (!p.ermued_status) return;
    Lauf l{};
    static_cast<Gebrauchslauf&>(l) = Gebrauchslauf_Fuer(b, z);
    l.ring = l.kreis && Kreis_Innenradius(*b) > 0.0;
    l.vereinfacht = p.ermued_verfahren == 1;
    l.equ = l.vereinfacht ? "" : ",equ";
    l.u_s2 = p.schwingbreite / Gamma_S_Fat(b);
    l.u_s2v = p.schwingbreite_querkraft / Gamma_S_Fat(b);
    const BetonEintrag* c = Beton(b);
    l.faktor = c && c->f_ck >= 54.9 ? 0.8 : 0.9;
    l.asbuev = Max_Asbue_Massg(b);

    Beginne_Nachweis(f, 2.5);
    std::fputs(Textblock, f);
    Regeln(f, l);
    if (Write_Nicht_Gefuehrt(f, b, p.ermued_nicht_gefuehrt)) return;
    if (Ohne_Nachweisschnittgroessen(b, l.platte, p.ermued_status)) {
        Write_Ohne_Nachweisschnittgroessen(f);
        return;
    }
    Kraefte(f, l);
    Bewehrung(f, l);
    std::fputs("#END_OF_TEXT\n", f);
    static const Statustexte texte = {" \316bFehler\316r - maximale Anzahl an Iterationen !\n", " \316bFehler\316r - Lasteingabe !\n",
                                      " \316bNachweis nicht geführt !\n", nullptr,
                                      " \316bFehler\316r - Bewehrung nicht ermittelbar !\n"};
    if (Status_Schreiben(f, Status_Code(Ermued_As_Zus(b, 0)), texte, z)) return;

    OLI_setYPositionCM_(f, 1, -0.6);
    OLI_storeYPosition_(f, 6);
    OLI_setMarginsCM_(f, 1, 0.35, 0.0);
    std::fputs(Textblock, f);
    if (l.neu) {
        Stahl_Neu(f, l);
        Beton_Neu(f, l);
    } else {
        Stahl_DIN1045(f, l);
    }
    Summenzeile(f, l, z);
}
