// Origin tables and labels of the superposition.
#include "prestressed/run/herkunft.h"

#include "definitionen/def_kopf.h"
#include "definitionen/def_nachweise.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Both number fields get the same id, so a label such as "Lf1" cannot show which of the two was
// printed.
DefKopf Kopf(int32_t id) { return DefKopf{0, id, id, nullptr}; }

// The returned length is checked against the text itself, so a caller may rely on it as the number
// of characters without the terminator, also for an empty chain, which gives "" and 0.
std::string Label(const Herkunftszelle* z, int flags = 0, const char* const* namen = nullptr) {
    char puffer[1000];
    int n = Format_Herkunft(puffer, sizeof puffer, z, flags, namen);
    EXPECT_EQ(n, static_cast<int>(std::string(puffer).size()));
    return puffer;
}

// The factors print in reverse order: Term(&lf[2], 1.5f, 0.6f) reads "0.6*1.5*Lf3". A factor of 1
// is left out, and a 0 in either place would not be the same as leaving the term off the chain.
Herkunftseintrag Term(const DefKopf* lf, float f1, float f2, int32_t art = HERKUNFT_LASTFALL) {
    return Herkunftseintrag{art, f1, f2, lf};
}

// Three rows, two components and one extra cell per row. The headers in lf live as long as the
// fixture, which matters because the table keeps their addresses and not copies. lf[4] lies above
// the imperfection offset and so prints as "Ip3", not as a load case.
struct Tabelle : ::testing::Test {
    HerkunftstabellePtr t{Create_Herkunftstabelle(3, 2, 1)};
    DefKopf lf[6] = {Kopf(1), Kopf(2), Kopf(3), Kopf(4), Kopf(IMPERFEKTION_OFFSET + 3), Kopf(7)};
    Herkunftszelle* Zelle(int zeile = 0, int k = 0, int seite = 0) { return Get_Herkunftszelle(t.get(), zeile, k, seite); }
};

TEST_F(Tabelle, CellsAreAddressedByRowComponentSideAndExtraAndRangeChecked) {
    ASSERT_TRUE(t);
    // Two components times two sides plus one extra cell.
    EXPECT_EQ(t->zeilenbreite, 5);
    EXPECT_EQ(t->zellen.size(), 16u);  // 3 rows of 5, and the free-list header
    // Within a row the side is the outer step and the component the inner one: index = row * 5 +
    // side * 2 + component. Row 1, component 1 gives 5 + 0 + 1 = 6 on side 0 and 5 + 2 + 1 = 8 on
    // side 1. The extra cells follow both sides, so row 2 has its extra at 10 + 4 = 14, and index
    // 15 is left for the free list.
    EXPECT_EQ(Get_Herkunftszelle(t.get(), 1, 1, 0), &t->zellen[6]);
    EXPECT_EQ(Get_Herkunftszelle(t.get(), 1, 1, 1), &t->zellen[8]);
    EXPECT_EQ(Get_Herkunftszelle_Extra(t.get(), 2, 0), &t->zellen[14]);
    EXPECT_EQ(Get_Herkunftszelle(t.get(), 3, 0, 0), nullptr);
    EXPECT_EQ(Get_Herkunftszelle(t.get(), 0, 2, 0), nullptr);
    EXPECT_EQ(Get_Herkunftszelle(t.get(), -1, 0, 0), nullptr);
    EXPECT_EQ(Get_Herkunftszelle_Extra(t.get(), 0, 1), nullptr);
    EXPECT_EQ(Get_Herkunftszelle(nullptr, 0, 0, 0), nullptr);
    HerkunftstabellePtr leer(Create_Herkunftstabelle(-4, 2, 0));
    ASSERT_TRUE(leer);
    // A negative row count is taken as zero and still yields a usable table, unlike the oversized
    // request below, which yields none.
    EXPECT_EQ(leer->zeilen, 0);
    // A table whose cell count does not fit is refused, not wrapped.
    EXPECT_EQ(Create_Herkunftstabelle(1 << 20, 1 << 20, 0), nullptr);
    // Missing table or cell: nothing happens.
    EXPECT_EQ(Add_Herkunft(Term(&lf[0], 1, 1), nullptr), 0);
    EXPECT_EQ(Reset_Herkunftstabelle(nullptr), 0);
    char puffer[8];
    EXPECT_EQ(Format_Herkunft(puffer, sizeof puffer, nullptr, 0, nullptr), -1);
    EXPECT_EQ(Format_Herkunft(nullptr, 8, Zelle(), 0, nullptr), -1);
}

