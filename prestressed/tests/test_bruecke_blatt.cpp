// The working values of the cross-section sheet: outline from dimensions
// and back, symmetry, mirroring, torsion fields, the data checks and the
// working library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include "bruecke_hilfen.h"
#include "frame/orvi.h"
#include "prestressed/bridge/arbeitsbibliothek.h"
#include "prestressed/inputs/brueckenquerschnitte_blatt.h"
#include "prestressed/bridge/brueckenquerschnittswerte.h"
#include "prestressed/bridge/datencheck.h"
#include "prestressed/bridge/querschnittsblatt.h"
#include "testhilfen/pfade.h"

using bruecke_test::MitBibliothek;
using bruecke_test::Testquerschnitt;

namespace {

Querschnittsblatt Blatt_von(BrueckenQuerschnitt* q)
{
    Querschnittsblatt b{};
    Load_Querschnitt_in_Blatt(q, &b, 0);
    return b;
}

bool Enthaelt(const std::vector<int>& v, int c)
{
    for (int x : v)
        if (x == c) return true;
    return false;
}

}  // namespace

// Loading and storing without edits reproduces every default outline
// exactly, and the derived values with it.
TEST(Querschnittsblatt, LoadAndStoreKeepsEachOutline)
{
    for (int typ = 0; typ < BRUECKENQUERSCHNITT_TYPEN; ++typ) {
        SCOPED_TRACE(typ);
        Testquerschnitt q(typ);
        Testquerschnitt vorher(typ);
        Querschnittsblatt b = Blatt_von(&q.q);
        Store_Querschnitt_aus_Blatt(&q.q, &b, 0);
        EXPECT_EQ(std::memcmp(q->y, vorher->y, sizeof(double) * q->n), 0);
        EXPECT_EQ(std::memcmp(q->z, vorher->z, sizeof(double) * q->n), 0);
        EXPECT_DOUBLE_EQ(q->werte.A, vorher->werte.A);
        EXPECT_DOUBLE_EQ(q->werte.It, vorher->werte.It);
        EXPECT_EQ(std::memcmp(q->mwb1075, vorher->mwb1075, sizeof q->mwb1075), 0);
    }
}

TEST(Querschnittsblatt, DefaultDimensionsByHand)
{
    Testquerschnitt hk(QTYP_HOHLKASTEN);
    const Querschnittsblatt b = Blatt_von(&hk.q);
    EXPECT_EQ(b.d[459], 500.0);
    EXPECT_EQ(b.d[458], 75.0);
    EXPECT_EQ(b.d[558], 20.0);
    EXPECT_EQ(b.d[551] + b.d[552] + b.d[553], 311.0);
    for (int c : Get_Abmessungsfelder(QTYP_HOHLKASTEN)) EXPECT_GE(b.d[c], 0.0) << c;
    EXPECT_EQ(Get_Abmessungsfelder(QTYP_HOHLKASTEN).size(), 45u);
    Testquerschnitt pb(QTYP_PLATTENBALKEN);
    const Querschnittsblatt p = Blatt_von(&pb.q);
    EXPECT_EQ(p.d[385], 140.0);
    EXPECT_EQ(p.d[387], 110.0);
    EXPECT_EQ(p.d[379], 150.0);
    EXPECT_EQ(p.d[384], 100.0);
}

TEST(Querschnittsblatt, SymmetryAndMirror)
{
    Testquerschnitt q(QTYP_PLATTENBALKEN);
    Querschnittsblatt b = Blatt_von(&q.q);
    b.d[381] = 40.0;   // right edge 40, left 30
    b.d[386] = 100.0;  // right overhang 100
    const double H = b.d[380] + b.d[382] + b.d[384];
    Mirror_Querschnitt_z_Achse(QTYP_PLATTENBALKEN, &b);
    EXPECT_EQ(b.d[380], 40.0);
    EXPECT_EQ(b.d[381], 30.0);
    EXPECT_EQ(b.d[385], 100.0);
    EXPECT_EQ(b.d[386], 140.0);
    EXPECT_DOUBLE_EQ(b.d[380] + b.d[382] + b.d[384], H);  // total height kept
    b.symmetrisch = 1;
    Store_Querschnitt_aus_Blatt(&q.q, &b, 0);
    EXPECT_EQ(b.d[381], b.d[380]);
    EXPECT_EQ(b.d[386], b.d[385]);
    EXPECT_EQ(q->symmetrisch, 1);
    // Symmetric outline: y1 - y_k = y_(mirror) for the T-beam pairs.
    EXPECT_DOUBLE_EQ(q->y[1] - q->y[3], q->y[8]);
    b.symmetrisch = 0;
    b.d[381] = 20.0;  // switching off keeps the copied values, then edits count
    Store_Querschnitt_aus_Blatt(&q.q, &b, 0);
    EXPECT_EQ(q->z[2], 20.0);
}

