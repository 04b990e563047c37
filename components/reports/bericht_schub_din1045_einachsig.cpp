// Shear design of the uniaxial result document under DIN 1045 (7.88): the
// heading and options, the table "Bemessung für Querkraft" with the shear
// stresses per section part and shear range, its legend, and the check of
// the principal compressive stresses in state II.
#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_symbole.h"

#include "components/reports/bericht_formate.h"
#include "frame/orvi.h"
#include "frame/texte.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace bericht;

namespace {

// Collects what the printed rows contained so that the text after the table fits them. Balken or
// Platten fills it row by row through Zeilenflags and Druck_Zug, then Legende picks its lines from
// it, and zustand2 also decides whether Hauptdruckspannungen runs. It is therefore only meaningful
// once the table has been written.
struct Flags {
    bool zustand2 = false;
    bool ueberzogen = false;  // "überzogen" with a member kind above 0
    bool kreis = false;       // circle with the uncracked lever arm
    bool zug = false;         // a shown row in tension
};

// Selects the slab form of the output in three places: the heading in Kopf, the first legend line,
// and the choice between Platten and Balken. All three must agree, because Platten reads
// lasten.platte while Balken reads lasten.stab.
bool Flaechig(const BauteilEinachsig* b) { return b->typ == BAUTEIL_PLATTE || b->typ == BAUTEIL_FALTWERK; }

// Used for the design shear stress columns, so a negative stored value is printed as 0.00.
double Nicht_Negativ(double x) { return x < 0.0 ? 0.0 : x; }

void Optionen(FILE* f, const BauteilEinachsig* b)
{
    const NachweisparameterEinachsig& p = b->parameter;
    // A value outside 0 to 2 prints no member phrase, and the line simply goes on with the steel
    // grade.
    switch (p.schub_nachweistyp) {
    case 0: std::fputs("   Bemessung als Balken,", f); break;
    case 1: std::fputs("   Bemessung als Platte,", f); break;
    case 2: std::fputs("   Platte (gestaff.Feldbewehrung),", f); break;
    default: break;
    }
    std::fprintf(f, " Materialgüte%s", Get_Schubstahl_Name_Einachsig(p.schub_stahl));
    // With schub_z_art other than 0 this already ends the line and indents the next one. That is
    // why the break before the sentence on M and Q further down is added only when schub_z_art is
    // 0; otherwise there would be two breaks.
    std::fputs(p.schub_z_art == 0 ? "," : ", Annahme: Querschnitt im Zustand II\n  ", f);
    std::string zeile;
    if (p.schub_deckung == 1) zeile += " verminderte Schubdeckung";
    else if (p.schub_deckung == 2) zeile += " volle Schubdeckung im SB 2";
    else zeile += " volle Schubabdeckung";
    if (p.schub_fertigteil) zeile += ", Fertigteil mit Ortbetonergänz.";
    // The statement on whether the largest moment and shear force occur together is made only for
    // the two slab kinds, 1 and 2, and not for beams.
    if (p.schub_nachweistyp > 0) {
        if (p.schub_z_art == 0) zeile += "\n  ";
        zeile += p.schub_k_xq ? " |M\316\\max\316r| und |Q\316\\max\316r| treten zusammen auf"
                              : " |M\316\\max\316r| und |Q\316\\max\316r| treten \316_nicht\316r zusammen auf";
    }
    zeile += " ";
    // a line of four characters or fewer is left out; a longer one loses
    // the appended blank
    if (zeile.size() > 4) std::fwrite(zeile.data(), 1, zeile.size() - 1, f);
    std::fputs("\n", f);
}

// Writes the column layout, the heading line and the unit line for the member type. The last
// number of each "1 1 -1 -1 n" line is the count of positions on the line after it, for example 5
// for "3.5 25.5 33.4 33.6 64.", so both have to change together. The headings are spaced by hand
// to suit the field widths printed in Balken and Platten.
void Kopf(FILE* f, const BauteilEinachsig* b)
{
    std::fputs("#SHOWTABLE\n0 0 0\n", f);
    if (Flaechig(b)) {
        // The same test as kartesisch in Platten: only with coordinate system 0 do the rows carry
        // the two components q x and q y, so heading and rows must switch on the same condition.
        if (b->koordinatensystem == 0) {
            std::fputs("1 1 -1 -1 5\n3.5 25.5 33.4 33.6 64.\n", f);
            std::fprintf(f, "     %s\316\\Schub\316r    q\316\\x\316r      q\316\\y\316r      q\316\\1\316r     z    %s\316\\0\316r SB     %s    a\316\\s,büq\316r  Bemerkung\n",
                         Gamma, Tau, Tau);
            std::fputs("       -     kN/m    kN/m    kN/m    cm  MN/m\316/2\316r -   MN/m\316/2\316r  cm\316/2\316r/m\316/2\316r\n", f);
        } else {
            std::fputs("1 1 -1 -1 4\n3.5 17.4 17.6 48.\n", f);
            std::fprintf(f, "     %s\316\\Schub\316r    q\316\\1\316r     z    %s\316\\0\316r SB     %s    a\316\\s,bü\316r  Bemerkung\n", Gamma, Tau,
                         Tau);
            std::fputs("       -     kN/m    cm  MN/m\316/2\316r -   MN/m\316/2\316r  cm\316/2\316r/m\316/2\316r\n", f);
        }
        return;
    }
    // Units for one further section part. The T-beam heading appends them once and the I-section
    // heading twice, matching the one or two extra value groups that Balken prints.
    const char* einheit = "   MN/m\316/2\316r -   MN/m\316/2\316r cm\316/2\316r/m";
    if (b->typ == BAUTEIL_PLATTENBALKEN) {
        std::fputs("1 1 -1 -1 5\n2.5 16.4 16.6 47.5 72.\n", f);
        std::fprintf(f, "    %s\316\\Schub\316r    Q     z      %s\316\\0\316r   SB    %s   a\316\\s,büQ\316r   %s\316\\0F\316r SB\316\\F\316r    %s\316\\F\316r a\316\\s,büQF\316r  Bemerkung\n",
                     Gamma, Tau, Tau, Tau, Tau);
        std::fprintf(f, "      -       kN    cm    MN/m\316/2\316r -   MN/m\316/2\316r cm\316/2\316r/m%s\n", einheit);
    } else if (b->typ == BAUTEIL_I_QUERSCHNITT) {
        std::fputs("1 1 -1 -1 6\n2.5 16.4 16.6 47.5 71.5 96.\n", f);
        std::fprintf(f, "    %s\316\\Schub\316r    Q     z      %s\316\\0\316r   SB    %s  a\316\\s,büQ\316r    %s\316\\0o\316r SB\316\\o\316r    %s\316\\o\316r  a\316\\s,büo\316r   %s\316\\0u\316r SB\316\\u\316r    %s\316\\u\316r  a\316\\s,büu\316r  Bemerkung\n",
                     Gamma, Tau, Tau, Tau, Tau, Tau, Tau);
        std::fprintf(f, "      -       kN    cm    MN/m\316/2\316r -   MN/m\316/2\316r cm\316/2\316r/m%s%s\n", einheit, einheit);
    } else {
        std::fputs("1 1 -1 -1 4\n2.5 16.4 16.6 48.\n", f);
        std::fprintf(f, "    %s\316\\Schub\316r    Q     z      %s\316\\0\316r   SB    %s   a\316\\s,büQ\316r  Bemerkung\n", Gamma, Tau, Tau);
        std::fputs("      -       kN    cm    MN/m\316/2\316r -   MN/m\316/2\316r cm\316/2\316r/m\n", f);
    }
}

// Runs for each printed row, including those with a limit remark, whereas Druck_Zug is skipped for
// such rows. A row in tension thus sets zug in either case, but ueberzogen only if its remark was
// really printed.
void Zeilenflags(const BauteilEinachsig* b, const ErgebnisEinachsig& e, Flags* fl)
{
    // A sigma_c of -1 or less means there is no state II stress for this row. Hauptdruckspannungen
    // applies the same threshold when it picks its rows, so the two tests belong together.
    if (e.sigma_c > -1.0) fl->zustand2 = true;
    if (e.flags & 0x8000) fl->zug = true;
    if (b->typ == BAUTEIL_KREIS && (e.flags & EE_HEBELARM)) fl->kreis = true;
}

// The comment of a compressed or tensioned row.
void Druck_Zug(FILE* f, const BauteilEinachsig* b, const ErgebnisEinachsig& e, Flags* fl)
{
    // Compression is tested first, so a result with both bits set is reported as "überdrückt"
    // only.
    if (e.flags & 0x4000) {
        std::fputs("   überdrückt", f);
    } else if (e.flags & 0x8000) {
        std::fputs("   überzogen", f);
        if (b->parameter.schub_nachweistyp > 0) fl->ueberzogen = true;
    }
}

// Prints one row per beam load line, with load line i and result i belonging together. The web
// group comes first, then one more group for a T-beam or two for an I-section. Without results or
// load lines n is 0 and no row appears.
void Balken(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z, Flags* fl)
{
    const bool T = b->typ == BAUTEIL_PLATTENBALKEN;
    const bool I = b->typ == BAUTEIL_I_QUERSCHNITT;
    const int n = (b->ergebnisse && b->lasten.stab) ? b->lasten.n_stab : 0;
    int zaehler = 0;
    for (int i = 0; i < n; ++i) {
        const LastzeileStab& l = b->lasten.stab[i];
        const ErgebnisEinachsig& e = b->ergebnisse[i];
        // A load line without shear force is still shown if it needs stirrups: v = 0 with asbue[0]
        // = 0.5 is printed, v = 0 with asbue[0] = 0 is skipped.
        if (!(std::fabs(l.v) > 0.001 || e.asbue[0] > 0.001)) continue;
        const bool grenz = (e.flags & 0x1000) != 0;
        const unsigned f0 = grenz ? ZELLE_NICHT_GEFUNDEN : 0;
        // Bit 0x1000 marks the cells of all section parts, while a negative area below -0.1 marks
        // just the part it belongs to. With asbue[1] = -1 and the bit clear, the second group is
        // marked and the web value stays normal.
        const unsigned f1 = (grenz || e.asbue[1] < -0.1) ? ZELLE_NICHT_GEFUNDEN : 0;
        const unsigned f2 = (grenz || e.asbue[2] < -0.1) ? ZELLE_NICHT_GEFUNDEN : 0;
        std::fprintf(f, " \316b%-2d\316r%s%8.2f%6.1f%7.2f%3d%7.2f %s", ++zaehler, Format_Zahl_6_2_Strich(0, l.faktor_schub), l.v,
                     e.z, e.V_Rdct[0], e.bereich[0], Nicht_Negativ(e.tau[0]), Format_Ergebniswert_6_2(e.asbue[0], f0, 0));
        // f1 and f2 are merged in only inside the branches that print their groups, so a negative
        // value for a part the section does not have cannot trigger the limit remark.
        bool markiert = f0 != 0;
        if (T || I) {
            std::fprintf(f, "%7.2f%3d%7.2f %s", e.V_Rdct[1], e.bereich[1], Nicht_Negativ(e.tau[1]),
                         Format_Ergebniswert_6_2(e.asbue[1], f1, 1));
            markiert = markiert || f1;
        }
        if (I) {
            std::fprintf(f, "%7.2f%3d%7.2f %s", e.V_Rdct[2], e.bereich[2], Nicht_Negativ(e.tau[2]),
                         Format_Ergebniswert_6_2(e.asbue[2], f2, 2));
            markiert = markiert || f2;
        }
        if (markiert) {
            std::fputs("  * Grenzsp. überschr.", f);
            // nicht_ermittelbar is only ever set in these functions, not cleared, so a single
            // failing row is enough to mark the whole state.
            z->nicht_ermittelbar = true;
        } else {
            Druck_Zug(f, b, e, fl);
        }
        std::fputs("\n", f);
        Zeilenflags(b, e, fl);
    }
}

// Prints one row per slab load line, or two when schub_richtung is set. Each load line owns a
// block of je_kombination consecutive results, and the directions take their records from within
// that block.
void Platten(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z, Flags* fl)
{
    // The lower bound of 1 keeps the block size usable when je_kombination is 0; otherwise every
    // load line would map to result 0.
    const int g = std::max(1, z->je_kombination);
    const int n_rec = b->ergebnisse ? b->lasten.n_stab : 0;
    const int richtungen = b->parameter.schub_richtung ? 2 : 1;
    const bool kartesisch = b->koordinatensystem == 0;
    const int n_platte = b->lasten.platte ? b->lasten.n_platte : 0;
    for (int k = 0; k < n_platte && k * g < n_rec; ++k) {
        const LastzeilePlatte& r = b->lasten.platte[k];
        // Unlike in Balken, the forces alone decide here: a line with both components below 0.001
        // is skipped whatever reinforcement its results hold.
        if (std::fabs(r.v_x) < 0.001 && std::fabs(r.v_y) < 0.001) continue;
        for (int j = 0; j < richtungen; ++j) {
            // The second direction starts halfway through the block. With g = 4 and two
            // directions, load line k = 1 uses results 4 and 6; with g = 1 the integer division
            // gives 0 and both directions read the same record.
            const int idx = k * g + j * g / richtungen;
            if (idx >= n_rec) break;
            const ErgebnisEinachsig& e = b->ergebnisse[idx];
            if (j == 0) {
                if (kartesisch) {
                    std::fprintf(f, " \316b%-3d\316r%s%s%s", k + 1, Format_Zahl_6_2_Strich(0, r.faktor_schub), Format_Zahl_7_2(r.v_x),
                                 Format_Zahl_7_2(r.v_y));
                } else {
                    std::fprintf(f, " \316b%-3d\316r%s", k + 1, Format_Zahl_6_2_Strich(0, r.faktor_schub));
                }
            } else {
                // The second direction belongs to the same load line, so number, safety factor and
                // force components are left blank. The principal shear force is printed again.
                std::fprintf(f, kartesisch ? " %25s" : " %9s", "");
            }
            std::fputs(Format_Zahl_7_2(r.abgeleitet[PZ_V0]), f);
            const unsigned fl0 = (e.flags & 0x1000) ? ZELLE_NICHT_GEFUNDEN : 0;
            std::fprintf(f, "%6.1f%6.2f%2d%8.2f %s", e.z, e.V_Rdct[0], e.bereich[0], Nicht_Negativ(e.tau[0]),
                         Format_Ergebniswert_6_2(e.asbue[0], fl0, 0));
            // The reference to the bending design takes precedence over the limit remark if both
            // bits are set. It does not mark the reinforcement cell, which depends on bit 0x1000
            // alone.
            if (e.flags & 0x40) {
                std::fputs("  * s.Biegebemessung", f);
                z->nicht_ermittelbar = true;
            } else if (e.flags & 0x1000) {
                std::fputs("  * Grenzsp. überschr.", f);
                z->nicht_ermittelbar = true;
            } else {
                Druck_Zug(f, b, e, fl);
            }
            std::fputs("\n", f);
            Zeilenflags(b, e, fl);
        }
    }
}

void Legende(FILE* f, const BauteilEinachsig* b, const Flags& fl)
{
    // With explanations switched off an empty table frame is still written, and the collected
    // flags have no effect on the legend.
    if (!b->parameter.erlaeuterungen) {
        std::fputs("#SHOWTABLE\n0 0 0\n", f);
        std::fputs("0 0 -1 -1\n", f);
        return;
    }
    const int n = (fl.zustand2 ? 2 : 1) + (fl.ueberzogen ? 1 : 0) + (fl.kreis ? 1 : 0);
    std::fprintf(f, "#SHOWTABLE\n0 0 %d\n", n);
    if (Flaechig(b)) {
        std::fprintf(f, "  %s\316\\0\316r = q\316\\1\316r / z: Grundwert der Schubspannung,  z: innerer Hebelarm,  SB: Schubbereich,  %s: Bemessungswert der Schubspannung\n",
                     Tau, Tau);
    } else {
        std::fprintf(f, "  %s\316\\0\316r = Q / (b\316\\0\316r z): Grundwert der Schubspannung,  z: innerer Hebelarm,  SB: Schubbereich,  %s: Bemessungswert der Schubspannung\n",
                     Tau, Tau);
    }
    if (fl.ueberzogen) {
        std::fprintf(f, "  Überzogener Querschnitt im Schubbereich 1: %s\316\\0\316r = %s\316/I\316r\316\\1\316r (Hauptzugspannung im Zustand I)\n", Tau,
                     Sigma);
    }
    if (fl.zustand2) {
        char gilt[64];
        // The strain named in the condition follows the chosen method of the compressive stress
        // check: the steel strain for method 1, the concrete strain otherwise.
        if (b->parameter.schub_hauptdruck == 1) std::snprintf(gilt, sizeof gilt, "es gilt: %s\316\\s2u\316r %s 0", Eps, Le);
        else std::snprintf(gilt, sizeof gilt, "es gilt: %s\316\\b2u\316r %s 0", Eps, Le);
        std::fprintf(f, "  Überdrückter Querschnitt (%s): %s = %s\316/I\316r\316\\1\316r %s 0.4 %s\316\\0\316r (%s\316/I\316r\316\\1\316r Hauptzugspannung im Zustand I)\n",
                     gilt, Tau, Sigma, Ge, Tau, Sigma);
    }
    if (fl.kreis) {
        std::fputs("  Annahme bei überdrücktem Querschnitt (Zustand I): Innerer Hebelarm z = I/S (S statisches Moment um die Schwerachse)\n", f);
    }
    if (fl.zug && b->typ == BAUTEIL_KREIS) std::fputs("  Annahme bei überzogenem Querschnitt: Innerer Hebelarm z = r\316\\a\316r\n", f);
    std::fputs("0 0 -1 -1\n", f);
}

// Prints one line per result that has a state II stress, comparing sigma_c with the limit in
// V_Rdmax. Both values are taken ready from the results; the method only selects the source
// quoted, the extra terms shown and the name given to the limit.
void Hauptdruckspannungen(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    const int verfahren = b->parameter.schub_hauptdruck;
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setMarginsCM_(f, 1, 0.0, 0.0);
    OLI_setYPositionCM_(f, 1, -0.5);
    OLI_reserveSpaceCM_(f, 1.0);
    std::fputs("#SHOWTABLE\n0 1 1\n", f);
    std::fputs("   Nachweis der schiefen Hauptdruckspannungen im Zustand II\316r\n", f);
    if (verfahren == 1) {
        std::fprintf(f, "    nach Beton-Kalender 1989 und Heft 320, DAfStb, 12.3.2:  %s Druckstrebenwinkel\n", Strebe);
    } else {
        std::fprintf(f, "    nach Heft 400, DAfStb:  %s\316/I\316r\316\\2\316r Hauptdruckspannung im Zustand I\n", Sigma);
    }
    std::fputs("0 0 -1 -1\n", f);
    const int n = (b->ergebnisse && b->lasten.stab) ? b->lasten.n_stab : 0;
    // For folded plates only every je_kombination / 2-th result is visited, so a block of 4 gives
    // results 0, 2, 4 and so on. The lower bound matters because 1 / 2 is 0 in integers, and a
    // step of 0 would never end the loop.
    const int schritt = b->typ == BAUTEIL_FALTWERK ? std::max(1, z->je_kombination / 2) : 1;
    for (int i = 0; i < n; i += schritt) {
        const ErgebnisEinachsig& e = b->ergebnisse[i];
        if (!(e.sigma_c > -1.0)) continue;
        std::fprintf(f, "   \316bLF %-2d:\316r   %s\316/II\316r\316\\2\316r = ", i + 1, Sigma);
        if (verfahren == 0) std::fprintf(f, "|%s\316/I\316r\316\\1\316r|+|%s\316/I\316r\316\\2\316r| %s 2.9%s\316\\0\316r: ", Sigma, Sigma, Le, Tau);
        std::fprintf(f, "%.2f MN/m\316/2\316r ", e.sigma_c);
        if (verfahren == 1) {
            std::fprintf(f, "(%s = %.1f\370) ", Strebe, e.theta);
            std::fprintf(f, "%s %.2f MN/m\316/2\316r = 0.25%s\316\\WN\316r", Get_Relation_Sign_Le(e.sigma_c, e.V_Rdmax), e.V_Rdmax, Beta);
        } else {
            std::fprintf(f, "%s %.2f MN/m\316/2\316r = 2%s\316\\03\316r", Get_Relation_Sign_Le(e.sigma_c, e.V_Rdmax), e.V_Rdmax, Tau);
        }
        // Equality counts as fulfilled. The comparison uses the unrounded values, so 5.004 against
        // 5.001 fails although both are printed as 5.00.
        if (e.sigma_c > e.V_Rdmax) {
            std::fprintf(f, "    %s  Nachweis \316bnicht\316r erfüllt !\n", Pfeil);
            z->nicht_ermittelbar = true;
        } else {
            std::fprintf(f, "    %s  Nachweis erfüllt !\n", Pfeil);
        }
    }
}

}  // namespace

