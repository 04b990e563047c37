// The checks of the slab and soil sheets: which field fails, in which
// order, with which message, and what passes.
#include "footing/model/eingabepruefung.h"
#include "frame/meldungen.h"
#include "fund_position.h"

#include <string>

namespace {

// Element numbers of the fields (any distinct positive numbers will do).
Plattenblatt_Pruefelemente Elemente()
{
    Plattenblatt_Pruefelemente e;
    e.cx = 101;
    e.cy = 102;
    e.px = 103;
    e.ly = 104;
    e.h = 105;
    e.py = 106;
    e.lx = 107;
    e.oben_y = 201;
    e.oben_x = 202;
    e.unten_y = 203;
    e.unten_x = 204;
    return e;
}

// The sheet's defaults: 300 x 300 x 80 cm, column 40 x 40 cm centred,
// covers 5 (x) and 6 (y) cm.
Plattenblatt_Pruefwerte Vorgabe()
{
    Plattenblatt_Pruefwerte w;
    w.cx = w.cy = 40;
    w.px = w.py = 150;
    w.lx = w.ly = 300;
    w.h = 80;
    w.oben_x = w.unten_x = 5;
    w.oben_y = w.unten_y = 6;
    return w;
}

using Eingabepruefung = FundPositionMeldungen;

}  // namespace

