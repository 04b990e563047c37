// "NACHWEISE-2003" between the verifications model and the verifications
// editor, the synchronisation and the editing runs.
#include "definitionen/austausch.h"

#include "definitionen/def_nachweise.h"
#include "definitionen/lk_gruppen.h"
#include "definitionen/tests/nachweis_austausch_hilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// By hand from the fixture: the count line (2 verifications) and version 3;
// verification 5 of check type 2 active with 2 extremisations, 1 collective,
// no group, then three empty selection lists and 0 property values (check
// type 2 has no buttons); each extremisation with its id, rows, kind 2
// (user-defined), the ten values of its property row; rows with the
// reference and the factors fourth first; the collective with its ten
// values, rows with the reference, the pair value (11 -> 1, 22 -> 0), the
// second factor, the first.  Verification 6 inactive; its collective has no
// property row: the defaults, pair value 1.  Snow 0 from the settings.
const std::string GOLDEN =
    "\nNACHWEISE-2003 2\n3\n"
    " 5 2 1 2 1 0 0 0 0 \xAE" "Biegung\xAF\n"
    " 0 0 0\n"
    "0\n"
    " 3 2 2 2 2 0 0 1 1 1 1 0 0 \xAE" "Einwirkungen\xAF\n"
    " 10 1.100000 0.900000 1.350000 1.000000\n"
    " 20 0.500000 0.700000 1.500000 0.000000\n"
    " 4 2 2 2 2 1 1 1 1 1 1 0 0 \xAE" "Lastfaelle\xAF\n"
    " 21 1.000000 1.000000 1.500000 0.000000\n"
    " -1 1.000000 1.000000 1.000000 0.000000\n"
    " 7 2 2 2 0 0 1 1 1 1 0 0 \xAE" "LK 7\xAF\n"
    " 11 1 1.000000 1.350000\n"
    " 22 0 0.700000 1.500000\n"
    " 6 9 0 0 1 0 0 0 0 \xAE" "Riss\xAF\n"
    " 0 0 0\n"
    "0\n"
    " 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "LK 1\xAF\n"
    " 22 1 1.000000 1.000000\n"
    "Snow: 0\n";

TEST_F(NachweisAustausch, ExportGolden) { EXPECT_EQ(Export(), GOLDEN); }

// Without a property row of its id an extremisation writes the defaults: 4
// for the DIN 18800 flag (else -1), -1, the basis from the kind of its rows,
// 0, -1 four times, 0, 0; kind 1 for a standard rule.
TEST_F(NachweisAustausch, ExportDefaultsWithoutPropertyRow)
{
    DefNachweis* n = Get_Nachweis(nachweise(), 0);
    auto* w = static_cast<Werteliste*>(n->daten);
    Get_Eigenschaftszeile(w, 0, 0)[0] = 99;
    Get_Eigenschaftszeile(w, 1, 0)[0] = 99;
    Get_Extremierung(n, 1)->kopf.art |= 0x10000 | 0x20000;
    const std::string text = Export();
    EXPECT_NE(text.find(" 3 2 2 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "Einwirkungen\xAF\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 4 2 1 4 -1 1 0 -1 -1 -1 -1 0 0 \xAE" "Lastfaelle\xAF\n"), std::string::npos) << text;
    // An unnamed verification.
    Free_Def_Name(&n->kopf);
    const std::string ohne = Export();
    EXPECT_NE(ohne.find(" 5 2 1 2 1 0 0 0 0 \xAE \xAF\n"), std::string::npos) << ohne;
}

// Through the editor's reader and writer unchanged: the same model.
TEST_F(NachweisAustausch, UnchangedPassThroughTheEditorKeepsTheModel)
{
    // The editor fills what the block leaves at -1 from the check type:
    // give the second verification's collective its row.
    DefNachweis* r = Get_Nachweis(nachweise(), 1);
    auto* w = static_cast<Werteliste*>(r->daten);
    Setze_Zeile(w, 0, {1, 0, 2, 2, 0, 0, 1, 1, 1, 1, 0, 0});
    int32_t* p = Get_Eigenschaftspaar(w, 0, 1);
    p[0] = 22;
    p[1] = 1;
    const std::string vorher = Nachweistext();
    const DefNachweisliste* alt = nachweise();

    auto a = Textdatei("");
    ASSERT_EQ(Export_Einwirk_2003(a.get()), 1);
    std::rewind(a.get());
    ASSERT_EQ(Read_Einwirkungen_2003(a.get()), 1);
    Fill_Nachweis_Auswahllisten(0);
    auto v = Textdatei(Export());
    ASSERT_EQ(Read_NACHWEISE_2003(v.get()), 1);
    auto b = Textdatei("");
    ASSERT_EQ(Write_NACHWEISE_2003(b.get()), 0);
    std::rewind(b.get());
    ASSERT_EQ(Import_Nachweise_2003(b.get()), 1);
    EXPECT_NE(nachweise(), alt);  // a new root
    EXPECT_EQ(Nachweistext(), vorher);
    // Rows point to the model's objects.
    DefLastkollektiv* k = Get_Lastkollektiv(Get_Nachweis(nachweise(), 0), 0);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 0)->objekt, &Find_Lastfall_By_Id(wurzel(), 11)->kopf);
    EXPECT_EQ(Get_Extremierung_Zeile(Get_Extremierung(Get_Nachweis(nachweise(), 0), 1), 1)->objekt,
              &Find_Lastfall_By_Id(wurzel(), 50001)->kopf);
}

