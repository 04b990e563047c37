// Conversion of old prestressed input files: a generator writes the old
// layout per section kind and data version; the conversion is checked for
// every module index, on either side of the versions at which the layout
// changed, for the internal forces of the load cases, the tendon copies,
// damaged files (nothing converted) and a missing conversion table; and a
// converted position is saved and read again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "definitionen/def_wurzeln.h"
#include "definitionen/einwirkungen.h"
#include "frame/orvi.h"
#include "prestressed/bridge/brueckenquerschnitt.h"
#include "prestressed/frame/spannbeton_bauteil.h"
#include "prestressed/inputs/alte_eingabe.h"
#include "prestressed/run/nachweismodul.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/tests/bruecke_hilfen.h"

namespace {

using bruecke_test::Testquerschnitt;

std::string Pad(const std::string& s, size_t n) { return s + std::string(n - s.size(), ' '); }

std::string Tabellen() { return std::string(DREVO_SOURCE_DIR) + "/data/EXEC"; }

struct Parameter {
    int modulindex = 0;
    double version = 30210.0;
    int typen = 2;
    std::vector<int> lagen_typ = {1, 1};  // 1-based old type of each layer
    int kus_stufen = 2;
    std::string gamma = "1.5 1.15 1.3 1.0 1.0 1.0\n";
};

// The old file of the parameters: outline of the default section of the
// type, tendon type k with area 1.4 + k, forces N = -(100 block + row).
std::string Alte_Datei(const Parameter& p)
{
    const int art = Get_Alte_Querschnittsart(p.modulindex);
    static const int LAGEN[4] = {6, 14, 18, 2};
    const double v = p.version;
    std::string s;
    char z[256];
    auto add = [&](const char* format, auto... werte) {
        std::snprintf(z, sizeof z, format, werte...);
        s += z;
    };
    add(" %f\n", v);
    add("0 0 %d 0 0 %d 2\n", p.typen, static_cast<int>(p.lagen_typ.size()));
    Testquerschnitt q(p.modulindex);
    for (int i = 0; i < q.q.n; ++i) add("%.17g %.17g\n", q.q.y[i], q.q.z[i]);
    if ((art == 1 || art == 2) && v >= ALT_V_GURTE)
        for (int b = 0; b < 2; ++b) s += "2 0 0 1 2 3 4 5 6 7 8 9 10\n1 2\n3 4\n";
    s += "120 0 0 0 0 0 0\n0 0\n";
    s += "1 2 1 2 3 4 1 0\n";
    for (int k = 0; k < p.typen; ++k) {
        if (v >= ALT_V_TYP_NEU) {
            add("1 12 3 Hersteller\376%d\n", k + 1);
            add("2 1503 7 Typ\376%d 0.15 0.14 195000 1500 1770 %.1f 104.35 15.3 1 4 5 9 0.0 2 1 0 6\n", k + 1, 1.4 + k);
            s += "3 40 HR\37640 1 1 0.5 0.5 0.3 12.57 4.0 2.5 0.2 4.0 2.5 0.2\n";
        } else {
            add("\256benutzerdef\257 \256Alt %d\257\n", k + 1);
            add("0.15 195000 1500 1770 %.1f\n0.21 0 0.3\n4.0 0 104.35 0.5\n0 0 0\n", 1.4 + k);
            if (v > ALT_V_TYP_MIT_DRAHT) s += "1 0 15.3\n";
        }
    }
    s += "0 2 2 2\n";
    for (int i = 0; i < LAGEN[art]; ++i) s += "5 5 2.51 0 3 1\n";
    for (int t : p.lagen_typ) add("%d 2 0.5 20 35 5 0 0\n", t);
    for (int b = 1; b <= ALT_KRAFTBLOECKE; ++b) {
        s += "Block\n";
        if (b == 5 || b == 6) s += "\256Lastbild\257\n";
        for (int r = 1; r <= ALT_KRAFTZEILEN; ++r) {
            const int n = 100 * b + r;
            add("%d %d %d %d", -n, 10 * n, n + 1, n + 2);
            s += b == 5 || b == 6 ? " 0\n" : "\n";
        }
    }
    s += "1 1 0 0 1.0 90 15 1 1 1 0 1 1 7 1 3 35 0 1 0 0 0 0 0\n";
    for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < 20; ++i) s += g == 1 && i < 2 ? (i == 0 ? "2 " : "3 ") : "0 ";
        s += "\n";
    }
    s += "0 0 0 0 0 0 0 0\n";
    add("Kriechen\n2 0 %d 2.0 -32 30 1.0\n", p.kus_stufen);
    if (v >= ALT_V_KRAEFTE_GETAUSCHT) s += "0 0 0 0 0\n";
    for (int i = 0; i < 5; ++i) s += v >= ALT_V_KRAEFTE_GETAUSCHT ? "1 8 14 36500 2.5 -20\n" : "1 14 36500 2.5 -20\n";
    s += p.gamma;
    return s;
}

