// The biaxial result document through the real binary: a position whose
// input file is written beforehand, computed and viewed, ended with saving.
// The saved input file keeps the user's rows only (the run's robustness
// rows never reach it, also after a design that failed), the HTML of the
// document is well-formed and shows the section and the temperature profile.
#include "drevo_lauf.h"

#include "components/biaxial/zweiachsig_inp.h"
#include "design/tests/zweiachsig_hilfe.h"

namespace {

const char* const Ansehen_Und_Speichern = "press 5\npress 8\npress 1\n";

class DrevoZweiachsigBericht : public DrevoLauf {
protected:
    void SetUp() override
    {
        DrevoLauf::SetUp();
        ASSERT_NO_FATAL_FAILURE(Installiere_Daten());
    }
    fs::path Inp() const { return dir / "B1_07.INP"; }
    fs::path Oli() const { return dir / "B1_07.OLI"; }
    fs::path Html() const { return dir / "B1_07.OLI.html"; }
    // The input file of t, with the values every input file carries.
    void Schreibe(zw_test::Bauteil& t)
    {
        NachweisparameterZweiachsig& p = t.b->parameter;
        // the permitted fatigue ranges (EN 1992-1-1 Table 6.3N; DIN 1045 (7.88) 180 N/mm²)
        p.ermued_dsigma_rsk = 162.5, p.ermued_dsigma_s = 70.0;
        p.ermued_dsigma_rskv = 119.0, p.ermued_dsigma_sv = 70.0;
        p.schwingbreite_din1045 = 180.0;
        p.ermued_gamma_s = 1.15, p.ermued_gamma_c = 1.5;
        if (p.riss_verfahren < 1) p.riss_verfahren = 1;
        if (p.riss_wk < 0.001) p.riss_wk = 0.4;
        ASSERT_EQ(Save_INP_Zweiachsig(Inp().c_str(), t.b), 0);
    }
    // The design rows of the saved input file.
    int Zeilen_Gespeichert()
    {
        zw_test::Bauteil r;
        if (Load_INP_Zweiachsig(Inp().c_str(), r.b) != 0) return -1;
        return r.b->lasten.n;
    }
    bool Wohlgeformt() const { return std::system(("xmllint --noout '" + Html().string() + "' 2>/dev/null").c_str()) == 0; }
};

} // namespace

// Rectangle 30/30 (type 21), EN 1992-1-1: the zone method with the hot
// design; the document includes the temperature profile and the hot section.
TEST_F(DrevoZweiachsigBericht, RectangleWithZoneMethodShowsSectionAndProfile)
{
    zw_test::Bauteil t(zw_test::Norm::EC2);
    t.Rechteck(30, 30, 5);
    t.b->variante = 1;
    // the newer codes read a row's factor as 1.0: the forces are the design values
    t.Zeile(1.0, -2025, 27, 0);
    NachweisparameterZweiachsig& p = t.b->parameter;
    // the fire block's own row, empty: the design loads are taken (state 1)
    ASSERT_EQ(Alloc_Lastzeilen_Zweiachsig(&p.brand_lasten.zeilen, 1), -1);
    p.brand_lasten.n = 1;
    p.brand_lasten.zeilen[0] = LastzeileZweiachsig{};
    p.brand_status = 1;
    p.brand_eta_fi = 0.7;
    p.heissbemessung = 1;
    p.brand_seiten = 15;
    p.brand_dauer = 90;
    p.brand_tragverhalten = 1;
    p.rohdichte = 2400;
    p.waermeuebergang = 25;
    p.emissionswert = 0.7;
    p.anfangsfeuchte = 1.5;
    p.brand_zonen = 5;
    p.brand_protokoll = 1;
    Schreibe(t);
    Lauf r = Start({"B1", "21", "7", "12"}, Ansehen_Und_Speichern);
    ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("=== VIEW"), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("noch nicht verfügbar"), std::string::npos) << r.transcript;
    ASSERT_TRUE(fs::exists(Html()));
    EXPECT_TRUE(Wohlgeformt());
    const std::string html = Slurp(Html());
    // the section pictogram of a rectangle of layout kind 1 (newer codes: 721)
    // and the coordinate symbol, both drawn from the shipped symbol files
    EXPECT_NE(html.find("data-file=\"ZRV_721.OCM\""), std::string::npos) << html.substr(0, 3000);
    EXPECT_NE(html.find("data-file=\"ZRVkoord.OCM\""), std::string::npos);
    EXPECT_EQ(html.find("symbol missing"), std::string::npos);
    // the temperature profile of "_TPR.oli", included into the page: its
    // x-y diagram (the viewer shows it as a labelled box) and its heading
    const std::string tpr = Slurp(dir / "B1_TPR.oli");
    ASSERT_NE(tpr.find("#SHOWXYPLOT"), std::string::npos) << tpr.substr(0, 500);
    EXPECT_NE(html.find("[x-y-Diagramm]"), std::string::npos);
    EXPECT_NE(html.find("Temperatur"), std::string::npos);
    EXPECT_NE(html.find("Zonenmethode"), std::string::npos) << Slurp(Oli());
    EXPECT_EQ(Zeilen_Gespeichert(), 1);
}