TEST_F(Tabelle, LabelsOfTheCombinationRules) {
    // EN 1990 (6.10) with the DIN-FB 101 factors: G unfavourable 1.35, Q1
    // leading 1.5, Q2 accompanying psi0 0.6 with 1.5.
    Herkunftszelle* z = Zelle();
    // Entries are appended, so the order of the calls is the order of the terms in the label.
    ASSERT_EQ(Add_Herkunft(Term(&lf[0], 1.35f, 1.0f), z), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[1], 1.5f, 1.0f), z), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[2], 1.5f, 0.6f), z), 1);
    EXPECT_EQ(Label(z), "1.35*Lf1+1.5*Lf2+0.6*1.5*Lf3");

    struct Fall {
        const char* name;
        std::vector<Herkunftseintrag> kette;
        const char* label;
    };
    const DefKopf* l = lf;
    const std::vector<Fall> faelle = {
        {"equal factors share a parenthesis", {Term(&l[0], 1.5f, 1), Term(&l[1], 1.5f, 1)}, "1.5*(Lf1+Lf2)"},
        {"parenthesis closes when factors change",
         {Term(&l[0], 1.5f, 1), Term(&l[1], 1.5f, 1), Term(&l[2], 1.35f, 1)},
         "1.5*(Lf1+Lf2)+1.35*Lf3"},
        {"factors 1 print no factor and no parenthesis", {Term(&l[0], 1, 1), Term(&l[1], 1, 1)}, "Lf1+Lf2"},
        {"a zero factor hides the term", {Term(&l[0], 1.35f, 1), Term(&l[1], 1.5f, 0), Term(&l[2], 1, 1)},
         "1.35*Lf1+Lf3"},
        {"imperfection above the offset", {Term(&l[4], 1, 1)}, "Ip3"},
        {"action term and unknown kind", {Term(&l[5], 2, 1, HERKUNFT_EINWIRKUNG), Term(&l[0], 1, 1, 0x1000)},
         "2*Ew7+??"},
        {"rule bits do not change the label",
         {Term(&l[0], 1.35f, 1, HERKUNFT_LASTFALL | HERKUNFT_UNGUENSTIG | HERKUNFT_LEITEND)},
         "1.35*Lf1"},
        {"both factors in psi-gamma order", {Term(&l[3], 1.5f, 0.75f)}, "0.75*1.5*Lf4"},
    };
    for (const Fall& f : faelle) {
        // The same cell serves all the cases, so its chain must be released first; otherwise the
        // terms of the previous case would stand in front of the label.
        Herkunftszelle* c = Zelle(1, 0, 1);
        Release_Herkunftskette(c);
        for (const Herkunftseintrag& e : f.kette) ASSERT_EQ(Add_Herkunft(e, c), 1) << f.name;
        EXPECT_EQ(Label(c), f.label) << f.name;
    }
}

