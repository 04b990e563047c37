// The result table of a check from the records of the driver's check blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bruecke_hilfen.h"
#include "dokument_hilfen.h"
#include "prestressed/results/ergebnisrahmen.h"
#include "prestressed/documents/nachweisausgabe.h"

using bruecke_test::Text_von;
using dokument_test::Hat;

namespace {

template <typename T>
T* Feld(int n)
{
    return static_cast<T*>(std::calloc(static_cast<size_t>(n), sizeof(T)));
}

}  // namespace

TEST(Nachweisausgabe, TablesOfTheBlocksByCheckNumber)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    Nachweisbloecke b;
    // Stress limits of check 361: the record's values reach the table.
    Spannungsgrenzendaten& s = b.spannungsgrenzen;
    s.anzahl = 1, s.grenze_beton = 21.0, s.grenze_stahl = 400.0, s.stahl_max = 250.0, s.ecke_min = -12.5;
    s.eintraege = Feld<Spannungsgrenzeneintrag>(1);
    std::snprintf(s.eintraege[0].bezeichnung, sizeof s.eintraege[0].bezeichnung, " max M");
    for (int c = 0; c < 4; ++c) s.eintraege[0].ecke[c] = -12.5 + c;
    s.eintraege[0].stahl_min = -30.0, s.eintraege[0].stahl_max = 250.0, s.eintraege[0].ecke_min = -12.5;
    s.eintraege[0].quote = 0.6, s.eintraege[0].lage_stahl_min = 0, s.eintraege[0].lage_stahl_max = 2;
    std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 361, AUSGABE_ALLE, b, *k)); });
    EXPECT_TRUE(Hat(t, " max M  -12.50  -11.50  -10.50   -9.50  -12.50 \362 -21.0   -30.00 \362 -400   1   250.00 \363 400   3\n")) << t;
    EXPECT_TRUE(Hat(t, "Betonstahlspannungen erfüllt"));
    // Decompression, normal mode.
    Dekompressionsdaten& d = b.dekompression;
    d.anzahl = 1, d.massgebend = 0, d.eintraege = Feld<Dekompressionseintrag>(1);
    d.eintraege[0].massgebend_spannung = -0.4;
    t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 372, AUSGABE_ALLE, b, *k)); });
    EXPECT_TRUE(Hat(t, "Nachweis der Dekompression erfüllt"));
    // Minimum reinforcement without entries: the error block; no crack-width
    // table without its entries.
    t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 353, AUSGABE_ALLE, b, *k)); });
    EXPECT_EQ(t, Text_von([](FILE* f) { Print_Nachweis_Fehlertabelle(f); }));
    // The state of check 350 from the context; other numbers are not printed.
    EXPECT_TRUE(Hat(Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 350, AUSGABE_ALLE, b, *k)); }), "Fehler"));
    EXPECT_EQ(Text_von([&](FILE* f) { EXPECT_FALSE(Print_Nachweisergebnis(f, 399, AUSGABE_ALLE, b, *k)); }), "");
    // Check 311 from its own record: the head of the DIN 4227 crack check.
    b.riss311.anzahl = 1, b.riss311.teile = 1, b.riss311.massgebend = 0, b.riss311.fct_eff = 2.7, b.riss311.wert = 0.5;
    b.riss311.eintraege = Feld<Mindestbewehrungseintrag>(1);
    b.riss311.eintraege[0].teil[0].name = "oben    ";
    b.riss311.eintraege[0].teil[0].sigma_slt = -2.0;
    t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 311, AUSGABE_ALLE, b, *k)); });
    EXPECT_TRUE(Hat(t, " Rissnachweis\n \273\316\\bz\316r = 2.70 MN/m")) << t;
    EXPECT_TRUE(Hat(t, "Mindestbewehrung    ausreichend"));
}

