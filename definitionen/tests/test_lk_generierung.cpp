// Generation of type-100 groups through the verifications editor's real
// generator, in-process: the model goes out through the exchange file, the
// editor generates, the kernel form comes back into the groups.
#include "definitionen/lk_gruppen.h"

#include "definitionen/tests/editor_umgebung.h"
#include "frame/meldungen.h"

#include <set>
#include <string>
#include <utility>

namespace {

const DefTyphandler* Fund_Getter(int typ)
{
    return typ == LKGRUPPE_TYP_100 ? Get_LKGruppe100_Typhandler() : Get_LKGruppeListe_Typhandler();
}

// G (id 1, load case 1) and three imposed actions Q1..Q3 (ids 2..4, load
// cases 2..4) current, with the footing program's group tables.
class Generierung : public EditorUmgebung {
protected:
    void SetUp() override
    {
        EditorUmgebung::SetUp();
        vorher_ = Set_Lastkollektivgruppe_Typhandler_Getter(Fund_Getter);
        DefEinwirkungsliste* a = Get_Aktuelle_Einwirkungsliste();
        DefEinwirkung* g = Create_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
        ASSERT_EQ(Add_Einwirkung(a, g), 1);
        ASSERT_EQ(Add_Lastfall(g, Create_Lastfall(1, 1, 1, "g", 0, nullptr, g, nullptr)), 1);
        for (int i = 2; i <= 4; ++i) {
            DefEinwirkung* q = Create_Einwirkung(1, 2, 1, i, i, "Q", 0, nullptr);
            ASSERT_EQ(Add_Einwirkung(a, q), 1);
            ASSERT_EQ(Add_Lastfall(q, Create_Lastfall(1, i, i, "q", 0, nullptr, q, nullptr)), 1);
        }
    }
    void TearDown() override
    {
        (void)Set_Lastkollektivgruppe_Typhandler_Getter(vorher_);
        EditorUmgebung::TearDown();
    }

    // A verification of check type 31 with a type-100 group generating the
    // characteristic combination of DIN 1055-100 (no entries: every load
    // case), after `vorn` list groups.
    static DefLastkollektivgruppe* Mit_Regel(int32_t id, int vorn)
    {
        DefNachweis* n = Create_Nachweis(NACHWEIS_ART_GRUPPEN, id, id, "N", 31, nullptr);
        EXPECT_EQ(Add_Nachweis(Get_Aktuelle_Nachweisliste(), n), 1);
        for (int i = 0; i < vorn; ++i)
            EXPECT_EQ(Add_Lastkollektivgruppe(n, Create_Lastkollektivgruppe(0, 90 + i, 90 + i, "L", 0, nullptr)), 1);
        DefLastkollektivgruppe* g = Create_Lastkollektivgruppe(0, 100 + id, 1000000 + 100 * id, "Regel", 100, nullptr);
        EXPECT_EQ(Add_Lastkollektivgruppe(n, g), 1);
        auto* d = static_cast<LKGruppe100Daten*>(g->daten);
        const int32_t einstellungen[LKGRUPPE100_EINSTELLUNGEN] = {0, 1, 0, 0, 0, 1, 0};
        std::copy(einstellungen, einstellungen + LKGRUPPE100_EINSTELLUNGEN, d->einstellungen);
        return g;
    }
    static LKGruppe100Daten* Daten(DefLastkollektivgruppe* g) { return static_cast<LKGruppe100Daten*>(g->daten); }