// DIN 1045-1 with both minimum rules (type 21): the design appends
// robustness rows; a row beyond the section's capacity fails.  The saved
// file holds the user's two rows, the document the failure line.
TEST_F(DrevoZweiachsigBericht, SavedFileKeepsTheUserRowsAlsoAfterAFailedDesign)
{
    zw_test::Bauteil t(zw_test::Norm::DIN1045_1);
    t.Rechteck(60, 30, 5);
    t.b->variante = 1;
    t.b->parameter.min_wert = 1;
    t.b->parameter.rang_modus = 1;
    t.Zeile(1.0, 0, 200, 0);
    t.Zeile(1.0, -20000, 2000, 500);  // far beyond the section
    Schreibe(t);
    Lauf r = Start({"B1", "21", "7", "12"}, Ansehen_Und_Speichern);
    ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
    EXPECT_EQ(Zeilen_Gespeichert(), 2);
    const std::string oli = Slurp(Oli());
    EXPECT_NE(oli.find("Maximale Biegebewehrung nicht ermittelbar !"), std::string::npos) << oli;
    EXPECT_TRUE(Wohlgeformt());
    // computed once more on a restart, the rows are still the user's two
    Lauf zweiter = Start({"B1", "21", "7", "12"}, Ansehen_Und_Speichern);
    ASSERT_EQ(zweiter.exitCode, 1) << zweiter.err << zweiter.transcript;
    EXPECT_EQ(Zeilen_Gespeichert(), 2);
}

// The chosen-reinforcement switch on: compute and view opens the sheet
// "Gewählte Bewehrung"; confirmed, the document lists the chosen bars
// ("gewählt:") against this run's requirements; left with cancel, the
// document of the earlier run stays as it was and no rows are added.
TEST_F(DrevoZweiachsigBericht, ChosenReinforcementSheetConfirmedOrCancelled)
{
    zw_test::Bauteil t(zw_test::Norm::DIN1045_1);
    t.Rechteck(60, 30, 5);
    t.b->variante = 1;
    t.b->parameter.min_wert = 1;  // robustness rows during the run
    t.b->parameter.rang_modus = 1;
    t.b->parameter.bewehrung_waehlen = 1;
    GewaehlteBewehrungZweiachsig& g = t.b->gewaehlt;
    g.maskendialog = 1;
    g.drucken = 1;
    for (int j = 0; j < 4; ++j) g.stabgruppen[j] = {-1, 5, 0.0};  // automatic counts of Ø16
    t.Zeile(1.0, 0, 200, 30);
    Schreibe(t);
    // OK on the sheet (button 36), then end with saving
    Lauf r = Start({"B1", "21", "7", "12"}, "press 5\npress 36\npress 8\npress 1\n");
    ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
    EXPECT_NE(r.transcript.find("=== SHEET \"Gew\204hlte Bewehrung\""), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("=== VIEW"), std::string::npos);
    EXPECT_TRUE(Wohlgeformt());
    const std::string oli = Slurp(Oli());
    EXPECT_NE(oli.find(" \316bgewählt:\316r\n"), std::string::npos) << oli;
    EXPECT_NE(oli.find(" L\204ngs,  E1: "), std::string::npos) << oli;
    EXPECT_EQ(Zeilen_Gespeichert(), 1);
    // cancel (button 131) on the sheet, then end without saving
    Lauf abbruch = Start({"B1", "21", "7", "12"}, "press 5\npress 131\npress 8\nset #6 0\npress 1\n");
    EXPECT_EQ(abbruch.exitCode, 0) << abbruch.err << abbruch.transcript;
    EXPECT_EQ(abbruch.transcript.find("=== VIEW"), std::string::npos) << abbruch.transcript;
    EXPECT_EQ(Slurp(Oli()), oli);
    EXPECT_EQ(Zeilen_Gespeichert(), 1);
}