// Writes the whole shear section in a fixed order: heading and options, table heading, rows,
// legend, stress check. The rows must come before the legend because they fill the flags it
// depends on.
void Write_Schubbemessung_DIN1045_Einachsig(FILE* f, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    const NachweisparameterEinachsig& p = b->parameter;
    Form_Schubflags_Einachsig(b, z);
    Open_Abschnitt_Einachsig(f, 3.0, false);
    std::fputs(p.schub_fertigteil ? " \316bSchub- und Verbundbemessung \316r(DIN 1045, 17.5 + 19.4)\n"
                                  : " \316bSchubbemessung \316r(DIN 1045, 17.5)\n",
               f);
    Optionen(f, b);
    if (b->typ == BAUTEIL_PLATTENBALKEN || b->typ == BAUTEIL_I_QUERSCHNITT) {
        std::fprintf(f, "   Im Zuggurt sind %d%% der Längsbewehrung in die Flansche ausgelagert.\n",
                     static_cast<int>(p.schub_flanschanteil * 200.0 + 0.5));
    }
    // Without shear the section ends after the heading, the options and the flange note, so no
    // empty table is produced.
    if (!z->schub_vorhanden) return;
    Open_Abschnitt_Einachsig(f, 3.0);
    std::fputs("   \316bBemessung für Querkraft\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.5);
    OLI_setMarginsCM_(f, 1, 0.4, 0.0);
    Kopf(f, b);
    Flags fl;
    if (Flaechig(b)) Platten(f, b, z, &fl);
    else Balken(f, b, z, &fl);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setMarginsCM_(f, 1, 0.3, 0.0);
    OLI_setYPositionCM_(f, 1, -0.5);
    Legende(f, b, fl);
    // Depends only on the printed rows, so the check appears even when the explanations are
    // switched off.
    if (fl.zustand2) Hauptdruckspannungen(f, b, z);
}
