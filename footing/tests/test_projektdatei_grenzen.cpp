// The project file reader refuses every value its sheet could not have
// stored (a length out of the sheet's range, a switch outside its codes, a
// count beyond the sheet, a number that is not finite or absurdly large):
// the whole file is then not taken and every record stays as it was.  What
// the sheets do accept at their limits reads back unchanged.
#include "footing/model/eingabepruefung.h"
#include "footing/sheets/fundamentplatte_blatt.h"
#include "footing/sheets/koecher_blatt.h"
#include "footing/model/projektdaten.h"
#include "projektdatei_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr double PI = 3.14159265358979323846;

using ProjektdateiGrenzen = Projektdatei_Test;

// A socket footing the sheets accept: a profiled socket on the footing.
void Koecherfundament()
{
    koecherdaten.art = KOECHER_VERZAHNT;
}

// The last soil layer (where a value stands that the table checks).
Bodenschicht& Schicht(int i) { return bodendaten.schichten[static_cast<size_t>(i)]; }

struct Fall {
    const char* was;
    std::function<void()> aendern;
};

// Each case changes the default position (or the socket footing) so that one
// field holds what no sheet could store; the file written from it must be
// refused whole.
const Fall SCHADEN[] = {
    // slab and column (the slab sheet's field checks)
    {"footing kind 1 (neither single nor strip)", [] { fundamentdaten.fundamentart = 1; }},
    {"slab thickness 0", [] { fundamentdaten.dicke = 0.0; }},
    {"slab thickness below 0.005 cm", [] { fundamentdaten.dicke = 0.00004; }},
    {"slab thickness negative", [] { fundamentdaten.dicke = -0.8; }},
    {"slab length y 0", [] { fundamentdaten.ly = 0.0; }},
    {"slab length x negative", [] { fundamentdaten.lx = -3.0; }},
    {"column size x 0", [] { stuetzendaten.bx = 0.0; }},
    {"column size y below 0.005 cm", [] { stuetzendaten.by = 0.00004; }},
    {"wall-gap length negative", [] { stuetzendaten.wandlaenge = -0.01; }},
    {"wall end distance negative",
     [] {
         fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
         fundamentdaten.streifenvariante = STREIFEN_WANDENDE;
         stuetzendaten.wandlaenge = -0.01;
     }},
    {"wall gap of a strip under DIN 1045 (7.88)",
     [] {
         fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
         fundamentdaten.streifenvariante = STREIFEN_WANDLUECKE;
         fundamentdaten.betonnorm = Werkstoffnormfamilie::DIN1045_88;
     }},
    // the design code of each record is stored as 0 or 1; no other number
    // may be taken for one of the two codes
    {"design code 2", [] { fundamentdaten.betonnorm = Normfamilie_Aus_Zahl(2); }},
    {"design code -1", [] { fundamentdaten.betonnorm = Normfamilie_Aus_Zahl(-1); }},
    {"design code 2 of the column", [] { stuetzendaten.betonnorm = Normfamilie_Aus_Zahl(2); }},
    {"design code -1 of the socket", [] { koecherdaten.betonnorm = Normfamilie_Aus_Zahl(-1); }},
    {"cover 0", [] { fundamentdaten.deckung[2] = 0.0; }},
    {"cover 0 with the slab design off",
     [] {
         fundamentdaten.biegebemessung = 0;
         fundamentdaten.deckung[0] = 0.0;
     }},
    {"base polygon of 2 points",
     [] {
         fundamentdaten.px = {0.0, 3.0};
         fundamentdaten.py = {0.0, 3.0};
     }},
    {"base polygon of 101 points",
     [] {
         fundamentdaten.px.assign(101, 1.0);
         fundamentdaten.py.assign(101, 1.0);
     }},
    {"15 design sections", [] { fundamentdaten.schnitte.resize(15, fundamentdaten.schnitte[0]); }},
    {"design section of negative width", [] { fundamentdaten.schnitte[1].breite = -0.4; }},
    // the clamps of the punching options (compared on 2 decimals)
    {"row spacing factor 0.49", [] { fundamentdaten.sw = 0.494; }},
    {"row spacing factor 0.76", [] { fundamentdaten.sw = 0.756; }},
    {"first-row factor 0.29", [] { fundamentdaten.lw1 = 0.29; }},
    {"first-row factor 0.51", [] { fundamentdaten.lw1 = 0.51; }},
    {"bent-bar angle 44.99", [] { fundamentdaten.schraegstabwinkel = 44.99; }},
    {"bent-bar angle 60.01", [] { fundamentdaten.schraegstabwinkel = 60.01; }},
    {"zone factor 0.49", [] { fundamentdaten.lw = 0.49; }},
    {"zone factor 1.51", [] { fundamentdaten.lw = 1.51; }},
    {"load-introduction factor 1.99", [] { fundamentdaten.lasteinleitung = 1.99; }},
    // socket (the socket sheet's checks)
    {"socket height negative without a socket", [] { koecherdaten.hoehe_oben = -0.01; }},
    {"socket height negative",
     [] {
         Koecherfundament();
         koecherdaten.hoehe_oben = -0.01;
     }},
    {"socket depth negative",
     [] {
         Koecherfundament();
         koecherdaten.tiefe_unten = -0.01;
     }},
    {"socket height and depth 0",
     [] {
         Koecherfundament();
         koecherdaten.hoehe_oben = 0.0;
     }},
    {"socket wall 0 on the footing",
     [] {
         Koecherfundament();
         koecherdaten.wand_oben_x = 0.0;
     }},
    {"joint under the column foot negative",
     [] {
         Koecherfundament();
         koecherdaten.fuge_fuss = -0.001;
     }},
    {"lower joint negative (wall thickening too much)",
     [] {
         Koecherfundament();
         koecherdaten.wand_unten_x = 0.45;
     }},
    {"column bars negative",
     [] {
         Koecherfundament();
         koecherdaten.As[0] = -0.0001;
     }},
    {"column bars of the second side negative",
     [] {
         Koecherfundament();
         koecherdaten.As[3] = -0.0001;
     }},
    {"bar diameter below 6 mm",
     [] {
         Koecherfundament();
         koecherdaten.stabdurchmesser_max = 0.0059;
     }},
    {"smooth socket in the footing after Heft 411",
     [] {
         koecherdaten.art = KOECHER_GLATT;
         koecherdaten.modell = 0;
         koecherdaten.tiefe_unten = 0.2;
     }},
    {"circular column in a socket",
     [] {
         Koecherfundament();
         stuetzendaten.form = STUETZE_KREIS;
     }},
    {"working value 3 of the socket design", [] { koecherdaten.arbeitswert = 3; }},
    // soil (the soil sheet's field checks and clamps, the layer table's rows)
    {"slab unit weight negative", [] { bodendaten.gamma_platte = -1.0; }},
    {"embedment depth negative", [] { bodendaten.einbindetiefe = -0.1; }},
    {"groundwater level negative", [] { bodendaten.grundwasser = -0.1; }},
    {"layer stiffness modulus 0", [] { Schicht(3).Es = 0.0; }},
    {"layer stiffness modulus negative", [] { Schicht(0).Es = -10000.0; }},
    {"layer unit weight 0", [] { Schicht(1).gamma = 0.0; }},
    {"layer unit weight under buoyancy 0", [] { Schicht(1).gamma_auftrieb = 0.004; }},
    {"layer without friction and cohesion", [] { Schicht(2).phi = 0.0; }},
    {"middle layer of thickness 0", [] { Schicht(1).dicke = 0.0; }},
    {"last layer of negative thickness", [] { Schicht(3).dicke = -1.0; }},
    {"no soil layer", [] { bodendaten.schichten.clear(); }},
    {"51 soil layers", [] { bodendaten.schichten.resize(51, bodendaten.schichten[0]); }},
    {"earth pressure share 51 %", [] { bodendaten.stuetzanteil = 0.51; }},
    {"earth pressure share -1 %", [] { bodendaten.stuetzanteil = -0.01; }},
    {"rotation limit 91 degrees", [] { bodendaten.zul_verdrehung_x = 91.0 * PI / 180.0; }},
    {"rotation limit -1 degree", [] { bodendaten.zul_verdrehung_y = -PI / 180.0; }},
    {"stability code 1", [] { bodendaten.norm = 1; }},
    {"soil composition 4", [] { bodendaten.zusammensetzung = 4; }},
    {"consistency 3", [] { bodendaten.konsistenz = 3; }},
    {"rock state 2", [] { bodendaten.felszustand = 2; }},
    {"bearing-capacity reference 0", [] { bodendaten.grundbruch_bezug = 0; }},
};