// What the import makes of the editor's values.
TEST_F(NachweisAustausch, ImportOfTheEditorsValues)
{
    // Action 20 of type code 6: rows over it or its load cases flag their
    // extremisation or collective.
    Find_Einwirkung_By_Id(wurzel(), 20)->typcode = 6;
    std::string text = GOLDEN;
    // Kind 1 (standard) and first value 4 for extremisation 4; snow on.
    text.replace(text.find(" 4 2 2 2 2 1 1"), 14, " 4 2 1 4 2 1 1");
    text.replace(text.find("Snow: 0"), 7, "Snow: 1");
    ASSERT_EQ(Import(text), 1);
    DefNachweis* n = Get_Nachweis(nachweise(), 0);
    DefNachweis* r = Get_Nachweis(nachweise(), 1);
    EXPECT_EQ(n->kopf.nummer, 1);
    EXPECT_EQ(r->kopf.nummer, 2);
    EXPECT_EQ(n->kopf.art, NACHWEIS_ART_EXTREMIERUNGEN | NACHWEIS_ART_LASTKOLLEKTIVE | NACHWEIS_ART_GRUPPENTEIL);
    EXPECT_EQ(r->kopf.art, NACHWEIS_ART_LASTKOLLEKTIVE | NACHWEIS_ART_INAKTIV | NACHWEIS_ART_GRUPPENTEIL);
    DefExtremierung* x = Get_Extremierung(n, 0);
    DefExtremierung* y = Get_Extremierung(n, 1);
    EXPECT_EQ(x->kopf.nummer, 1);
    EXPECT_EQ(y->kopf.nummer, 2);
    EXPECT_EQ(x->kopf.art, DEF_ZEILE_EINWIRKUNG | 0x100000);  // basis 0: actions; a row over action 20
    EXPECT_EQ(y->kopf.art, DEF_ZEILE_LASTFALL | 0x20000 | 0x10000 | 0x100000);  // basis 1; load case 21
    // Factors back in their order.
    const DefExtremierungZeile* z = Get_Extremierung_Zeile(x, 0);
    EXPECT_EQ(z->faktoren[0], 1.0);
    EXPECT_EQ(z->faktoren[1], 1.35);
    EXPECT_EQ(z->faktoren[2], 0.9);
    EXPECT_EQ(z->faktoren[3], 1.1);
    // Collectives: load-case rows, numbers above a million without the
    // host's predicate, the pair values beside their reference, the
    // collective's values in the property row after the two extremisations'.
    DefLastkollektiv* k = Get_Lastkollektiv(n, 0);
    EXPECT_EQ(k->kopf.nummer, 1000001);
    EXPECT_EQ(Get_Lastkollektiv(r, 0)->kopf.nummer, 1000002);
    EXPECT_EQ(k->kopf.art, DEF_ZEILE_LASTFALL | 0x100000);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 1)->faktoren[0], 1.5);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 1)->faktoren[1], 0.7);
    auto* w = static_cast<Werteliste*>(n->daten);
    ASSERT_EQ(Get_Eigenschaftszeilen_Anzahl(w), 3);
    const int32_t* dritte = Get_Eigenschaftszeile(w, 2, 0);
    EXPECT_EQ(std::vector<int32_t>(dritte, dritte + 12), (std::vector<int32_t>{7, 0, 2, 2, 0, 0, 1, 1, 1, 1, 0, 0}));
    const int32_t* zweite = Get_Eigenschaftszeile(w, 1, 0);
    EXPECT_EQ(zweite[0], 4);
    EXPECT_EQ(zweite[1], -1);
    EXPECT_EQ(zweite[2], 4);
    ASSERT_EQ(Get_Eigenschaftspaar_Anzahl(w), 2);
    EXPECT_EQ(Get_Eigenschaftspaar(w, 1, 0)[0], 22);
    EXPECT_EQ(Get_Eigenschaftspaar(w, 1, 0)[1], 0);
    EXPECT_EQ(Get_Def_Einstellungen().flags & DEF_EINST_SCHNEE, DEF_EINST_SCHNEE);

    // With the host's predicate the collectives count from 0.
    Get_Def_Einstellungen().lastkollektivNummerierung = [](const DefNachweis*) { return 1; };
    ASSERT_EQ(Import(GOLDEN), 1);
    EXPECT_EQ(Get_Lastkollektiv(Get_Nachweis(nachweise(), 0), 0)->kopf.nummer, 1);
    EXPECT_EQ(Get_Lastkollektiv(Get_Nachweis(nachweise(), 1), 0)->kopf.nummer, 2);
    EXPECT_EQ(Get_Def_Einstellungen().flags & DEF_EINST_SCHNEE, 0);
}

