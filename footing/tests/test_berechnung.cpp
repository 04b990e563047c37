// The calculation driver of the footing program on positions in a scratch
// folder: what reaches the document, what the run changes and gives back.
#include "footing/run/berechnung.h"
#include "slabtools/meldungslisten.h"
#include "fund_position.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <vector>

namespace {

class Berechnung : public FundPosition {
protected:
    void SetUp() override
    {
        FundPosition::SetUp();
        Berechnung_Veraltet = 1;
    }
    std::string Dokument() { return Lies("B1_01.OLI"); }
    // The choice sheets of the slab design of one run (the bottom bars in x
    // and in y; the minimum moment asks for them even without column load).
    static std::string Wahl() { return "press 45\npress 45\n"; }
    std::string Senke() { return Lies(ordner + "/olinull.tmp"); }
};

}  // namespace

TEST_F(Berechnung, DocumentShowsHeadLoadsAndDesignValues)
{
    fundamentlasten.kollektive[0].satz[0][LAST_N] = 1250.0;
    Orvi_Test_Set_Script_(Wahl().c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    EXPECT_EQ(Berechnung_Veraltet, 0);
    const std::string d = Dokument();
    EXPECT_NE(d.find(" Einzelfundament\n Stahlbetonbemessung nach DIN 1045-1 (7.01)\n Standsicherheit nach DIN 1054 (11.76)\n"),
              std::string::npos);
    EXPECT_NE(d.find("\256Bezeichnung der Lastkollektive\257"), std::string::npos);
    EXPECT_NE(d.find("\256Bemessungswerte für Stahlbetonbemessung\257"), std::string::npos);
    EXPECT_NE(d.find("   1  1250.00 "), std::string::npos);
    EXPECT_NE(d.find("\256Bemessungswerte für Standsicherheitsnachweise\257"), std::string::npos);
    EXPECT_NE(d.find("\256Zusammenfassung\257"), std::string::npos);
    // The stability chapter with its tilting checks and the standard case.
    EXPECT_NE(d.find("\256Standsicherheitsnachweise\257"), std::string::npos);
    EXPECT_NE(d.find("\256Kippen\257"), std::string::npos);
    // The default soil (non-cohesive, settlement-sensitive) by the tables.
    EXPECT_NE(d.find("\256Ermittlung der zulässigen Bodenpressung\257"), std::string::npos);
    EXPECT_NE(d.find("Die zulässige Bodenpressung wird eingehalten."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("B1_01.ERR"));
    // Nothing changed: the next call returns at once and keeps the document.
    Schreibe("B1_01.OLI", "alt");
    EXPECT_EQ(Calc_Fundament(), 0);
    EXPECT_EQ(Dokument(), "alt");
}

TEST_F(Berechnung, StripFootingIgnoresHxAndMyAndGivesThemBack)
{
    fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    k.satz[0][LAST_N] = 300.0;
    k.satz[0][LAST_HX] = 40.0;
    k.satz[0][LAST_MY] = 25.0;
    fundamentlasten.bilder.resize(1);
    k.bilder = {0};
    for (auto& f : k.faktoren) f = {1.0};
    const double lx = fundamentdaten.lx;
    Orvi_Test_Set_Script_(Wahl().c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    const std::string d = Dokument();
    EXPECT_NE(d.find(" Streifenfundament\n"), std::string::npos);
    EXPECT_NE(d.find("n\316\\W"), std::string::npos);
    EXPECT_EQ(d.find("H\316\\St,x"), std::string::npos);
    EXPECT_EQ(d.find("zugeh. Zusatzlastbilder"), std::string::npos);
    EXPECT_EQ(d.find("ZLB 1"), std::string::npos);  // images are not offered for strips
    // The input is as it was.
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].satz[0][LAST_HX], 40.0);
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].satz[0][LAST_MY], 25.0);
    EXPECT_EQ(fundamentlasten.kollektive[0].bilder.size(), 1u);
    EXPECT_EQ(fundamentlasten.bilder.size(), 1u);
    EXPECT_DOUBLE_EQ(fundamentdaten.lx, lx);
    EXPECT_EQ(fundamentdaten.durchstanzen, 1);
}