// T-beam (type 22) and I-section (type 23) with shear: computed, viewed and
// saved; the document names the section and the web-only shear design.
TEST_F(DrevoZweiachsigBericht, TAndISectionsAreComputedAndViewed)
{
    for (const char* typ : {"22", "23"}) {
        zw_test::Bauteil t(zw_test::Norm::EC2);
        BauteilZweiachsig* b = t.b;
        b->typ = typ[1] == '2' ? ZWEIACHSIG_PLATTENBALKEN : ZWEIACHSIG_I_QUERSCHNITT;
        b->hoehe = 60, b->gurtdicke_oben = 15, b->stegbreite = 30, b->gurtbreite_oben = 90;
        if (b->typ == ZWEIACHSIG_I_QUERSCHNITT) b->gurtdicke_unten = 15, b->gurtbreite_unten = 60;
        b->randabstand_oben = b->randabstand_unten = b->randabstand_seitlich = b->randabstand_rechts = 5;
        b->variante = 1;
        b->parameter.schub_status = 1;
        b->parameter.schub_stahl = 9;
        t.Zeile(1.0, 0, 300, 40, 20, 150, 0);
        Schreibe(t);
        Lauf r = Start({"B1", typ, "7", "12"}, Ansehen_Und_Speichern);
        ASSERT_EQ(r.exitCode, 1) << typ << r.err << r.transcript;
        EXPECT_TRUE(Wohlgeformt()) << typ;
        const std::string oli = Slurp(Oli());
        EXPECT_NE(oli.find(b->typ == ZWEIACHSIG_PLATTENBALKEN ? "Plattenbalken-Querschnitt" : "Doppel-T-Querschnitt"), std::string::npos)
            << oli;
        EXPECT_NE(oli.find("Es wird nur der Steg bemessen"), std::string::npos) << oli;
        EXPECT_EQ(Zeilen_Gespeichert(), 1);
    }
}