TEST(Querschnittsblatt, TorsionFieldsFollowTheRecord)
{
    for (int typ = 0; typ < BRUECKENQUERSCHNITT_TYPEN; ++typ) {
        SCOPED_TRACE(typ);
        Testquerschnitt q(typ);
        Querschnittsblatt b = Blatt_von(&q.q);
        EXPECT_DOUBLE_EQ(b.d[502], q->werte.It / 10000.0);
        EXPECT_DOUBLE_EQ(b.d[504], b.d[502] * 0.5);
        // The sheet's own computation agrees with the record's.
        const double It = b.d[502];
        ASSERT_EQ(Calc_Torsionstraegheitsmoment_Blatt(typ, &b), 0);
        EXPECT_NEAR(b.d[502], It, 1e-9 * std::max(1.0, It));
        const double W1 = b.d[515], W2 = b.d[543];
        ASSERT_EQ(Calc_Torsionswiderstandsmomente_Blatt(typ, &b, q->werte), 0);
        EXPECT_NEAR(b.d[515], W1, 1e-6 * std::max(1.0, W1));
        EXPECT_NEAR(b.d[543], W2, 1e-6 * std::max(1.0, W2));
    }
    // The ring of D 80: pi 80^4 / 32 cm^4 = 40.2 dm^4.
    Testquerschnitt kr(QTYP_KREIS);
    Querschnittsblatt b = Blatt_von(&kr.q);
    EXPECT_NEAR(b.d[502], std::numbers::pi * std::pow(80.0, 4) / 32 / 10000, 1e-9);
    // "t vorgeben": W1 = 2 A_m t with the given t; off again: t computed.
    Testquerschnitt hk(QTYP_HOHLKASTEN);
    Querschnittsblatt h = Blatt_von(&hk.q);
    const double tmin = h.d[498];
    h.t_vorgeben4227 = 1;
    h.d[498] = 50.0;
    ASSERT_EQ(Calc_Torsionswiderstandsmomente_Blatt(QTYP_HOHLKASTEN, &h, hk->werte), 0);
    EXPECT_NEAR(h.d[515] / 50.0, h.d[543] / tmin, 1e-6);
    h.t_vorgeben4227 = 0;
    ASSERT_EQ(Calc_Torsionswiderstandsmomente_Blatt(QTYP_HOHLKASTEN, &h, hk->werte), 0);
    EXPECT_DOUBLE_EQ(h.d[498], tmin);
}

TEST(Querschnittsblatt, TBeamWithoutFlangesUsesTheWebOnly)
{
    Querschnittsblatt b{};
    b.d[379] = 40;
    b.d[380] = 30;
    b.d[382] = 0;
    b.d[384] = 90;
    b.d[503] = 1.0;
    ASSERT_EQ(Calc_Torsionstraegheitsmoment_Blatt(QTYP_PLATTENBALKEN, &b), 0);
    const double r = 40.0 / 120;
    EXPECT_NEAR(b.d[502] * 10000, 120.0 * 40 * 40 * 40 * (1 - 0.63 * r + 0.052 * std::pow(r, 5)) / 3, 1e-6);
}