TEST_F(Tabelle, HeadersAndTheirFlags) {
    DefKopf nw = Kopf(3), ex = Kopf(2), lk = Kopf(5);
    // The cell's place matters for the bracket tested below: component 1 picks namen[1], "My", and
    // side 1 reads as "max". The id 2 of the extremisation only supplies the number in "Ex2".
    Herkunftszelle* z = Zelle(0, 1, 1);
    ASSERT_EQ(Add_Herkunft(Herkunftseintrag{HERKUNFT_NACHWEIS, 1, 1, &nw}, z), 1);
    ASSERT_EQ(Add_Herkunft(Herkunftseintrag{HERKUNFT_EXTREMIERUNG, 1, 1, &ex}, z), 1);  // component 1, max
    ASSERT_EQ(Add_Herkunft(Herkunftseintrag{HERKUNFT_LASTKOLLEKTIV, 1, 1, &lk}, z), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[0], 1.35f, 1), z), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[3], 1.5f, 0.7f), z), 1);
    const char* namen[] = {"N", "My"};
    EXPECT_EQ(Label(z), "Nw3:Ex2:Lk5:1.35*Lf1+0.7*1.5*Lf4");
    EXPECT_EQ(Label(z, HERKUNFT_MIT_KOMPONENTE, namen), "Nw3:Ex2[max My]:Lk5:1.35*Lf1+0.7*1.5*Lf4");
    // Without a list of names the component flag has no effect; the bracket is dropped and the
    // header stays.
    EXPECT_EQ(Label(z, HERKUNFT_MIT_KOMPONENTE, nullptr), "Nw3:Ex2:Lk5:1.35*Lf1+0.7*1.5*Lf4");
    // A suppressed header takes its colon with it, and the factors of the terms that follow are
    // unchanged.
    EXPECT_EQ(Label(z, HERKUNFT_OHNE_NACHWEIS | HERKUNFT_OHNE_LASTKOLLEKTIV), "Ex2:1.35*Lf1+0.7*1.5*Lf4");
    EXPECT_EQ(Label(z, HERKUNFT_OHNE_EXTREMIERUNG), "Nw3:Lk5:1.35*Lf1+0.7*1.5*Lf4");
}

TEST(Herkunft, FactorTexts) {
    struct {
        double f;
        const char* text;
    } faelle[] = {{1.35, "1.35"}, {2.0, "2"}, {0.6, "0.6"}, {1.0005, "1"}, {0.1, "0.1"}, {-1.5, "-1.5"}, {10, "10"}};
    // Trailing zeros go together with a bare decimal point, but the zero of 10 must stay. Rounding
    // is needed because the entries hold floats: 1.35f is about 1.35000002 and would otherwise
    // spoil the label.
    for (auto& f : faelle) {
        char puffer[32];
        Format_Faktor(puffer, sizeof puffer, f.f);
        EXPECT_STREQ(puffer, f.text) << f.f;
    }
}

