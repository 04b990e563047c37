// The loads in the document: tables by footing kind, the shared set-4 row,
// the place of the factor tables, the load-case classes, and the check and
// drawing of an additional load image.
#include "footing/documents/lastausgabe.h"
#include "footing/documents/lastbild_zeichnung.h"
#include "slabtools/oli_tablle.h"
#include "footing/documents/systemskizze_massstab.h"
#include "frame/meldungen.h"
#include "fund_position.h"
#include "slabtools/tests/fund_testdatei.h"
#include "kit/symbolliste.h"

#include <cstring>

namespace {

class Lastausgabe : public FundPosition {
protected:
    void SetUp() override
    {
        FundPosition::SetUp();
        Set_Tabellenausgabe(1);
        Set_Erlaeuterungsausgabe(1);
        Init_Ueberschriften(3, 1, 0);
    }
    void TearDown() override
    {
        Set_Lastausgabe_Stream(nullptr);
        FundPosition::TearDown();
    }
    std::string Ausgabe(int (*schreiber)())
    {
        Testdatei d;
        Set_Lastausgabe_Stream(d.get());
        schreiber();
        Set_Lastausgabe_Stream(nullptr);
        return d.Text();
    }
    static int Standsicherheit() { return Print_Bemessungswerte_Standsicherheit(1); }
    void Zwei_Kollektive()
    {
        fundamentlasten.kollektive.resize(2);
        Init_Lastkollektiv(&fundamentlasten.kollektive[1]);
        fundamentlasten.kollektive[0].satz[3][LAST_N] = 400.0;
        fundamentlasten.kollektive[1].satz[3][LAST_N] = 400.0;
    }
    void Bilder(int n)
    {
        fundamentlasten.bilder.assign(n, Zusatzlastbild{});
        for (int i = 0; i < n; ++i) fundamentlasten.bilder[i].nummer = i;
    }
};

size_t Anzahl(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(Lastausgabe, SharedPermanentLoadsPrintOneRow)
{
    Zwei_Kollektive();  // the second takes set 4 from the first (the default)
    Bilder(1);
    fundamentlasten.kollektive[0].bilder = {0};
    for (auto& f : fundamentlasten.kollektive[0].faktoren) f = {0.9};
    const std::string t = Ausgabe(Standsicherheit);
    const size_t kippen = t.find("\256Bemessungswerte für Kippennachweis unter ständiger Last\257");
    const size_t gesamt = t.find("\256Bemessungswerte aus Gesamtlast\257");
    ASSERT_NE(kippen, std::string::npos);
    ASSERT_NE(gesamt, std::string::npos);
    const std::string satz4 = t.substr(kippen, gesamt - kippen);
    // One row "-" in the load table and in the factor table.
    EXPECT_EQ(Anzahl(satz4, "\n  -  "), 2u) << satz4;
    EXPECT_NE(satz4.find("\n  -    400.00    0.00"), std::string::npos);
    EXPECT_NE(satz4.find("\n  -     0.90\n"), std::string::npos);
    // The set-3 table has both collectives.
    EXPECT_NE(t.find("   2     0.00", gesamt), std::string::npos);
}

TEST_F(Lastausgabe, FactorTablesBesideOrBelow)
{
    Zwei_Kollektive();
    // With 4 images: the reinforced-concrete factors below the load table,
    // the stability factors beside it (restored position, margin 8.5 cm).
    Bilder(4);
    std::string rc = Ausgabe(Print_Bemessungswerte_Stahlbeton);
    EXPECT_EQ(rc.find("#OLI_RESTORE_Y 0"), std::string::npos);
    EXPECT_NE(rc.find("ZLB 4"), std::string::npos);
    std::string st = Ausgabe(Standsicherheit);
    EXPECT_NE(st.find("#OLI_RESTORE_Y 0\n#OLI_MARGINS 1 8.50"), std::string::npos);
    // With 3: both beside (9.0 cm for the reinforced-concrete values); with 5 both below.
    Bilder(3);
    rc = Ausgabe(Print_Bemessungswerte_Stahlbeton);
    EXPECT_NE(rc.find("#OLI_RESTORE_Y 0\n#OLI_MARGINS 1 9.00"), std::string::npos);
    Bilder(5);
    EXPECT_EQ(Ausgabe(Standsicherheit).find("#OLI_RESTORE_Y 0"), std::string::npos);
}

TEST_F(Lastausgabe, LoadCaseClassesOfTheDirectMethod)
{
    bodendaten.verfahren = 1;
    Zwei_Kollektive();
    Lastkollektiv& k = fundamentlasten.kollektive[1];
    k.lastfallklasse = LASTFALL_FREI;
    k.eta[0] = 1.7;   // eta_p
    k.eta[4] = 1.02;  // eta_a
    Clear_Symbolliste();
    const std::string t = Ausgabe(Standsicherheit);
    EXPECT_NE(t.find("\256Bemessungswerte für Kippennachweis unter Gesamtlast\257"), std::string::npos);
    EXPECT_NE(t.find("\256Bemessungswerte für Grundbruch, Gleiten, Setzung und Auftrieb\257"), std::string::npos);
    // Class table: LF 1 from the table, "frei" with its own factors.
    EXPECT_NE(t.find("   1   LF 1         2.00  1.25  2.00  1.50  1.10"), std::string::npos) << t;
    EXPECT_NE(t.find("   2   frei         1.70  1.25  2.00  1.50  1.02"), std::string::npos);
    // "frei" counts as class 3: all three explanations.
    EXPECT_NE(t.find("LF 2\316r - Außer den Lasten des LF 1"), std::string::npos);
    EXPECT_NE(t.find("LF 3\316r - Außer den Lasten des LF 2"), std::string::npos);
    // The standard-case method: no set 2, the set-3 heading changes.
    bodendaten.verfahren = 0;
    const std::string s = Ausgabe(Standsicherheit);
    EXPECT_EQ(s.find("Grundbruch"), std::string::npos);
    EXPECT_NE(s.find("\256Bemessungswerte aus Gesamtlast\257"), std::string::npos);
}

TEST_F(Lastausgabe, NamesOfTheCollectivesTrimmed)
{
    Zwei_Kollektive();
    std::strcpy(fundamentlasten.kollektive[0].name, "  Wind-1  ");
    std::strcpy(fundamentlasten.kollektive[1].name, "G");
    Bilder(2);
    fundamentlasten.kollektive[1].bilder = {0, 1};
    for (auto& f : fundamentlasten.kollektive[1].faktoren) f = {1.0, 1.0};
    const std::string t = Ausgabe(Print_Lastkollektive);
    // Names without their blanks; the column as wide as its caption "Bezeichnung" + 1.
    EXPECT_NE(t.find("\n   1   Wind-1      "), std::string::npos) << t;
    EXPECT_NE(t.find("\n   2   G               1, 2"), std::string::npos) << t;
    EXPECT_NE(t.find("ocm12\\LastRichtung.ocm"), std::string::npos);
}

TEST_F(Lastausgabe, ImageCheckNotesEveryLoadOutside)
{
    Zusatzlastbild b;
    b.einzellasten = {{10.0, 3.0, 3.0}, {10.0, 0.0, 1.5}, {10.0, 3.1, 1.0}};  // corner, edge, outside
    b.linienlasten = {{5.0, 1.0, 1.0, 3.5, 1.0}};  // starts inside, ends outside
    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    const int ebene = Open_Meldungsebene();
    EXPECT_EQ(Check_Zusatzlastbild_Lage(&b, 1), 1);
    const Meldungsebene& e = Get_Meldungsstapel()->levels[ebene];
    ASSERT_EQ(e.count, 2);
    EXPECT_STREQ(e.lines, "HINWEIS: Einzellast Nr.3 des Lastbildes Nr.2 liegt nicht innerhalb der Fundamentabmessungen.\n");
    EXPECT_STREQ(e.lines + MELDUNG_ZEILE,
                 "HINWEIS: Endpunkt der Linienlast Nr.1 des Lastbildes Nr.2 liegt nicht innerhalb der "
                 "Fundamentabmessungen.\n");
    Close_Meldungsebene(ebene);
    Set_Meldungsausgabe(MELDUNG_KONSOLE);
    b.einzellasten.resize(2);
    b.linienlasten.clear();
    EXPECT_EQ(Check_Zusatzlastbild_Lage(&b, 0), 0);
}

TEST_F(Lastausgabe, ImageDrawing)
{
    // Crosses of a line load: length cut to whole metres over r = 0.15 / s.
    EXPECT_EQ(Calc_Linienlast_Kreuze(0.9, 1.0), 2);
    EXPECT_EQ(Calc_Linienlast_Kreuze(1.0, 1.0), 6);
    EXPECT_EQ(Calc_Linienlast_Kreuze(2.5, 1.0), 13);
    Skizzenmassstab = 2.0;  // s = 1
    Zusatzlastbild leer;
    std::strcpy(leer.name, "leer");
    Testdatei d;
    Draw_Zusatzlastbild(d.get(), &leer);
    std::string t = d.Text();
    EXPECT_NE(t.find(" ZLB 1: leer\n"), std::string::npos);
    EXPECT_EQ(t.find("Q1"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 4), " -1\n");
    Zusatzlastbild b;
    b.einzellasten = {{10.0, 1.0, 1.0}, {0.0, 2.0, 2.0}};  // the second is no load
    b.linienlasten = {{5.0, 0.5, 2.5, 2.5, 0.5}};
    Testdatei e;
    Draw_Zusatzlastbild(e.get(), &b);
    t = e.Text();
    EXPECT_NE(t.find("Q1"), std::string::npos);
    EXPECT_EQ(t.find("Q2"), std::string::npos);
    EXPECT_NE(t.find("q1"), std::string::npos);
}