    Def_Typhandler_Getter vorher_ = nullptr;
};

// Two groups in two verifications: asking the first for its count
// generates both from one pass of the model through the editor.  The
// generator's own test finds 12 collectives for G and three imposed actions
// in this combination (loads/tests/test_nachweise_kern.cpp); the second
// verification has a list group before its rule, which the editor does not
// know, so the rule is its first one there.
TEST_F(Generierung, TwoGroupsInTwoVerificationsFromOneExport)
{
    DefLastkollektivgruppe* g1 = Mit_Regel(1, 0);
    DefLastkollektivgruppe* g2 = Mit_Regel(2, 1);
    Daten(g1)->generiert = 99;  // a stored count means nothing
    EXPECT_EQ(Get_Lastkollektivgruppe_Elementanzahl(g1), 12);
    EXPECT_EQ(Daten(g2)->flags & LKGRUPPE100_FLAG_GENERIERT, LKGRUPPE100_FLAG_GENERIERT);
    EXPECT_EQ(Daten(g2)->generiert, 12);
    EXPECT_EQ(benachrichtigt, 0);
    // By hand, the characteristic combination of DIN 1055-100: G with
    // gamma = psi = 1, one leading imposed action with psi = 1, any subset of
    // the other two accompanying with psi_0 = 0.7 (category A), every
    // gamma 1.0.  Three leading actions times four subsets: twelve
    // different collectives.
    std::set<std::pair<int, int>> faelle;
    for (int i = 0; i < 12; ++i) {
        const DefLastkollektiv* k = Get_Lastkollektivgruppe_Element(g1, i);
        int leitend = 0, begleitend = 0;
        for (int z = 0; z < Get_Lastkollektiv_Zeilenanzahl(k); ++z) {
            const DefLastkollektivZeile* r = Get_Lastkollektiv_Zeile(k, z);
            EXPECT_DOUBLE_EQ(r->faktoren[0], 1.0);
            if (r->objekt->id == 1) {
                EXPECT_DOUBLE_EQ(r->faktoren[1], 1.0);
            } else if (r->faktoren[1] == 1.0) {
                EXPECT_EQ(leitend, 0) << "one leading action";
                leitend = r->objekt->id;
            } else {
                EXPECT_NEAR(r->faktoren[1], 0.7, 1e-6);
                begleitend |= 1 << r->objekt->id;
            }
        }
        EXPECT_NE(leitend, 0);
        faelle.insert({leitend, begleitend});
    }
    EXPECT_EQ(faelle.size(), 12u);

    const DefEinwirkungsliste* a = Get_Aktuelle_Einwirkungsliste();
    for (DefLastkollektivgruppe* g : {g1, g2}) {
        SCOPED_TRACE(g->kopf.id);
        for (int i = 0; i < 12; ++i) {
            DefLastkollektiv* k = Get_Lastkollektivgruppe_Element(g, i);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->kopf.nummer, g->kopf.nummer + i);
            EXPECT_EQ(k->kopf.art & 3, DEF_ZEILE_LASTFALL);
            EXPECT_EQ(k->nachweis, g->nachweis);
            EXPECT_EQ(k->gruppe, g);
            // Every row is a load case of the model; G's is in every
            // collective.
            bool mit_g = false;
            for (int z = 0; z < Get_Lastkollektiv_Zeilenanzahl(k); ++z) {
                const DefLastkollektivZeile* r = Get_Lastkollektiv_Zeile(k, z);
                EXPECT_EQ(r->objekt, &Find_Lastfall_By_Id(a, r->objekt->id)->kopf);
                mit_g = mit_g || r->objekt->id == 1;
            }
            EXPECT_TRUE(mit_g);
        }
        EXPECT_EQ(Get_Lastkollektivgruppe_Element(g, 12), nullptr);
        EXPECT_EQ(Get_Lastkollektivgruppe_Art(g), LKGRUPPE100_ART);
    }
    // Generated stays generated: a second request does not run the editor.
    Free_Nachweise_und_Typen();
    EXPECT_EQ(Get_Lastkollektivgruppe_Elementanzahl(g2), 12);
}

// A search past the generator's limit writes nothing: the group is left
// without collectives and that is reported, not passed over.
TEST_F(Generierung, OverTheLimitIsReported)
{
    Set_Lastkollektiv_Grenzen(3000, 5, 5, 5);
    DefLastkollektivgruppe* g = Mit_Regel(1, 0);
    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    const int ebene = Open_Meldungsebene();
    EXPECT_EQ(Get_Lastkollektivgruppe_Elementanzahl(g), 0);
    std::string text;
    const Meldungsebene& e = Get_Meldungsstapel()->levels[ebene];
    for (int i = 0; i < e.count; ++i) text += e.lines + static_cast<size_t>(i) * MELDUNG_ZEILE;
    Close_Meldungsebene(ebene);
    Set_Meldungsausgabe(MELDUNG_BENUTZER);
    // The generator's own warning, then the group's.
    EXPECT_NE(text.find("Generierungsvorschrift 101: \x81" "ber 6 Lastkollektive."), std::string::npos) << text;
    EXPECT_NE(text.find("Lastkollektivgruppe 101"), std::string::npos) << text;
    EXPECT_EQ(benachrichtigt, DEF_FEHLER_NACHWEISE);
    EXPECT_EQ(Daten(g)->generiert, 0);
}

// A group whose verification is not in the current root is not generated.
TEST_F(Generierung, GroupOutsideTheCurrentRoot)
{
    DefLastkollektivgruppe* g = Mit_Regel(1, 0);
    NachweislistePtr weg(Set_Aktuelle_Nachweisliste(Create_Nachweisliste()));
    Set_Meldungsausgabe(MELDUNG_VERWERFEN);
    EXPECT_EQ(Generate_Lastkollektivgruppe(g, Daten(g), 1), 0);
    Set_Meldungsausgabe(MELDUNG_BENUTZER);
    EXPECT_EQ(benachrichtigt, DEF_FEHLER_NACHWEISE);
    EXPECT_EQ(Daten(g)->flags & LKGRUPPE100_FLAG_GENERIERT, 0);
}

}  // namespace
