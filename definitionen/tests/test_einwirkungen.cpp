#include "definitionen/einwirkungen.h"

#include "kit/faktorsatz.h"
#include "kit/tests/textdatei.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Inhalt(FILE* f)
{
    std::rewind(f);
    return Rest(f);
}

std::string Geschrieben(const DefEinwirkungsliste* l)
{
    auto f = Textdatei("");
    EXPECT_EQ(Write_Einwirkungsliste(f.get(), l), 1);
    return Inhalt(f.get());
}

EinwirkungslistePtr Gelesen(const std::string& text)
{
    auto f = Textdatei(text);
    return EinwirkungslistePtr(Read_Einwirkungsliste(f.get()));
}

// A model with every kind: an action with a folder tree (alternative folder
// inside an ordinary one) and two load cases with factor records, an
// action without folders, and the imperfection container.
EinwirkungslistePtr Beispielmodell()
{
    EinwirkungslistePtr l(Create_Einwirkungsliste());
    DefEinwirkung* g = Create_Einwirkung(0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    DefEinwirkung* q = Create_Einwirkung(1, 5, 2, 2, 2, "Verkehr", 0, nullptr);
    DefEinwirkung* imp = Create_Einwirkung(1, 2, 1, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    EXPECT_TRUE(g && q && imp);
    imp->flags2 |= EINWIRKUNG_FLAG_IMPERFEKTION;
    EXPECT_EQ(Add_Einwirkung(l.get(), g), 1);
    EXPECT_EQ(Add_Einwirkung(l.get(), q), 1);
    EXPECT_EQ(Add_Einwirkung(l.get(), imp), 1);

    DefLastfallordner* o1 = Create_Lastfallordner(1, q, 0, 1, 1, "Felder", 0, nullptr, nullptr);
    DefLastfallordner* o2 = Create_Lastfallordner(ORDNER_ART_ALTERNATIV, q, 3, 2, 2, "", 0, nullptr, o1);
    EXPECT_EQ(Add_Lastfallordner(q, o1), 1);
    EXPECT_EQ(Add_Lastfallordner(q, o2), 1);

    auto lastfall = [](DefEinwirkung* e, int32_t art, int32_t id, int32_t nr, const char* name,
                       DefLastfallordner* o, double n, double my) {
        DefLastfall* lf = Create_Lastfall(art, id, nr, name, 0, nullptr, e, o);
        EXPECT_NE(lf, nullptr);
        DefZusatz* z = Create_Lastfall_Zusatz(DEF_TYP_FAKTORSATZ, nullptr, lf);
        z->daten = Call_Typ_Create(z->handler, z);
        auto* f = static_cast<Faktorsatz*>(z->daten);
        f->wert = id;
        f->kraefte[0] = n;
        f->kraefte[4] = my;
        EXPECT_EQ(Add_Lastfall_Zusatz(lf, z), 1);
        EXPECT_EQ(Add_Lastfall(e, lf), 1);
    };
    lastfall(g, 1, 1, 1, "g1", nullptr, -1200.5, 0);
    lastfall(q, 1, 2, 2, "Feld 1", o2, 0, 310.25);
    lastfall(q, 31, 3, 3, "Feld 2", o1, 0, -45);
    lastfall(imp, 1, Make_Imperfektion_Id(1), Make_Imperfektion_Nummer(1), "Schiefstellung", nullptr, 0, 12.5);
    return l;
}

// The project-file text, by hand from the written form: count of actions;
// per action its header "0x<art> <id> «name» <number>", "<handler type>
// <type code> <category> <flags2>", folder count and folders (header,
// parent number or -1, "<type> <group value>"), load-case count and load
// cases (header, folder number or -1, handler type, attachment count, per
// attachment its type 100 and the factor record "1 <id>" / "6 <forces>").
const std::string GOLDEN =
    "3\n"
    "0x0 1 \xAE" "Eigengewicht\xAF 1\n0 1 1 1\n0\n1\n"
    "0x1 1 \xAE" "g1\xAF 1\n-1\n0\n1\n100\n1 1\n6 -1200.5000 0.0000 0.0000 0.0000 0.0000 0.0000\n"
    "0x1 2 \xAE" "Verkehr\xAF 2\n0 5 2 1\n2\n"
    "0x1 1 \xAE" "Felder\xAF 1\n-1\n0 0\n"
    "0x1e 2 \xAE\xAF 2\n1\n0 3\n"
    "2\n"
    "0x1 2 \xAE" "Feld 1\xAF 2\n2\n0\n1\n100\n1 2\n6 0.0000 0.0000 0.0000 0.0000 310.2500 0.0000\n"
    "0x1f 3 \xAE" "Feld 2\xAF 3\n1\n0\n1\n100\n1 3\n6 0.0000 0.0000 0.0000 0.0000 -45.0000 0.0000\n"
    "0x1 9999999 \xAE" "Imperfektionen\xAF 9999999\n0 2 1 3\n0\n1\n"
    "0x1 50001 \xAE" "Schiefstellung\xAF 50001\n-1\n0\n1\n100\n1 50001\n6 0.0000 0.0000 0.0000 0.0000 12.5000 0.0000\n";

TEST(Einwirkungen, GoldenTextAndRoundTrip)
{
    auto l = Beispielmodell();
    const std::string text = Geschrieben(l.get());
    EXPECT_EQ(text, GOLDEN);
    auto m = Gelesen(text);
    ASSERT_TRUE(m);
    EXPECT_EQ(Geschrieben(m.get()), GOLDEN);

    // The structure, not only the text: folders and parents resolved,
    // records bound to their load case and action.
    DefEinwirkung* q = Get_Einwirkung(m.get(), 1);
    ASSERT_EQ(Get_Lastfallordner_Anzahl(q), 2);
    EXPECT_EQ(Get_Lastfallordner(q, 1)->eltern, Get_Lastfallordner(q, 0));
    DefLastfall* feld1 = Find_Lastfall_By_Id(m.get(), 2);
    ASSERT_NE(feld1, nullptr);
    EXPECT_EQ(feld1->ordner, Get_Lastfallordner(q, 1));
    EXPECT_EQ(feld1->einwirkung, q);
    auto* f = static_cast<Faktorsatz*>(Get_Lastfall_Zusatz(feld1, 0)->daten);
    EXPECT_EQ(f->kraefte[4], 310.25);
    EXPECT_EQ(f->lastfall, feld1);
    EXPECT_EQ(f->einwirkung, q);
    EXPECT_EQ(Get_Einwirkung(m.get(), 2)->flags2 & EINWIRKUNG_FLAG_IMPERFEKTION, EINWIRKUNG_FLAG_IMPERFEKTION);
    EXPECT_EQ(Get_Imperfektion_Nummer(&Get_Lastfall(Get_Einwirkung(m.get(), 2), 0)->kopf), 1);
    EXPECT_EQ(Count_Lastfaelle_Global(m.get()), 4);
    EXPECT_EQ(Get_Lastfall_Global(m.get(), 3)->kopf.id, 50001);
    EXPECT_EQ(Get_Lastfall_Global(m.get(), 4), nullptr);
    EXPECT_EQ(Get_Lastfall_Global(m.get(), -1), nullptr);
    EXPECT_EQ(Find_Lastfall_By_Nummer(m.get(), 3)->kopf.art, 31);
}

// Older files: an action line without flags2 has no folder section and no
// folder-number lines; the next write has them.
TEST(Einwirkungen, OldFormsWithoutFolderSection)
{
    struct Fall {
        const char* name;
        std::string text;
        int32_t typcode, kategorie;
    };
    const Fall faelle[] = {
        {"third value missing", "1\n0x1 7 \xAE" "Q\xAF 7\n0 1 1\n1\n0x1 3 \xAE" "q\xAF 3\n0\n0\n", 1, 1},
        {"only the handler type", "1\n0x1 7 \xAE" "Q\xAF 7\n0\n1\n0x1 3 \xAE" "q\xAF 3\n0\n0\n", 2, 1},
        {"art 0 without codes", "1\n0x0 7 \xAE" "Q\xAF 7\n0 0 0\n1\n0x1 3 \xAE" "q\xAF 3\n0\n0\n", 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto l = Gelesen(f.text);
        ASSERT_TRUE(l);
        DefEinwirkung* e = Get_Einwirkung(l.get(), 0);
        EXPECT_EQ(e->typcode, f.typcode);
        EXPECT_EQ(e->kategorie, f.kategorie);
        EXPECT_EQ(e->flags2, EINWIRKUNG_FLAG_ORDNER);  // set after the read
        EXPECT_EQ(Get_Lastfallordner_Anzahl(e), 0);
        ASSERT_EQ(Get_Lastfall_Anzahl(e), 1);
        EXPECT_EQ(Get_Lastfall(e, 0)->ordner, nullptr);
        auto m = Gelesen(Geschrieben(l.get()));  // now with folder sections
        ASSERT_TRUE(m);
        EXPECT_EQ(Geschrieben(m.get()), Geschrieben(l.get()));
    }
}

// Every damaged file gives none; the caller keeps its model.
TEST(Einwirkungen, DamagedFilesAreRefused)
{
    const std::string kopf = "1\n0x1 7 \xAE" "Q\xAF 7\n0 5 1 1\n";
    struct Fall {
        const char* name;
        std::string text;
    };
    const Fall faelle[] = {
        {"negative action count", "-1\n"},
        {"action count above its bound", std::to_string(DEF_MAX_EINWIRKUNGEN + 1) + "\n"},
        {"action count overflowing", "99999999999\n"},
        {"fewer actions than counted", "2\n0x1 7 \xAE" "Q\xAF 7\n0 5 1 1\n0\n0\n"},
        {"negative folder count", kopf + "-2\n0\n"},
        {"folder count above its bound", kopf + std::to_string(DEF_MAX_ORDNER + 1) + "\n"},
        {"negative load-case count", kopf + "0\n-1\n"},
        {"load-case count above its bound", kopf + "0\n" + std::to_string(DEF_MAX_LASTFAELLE + 1) + "\n"},
        {"parent folder not read before", kopf + "1\n0x1 1 \xAE\xAF 1\n1\n0 0\n0\n"},
        {"parent folder number below -1", kopf + "1\n0x1 1 \xAE\xAF 1\n-2\n0 0\n0\n"},
        {"load case in no folder of the action", kopf + "0\n1\n0x1 3 \xAE" "q\xAF 3\n4\n0\n0\n"},
        {"negative attachment count", kopf + "0\n1\n0x1 3 \xAE" "q\xAF 3\n-1\n0\n-1\n"},
        {"attachment count above its bound", kopf + "0\n1\n0x1 3 \xAE" "q\xAF 3\n-1\n0\n1001\n"},
        {"force not finite", kopf + "0\n1\n0x1 3 \xAE" "q\xAF 3\n-1\n0\n1\n100\n1 3\n6 0 0 inf 0 0 0\n"},
        {"force not a number", kopf + "0\n1\n0x1 3 \xAE" "q\xAF 3\n-1\n0\n1\n100\n1 3\n6 0 0 nan 0 0 0\n"},
        {"name without closing guillemet", "1\n0x1 7 \xAE" "Q 7\n0 5 1 1\n0\n0\n"},
        {"empty file", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(Gelesen(f.text));
    }
    // Cut before any number of the last load case, the golden text is
    // refused as well (a cut inside the last number leaves a shorter
    // number, which no reader can tell).
    for (size_t n = GOLDEN.rfind("0x1 50001"); n + 1 < GOLDEN.size(); ++n) {
        if (GOLDEN[n] != ' ' && GOLDEN[n] != '\n') continue;
        SCOPED_TRACE(n);
        EXPECT_FALSE(Gelesen(GOLDEN.substr(0, n)));
    }
}

TEST(Einwirkungen, WriteFailsOnAFailedPrint)
{
    auto l = Beispielmodell();
    FILE* nur_lesen = std::fopen("/dev/null", "r");
    ASSERT_NE(nur_lesen, nullptr);
    EXPECT_EQ(Write_Einwirkungsliste(nur_lesen, l.get()), 0);
    std::fclose(nur_lesen);
    EXPECT_EQ(Write_Einwirkungsliste(nullptr, l.get()), 0);
}

TEST(Einwirkungen, Superposition)
{
    EinwirkungPtr e(Create_Einwirkung(1, 2, 1, 1, 1, "Q", 0, nullptr));
    struct Fall {
        int32_t ordnerart;  // -1: no folder
        int32_t lastfallart;
        int art;
    };
    const Fall faelle[] = {
        {30, 1, 56}, {30, 42, 56}, {1000, 42, 1}, {-1, 42, 42}, {-1, 0, 0},
        {0, 42, 0},  {1, 35, 1},   {29, 0, 1},    {31, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ordnerart << " " << f.lastfallart);
        DefLastfallordner* o = f.ordnerart < 0 ? nullptr
                                               : Create_Lastfallordner(f.ordnerart, e.get(), 0, 1, 1, nullptr, 0,
                                                                       nullptr, nullptr);
        DefLastfall* lf = Create_Lastfall(f.lastfallart, 1, 1, nullptr, 0, nullptr, e.get(), o);
        EXPECT_EQ(Get_Lastfall_Ueberlagerungsart(lf), f.art);
        EXPECT_EQ(Get_Lastfall_Ueberlagerungsart_Kontext(lf, nullptr), f.art);
        Free_Lastfall(lf);
        Free_Lastfallordner(o);
    }
    EXPECT_EQ(Get_Lastfall_Ueberlagerungsart(nullptr), 1);
    EXPECT_EQ(Get_Ordner_Ueberlagerungsart(nullptr, nullptr), 1);

    // With a host callback: folders by its answer; no folder: the load
    // case's own kind.
    auto host = [](const DefLastfallordner* o, void*) { return o->gruppenwert == 7 ? 30 : 1; };
    EXPECT_EQ(Set_Ueberlagerungs_Callback(host), nullptr);
    DefLastfallordner* o = Create_Lastfallordner(1, e.get(), 7, 1, 1, nullptr, 0, nullptr, nullptr);
    DefLastfall* im = Create_Lastfall(1, 1, 1, nullptr, 0, nullptr, e.get(), o);
    DefLastfall* frei = Create_Lastfall(42, 2, 2, nullptr, 0, nullptr, e.get(), nullptr);
    EXPECT_EQ(Get_Ordner_Ueberlagerungsart(o, nullptr), 30);
    EXPECT_EQ(Get_Lastfall_Ueberlagerungsart_Kontext(im, nullptr), 56);
    EXPECT_EQ(Get_Lastfall_Ueberlagerungsart(im), 1);  // the plain rule ignores the callback
    EXPECT_EQ(Get_Lastfall_Ueberlagerungsart_Kontext(frei, nullptr), 42);
    o->gruppenwert = 0;
    EXPECT_EQ(Get_Lastfall_Ueberlagerungsart_Kontext(im, nullptr), 1);
    EXPECT_EQ(Set_Ueberlagerungs_Callback(nullptr), host);
    Free_Lastfall(im);
    Free_Lastfall(frei);
    Free_Lastfallordner(o);
}

TEST(Einwirkungen, ValidityCheck)
{
    struct Fall {
        int flags;
        int einwirkungen;  // kept
        int lastfaelle;
    };
    // Model: action 5 with a load case without attachment and one with a
    // record and one attachment without data; action 3 with no load case.
    for (const Fall f : {Fall{0, 2, 2}, Fall{CHECK_OHNE_LASTFAELLE_ENTFERNEN, 1, 2},
                         Fall{CHECK_OHNE_ZUSAETZE_ENTFERNEN, 2, 1},
                         Fall{CHECK_OHNE_LASTFAELLE_ENTFERNEN | CHECK_OHNE_ZUSAETZE_ENTFERNEN, 1, 1}}) {
        SCOPED_TRACE(f.flags);
        EinwirkungslistePtr l(Create_Einwirkungsliste());
        DefEinwirkung* a = Create_Einwirkung(1, 2, 1, 5, 5, "A", 0, nullptr);
        DefEinwirkung* b = Create_Einwirkung(1, 2, 1, 3, 3, "B", 0, nullptr);
        ASSERT_EQ(Add_Einwirkung(l.get(), a), 1);
        ASSERT_EQ(Add_Einwirkung(l.get(), b), 1);
        DefLastfall* ohne = Create_Lastfall(1, 9, 9, nullptr, 0, nullptr, nullptr, nullptr);
        DefLastfall* mit = Create_Lastfall(1, 4, 4, nullptr, 0, nullptr, nullptr, nullptr);
        ASSERT_EQ(Add_Lastfall(a, ohne), 1);
        ASSERT_EQ(Add_Lastfall(a, mit), 1);
        DefZusatz* gut = Create_Lastfall_Zusatz(100, nullptr, nullptr);
        gut->daten = Call_Typ_Create(gut->handler, gut);
        ASSERT_EQ(Add_Lastfall_Zusatz(mit, gut), 1);
        ASSERT_EQ(Add_Lastfall_Zusatz(mit, Create_Lastfall_Zusatz(100, nullptr, mit)), 1);  // no data

        EXPECT_EQ(Check_Einwirkungsliste(l.get(), f.flags), f.einwirkungen);
        EXPECT_EQ(Get_Einwirkung(l.get(), 0)->kopf.id, f.einwirkungen == 2 ? 3 : 5);  // sorted by id
        DefEinwirkung* kept = Find_Einwirkung_By_Id(l.get(), 5);
        ASSERT_NE(kept, nullptr);
        ASSERT_EQ(Get_Lastfall_Anzahl(kept), f.lastfaelle);
        EXPECT_EQ(Get_Lastfall(kept, 0)->kopf.id, 4);  // sorted by id
        EXPECT_EQ(Get_Lastfall(kept, 0)->einwirkung, kept);
        ASSERT_EQ(Get_Lastfall_Zusatz_Anzahl(mit), 1);
        EXPECT_EQ(Get_Lastfall_Zusatz(mit, 0)->lastfall, mit);
    }
    EXPECT_EQ(Check_Einwirkungsliste(nullptr, 0), -1);
    EXPECT_EQ(Check_Einwirkung_Lastfaelle(nullptr, 0), -1);
    EXPECT_EQ(Check_Lastfall_Zusaetze(nullptr, 0), -1);
}

TEST(Einwirkungen, WalkersRemoveAndStop)
{
    auto l = Beispielmodell();
    int besucht = 0;
    auto alle_weg = [](DefLastfall*, const DefPosition* p, void* u) {
        ++*static_cast<int*>(u);
        EXPECT_EQ(p->index, 0);  // the index stays on the same position
        return -1;
    };
    EXPECT_EQ(ForEach_Lastfall(l.get(), alle_weg, &besucht), -1);
    EXPECT_EQ(besucht, 4);
    EXPECT_EQ(Count_Lastfaelle_Global(l.get()), 0);
    EXPECT_EQ(Get_Einwirkung_Anzahl(l.get()), 3);

    auto m = Beispielmodell();
    auto stopp = [](DefEinwirkung*, int i, void*) { return i == 1 ? 0 : 2; };
    EXPECT_EQ(ForEach_Einwirkung(m.get(), stopp, nullptr), 0);
    EXPECT_EQ(Get_Einwirkung_Anzahl(m.get()), 3);

    // Removing the outer folder: the alternative folder and the load case
    // in it move up; nothing points to the freed folder.
    auto aeusserer = [](DefLastfallordner* o, const DefPosition*, void*) { return o->kopf.nummer == 1 ? -1 : 1; };
    EXPECT_EQ(ForEach_Lastfallordner(m.get(), aeusserer, nullptr), 1);
    DefEinwirkung* q = Get_Einwirkung(m.get(), 1);
    ASSERT_EQ(Get_Lastfallordner_Anzahl(q), 1);
    EXPECT_EQ(Get_Lastfallordner(q, 0)->eltern, nullptr);
    EXPECT_EQ(Find_Lastfall_In_Einwirkung(q, 3)->ordner, nullptr);
    EXPECT_EQ(Find_Lastfall_In_Einwirkung(q, 2)->ordner, Get_Lastfallordner(q, 0));
    auto n = Gelesen(Geschrieben(m.get()));
    EXPECT_TRUE(n);

    EinwirkungslistePtr leer(Create_Einwirkungsliste());
    EXPECT_EQ(ForEach_Lastfall(leer.get(), alle_weg, &besucht), 0);
}

// The index by id finds what the search finds, for every id of the model
// and for ids that are not there; with an id twice (across two actions and
// within one) both give the first in list order.
TEST(Einwirkungen, IndexByIdFindsWhatTheSearchFinds)
{
    auto l = Beispielmodell();
    DefEinwirkung* q = Get_Einwirkung(l.get(), 1);
    DefEinwirkung* g = Get_Einwirkung(l.get(), 0);
    ASSERT_GT(Get_Lastfall_Anzahl(q), 0);
    ASSERT_GT(Get_Lastfall_Anzahl(g), 0);
    const int32_t doppelt = Get_Lastfall(g, 0)->kopf.id;
    DefLastfall* zweiter = Create_Lastfall(1, doppelt, 90, "gleiche Id", 0, nullptr, q, nullptr);
    ASSERT_EQ(Add_Lastfall(q, zweiter), 1);
    DefLastfall* dritter = Create_Lastfall(1, 77, 91, "77 a", 0, nullptr, q, nullptr);
    DefLastfall* vierter = Create_Lastfall(1, 77, 92, "77 b", 0, nullptr, q, nullptr);
    ASSERT_EQ(Add_Lastfall(q, dritter), 1);
    ASSERT_EQ(Add_Lastfall(q, vierter), 1);
    Lastfallindex index;
    Build_Lastfallindex(index, l.get());
    EXPECT_EQ(index.liste, l.get());
    for (int id = -2; id <= 100; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Find_Lastfall_By_Id(index, id), Find_Lastfall_By_Id(l.get(), id));
    }
    EXPECT_EQ(Find_Lastfall_By_Id(index, doppelt), Get_Lastfall(g, 0));
    EXPECT_EQ(Find_Lastfall_By_Id(index, 77), dritter);
    // Built again after a change; empty without a list.
    Free_Lastfall(Take_Lastfall(q, Find_Lastfall_Index(q, dritter)));
    Build_Lastfallindex(index, l.get());
    EXPECT_EQ(Find_Lastfall_By_Id(index, 77), vierter);
    Build_Lastfallindex(index, nullptr);
    EXPECT_EQ(Find_Lastfall_By_Id(index, 77), nullptr);
}

TEST(Einwirkungen, ListsAreNullSafeAndBounded)
{
    auto l = Beispielmodell();
    DefEinwirkung* q = Get_Einwirkung(l.get(), 1);
    EXPECT_EQ(Get_Einwirkung(l.get(), 3), nullptr);
    EXPECT_EQ(Get_Lastfall(q, -1), nullptr);
    EXPECT_EQ(Get_Einwirkung_Anzahl(nullptr), 0);
    EXPECT_EQ(Get_Lastfall_Anzahl(nullptr), 0);
    EXPECT_EQ(Find_Lastfall_Index(q, Get_Lastfall(q, 1)), 1);
    EXPECT_EQ(Find_Lastfall_Index(q, Find_Lastfall_By_Id(l.get(), 1)), -1);
    EXPECT_EQ(Move_Lastfall(q, 0, 1), 1);
    EXPECT_EQ(Get_Lastfall(q, 0)->kopf.id, 3);
    EXPECT_EQ(Move_Lastfall(q, 0, 2), 0);
    DefLastfall* neu = Create_Lastfall(1, 8, 8, "neu", 0, nullptr, q, nullptr);
    EXPECT_EQ(Insert_Lastfall(q, 3, neu), 0);
    EXPECT_EQ(Insert_Lastfall(q, 0, neu), 1);
    EXPECT_EQ(Get_Lastfall(q, 0), neu);
    EinwirkungPtr e(Take_Einwirkung(l.get(), 0));
    EXPECT_EQ(Get_Einwirkung_Anzahl(l.get()), 2);
    EXPECT_EQ(Insert_Einwirkung(l.get(), 2, e.get()), 1);
    (void)e.release();
    EXPECT_EQ(Get_Einwirkung(l.get(), 2)->kopf.id, 1);
    EXPECT_EQ(Find_Lastfallordner_By_Nummer(q, 5), nullptr);
    // The folders of "Verkehr" by their numbers 1 and 2 (the second one's
    // parent is the first), none for a number no folder has or no action.
    ASSERT_EQ(Get_Lastfallordner_Anzahl(q), 2);
    EXPECT_EQ(Get_Lastfallordner_By_Nummer(q, 2), Get_Lastfallordner(q, 1));
    EXPECT_EQ(Get_Lastfallordner_By_Nummer(q, 2)->kopf.nummer, 2);
    EXPECT_EQ(Get_Lastfallordner_By_Nummer(q, 2)->eltern, Get_Lastfallordner(q, 0));
    EXPECT_EQ(Get_Lastfallordner_By_Nummer(q, 1), Get_Lastfallordner(q, 0));
    EXPECT_EQ(Get_Lastfallordner_By_Nummer(q, 5), nullptr);
    EXPECT_EQ(Get_Lastfallordner_By_Nummer(nullptr, 1), nullptr);
}

} // namespace