TEST_F(ProjektdateiGrenzen, EveryDamagedFieldRefusesTheWholeFile)
{
    // The records the failed reads must leave alone: not the defaults, so a
    // read that set the defaults would show.
    const auto vorher_setzen = [] {
        Init_Projektdaten();
        fundamentdaten.dicke = 0.65;
        std::strcpy(bodendaten.schichten[0].name, "vorher");
        fundamentlasten.kollektive[0].satz[0][LAST_N] = 77.0;
    };
    vorher_setzen();
    const std::string vorher = Geschrieben();
    ASSERT_EQ(Gelesen(vorher), 0);
    for (const Fall& c : SCHADEN) {
        SCOPED_TRACE(c.was);
        Init_Projektdaten();
        c.aendern();
        const std::string kaputt = Geschrieben();
        vorher_setzen();
        EXPECT_EQ(Gelesen(kaputt), 1);
        EXPECT_EQ(Geschrieben(), vorher);
    }
}

TEST_F(ProjektdateiGrenzen, NumbersThatAreNoneOrHugeRefuseTheFile)
{
    // A field of each record kind holds a mark that is replaced in the text.
    constexpr const char* MARKE = " 4242.424200 ";
    const std::function<void()> felder[] = {
        [] { fundamentdaten.dicke = 4242.4242; },
        [] { stuetzendaten.bx = 4242.4242; },
        [] { koecherdaten.hoehe_oben = 4242.4242; },
        [] { Schicht(2).Es = 4242.4242; },
        [] { bodendaten.zul_setzung = 4242.4242; },
        [] { fundamentlasten.kollektive[0].satz[0][LAST_N] = 4242.4242; },
    };
    const char* ersatz[] = {" nan ", " inf ", " -inf ", " 1e999 ", " 1e10 ", " -2000000000.0 ", " 0x1p99 "};
    Init_Projektdaten();
    const std::string vorgabe = Geschrieben();
    for (size_t i = 0; i < std::size(felder); ++i) {
        Init_Projektdaten();
        felder[i]();
        const std::string gut = Geschrieben();
        const size_t p = gut.find(MARKE);
        ASSERT_NE(p, std::string::npos) << i;
        for (const char* e : ersatz) {
            SCOPED_TRACE(std::to_string(i) + e);
            std::string text = gut;
            text.replace(p, std::strlen(MARKE), e);
            Init_Projektdaten();
            EXPECT_EQ(Gelesen(text), 1);
            EXPECT_EQ(Geschrieben(), vorgabe);
        }
    }
}

