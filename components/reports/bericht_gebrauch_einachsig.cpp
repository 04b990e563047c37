// The pieces the serviceability sections of the uniaxial result document
// share: the starting-reinforcement line and the totals line of a check.
#include "components/reports/bericht_gebrauch_einachsig.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"

#include <cstring>
#include <string>

using namespace bericht;

void Write_Anfangsbewehrung_Einachsig(FILE* f, const BauteilEinachsig* b, int stufe)
{
    if (b->typ == BAUTEIL_KREIS) {
        std::fprintf(f, "   Bewehrung (Anfangszustand): A\316\\sa\316r = %.1lf cm\316/2\316r", Lage_Nach(b, L_UNTEN, stufe));
        std::fputs("\n", f);
    } else if (Ist_Flaechentragwerk(b->typ)) {
        std::fprintf(f, "   Bewehrung: a\316\\sB1o\316r = %.2f cm\316/2\316r/m  a\316\\sB2o\316r = %.2f cm\316/2\316r/m", Lage_Nach(b, L_OBEN, stufe),
                     Lage_Nach(b, L_OBEN_2, stufe));
        std::fprintf(f, "  a\316\\sB1u\316r = %.2f cm\316/2\316r/m  a\316\\sB2u\316r = %.2f cm\316/2\316r/m\n", Lage_Nach(b, L_UNTEN, stufe),
                     Lage_Nach(b, L_UNTEN_2, stufe));
    } else {
        std::fprintf(f, "   Bewehrung (Anfangszustand): A\316\\so\316r = %.1lf cm\316/2\316r  A\316\\su\316r = %.1lf cm\316/2\316r\n",
                     Lage_Nach(b, L_OBEN, stufe), Lage_Nach(b, L_UNTEN, stufe));
    }
}

bool Write_Nicht_Gefuehrt(FILE* f, const BauteilEinachsig* b, NichtGefuehrt grund)
{
    const NachweisparameterEinachsig& p = b->parameter;
    const bool neu = b->material.Normfamilie != Werkstoffnormfamilie::DIN1045_88;
    const char* was = nullptr;
    switch (grund) {
    case NichtGefuehrt::NEIN: return false;
    case NichtGefuehrt::GRENZDURCHMESSER:
        was = "kein Grenzdurchmesser d\316\\s\316r angegeben (Parameter für den Rissnachweis)";
        break;
    case NichtGefuehrt::RISSBREITE:
        was = "keine zulässige Rissbreite angegeben (Parameter für den Rissnachweis)";
        break;
    case NichtGefuehrt::UMWELTBEDINGUNG:
        was = "Umweltbedingung nicht bestätigt (Parameter für den Rissnachweis)";
        break;
    case NichtGefuehrt::DEHNUNG: was = "keine zulässige Stahldehnung angegeben (Parameter für den Rissnachweis)"; break;
    case NichtGefuehrt::LASTFAELLE: was = "mindestens 2 Lastfälle erforderlich"; break;
    case NichtGefuehrt::SCHWINGBREITE:
        was = !neu ? "keine zulässige Schwingbreite angegeben (Parameter für den Schwingnachweis)"
              : p.ermued_verfahren ? "keine zulässige Schwingbreite \243\314\316\\s\316r der Bewehrung angegeben (Parameter für den Ermüdungsnachweis)"
                                   : "keine zulässige Schwingbreite \243\314\316\\Rsk\316r der Bewehrung angegeben (Parameter für den Ermüdungsnachweis)";
        break;
    case NichtGefuehrt::SCHWINGBREITE_QUERKRAFT:
        was = p.ermued_verfahren ? "keine zulässige Schwingbreite \243\314\316\\sV\316r der Querkraftbewehrung angegeben (Parameter für den Ermüdungsnachweis: Nachweis für Querkraft)"
                                 : "keine zulässige Schwingbreite \243\314\316\\RskV\316r der Querkraftbewehrung angegeben (Parameter für den Ermüdungsnachweis: Nachweis für Querkraft)";
        break;
    }
    std::fprintf(f, "   \316bNachweis nicht geführt\316r: %s !\n#END_OF_TEXT\n", was);
    return true;
}