TEST(Nachweisausgabe, RobustnessFromItsBlock)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    Nachweisbloecke b;
    Robustheitsrechnung& r = b.robustheit;
    r.anzahl = 1, r.massgebend = 0, r.quote = 1.4;
    r.eintraege = Feld<Robustheitswerte>(1);
    Robustheitswerte& w = r.eintraege[0];
    std::snprintf(w.bezeichnung, sizeof w.bezeichnung, " max M");
    for (int c = 0; c < 4; ++c) w.z[c] = 50.0, w.ecke[c] = -1.0 + c, w.rand[c] = 2.0, w.M_r[c] = 0.9, w.As_erf[c] = 6.0, w.As[c] = 3.5;
    w.fctk005 = 1.9, w.rand_massgebend = 2;
    Nachweisausgabe_Angaben a;
    a.robustheit_raender = 0;
    std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 341, AUSGABE_ALLE, b, *k, a)); });
    EXPECT_TRUE(Hat(t, " max M  oben     -1.00   0.00   2.00 >  0.0    50.0   1.90     0.900 \316u    6.00 >    3.50\316r\n")) << t;
    EXPECT_FALSE(Hat(t, "rechts "));
    EXPECT_TRUE(Hat(t, " = 3.50 cm\316/2\316r\316b < erf\316r\316b A\316\\s\316r\316b = 6.00 cm")) << "the governing edge 2";
    a.robustheit_raender = 2;
    t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 341, AUSGABE_ALLE, b, *k, a)); });
    EXPECT_TRUE(Hat(t, "rechts "));
}

TEST(Nachweisausgabe, FatigueFromItsBlock)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    Nachweisbloecke b;
    Ermuedungsdaten& d = b.ermuedung;
    d.anzahl = 1, d.punktart = 1, d.ecke_massgebend = 1, d.fcd_fat = 18.0, d.nu = 0.75, d.beta_cc = 0.98, d.t0 = 28;
    d.lambda_s = 1.1, d.lambda_p = 1.05;
    for (int c = 0; c < 4; ++c) d.ecke_max[c] = -2.0, d.ecke_min[c] = -6.0, d.ecke_ausnutzung[c] = 0.4;
    d.ecke_ausnutzung[1] = 1.0;
    d.strebe_ausnutzung = 0.2;
    std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 342, AUSGABE_MASSGEBEND, b, *k)); });
    EXPECT_TRUE(Hat(t, "\316bu \316\\c ,max\316r\316b = 1.00 \363 1.0")) << t;
    EXPECT_TRUE(Hat(t, "Druckbeanspruchung erfüllt"));
    EXPECT_TRUE(Hat(t, "mit \272\316\\c\316r = 0.75")) << "the strut factor nu";
    t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 343, AUSGABE_ALLE, b, *k)); });
    EXPECT_TRUE(Hat(t, " = 1.100 und ")) << t;
    d.anzahl = 0;
    EXPECT_TRUE(Hat(Text_von([&](FILE* f) { (void)Print_Nachweisergebnis(f, 342, 1, b, *k); }), "Fehler, der Nachweis"));
}

TEST(Nachweisausgabe, ConcreteStressesAfterDin4227FromTheirBlock)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    // The DIN-Fachbericht grade index of the context (10) is no class of the
    // table; the class is the point's DIN 1045 (7.88) grade the checks took.
    k->werkstoffe.betonindex = 10;
    Nachweisbloecke b;
    Spannungsnachweis_4227& d = b.spannung4227;
    d.anzahl = 1;
    d.eintraege = Feld<Spannungseintrag_4227>(1);
    std::snprintf(d.eintraege[0].bezeichnung, sizeof d.eintraege[0].bezeichnung, " min M");
    d.eintraege[0].ecke_min = -9.0;
    for (int i = 0; i < SPANNUNG4227_ETAS; ++i) d.max_eintrag[i] = 0, d.max_eta[i] = 0.5;
    Nachweisausgabe_Angaben a;
    a.vorspanngrad = 1;
    a.betonklasse_4227 = 3;
    const std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 324, AUSGABE_ALLE, b, *k, a)); });
    // Full prestressing and check 324: the tension rows 30..32 of Tab. 9.
    EXPECT_TRUE(Hat(t, "(Tab. 9, Zeile 30)")) << t;
    EXPECT_TRUE(Hat(t, "Nachweis der Eckdruckspannung erfüllt"));
    char z[64];
    std::snprintf(z, sizeof z, "  %4.1lf \210 (Tab. 9, Zeile  4)", Get_Zulaessige_Spannung_4227(4, 3));
    EXPECT_TRUE(Hat(t, z)) << "the permissible stress of the class";
}