std::string Ersetzt(std::string s, const std::string& alt, const std::string& neu)
{
    const size_t p = s.find(alt);
    EXPECT_NE(p, std::string::npos) << alt;
    if (p != std::string::npos) s.replace(p, alt.size(), neu);
    return s;
}

// A block that cannot be taken keeps the old root current and the
// settings as they were.
TEST_F(NachweisAustausch, RefusedBlocksKeepTheOldRoot)
{
    struct Fall {
        const char* fall;
        std::string block;
    };
    const std::vector<Fall> faelle = {
        {"version 2", Ersetzt(GOLDEN, "2\n3\n", "2\n2\n")},
        {"no key line", Ersetzt(GOLDEN, "NACHWEISE-2003", "NACHWEISE-2001")},
        {"no count on the key line", Ersetzt(GOLDEN, "NACHWEISE-2003 2\n", "NACHWEISE-2003\n")},
        {"an action that does not exist", Ersetzt(GOLDEN, " 20 0.500000", " 77 0.500000")},
        {"a load case that does not exist", Ersetzt(GOLDEN, " 11 1 1.000000", " 12 1 1.000000")},
        {"an imperfection that does not exist", Ersetzt(GOLDEN, " -1 1.000000", " -2 1.000000")},
        {"a row that cannot be read", Ersetzt(GOLDEN, " 22 0 0.700000", " 22 0 x0.700000")},
        {"a factor that is not finite", Ersetzt(GOLDEN, " 22 0 0.700000", " 22 0 1e999")},
        {"negative row count", Ersetzt(GOLDEN, " 7 2 2 2", " 7 -2 2 2")},
        {"row count above the bound", Ersetzt(GOLDEN, " 7 2 2 2", " 7 100001 2 2")},
        {"negative verification count", Ersetzt(GOLDEN, "NACHWEISE-2003 2", "NACHWEISE-2003 -2")},
        {"a selection list cut", Ersetzt(GOLDEN, " 0 0 0\n0\n 3 2", " 2 0 0\n0\n 3 2")},
        {"no snow line", Ersetzt(GOLDEN, "Snow: 0\n", "")},
        {"a third verification announced", Ersetzt(GOLDEN, "NACHWEISE-2003 2", "NACHWEISE-2003 3")},
    };
    Get_Def_Einstellungen().flags |= DEF_EINST_SCHNEE;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const DefNachweisliste* alt = nachweise();
        const std::string vorher = Nachweistext();
        EXPECT_EQ(Import(f.block), 0);
        EXPECT_EQ(nachweise(), alt);
        EXPECT_EQ(Nachweistext(), vorher);
        EXPECT_EQ(Get_Def_Einstellungen().flags & DEF_EINST_SCHNEE, DEF_EINST_SCHNEE);
    }
    // Cut after every line.
    for (size_t p = GOLDEN.find('\n', 1); p + 1 < GOLDEN.size(); p = GOLDEN.find('\n', p + 1)) {
        SCOPED_TRACE(GOLDEN.substr(0, p));
        const DefNachweisliste* alt = nachweise();
        EXPECT_EQ(Import(GOLDEN.substr(0, p)), 0);
        EXPECT_EQ(nachweise(), alt);
    }
}

