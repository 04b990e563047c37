// The scaled system sketch: golden sketches of the footing kinds with hand
// checks beside them, the model of a profiled socket, a section without its
// bodies, the intersection of a line with a plane and the system page.
#include "footing/documents/systemskizze.h"
#include "footing/documents/systemskizze_massstab.h"
#include "fund_position.h"
#include "testhilfen/golden.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

std::string Golden(const char* name) { return std::string(DREVO_SOURCE_DIR) + "/footing/tests/golden/skizze_" + name + ".OLI"; }

template <typename F>
std::string Ausgabe(F schreiben)
{
    FILE* f = std::tmpfile();
    schreiben(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

int Anzahl(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

class Systemskizze : public FundPositionMeldungen {};

}  // namespace

// Golden sketches.  Hand checks beside them:
// - every view is one block and every block is closed by its end line;
// - default footing 3.0 x 3.0 x 0.8 m, column 0.4 x 0.4 centred: 1:75; the
//   x chain of the section 1.30 / 40 / 1.30 and the overall 3.00;
// - circular column 0.6 m: 32-point outlines, its plan chain takes only the
//   diameter (1.20 / 60 / 1.20);
// - profiled socket with h_s + h_t = 1.0 m: 20 teeth of 0.05 m, the heading
//   names the profiling as not to scale;
// - strip footings: the wall end 50 cm and the wall gap 1.00 m dimensioned.
TEST_F(Systemskizze, GoldenSketches)
{
    struct Fall {
        const char* name;
        std::function<void()> eingabe;
        std::vector<const char*> enthaelt;
    };
    const Fall faelle[] = {
        // The plan's slab outline: four edges of 3.00 m = 4 cm of paper at 1:75.
        {"einzel",
         [] {},
         {"Maßstab 1:75", "«1.30»", "«40»", "«3.00»", " 1  0.000000 0.000000 4.000000 0.000000\n",
          " 1  4.000000 0.000000 4.000000 4.000000\n", " 1  0.000000 4.000000 0.000000 0.000000\n"}},
        {"kreis",
         [] {
             stuetzendaten.form = STUETZE_KREIS;
             stuetzendaten.bx = 0.6;
         },
         {"«1.20»", "«60»"}},
        {"glatt",
         [] {
             koecherdaten.art = KOECHER_GLATT;
             koecherdaten.hoehe_oben = 0.5;
             koecherdaten.tiefe_unten = 0.5;
         },
         {"Maßstab 1:75\n"}},
        {"verzahnt",
         [] {
             koecherdaten.art = KOECHER_VERZAHNT;
             koecherdaten.hoehe_oben = 0.6;
             koecherdaten.tiefe_unten = 0.4;
         },
         {"Maßstab 1:75, Profilierung nicht maßstäblich"}},
        {"streifen_ende",
         [] {
             fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
             fundamentdaten.streifenvariante = STREIFEN_WANDENDE;
             fundamentdaten.ly = 1.2;
             stuetzendaten.by = 0.3;
             stuetzendaten.y = 0.6;
             stuetzendaten.wandlaenge = 0.5;
         },
         {"Maßstab 1:50", "«50»"}},
        {"streifen_luecke",
         [] {
             fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
             fundamentdaten.streifenvariante = STREIFEN_WANDLUECKE;
             fundamentdaten.ly = 1.2;
             stuetzendaten.by = 0.3;
             stuetzendaten.y = 0.6;
             stuetzendaten.wandlaenge = 1.0;
         },
         {"«1.00»"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Init_Projektdaten();
        f.eingabe();
        if (fundamentdaten.fundamentart == FUNDAMENT_STREIFEN) {
            fundamentdaten.lx = 1.0;
            fundamentdaten.px = {0.0, 1.0, 1.0, 0.0};
            fundamentdaten.py = {1.2, 1.2, 0.0, 0.0};
        }
        const std::string s = Ausgabe([](FILE* d) { EXPECT_EQ(Draw_Systemskizze(d), 0); });
        EXPECT_TRUE(golden::Vergleiche_Datei(s, Golden(f.name)));
        const int bloecke = Anzahl(s, "#SHOWGRAFIC");
        EXPECT_EQ(bloecke, fundamentdaten.fundamentart == FUNDAMENT_STREIFEN ? 2 : 3);
        EXPECT_EQ(Anzahl(s, "\n -1\n"), bloecke);
        for (const char* t : f.enthaelt) EXPECT_NE(s.find(t), std::string::npos) << t;
    }
}

// The side view beside the plan stands upright: y across, z upwards, the
// column or wall on top of the slab, its top edge dashed and level.
// - default footing at 1:75 (s = 4/3 cm/m): y from -0.2 to the level chain
//   at F = 3.0 + 0.5 / s = 3.375 plus 0.2 + 0.65 = 4.225 m, z from -0.2 to
//   0.8 + 0.5 + 0.2 = 1.5 m: window -0.267 .. 5.633 by -0.267 .. 2.0 cm;
//   the column (y 1.3 .. 1.7) ends at z = 1.3 m, 1.733 cm;
// - strip with a wall end at 1:50 (s = 2): y from -0.2 to 1.2 + 0.25 + 0.85
//   = 2.3 m, z from the y chain at G = -0.5 less 0.2 + 0.65 to 1.5 m: window
//   -0.4 .. 4.6 by -2.7 .. 3.0 cm; the wall (y 0.45 .. 0.75) ends at 2.6 cm.
TEST_F(Systemskizze, SideViewStandsUprightBesideThePlan)
{
    struct Fall {
        bool streifen;
        const char* fenster;
        const char* oberkante;
    };
    const Fall faelle[] = {
        {false, "-0.266667 5.633333 -0.266667 2.000000\n", " 38 2 0.1 0.1 0\n 1  1.733333 1.733333 2.266667 1.733333\n"},
        {true, "-0.400000 4.600000 -2.700000 3.000000\n", " 38 2 0.1 0.1 0\n 1  0.900000 2.600000 1.500000 2.600000\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.streifen ? "Streifen" : "Einzel");
        Init_Projektdaten();
        if (f.streifen) {
            fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
            fundamentdaten.streifenvariante = STREIFEN_WANDENDE;
            fundamentdaten.lx = 1.0, fundamentdaten.ly = 1.2;
            fundamentdaten.px = {0.0, 1.0, 1.0, 0.0};
            fundamentdaten.py = {1.2, 1.2, 0.0, 0.0};
            stuetzendaten.by = 0.3, stuetzendaten.y = 0.6, stuetzendaten.wandlaenge = 0.5;
        }
        const std::string s = Ausgabe([](FILE* d) { EXPECT_EQ(Draw_Systemskizze(d), 0); });
        const std::string seite = s.substr(s.rfind("#SHOWGRAFIC"));
        EXPECT_NE(seite.find(std::string("\n-1\n") + f.fenster), std::string::npos) << seite;
        EXPECT_NE(seite.find(f.oberkante), std::string::npos) << seite;
    }
}

// The model of a profiled socket with h_s + h_t = 1.0 m: slab, collar, 20
// teeth of three bodies, the joint, the column in the pocket in
// int((1.0 - 0.05) / 0.15 + 0.5) = 6 steps of two bodies, and the column.
TEST_F(Systemskizze, ProfiledSocketModel)
{
    koecherdaten.art = KOECHER_VERZAHNT;
    koecherdaten.hoehe_oben = 0.6;
    koecherdaten.tiefe_unten = 0.4;
    Skizzenmodell m;
    Skizzenansicht v;
    Init_Skizzenmodell(&m, 0, &v);
    Build_Skizzenmodell(&m, &v);
    ASSERT_EQ(m.koerper.size(), 1u + 1u + 60u + 1u + 12u + 1u);
    // The stack ends at the column top: slab 0.8 + collar 0.6 - pocket 1.0
    // + joint 0.05 + column in the pocket 0.95 + h_v 0.5.
    double z = 0.0;
    for (const Skizzenkoerper& k : m.koerper) z += k.h;
    EXPECT_NEAR(z, 0.8 + 0.6 - 1.0 + 0.05 + 0.95 + 0.5, 1e-12);
    // The last tooth ends at the lower opening: half size a/2 + j + w - w'.
    const Skizzenkoerper& letzter_zahn = m.koerper[61];
    EXPECT_NEAR(letzter_zahn.ux[1] - stuetzendaten.x, 0.2 + 0.15 + 0.25 - 0.35, 1e-12);
    EXPECT_EQ(letzter_zahn.kette_x, 1);
    EXPECT_EQ(m.koerper[5].kette_x, 0);
}

// A pocket depth far beyond any socket (a damaged file) draws at most 2000
// teeth instead of overflowing the count.
TEST_F(Systemskizze, HugePocketDepthIsBounded)
{
    koecherdaten.art = KOECHER_VERZAHNT;
    koecherdaten.tiefe_unten = 1e12;
    Skizzenmodell m;
    Skizzenansicht v;
    Init_Skizzenmodell(&m, 0, &v);
    Build_Skizzenmodell(&m, &v);
    EXPECT_LE(m.koerper.size(), 4u + 3u * 2000u + 2u * 2000u);
}

// No scale fits: the message, nothing written, the factor of 1:400 kept.
TEST_F(Systemskizze, TooLargeGivesTheMessageAndNoSketch)
{
    fundamentdaten.lx = fundamentdaten.ly = 25.0;
    const std::string s = Ausgabe([](FILE* d) { EXPECT_EQ(Draw_Systemskizze(d), 1); });
    EXPECT_EQ(s, "");
    EXPECT_NE(Meldungen().find("Benötigter Maßstab für Systemdarstellung  zu klein!"), std::string::npos);
    EXPECT_DOUBLE_EQ(Skizzenmassstab, 0.25);
}

// Two bodies without section in a row: the view reports it, and its block
// is closed all the same, so the text after it stays text.
TEST_F(Systemskizze, SectionWithoutBodiesIsClosed)
{
    Skizzenmodell m;
    Skizzenansicht v;
    Init_Skizzenmodell(&m, 4, &v);
    Skizzenkoerper platte;
    platte.h = 0.8;
    platte.ux = platte.ox = {0.0, 3.0, 3.0, 0.0};
    platte.uy = platte.oy = {3.0, 3.0, 0.0, 0.0};
    m.koerper = {platte, Skizzenkoerper{}, Skizzenkoerper{}, platte};
    v.art = 1;
    v.schnitt = 1.5;
    v.massstab = 2.0;
    double b = 0, h = 0;
    const std::string s = Ausgabe([&](FILE* d) {
        EXPECT_EQ(Draw_Skizzenansicht(d, &m, &v, &b, &h), 1);
        std::fputs("Text danach\n", d);
    });
    EXPECT_NE(s.find("\n -1\nText danach\n"), std::string::npos) << s;
}

TEST(Skizzenschnittpunkt, LineAndPlane)
{
    const double p1[3] = {0, 0, 0}, p2[3] = {1, 1, 1};
    const double q1[3] = {0.5, 0, 0}, q2[3] = {0.5, 1, 0}, q3[3] = {0.5, 0, 1};
    double x = -9, y = -9, z = -9;
    ASSERT_EQ(Calc_Schnittpunkt_Gerade_Ebene(p1, p2, q1, q2, q3, &x, &y, &z), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0.5);
    EXPECT_DOUBLE_EQ(z, 0.5);
    // parallel to the plane: nothing written
    const double r2[3] = {0, 1, 1};
    x = y = z = -9;
    EXPECT_EQ(Calc_Schnittpunkt_Gerade_Ebene(p1, r2, q1, q2, q3, &x, &y, &z), 1);
    EXPECT_EQ(x, -9);
}

// The system page: the soil profile beside the sketch with the direct
// method; a socket column of another concrete gets its own table; without
// the drawing switch only the materials.
TEST_F(Systemskizze, SystemPage)
{
    bodendaten.verfahren = 1;
    koecherdaten.art = KOECHER_GLATT;
    stuetzendaten.werkstoff.betonindex = 10;
    std::string s = Ausgabe([](FILE* d) { EXPECT_EQ(Print_Systemblatt(d), 0); });
    EXPECT_EQ(Anzahl(s, "#SHOWGRAFIC"), 4);
    const size_t profil = s.find("Bodenprofil");
    ASSERT_NE(profil, std::string::npos);
    EXPECT_LT(s.rfind("#OLI_RESTORE_Y 2\n#OLI_MARGINS 1 12.00", profil), profil);
    EXPECT_NE(s.find("Fundament:"), std::string::npos);
    EXPECT_NE(s.find("Stütze:"), std::string::npos);

    ausgabeschalter.skizze = 0;
    koecherdaten.art = KOECHER_KEINER;
    s = Ausgabe([](FILE* d) { EXPECT_EQ(Print_Systemblatt(d), 0); });
    EXPECT_EQ(s.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(s.find("Betonfestigkeitsklasse"), std::string::npos);
    EXPECT_EQ(s.find("Stütze"), std::string::npos);
}
