// Section and material data of the uniaxial result document, the closing
// note on constructive minimum reinforcement, and the compact result tables
// of beams and columns for a results list.
#include "components/reports/bericht_abschnitte_einachsig.h"

#include "components/reports/bericht_formate.h"
#include "components/reports/bericht_werte_einachsig.h"
#include "frame/orvi.h"
#include "frame/texte.h"
#include "materials/materialtabelle.h"

namespace {

const char Textblock[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

bool Neu(const BauteilEinachsig* b) { return b->material.Normfamilie != Werkstoffnormfamilie::DIN1045_88; }

bool Modus_Bemessung(const BauteilEinachsig* b)
{
    return b->parameter.rechenmodus == 0 || b->parameter.rechenmodus == 4;
}

}  // namespace

void Write_Querschnittsdaten_Einachsig(FILE* f, const BauteilEinachsig* b, double A)
{
    if (!f || !b) return;
    const bool neu = Neu(b);
    const bool flaeche = Ist_Flaechentragwerk(b->typ);
    const NachweisparameterEinachsig& p = b->parameter;
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
    OLI_reserveSpaceCM_(f, 1.5);
    std::fputs(Textblock, f);
    std::fputs(" \316bQuerschnittsdaten\316r\n", f);
    const double Ac = b->flaeche * 100.0;
    const double hebel = b->hoehe - b->schwerpunkt_oben;
    const double W = hebel != 0.0 ? b->traegheitsmoment / hebel * 10.0 : 0.0;
    if (flaeche) {
        if (neu) {
            std::fprintf(f, "   Bruttobetonfläche: a\316\\c\316r = %.1f dm\316/2\316r/m,", Ac);
            std::fprintf(f, "  Flächenträgheitsmoment: i\316\\cs\316r = %.1f dm\316/4\316r/m\n", b->traegheitsmoment);
            if (p.min_wert > 0.001) std::fprintf(f, "   Widerstandsmoment: w\316\\cs\316r = %.1f dm\316/3\316r/m,", W);
        } else {
            std::fprintf(f, "   Bruttobetonfläche: a\316\\b\316r = %.2f dm\316/2\316r/m,", Ac);
            std::fprintf(f, "  Flächenträgheitsmoment: i\316\\bs\316r = %.1f dm\316/4\316r/m\n", b->traegheitsmoment);
        }
    } else if (neu) {
        std::fprintf(f, "   Bruttobetonfläche: A\316\\c\316r = %.1f dm\316/2\316r,", Ac);
        std::fprintf(f, "  Flächenträgheitsmoment: I\316\\cs\316r = %.1f dm\316/4\316r\n", b->traegheitsmoment);
        if (p.min_wert > 0.001 && b->typ != BAUTEIL_KREIS) {
            std::fprintf(f, "   Widerstandsmoment: W\316\\cs\316r = %.1f dm\316/3\316r,", W);
        }
    } else {
        std::fprintf(f, "   Bruttobetonfläche: A\316\\b\316r = %.1f dm\316/2\316r,", Ac);
        std::fprintf(f, "  Flächenträgheitsmoment: I\316\\bs\316r = %.1f dm\316/4\316r\n", b->traegheitsmoment);
    }
    std::fprintf(f, "   Schwerpunktsabstand vom oberen Rand: z\316\\s\316r = %.1f cm\n", b->schwerpunkt_oben);
    if (A > -0.001) {
        const bool bem = Modus_Bemessung(b);
        const char* t1 = bem ? "(erf " : "";
        const char* t2 = bem ? ")" : "";
        if (flaeche) {
            std::fprintf(f, "   Gesamtfläche der Längsbewehrung: %s%sa\316\\s\316r%s = %.2f cm\316/2\316r/m", "\262", t1, t2, A);
        } else {
            std::fprintf(f, "   Gesamtfläche der Längsbewehrung: %s%sA\316\\s\316r%s = %.1f cm\316/2\316r", "\262", t1, t2, A);
        }
        const double grad = b->flaeche > 0.0 ? A / b->flaeche * 0.01 : 0.0;
        std::fprintf(f, "  %s  %s\316\\s\316r = %.2f%%", "\210", neu ? "\313" : "\306", grad);
        if (bem) {
            std::fprintf(f, " %s %.2f%%\n", Get_Relation_Sign_Le(static_cast<float>(grad), static_cast<float>(Max_Bewehrungsgrad(b))),
                         Max_Bewehrungsgrad(b));
        } else {
            std::fputs("\n", f);
        }
    }
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.6);
    OLI_reserveSpaceCM_(f, 4.0);
    std::fputs(Textblock, f);
    std::fputs(" \316bMaterialdaten", f);
    if (Modus_Bemessung(b)) std::fputs(" für die Bemessung", f);
    std::fputs("\316r\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.6);
    OLI_setMarginsCM_(f, 1, 0.4, 0.0);
    const int schub = (p.rechenmodus == 0 && p.schub_status && b->typ != BAUTEIL_SCHEIBE) ? p.schub_stahl : -1;
    const int gesetz = (p.rechenmodus == 2 && b->material.Arbeitslinie_GZG != GZG_PARABEL_RECHTECK) ? 1 : 0;
    Print_Materialtabelle(f, &b->material, schub, b->typ == BAUTEIL_PLATTE ? 1 : 0, gesetz);
    OLI_setYPositionCM_(f, 4, 0.0);
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
}

void Write_Bemerkung_Mindestbewehrung(FILE* f, const BauteilEinachsig* b)
{
    if (!f || !b) return;
    const MaterialRecord& m = b->material;
    const bool din_fb = m.Normfamilie != Werkstoffnormfamilie::DIN1045_88 && !m.EC2 && !m.OENORM && m.DIN_Fb_102;
    if (!din_fb || b->parameter.rechenmodus != 0) return;
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
    OLI_reserveSpaceCM_(f, 1.5);
    std::fputs(Textblock, f);
    std::fputs(" \316bBemerkungen\316r\n", f);
    std::fputs("   Konstruktiv erforderliche Mindestbewehrung (z.B. nach 5.1(4)P) wird bei der Bemessung der statisch\n"
               "   erforderlichen Bewehrung \316bnicht\316r berücksichtigt !\n",
               f);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 4, 0.0);
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
}
