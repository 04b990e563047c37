// The superposition rules and engine by hand: EN 1990 (6.10) with the
// DIN-FB 101 factors, leading variants, alternative groups and folders,
// load collectives, origin labels, the point-wise path against the one in
// memory, and the run summary.
#include "prestressed/run/superposition.h"
#include "prestressed/run/nachweislauf.h"
#include "prestressed/run/superposition_punktweise.h"

#include "prestressed/tests/superposition_hilfen.h"

#include "testhilfen/temp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using superposition_test::Label;
using superposition_test::Mit_Herkunft;
using superposition_test::Modell;
using superposition_test::W;

// One point, components 0 (M) and 1 (N): G M 100, N -10; Q1 M 50, N 20;
// Q2 M 40, N -30.  gamma_G 1.35 / 1.0, gamma_Q 1.5 / 0; psi0 of Q1 0.75,
// of Q2 0.6; a leading action takes psi 1.0.
struct Handfall : ::testing::Test {
    Modell m;
    DefEinwirkung* g = m.Einwirkung(1, 0);
    DefEinwirkung* q1 = m.Einwirkung(2, 1);
    DefEinwirkung* q2 = m.Einwirkung(3, 1);
    DefLastfall* lf1 = m.Lastfall(g, 1, {100, -10});
    DefLastfall* lf2 = m.Lastfall(q1, 2, {50, 20});
    DefLastfall* lf3 = m.Lastfall(q2, 3, {40, -30});
    DefNachweis* v = m.Nachweis(1);
    DefExtremierung* x = m.Extremierung(v, 1);
    void Zeilen_610()
    {
        Modell::Zeile_Lastfall(x, lf1, 1.0, 1.35, 1.0, 1.0);
        Modell::Zeile_Lastfall(x, lf2, 0.0, 1.5, 0.75, 1.0);
        Modell::Zeile_Lastfall(x, lf3, 0.0, 1.5, 0.6, 1.0);
    }
    SuperpositionsergebnisPtr Rechne()
    {
        SuperpositionsergebnisPtr e;
        EXPECT_EQ(Run_Superposition_Speicher(v, e, -1), 1);
        return e;
    }
};

TEST_F(Handfall, Combination610ExtremesCorrespondingValuesAndLabels)
{
    Mit_Herkunft an;
    Zeilen_610();
    SuperpositionsergebnisPtr e = Rechne();
    ASSERT_TRUE(e && e->initialisiert);
    const Extremblock& b = e->komponenten;
    Herkunftstabelle* t = e->tab_komponenten.get();
    // max M: 1.35*100 + max(Q1 leading 1.5*50 + 0.6*1.5*40 = 111,
    //                       Q2 leading 0.75*1.5*50 + 1.5*40 = 116.25) = 251.25;
    // its N: -13.5 + 0.75*1.5*20 - 1.5*30 = -36.
    EXPECT_DOUBLE_EQ(W(b, 0, 1, 0, 0), 251.25);
    EXPECT_DOUBLE_EQ(W(b, 0, 1, 0, 1), -36.0);
    EXPECT_EQ(Label(t, 0, 0, 1), "Ex1:1.35*Lf1+0.75*1.5*Lf2+1.5*Lf3");
    // min M: G favourable alone, the variable actions only raise M.
    EXPECT_DOUBLE_EQ(W(b, 0, 0, 0, 0), 100.0);
    EXPECT_DOUBLE_EQ(W(b, 0, 0, 0, 1), -10.0);
    EXPECT_EQ(Label(t, 0, 0, 0), "Ex1:Lf1");
    // max N: 1.0*(-10) + 1.5*20 = 20 (Q1 leading), its M 100 + 75.
    EXPECT_DOUBLE_EQ(W(b, 0, 1, 1, 1), 20.0);
    EXPECT_DOUBLE_EQ(W(b, 0, 1, 1, 0), 175.0);
    EXPECT_EQ(Label(t, 0, 1, 1), "Ex1:Lf1+1.5*Lf2");
    // min N: 1.35*(-10) + 1.5*(-30) = -58.5 (Q2 leading, Q1 positive stays out).
    EXPECT_DOUBLE_EQ(W(b, 0, 0, 1, 1), -58.5);
    EXPECT_DOUBLE_EQ(W(b, 0, 0, 1, 0), 195.0);
    EXPECT_EQ(Label(t, 0, 1, 0), "Ex1:1.35*Lf1+1.5*Lf3");
}

