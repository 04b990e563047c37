// The project file of the footing program: every group written and read
// back, authored files of older data versions taking the defaults of the
// fields they lack, and damaged files that change nothing.
#include "footing/model/projektdaten.h"
#include "slabtools/werkstoffe_fund.h"
#include "projektdatei_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string Fixture(const char* name)
{
    std::ifstream in(std::string(FOOTING_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using Projektdatei = Projektdatei_Test;

// A position with something in every group.
void Fill_Position()
{
    ausgabeschalter.details = 0;
    FundamentDaten& f = fundamentdaten;
    f.fundamentart = FUNDAMENT_STREIFEN;
    f.streifenvariante = STREIFEN_WANDLUECKE;
    f.px = {0.0, 5.0, 5.0, 2.5, 0.0};
    f.py = {4.0, 4.0, 0.0, -1.0, 0.0};
    f.schnitte.push_back({2.0, 1.0, 0.3, 0.5, 2});
    f.werkstoff.betonindex = BETONINDEX_FREI;
    std::strcpy(f.werkstoff.beton.name, "Beton nach Gutachten");
    f.teilflaeche = 0;
    f.beta = 1.75;
    stuetzendaten.betonnorm = Werkstoffnormfamilie::DIN1045_88;
    Init_Werkstoffauswahl(&stuetzendaten.werkstoff, Werkstoffnormfamilie::DIN1045_88);
    stuetzendaten.wandlaenge = 1.2;
    koecherdaten.art = KOECHER_VERZAHNT;
    koecherdaten.As[2] = 0.00314;
    bodendaten.schichten[1].phi = 27.5;
    std::strcpy(bodendaten.schichten[2].name, "");
    std::strcpy(bodendaten.schichten[3].name, "Ton, steif");
    bodendaten.schichten.pop_back();
    bodendaten.zul_verdrehung_y = 0.01;
    std::strcpy(bewehrungspositionen.position[34].kommentar, "oben, beidseitig");
    FundamentLasten& l = fundamentlasten;
    l.horizontal_unguenstig = 0;
    Zusatzlastbild b;
    std::strcpy(b.name, "Kranbahn");
    b.einzellasten = {{120.0, 1.0, 1.0}, {-15.5, 2.0, 0.5}};
    b.linienlasten = {{8.0, 0.0, 0.5, 3.0, 0.5}};
    l.bilder.push_back(b);
    std::strcpy(b.name, "Silo");
    b.nummer = 1;
    b.einzellasten.clear();
    l.bilder.push_back(b);
    l.kollektive.resize(3);
    Init_Lastkollektiv(&l.kollektive[1]);
    Init_Lastkollektiv(&l.kollektive[2]);
    Lastkollektiv& k = l.kollektive[1];
    std::strcpy(k.name, "Wind und Schnee");
    k.satz[0][LAST_N] = 812.25;
    k.satz[3][LAST_MY] = -33.0;
    k.bilder = {1, 0};
    k.faktoren[0] = {1.2, 1.0};
    k.faktoren[1] = {1.0, 1.0};
    k.faktoren[2] = {1.0, 1.35};
    k.faktoren[3] = {0.9, 1.0};
    k.situation = SITUATION_FREI;
    k.gamma_c = 1.4;
    k.lastfallklasse = LASTFALL_FREI;
    k.eta[4] = 1.07;
    std::strcpy(l.kollektive[2].name, "");
}

}  // namespace

TEST_F(Projektdatei, EveryGroupRoundTrips)
{
    Fill_Position();
    const std::string erste = Geschrieben();
    EXPECT_EQ(erste.rfind(" 2.460000 \n", 0), 0u);
    Init_Projektdaten();
    ASSERT_EQ(Gelesen(erste), 0);
    // Written again, the file is the same: every stored value came back.
    EXPECT_EQ(Geschrieben(), erste);
    EXPECT_EQ(fundamentdaten.px.size(), 5u);
    EXPECT_STREQ(fundamentdaten.werkstoff.beton.name, "Beton nach Gutachten");
    EXPECT_EQ(stuetzendaten.werkstoff.betonindex, 1);
    EXPECT_STREQ(bodendaten.schichten[2].name, "");
    EXPECT_STREQ(bodendaten.schichten[0].name, "Sand-Tongemisch");
    EXPECT_STREQ(bewehrungspositionen.position[34].kommentar, "oben, beidseitig");
    const Lastkollektiv& k = fundamentlasten.kollektive[1];
    EXPECT_STREQ(k.name, "Wind und Schnee");
    EXPECT_DOUBLE_EQ(k.satz[0][LAST_N], 812.25);
    ASSERT_EQ(k.bilder.size(), 2u);
    EXPECT_EQ(k.bilder[0], 1);
    EXPECT_DOUBLE_EQ(Get_Bildfaktor(&k, 0, 2), 1.35);
    EXPECT_DOUBLE_EQ(Get_Bildfaktor(&k, 1, 3), 0.9);
    EXPECT_STREQ(fundamentlasten.kollektive[2].name, "");
    EXPECT_STREQ(fundamentlasten.bilder[1].name, "Silo");
    EXPECT_EQ(fundamentlasten.bilder[0].einzellasten.size(), 2u);
}

TEST_F(Projektdatei, DefaultsOfANewPosition)
{
    EXPECT_EQ(fundamentdaten.px, (std::vector<double>{0, 3, 3, 0}));
    EXPECT_EQ(fundamentdaten.py, (std::vector<double>{3, 3, 0, 0}));
    EXPECT_DOUBLE_EQ(Get_Statische_Hoehe(&fundamentdaten), 0.8 - 0.055);
    EXPECT_NEAR(bodendaten.sohlreibungswinkel, 21.667, 1e-3);
    EXPECT_NEAR(bodendaten.zul_verdrehung_x, 0.0087266, 1e-7);
    ASSERT_EQ(fundamentlasten.kollektive.size(), 1u);
    const Lastkollektiv& k = fundamentlasten.kollektive[0];
    EXPECT_STREQ(k.name, "neues Lastkollektiv");
    EXPECT_DOUBLE_EQ(k.satz[2][LAST_X], 1.5);
    EXPECT_DOUBLE_EQ(k.satz[2][LAST_Z], 0.8);
    EXPECT_DOUBLE_EQ(k.gamma_c, 1.5);
    EXPECT_DOUBLE_EQ(k.eta[0], 2.0);
    EXPECT_DOUBLE_EQ(k.eta[1], 1.25);
    // A default position written and read gives the same file again.
    const std::string text = Geschrieben();
    ASSERT_EQ(Gelesen(text), 0);
    EXPECT_EQ(Geschrieben(), text);
}

TEST_F(Projektdatei, AuthoredFilesOfOlderVersions)
{
    struct Fall {
        const char* datei;
        double version;
    };
    const Fall faelle[] = {{"version_1_1.INP", 1.1}, {"version_1_2.INP", 1.2}, {"version_1_5.INP", 1.5},
                           {"version_2_0.INP", 2.0}, {"version_2_1.INP", 2.1}, {"version_2_46.INP", 2.46}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.datei);
        Init_Projektdaten();
        const std::string text = Fixture(c.datei);
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(Gelesen(text), 0);
        const double v = c.version;
        // Fields of every version.
        EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
        EXPECT_DOUBLE_EQ(fundamentdaten.lx, 4.0);
        EXPECT_EQ(fundamentdaten.werkstoff.betonindex, 9);
        EXPECT_EQ(fundamentdaten.schnitte.size(), 1u);
        EXPECT_EQ(stuetzendaten.form, STUETZE_KREIS);
        ASSERT_EQ(bodendaten.schichten.size(), 2u);
        EXPECT_STREQ(bodendaten.schichten[1].name, "Sand mit Ton");
        EXPECT_DOUBLE_EQ(bodendaten.schichten[1].Es, 50000.0);
        ASSERT_EQ(fundamentlasten.kollektive.size(), 2u);
        EXPECT_STREQ(fundamentlasten.kollektive[1].name, "Wind von links");
        EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[1].satz[0][LAST_N], 300.0);
        ASSERT_EQ(fundamentlasten.kollektive[0].bilder.size(), 1u);
        EXPECT_DOUBLE_EQ(Get_Bildfaktor(&fundamentlasten.kollektive[0], 0, 0), 1.1);
        EXPECT_DOUBLE_EQ(Get_Bildfaktor(&fundamentlasten.kollektive[0], 0, 3), 0.9);
        EXPECT_EQ(fundamentlasten.bilder[0].einzellasten.size(), 1u);
        // Output switches from 1.2 on (the files hold 1, 0, 1, 0).
        EXPECT_EQ(ausgabeschalter.erlaeuterungen, v >= 1.2 ? 0 : 1);
        EXPECT_EQ(ausgabeschalter.zusammenfassung, v >= 1.2 ? 0 : 1);
        // Soil: pressure source and allowable pressure from 1.1, settlement and
        // uplift switches from 1.3 (the files hold 0, else the default 1).
        EXPECT_EQ(bodendaten.druckquelle, 1);
        EXPECT_DOUBLE_EQ(bodendaten.zul_sohldruck, 300.0);
        EXPECT_EQ(bodendaten.setzung, v >= 1.3 ? 0 : 1);
        EXPECT_EQ(bodendaten.auftrieb, v >= 1.3 ? 0 : 1);
        // Loads: the two factors from 1.4, the column factors from 1.5.
        EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].faktor2, v >= 1.4 ? 1.35 : 1.0);
        EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].gamma_c_stuetze, v >= 1.5 ? 1.5 : 1.0);
        // Slab switches of later versions (the files hold 0 or 3.0).
        EXPECT_EQ(fundamentdaten.durchstanzhinweise, v >= 1.7 ? 0 : 1);
        EXPECT_EQ(fundamentdaten.mindestbewehrung, v >= 1.8 ? 0 : 1);
        EXPECT_DOUBLE_EQ(stuetzendaten.wandlaenge, v >= 2.0 ? 0.3 : 0.0);
        EXPECT_DOUBLE_EQ(fundamentdaten.lasteinleitung, v >= 2.2 ? 3.0 : 2.0);
        EXPECT_EQ(fundamentdaten.ueberstand, v >= 2.3 ? 0 : 1);
        EXPECT_EQ(fundamentdaten.rundschnitt_kompakt, v >= 2.45 ? 0 : 1);
        EXPECT_EQ(fundamentdaten.teilflaeche, v >= 2.46 ? 0 : 1);
        // Reinforcement positions from 1.6; sets of three from 2.1.
        const Bewehrungsposition* p = bewehrungspositionen.position;
        if (v < 1.6) {
            EXPECT_STREQ(p[0].name, "horizontal je Köcherseitenwand");
            EXPECT_STREQ(p[47].name, "Position");
        } else {
            EXPECT_STREQ(p[0].name, "K1");
            EXPECT_STREQ(p[6].name, "U6");
            EXPECT_STREQ(p[7].name, "U7");
            EXPECT_STREQ(p[8].name, v >= 2.1 ? "U7" : "");
            EXPECT_STREQ(p[47].name, "S");
        }
        // What was read is written in the current form and reads back alike.
        const std::string neu = Geschrieben();
        ASSERT_EQ(Gelesen(neu), 0);
        EXPECT_EQ(Geschrieben(), neu);
    }
}