TEST_F(Berechnung, EccentricColumnClearsTheHorizontalLoadSwitchOnce)
{
    stuetzendaten.x = 1.0;
    Orvi_Test_Set_Script_(("ok\n" + Wahl() + Wahl()).c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    EXPECT_NE(Transcript().find("Bei exzentrischer Stützenstellung"), std::string::npos);
    EXPECT_EQ(fundamentlasten.horizontal_unguenstig, 0);
    Berechnung_Veraltet = 1;
    ASSERT_EQ(Calc_Fundament(), 0);  // no second box: the script holds one answer
}

TEST_F(Berechnung, UnfavourableHorizontalLoads)
{
    // Centric column: e = 0.  H_x against the sign of M_y, H_y with the sign
    // of M_x; zero moments count as positive.
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    k.satz[0][LAST_HX] = 10.0;
    k.satz[0][LAST_HY] = -20.0;
    k.satz[0][LAST_MX] = 0.0;
    k.satz[0][LAST_MY] = -5.0;
    // The horizontal loads give small moments of both signs: the top bars
    // are asked for too.
    Orvi_Test_Set_Script_((Wahl() + Wahl()).c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    // H_x = +10 (M_y < 0), H_y = +20 (M_x = 0).
    EXPECT_NE(Dokument().find("   1     0.00   10.00   20.00     0.00    -5.00"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentlasten.kollektive[0].satz[0][LAST_HY], -20.0);  // given back
}

TEST_F(Berechnung, DetailsOffSendTheChecksToTheSink)
{
    ausgabeschalter.details = 0;
    Orvi_Test_Set_Script_((Wahl() + Wahl()).c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    const std::string d = Dokument(), s = Senke();
    EXPECT_NE(d.find("\256Bezeichnung der Lastkollektive\257"), std::string::npos);
    EXPECT_NE(d.find("\256Zusammenfassung\257"), std::string::npos);
    // The literature list closes the summary, as the notes do where a run has any.
    const std::string literatur = "  [1] ";
    EXPECT_NE(d.find(literatur), std::string::npos);
    EXPECT_EQ(d.find("Bemessungswerte für Stahlbetonbemessung"), std::string::npos);
    EXPECT_NE(s.find("Bemessungswerte für Stahlbetonbemessung"), std::string::npos);
    // Without the summary the notes and the literature go to the sink too.
    ausgabeschalter.zusammenfassung = 0;
    Berechnung_Veraltet = 1;
    ASSERT_EQ(Calc_Fundament(), 0);
    EXPECT_EQ(Dokument().find(literatur), std::string::npos);
    EXPECT_NE(Senke().find(literatur), std::string::npos);
}

TEST_F(Berechnung, RefusedRuns)
{
    // No collective: the stability checks need one.
    fundamentlasten.kollektive.clear();
    Orvi_Test_Set_Script_("ok\n");
    EXPECT_EQ(Calc_Fundament(), 1);
    EXPECT_EQ(Berechnung_Veraltet, 1);
    EXPECT_NE(Transcript().find("Es ist kein Lastkollektiv definiert."), std::string::npos);
    // A socket under tension.
    Init_FundamentLasten(&fundamentlasten);
    koecherdaten.art = KOECHER_VERZAHNT;
    fundamentlasten.kollektive[0].satz[0][LAST_N] = -10.0;
    EXPECT_EQ(Calc_Fundament(), 1);
    EXPECT_EQ(Berechnung_Veraltet, 1);
    // The DBV model is refused for a smooth socket: the failure in the document.
    fundamentlasten.kollektive[0].satz[0][LAST_N] = 10.0;
    koecherdaten.art = KOECHER_GLATT;
    koecherdaten.modell = 1;
    EXPECT_EQ(Calc_Fundament(), 4);
    EXPECT_EQ(Berechnung_Veraltet, 1);
    const std::string d = Dokument();
    EXPECT_NE(d.find("Abbruch der Berechnung nach folgendem Fehler"), std::string::npos);
    EXPECT_NE(d.find(" >>> Unzulässiger Paramter für Köcherbemessung"), std::string::npos);
}

TEST_F(Berechnung, UserTextsOfTheReinforcementPositionsStay)
{
    std::strcpy(bewehrungspositionen.position[40].kommentar, "Zulage unten");
    Orvi_Test_Set_Script_(Wahl().c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    EXPECT_STREQ(bewehrungspositionen.position[40].kommentar, "Zulage unten");
}

TEST_F(Berechnung, StabilityChapterOfAStripByTheDirectMethod)
{
    // A strip footing, direct method, water 0.3 m above the base, a large
    // moment under total load: the layer table, the header with the
    // buoyancy per metre n_a = b·γ_w·(t - t_w), the tilting checks with n
    // and m, the failed checks in the summary list, then bearing capacity,
    // sliding and settlement.
    fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
    bodendaten.standsicherheit = 1;
    bodendaten.verfahren = 1;
    bodendaten.setzung = 1;
    bodendaten.auftrieb = 1;
    bodendaten.grundwasser = bodendaten.einbindetiefe - 0.3;
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    for (auto& s : k.satz) s[LAST_N] = 300.0;
    k.satz2_aus_satz1 = k.satz3_aus_satz1 = k.satz4_aus_lk1 = 0;
    k.satz[2][LAST_MX] = 700.0;  // total load: e far outside the second core
    Orvi_Test_Set_Script_(Wahl().c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    const std::string d = Dokument();
    EXPECT_NE(d.find("Bezeichnung und Kennwerte der Bodenschichten"), std::string::npos);
    const double b = fundamentdaten.ly, h = std::min(fundamentdaten.dicke, 0.3);
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, " = %.2f kN/m\n", b * 10.0 * h);
    const size_t a = d.find("Auftriebskraft: n\316\\a\316r");
    ASSERT_NE(a, std::string::npos);
    EXPECT_EQ(d.find(zeile, a), d.find('\n', a) - std::strlen(zeile) + 1);
    EXPECT_NE(d.find("(e/b)\316\\max\316r = \316b"), std::string::npos);
    EXPECT_NE(d.find("Es entsteht eine klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast."), std::string::npos);
    if (std::getenv("FUND_DOKUMENT")) Schreibe(std::getenv("FUND_DOKUMENT"), d);
    EXPECT_NE(d.find("\256Grundbruch\257"), std::string::npos);
    EXPECT_NE(d.find("(v\316\\zul\316r/v\316\\vorh\316r)\316\\min\316r = "), std::string::npos);
    EXPECT_NE(d.find("\256Gleiten\257"), std::string::npos);
    EXPECT_NE(d.find("\256Setzung\257"), std::string::npos);
    for (const char* s : {"Grundbruchnachweis: in dieser", "Gleitsicherheitsnachweis: in dieser", "Setzungsnachweis: in dieser"})
        EXPECT_EQ(d.find(s), std::string::npos) << s;
    EXPECT_EQ(d.find("zulässigen Bodenpressung: in dieser"), std::string::npos);
}

TEST_F(Berechnung, PolygonalBaseThroughEverySoilCheck)
{
    // An L-shaped base (5 corners) with a horizontal load and moments, by
    // both methods: every soil check runs on the polygon (its equivalent
    // rectangle turned by the principal-axis angle, its mirrored effective
    // area) and no number of the chapter is lost.
    fundamentdaten.fundamentart = 1;
    fundamentdaten.px = {0.0, 3.0, 3.0, 1.5, 0.0};
    fundamentdaten.py = {0.0, 0.0, 1.5, 3.0, 3.0};
    fundamentdaten.biegebemessung = fundamentdaten.durchstanzen = 0;
    bodendaten.standsicherheit = 1;
    bodendaten.setzung = 1;
    bodendaten.auftrieb = 1;
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    for (auto& s : k.satz) {
        s[LAST_N] = 900.0;
        s[LAST_HX] = 40.0;
        s[LAST_HY] = -25.0;
        s[LAST_MX] = 30.0;
        s[LAST_MY] = -50.0;
    }
    k.satz2_aus_satz1 = k.satz3_aus_satz1 = k.satz4_aus_lk1 = 0;
    for (int verfahren : {0, 1}) {
        bodendaten.verfahren = verfahren;
        Berechnung_Veraltet = 1;
        ASSERT_EQ(Calc_Fundament(), 0) << verfahren;
        const std::string d = Dokument();
        if (std::getenv("FUND_DOKUMENT")) Schreibe(std::getenv("FUND_DOKUMENT"), d);
        const size_t a = d.find("\256Standsicherheitsnachweise\257");
        ASSERT_NE(a, std::string::npos);
        const std::string kapitel = d.substr(a);
        // A number printf could not show ("nan", "-inf"), not a word like "infolge".
        EXPECT_FALSE(std::regex_search(kapitel, std::regex("(^|[ =(])-?(nan|inf)([^a-z]|$)", std::regex::icase)));
        if (verfahren == 0) {
            EXPECT_NE(kapitel.find("\256Ermittlung der zulässigen Bodenpressung\257"), std::string::npos);
        } else {
            for (const char* s : {"\256Grundbruch\257", "\256Gleiten\257", "\256Setzung\257"})
                EXPECT_NE(kapitel.find(s), std::string::npos) << s;
            EXPECT_NE(kapitel.find("A'"), std::string::npos);
        }
    }
}

TEST_F(Berechnung, SoilChecksTakeTheServiceLoadsWhereTheyAreTyped)
{
    // DIN 1054 (11.76) checks the soil under service loads.  Design loads
    // in set 1 (N = 1340, H_x = 60, M_y = 150), service loads typed in set 2
    // (N = 720, H_x = 40, M_y = 90), set 3 on its default switch (factor
    // 1.00 from set 1): every soil check takes the service loads.
    // Default footing 3 x 3 x 0.8 m, column 0.4 x 0.4, t = 3.0, t_w = 2.5,
    // soil 19 kN/m³ above the slab, concrete 25 kN/m³:
    //   G   = (9 - 0.16)·19·2.2 + 25·0.8·9 = 369.51 + 180 = 549.51 kN
    //   F_A = 9·(3.0 - 2.5)·10 = 45 kN
    //   N_0 = 720 + 549.51 - 45 = 1224.51 kN (design loads: 1844.51)
    //   M_0,y = 90 + 40·0.8 = 122.00 kNm (H_x taken against the moment)
    Lastkollektiv& k = fundamentlasten.kollektive[0];
    const double bemessung[5] = {1340.0, 60.0, 0.0, 0.0, 150.0}, gebrauch[5] = {720.0, 40.0, 0.0, 0.0, 90.0};
    for (int w = 0; w < 5; ++w) {
        k.satz[0][w] = bemessung[w];
        k.satz[1][w] = gebrauch[w];
    }
    k.satz[3][LAST_N] = 500.0;
    bodendaten.setzung = 1;
    const std::string zeile = "   1  1224.51     0.00   122.00 ";
    // The row of the collective in each chapter, between its heading and
    // the next chapter's (the chapters in the order of the document).
    auto Zeilen = [](const std::string& d, const std::vector<const char*>& kapitel, const std::string& z) {
        for (size_t i = 0; i < kapitel.size(); ++i) {
            const size_t a = d.find(kapitel[i]);
            const size_t e = i + 1 < kapitel.size() ? d.find(kapitel[i + 1]) : d.size();
            const size_t p = d.find(z, a);
            EXPECT_TRUE(a != std::string::npos && p < e) << kapitel[i];
        }
    };
    for (int verfahren : {0, 1}) {
        bodendaten.verfahren = verfahren;
        Berechnung_Veraltet = 1;
        Orvi_Test_Set_Script_(Wahl().c_str());
        ASSERT_EQ(Calc_Fundament(), 0) << verfahren;
        const std::string d = Dokument();
        if (verfahren == 0)
            Zeilen(d, {"\256Kippen\257", "\256Ermittlung der zulässigen Bodenpressung\257"}, zeile);
        else
            Zeilen(d, {"\256Kippen\257", "\256Grundbruch\257", "\256Gleiten\257", "\256Setzung\257"}, zeile);
        EXPECT_EQ(d.find("1844.51"), std::string::npos) << verfahren;
    }
    // Without service loads set 3 is the design set as before: tilting and
    // the allowable pressure see N_0 = 1340 + 504.51 = 1844.51 kN and
    // M_0,y = 150 + 60·0.8 = 198.00 kNm.
    for (int w = 0; w < 5; ++w) k.satz[1][w] = 0.0;
    bodendaten.verfahren = 0;
    Berechnung_Veraltet = 1;
    Orvi_Test_Set_Script_(Wahl().c_str());
    ASSERT_EQ(Calc_Fundament(), 0);
    Zeilen(Dokument(), {"\256Kippen\257", "\256Ermittlung der zulässigen Bodenpressung\257"},
           "   1  1844.51     0.00   198.00 ");
}