// The data checks: the cases by hand.
TEST(Datencheck, GeometryPage)
{
    {
        Testquerschnitt q(QTYP_RECHTECK);
        Querschnittsblatt b = Blatt_von(&q.q);
        b.d[375] = 10.0;
        Feldpruefung f;
        int ind = 0;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_RECHTECK, b, &q.q, &ind, &f), 1);
        EXPECT_EQ(f.fehler, std::vector<int>{375});
    }
    {
        // Ring D 80, d 76: the inner diameter beyond D - 5.
        Testquerschnitt q(QTYP_KREIS);
        Querschnittsblatt b = Blatt_von(&q.q);
        b.d[371] = 76.0;
        Feldpruefung f;
        int ind = 0;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_KREIS, b, &q.q, &ind, &f), 1);
        EXPECT_EQ(f.fehler, std::vector<int>{371});
    }
    {
        // What the check section refuses: D 18 (R < 10), and a hole whose
        // bars lie beyond the outer bars (D 80, c 5: R - c = 35; d 66, ci 5:
        // 33 + 5 = 38 > 35).
        Testquerschnitt q(QTYP_KREIS);
        Querschnittsblatt b = Blatt_von(&q.q);
        int ind = 0;
        b.d[370] = 18.0;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_KREIS, b, &q.q, &ind, nullptr), 1);
        b.d[370] = 80.0;
        b.d[371] = 66.0;
        q->lagen[1].c = 5.0;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_KREIS, b, &q.q, &ind, nullptr), 1);
        b.d[371] = 50.0;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_KREIS, b, &q.q, &ind, nullptr), 0);
    }
    {
        // Box girder: a negative dimension, and an edge of 0.5 cm.
        Testquerschnitt q(QTYP_HOHLKASTEN);
        Querschnittsblatt b = Blatt_von(&q.q);
        int ind = 0;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_HOHLKASTEN, b, &q.q, &ind, nullptr), 0);
        b.d[486] = -5.0;
        Feldpruefung f;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_HOHLKASTEN, b, &q.q, &ind, &f), 1);
        EXPECT_TRUE(Enthaelt(f.fehler, 486));
        b.d[486] = 75.0;
        // Left cell edge 24-25: dy = d494+..+d497 - (d492+d493) = 230 - 230,
        // dz = 91 - 45 = 46; make it 0.5 cm long.
        b.d[556] = b.d[552] + b.d[553] - b.d[557] - (b.d[553] + b.d[554] + b.d[555]) - 0.5;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_HOHLKASTEN, b, &q.q, &ind, nullptr), 1000);
        std::vector<Pruefzeile> z;
        int y = 105;
        EXPECT_EQ(Print_Datencheck_Abmessungen(&z, &y, QTYP_HOHLKASTEN, 1000, 0), 1);
        EXPECT_EQ(z[0].text, "Kantenlänge < 1 cm!");
    }
    {
        Testquerschnitt q(QTYP_DOPPELT);
        Querschnittsblatt b = Blatt_von(&q.q);
        b.d[394] = -1;
        b.d[395] = -1;
        int ind = 0;
        EXPECT_EQ(Flag_Abmessungen_Felder(QTYP_DOPPELT, b, &q.q, &ind, nullptr), 2);
        std::vector<Pruefzeile> z;
        int y = 105;
        EXPECT_EQ(Print_Datencheck_Abmessungen(&z, &y, QTYP_DOPPELT, 2, ind), 1);
        EXPECT_EQ(z[0].text, "2 negative Maße eingegeben.");
        EXPECT_EQ(z[0].stil, ZEILE_FETT);
        EXPECT_EQ(y, 105 + 15 + 5);
    }
}