TEST_F(Handfall, ValuesWithoutTablesEqualThoseWithTables)
{
    Zeilen_610();
    SuperpositionsergebnisPtr ohne = Rechne();
    Mit_Herkunft an;
    SuperpositionsergebnisPtr mit = Rechne();
    ASSERT_TRUE(ohne && mit);
    EXPECT_EQ(ohne->tab_komponenten, nullptr);
    EXPECT_EQ(ohne->werte, mit->werte);
}

TEST_F(Handfall, AlternativeGroupMembersActAloneNeverSummed)
{
    Mit_Herkunft an;
    // Q1 gets a second load case of its alternative group A beside lf2.
    lf2->kopf.art = 30;
    DefLastfall* lf4 = m.Lastfall(q1, 4, {80, 5}, 30);
    Zeilen_610();
    Modell::Zeile_Lastfall(x, lf4, 0.0, 1.5, 0.75, 1.0);
    SuperpositionsergebnisPtr e = Rechne();
    ASSERT_TRUE(e);
    // max M: Q1 leading with the larger member: 135 + 1.5*80 + 0.6*1.5*40 = 291
    // (Q2 leading: 135 + 0.75*1.5*80 + 60 = 285).  The sum of both members
    // would give 366.
    EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 1, 0, 0), 291.0);
    EXPECT_EQ(Label(e->tab_komponenten.get(), 0, 0, 1), "Ex1:1.35*Lf1+0.6*1.5*Lf3+1.5*Lf4");
}

TEST_F(Handfall, AlternativeFolderTakesTheMoreExtremeSubfolder)
{
    for (int art : {ORDNER_ART_ALTERNATIV, 0}) {
        SCOPED_TRACE(art);
        Modell n;
        DefEinwirkung* e3 = n.Einwirkung(4, 1);
        DefLastfallordner* f = n.Ordner(e3, 1, art);
        DefLastfallordner* f1 = n.Ordner(e3, 2, 0, f);
        DefLastfallordner* f2 = n.Ordner(e3, 3, 0, f);
        n.Lastfall(e3, 5, {10, 0}, 1, f1);
        n.Lastfall(e3, 6, {30, 0}, 1, f2);
        DefNachweis* nv = n.Nachweis(1);
        DefExtremierung* nx = n.Extremierung(nv, 1, 1);
        Modell::Zeile_Einwirkung(nx, e3, 0.0, 1.5, 1.0, 1.0);
        SuperpositionsergebnisPtr r;
        ASSERT_EQ(Run_Superposition_Speicher(nv, r, -1), 1);
        ASSERT_TRUE(r);
        // Alternative: 1.5 * max(10, 30) = 45; additive: 1.5 * 40 = 60.
        EXPECT_DOUBLE_EQ(W(r->komponenten, 0, 1, 0, 0), art == ORDNER_ART_ALTERNATIV ? 45.0 : 60.0);
        EXPECT_DOUBLE_EQ(W(r->komponenten, 0, 0, 0, 0), 0.0);
    }
}

TEST_F(Handfall, OneSidedVariableActionAloneGivesZeroMinimum)
{
    Modell::Zeile_Lastfall(x, lf2, 0.0, 1.5, 0.75, 1.0);
    SuperpositionsergebnisPtr e = Rechne();
    ASSERT_TRUE(e);
    // M and N of lf2 are positive: min vectors are zero, max 1.5 times the case.
    for (int j = 0; j < 2; ++j) {
        EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 0, j, 0), 0.0);
        EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 0, j, 1), 0.0);
    }
    EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 1, 0, 0), 75.0);
}

