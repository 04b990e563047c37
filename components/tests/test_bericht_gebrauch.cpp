// The serviceability sections of the uniaxial document: crack width,
// fatigue, stress limits and watertightness.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/bericht_abschnitte_einachsig.h"
#include "components/bericht_inhalt_einachsig.h"
#include "components/tests/beispiel_bauteil.h"
#include "components/tests/bericht_text_hilfe.h"
#include "design/bemessung_einachsig.h"
#include "design/lastzeilen_einachsig.h"

namespace {

std::string Inhalt(BauteilEinachsig* b)
{
    return Geschriebener_Text([&](FILE* f) { Write_Berichtsinhalt_Einachsig(f, b); });
}

void Eigene_Zeilen(LastblockEinachsig* l, std::initializer_list<beispiel::Zeile> z)
{
    Alloc_Lastzeilen_Einachsig(&l->stab, static_cast<int>(z.size()));
    int i = 0;
    for (const auto& r : z) {
        l->stab[i] = LastzeileStab{};
        l->stab[i].faktor = 1.0;
        l->stab[i].n = r.n;
        l->stab[i].m = r.m;
        l->stab[i].v = r.v;
        ++i;
    }
    l->n_stab = i;
}


// The example beam with its design run, every serviceability check on, and
// the section state the body would hand over (EC 2, total determined).
class Gebrauch : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ASSERT_EQ(Calc_Bemessung_Einachsig(t_.b, nullptr), 0);
        NachweisparameterEinachsig& p = t_.b->parameter;
        p.riss_status = p.ermued_status = p.spann_status = p.dicht_status = 1;
        p.dicht_regel_gesetzt = 1;
        p.riss_grenzdurchmesser_oben = 16;
        p.riss_grenzdurchmesser_unten = 25;
        p.ermued_stahl = p.ermued_beton = 1;
        p.spann_stahl = p.spann_beton = 1;
        p.spann_stahl_faktor = 0.8;
        p.spann_stahl_grenze = 400.0;
        p.spann_beton_faktor = 0.6;
        p.spann_beton_grenze = 18.0;
        BauteilErgebnisEinachsig& r = t_.b->ergebnis;
        r.As_max[0] = 11.9;
        r.As_max[1] = 2.0;
        for (int i = 0; i < 4; ++i) r.As_riss[i] = r.As_ermuedung[i] = r.As_spannung[i] = r.As_dicht[i] = 0.0;
        z_ = Zustand();
    }
    BerichtZustandEinachsig Zustand() const
    {
        BerichtZustandEinachsig z{};
        z.norm = 4;
        z.neu = true;
        z.lagen = 2;
        z.je_kombination = 1;
        z.erf_summe = 13.9;
        for (auto& l : z.labels) l = "";
        static const char* const uo[4] = {"B1u", "B1o", "B2u", "B2o"};
        for (int i = 0; i < 4; ++i) z.labels_unten_oben[i] = z.labels_fest[i] = uo[i];
        return z;
    }
    template <class F>
    std::string Schreibe(F writer)
    {
        return Geschriebener_Text([&](FILE* f) { writer(f, t_.b, &z_); });
    }
    BauteilEinachsig* B() { return t_.b; }
    BauteilErgebnisEinachsig& R() { return t_.b->ergebnis; }
    beispiel::Bauteil t_;
    BerichtZustandEinachsig z_{};
};

using Writer = void (*)(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*);

