#include "prestressed/model/sicherheitsbeiwerte_druck.h"

#include <cstring>
#include <initializer_list>

#include "frame/oli.h"
#include "kit/symbolliste.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/settings/einstellungsmasken.h"

namespace {

#define GAMMA "\300"
#define PSI "\270"
#define IDX(x) OLI_INDEX x OLI_REGULAR

constexpr int KOMBINATIONSZEILEN = 13;
constexpr int ZEILE_TEMPERATUR = 12;

int Typ(const BeiwerteTabelle& b) { return b.brueckenart >= 0 && b.brueckenart <= 2 ? b.brueckenart : 0; }

const char* Brueckentitel(int typ)
{
    static const char* const titel[3] = {"Straßenbrücke", "Geh- und Radwegbrücke", "Eisenbahnbrücke"};
    return titel[typ];
}

int Zaehle(const double* a, const double* b, int n)
{
    int k = 0;
    for (int i = 0; i < n; ++i) k += Differs_Beiwert(a[i], b[i]) ? 1 : 0;
    return k;
}

// A table head: title lines, then the layout line with the tab stops.
void Tabellenkopf(FILE* f, std::initializer_list<const char*> titel, std::initializer_list<double> stopps)
{
    std::fprintf(f, "#SHOWTABLE\n0 %d 0\n", int(titel.size()));
    for (const char* t : titel) std::fputs(t, f);
    std::fprintf(f, "0 0 -1 -1 %d\n", int(stopps.size()));
    const char* trenner = "";
    for (double s : stopps) {
        std::fprintf(f, "%s%.1f", trenner, s);
        trenner = " ";
    }
    std::fputs("\n", f);
}

// The separators between the row groups of a table.
void Gruppentrenner(FILE* f)
{
    Write_Tabellenmarke_R(f, 0, 1);
    Write_Tabellenmarke_L(f, 1.0);
    std::fputs("\n", f);
}

// " %7.3lf" or, for a value replaced by a footnote, the footnote sign.
void Wert(FILE* f, double w, const char* fussnote = nullptr)
{
    if (fussnote)
        std::fprintf(f, " %7s", fussnote);
    else
        std::fprintf(f, " %7.3lf", w);
}

// ---- material factors -----------------------------------------------------------

void Print_Material(FILE* f, const BeiwerteTabelle& b, int typ)
{
    char titel[80];
    std::snprintf(titel, sizeof titel, " " OLI_BOLD "%s" OLI_REGULAR "\n", Brueckentitel(typ));
    Tabellenkopf(f, {titel, " Materialsicherheitsbeiwerte\n"}, {17.5, 25.0});
    std::fputs(" Kombination gem.   Beton  Beton-/Spannstahl\n", f);
    std::fputs(" Tabelle 2.3        " GAMMA IDX("c") "       " GAMMA IDX("s") "\n", f);
    Gruppentrenner(f);
    static const char* const zeilen[4] = {"Grundkombination", "Außergewöhnlich ", "Ermüdung        ",
                                          "Erdbeben        "};
    for (int i = 0; i < 4; ++i) std::fprintf(f, " %s   %.3lf       %.3lf\n", zeilen[i], b.gamma_c[i], b.gamma_s[i]);
    std::fputs(OLI_END_OF_TEXT, f);
}

// ---- partial factors of the actions ---------------------------------------------

void Print_Einwirkungen(FILE* f, const BeiwerteTabelle& b, int typ)
{
    char titel[80];
    std::snprintf(titel, sizeof titel, " " OLI_BOLD "%s" OLI_REGULAR "\n", Brueckentitel(typ));
    Tabellenkopf(f, {titel, " Teilsicherheitsbeiwerte der Einwirkungen\n"}, {20.0, 29.0, 38.0});
    std::fputs(" Einwirkung gem.     Bezeichnung   Bemessungssituation\n", f);
    std::fputs(" Tabelle C.1                          S/V      A\n", f);
    const double (&g)[2][12] = b.gamma_f[typ];
    struct Zeile {
        const char* gruppe;
        const char* text;
        int l;
        bool sv, a;
    } const zeilen[] = {
        {" Dauernde Einw.", "ungünstig  " GAMMA IDX("G,sup") "  ", 0, true, true},
        {"", "günstig    " GAMMA IDX("G,inf") "  ", 1, true, true},
        {" Horizont. Erddruck", "ungünstig  " GAMMA IDX("G,sup") "  ", 2, true, false},
        {"", "günstig    " GAMMA IDX("G,inf") "  ", 3, true, false},
        {" Vorspannung", "           " GAMMA IDX("P") "      ", 4, true, true},
        {" Setzungen", "           " GAMMA IDX("Gset") "   ", 5, true, false},
        {" Verkehr ", "ungünstig  " GAMMA IDX("Q") "      ", 6, true, true},
        {"", "günstig           ", 7, true, true},
        {" Andere var. Einw.", "ungünstig  " GAMMA IDX("Q") "      ", 8, true, true},
        {"", "günstig           ", 9, true, true},
        {" Außergew. Einw.", "           " GAMMA IDX("A") "      ", 10, false, true},
    };
    for (const Zeile& z : zeilen) {
        if (z.gruppe[0]) Gruppentrenner(f);
        std::fprintf(f, " %-19s %s", z.gruppe, z.text);
        if (z.sv) Wert(f, g[0][z.l]);
        else std::fputs("        ", f);
        if (z.a) Wert(f, g[1][z.l]);
        std::fputs("\n", f);
    }
    std::fputs(OLI_END_OF_TEXT, f);

    Tabellenkopf(f, {" Streuung der Vorspannung 1)\n", " gem. 2.5.4.2 (4)\n"}, {25.0, 34.0});
    std::fputs("                        r" IDX("sup") "     r" IDX("inf") "\n", f);
    Gruppentrenner(f);
    std::fprintf(f, " sofort./ohne Verbund   %.3lf   %.3lf\n", b.r_sup[0], b.r_inf[0]);
    std::fprintf(f, " nachträgl.   Verbund   %.3lf   %.3lf\n", b.r_sup[1], b.r_inf[1]);
    std::fputs(OLI_END_OF_TEXT, f);
}

// ---- combination factors -------------------------------------------------------

struct Psizeile {
    const char* gruppe;  // a group heading before the row, or null
    const char* text;
    int l;
    int nur_psi0;        // only psi0 is printed
    const char* ersatz_psi0;
    const char* ersatz_psi1;
};

void Print_Psizeile(FILE* f, const BeiwerteTabelle& b, int typ, const Psizeile& z)
{
    if (z.gruppe) {
        Gruppentrenner(f);
        std::fprintf(f, "%s\n", z.gruppe);
    }
    std::fprintf(f, " %-19s", z.text);
    const double (&psi)[4][13] = b.psi[typ];
    Wert(f, psi[0][z.l], z.ersatz_psi0);
    if (!z.nur_psi0) {
        Wert(f, psi[1][z.l], z.ersatz_psi1);
        Wert(f, psi[2][z.l]);
        Wert(f, psi[3][z.l]);
    }
    std::fputs("\n", f);
}

void Print_Kombination(FILE* f, const BeiwerteTabelle& b, int typ)
{
    char titel[80];
    std::snprintf(titel, sizeof titel, " " OLI_BOLD "%s" OLI_REGULAR "\n", Brueckentitel(typ));
    Tabellenkopf(f, {titel, " Kombinationsbeiwerte\n"}, {20.0, 29.0, 38.0, 47.0});
    static const char* const tabelle[3] = {" Tabelle C.2 ", " Tabelle D.2 ", " Tabelle G.2 "};
    std::fprintf(f, "%-20s   " PSI IDX("0") "      " PSI IDX("1") "      " PSI IDX("2") "      " PSI "'" IDX("1") "\n",
                 tabelle[typ]);
    const char* wind = "F" IDX("wk");
    const char* temperatur = "T" IDX("k");
    if (typ == BRUECKE_STRASSE) {
        const Psizeile zeilen[] = {
            {" Verkehrslasten", "gr 1 / TS", 0, 0, nullptr, nullptr},
            {nullptr, "(LM 1) / UDL", 1, 0, nullptr, nullptr},
            {nullptr, "Einzelachse (LM 2)", 2, 0, nullptr, nullptr},
            {nullptr, "gr 2 (Horiz. Last)", 3, 0, nullptr, nullptr},
            {nullptr, "gr 3 (Fußg.  Last)", 4, 0, nullptr, nullptr},
            {" Horizontallasten", "Horizontallasten", 10, 0, nullptr, nullptr},
            {" Windeinwirkungen", wind, 11, 0, nullptr, nullptr},
            {" Temperatureinwirkung", temperatur, ZEILE_TEMPERATUR, 0, "5)", nullptr},
        };
        for (const Psizeile& z : zeilen) Print_Psizeile(f, b, typ, z);
    } else if (typ == BRUECKE_FUSS_RAD) {
        const Psizeile zeilen[] = {
            {" Verkehrslasten", "gr 1", 0, 0, nullptr, nullptr},
            {nullptr, "Q" IDX("fwk"), 1, 0, nullptr, nullptr},
            {nullptr, "gr 2", 2, 0, nullptr, nullptr},
            {" Windeinwirkungen", wind, 11, 0, nullptr, nullptr},
            {" Temperatureinwirkung", temperatur, ZEILE_TEMPERATUR, 0, "5)", nullptr},
        };
        for (const Psizeile& z : zeilen) Print_Psizeile(f, b, typ, z);
    } else {
        const Psizeile zeilen[] = {
            {" Einzelne Verkehrseinwirkungen", "LM 71", 0, 0, nullptr, "1)"},
            {nullptr, "SW/0", 1, 0, nullptr, nullptr},
            {nullptr, "SW/2", 2, 0, nullptr, nullptr},
            {nullptr, "Unbeladener Zug", 3, 1, nullptr, nullptr},
            {nullptr, "Seitenstoß", 4, 0, nullptr, nullptr},
            {nullptr, "Nicht ööff. Gehwege", 5, 0, nullptr, nullptr},
            {nullptr, "Lasten auf Hinterf.", 6, 0, nullptr, "1)"},
            {nullptr, "Aerodyn. Einwirk.", 7, 0, nullptr, nullptr},
            {" Lastgruppen", "gr 11 - gr 17, 1 Gl.", 8, 0, nullptr, nullptr},
            {nullptr, "gr 21 - gr 27, 2 Gl.", 9, 0, nullptr, nullptr},
            {nullptr, "gr 31, >3 Gleise", 10, 0, nullptr, nullptr},
            {" Windeinwirkungenn", wind, 11, 0, nullptr, nullptr},
            {" Temperatureinwirkung", temperatur, ZEILE_TEMPERATUR, 0, "5)", nullptr},
        };
        for (const Psizeile& z : zeilen) Print_Psizeile(f, b, typ, z);
    }
    std::fputs(OLI_END_OF_TEXT, f);

    if (typ == BRUECKE_EISENBAHN) {
        Tabellenkopf(f, {" 1) Beiwert " PSI IDX("1") " bei belasteten Gleisen\n"}, {20.0, 29.0, 38.0});
        std::fputs(" Belastete Gleise         1        2       >2\n", f);
        Gruppentrenner(f);
        std::fprintf(f, " %-19s", PSI IDX("1"));
        for (double w : b.psi1_gleise) Wert(f, w);
        std::fputs("\n" OLI_END_OF_TEXT, f);
    }
    Tabellenkopf(f, {" 5) Beiwert " PSI IDX("0") " der Temperatureinwirkung\n"}, {20.0, 34.0});
    std::fputs("                     Tragfähigkeit  Gebrauchsfähigkeit\n", f);
    Gruppentrenner(f);
    std::fprintf(f, " %-19s %7.3lf        %7.3lf\n", PSI IDX("0"), b.psi0_temperatur_gzt[typ], b.psi0_temperatur_gzg[typ]);
    std::fputs(OLI_END_OF_TEXT, f);
}

// ---- always printed -------------------------------------------------------------

void Print_Querschnittswerte(FILE* f, const BeiwerteTabelle& b)
{
    static const char* const werte[5] = {"Brutto      ", "Netto       ", "ideell A" IDX("p") "   ",
                                         "ideell A" IDX("s") "   ", "ideell A" IDX("p+s")};
    static const char* const lasten[12] = {
        "G" IDX("1") "                                   ",
        "G" IDX("2") "                                   ",
        "G" IDX("3") "                                   ",
        "Vorspannung mit sofortigem Verbund    ",
        "Vorspannung mit nachträglichem Verbund",
        "Vorspannung ohne Verbund              ",
        "Verkehr                               ",
        "Stützensenkung                        ",
        "Temperatur                            ",
        "Horizontaler Erddruck                 ",
        "Wind                                  ",
        "Außergewöhnliche Einwirkung           ",
    };
    Tabellenkopf(f, {" " OLI_BOLD "Querschnittswerte für Spannungsberechnungen nach Zustand I" OLI_REGULAR "\n"},
                 {25.0});
    for (int i = 0; i < 12; ++i) {
        const int w = b.zustand1_lastfallwahl[i];
        std::fprintf(f, " %s       %s\n", lasten[i], w >= 1 && w <= 5 ? werte[w - 1] : werte[4]);
    }
    std::fputs(OLI_END_OF_TEXT, f);

    Tabellenkopf(f, {" Querschnitt für Normalkraft und Moment\n"}, {20.0, 32.0});
    std::fputs("                           Normalkraft   Moment\n", f);
    Gruppentrenner(f);
    static const char* const querschnitt[2] = {" Vollquerschnitt         ", " Mitwirkender Querschnitt"};
    for (int i = 0; i < 2; ++i)
        std::fprintf(f, "%s       %s            %s\n", querschnitt[i], b.zustand1_normalkraft == i ? "o" : " ",
                     b.zustand1_moment == i ? "o" : " ");
    std::fputs(OLI_END_OF_TEXT, f);

    std::fputs(OLI_TEXTTABELLE, f);
    std::fputs(" " OLI_BOLD "Abminderungsfaktor für Tragfähigkeitsnachweise infolge: " OLI_REGULAR "\n", f);
    std::fprintf(f, " " OLI_BOLD "Setzung = %.3lf, Temperatur = %.3lf" OLI_REGULAR "\n", b.faktor_setzung,
                 b.faktor_temperatur);
    std::fputs(OLI_END_OF_TEXT, f);
}

void Print_Relaxation(FILE* f, const BeiwerteTabelle& b)
{
    static const char* const ansatz[3] = {"Fachbericht 102, 1. Auflage", "Zulassung Z-12.3-6(36) mit normaler Relaxation",
                                          "Zulassung Z-12.3-6(36) mit sehr niedriger Relaxation"};
    std::fputs(OLI_TEXTTABELLE, f);
    std::fputs(" " OLI_BOLD, f);
    if (b.relaxation == RELAXATION_KEINE)
        std::fputs("Ohne Berücksichtigung der Spannstahlrelaxation\n", f);
    else if (b.relaxation >= RELAXATION_FB102 && b.relaxation <= RELAXATION_SEHR_NIEDRIG)
        std::fprintf(f, "Berücksichtigung der Spannstahlrelaxation gemäß %s\n", ansatz[b.relaxation - RELAXATION_FB102]);
    else
        std::fputs("Fehlerhafte Einstellungsoption zur Berücksichtigung der Spannstahlrelaxation\n", f);
    std::fputs(OLI_END_OF_TEXT, f);
}

}  // namespace

