// The watertightness section of the uniaxial result document, after one of
// the two guidelines: watertight structures (minimum depth of the
// compression zone) or structures for water-polluting substances (the
// uncracked state with the penetration depth, else the minimum depth in the
// cracked state); the additional reinforcement and the total "einschl.
// Dichtigkeitsbewehrung".
#include "components/reports/bericht_gebrauch_einachsig.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"
#include "frame/texte.h"

using namespace bericht;

namespace {

struct Lauf {
    const BauteilEinachsig* b;
    const BerichtZustandEinachsig* z;
    bool kreis;
    bool platte;
    bool fehler;  // a depth check not fulfilled, or a failure line printed
};

void Verdikt(FILE* f, Lauf& l, bool erfuellt, const char* nicht)
{
    std::fprintf(f, "  %s  \316bNachweis%s erfüllt\316r\n", Pfeil, erfuellt ? "" : nicht);
    if (!erfuellt) l.fehler = true;
}

// The concrete law the check took: the serviceability law of the material
// (parabola-rectangle with f_ck, the non-linear and the linear laws with
// f_cm), its strength divided by the factor on the concrete's load-bearing
// behaviour where the guideline names one.
void Betontragverhalten(FILE* f, const BauteilEinachsig* b, double faktor)
{
    const BetonEintrag* c = Beton(b);
    if (!c) return;
    const int gesetz = b->material.Arbeitslinie_GZG;
    const bool mittel = gesetz == GZG_WIRKLICHKEITSNAH || gesetz >= GZG_LINEAR_ES_ECM;
    const char* name = mittel ? "f\316\\cm\316r" : "f\316\\ck\316r";
    const double basis = mittel ? c->f_cm : c->f_ck;
    if (faktor != 1.0)
        std::fprintf(f, "   Betontragverhalten: f\316\\c\316r = %s/%s\316\\c\316r = %.1f/%.2f = %.1f N/mm\316/2\316r\n", name,
                     Gamma, basis, faktor, basis / faktor);
    else
        std::fprintf(f, "   Betontragverhalten: f\316\\c\316r = %s = %.1f N/mm\316/2\316r (ohne Sicherheitsbeiwert)\n", name,
                     basis);
}

void Kein_Dehnungszustand(FILE* f, Lauf& l)
{
    std::fputs("     Fehler - Dehnungszustand nicht ermittelbar !\n", f);
    l.fehler = true;
}

void Regel_0(FILE* f, Lauf& l, int lagen)
{
    const BauteilEinachsig* b = l.b;
    const double zul = b->parameter.dicht_tiefe;
    std::fprintf(f, "   Minimal zulässige Druckzonenhöhe zul x\316\\D\316r = %.1lf mm\n", zul);
    Betontragverhalten(f, b, 1.0);
    std::fputs("   \316bNachweis der Mindestdruckzonendicke\316r:\n", f);
    for (int i = 0; i < lagen; ++i) {
        const double x = Dicht_X(b, i);
        if (!(x >= -0.1)) continue;
        if (l.platte) std::fprintf(f, "   %s:", l.z->labels_unten_oben[i]);
        if (Dicht_X_Min(b) >= -0.1) {
            std::fprintf(f, "%s    x\316\\min\316r = %.1lf mm %s %.1lf mm", "", x,
                         Get_Relation_Sign_Le(static_cast<float>(x), static_cast<float>(zul)), zul);
            Verdikt(f, l, x >= zul, " \316_nicht\316r\316b");
        } else {
            Kein_Dehnungszustand(f, l);
        }
    }
}

void Regel_1(FILE* f, Lauf& l, int lagen)
{
    const BauteilEinachsig* b = l.b;
    const NachweisparameterEinachsig& p = b->parameter;
    const double erf = p.dicht_gamma_e * p.dicht_tiefe;
    std::fprintf(f, "   Sicherheitsbeiwert %s\316\\e\316r = %.2lf für die Eindringtiefe e\316\\tk\316r = %.1lf mm\n", Gamma, p.dicht_gamma_e,
                 p.dicht_tiefe);
    std::fprintf(f, "   Sicherheitsbeiwert %s\316\\c\316r = %.2lf für das Betontragverhalten\n", Gamma, p.dicht_gamma_c);
    Betontragverhalten(f, b, p.dicht_gamma_c >= 0.001 ? p.dicht_gamma_c : 1.0);
    const char* einzug = l.platte ? "       " : "";
    for (int i = 0; i < lagen; ++i) {
        const double x = Dicht_X(b, i);
        if (!(x >= -0.1)) continue;
        if (l.platte) std::fprintf(f, "   %s:", l.z->labels_unten_oben[i]);
        const double u = Dicht_Ausnutzung(b, i);
        if (u == 0.0) {
            std::fputs("   \316bFehler - Nachweis kann nicht geführt werden !\n", f);
            l.fehler = true;
            continue;
        }
        std::fputs("   \316bNachweis der Dichtigkeit in ungerissenen Bereichen\316r (Zustand 1):\n", f);
        std::fprintf(f, "%s    ", einzug);
        const char* n_teil = "\314\316\\cN\316r/(f\316\\ctk;0.05\316r/\300\316\\c\316r)";
        const char* m_teil = "\314\316\\cM\316r/(f\316\\cbk;0.05\316r/\300\316\\c\316r)";
        if (b->typ == BAUTEIL_SCHEIBE) std::fputs(n_teil, f);
        else if (b->typ == BAUTEIL_PLATTE) std::fputs(m_teil, f);
        else std::fprintf(f, "%s + %s", n_teil, m_teil);
        // the uncracked state holds for a utilisation of at most 1.0
        std::fprintf(f, " = %.2lf %s 1.0  %s", u, Get_Relation_Sign_Le(static_cast<float>(u), 1.0f), Pfeil);
        if (u <= 1.0) {
            std::fputs("  ungerissener Bereich\n", f);
            std::fprintf(f, "%s    h = %.1lf mm %s %.1lf mm = %s\316\\e\316r%se\316\\tk\316r", einzug, x,
                         Get_Relation_Sign_Le(static_cast<float>(x), static_cast<float>(erf)), erf, Gamma, Mal);
            Verdikt(f, l, x >= erf, " \316_nicht\316r");
        } else {
            std::fputs("  gerissener Bereich\n", f);
            std::fprintf(f, "%s   \316bNachweis der Mindestdruckzonendicke\316r (Zustand 2):\n", einzug);
            if (Dicht_X_Min(b) >= -0.1) {
                std::fprintf(f, "%s    x\316\\min\316r = %.1lf mm %s %.1lf mm = %s\316\\e\316r%se\316\\tk\316r", einzug, x,
                             Get_Relation_Sign_Le(static_cast<float>(x), static_cast<float>(erf)), erf, Gamma, Mal);
                Verdikt(f, l, x >= erf, " \316_nicht\316r\316b");
            } else {
                Kein_Dehnungszustand(f, l);
            }
        }
    }
}

void Zusatz(FILE* f, const Lauf& l)
{
    const BauteilEinachsig* b = l.b;
    const BauteilErgebnisEinachsig& r = b->ergebnis;
    // a circle's outer additional reinforcement shows in the totals
    if (l.kreis && Dicht_As_Zus(b, L_UNTEN) > 0.001) return;
    Write_Zusatzzeilen(f, l.platte, r.As_dicht, r.dicht_zeile, b->parameter.dicht_status == 1, "D", "    ");
}

void Summenzeile(FILE* f, const Lauf& l, BerichtZustandEinachsig* z)
{
    const BauteilEinachsig* b = l.b;
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setMarginsCM_(f, 1, 1.0, 0.0);
    std::fputs(Textblock, f);
    const int n = l.platte ? 4 : 2;
    double zus[4];
    const bool keine = Kein_Zusatz(b->ergebnis.As_dicht, n, zus, 0.001);
    if (keine) {
        if (!l.fehler) std::fprintf(f, " \316b %s  keine zusätzliche Bewehrung !\n", Pfeil);
        return;
    }
    Write_Einschluss_Zeilen(f, b, z, "Dichtigkeits", 4, zus, false);
}

}  // namespace