// Each status code a check leaves in its first additional area ends the
// section with its own message, flags the document and adds nothing to the
// total; the totals line is not written.
TEST_F(Gebrauch, StatusCodesOfEachCheck)
{
    struct Fall {
        const char* name;
        Writer w;
        double* feld;
        double code;
        const char* text;
    };
    const Fall faelle[] = {
        {"riss", Write_Rissbreite_Einachsig, R().As_riss, -2.0, " \316bFehler\316r - maximale Anzahl an Iterationen !\n"},
        {"riss", Write_Rissbreite_Einachsig, R().As_riss, -3.0, " \316bFehler\316r - Mindestbewehrung !\n"},
        {"riss", Write_Rissbreite_Einachsig, R().As_riss, -5.0, " \316bNachweis nicht geführt !\n"},
        {"riss", Write_Rissbreite_Einachsig, R().As_riss, -6.0, " \316bFehler\316r - Gültigkeitsbereich des Verfahrens verlassen !\n"},
        {"riss", Write_Rissbreite_Einachsig, R().As_riss, -1.0, " \316bFehler\316r - Bewehrung nicht ermittelbar !\n"},
        {"riss", Write_Rissbreite_Einachsig, R().As_riss, NAN, " \316bFehler\316r - Bewehrung nicht ermittelbar !\n"},
        {"ermued", Write_Ermuedung_Einachsig, R().As_ermuedung, -2.0, " \316bFehler\316r - maximale Anzahl an Iterationen !\n"},
        {"ermued", Write_Ermuedung_Einachsig, R().As_ermuedung, -3.0, " \316bFehler\316r - Lasteingabe !\n"},
        {"ermued", Write_Ermuedung_Einachsig, R().As_ermuedung, -5.0, " \316bNachweis nicht geführt !\n"},
        {"ermued", Write_Ermuedung_Einachsig, R().As_ermuedung, -6.0, " \316bFehler\316r - Bewehrung nicht ermittelbar !\n"},
        {"spann", Write_Spannungen_Einachsig, R().As_spannung, -2.0, " \316bFehler\316r - maximale Anzahl an Iterationen !\n"},
        {"spann", Write_Spannungen_Einachsig, R().As_spannung, -5.0, " \316bNachweis nicht geführt !\n"},
        {"spann", Write_Spannungen_Einachsig, R().As_spannung, -6.0, " \316bFehler\316r - Spannungen überschritten !\n"},
        {"spann", Write_Spannungen_Einachsig, R().As_spannung, -3.0, " \316bFehler\316r - Bewehrung nicht ermittelbar !\n"},
        {"dicht", Write_Dichtigkeit_Einachsig, R().As_dicht, -2.0, " \316bFehler\316r - maximale Anzahl an Iterationen !\n"},
        {"dicht", Write_Dichtigkeit_Einachsig, R().As_dicht, -5.0, " \316bNachweis nicht geführt !\n"},
        {"dicht", Write_Dichtigkeit_Einachsig, R().As_dicht, -1.0, " \316bFehler\316r - Bewehrung nicht ermittelbar !\n"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
        c.feld[0] = c.code;
        c.feld[1] = 4.0;  // a value of a layer beside a failure never counts
        z_ = Zustand();
        const std::string s = Schreibe(c.w);
        EXPECT_TRUE(Hat(s, c.text)) << s;
        EXPECT_TRUE(z_.stern);
        EXPECT_DOUBLE_EQ(z_.erf_summe, 13.9);
        EXPECT_FALSE(Hat(s, "einschl.")) << s;
        EXPECT_FALSE(Hat(s, "keine zusätzliche")) << s;
        c.feld[0] = c.feld[1] = 0.0;
    }
}

// The total grows by the positive additional areas of each check only; a
// total that is not determined stays -1.0 whatever the checks add.  The
// fatigue totals sum design, crack and fatigue areas per layer.
TEST_F(Gebrauch, TotalGrowsByPositiveAreasAndStaysUndetermined)
{
    B()->parameter.ermued_status = 2;
    R().As_riss[0] = 1.2;
    R().As_riss[1] = 0.3;
    R().As_ermuedung[0] = 0.5;
    R().As_spannung[1] = 0.25;
    R().As_dicht[0] = 0.75;
    const Writer alle[4] = {Write_Rissbreite_Einachsig, Write_Ermuedung_Einachsig, Write_Spannungen_Einachsig,
                            Write_Dichtigkeit_Einachsig};
    std::string s;
    for (Writer w : alle) s += Schreibe(w);
    // 13.9 + (1.2 + 0.3) + 0.5 + 0.25 + 0.75 = 16.9
    EXPECT_NEAR(z_.erf_summe, 16.9, 1e-9);
    EXPECT_TRUE(Hat(s, "einschl. Rissbewehrung:    erf A\316\\so\316r\316b = 2.3 cm\316/2\316r\316b   erf A\316\\su\316r\316b = 13.1 cm\316/2\316r")) << s;
    // fatigue: bottom 11.9 + 1.2 + 0.5 = 13.6, top 2.0 + 0.3
    EXPECT_TRUE(Hat(s, "einschl. Ermüdungsbewehrung:    erf A\316\\so\316r\316b = 2.3 cm\316/2\316r\316b   erf A\316\\su\316r\316b = 13.6 cm\316/2\316r")) << s;
    EXPECT_TRUE(Hat(s, "einschl. Spannungsbewehrung:    erf A\316\\so\316r\316b = 2.5 cm\316/2\316r\316b   erf A\316\\su\316r\316b = 13.6 cm\316/2\316r")) << s;
    EXPECT_TRUE(Hat(s, "einschl. Dichtigkeitsbewehrung:    erf A\316\\so\316r\316b = 2.5 cm\316/2\316r\316b   erf A\316\\su\316r\316b = 14.3 cm\316/2\316r")) << s;

    z_ = Zustand();
    z_.erf_summe = -1.0;
    for (Writer w : alle) Schreibe(w);
    EXPECT_DOUBLE_EQ(z_.erf_summe, -1.0);

    // a negative area of a second layer is no status and never reduces the total
    R().As_riss[1] = -0.3;
    z_ = Zustand();
    Schreibe(Write_Rissbreite_Einachsig);
    EXPECT_NEAR(z_.erf_summe, 13.9 + 1.2, 1e-9);
}

// The maximum note follows the totals line once the total exceeds the area
// the maximum ratio allows: 0.18 m² x 100 x 4 % = 72 cm².
TEST_F(Gebrauch, MaximumNoteOnTheTotalsLine)
{
    B()->parameter.max_grad = 4.0;
    R().As_riss[0] = 58.0;  // 13.9 + 58.0 = 71.9: below
    std::string s = Schreibe(Write_Rissbreite_Einachsig);
    EXPECT_FALSE(Hat(s, "(max \313\316\\0\316r !)")) << s;
    R().As_riss[0] = 58.2;  // 72.1: above
    z_ = Zustand();
    s = Schreibe(Write_Rissbreite_Einachsig);
    EXPECT_TRUE(Hat(s, "\316b (max \313\316\\0\316r !)\n") || Hat(s, " (max \313\316\\0\316r !)\n")) << s;
    R().As_riss[0] = 0.0;
    R().As_ermuedung[0] = 58.2;
    z_ = Zustand();
    B()->parameter.ermued_status = 2;
    s = Schreibe(Write_Ermuedung_Einachsig);
    EXPECT_TRUE(Hat(s, "cm\316/2\316r (max \313\316\\0\316r !)\n")) << s;
}

}  // namespace