TEST(Datencheck, WidthPagesEachFromItsOwnCode)
{
    Testquerschnitt q(QTYP_DOPPELT);
    Querschnittsblatt b = Blatt_von(&q.q);
    // l = 150: no fault, the warning line with 150.
    b.d[131] = 150.0;
    b.d[132] = 75.0;
    Datencheck c = Check_Querschnitt_Felder(QTYP_DOPPELT, b, &q.q, nullptr);
    EXPECT_EQ(c.breiten1075 + c.breiten102, 0);
    std::vector<Pruefzeile> z;
    EXPECT_EQ(Print_Datencheck(&z, 105, QTYP_DOPPELT, c, b), 0);
    bool warnung = false;
    for (const Pruefzeile& x : z)
        if (x.text == "Stützweite l = 150 cm < 200 cm.") warnung = x.stil == ZEILE_NORMAL;
    EXPECT_TRUE(warnung);
    EXPECT_EQ(z.back().text, "keine auf Fehler hinweisende Datenzustände entdeckt.");
    // s beyond l and one negative width on the DIN FB 102 page only: the
    // span fault once, the negative width with its page.
    b.d[132] = 200.0;
    b.d[468] = -3.0;
    c = Check_Querschnitt_Felder(QTYP_DOPPELT, b, &q.q, nullptr);
    EXPECT_EQ(c.breiten1075, 100);
    EXPECT_EQ(c.breiten102, 101);
    z.clear();
    int y = 0;
    EXPECT_EQ(Print_Datencheck_Mitwirkende_Breiten(&z, &y, QTYP_DOPPELT, c, b), 2);
    EXPECT_EQ(z[0].text, "Ort s = 200 cm außerhalb der Stützweite l = 150 cm.");
    EXPECT_EQ(z[1].text, "DIN FB 102: 1 negatives Maß eingegeben.");
    // The box girder's pages are tested too.
    Testquerschnitt hk(QTYP_HOHLKASTEN);
    Querschnittsblatt h = Blatt_von(&hk.q);
    h.d[573] = -1.0;
    c = Check_Querschnitt_Felder(QTYP_HOHLKASTEN, h, &hk.q, nullptr);
    EXPECT_EQ(c.breiten102, 1);
    EXPECT_EQ(c.breiten1075, 0);
}

TEST(Datencheck, SectionValuesPage)
{
    Testquerschnitt q(QTYP_RECHTECK);
    Querschnittsblatt b = Blatt_von(&q.q);
    b.d[498] = 0.0;
    b.d[537] = -1.0;
    EXPECT_EQ(Flag_Querschnittswerte_Felder(b, nullptr), 11);
    std::vector<Pruefzeile> z;
    int y = 0;
    EXPECT_EQ(Print_Datencheck_Querschnittswerte(&z, &y, 11), 1);
    EXPECT_EQ(z[0].text, "Dicke t des Torsionshohlkastens <= 0.");
    z.clear();
    EXPECT_EQ(Print_Datencheck_Querschnittswerte(&z, &y, 1100), 2);
    EXPECT_EQ(z[0].text, "Abminderungsfaktor für It <= 0.");
    EXPECT_EQ(z[1].text, "It <= 0.");
}

// The working library: deleting and cancelling leaves the library; deleting
// and committing removes the section and keeps the others' ids.
TEST_F(MitBibliothek, WorkingLibraryCommitsWhole)
{
    for (int t = 0; t < 3; ++t) ASSERT_EQ(Add_Brueckenquerschnitt(t, Get_Voreinstellungsname(t)), 0);
    ASSERT_EQ(Add_Brueckenquerschnitt(QTYP_RECHTECK, "zweites RE"), 0);
    Querschnittsliste arbeit;
    ASSERT_EQ(Load_Arbeitsbibliothek(&arbeit), 0);
    ASSERT_EQ(arbeit.Anzahl(), 4);
    EXPECT_NE(arbeit.q[0].y, Querschnittsbibliothek().q[0].y);
    arbeit.q[1].aktiv = -1;
    arbeit.q[2].aktiv = 0;
    const Querschnittszeilen re = Fill_Querschnittsliste(arbeit, QTYP_RECHTECK, 3);
    EXPECT_EQ(re.index, (std::vector<int>{0, 3}));
    EXPECT_EQ(re.vorgewaehlt, 1);
    EXPECT_TRUE(Fill_Querschnittsliste(arbeit, QTYP_PLATTENBALKEN, 1).index.empty());
    EXPECT_EQ(Fill_Querschnittsliste(arbeit, QTYP_DOPPELT, 2).grau, std::vector<int>{1});
    ASSERT_EQ(Add_Arbeitsquerschnitt(&arbeit, QTYP_KREIS, "neu"), 0);
    EXPECT_EQ(arbeit.q[4].id, 4);
    // Not committed: the library is as it was.
    EXPECT_EQ(Querschnittsbibliothek().Anzahl(), 4);
    EXPECT_EQ(Querschnittsbibliothek().q[1].aktiv, 1);
    ASSERT_EQ(Commit_Arbeitsbibliothek(arbeit), 0);
    const Querschnittsliste& b = Querschnittsbibliothek();
    ASSERT_EQ(b.Anzahl(), 4);
    EXPECT_EQ(b.q[0].id, 0);
    EXPECT_EQ(b.q[1].id, 2);
    EXPECT_EQ(b.q[1].aktiv, 0);
    EXPECT_EQ(b.q[3].id, 4);
    EXPECT_EQ(b.naechste_id, 5);
    EXPECT_DOUBLE_EQ(b.q[0].werte.A, 0.96);
    // An empty working list commits nothing.
    Querschnittsliste leer;
    ASSERT_EQ(Commit_Arbeitsbibliothek(leer), 0);
    EXPECT_EQ(Querschnittsbibliothek().Anzahl(), 4);
}

