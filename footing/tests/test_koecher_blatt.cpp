// The socket sheet: the sheet values of the records and back (lower joint
// widths and wall thicknesses), the forced choices, the checks in their
// order, and the sheet driven by scripts (cancel, OK, constant walls, the
// symmetric socket, a refused OK, the preview in a file of its own, the
// slab's materials for the column).
#include "footing/sheets/koecher_blatt.h"

#include "footing/run/berechnung.h"
#include "frame/orvi.h"
#include "fund_position.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class KoecherBlatt : public FundPosition {
protected:
    void SetUp() override
    {
        FundPosition::SetUp();
        koecherdaten.art = KOECHER_VERZAHNT;
        Berechnung_Veraltet = 0;
    }
    Koecher_Blatt Blatt()
    {
        Koecher_Blatt b;
        Read_Koecher_Blatt(&b, koecherdaten, stuetzendaten, fundamentdaten);
        return b;
    }
    static bool Enthaelt(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }
    // A click on an item of the parameter panel at content (x, y): the
    // panel starts at (336, 73) of the centred 534 x 474 sheet; radios and
    // check boxes take clicks from 20 px left of their text to 10 px above.
    static void Script(const std::string& s) { Orvi_Test_Set_Script_(s.c_str()); }
    static std::string Klick(int x, int y)
    {
        const int sx = _NPIXEL_X / 2 - 267 + 336 + x - 10, sy = _NPIXEL_Y / 2 - 237 + 73 + y - 4;
        return "drag " + std::to_string(sx) + " " + std::to_string(sy) + " " + std::to_string(sx) + " " +
               std::to_string(sy) + "\n";
    }
};

// Panel rows (content y) with the defaults: "verzahnt" 39, "glatt" 57,
// "achsensymmetrisch" 99, "konstant" 117, "konisch" 135.
constexpr int Y_GLATT = 57, Y_SYMMETRISCH = 99, Y_KONSTANT = 117;

}  // namespace

// Defaults: walls 25/35 (x) and 25/30 (y), h = 1.0, t = 0, joints 15 and 10:
// the lower joints j_u = j - (t_u - t_o)(h + t)/h = 15 - 10 = 5.0 and 10 - 5
// = 5.0 cm; stored back t_u = t_o + h (j - j_u)/(h + t) = 35 and 30 cm.
TEST_F(KoecherBlatt, LowerJointsAndWallThicknessesBothWays)
{
    struct Fall {
        double h, t, tux, tuy;
        double jux, juy;
    } faelle[] = {
        {1.0, 0.0, 0.35, 0.30, 5.0, 5.0},
        {0.8, 0.4, 0.35, 0.30, 15.0 - 10.0 * 1.2 / 0.8, 10.0 - 5.0 * 1.2 / 0.8},
        {0.0, 0.6, 0.25, 0.25, 15.0, 10.0},  // no wall above the footing: the joints as at the top
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.h);
        koecherdaten.hoehe_oben = f.h;
        koecherdaten.tiefe_unten = f.t;
        koecherdaten.wand_unten_x = f.tux;
        koecherdaten.wand_unten_y = f.tuy;
        const Koecher_Blatt b = Blatt();
        EXPECT_NEAR(b.fuge_unten_x, f.jux, 1e-9);
        EXPECT_NEAR(b.fuge_unten_y, f.juy, 1e-9);
        Koecherdaten k = koecherdaten;
        Stuetzendaten s = stuetzendaten;
        Store_Koecher_Eingaben(b, &k, &s);
        EXPECT_NEAR(k.wand_unten_x, f.tux, 1e-12);
        EXPECT_NEAR(k.wand_unten_y, f.tuy, 1e-12);
        EXPECT_NEAR(k.As[1], k.As[0], 0.0);
        EXPECT_NEAR(k.As[0], 0.00251, 1e-12);
    }
}

// The preview runs without the checks: a pocket of h + t = 0 keeps the top
// thickness instead of dividing by zero.
TEST_F(KoecherBlatt, StoreWithoutPocketDepth)
{
    Koecher_Blatt b = Blatt();
    b.hoehe = b.tiefe = 0.0;
    b.fuge_unten_x = 2.0;
    Koecherdaten k = koecherdaten;
    Stuetzendaten s = stuetzendaten;
    Store_Koecher_Eingaben(b, &k, &s);
    EXPECT_TRUE(std::isfinite(k.wand_unten_x));
    EXPECT_DOUBLE_EQ(k.wand_unten_x, 0.25);
    EXPECT_DOUBLE_EQ(k.wand_unten_y, 0.25);
}