// Type-100 groups: with the host's table (the footing program) the rule
// data comes with the group, is written back alike and generated again on
// its next use; without one (the prestressed program) the group carries
// nothing and is left out of the export.
TEST_F(NachweisAustausch, GroupsOfType100)
{
    const std::string gruppe =
        "2 3 2 -1 -1 -1 0 0 0 1 \xAE" "Regel\xAF\n"
        "1 10 1 0\n2 21 3 1\n"
        "1 2 1 1 1\n"
        "1 1 1.0000 0.7000 1.3500 1.0000\n"
        "10 1 1.0000 1.0000 1.5000 0.0000\n"
        "11 1 1.0000 0.5000 1.3500 1.0000\n"
        "50001 1 1.0000 1.0000 1.0000 1.0000\n";
    const std::string mit = Ersetzt(Ersetzt(GOLDEN, " 6 9 0 0 1 0", " 6 9 0 0 1 1"), "Snow: 0\n", gruppe + "Snow: 0\n");

    const Def_Typhandler_Getter alt =
        Set_Lastkollektivgruppe_Typhandler_Getter([](int) { return Get_LKGruppe100_Typhandler(); });
    ASSERT_EQ(Import(mit), 1);
    DefNachweis* r = Get_Nachweis(nachweise(), 1);
    ASSERT_EQ(Get_Lastkollektivgruppe_Anzahl(r), 1);
    DefLastkollektivgruppe* g = Get_Lastkollektivgruppe(r, 0);
    EXPECT_EQ(g->kopf.id, 2);
    EXPECT_EQ(g->kopf.nummer, 1000003);  // after the collectives 1000001, 1000002
    EXPECT_EQ(r->kopf.art & NACHWEIS_ART_GRUPPEN, NACHWEIS_ART_GRUPPEN);
    auto* d = static_cast<LKGruppe100Daten*>(g->daten);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->generiert, 3);
    EXPECT_EQ(d->elementanzahl, 2);
    EXPECT_EQ(d->elemente[1].werte[1], 21);
    EXPECT_EQ(d->n1, 1);
    EXPECT_EQ(d->n2, 2);
    EXPECT_EQ(d->n3, 1);
    EXPECT_EQ(d->weitere[0], 1);
    EXPECT_FLOAT_EQ(d->faktorzeilen[2].faktoren[1], 0.5f);
    EXPECT_EQ(d->flags & LKGRUPPE100_FLAG_GENERIERT, 0);
    EXPECT_EQ(Export(), mit);

    // A rule whose search went past the editor's limit comes back with a
    // negative count: the block is taken (the user's edits are kept) and
    // the count stays as the editor left it.
    const std::string ueber = Ersetzt(mit, "2 3 2 -1 -1 -1", "2 -3 2 -1 -1 -1");
    ASSERT_EQ(Import(ueber), 1);
    d = static_cast<LKGruppe100Daten*>(Get_Lastkollektivgruppe(Get_Nachweis(nachweise(), 1), 0)->daten);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->generiert, -3);
    EXPECT_EQ(Export(), ueber);

    Set_Lastkollektivgruppe_Typhandler_Getter(alt);
    ASSERT_EQ(Import(mit), 1);
    g = Get_Lastkollektivgruppe(Get_Nachweis(nachweise(), 1), 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->daten, nullptr);
    EXPECT_EQ(Get_Lastkollektivgruppe_Elementanzahl(g), 0);
    const std::string ohne = Export();
    EXPECT_NE(ohne.find(" 6 9 0 0 1 0 0 0 0 \xAE" "Riss\xAF\n"), std::string::npos) << ohne;
    EXPECT_EQ(ohne.find("Regel"), std::string::npos) << ohne;
}

}  // namespace