TEST_F(Tabelle, LongLabelsEndInDotsAndWrapBeforePlus) {
    Herkunftszelle* z = Zelle();
    std::vector<DefKopf> viele;
    // The vector must be complete before the first address is taken, since a later push_back could
    // move the headers and leave the chain with dangling pointers.
    for (int i = 0; i < 200; ++i) viele.push_back(Kopf(1000 + i));
    // The second factor changes with the id, so neighbouring terms cannot share a parenthesis. The
    // first one is 0.5 + 0.001 * 1000 = 1.5, giving "1.5*1.35*Lf1000".
    for (const DefKopf& k : viele) ASSERT_EQ(Add_Herkunft(Term(&k, 1.35f, 0.5f + 0.001f * k.id), z), 1);
    char puffer[1000];
    int n = Format_Herkunft(puffer, sizeof puffer, z, 0, nullptr);
    // The result is the length actually written, 1000 less the terminator, not the length the full
    // label would have had. The dots take the last three places, 996 to 998.
    EXPECT_EQ(n, 999);
    EXPECT_EQ(std::string(puffer).substr(996), "...");

    char klein[8];
    EXPECT_EQ(Format_Herkunft(klein, sizeof klein, z, 0, nullptr), 7);
    EXPECT_STREQ(klein, "1.5*...");  // "1.5*1.35*Lf1000" cut after four places
    char winzig[3];
    // With room for only two characters the dots themselves are cut, and the terminator is still
    // kept.
    EXPECT_EQ(Format_Herkunft(winzig, sizeof winzig, z, 0, nullptr), 2);
    EXPECT_STREQ(winzig, "..");

    // Wrapped print: "1.35*Lf1+1.5*Lf2+0.6*1.5*Lf3" in pieces of 12.
    Herkunftszelle* c = Zelle(2, 0, 0);
    ASSERT_EQ(Add_Herkunft(Term(&lf[0], 1.35f, 1.0f), c), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[1], 1.5f, 1.0f), c), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[2], 1.5f, 0.6f), c), 1);
    char* text = nullptr;
    size_t laenge = 0;
    // The stream allocates the buffer; text and laenge are valid only after fclose or a flush, and
    // the caller frees the buffer.
    FILE* f = open_memstream(&text, &laenge);
    // The widths count the label without the prefix. The first 12 characters are "1.35*Lf1+1.5",
    // so the break goes before the "+" and four dots fill the piece up to 12. The last piece,
    // "+0.6*1.5*Lf3", is exactly 12 long and needs none.
    ASSERT_EQ(Print_Extremwert_Herkunft(f, c, 0, nullptr, {"max: ", 12, "     ", 12, '.'}), 1);
    fclose(f);
    EXPECT_EQ(std::string(text), "max: 1.35*Lf1....\n     +1.5*Lf2....\n     +0.6*1.5*Lf3");
    free(text);
    // A piece without "+" after its first character is cut at the width.
    f = open_memstream(&text, &laenge);
    // A "+" in first place is no break point, or the piece would be empty and the print would not
    // advance. So "+1.5*L" is cut hard at 6, while the rest "f2+0.6" breaks before its "+". Fill
    // character 0 means no padding.
    ASSERT_EQ(Print_Extremwert_Herkunft(f, c, 0, nullptr, {nullptr, 4, "", 6, 0}), 1);
    fclose(f);
    EXPECT_EQ(std::string(text), "1.35\n*Lf1\n+1.5*L\nf2\n+0.6*1\n.5*Lf3");
    free(text);
    // First width 0: the label starts on the continuation line; both 0: nothing of it.
    f = open_memstream(&text, &laenge);
    ASSERT_EQ(Print_Extremwert_Herkunft(f, c, 0, nullptr, {"A", 0, "  ", 40, 0}), 1);
    ASSERT_EQ(Print_Extremwert_Herkunft(f, c, 0, nullptr, {"|B", 0, "  ", 0, 0}), 1);
    // An empty chain prints nothing, not even its prefix, and still counts as success.
    ASSERT_EQ(Print_Extremwert_Herkunft(f, Zelle(2, 1, 1), 0, nullptr, {"|leer", 10, "", 10, 0}), 1);
    fclose(f);
    EXPECT_EQ(std::string(text), "A\n  1.35*Lf1+1.5*Lf2+0.6*1.5*Lf3|B");
    free(text);
}