FILE* Strom(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

class AlteEingabe : public ::testing::Test {
protected:
    void SetUp() override
    {
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("ok\nok\nok\n");
        Querschnittsbibliothek().Leeren();
        BRIDGE_GLOBAL_BRIDGE_OPTIONS = Standardbild_Brueckeneinstellungen;
    }
    void TearDown() override
    {
        Free_Spannbeton_Bauteil();
        Querschnittsbibliothek().Leeren();
        BRIDGE_GLOBAL_BRIDGE_OPTIONS = Standardbild_Brueckeneinstellungen;
    }
    // Starts the component of the index and converts the text: the result.
    int Wandle(int modulindex, const std::string& text, const std::string& ordner = Tabellen())
    {
        Free_Spannbeton_Bauteil();
        EXPECT_EQ(Init_Spannbeton_Bauteil(modulindex), 0);
        Add_Querschnitt_Voreinstellungen();
        FILE* f = Strom(text);
        const int r = Read_Spannbeton_Eingabe_Alt(f, &B(), ordner.c_str());
        std::fclose(f);
        return r;
    }
    static SpannbetonBauteil& B() { return Get_Spannbeton_Bauteil(); }
    static BrueckenQuerschnitt* Querschnitt(int typ)
    {
        for (BrueckenQuerschnitt& q : Querschnittsbibliothek().q)
            if (q.typ == typ) return &q;
        return nullptr;
    }
    static const double* Kraefte(int a)
    {
        return Get_Schnittgroessen_Lastfall(Get_Lastfall_Global(B().satz[0].einwirkungen, a));
    }
};

TEST_F(AlteEingabe, EveryModuleIndexTakesItsOutlineTendonsAndForces)
{
    for (int index : {0, 1, 2, 4}) {
        for (double v : {20000.0, 30210.0}) {
            Parameter p;
            p.modulindex = index;
            p.version = v;
            ASSERT_EQ(Wandle(index, Alte_Datei(p)), 0) << index << " " << v << Orvi_Test_Transcript_();
            // The outline of the file (here: the defaults) in the section of the type.
            BrueckenQuerschnitt* q = Querschnitt(index);
            ASSERT_NE(q, nullptr);
            Testquerschnitt d(index);
            for (int i = 0; i < d.q.n; ++i) EXPECT_EQ(q->y[i], d.q.y[i]) << index;
            // Two layers of type 1: each carries its own copy of old type 1.
            const Spannstahldaten& s = B().spannstahl;
            ASSERT_EQ(s.lagen_anzahl, 2);
            ASSERT_EQ(s.typ_anzahl, 2);
            EXPECT_EQ(s.lagen[1].typ, 1);
            EXPECT_DOUBLE_EQ(s.typen[0].A_p, 1.4);
            EXPECT_DOUBLE_EQ(s.typen[1].A_p, 1.4);
            EXPECT_DOUBLE_EQ(s.lagen[0].z, 120.0 - 35.0);
            EXPECT_STREQ(s.lagen[1].name, "Lage 2         ");
            EXPECT_EQ(s.vorgabeart, 2);
            // The internal forces: N col 1, My col 2, T col 3, Qz col 4.
            const double* k0 = Kraefte(0);
            ASSERT_NE(k0, nullptr);
            EXPECT_EQ(k0[0], -101.0);
            EXPECT_EQ(k0[4], 1010.0);
            EXPECT_EQ(k0[3], 102.0);
            EXPECT_EQ(k0[2], 103.0);
            EXPECT_EQ(k0[1], 0.0);
            EXPECT_EQ(k0[5], 0.0);
            EXPECT_TRUE(B().satz[1].einwirkungen && Get_Einwirkung_Anzahl(B().satz[1].einwirkungen) == 0);
            EXPECT_EQ(BRIDGE_GLOBAL_BRIDGE_OPTIONS.brueckenart, 2);
            EXPECT_EQ(BRIDGE_GLOBAL_BRIDGE_OPTIONS.gamma_s[0], 1.15);
            EXPECT_EQ(BRIDGE_GLOBAL_BRIDGE_OPTIONS.zustand1_lastfallwahl[1], 3);
        }
    }
}

TEST_F(AlteEingabe, LoadCaseThreeTakesRowFiveAndTheLaterOnesEightABlock)
{
    Parameter p;
    ASSERT_EQ(Wandle(0, Alte_Datei(p)), 0);
    EXPECT_EQ(Kraefte(2)[0], -103.0);
    EXPECT_EQ(Kraefte(3)[0], -105.0);  // a = 3: row 5 of block 1
    EXPECT_EQ(Kraefte(4)[0], -201.0);  // a = 4: row 1 of block 2
    EXPECT_EQ(Kraefte(11)[0], -208.0);
    EXPECT_EQ(Kraefte(12)[0], -301.0);
    EXPECT_EQ(Kraefte(51)[0], -708.0); // the last row of block 7
    // Below 20815 rows 5 and 6 of block 1 are swapped: a = 3 gets row 6.
    p.version = 20814.0;
    ASSERT_EQ(Wandle(0, Alte_Datei(p)), 0);
    EXPECT_EQ(Kraefte(3)[0], -106.0);
    EXPECT_EQ(Kraefte(2)[0], -103.0);
}

TEST_F(AlteEingabe, LayoutsEitherSideOfTheirVersions)
{
    struct Fall {
        double version;
        int modulindex;
        const char* typname;
        double d_p;
        int buendel;
        int kus_modus0;
    };
    const Fall faelle[] = {
        {11217.0, 0, "Alt 1", 0.0, 1, 4},   // no "%d%d%f" line: bundle, wire 1
        {11218.0, 0, "Alt 1", 15.3, 0, 4},
        {20727.0, 1, "Alt 1", 15.3, 0, 4},  // T-beam, flanges derived
        {20728.0, 1, "Typ 1", 15.3, 0, 4},  // the three-line types
        {20815.0, 2, "Typ 1", 15.3, 0, 1},  // long stage lines, given kinds
        {30209.0, 2, "Typ 1", 15.3, 0, 1},
        {30210.0, 1, "Typ 1", 15.3, 0, 1},  // flange blocks stored
    };
    for (const Fall& f : faelle) {
        Parameter p;
        p.modulindex = f.modulindex;
        p.version = f.version;
        p.kus_stufen = 1;
        ASSERT_EQ(Wandle(f.modulindex, Alte_Datei(p)), 0) << f.version << Orvi_Test_Transcript_();
        const Spanngliedtyp& t = B().spannstahl.typen[0];
        EXPECT_EQ(std::string(t.typname), Pad(f.typname, 18)) << f.version;
        EXPECT_DOUBLE_EQ(t.d_p, f.d_p) << f.version;
        EXPECT_EQ(t.buendel, f.buendel) << f.version;
        if (f.version < ALT_V_TYP_NEU) {
            // The old form: "-" for a user-defined system, P_zul · 1.308639,
            // duct d = 4 cm (area π · 2²), radius 4.8, friction 0.21.
            EXPECT_EQ(std::string(t.hersteller), Pad("-", 16));
            EXPECT_DOUBLE_EQ(t.P_zul_FB102, 0.15 * 1.308639);
            EXPECT_NEAR(t.A_huellrohr, 12.566370614, 1e-8);
            EXPECT_EQ(t.r_min_stark, 4.8);
            EXPECT_EQ(t.mu_schwach, 0.21);
            EXPECT_EQ(t.verbundart, 2);
        }
        // One stage expanded into two: the first gets 365 days and 8.
        const KusParameter4227& k = Querschnitt(f.modulindex)->kus4227;
        EXPECT_EQ(k.stufen, 2) << f.version;
        EXPECT_EQ(k.t[0], 365.0) << f.version;
        EXPECT_EQ(k.verlust[0], 8.0) << f.version;
        EXPECT_EQ(k.t[1], 36500.0) << f.version;
        EXPECT_EQ(k.modus[0], f.kus_modus0) << f.version;
        EXPECT_EQ(k.phi_f0, 2.0);
        EXPECT_EQ(k.eps_s0, -32.0);
    }
}

TEST_F(AlteEingabe, DamagedFilesConvertNothing)
{
    Parameter gut;
    const std::string text = Alte_Datei(gut);
    struct Fall {
        const char* was;
        std::string text;
    };
    Parameter viele = gut;
    viele.typen = 51;
    Parameter lagen = gut;
    lagen.lagen_typ.assign(51, 1);
    Parameter typ0 = gut;
    typ0.lagen_typ = {0};
    Parameter typ3 = gut;
    typ3.lagen_typ = {3};
    Parameter gamma = gut;
    gamma.gamma = "1.5 0 1.3 1.0 1.0 1.0\n";
    const Fall faelle[] = {
        {"51 tendon types", Alte_Datei(viele)},
        {"51 tendon layers", Alte_Datei(lagen)},
        {"a layer of type 0", Alte_Datei(typ0)},
        {"a layer of a type beyond the count", Alte_Datei(typ3)},
        {"a partial factor 0", Alte_Datei(gamma)},
        {"cut short", text.substr(0, text.size() - 20)},
        {"nan in the outline", std::string(text).replace(text.find("\n") + 1 + text.substr(text.find("\n") + 1).find("\n") + 1, 0, "nan ")},
        {"a version the old program could not write", std::string(" 40428.000000\n") + text.substr(text.find('\n') + 1)},
    };
    for (const Fall& f : faelle) {
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("ok\nok\n");
        EXPECT_NE(Wandle(0, f.text), 0) << f.was;
        EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("Datenfehler !!!"), std::string::npos) << f.was;
        EXPECT_EQ(Get_Einwirkung_Anzahl(B().satz[0].einwirkungen), 0) << f.was << ": no definitions taken";
        EXPECT_EQ(B().spannstahl.lagen_anzahl, 0) << f.was;
        Testquerschnitt d(0);
        EXPECT_EQ(Querschnitt(0)->kus4227.phi_f0, d.q.kus4227.phi_f0) << f.was;
    }
}