namespace {

// The general settings of the root's parameter data (the footing program's
// root table): "Para:" fills them and the snow value becomes their snow
// flag; a "Para:" line that cannot be read gives the defaults.  The
// settings' snow bit follows the "Snow:" line either way.
TEST_F(NachweisAustausch, ParameterDataOfTheRoot)
{
    const Def_Typhandler_Getter alt =
        Set_Nachweisliste_Typhandler_Getter([](int) { return Get_Nachweis_Parameter_Typhandler(); });
    const std::string para = "Snow: 1\nPara: 1 3 1.60 1.20 1.30 1.00 1.50 1.15 1.50 1.15\n";
    const std::string block = GOLDEN.substr(0, GOLDEN.size() - 8) + para;
    ASSERT_EQ(Import(block), 1);
    auto* p = static_cast<NachweisParameter*>(nachweise()->daten);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->schnee, 1);
    EXPECT_EQ(p->werte[0], 1);
    EXPECT_EQ(p->werte[1], 3);
    EXPECT_EQ(p->faktoren[0], 1.6);
    EXPECT_EQ(p->faktoren[1], 1.2);
    EXPECT_EQ(Get_Def_Einstellungen().flags & DEF_EINST_SCHNEE, DEF_EINST_SCHNEE);
    EXPECT_EQ(Export(), block);

    ASSERT_EQ(Import(GOLDEN.substr(0, GOLDEN.size() - 8) + "Snow: 0\nPara: 1 3 1.60\n"), 1);
    p = static_cast<NachweisParameter*>(nachweise()->daten);
    EXPECT_EQ(p->schnee, 0);
    EXPECT_EQ(p->werte[0], 4);
    EXPECT_EQ(p->werte[1], 1);
    EXPECT_EQ(p->faktoren[0], 1.5);
    EXPECT_EQ(p->faktoren[7], 1.15);
    EXPECT_EQ(Get_Def_Einstellungen().flags & DEF_EINST_SCHNEE, 0);

    // A factor beyond the five characters of its sheet field is no value of
    // the editor: the line counts as unreadable, the defaults apply.
    ASSERT_EQ(Import(GOLDEN.substr(0, GOLDEN.size() - 8) +
                     "Snow: 1\nPara: 1 3 1.60 1.20 1.30 1.00 1.50 1.15 1.50 1e300\n"), 1);
    p = static_cast<NachweisParameter*>(nachweise()->daten);
    EXPECT_EQ(p->werte[1], 1);
    EXPECT_EQ(p->faktoren[0], 1.5);
    EXPECT_EQ(p->faktoren[7], 1.15);
    Set_Nachweisliste_Typhandler_Getter(alt);
}

}  // namespace