// The section values page names the resistance moments with their unit
// cm³ (the cubed sign, not a plain 3).
TEST_F(MitBibliothek, TheResistanceMomentsAreLabelledInCubicCentimetres)
{
    Querschnittsbibliothek().Leeren();
    Add_Querschnitt_Voreinstellungen();
    Orvi_Test_Reset_();
    // The two width tabs do not take a rectangle: each says so first.
    Orvi_Test_Set_Script_("register #1 1\nok\nregister #1 2\nok\nregister #1 3\nregister #1 4\ndump\npress 1\n");
    EXPECT_EQ(Edit_Brueckenbauquerschnitte(QTYP_RECHTECK, QTYP_RECHTECK, QTYP_RECHTECK, 1, 0), 0);
    const std::string t = Orvi_Test_Transcript_();
    for (const char* label : {"label=\"W1 [cm\xFC]\"", "label=\"W2 [cm\xFC]\""})
        EXPECT_NE(t.find(label), std::string::npos) << label << "\n" << t;
}

// Every picture the sheet draws on its pages (and the reinforcement
// sheets) is shipped in data/BILDER as a bitmap.
TEST_F(MitBibliothek, EveryPictureOfTheSheetIsShipped)
{
    std::set<std::string> namen;
    for (int typ = 0; typ < BRUECKENQUERSCHNITT_TYPEN; ++typ) {
        SCOPED_TRACE(typ);
        Querschnittsbibliothek().Leeren();
        Add_Querschnitt_Voreinstellungen();
        Orvi_Test_Reset_();
        std::string script;
        for (int seite = 1; seite < 5; ++seite) {
            script += "register #1 " + std::to_string(seite) + "\n";
            // A width tab that the section or the code (DIN FB 102) does not
            // take says so and stays on the page.
            const bool flansche = typ != QTYP_RECHTECK && typ != QTYP_KREIS;
            if ((seite == 1 || seite == 2) && (!flansche || seite == 1)) script += "ok\n";
            if (typ == QTYP_HOHLKASTEN) script += "press 617\npress 616\npress 480\n";
        }
        script += "press 1\n";
        Orvi_Test_Set_Script_(script.c_str());
        EXPECT_EQ(Edit_Brueckenbauquerschnitte(typ, typ, typ, 1, 0), 0);
        std::istringstream log(Orvi_Test_Draw_Log_(1));
        for (std::string zeile; std::getline(log, zeile);) {
            const size_t a = zeile.find("bitmap \"");
            if (a == std::string::npos) continue;
            const size_t e = zeile.find('"', a + 8);
            namen.insert(zeile.substr(a + 8, e - a - 8));
        }
    }
    EXPECT_GE(namen.size(), 15u);
    for (const std::string& n : namen) {
        SCOPED_TRACE(n);
        std::ifstream f(testhilfen::In_Quelle(("data/BILDER/" + n).c_str()), std::ios::binary);
        char kopf[2] = {};
        f.read(kopf, 2);
        EXPECT_TRUE(f && kopf[0] == 'B' && kopf[1] == 'M');
    }
}