void Write_Einschluss_Zeilen(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z, const char* art, int stufe,
                             const double* zusatz, bool ring)
{
    const bool riss = stufe == 1;
    const bool platte = Ist_Flaechentragwerk(b->typ);
    char kopf[96];
    std::snprintf(kopf, sizeof kopf, " %s  einschl. %sbewehrung:    ", Pfeil, art);
    const std::string einzug(std::strlen(kopf), ' ');
    const char* ende = riss ? "\316b " : "";
    if (b->typ == BAUTEIL_KREIS) {
        std::fprintf(f, " \316b%serf A\316\\sa\316r\316b = %.1f cm\316/2\316r%s", kopf, Lage_Nach(b, L_UNTEN, stufe), ende);
        if (ring) std::fprintf(f, "    \316berf A\316\\si\316r\316b = %.1f cm\316/2\316r", Lage_Nach(b, L_OBEN, stufe));
    } else if (platte) {
        const char* zwischen = riss ? "  " : "   ";
        std::fprintf(f, " \316b%serf a\316\\sB1o\316r\316b = %s cm\316/2\316r\316b/m%serf a\316\\sB2o\316r\316b = %s cm\316/2\316r\316b/m\n", kopf,
                     Format_Ergebniswert_6_2(Lage_Nach(b, L_OBEN, stufe), 0, 0), zwischen,
                     Format_Ergebniswert_6_2(Lage_Nach(b, L_OBEN_2, stufe), 0, 1));
        std::fprintf(f, " \316b%serf a\316\\sB1u\316r\316b = %s cm\316/2\316r\316b/m%serf a\316\\sB2u\316r\316b = %s cm\316/2\316r\316b/m%s", einzug.c_str(),
                     Format_Ergebniswert_6_2(Lage_Nach(b, L_UNTEN, stufe), 0, 0), zwischen,
                     Format_Ergebniswert_6_2(Lage_Nach(b, L_UNTEN_2, stufe), 0, 1), riss ? " " : (stufe == 2 ? "\316r" : ""));
    } else {
        std::fprintf(f, " \316b%serf A\316\\so\316r\316b = %.1f cm\316/2\316r\316b   erf A\316\\su\316r\316b = %.1f cm\316/2\316r%s", kopf,
                     Lage_Nach(b, L_OBEN, stufe), Lage_Nach(b, L_UNTEN, stufe), ende);
    }
    Summe_Erhoehen(z, zusatz, platte ? 4 : 2);
    if (Ueber_Maximum(b, z)) std::fprintf(f, riss ? "(max %s\316\\0\316r !)\n" : " (max %s\316\\0\316r !)\n", Rho);
    else std::fputs("\n", f);
}

void Write_Zusatzzeilen(FILE* f, bool platte, const double* a, const int* lf, bool lf_zeigen, const char* index,
                        const char* einzug)
{
    auto zelle = [&](int i, int slot) { return Format_Lastfall_Nummer(lf_zeigen ? lf[i] + 1 : -1, slot); };
    if (!platte) {
        if (!(a[L_OBEN] > 0.001 || a[L_UNTEN] > 0.001)) return;
        std::fprintf(f, "%s%s", einzug, Pfeil);
        if (a[L_OBEN] > 0.001) {
            std::fprintf(f, "  %sA\316\\s%so\316r = %.1f cm\316/2\316r  %s\n", Delta, index, a[L_OBEN], zelle(L_OBEN, 0));
            if (a[L_UNTEN] > 0.001) std::fputs("    ", f);
        }
        if (a[L_UNTEN] > 0.001)
            std::fprintf(f, "  %sA\316\\s%su\316r = %.1f cm\316/2\316r  %s\n", Delta, index, a[L_UNTEN], zelle(L_UNTEN, 1));
        return;
    }
    bool eine = false;
    for (int i = 0; i < 4; ++i) eine = eine || a[i] > 0.001;
    if (!eine) return;
    std::fprintf(f, "    %s  ", Pfeil);
    bool zeile = false;
    for (int k = 0; k < 4; ++k) {
        const int i = PLATTE_OBEN_ZUERST[k];
        if (k == 2 && zeile && (a[L_UNTEN] > 0.001 || a[L_UNTEN_2] > 0.001)) {
            std::fputs("\n       ", f);
            zeile = false;
        }
        if (!(a[i] > 0.001)) continue;
        if (zeile) std::fputs("  ", f);
        std::fprintf(f, "%sa\316\\s%s%s\316r = %.2f cm\316/2\316r/m   %s", Delta, index, Plattenname(i), a[i], zelle(i, k & 1));
        zeile = true;
    }
    std::fputs("\n", f);
}