TEST_F(Tabelle, CopiesPathsAndCollectivesExpandIntoTheChain) {
    Herkunftszelle* q = Zelle(0, 0, 0);
    ASSERT_EQ(Add_Herkunft(Term(&lf[0], 1.35f, 1), q), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[1], 1.5f, 0.6f), q), 1);
    // A copy of another table's cell, scaled.
    HerkunftstabellePtr t2(Create_Herkunftstabelle(1, 1, 0));
    Herkunftszelle* z = Get_Herkunftszelle(t2.get(), 0, 0, 1);
    // The scale goes into the first factor alone: 1.35 * 2 = 2.7 and 1.5 * 2 = 3, while the 0.6
    // stays as it is.
    ASSERT_EQ(Set_Herkunft_Kopie(q, z, 2.0f), 1);
    EXPECT_EQ(Label(z), "2.7*Lf1+0.6*3*Lf2");
    // Copying a cell onto itself doubles it, replacing keeps it once.
    ASSERT_EQ(Add_Herkunft_Kopie(z, z, 1.0f), 1);
    EXPECT_EQ(Label(z), "2.7*Lf1+0.6*3*Lf2+2.7*Lf1+0.6*3*Lf2");
    ASSERT_EQ(Set_Herkunft_Kopie(q, z, 1.0f), 1);
    // Replacing a cell by itself must not release the source before it has been read, or the chain
    // would come out empty.
    ASSERT_EQ(Set_Herkunft_Kopie(z, z, 1.0f), 1);
    EXPECT_EQ(Label(z), "1.35*Lf1+0.6*1.5*Lf2");

    // Path with verification, extremisation and collective headers; the
    // collective's rows when asked for; the chained cell last.
    DefKopf nw = Kopf(3), ex = Kopf(2);
    std::unique_ptr<DefLastkollektiv, Lastkollektiv_Loeschen> lk(Create_Lastkollektiv(2, 9, 9, "LK"));
    ASSERT_TRUE(lk);
    ASSERT_EQ(Add_Lastkollektiv_Zeile(lk.get(), DEF_ZEILE_LASTFALL, &lf[3], 1.5, 0.8), 1);
    ASSERT_EQ(Add_Lastkollektiv_Zeile(lk.get(), DEF_ZEILE_EINWIRKUNG, &lf[5], 1.0, 1.0), 1);
    // Plain DefKopf objects stand behind the two casts, so expanding the path may read no more
    // than the leading header through these pointers.
    Herkunftspfad pfad{q, 0.0f, 1.0f, lk.get(), reinterpret_cast<const DefExtremierung*>(&ex), nullptr,
                       reinterpret_cast<const DefNachweis*>(&nw)};
    // The path is expanded at once into ordinary entries and does not itself stay in the chain.
    // The old content of z is replaced.
    ASSERT_EQ(Set_Herkunft(Herkunftseintrag{HERKUNFT_PFAD | HERKUNFT_PFAD_LK_ZEILEN, 1.0f, 1.0f, &pfad}, z), 1);
    const char* namen[] = {"My"};
    EXPECT_EQ(Label(z, HERKUNFT_MIT_KOMPONENTE, namen), "Nw3:Ex2[max My]:Lk9:0.8*1.5*Lf4+Ew7+1.35*Lf1+0.6*1.5*Lf2");
    // This flag drops the collective's header as well as its rows, although the path still points
    // to it.
    ASSERT_EQ(Set_Herkunft(Herkunftseintrag{HERKUNFT_PFAD | HERKUNFT_PFAD_OHNE_LK, 1.0f, 1.0f, &pfad}, z), 1);
    EXPECT_EQ(Label(z), "Nw3:Ex2:1.35*Lf1+0.6*1.5*Lf2");
    // Prepend puts the expansion in front.
    Herkunftspfad kopf{nullptr, 0, 0, nullptr, nullptr, nullptr, reinterpret_cast<const DefNachweis*>(&nw)};
    Herkunftszelle* p = Zelle(1, 1, 0);
    ASSERT_EQ(Set_Herkunft_Kopie(q, p, 1.0f), 1);
    ASSERT_EQ(Prepend_Herkunft(Herkunftseintrag{HERKUNFT_PFAD, 1, 1, &kopf}, p), 1);
    EXPECT_EQ(Label(p), "Nw3:1.35*Lf1+0.6*1.5*Lf2");
    // One verification header and the two copied terms; the path entry is not counted.
    EXPECT_EQ(p->anzahl, 3);
    // A prepend that adds nothing leaves the chain.
    Herkunftspfad nichts{};
    // A path with nothing set expands to no entries, which is a success and not an error.
    ASSERT_EQ(Prepend_Herkunft(Herkunftseintrag{HERKUNFT_PFAD, 1, 1, &nichts}, p), 1);
    EXPECT_EQ(Label(p), "Nw3:1.35*Lf1+0.6*1.5*Lf2");
}

// The objects of the entries of one chain, in chain order.
std::vector<const void*> Objekte(const Herkunftszelle* z) {
    std::vector<const void*> o;
    const Herkunftstabelle* t = z->tabelle;
    // Links are pool indices, not pointers, so they survive a growth of the pool; a negative index
    // ends the chain. An entry refers to its object by a second index, into objekte.
    for (int32_t i = z->erster; i >= 0; i = t->pool[static_cast<size_t>(i)].naechster)
        o.push_back(t->objekte[static_cast<size_t>(t->pool[static_cast<size_t>(i)].objekt)]);
    return o;
}

