// The summary of the required shear, torsion, joint and flange reinforcement
// that ends the shear block of the uniaxial result document.
#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_symbole.h"
#include "components/reports/bericht_werte_einachsig.h"
#include "frame/orvi.h"

#include <cmath>

using namespace bericht;

void Write_Schubzusammenfassung_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    const NachweisparameterEinachsig& p = b->parameter;
    const bool flaechig = b->typ == BAUTEIL_PLATTE || b->typ == BAUTEIL_FALTWERK;
    std::fputs("#END_OF_TEXT\n", f);
    OLI_storeYPosition_(f, 7);
    OLI_setMarginsCM_(f, 1, 1.0, 0.0);
    OLI_reserveSpaceCM_(f, 1.5);
    std::fputs(Textblock, f);
    if (!z->schub_vorhanden && !z->torsion_vorhanden) {
        std::fprintf(f, " \316b %s  Keine Schubbelastung vorhanden !\n", Pfeil);
        return;
    }
    if (z->nicht_ermittelbar) {
        std::fprintf(f, " \316b %s  Maximale Schubbewehrung nicht ermittelbar !\n", Pfeil);
        z->stern = true;
        return;
    }
    const double S = z->interaktion_vorhanden ? Max_Asbue_Massg(b) : Max_Asbue(b, 0);
    char buchstabe = ' ';
    if (z->interaktion_vorhanden) buchstabe = flaechig ? (z->neu ? 'v' : 'q') : (z->neu ? 'V' : 'Q');
    std::fprintf(f, " \316b %s  Schubbewehrung:    erf a\316\\s,bü%c\316r\316b = %6.2f cm\316/2\316r\316b/m", Pfeil, buchstabe, S);
    if (flaechig) std::fputs("\316/2\316r", f);
    const bool grund = Grundbuegel(b) == S;
    const bool fuge_breit = z->fugen_zeilen && p.fugen_breite_art == 1;
    if (fuge_breit) {
        std::fprintf(f, "\316r  =  max(a\316\\s,bü%c\316r, a\316\\s,büj\316r)", flaechig ? 'v' : 'V');
        if (grund) std::fputs("\n     \316S(incl. Grundbew.)\316r", f);
    } else if (z->fugen_zeilen) {
        if (grund) std::fputs("\n     \316S(incl. Grundbew.)\316r", f);
        std::fprintf(f, "\n               Fuge:    \316berf a\316\\s,büj\316r\316b = %6.2f cm\316/2\316r\316b/m", Max_Asbue_J(b));
        if (flaechig) std::fputs("\316/2\316r", f);
    } else if (grund) {
        std::fputs("\n     \316S(incl. Grundbew.)\316r", f);
    }
    std::fputs("\n", f);
    const bool fuge_schmal = z->fugen_zeilen && p.fugen_breite_art != 1;
    if (z->interaktion_vorhanden) {
        std::fprintf(f, "            Torsion:    \316berf a\316\\s,büT\316r\316b = %6.2f cm\316/2\316r\316b/m  \316S(1-schnittig)\316b\n",
                     Max_Asbue_T(b));
        if (!fuge_schmal) {
            std::fprintf(f, " \316{\316L 0 7 48}       %s (2-schnittig) \316berf a\316\\s,bü\316r\316b  = %6.2f cm\316/2\316r\316b/m\n", Summe,
                         Max_Asbue(b, 0));
        }
        if (z->neu) {
            std::fputs(fuge_schmal ? "                    " : "            Torsion:", f);
            std::fprintf(f, "    \316berf A\316\\s,T\316r\316b   = %5.1f  cm\316/2\316r    \316S(gleichmäßig über den Umfang verteilen)\n",
                         Max_As_T(b, 0));
        }
    }
    const bool T = b->typ == BAUTEIL_PLATTENBALKEN;
    const bool I = b->typ == BAUTEIL_I_QUERSCHNITT;
    if (z->neu && p.flansch_av > 0.001 && std::fabs(p.flansch_delta_med) > 0.001) {
        if (T) {
            std::fprintf(f, "         Gurtplatte:    \316berf a\316\\slF\316r\316b   = %6.2f cm\316/2\316r\316b/m\316r  \316S(in der Gurtplatte oben und unten gleichmäßig anordnen)\n",
                         Max_Asbue(b, 1));
        } else if (I) {
            std::fprintf(f, "           Obergurt:    \316berf a\316\\slo\316r\316b   = %6.2f cm\316/2\316r\316b/m\316r  \316S(im Obergurt oben und unten gleichmäßig anordnen)\n",
                         Max_Asbue(b, 1));
            std::fprintf(f, "          Untergurt:    \316berf a\316\\slu\316r\316b   = %6.2f cm\316/2\316r\316b/m\316r  \316S(im Untergurt oben und unten gleichmäßig anordnen)\n",
                         Max_Asbue(b, 2));
        }
    } else if (!z->neu) {
        if (T) {
            std::fprintf(f, "         Gurtplatte:    \316berf a\316\\s,büF\316r\316b = %6.2f cm\316/2\316r\316b/m\n", Max_Asbue(b, 1));
        } else if (I) {
            std::fprintf(f, "           Obergurt:    \316berf a\316\\s,büo\316r\316b = %6.2f cm\316/2\316r\316b/m\n", Max_Asbue(b, 1));
            std::fprintf(f, "          Untergurt:    \316berf a\316\\s,büu\316r\316b = %6.2f cm\316/2\316r\316b/m\n", Max_Asbue(b, 2));
        }
    }
    if (!z->neu && z->torsion_vorhanden) {
        std::fputs("#END_OF_TEXT\n", f);
        OLI_restoreYPosition_(f, 7);
        OLI_setMarginsCM_(f, 1, 9.5, 0.0);
        std::fputs(Textblock, f);
        if (z->interaktion_vorhanden) std::fputs(" \n\n", f);
        std::fprintf(f, " \316b    Längsbewehrung:    erf A\316\\s,T\316r\316b  = %.1f cm\316/2\316r\n", Max_As_T(b, 0));
        if (T) std::fprintf(f, "         Gurtplatte:    \316berf A\316\\s,TF\316r\316b = %.1f cm\316/2\316r\n", Max_As_T(b, 1));
        if (I) {
            std::fprintf(f, "           Obergurt:    \316berf A\316\\s,To\316r\316b = %.1f cm\316/2\316r\n", Max_As_T(b, 1));
            std::fprintf(f, "          Untergurt:    \316berf A\316\\s,Tu\316r\316b = %.1f cm\316/2\316r\n", Max_As_T(b, 2));
        }
        if (z->erf_summe > -0.5) z->erf_summe += Max_As_T(b, 0) + Max_As_T(b, 1) + Max_As_T(b, 2);
    }
}