TEST_F(AlteEingabe, CodedSettingsOutsideTheirListsTakeTheFallbacks)
{
    // Bridge type 7 and section-value choice 9 of the old file: road bridge
    // and the ideal section with tendons and reinforcement.
    Parameter p;
    std::string text = Alte_Datei(p);
    text.replace(text.find("1 2 1 2 3 4 1 0\n"), 16, "1 7 1 2 3 4 1 0\n");
    const size_t g = text.find("\n2 3 0 0 ");
    ASSERT_NE(g, std::string::npos);
    text.replace(g, 5, "\n2 9 ");
    ASSERT_EQ(Wandle(0, text), 0) << Orvi_Test_Transcript_();
    EXPECT_EQ(BRIDGE_GLOBAL_BRIDGE_OPTIONS.brueckenart, 0);
    EXPECT_EQ(BRIDGE_GLOBAL_BRIDGE_OPTIONS.zustand1_lastfallwahl[0], 2);
    EXPECT_EQ(BRIDGE_GLOBAL_BRIDGE_OPTIONS.zustand1_lastfallwahl[1], QUERSCHNITT_IDEELL_AP_AS);
}

TEST_F(AlteEingabe, MissingTableAndCheckType35)
{
    Parameter p;
    const std::string ordner = ::testing::TempDir() + "keine_tabellen_" + std::to_string(::getpid());
    EXPECT_EQ(Wandle(0, Alte_Datei(p), ordner), ALTE_EINGABE_TABELLE_FEHLT);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("4227einw.inp ist nicht verf\201gbar."), std::string::npos);
    EXPECT_EQ(B().spannstahl.lagen_anzahl, 0);

    // Check type 35 (module index 3): the definitions of the tables, nothing
    // of the old file (here not even an old file).
    ASSERT_EQ(Wandle(3, "kein alter Inhalt"), 0);
    EXPECT_EQ(Get_Einwirkung_Anzahl(B().satz[0].einwirkungen), 7);
    EXPECT_EQ(B().spannstahl.lagen_anzahl, 0);
}