// Thousands of objects, as a run with thousands of load cases names them:
// each keeps the index of the order in which it was first named, every
// entry names its own object (also when it is named again out of order),
// and a copy into another table names the same objects there.
TEST(Herkunft, EveryObjectKeepsItsPlaceAmongThousands) {
    std::vector<DefKopf> lf;
    for (int i = 0; i < 5000; ++i) lf.push_back(Kopf(i + 1));
    HerkunftstabellePtr t(Create_Herkunftstabelle(2, 1, 0));
    Herkunftszelle* a = Get_Herkunftszelle(t.get(), 0, 0, 0);
    Herkunftszelle* b = Get_Herkunftszelle(t.get(), 1, 0, 1);
    std::vector<const void*> vorwaerts, rueckwaerts;
    for (DefKopf& k : lf) {
        ASSERT_EQ(Add_Herkunft(Term(&k, 1, 1), a), 1);
        vorwaerts.push_back(&k);
    }
    // Going down by 3 from 4999 names 1667 objects again, out of order. All are known from the
    // first chain, so objekte must stay at 5000 entries.
    for (int i = 4999; i >= 0; i -= 3) {
        ASSERT_EQ(Add_Herkunft(Term(&lf[static_cast<size_t>(i)], 2, 1), b), 1);
        rueckwaerts.push_back(&lf[static_cast<size_t>(i)]);
    }
    ASSERT_EQ(t->objekte.size(), lf.size());
    for (size_t i = 0; i < lf.size(); ++i) ASSERT_EQ(t->objekte[i], &lf[i]) << i;
    EXPECT_EQ(Objekte(a), vorwaerts);
    EXPECT_EQ(Objekte(b), rueckwaerts);

    HerkunftstabellePtr t2(Create_Herkunftstabelle(1, 1, 0));
    Herkunftszelle* c = Get_Herkunftszelle(t2.get(), 0, 0, 0);
    // Copying b first makes lf[4999] the first object of the new table: indices belong to one
    // table and have to be translated in a copy, not carried over.
    ASSERT_EQ(Set_Herkunft_Kopie(b, c, 1.0f), 1);
    ASSERT_EQ(Add_Herkunft_Kopie(a, c, 1.0f), 1);
    EXPECT_EQ(t2->objekte.size(), lf.size());
    std::vector<const void*> beide = rueckwaerts;
    beide.insert(beide.end(), vorwaerts.begin(), vorwaerts.end());
    EXPECT_EQ(Objekte(c), beide);
    EXPECT_EQ(t2->objekte.front(), &lf[4999]);
}

TEST_F(Tabelle, PoolIsReusedAfterReleaseAndReset) {
    // The indices repeat after six steps, so 50 entries fall on six cells: eight each, and a ninth
    // on two of them, which is the longest chain checked below.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Add_Herkunft(Term(&lf[i % 4], 1, 1), Zelle(i % 3, i % 2, i % 2)), 1);
    size_t kapazitaet = t->pool.size();
    EXPECT_EQ(kapazitaet, 106u);  // one growth of 2 x rows + 100
    EXPECT_EQ(t->laengste_kette, 9);
    for (int runde = 0; runde < 20; ++runde) {
        ASSERT_EQ(Reset_Herkunftstabelle(t.get()), 1);
        EXPECT_EQ(t->laengste_kette, 0);
        // Replacing returns the old entry to the free list, so at most three entries are in use at
        // a time. Without that the 2000 calls would outgrow the 106 places.
        for (int i = 0; i < 100; ++i) ASSERT_EQ(Set_Herkunft(Term(&lf[0], 1, 1), Zelle(i % 3, 0, 0)), 1);
    }
    EXPECT_EQ(t->pool.size(), kapazitaet);
    EXPECT_EQ(Label(Zelle(0, 0, 0)), "Lf1");
    // Free and used entries together make up the whole pool: 106 less the one entry in each of
    // three cells.
    EXPECT_EQ(t->frei()->anzahl, static_cast<int>(kapazitaet) - 3);
}