TEST_F(Projektdatei, DamagedFilesChangeNothing)
{
    Fill_Position();
    const std::string gut = Geschrieben();
    // Every cut of the file before its last field fails and leaves the
    // records as they were (here: the defaults).
    Init_Projektdaten();
    const std::string vorgabe = Geschrieben();
    int geprueft = 0;
    for (size_t n = 0; n + 8 < gut.size(); n += 37) {
        ASSERT_EQ(Gelesen(gut.substr(0, n)), 1) << n;
        ++geprueft;
    }
    EXPECT_EQ(Geschrieben(), vorgabe);
    EXPECT_GT(geprueft, 20);
    // Damaged values: a count beyond the sheet, an attachment outside the
    // image list, a non-finite number, a switch outside its list, a newer file.
    struct Fall {
        std::string alt, neu;
    };
    const Fall faelle[] = {
        {" 2  1  1.200000 ", " 2  5  1.200000 "},  // attachment position beyond the two images
        {" 2  1  1.200000 ", " 2  0  1.200000 "},  // the second attachment names image 0 again
        {"812.250000", "inf"},
        {"812.250000", "1e999"},
        {" 2.460000 \n", " 2.470000 \n"},
    };
    for (const Fall& f : faelle) {
        std::string text = gut;
        const size_t p = text.find(f.alt);
        ASSERT_NE(p, std::string::npos) << f.alt;
        text.replace(p, f.alt.size(), f.neu);
        EXPECT_EQ(Gelesen(text), 1) << f.neu;
        EXPECT_EQ(Geschrieben(), vorgabe) << f.neu;
    }
    Projektdatei_Lesen_Ein = 0;
    EXPECT_EQ(Gelesen("Unsinn"), 0);
}