TEST_F(ProjektdateiGrenzen, HugeCountsInTheTextAreRefused)
{
    // The layer count of the defaults, "4", replaced by counts no sheet enters.
    const std::string gut = Geschrieben();
    const std::string alt = " 4  Sand-Tongemisch ";
    const size_t p = gut.find(alt);
    ASSERT_NE(p, std::string::npos);
    for (const char* n : {" 51 ", " 2147483647 ", " 99999999999 ", " -1 "}) {
        std::string text = gut;
        text.replace(p, 3, n);
        EXPECT_EQ(Gelesen(text), 1) << n;
    }
}

// Each case puts values at the limits its sheet still accepts; the file
// written from them must read back to the same file.
const Fall GRENZWERTE[] = {
    {"punching factors at their lower limits",
     [] {
         fundamentdaten.sw = 0.5;
         fundamentdaten.lw1 = 0.3;
         fundamentdaten.schraegstabwinkel = 45.0;
         fundamentdaten.lw = 0.5;
         fundamentdaten.lasteinleitung = 2.0;
     }},
    {"punching factors at their upper limits (and just inside on 2 decimals)",
     [] {
         fundamentdaten.sw = 0.754;
         fundamentdaten.lw1 = 0.5;
         fundamentdaten.schraegstabwinkel = 60.004;
         fundamentdaten.lw = 1.5;
         fundamentdaten.lasteinleitung = 1.996;
     }},
    {"a continuous strip of length 0",
     [] {
         fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
         fundamentdaten.lx = 0.0;
     }},
    {"14 design sections", [] { fundamentdaten.schnitte.resize(14, fundamentdaten.schnitte[0]); }},
    {"a base polygon of 100 points",
     [] {
         fundamentdaten.px.assign(100, 1.0);
         fundamentdaten.py.assign(100, 1.0);
     }},
    // States the options sheet leaves without reopening the other sheets.
    {"a single footing of length 0 (entered as a continuous strip)", [] { fundamentdaten.lx = 0.0; }},
    {"a column wider than the slab and beyond its edge (entered for a strip)",
     [] {
         stuetzendaten.bx = 3.5;
         stuetzendaten.x = 0.1;
     }},
    {"covers deeper than the slab (slab made thinner while the slab design was off)",
     [] {
         fundamentdaten.deckung[0] = 0.4;
         fundamentdaten.deckung[2] = 0.4;
     }},
    {"a socket bar distance beyond half a column made narrower",
     [] {
         Koecherfundament();
         koecherdaten.randabstand = 0.2;
     }},
    {"an uplift unit weight entered while its field was active",
     [] {
         bodendaten.gamma_auftrieb = -1.0;
         bodendaten.gamma_platte = 0.0;
     }},
    {"covers overlapping with the slab design off",
     [] {
         fundamentdaten.biegebemessung = fundamentdaten.durchstanzen = 0;
         fundamentdaten.deckung[0] = fundamentdaten.deckung[2] = 0.5;
     }},
    {"soil values at 0 and the uplift weight equal to the slab's",
     [] {
         bodendaten.einbindetiefe = 0.0;
         bodendaten.grundwasser = 0.0;
         bodendaten.gamma_platte = 0.0;
         bodendaten.gamma_auftrieb = 0.0;
     }},
    {"uplift weight above the slab's while the groundwater is below the base",
     [] {
         bodendaten.grundwasser = 3.5;
         bodendaten.gamma_auftrieb = 30.0;
     }},
    {"share and rotation limits at both ends",
     [] {
         bodendaten.stuetzanteil = 0.5;
         bodendaten.zul_verdrehung_x = PI / 2.0;
         bodendaten.zul_verdrehung_y = 0.0;
     }},
    {"share 0", [] { bodendaten.stuetzanteil = 0.0; }},
    {"50 layers, the last of thickness 0, friction 0 with cohesion",
     [] {
         bodendaten.schichten.resize(BODENSCHICHTEN_MAX, bodendaten.schichten[0]);
         bodendaten.schichten.back().dicke = 0.0;
         bodendaten.schichten[7].phi = 0.0;
         bodendaten.schichten[7].kohaesion = 5.0;
         bodendaten.schichten[8].Es = 0.01;
         bodendaten.schichten[8].gamma_auftrieb = 0.01;
     }},
    {"one layer", [] { bodendaten.schichten.resize(1); }},
    {"a block foundation (socket in the footing only, DBV model)",
     [] {
         Koecherfundament();
         koecherdaten.hoehe_oben = 0.0;
         koecherdaten.tiefe_unten = 0.8;
         koecherdaten.wand_unten_x = koecherdaten.wand_oben_x;
         koecherdaten.wand_unten_y = koecherdaten.wand_oben_y;
     }},
    {"socket bars at 0, 6 mm bars, edge distance just under half the column",
     [] {
         Koecherfundament();
         for (double& a : koecherdaten.As) a = 0.0;
         koecherdaten.stabdurchmesser_max = 0.006;
         koecherdaten.randabstand = 0.199;
         koecherdaten.fuge_fuss = 0.0;
     }},
};