TEST_F(AlteEingabe, ConvertedPositionSavedAndReadAgain)
{
    Parameter p;
    p.modulindex = 1;
    ASSERT_EQ(Wandle(1, Alte_Datei(p)), 0);
    ASSERT_NE(B().material, nullptr);
    EXPECT_EQ(B().material->druckstrebenneigung, 35.0);
    EXPECT_EQ(B().material->biegung_situation[2], 1);  // bit 3 of field 7 (15)
    EXPECT_EQ(B().material->querkraft_situation[0], 1); // bit 1 of field 16 (3)
    EXPECT_EQ(B().material->querkraft_situation[1], 0);
    Aktiviere_Definitionssatz();
    FILE* f = std::tmpfile();
    Sichere_Definitionssatz();
    ASSERT_EQ(Write_Spannbeton_Eingabe(f, &B()), 0);
    std::rewind(f);
    std::string erst;
    for (int c; (c = std::fgetc(f)) != EOF;) erst += static_cast<char>(c);
    Querschnittsbibliothek().Leeren();
    Free_Spannbeton_Bauteil();
    ASSERT_EQ(Init_Spannbeton_Bauteil(1), 0);
    ASSERT_EQ(Read_Spannbeton_Eingabe(f, &B()), 0) << Orvi_Test_Transcript_();
    std::fclose(f);
    EXPECT_EQ(B().spannstahl.lagen_anzahl, 2);
    EXPECT_DOUBLE_EQ(B().spannstahl.lagen[0].z, 85.0);
    EXPECT_EQ(Kraefte(3)[0], -105.0);
    EXPECT_EQ(Kraefte(51)[4], 7080.0);
    FILE* g = std::tmpfile();
    Aktiviere_Definitionssatz();
    Sichere_Definitionssatz();
    ASSERT_EQ(Write_Spannbeton_Eingabe(g, &B()), 0);
    std::rewind(g);
    std::string zweit;
    for (int c; (c = std::fgetc(g)) != EOF;) zweit += static_cast<char>(c);
    std::fclose(g);
    EXPECT_TRUE(erst == zweit) << "the converted position reads back as it was written";
}

}  // namespace