void Write_Dichtigkeit_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    const NachweisparameterEinachsig& p = b->parameter;
    if (!p.dicht_status || p.dicht_regel_gesetzt != 1) return;
    Lauf l{};
    l.b = b;
    l.z = z;
    l.kreis = b->typ == BAUTEIL_KREIS;
    l.platte = Ist_Flaechentragwerk(b->typ);
    const int lagen = l.platte ? 4 : 2;

    Beginne_Nachweis(f, 2.5);
    std::fputs("#SHOWTABLE\n0 1 1\n", f);
    std::fputs(" \316bNachweis der Dichtigkeit\n", f);
    if (p.dicht_regel == 0) std::fputs("   DAfStb-Richtlinie: Wasserundurchlässige Bauwerke aus Beton\n", f);
    else std::fputs("   DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen\n", f);
    std::fputs("0 0 -1 -1\n", f);
    if (l.platte) {
        std::fputs(p.rechenmodus == 4 || p.dicht_status == 2 ? "   Nachweisschnittgrößen s.o.\n" : "   Schnittgrößen s.o.\n", f);
    } else if (p.dicht_status == 2) {
        const LastblockEinachsig& e = p.dicht_lasten;
        const bool da = e.stab && e.n_stab > 0;
        std::fprintf(f, "   Schnittgrößen: N\316\\D\316r = %.2f kN,  M\316\\D\316r = %.2f kNm\n", da ? e.stab[0].n : 0.0, da ? e.stab[0].m : 0.0);
    } else {
        std::fputs("   Schnittgrößen s.o.\n", f);
    }
    Write_Anfangsbewehrung_Einachsig(f, b, 3);
    // A check that failed, or was not run after a failed check before it,
    // says so instead of claiming that no reinforcement is needed.
    static const Statustexte texte = {" \316bFehler\316r - maximale Anzahl an Iterationen !\n", " \316bFehler\316r - Lasteingabe !\n",
                                      " \316bNachweis nicht geführt !\n", nullptr,
                                      " \316bFehler\316r - Bewehrung nicht ermittelbar !\n"};
    const int code = Status_Code(Dicht_As_Zus(b, 0));
    if (code < 0) {
        std::fputs("#END_OF_TEXT\n", f);
        Status_Schreiben(f, code, texte, z);
        return;
    }
    if (p.dicht_regel == 0) Regel_0(f, l, lagen);
    else Regel_1(f, l, lagen);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 4, 0.0);
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
    OLI_setYPositionCM_(f, 1, -0.5);
    std::fputs(Textblock, f);
    Zusatz(f, l);
    Summenzeile(f, l, z);
}