TEST_F(KoecherBlatt, ForcedChoices)
{
    Koecher_Blatt b = Blatt();
    EXPECT_EQ(b.modell, 2);
    EXPECT_EQ(b.wand, 2);
    // Not raised and keyed: DBV, constant walls; smooth: Heft 411.
    b.hoehe = 0.0;
    b.tiefe = 50.0;
    b.modell = 1;
    Apply_Koecher_Zwaenge(&b);
    EXPECT_EQ(b.modell, 2);
    EXPECT_EQ(b.wand, 1);
    EXPECT_EQ(b.fuge_unten_x, b.fuge_x);
    b.fuge = 2;
    Apply_Koecher_Zwaenge(&b);
    EXPECT_EQ(b.modell, 1);
    // Raised and smooth: Heft 411 too; a symmetric socket takes x for y.
    b = Blatt();
    b.fuge = 2;
    b.achsensymmetrisch = 1;
    Apply_Koecher_Zwaenge(&b);
    EXPECT_EQ(b.modell, 1);
    EXPECT_EQ(b.fuge_y, 15.0);
    EXPECT_EQ(b.wand_oben_y, 25.0);
    EXPECT_NEAR(b.fuge_unten_y, 5.0, 1e-9);
    // h = 0.001 cm counts as raised, 0.0009 does not.
    b.hoehe = 0.001;
    EXPECT_EQ(Is_Koecher_Aufgesetzt(b), 1);
    b.hoehe = 0.0009;
    EXPECT_EQ(Is_Koecher_Aufgesetzt(b), 0);
}