TEST_F(Eingabepruefung, SlabSheetTable)
{
    struct Fall {
        const char* name;
        void (*aendern)(Plattenblatt_Pruefwerte&);
        std::vector<int> fehler;  // failed elements in test order
        const char* text;         // first message, "" none
    };
    const Fall faelle[] = {
        {"defaults pass", [](Plattenblatt_Pruefwerte&) {}, {}, ""},
        // 40 cm column centred 10 cm from the right edge: face 10 cm outside.
        {"column over the edge", [](Plattenblatt_Pruefwerte& w) { w.px = 290; }, {103},
         "HINWEIS: Stütze in x-Richtung ausserhalb der Plattenabemessungen."},
        {"column touching the edge", [](Plattenblatt_Pruefwerte& w) { w.px = 280; w.py = 20; }, {}, ""},
        {"column touching, rounding", [](Plattenblatt_Pruefwerte& w) { w.px = 280.004; }, {}, ""},
        {"column y outside low", [](Plattenblatt_Pruefwerte& w) { w.py = 19.9; }, {106},
         "HINWEIS: Stütze in y-Richtung ausserhalb der Plattenabemessungen."},
        // circle of 60 on a slab 50 wide in y: test 2b on the column x field
        // (the position y test then fails as well: 25 - 30 < 0).
        {"circle wider than slab",
         [](Plattenblatt_Pruefwerte& w) { w.kreis = 1; w.stuetze_y_aktiv = 0; w.cx = 60; w.ly = 50; w.py = 25; },
         {101, 106}, "HINWEIS: Stützenabmessungen (y-Richtung) größer Plattenbreite."},
        {"column wider than slab x", [](Plattenblatt_Pruefwerte& w) { w.cx = 310; w.px = 150; }, {101, 103},
         "HINWEIS: Stützenabmessungen (x-Richtung) größer Plattenbreite."},
        {"negative column", [](Plattenblatt_Pruefwerte& w) { w.cy = -1; }, {102},
         "HINWEIS: Negative Stützenabmessungen nicht zulässig."},
        {"zero column", [](Plattenblatt_Pruefwerte& w) { w.cx = 0; }, {101},
         "HINWEIS: Stützenabmessungen gleich Null nicht zulässig."},
        {"zero slab x", [](Plattenblatt_Pruefwerte& w) { w.lx = 0; w.cx = 0.0; w.px = 0; }, {101, 107},
         "HINWEIS: Stützenabmessungen gleich Null nicht zulässig."},
        {"zero slab y", [](Plattenblatt_Pruefwerte& w) { w.ly = 0; w.cy = 0; w.py = 0; }, {102, 104},
         "HINWEIS: Stützenabmessungen gleich Null nicht zulässig."},
        {"zero height", [](Plattenblatt_Pruefwerte& w) { w.h = 0; w.biegung_aktiv = 0; }, {105},
         "HINWEIS: Plattenhöhe gleich Null nicht zulässig."},
        {"negative height", [](Plattenblatt_Pruefwerte& w) { w.h = -5; w.biegung_aktiv = 0; }, {105},
         "HINWEIS: Negative Plattenhöhe nicht zulässig."},
        {"negative slab", [](Plattenblatt_Pruefwerte& w) { w.ly = -300; w.cy = 40; w.py = 150; }, {102, 104, 106},
         "HINWEIS: Stützenabmessungen (y-Richtung) größer Plattenbreite."},
        // covers 40 + 40 on 80 cm leave nothing: both x covers marked.
        {"covers overlap", [](Plattenblatt_Pruefwerte& w) { w.oben_x = w.unten_x = 40; }, {202, 204},
         "HINWEIS: Überlappung der Randabstäande in x-Richtung."},
        {"covers overlap y", [](Plattenblatt_Pruefwerte& w) { w.oben_y = 50; w.unten_y = 31; }, {201, 203},
         "HINWEIS: Überlappung der Randabstäande in y-Richtung."},
        {"zero cover", [](Plattenblatt_Pruefwerte& w) { w.unten_y = 0.004; }, {203},
         "HINWEIS: Randabstand (y-Richtung, unten) muß größer Null sein."},
        {"zero covers without bending",
         [](Plattenblatt_Pruefwerte& w) { w.biegung_aktiv = 0; w.oben_x = w.oben_y = w.unten_x = w.unten_y = 0; }, {},
         ""},
        // strip footing: x field inactive, the wall on the slab width only.
        {"strip footing",
         [](Plattenblatt_Pruefwerte& w) { w.einzelfundament = 0; w.stuetze_x_aktiv = 0; w.cx = 0; w.lx = 0; w.px = 0; },
         {}, ""},
        {"strip wall outside",
         [](Plattenblatt_Pruefwerte& w) { w.einzelfundament = 0; w.stuetze_x_aktiv = 0; w.cx = 0; w.py = 285; },
         {106}, "HINWEIS: Stütze in y-Richtung ausserhalb der Plattenabemessungen."},
        // strip with wall end: the distance may be 0 (flush), not negative
        {"wall end flush",
         [](Plattenblatt_Pruefwerte& w) { w.einzelfundament = 0; w.stuetze_x_aktiv = 0; w.wandende_aktiv = 1; w.px = 0; },
         {}, ""},
        {"wall end negative",
         [](Plattenblatt_Pruefwerte& w) { w.einzelfundament = 0; w.stuetze_x_aktiv = 0; w.wandende_aktiv = 1; w.px = -10; },
         {103}, "HINWEIS: Negativer Randabstand des Wandendes nicht zulässig."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Open_Meldungsebene();
        Plattenblatt_Pruefwerte w = Vorgabe();
        f.aendern(w);
        std::vector<int> fehler;
        const int erstes = Check_Fundamentplatte(w, Elemente(), 0, &fehler);
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(erstes, f.fehler.empty() ? 0 : f.fehler.front());
        // The silent pass shows no message.
        EXPECT_EQ(Meldungen(), "");
        if (*f.text) {
            Check_Fundamentplatte(w, Elemente(), 1);
            EXPECT_EQ(Meldungen().substr(0, Meldungen().find('\n')), f.text) << Meldungen();
        }
    }
}

TEST_F(Eingabepruefung, SoilSheetTable)
{
    struct Fall {
        const char* name;
        Bodenblatt_Pruefwerte w;
        std::vector<int> fehler;
    };
    Bodenblatt_Pruefelemente e;
    e.gamma = 1;
    e.gamma_auftrieb = 2;
    e.einbindetiefe = 3;
    e.grundwasser = 4;
    const Fall faelle[] = {
        {"defaults", {25.0, 0.0, 1.0, 0.0, 0}, {}},
        {"negative unit weight", {-1.0, 0.0, 1.0, 0.0, 0}, {1}},
        // groundwater below the founding level: gamma_A not tested at all.
        {"gamma A not active", {25.0, -30.0, 1.0, 0.0, 0}, {}},
        {"gamma A above gamma", {25.0, 26.0, 1.0, 2.0, 1}, {2}},
        {"gamma A equal", {25.0, 25.004, 1.0, 2.0, 1}, {}},
        {"negative embedment and water", {25.0, 0.0, -0.5, -1.0, 0}, {3, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<int> fehler;
        const int erstes = Check_Boden_und_Eigenlast(f.w, e, 0, &fehler);
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(erstes, f.fehler.empty() ? 0 : f.fehler.front());
    }
}

TEST_F(Eingabepruefung, SoilLayerRows)
{
    auto zeile = [](const char* name, double d, double phi, double c) {
        Bodenschicht_Zeile z;
        z.name = name;
        z.dicke = d;
        z.gamma = 19;
        z.gamma_auftrieb = 11;
        z.phi = phi;
        z.kohaesion = c;
        z.Es = 30000;
        return z;
    };
    std::vector<Bodenschicht> neu;
    // A zero middle row is dropped with its message, a zero last row kept.
    ASSERT_EQ(Check_Bodenschichten({zeile("  Sand ", -2.0, 32.5, 0), zeile("Kies", 0.0, 35, 0), zeile("Ton", 0.0, 0, 5)},
                                   &neu),
              0);
    ASSERT_EQ(neu.size(), 2u);
    EXPECT_STREQ(neu[0].name, "Sand");
    EXPECT_DOUBLE_EQ(neu[0].dicke, 2.0);
    EXPECT_STREQ(neu[1].name, "Ton");
    EXPECT_NE(Meldungen().find("Dicke der 2. Schicht (Kies) gleich Null -> Schicht wird gelöscht!"),
              std::string::npos);

    // phi 0 with c 5 passes (above); both 0 is refused and leaves the list.
    std::vector<Bodenschicht> unveraendert = neu;
    EXPECT_EQ(Check_Bodenschichten({zeile("Sand", 2.0, 30, 0), zeile("Schluff", 1.0, 0, 0)}, &neu), 2);
    EXPECT_EQ(neu.size(), unveraendert.size());
    EXPECT_NE(Meldungen().find("Reibunswinkel und Kohäsion für 2. Schicht (Schluff) gleich Null"),
              std::string::npos);

    Bodenschicht_Zeile falsch = zeile("Mergel", 1.0, 25, 10);
    falsch.gamma_auftrieb = 0;
    EXPECT_EQ(Check_Bodenschichten({falsch}, &neu), 1);
    falsch = zeile("Mergel", 1.0, 25, 10);
    falsch.Es = 0;
    EXPECT_EQ(Check_Bodenschichten({falsch}, &neu), 1);
    // gamma' above gamma: a notice only.
    falsch = zeile("Torf", 1.0, 15, 2);
    falsch.gamma_auftrieb = 20;
    EXPECT_EQ(Check_Bodenschichten({falsch}, &neu), 0);
    EXPECT_NE(Meldungen().find("für 1. Schicht (Torf) ist nicht plausibel"), std::string::npos);
    // A name longer than 29 characters is cut.
    EXPECT_EQ(Check_Bodenschichten({zeile("abcdefghijklmnopqrstuvwxyz0123456789", 1.0, 30, 0)}, &neu), 0);
    EXPECT_EQ(std::string(neu[0].name).size(), 29u);
    EXPECT_EQ(Check_Bodenschichten({}, &neu), 1);
}