TEST_F(Tabelle, DumpRestoresChainsWithoutAddresses) {
    ASSERT_EQ(Add_Herkunft(Term(&lf[0], 1.35f, 1), Zelle(0, 0, 0)), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[1], 1.5f, 0.6f), Zelle(0, 0, 0)), 1);
    ASSERT_EQ(Add_Herkunft(Term(&lf[4], 1, 1), Zelle(2, 1, 1)), 1);
    FILE* f = tmpfile();
    ASSERT_TRUE(f);
    ASSERT_EQ(Write_Herkunftstabelle(f, t.get()), 1);
    long groesse = ftell(f);
    // 4 + 16 cells * 12 + 4 + pool * 20 + 4: no pointer is stored.
    EXPECT_EQ(groesse, static_cast<long>(4 + 16 * 12 + 4 + t->pool.size() * 20 + 4));
    // Meanwhile other points use the table and grow its pool.
    ASSERT_EQ(Reset_Herkunftstabelle(t.get()), 1);
    // 300 entries do not fit into the 106 places of the dumped pool, so the table is larger than
    // the dump when it is read back.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(Add_Herkunft(Term(&lf[5], 2, 1), Zelle(1, 0, 1)), 1);
    // Besides going back to the start, the repositioning is required by C between writing and
    // reading the same stream.
    rewind(f);
    ASSERT_EQ(Read_Herkunftstabelle(f, t.get()), 1);
    // The dump holds object indices only, so this works because a reset keeps the table's object
    // list: lf[0] must still have the index it had when the dump was written.
    EXPECT_EQ(Label(Zelle(0, 0, 0)), "1.35*Lf1+0.6*1.5*Lf2");
    EXPECT_EQ(Label(Zelle(2, 1, 1)), "Ip3");
    EXPECT_EQ(Label(Zelle(1, 0, 1)), "");
    // The entries beyond the dump are free again: the pool does not grow.
    size_t kapazitaet = t->pool.size();
    EXPECT_EQ(t->frei()->anzahl, static_cast<int>(kapazitaet) - 3);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(Add_Herkunft(Term(&lf[5], 2, 1), Zelle(1, 0, 1)), 1);
    EXPECT_EQ(t->pool.size(), kapazitaet);

    // Another table shape, a damaged index or a short dump: reset and 0.
    HerkunftstabellePtr anders(Create_Herkunftstabelle(2, 2, 1));
    // Two rows of five and the free-list header make 11 cells against 16 in the dump, so the
    // shapes do not match.
    rewind(f);
    EXPECT_EQ(Read_Herkunftstabelle(f, anders.get()), 0);
    rewind(f);
    std::vector<char> bytes(static_cast<size_t>(groesse));
    ASSERT_EQ(fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    fclose(f);
    // The cuts fall in different parts of the dump: in its last number, inside the block of cells
    // (bytes 4 to 195) and within the first number.
    for (size_t kuerzer : {bytes.size() - 1, size_t(100), size_t(3)}) {
        FILE* g = tmpfile();
        fwrite(bytes.data(), 1, kuerzer, g);
        rewind(g);
        EXPECT_EQ(Read_Herkunftstabelle(g, t.get()), 0) << kuerzer;
        // A failed read leaves the table empty, not half filled, so a caller that gets 0 finds no
        // remains of a chain.
        EXPECT_EQ(Zelle(0, 0, 0)->anzahl, 0);
        fclose(g);
    }
    std::vector<char> kaputt = bytes;
    int32_t falsch = 1 << 30;  // first of cell 0 far outside the pool
    // Offset 8 skips the leading 4 bytes and the first 4 of cell 0, and so hits its second number.
    memcpy(kaputt.data() + 8, &falsch, 4);
    FILE* g = tmpfile();
    fwrite(kaputt.data(), 1, kaputt.size(), g);
    rewind(g);
    // The index has to be checked against the pool before the chain is followed, as the dump is
    // otherwise complete and of the right shape.
    EXPECT_EQ(Read_Herkunftstabelle(g, t.get()), 0);
    fclose(g);
}

}  // namespace