TEST_F(KoecherBlatt, ChecksInTheirOrder)
{
    struct Fall {
        const char* was;
        void (*aendern)(Koecher_Blatt&);
        std::vector<int> felder;
    } faelle[] = {
        {"defaults", [](Koecher_Blatt&) {}, {}},
        {"joint", [](Koecher_Blatt& b) { b.fuge_x = -0.01; }, {101}},
        {"joint -0.004 rounds to 0", [](Koecher_Blatt& b) { b.fuge_x = -0.004; }, {}},
        {"no wall", [](Koecher_Blatt& b) { b.wand_oben_x = 0.0; }, {102}},
        {"no height, no depth", [](Koecher_Blatt& b) { b.hoehe = b.tiefe = 0.0; }, {103, 104}},
        {"depth with Heft 411", [](Koecher_Blatt& b) { b.tiefe = 20.0; b.modell = 1; }, {104}},
        {"areas 0 pass", [](Koecher_Blatt& b) { b.As1 = b.As3 = 0.0; }, {}},
        {"negative area", [](Koecher_Blatt& b) { b.As3 = -1.0; }, {402}},
        {"6 mm pass", [](Koecher_Blatt& b) { b.durchmesser = 6.0; }, {}},
        {"5 mm", [](Koecher_Blatt& b) { b.durchmesser = 5.0; }, {405}},
        {"half the column", [](Koecher_Blatt& b) { b.randabstand = 20.0; }, {300}},
        {"several", [](Koecher_Blatt& b) { b.fuge_y = -1.0; b.fuge_x = -1.0; b.durchmesser = 4.0; }, {101, 201, 405}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Koecher_Blatt b = Blatt();
        f.aendern(b);
        int felder[40];
        int n = 0;
        const int erstes = Check_Koecher_Eingaben(b, 0, felder, &n);
        EXPECT_EQ(std::vector<int>(felder, felder + n), f.felder);
        EXPECT_EQ(erstes, f.felder.empty() ? 0 : f.felder[0]);
    }
    // With the report: one message per failing check, in the table's order.
    Koecher_Blatt b = Blatt();
    b.hoehe = b.tiefe = 0.0;
    b.durchmesser = 5.0;
    Orvi_Test_Set_Script_("ok\nok\n");
    EXPECT_EQ(Check_Koecher_Eingaben(b, 1), 103);
    const std::string t = Transcript();
    const size_t a = t.find("Köcherhöhe und Köchertiefe gleich Null"), d = t.find("Stabdurchmesser < 6 mm nicht zulässig");
    ASSERT_NE(a, std::string::npos) << t;
    ASSERT_NE(d, std::string::npos);
    EXPECT_LT(a, d);
}

TEST_F(KoecherBlatt, CancelChangesNothing)
{
    const std::string vorher = Projekttext();
    Script(std::string("set #14 80\n") + Klick(30, Y_KONSTANT) + "press 1000\n");
    EXPECT_EQ(Edit_Koecher(), 0);
    EXPECT_EQ(Projekttext(), vorher);
    EXPECT_EQ(Berechnung_Veraltet, 0);
}

TEST_F(KoecherBlatt, OkWithoutChangesStoresTheSameSocket)
{
    const std::string vorher = Projekttext();
    Orvi_Test_Set_Script_("press 1002\n");
    EXPECT_EQ(Edit_Koecher(), 1);
    EXPECT_DOUBLE_EQ(koecherdaten.wand_unten_x, 0.35);
    EXPECT_DOUBLE_EQ(koecherdaten.wand_unten_y, 0.30);
    EXPECT_EQ(Projekttext(), vorher);
    EXPECT_EQ(Berechnung_Veraltet, 1);
}

// "konstant": the lower joints follow the upper ones (106 shown only), and
// the walls keep their top thickness.
TEST_F(KoecherBlatt, ConstantWalls)
{
    Script(Klick(30, Y_KONSTANT) + "dump\npress 1002\n");
    EXPECT_EQ(Edit_Koecher(), 1) << Transcript();
    EXPECT_TRUE(Enthaelt(Transcript(), "float code=106 inactive value=\"15.0\"")) << Transcript();
    EXPECT_EQ(koecherdaten.konisch, 0);
    EXPECT_DOUBLE_EQ(koecherdaten.wand_unten_x, 0.25);
    EXPECT_DOUBLE_EQ(koecherdaten.wand_unten_y, 0.25);
}

// Symmetric: the y values follow x at once and the tab "Y-Z-Schnitt" is
// not offered (its press leaves "X-Z-Schnitt" shown).
TEST_F(KoecherBlatt, SymmetricSocket)
{
    Script("register #1 1\n" + Klick(30, Y_SYMMETRISCH) + "dump\nregister #1 1\ndump\npress 1002\n");
    EXPECT_EQ(Edit_Koecher(), 1) << Transcript();
    const std::string t = Transcript();
    EXPECT_TRUE(Enthaelt(t, "#19 float code=201 hidden value=\"15.0\"")) << t;
    EXPECT_EQ(t.rfind("value=\"Y-Z-Schnitt\""), t.find("value=\"Y-Z-Schnitt\""));  // shown once, before the switch
    EXPECT_EQ(koecherdaten.achsensymmetrisch, 1);
    EXPECT_DOUBLE_EQ(koecherdaten.fuge_oben_y, 0.15);
    EXPECT_DOUBLE_EQ(koecherdaten.wand_oben_y, 0.25);
    EXPECT_DOUBLE_EQ(koecherdaten.wand_unten_y, 0.35);
}

// A pocket without walls (h = 0, t = 50 cm) and a smooth joint: Heft 411 is
// forced and OK refuses it at check 6 with field 104 red; the records stay.
TEST_F(KoecherBlatt, SmoothPocketIsRefused)
{
    const std::string vorher = Projekttext();
    Script("set #14 0\nset #15 50\n" + Klick(30, Y_GLATT) + "press 1002\nok\ndump\npress 1000\n");
    EXPECT_EQ(Edit_Koecher(), 0);
    const std::string t = Transcript();
    EXPECT_TRUE(Enthaelt(t, "Glatte Fugenausbildung bzw. Bemessungsmodell 'Heft 411' nur für aufgesetzte Köcher "
                            "zulässig"))
        << t;
    const size_t dump = t.rfind("=== SHEET \"K\x94" "cher\"");
    ASSERT_NE(dump, std::string::npos);
    const size_t feld = t.find("code=104", dump);
    ASSERT_NE(feld, std::string::npos);
    EXPECT_TRUE(Enthaelt(t.substr(feld, t.find('\n', feld) - feld), "colour=" + std::to_string(_RED_CI))) << t;
    EXPECT_TRUE(Enthaelt(t.substr(dump), "float code=102 inactive"));
    EXPECT_EQ(Projekttext(), vorher);
}

// The preview writes the sketch of the edited values into the position's
// work file of its own, shows it, and leaves records and document alone.
TEST_F(KoecherBlatt, PreviewHasAFileOfItsOwn)
{
    Schreibe("B1_01.OLI", "letzte Berechnung");
    const std::string vorher = Projekttext();
    Orvi_Test_Set_Script_("set #14 0\nset #15 0\npress 2000\npress 1000\n");
    EXPECT_EQ(Edit_Koecher(), 0);
    EXPECT_TRUE(Enthaelt(Transcript(), "=== VIEW \"B1~01.TMP\"")) << Transcript();
    EXPECT_FALSE(Lies("B1~01.TMP").empty());
    EXPECT_EQ(Lies("B1_01.OLI"), "letzte Berechnung");
    EXPECT_EQ(Projekttext(), vorher);
}

// With "entsprechend der Platte" the column takes the slab's concrete and
// steel; the second steel equals the first.
TEST_F(KoecherBlatt, ColumnTakesTheSlabMaterials)
{
    Werkstoffauswahl& w = fundamentdaten.werkstoff;
    w.betonindex = BETONINDEX_NEU_ERSTER + 4;  // C30/37
    Set_Betonkennwerte(&w.beton, 4, 0, 2200.0);
    stuetzendaten.werkstoff.stahlindex[1] = 4;
    Orvi_Test_Set_Script_("dump\npress 1\npress 1002\n");
    EXPECT_EQ(Edit_Koecher(), 1) << Transcript();
    EXPECT_TRUE(Enthaelt(Transcript(), "#7 logical code=1 active value=\"0\"")) << Transcript();
    const Werkstoffauswahl& s = stuetzendaten.werkstoff;
    EXPECT_EQ(s.betonindex, w.betonindex);
    EXPECT_STREQ(s.beton.name, "C30/37");
    EXPECT_EQ(s.stahlindex[1], s.stahlindex[0]);
    EXPECT_STREQ(s.stahl[1].name, s.stahl[0].name);
}

// The column's concrete and steel lists stand each in its row, named by
// it: "Beton" with the grade list (the column's concrete has no kind list),
// "Stahl" with the steel list.  A lightweight slab concrete taken over
// keeps its kind and density: LC30/33 with 1800 kg/m³.
TEST_F(KoecherBlatt, ColumnMaterialListsStandInTheirRows)
{
    Werkstoffauswahl& w = fundamentdaten.werkstoff;
    w.betonindex = BETONINDEX_NEU_ERSTER + 4;  // LC30/33
    Set_Betonkennwerte(&w.beton, 4, 1, 1800.0);
    Orvi_Test_Set_Script_("press 1\ndump\npress 1002\n");
    EXPECT_EQ(Edit_Koecher(), 1) << Transcript();
    const std::string t = Transcript();
    const std::string blatt = t.substr(t.rfind("=== SHEET"));
    for (const char* zeile : {"\n|   Beton    (LC30/33v) (Beton frei definieren)", "\n|   Stahl    (BSt 500 S(A)v) ",
                              "list code=100010 inactive value=\"LC30/33\"", "label=\"Beton\"",
                              "list code=100110 inactive value=\"BSt 500 S(A)\""})
        EXPECT_TRUE(Enthaelt(blatt, zeile)) << zeile << "\n" << blatt;
    EXPECT_FALSE(Enthaelt(blatt, "Leichtbeton")) << blatt;
    const BetonKennwerte& c = stuetzendaten.werkstoff.beton;
    EXPECT_TRUE(Is_Leichtbeton(&c));
    EXPECT_DOUBLE_EQ(c.dichte, 1800.0);
    EXPECT_STREQ(c.name, "LC30/33");
    EXPECT_EQ(stuetzendaten.werkstoff.betonindex, BETONINDEX_NEU_ERSTER + 4);
}

// The largest bar diameter of tab 4 has its label "Max.Stab-" "durchmesser"
// above it: a script sets it by that name (its tooltip), 25 mm stored as
// 0.025 m; a diameter under 6 mm is refused at OK on that field.
TEST_F(KoecherBlatt, TheLargestBarDiameterIsSetByItsLabel)
{
    Script("register #1 3\nset \"Max.Stabdurchmesser\" 25\ndump\npress 1002\n");
    EXPECT_EQ(Edit_Koecher(), 1) << Transcript();
    const std::string t = Transcript();
    EXPECT_FALSE(Enthaelt(t, "! refused")) << t;
    EXPECT_TRUE(Enthaelt(t, "#30 float code=405 active value=\"25\" label=\"Max.Stabdurchmesser der Stützenbewehrung\""))
        << t;
    EXPECT_DOUBLE_EQ(koecherdaten.stabdurchmesser_max, 0.025);

    Script("register #1 3\nset \"Max.Stab\" 5\npress 1002\nok\npress 1000\n");
    EXPECT_EQ(Edit_Koecher(), 0) << Transcript();
    EXPECT_TRUE(Enthaelt(Transcript(), "Stabdurchmesser < 6 mm nicht zulässig")) << Transcript();
    EXPECT_DOUBLE_EQ(koecherdaten.stabdurchmesser_max, 0.025);
}