// The crack check (EN 1992-1-1 7.3.3, w_k = 0.3 mm, own row N = -700 kN,
// M_y = 70 kNm, M_z = 35 kNm) of a column 40/40 in variant "1" with 0.8 cm²
// at each corner, as a new rectangle starts.  Uncracked, the tensile corner
// has -700/0.16 + 70/0.010667 + 35/0.010667 = 5.47 N/mm² > f_ctm = 2.90: the
// section cracks; cracked and elastic, the corner bar takes about
// 39 N/mm² (the check's strain state with the service law: 50.5).  Then
// d_s* = 5.37 w_k E_s 2.9 / sigma_s² = 5.37 * 0.3 * 200000 * 2.9 / 50.5² =
// 366 mm, held at 60 mm >= 16 mm: met, no added area.  Before, variant "1"
// left every rectangle unchecked ("Nachweis nicht geführt !").  The
// stress-strain plots of the checks stand in the page (their include was
// written inside a text block, so the page showed "#INCLUDE" as text).  A T
// section in variant "1" has no corner groups: the document says so.
TEST_F(DrevoZweiachsigBericht, CrackCheckOfAColumnInVariantOneAndThePlotsOfTheChecks)
{
    struct Fall {
        const char* typ;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"21", "  2  16  60.0  50.5    0.0\n"},
        {"22", "  \316b\210  Nachweis nicht geführt !\n      (der Rissnachweis setzt Eckbewehrung voraus: "
               "Bewehrungsvariante 2)\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        zw_test::Bauteil t(zw_test::Norm::EC2);
        t.Rechteck(40, 40, 5);
        BauteilZweiachsig* b = t.b;
        b->variante = 0;
        if (f.typ[1] == '2') {
            b->typ = ZWEIACHSIG_PLATTENBALKEN;
            b->gurtdicke_oben = 15, b->gurtbreite_oben = 90;
        }
        NachweisparameterZweiachsig& p = b->parameter;
        p.rechenmodus = 4;  // checks of the given areas
        for (int j = 0; j < 4; ++j) p.gruppen[j] = {1, 0.8, 0.8, 1.0, 16.0, 700.0};
        p.riss_status = 2;
        p.riss_verfahren = 1;
        p.riss_wk = 0.3;
        p.riss_art = 2;
        p.riss_kzt = 1.0;
        ASSERT_EQ(Alloc_Lastzeilen_Zweiachsig(&p.riss_lasten.zeilen, 1), -1);
        p.riss_lasten.n = 1;
        p.riss_lasten.zeilen[0] = LastzeileZweiachsig{1.0, -700, 70, 35, 0, 0, 0, 0, 0, 0, 0, 0};
        t.Zeile(1.0, -700, 70, 35);
        Schreibe(t);
        Lauf r = Start({"B1", f.typ, "7", "12"}, Ansehen_Und_Speichern);
        ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
        const std::string oli = Slurp(Oli());
        EXPECT_NE(oli.find(f.erwartet), std::string::npos) << oli;
        if (b->typ != ZWEIACHSIG_RECHTECK) continue;
        EXPECT_NE(oli.find(" \316b \210  keine zusätzliche Rissbewehrung !\n"), std::string::npos);
        // the include between text blocks, the plots in the page
        EXPECT_NE(oli.find("#END_OF_TEXT\n#OLI_YPOS 4 0.00\n#OLI_MARGINS 1 0.00 0.00\n#INCLUDE\n%PROJ%_SED.oli\n#SHOWTABLE"),
                  std::string::npos)
            << oli;
        EXPECT_TRUE(Wohlgeformt());
        const std::string html = Slurp(Html());
        // the lines of the concrete and of the steel, each an x-y diagram
        size_t diagramme = 0;
        for (size_t i = html.find("[x-y-Diagramm]"); i != std::string::npos; i = html.find("[x-y-Diagramm]", i + 1))
            ++diagramme;
        EXPECT_EQ(diagramme, 2u) << html;
        EXPECT_EQ(html.find("#INCLUDE"), std::string::npos);
        EXPECT_EQ(html.find("%PROJ%"), std::string::npos);
    }
}

// An input file that carries a shear steel of DIN 1045 (7.88) under EN
// 1992-1-1: no design with f_yk = 220 N/mm²; the document names the grade
// and what to do.
TEST_F(DrevoZweiachsigBericht, ShearSteelOfTheOldCodeIsRefusedUnderEn)
{
    zw_test::Bauteil t(zw_test::Norm::EC2);
    t.Rechteck(60, 30, 5);
    t.b->variante = 1;
    t.b->parameter.schub_status = 1;
    t.b->parameter.schub_stahl = 0;  // BSt 220/340
    t.Zeile(1.0, 0, 150, 0, 0, 200, 0);
    Schreibe(t);
    Lauf r = Start({"B1", "21", "7", "12"}, Ansehen_Und_Speichern);
    ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
    const std::string oli = Slurp(Oli());
    EXPECT_NE(oli.find(" Schubbemessung: Betonstahlgüte BSt 220/340 ist nach DIN EN 1992-1-1 (EC 2) nicht zulässig !\n"
                       " Bitte eine Betonstahlgüte der Norm wählen.\n"),
              std::string::npos)
        << oli;
    EXPECT_EQ(oli.find("Materialgüte BSt 220/340"), std::string::npos);
}

