// Tendon geometry files: force groups at the member ends and at joints
// (both side flags), tendon points by hand, two sets, a missing group line,
// damaged and missing set files, and reading again in the next run.
#include "prestressed/checks/vorspanndateien.h"

#include <gtest/gtest.h>

#include "punkt_hilfen.h"
#include "vorspann_generator.h"

namespace {

namespace vg = vorspann_generator;

// Member 7, 20 m, one set: group 1 in two segments [0, 10] N -1000 .. -1200
// and [10, 20] N -1300 .. -900 (My 100 .. 200 and 250 .. 50); group 2
// empty.  Tendon 0 at s = 0, 10, 20 with w0 = 10, 20, 15; tendon 1 twice at
// s = 5 (w0 1 and 2) and at 15.
vg::Satz Einzelsatz()
{
    vg::Satz s;
    s.staebe = {{7, 20.0}};
    s.spannglieder = 2;
    s.punkte = {{0, 0, 0, 10}, {0, 0, 10, 20}, {0, 0, 20, 15}, {0, 1, 5, 1}, {0, 1, 5, 2}, {0, 1, 15, 3}};
    s.gruppen = {{1, {{{0, -1000, 100, 10, -1200, 200}, {10, -1300, 250, 20, -900, 50}}}}, {2, {{}}}};
    return s;
}

struct Vorspanndateien : punkt_hilfen::Arbeitsordner {
    void SetUp() override
    {
        Arbeitsordner::SetUp();
        Reset_Vorspanndateien();
    }
    void TearDown() override
    {
        Reset_Vorspanndateien();
        Arbeitsordner::TearDown();
    }
    void Schreibe(const std::vector<vg::Satz>& s) { vg::Schreibe(ordner + "P1", s); }
};

TEST_F(Vorspanndateien, ForcesAtTheEndsInsideAndAtTheJoint)
{
    Schreibe({Einzelsatz()});
    ASSERT_EQ(Read_Vorspanndateien(), VORSPANNUNG_NUTZBAR);
    struct Fall {
        double x;
        int seite;
        double N, My;
    } faelle[] = {
        {0.0, 1, -1000, 100},   // x = 0 takes side 0: the first segment
        {1.0, 0, -900, 50},     // x = 1 takes side 1: the last segment at its end
        {0.25, 0, -1100, 150},  // c = 5: h = 0.5
        {0.5, 0, -1300, 250},   // the joint: the following segment
        {0.5, 1, -1200, 200},   // side 1: the segment that ends there
        {0.75, 1, -1100, 150},  // c = 15 in the second segment
    };
    for (const Fall& f : faelle) {
        double k[6];
        EXPECT_EQ(Get_Vorspannkraefte(7, 1, f.seite, f.x, k), 1) << f.x;
        EXPECT_NEAR(k[0], f.N, 1e-9) << f.x << " side " << f.seite;
        EXPECT_NEAR(k[4], f.My, 1e-9) << f.x << " side " << f.seite;
        EXPECT_EQ(k[1], 0.0);
    }
    double k[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Get_Vorspannkraefte(7, 2, 0, 0.3, k), 1);  // no segment in group 2: zeros
    for (double v : k) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Get_Vorspannkraefte(7, 1, 0, 1.2, k), 2);  // c = 24 outside every segment
    EXPECT_EQ(Get_Vorspannkraefte(7, 5, 0, 0.3, k), 0);
    EXPECT_EQ(Get_Vorspannkraefte(8, 1, 0, 0.3, k), 0);  // no such member
    int lf[4];
    ASSERT_EQ(Get_Vorspannlastfaelle(7, lf), 1);
    EXPECT_EQ(lf[0], 101);
    EXPECT_EQ(lf[3], 104);
}

TEST_F(Vorspanndateien, TendonPointsByHand)
{
    Schreibe({Einzelsatz()});
    const Spanngliedpunkt* p = nullptr;
    // c = 5: tendon 0 interpolated between 0 and 10 (w0 15), tendon 1 the
    // first of its two entries at 5 only.
    ASSERT_EQ(Get_Spanngliedpunkte(7, 0, 0.25, &p), 2);
    EXPECT_EQ(p[0].spannglied, 0);
    EXPECT_NEAR(p[0].s, 5.0, 1e-12);
    EXPECT_NEAR(p[0].werte[0], 15.0, 1e-12);
    EXPECT_EQ(p[1].spannglied, 1);
    EXPECT_EQ(p[1].werte[0], 1.0);
    // Side 1 at 5 looks back: tendon 1 begins there (its first entry has no
    // predecessor of its own) and is left out.
    ASSERT_EQ(Get_Spanngliedpunkte(7, 1, 0.25, &p), 1);
    EXPECT_EQ(p[0].spannglied, 0);
    // The ends: x = 0 side 0 takes the first entry, x = 1 side 1 the last.
    ASSERT_EQ(Get_Spanngliedpunkte(7, 1, 0.0, &p), 1);
    EXPECT_EQ(p[0].werte[0], 10.0);
    ASSERT_EQ(Get_Spanngliedpunkte(7, 0, 1.0, &p), 1);
    EXPECT_EQ(p[0].werte[0], 15.0);
    // c = 12.5: tendon 0 between 10 and 20 (w0 18.75), tendon 1 between 5 (its
    // second entry, 2) and 15 (3): 2.75.
    ASSERT_EQ(Get_Spanngliedpunkte(7, 0, 0.625, &p), 2);
    EXPECT_NEAR(p[0].werte[0], 18.75, 1e-12);
    EXPECT_NEAR(p[1].werte[0], 2.75, 1e-12);
    int anzahl = 0, satz = -1;
    double laenge = 0;
    ASSERT_EQ(Get_Vorspannstab(7, &anzahl, &satz, &laenge), 1);
    EXPECT_EQ(anzahl, 6);
    EXPECT_EQ(satz, 0);
    EXPECT_EQ(laenge, 20.0);
    const Vorspannspannglied* t = Get_Vorspannspannglied(1);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text1, "Litze 1");
    EXPECT_EQ(t->c[10], 11);
    EXPECT_STREQ(t->text4, "Ende");
}