bool Differs_Beiwert(double a, double b) { return Is_Abweichung(a, b); }

int Count_Abweichungen_Material(const BeiwerteTabelle& b, const BeiwerteTabelle& s)
{
    return Zaehle(b.gamma_c, s.gamma_c, 4) + Zaehle(b.gamma_s, s.gamma_s, 4);
}

int Count_Abweichungen_Einwirkungen(const BeiwerteTabelle& b, const BeiwerteTabelle& s)
{
    const int typ = Typ(b);
    return Zaehle(&b.gamma_f[typ][0][0], &s.gamma_f[typ][0][0], 2 * 12) + Zaehle(b.r_sup, s.r_sup, 2) +
           Zaehle(b.r_inf, s.r_inf, 2);
}

int Count_Abweichungen_Kombination(const BeiwerteTabelle& b, const BeiwerteTabelle& s)
{
    const int typ = Typ(b);
    return Zaehle(&b.psi[typ][0][0], &s.psi[typ][0][0], 4 * KOMBINATIONSZEILEN);
}

int Count_Abweichungen_Gleise(const BeiwerteTabelle& b, const BeiwerteTabelle& s)
{
    return Typ(b) == BRUECKE_EISENBAHN ? Zaehle(b.psi1_gleise, s.psi1_gleise, 3) : 0;
}