TEST_F(Handfall, SeveralDefinitionsGiveThePointwiseExtremeWithCollectives)
{
    Mit_Herkunft an;
    Zeilen_610();
    DefLastkollektiv* k = m.Lastkollektiv(v, 7);
    // 1.0*1.35*G + 1.0*1.5*Q2 + 2*1.5*Q1: M 135 + 60 + 150 = 345, N -13.5 - 45 + 60.
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, DEF_ZEILE_LASTFALL, &lf1->kopf, 1.0, 1.35), 1);
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, DEF_ZEILE_LASTFALL, &lf3->kopf, 1.0, 1.5), 1);
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, DEF_ZEILE_EINWIRKUNG, &q1->kopf, 2.0, 1.5), 1);
    SuperpositionsergebnisPtr e = Rechne();
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 1, 0, 0), 345.0);
    EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 1, 0, 1), 1.5);
    EXPECT_EQ(Label(e->tab_komponenten.get(), 0, 0, 1), "Lk7:1.35*Lf1+1.5*Lf3+1.5*2*Lf2");
    // The extremisation keeps the minimum of M.
    EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 0, 0, 0), 100.0);
    EXPECT_EQ(Label(e->tab_komponenten.get(), 0, 0, 0), "Ex1:Lf1");
}

TEST_F(Handfall, VerificationWithoutDefinitionsCreatesNoResult)
{
    DefNachweis* leer = m.Nachweis(3);
    SuperpositionsergebnisPtr e;
    EXPECT_EQ(Run_Superposition_Speicher(leer, e, -1), 1);
    EXPECT_EQ(e, nullptr);
    GesamtergebnisPtr g(Create_Gesamtergebnis(1, PUNKTEXTREMWERTE));
    EXPECT_EQ(Run_Superposition_Nachweis(leer, g.get(), -1), 1);
    EXPECT_EQ(g->initialisiert, 0);
}

// A plug-in that takes component 0 of a vector as its one check result and
// merges the largest into index 8 of the summary (as the checks do).
int Bewerte(Werteliste*, int, int, int, double* ergebnis, const double* vektor, const DefExtremierung*,
            Herkunftszelle*)
{
    ergebnis[0] = vektor[0];
    return 1;
}
int Berechne_Punkt(Werteliste*, int, Punktvektorsatz* satz)
{
    for (int i = 0; i < satz->anzahl; ++i) {
        Vektoreintrag& e = satz->eintraege[i];
        if (!e.flags->berechnet) continue;
        e.ergebnisvektor[0] = e.komponentenvektor[0];
        e.flags->flags = 1;
    }
    return 1;
}
int Fuehre_Zusammen(int erster, Werteliste*, int, const double* ergebnis, double* satz, Herkunftszelle*,
                    Herkunftstabelle*)
{
    if (!erster || ergebnis[0] > satz[8]) satz[8] = ergebnis[0];
    return 1;
}

TEST_F(Handfall, PointwisePathMatchesTheInMemoryPathAndLeavesNoScratchFile)
{
    // Two points: the second has every value doubled.
    Modell& mm = m;
    mm.punkte = 2;
    mm.beschreibung.punktanzahl = 2;
    for (auto& [id, werte] : mm.werte) {
        std::vector<double> zwei = werte;
        for (double w : werte) zwei.push_back(2 * w);
        werte = zwei;
    }
    Zeilen_610();
    DefLastkollektiv* k = m.Lastkollektiv(v, 7);
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, DEF_ZEILE_LASTFALL, &lf2->kopf, 1.0, 4.0), 1);
    m.plugin.ergebnisanzahl = 1;
    m.plugin.zusammenfuehrung = Fuehre_Zusammen;

    m.plugin.vektorauswertung = Bewerte;
    SuperpositionsergebnisPtr speicher = Rechne();
    m.plugin.vektorauswertung = nullptr;
    m.plugin.punktberechnung = Berechne_Punkt;

    const std::string ordner = testhilfen::Eigener_Temp_Ordner("punktweise");
    const char* alt = std::getenv("TMPDIR");
    const std::string alt_tmp = alt ? alt : "";
    setenv("TMPDIR", ordner.c_str(), 1);
    SuperpositionsergebnisPtr punktweise;
    const int status = Run_Superposition_Punktweise(v, punktweise, -1);
    if (alt) setenv("TMPDIR", alt_tmp.c_str(), 1); else unsetenv("TMPDIR");
    ASSERT_EQ(status, 1);
    EXPECT_TRUE(std::filesystem::is_empty(ordner));
    EXPECT_FALSE(std::filesystem::exists("temp.xtr"));

    ASSERT_TRUE(speicher && punktweise);
    // Component extremes agree.  The collective (M 200, 400) governs max M
    // over the extremisation (251.25, 502.5) at both points.
    for (int i = 0; i < 2; ++i)
        for (int seite = 0; seite < 2; ++seite)
            for (int j = 0; j < 2; ++j)
                for (int c = 0; c < 2; ++c)
                    EXPECT_DOUBLE_EQ(W(punktweise->komponenten, i, seite, j, c), W(speicher->komponenten, i, seite, j, c))
                        << i << seite << j << c;
    EXPECT_DOUBLE_EQ(W(punktweise->komponenten, 1, 1, 0, 0), 502.5);
    // Check-result extremes: the largest M of any vector.  The in-memory
    // path evaluates the extremisation vectors only; the point-wise one the
    // collective too (the checks see every combination).
    EXPECT_DOUBLE_EQ(W(speicher->ergebnisse, 1, 1, 0, 0), 502.5);
    EXPECT_DOUBLE_EQ(W(punktweise->ergebnisse, 1, 1, 0, 0), 502.5);
    // The smallest M of any vector at point 0: the min-M vector (100).
    EXPECT_DOUBLE_EQ(W(speicher->ergebnisse, 0, 0, 0, 0), 100.0);
    EXPECT_DOUBLE_EQ(W(punktweise->ergebnisse, 0, 0, 0, 0), 100.0);
}