// A column 40/40 (EN 1992-1-1, C30/37, no minimum reinforcement) whose design
// row needs no bending steel, checked under own rows of N = -700 kN.  On the
// uncracked section the tension corner has -700/0.16 + (M_y + M_z)/0.010667:
// with M_y = 70, M_z = 35 it is 5.47 N/mm² > f_ctm = 2.90, the section
// cracks without any steel to carry the tension, and the first check on
// says it was not carried out and why; the later ones are not run and no
// total is given.  Before, each check found stress 0 in every group and read
// "keine zusätzliche ... Bewehrung !".  With M_y = 40, M_z = 20 (1.25 N/mm²)
// the section stays uncracked and needs no steel.
TEST_F(DrevoZweiachsigBericht, ChecksOfACrackedColumnWithoutReinforcementAreNotMet)
{
    const std::string grund = "  \316b\210  Nachweis nicht geführt !\n      (ohne Bewehrung gerissen: LF 1, Randzugspannung im Zustand I "
                              "\314\316\\c\316r = 5.47 > f\316\\ctm\316r = 2.90 N/mm\316/2\316r)\n";
    struct Fall {
        bool riss;
        double My, Mz;
        const char* vor_grund;  // the heading of the check that names the reason
        bool gerissen;
    };
    const Fall faelle[] = {
        {true, 70, 35, "   Grenzdurchmesser: d\316\\s\316r = 16/16/16/16 mm\n", true},
        {false, 70, 35, "   Bewehrung: A\316\\s\316r = 0.0/0.0/0.0/0.0 cm\316/2\316r\n", true},
        {true, 40, 20, nullptr, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.riss << " " << f.My);
        zw_test::Bauteil t(zw_test::Norm::EC2);
        t.Stuetze_Ohne_Mindestbewehrung();
        NachweisparameterZweiachsig& p = t.b->parameter;
        const zw_test::Kraefte last{-700, f.My, f.Mz};
        if (f.riss) {
            p.riss_status = 2, p.riss_verfahren = 1, p.riss_wk = 0.3, p.riss_art = 2, p.riss_kzt = 1.0;
            ASSERT_TRUE(zw_test::Setze_Pruefzeilen(p.riss_lasten, {last}));
        }
        p.ermued_status = 2, p.ermued_stahl = p.ermued_beton = 1;
        ASSERT_TRUE(zw_test::Setze_Pruefzeilen(p.ermued_lasten, {last, {-700, 0, 0}}));
        p.spann_status = 2, p.spann_stahl = p.spann_beton = 1;
        p.spann_stahl_faktor = 0.8, p.spann_stahl_grenze = 400, p.spann_beton_faktor = 0.6, p.spann_beton_grenze = 18;
        ASSERT_TRUE(zw_test::Setze_Pruefzeilen(p.spann_lasten, {last}));
        Schreibe(t);
        Lauf r = Start({"B1", "21", "7", "12"}, Ansehen_Und_Speichern);
        ASSERT_EQ(r.exitCode, 1) << r.err << r.transcript;
        const std::string oli = Slurp(Oli());
        EXPECT_EQ(Hat(oli, grund), f.gerissen) << oli;
        if (f.gerissen) {
            // in the check that found it, right after the data it started from
            const size_t vor = oli.find(f.vor_grund), bei = oli.find(grund);
            ASSERT_NE(vor, std::string::npos) << oli;
            EXPECT_GT(bei, vor);
            EXPECT_LT(bei - vor, 150u) << oli;
            // one reason; the later checks are not run
            EXPECT_EQ(oli.find("(ohne Bewehrung gerissen"), oli.rfind("(ohne Bewehrung gerissen"));
            EXPECT_FALSE(Hat(oli, "keine zusätzliche")) << oli;
            EXPECT_FALSE(Hat(oli, "Gesamtbewehrung")) << oli;
        } else {
            EXPECT_TRUE(Hat(oli, "keine zusätzliche Rissbewehrung !")) << oli;
            EXPECT_TRUE(Hat(oli, "total A\316\\s\316r\316b = 0.0\316b/0.0\316b/0.0\316b/0.0")) << oli;
        }
        EXPECT_TRUE(Wohlgeformt());
    }
}