TEST_F(ProjektdateiGrenzen, ValuesAtTheSheetsLimitsReadBack)
{
    for (const Fall& c : GRENZWERTE) {
        SCOPED_TRACE(c.was);
        Init_Projektdaten();
        c.aendern();
        ASSERT_EQ(Check_Projektdaten_Eingabegrenzen(), 0);
        const std::string text = Geschrieben();
        Init_Projektdaten();
        ASSERT_EQ(Gelesen(text), 0);
        EXPECT_EQ(Geschrieben(), text);
    }
}

TEST_F(ProjektdateiGrenzen, WhatTheSlabAndSocketSheetsAcceptReadsBack)
{
    // The slab sheet at its smallest values (cm): covers and column of
    // 0.01 cm (or less, passing on 2 decimals) in the smallest slab; the check of the sheet passes, the values are stored as the
    // sheet stores them and the file reads back.
    struct Platte {
        const char* was;
        double h, oben, unten, cx, lx;
    };
    const Platte platten[] = {
        {"smallest sizes", 0.03, 0.01, 0.01, 0.01, 0.02},
        {"covers leaving 0.01 cm", 80.0, 39.99, 40.0 - 0.02, 40.0, 300.0},
        {"sizes rounding up to 0.01 cm", 0.026, 0.006, 0.006, 0.006, 0.016},
    };
    for (const Platte& p : platten) {
        SCOPED_TRACE(p.was);
        Init_Projektdaten();
        Fundamentplatte_Blatt b;
        Read_Fundamentplatte_Blatt(&b, fundamentdaten, stuetzendaten);
        b.hoehe = p.h;
        b.oben_x = b.oben_y = p.oben;
        b.unten_x = b.unten_y = p.unten;
        b.stuetze_x = b.stuetze_y = p.cx;
        b.platte_x = b.platte_y = p.lx;
        b.position_x = b.position_y = p.lx / 2.0;
        std::vector<int> fehler;
        Plattenblatt_Pruefelemente e{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        ASSERT_EQ(Check_Fundamentplatte(Get_Plattenblatt_Pruefwerte(b, fundamentdaten), e, 0, &fehler), 0)
            << ::testing::PrintToString(fehler);
        Store_Fundamentplatte_Blatt(b, &fundamentdaten, &stuetzendaten);
        const std::string text = Geschrieben();
        Init_Projektdaten();
        ASSERT_EQ(Gelesen(text), 0);
        EXPECT_EQ(Geschrieben(), text);
    }

    // The socket sheet at its limits: joints 0, a socket 0.01 cm high
    // (the smallest with no depth), a 6 mm bar, no column bars.
    Init_Projektdaten();
    koecherdaten.art = KOECHER_VERZAHNT;
    Koecher_Blatt k;
    Read_Koecher_Blatt(&k, koecherdaten, stuetzendaten, fundamentdaten);
    k.hoehe = 0.01;
    k.tiefe = 0.0;
    k.fuge_x = k.fuge_y = k.fuge_fuss = k.fuge_unten_x = k.fuge_unten_y = 0.0;
    k.wand_oben_x = k.wand_oben_y = 0.005;
    k.randabstand = 19.99;
    k.randabstand_innen = k.schenkelabstand = 0.0;
    k.As1 = k.As3 = 0.0;
    k.durchmesser = 5.995;
    Apply_Koecher_Zwaenge(&k);
    ASSERT_EQ(Check_Koecher_Eingaben(k, 0), 0);
    Store_Koecher_Eingaben(k, &koecherdaten, &stuetzendaten);
    const std::string text = Geschrieben();
    Init_Projektdaten();
    ASSERT_EQ(Gelesen(text), 0);
    EXPECT_EQ(Geschrieben(), text);
}

TEST_F(ProjektdateiGrenzen, WhatTheLayerTableAcceptsReadsBack)
{
    // Rows at the table's limits: the smallest unit weights and modulus that
    // pass on 2 decimals, friction 0 with cohesion, a last layer of 0.
    std::vector<Bodenschicht_Zeile> zeilen = {
        {"oben", 0.005, 0.005, 0.005, 32.5, 0.0, 0.005},
        {"Ton", 2.0, 19.0, 11.0, 0.0, 0.005, 10000.0},
        {"unten", 0.0, 19.0, 19.0, 90.0, 0.0, 1.0e6},
    };
    std::vector<Bodenschicht> neu;
    ASSERT_EQ(Check_Bodenschichten(zeilen, &neu), 0);
    bodendaten.schichten = neu;
    const std::string text = Geschrieben();
    Init_Projektdaten();
    ASSERT_EQ(Gelesen(text), 0);
    EXPECT_EQ(Geschrieben(), text);
}

TEST_F(ProjektdateiGrenzen, ShippedExamplesFixturesAndSeedsStayReadable)
{
    const char* dateien[] = {
        "examples/fundament/B3_01.INP",
        "examples/koecherfundament/B6_01.INP",
        "footing/tests/fixtures/version_1_1.INP",
        "footing/tests/fixtures/version_1_2.INP",
        "footing/tests/fixtures/version_1_5.INP",
        "footing/tests/fixtures/version_2_0.INP",
        "footing/tests/fixtures/version_2_1.INP",
        "footing/tests/fixtures/version_2_46.INP",
        "fuzz/corpus/fundament_projekt/version_1_5.INP",
        "fuzz/corpus/fundament_projekt/version_2_46.INP",
    };
    for (const char* d : dateien) {
        std::ifstream in(testhilfen::In_Quelle(d), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(text.empty()) << d;
        Init_Projektdaten();
        EXPECT_EQ(Gelesen(text), 0) << d;
    }
}

}  // namespace