TEST_F(Vorspanndateien, TwoSetsAndAMissingGroupLine)
{
    vg::Satz a = Einzelsatz();
    vg::Satz b;
    b.datei = 2;
    b.staebe = {{9, 10.0}, {11, 5.0}};
    b.gruppenzeile = false;
    b.name = "Zweiter Satz";
    b.punkte = {{1, 0, 0, 4}, {1, 0, 5, 6}};
    b.gruppen = {{3, {{{0, -50, 0, 10, -70, 0}}, {}}}};
    Schreibe({a, b});
    ASSERT_EQ(Read_Vorspanndateien(), VORSPANNUNG_NUTZBAR);
    EXPECT_NE(Protokoll().find("Versionskonflikt entdeckt:"), std::string::npos);
    int lf[4];
    ASSERT_EQ(Get_Vorspannlastfaelle(9, lf), 1);
    for (int l : lf) EXPECT_EQ(l, -1);
    ASSERT_EQ(Get_Vorspannlastfaelle(7, lf), 1);
    EXPECT_EQ(lf[1], 102);
    double k[6];
    EXPECT_EQ(Get_Vorspannkraefte(9, 3, 0, 0.5, k), 1);
    EXPECT_NEAR(k[0], -60, 1e-9);
    const Spanngliedpunkt* p = nullptr;
    ASSERT_EQ(Get_Spanngliedpunkte(11, 0, 0.5, &p), 1);
    EXPECT_EQ(p[0].spannglied, 2);  // the first tendon of the second set in the run's list
    EXPECT_NEAR(p[0].werte[0], 5.0, 1e-12);
    int anzahl, satz;
    double laenge;
    ASSERT_EQ(Get_Vorspannstab(11, &anzahl, &satz, &laenge), 1);
    EXPECT_EQ(satz, 1);
}

TEST_F(Vorspanndateien, MissingAndDamagedFilesMakeTheDataUnusable)
{
    EXPECT_EQ(Read_Vorspanndateien(), VORSPANNUNG_KEINE);
    int lf[4];
    EXPECT_EQ(Get_Vorspannlastfaelle(7, lf), 0);
    struct Fall {
        const char* was;
        vg::Satz satz;
    };
    std::vector<Fall> faelle;
    {
        vg::Satz s = Einzelsatz();
        s.schreiben = false;
        faelle.push_back({"missing set file", s});
    }
    {
        vg::Satz s = Einzelsatz();
        s.punkte.push_back({1, 0, 3, 0});  // member index 1 of a one-member set
        faelle.push_back({"member index", s});
    }
    {
        vg::Satz s = Einzelsatz();
        s.punkte.push_back({0, 2, 3, 0});  // tendon index 2 of two tendons
        faelle.push_back({"tendon index", s});
    }
    for (const Fall& f : faelle) {
        Reset_Vorspanndateien();
        Schreibe({f.satz});
        const size_t vorher = Protokoll().size();
        EXPECT_EQ(Read_Vorspanndateien(), VORSPANNUNG_FEHLER) << f.was;
        EXPECT_NE(Protokoll().find("Initialisierung der Vorspannungsdaten fehlgeschlagen", vorher), std::string::npos);
        EXPECT_EQ(Protokoll().find("ERR"), std::string::npos);
        double k[6];
        EXPECT_EQ(Get_Vorspannkraefte(7, 1, 0, 0.5, k), 0) << f.was;
        EXPECT_EQ(Get_Vorspannlastfaelle(7, lf), 0) << f.was;
    }
    // A count no sheet can enter and a number that does not fit.
    for (const char* index : {"1 0 99999999\n1 2 3 4\n\xAEX\xAF\n", "1 0 1\n1 2 3 4\n\xAEX\xAF\n7 1e999\n"}) {
        Reset_Vorspanndateien();
        FILE* f = std::fopen(Pfad("0000.VSP").c_str(), "w");
        std::fputs(index, f);
        std::fclose(f);
        EXPECT_EQ(Read_Vorspanndateien(), VORSPANNUNG_FEHLER) << index;
    }
}

TEST_F(Vorspanndateien, EditsBetweenRunsAreRead)
{
    Schreibe({Einzelsatz()});
    double k[6];
    ASSERT_EQ(Get_Vorspannkraefte(7, 1, 0, 0.0, k), 1);
    EXPECT_EQ(k[0], -1000);
    vg::Satz s = Einzelsatz();
    s.gruppen[0].je_stab[0][0].N0 = -2000;
    Schreibe({s});
    ASSERT_EQ(Get_Vorspannkraefte(7, 1, 0, 0.0, k), 1);
    EXPECT_EQ(k[0], -1000);  // within the run the data stay
    Close_Nachweis_Arbeitsdateien();  // the next run
    ASSERT_EQ(Get_Vorspannkraefte(7, 1, 0, 0.0, k), 1);
    EXPECT_EQ(k[0], -2000);
}

}  // namespace