TEST_F(Projektdatei, CountsBeyondTheSheetsAreRefused)
{
    // 100 collectives: the load sheet holds 99.
    std::string text = Geschrieben();
    const std::string alt = " 1 \n neues\214Lastkollektiv ";
    const size_t p = text.find(alt);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, 3, " 100 ");
    EXPECT_EQ(Gelesen(text), 1);
}

TEST(FundamentLastenKopie, AttachmentsFollowTheCopiedImages)
{
    FundamentLasten a;
    Init_FundamentLasten(&a);
    a.bilder.resize(2);
    std::strcpy(a.bilder[1].name, "zweites");
    a.bilder[1].zuordnung = {1};
    a.kollektive[0].bilder = {1};
    for (auto& f : a.kollektive[0].faktoren) f = {1.5};
    FundamentLasten b;
    Copy_FundamentLasten(&b, &a);
    ASSERT_EQ(b.kollektive[0].bilder.size(), 1u);
    EXPECT_STREQ(b.bilder[b.kollektive[0].bilder[0]].name, "zweites");
    EXPECT_TRUE(b.bilder[1].zuordnung.empty());  // working flags are not copied
    std::strcpy(a.bilder[1].name, "geändert");
    EXPECT_STREQ(b.bilder[1].name, "zweites");
    // Renumbering after a deletion: image 0 gone, image 1 becomes 0.
    Remap_Bildzuordnung(&a.kollektive[0], {-1, 0});
    EXPECT_EQ(a.kollektive[0].bilder, std::vector<int>{0});
    EXPECT_DOUBLE_EQ(a.kollektive[0].faktoren[2][0], 1.5);
    Remap_Bildzuordnung(&a.kollektive[0], {-1});
    EXPECT_TRUE(a.kollektive[0].bilder.empty());
    EXPECT_TRUE(a.kollektive[0].faktoren[0].empty());
}