TEST_F(Handfall, SummaryTakesTheLargestCheckResultOfEveryVerification)
{
    Zeilen_610();
    m.plugin.ergebnisanzahl = 1;
    m.plugin.vektorauswertung = Bewerte;
    m.plugin.zusammenfuehrung = Fuehre_Zusammen;
    DefNachweis* v2 = m.Nachweis(2);
    DefExtremierung* x2 = m.Extremierung(v2, 2);
    Modell::Zeile_Lastfall(x2, lf2, 0.0, 4.0, 1.0, 1.0);  // M up to 200
    GesamtergebnisPtr g(Create_Gesamtergebnis(1, PUNKTEXTREMWERTE));
    ASSERT_EQ(Calc_Nachweise(m.nachweise.get(), g.get(), -1, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(g->Zeile(0)[8], 251.25);
    EXPECT_EQ(g->flags[0], 1);
    // A filter that leaves out the first verification.
    GesamtergebnisPtr g2(Create_Gesamtergebnis(1, PUNKTEXTREMWERTE));
    ASSERT_EQ(Calc_Nachweise(
                  m.nachweise.get(), g2.get(), -1,
                  [](const DefNachweis* n, void*) { return n->kopf.id == 2 ? 1 : 0; }, nullptr),
              1);
    EXPECT_DOUBLE_EQ(g2->Zeile(0)[8], 200.0);
}

TEST_F(Handfall, NothingComputedMergesNothingIntoTheSummary)
{
    m.plugin.ergebnisanzahl = 1;
    m.plugin.zusammenfuehrung = Fuehre_Zusammen;
    m.plugin.punktberechnung = Berechne_Punkt;
    GesamtergebnisPtr g(Create_Gesamtergebnis(1, PUNKTEXTREMWERTE));
    // Without definitions, and with a row whose load case the source lacks.
    DefNachweis* leer = m.Nachweis(3);
    EXPECT_EQ(Run_Superposition_Nachweis(leer, g.get(), -1), 1);
    EXPECT_EQ(g->initialisiert, 0);
    DefLastfall* fehlt = Create_Lastfall(1, 77, 77, nullptr, 0, nullptr, q1, nullptr);
    ASSERT_EQ(Add_Lastfall(q1, fehlt), 1);
    Modell::Zeile_Lastfall(x, fehlt, 0.0, 1.5, 1.0, 1.0);
    EXPECT_EQ(Run_Superposition_Nachweis(v, g.get(), -1), 1);
    EXPECT_EQ(g->initialisiert, 0) << "a combination of nothing is no check result";
}

TEST_F(Handfall, InactivePointKeepsExtremesButIsNotEvaluated)
{
    Zeilen_610();
    m.plugin.ergebnisanzahl = 1;
    m.plugin.vektorauswertung = Bewerte;
    m.plugin.zusammenfuehrung = Fuehre_Zusammen;
    int32_t element[1] = {0};
    m.beschreibung.punkt_element = element;
    m.beschreibung.elementanzahl = 1;
    Werteliste* w = static_cast<Werteliste*>(v->daten);
    int32_t flag = 0;  // element 0 not active
    w->elementflags = &flag;
    w->flaggenanzahl = 1;
    GesamtergebnisPtr g(Create_Gesamtergebnis(1, PUNKTEXTREMWERTE));
    SuperpositionsergebnisPtr e;
    ASSERT_EQ(Run_Superposition_Speicher(v, e, -1), 1);
    EXPECT_DOUBLE_EQ(W(e->komponenten, 0, 1, 0, 0), 251.25);
    EXPECT_EQ(e->flags[0], 0);
    ASSERT_EQ(Run_Superposition_Nachweis(v, g.get(), -1), 1);
    EXPECT_DOUBLE_EQ(g->Zeile(0)[8], 0.0);
    w->elementflags = nullptr;
    w->flaggenanzahl = 0;
}

}  // namespace

namespace {

TEST(Superpositionsbloecke, BalancedBlocksGiveTheExtremesOfOneBlock)
{
    // 1000 points, 16 components, a permanent and two variable actions with
    // three load cases each; blocks of the size a small memory gives.
    constexpr int P = 1000, K = 16;
    Modell m(P, K);
    int id = 0;
    for (int a = 0; a < 3; ++a) {
        DefEinwirkung* e = m.Einwirkung(a + 1, a ? 1 : 0);
        for (int l = 0; l < 3; ++l) {
            std::vector<double> w(static_cast<size_t>(P) * K);
            for (size_t i = 0; i < w.size(); ++i) w[i] = std::sin(0.37 * static_cast<double>(i) + 7.1 * (id + 1));
            m.Lastfall(e, ++id, std::move(w));
        }
    }
    DefNachweis* v = m.Nachweis(1);
    DefExtremierung* x = m.Extremierung(v, 1);
    for (int a = 0; a < 3; ++a) {
        DefEinwirkung* e = Get_Einwirkung(m.einwirkungen.get(), a);
        for (int l = 0; l < 3; ++l)
            Modell::Zeile_Lastfall(x, Get_Lastfall(e, l), a ? 0.0 : 1.0, a ? 1.5 : 1.35, a == 1 ? 0.7 : 0.6, 1.0);
    }
    Mit_Herkunft an;
    SuperpositionsergebnisPtr ganz;
    ASSERT_EQ(Run_Superposition_Speicher(v, ganz, -1), 1);
    // 180 000 doubles free, 9 x 16 + 2673 per point: at most 31 points a
    // block (half the memory), k = ceil(1000 / 31) = 33, B = ceil(1000 / 33)
    // = 31: 33 blocks, the last of 8 points.
    const int B = Calc_Blockgroesse(P, 180000, 9 * 16 + 2673.0);
    EXPECT_EQ(B, 31);
    int bloecke = 0;
    for (int erster = 0; erster < P; erster += B, ++bloecke) {
        const int D = std::min(B, P - erster);
        m.erster = erster;
        m.punkte = D;
        m.beschreibung.punktanzahl = D;
        SuperpositionsergebnisPtr teil;
        ASSERT_EQ(Run_Superposition_Speicher(v, teil, -1), 1);
        for (int i = 0; i < D; ++i)
            for (int seite = 0; seite < 2; ++seite)
                for (int j = 0; j < K; ++j) {
                    for (int c = 0; c < K; ++c)
                        ASSERT_EQ(W(teil->komponenten, i, seite, j, c), W(ganz->komponenten, erster + i, seite, j, c));
                    ASSERT_EQ(Label(teil->tab_komponenten.get(), i, j, seite),
                              Label(ganz->tab_komponenten.get(), erster + i, j, seite));
                }
    }
    EXPECT_EQ(bloecke, 33);
}

TEST(Superpositionsbloecke, BlockSizeRule)
{
    struct Fall {
        int punkte;
        long long speicher;
        double je_punkt;
        int groesse;
    };
    const Fall faelle[] = {
        {1, 0, 2817, 1},             // one point: one block, whatever the memory
        {1000, 1LL << 40, 2817, 1000},
        {1000, 2817 * 2 * 100, 2817, 100},  // 100 points fit: 10 blocks of 100
        {1000, 2817 * 2 * 300, 2817, 250},  // 300 fit: 4 balanced blocks of 250
        {10, 5, 2817, 1},            // not even one fits: one point per block
        {0, 100, 2817, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkte);
        EXPECT_EQ(Calc_Blockgroesse(f.punkte, f.speicher, f.je_punkt), f.groesse);
    }
}

}  // namespace