TEST(Nachweisausgabe, PrestressingSteelStressesFromTheStressBlock)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    k->spannstahl.typ_anzahl = k->spannstahl.lagen_anzahl = 1;
    Alloc_Spannstahl_Felder(&k->spannstahl);
    k->spannstahl.lagen[0].typ = 0;
    Nachweisbloecke b;
    Spannungsgrenzendaten& s = b.spannungsgrenzen;
    s.anzahl = 1, s.quote = 0.95, s.eintrag_quote_spann = 0;
    s.grenze_spann[0] = 0.65 * 1770.0, s.zusatz_spann[0] = 980.0;
    s.eintraege = Feld<Spannungsgrenzeneintrag>(1);
    std::snprintf(s.eintraege[0].bezeichnung, sizeof s.eintraege[0].bezeichnung, " max M");
    s.eintraege[0].spann[0] = 1090.0, s.eintraege[0].quote = 0.95, s.eintraege[0].lage_spann_quote = 0;
    const std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 364, AUSGABE_MASSGEBEND, b, *k)); });
    // sigma_p = 980 + 110 = 1090 <= 0.65 * 1770 = 1150.5.
    EXPECT_TRUE(Hat(t, " max M    1    980.0   110.0  1090.0 \363 1150.5\n")) << t;
    EXPECT_TRUE(Hat(t, "Spannstahlspannungen erfüllt"));
}

TEST(Nachweisausgabe, BendingFromItsBlock)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    Nachweisbloecke b;
    Biegeergebnis& r = b.biegung.daten;
    r.anzahl = 1, r.situation = 1, r.massgebend = 0, r.eta = 1.0004;
    r.eintraege = Feld<Biegeeintrag>(1);
    r.eintraege[0].eta = 1.0004, r.eintraege[0].situation = 1;
    const std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 331, AUSGABE_ALLE, b, *k)); });
    EXPECT_TRUE(Hat(t, "Biegung ständige u. vorüberg. Situation nicht erfüllt!")) << "1.0004 is above 1.0:\n" << t;
    // Check 301 (DIN 4227, situation 0): the table without "Ed".
    r.situation = 0, r.eintraege[0].situation = 0, r.eta = 0.9, r.eintraege[0].eta = 0.9;
    const std::string e = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 301, AUSGABE_ALLE, b, *k)); });
    EXPECT_TRUE(Hat(e, "M/M\316\\u\316r\n")) << e;
    EXPECT_TRUE(Hat(e, "Biegung  erfüllt"));
}

TEST(Nachweisausgabe, PrincipalStressesAfterDin4227FromTheirBlock)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    Nachweisbloecke b;
    Schubergebnis_Druck& r = b.schub316.druck;
    EXPECT_EQ(Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 316, AUSGABE_ALLE, b, *k)); }),
              Text_von([](FILE* f) { Print_Nachweis_Fehlertabelle(f); }));
    r.anzahl = 1, r.grenze_gebrauch = 2.0, r.eta1 = 0.6;
    r.eintraege = Feld<Schubeintrag>(1);
    std::snprintf(r.eintraege[0].bezeichnung, sizeof r.eintraege[0].bezeichnung, " max Q");
    r.eintraege[0].max[2].wert = 1.2;
    const std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 316, AUSGABE_MASSGEBEND, b, *k)); });
    EXPECT_TRUE(Hat(t, "Gebrauchszustand erfüllt")) << t;
    EXPECT_TRUE(Hat(t, "   1.20\316r\n"));
}

TEST(Nachweisausgabe, PrincipalTensileStressesOfCheck380FromTheirBlock)
{
    NachweiskontextPtr k = Create_Nachweiskontext();
    ASSERT_TRUE(k);
    k->stege[0].anzahl = 2;
    Nachweisbloecke b;
    Hauptzugergebnis_Druck& r = b.hauptzug.druck;
    r.anzahl = 1, r.massgebend = 0, r.wert = 0.7, r.fctk005 = 1.9;
    r.eintraege = Feld<Hauptzugeintrag>(1);
    r.eintraege[0].max[1].wert = 1.33, r.eintraege[0].steg = 1;
    const std::string t = Text_von([&](FILE* f) { EXPECT_TRUE(Print_Nachweisergebnis(f, 380, AUSGABE_MASSGEBEND, b, *k)); });
    EXPECT_TRUE(Hat(t, ", Steg rechts\n")) << "two webs: " << t;
    EXPECT_TRUE(Hat(t, " = 1.33 MN/m\316/2\316r\316b \363 1.90 MN/m")) << "web 2 governs";
}