int Count_Abweichungen_Temperatur(const BeiwerteTabelle& b, const BeiwerteTabelle& s)
{
    const int typ = Typ(b);
    return (Differs_Beiwert(b.psi0_temperatur_gzt[typ], s.psi0_temperatur_gzt[typ]) ? 1 : 0) +
           (Differs_Beiwert(b.psi0_temperatur_gzg[typ], s.psi0_temperatur_gzg[typ]) ? 1 : 0);
}

void Print_Materialsicherheitsbeiwerte_Block(FILE* f, int modus, const BeiwerteTabelle& b,
                                             const BeiwerteTabelle& standard)
{
    if (!f) return;
    const int typ = Typ(b);
    if (modus == DRUCK_VOLLSTAENDIG) {
        if (Count_Abweichungen_Material(b, standard) > 0) Print_Material(f, b, typ);
        if (Count_Abweichungen_Einwirkungen(b, standard) > 0) Print_Einwirkungen(f, b, typ);
        if (Count_Abweichungen_Kombination(b, standard) + Count_Abweichungen_Gleise(b, standard) +
                Count_Abweichungen_Temperatur(b, standard) >
            0)
            Print_Kombination(f, b, typ);
    }
    Print_Querschnittswerte(f, b);
    if (modus == DRUCK_VOLLSTAENDIG) Print_Relaxation(f, b);
}

void Print_Materialsicherheitsbeiwerte(FILE* f, int modus)
{
    Print_Materialsicherheitsbeiwerte_Block(f, modus, BRIDGE_GLOBAL_BRIDGE_OPTIONS, Standardbild_Brueckeneinstellungen);
}
