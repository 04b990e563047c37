#include "definitionen/def_typhandler.h"

#include "definitionen/einwirkungen.h"
#include "kit/tests/textdatei.h"
#include "kit/faktorsatz.h"

#include <gtest/gtest.h>


namespace {

// What the stream holds from its start.
std::string Inhalt(FILE* f)
{
    std::rewind(f);
    return Rest(f);
}

// Restores the module's provider after every test.
class Typhandler : public ::testing::Test {
protected:
    void TearDown() override { (void)Set_Def_Handlerprovider(nullptr); }
};

TEST_F(Typhandler, ModuleTablesGiveThePlaceholderAndTheFactorRecord)
{
    EXPECT_EQ(Get_Def_Handlerprovider(), Get_Modul_Handlerprovider());
    const DefTyphandler* tabellen[] = {Get_Einwirkung_Typhandler(0), Get_Lastfallordner_Typhandler(7),
                                       Get_Lastfall_Typhandler(100)};
    int objekt = 0;
    for (const DefTyphandler* h : tabellen) {
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->typ, DEF_TYP_LEER);
        EXPECT_EQ(Call_Typ_Create(h, &objekt), &objekt);  // the object itself
        auto d = Textdatei("unberuehrt");
        void* daten = nullptr;
        ASSERT_EQ(Call_Typ_Read(h, d.get(), &objekt, nullptr, &daten), 1);
        EXPECT_EQ(daten, &objekt);
        EXPECT_EQ(std::ftell(d.get()), 0);  // nothing read
        auto w = Textdatei("");
        EXPECT_EQ(Call_Typ_Write(h, w.get(), &objekt), 1);
        EXPECT_EQ(Inhalt(w.get()), "");
        EXPECT_EQ(h->write(nullptr, &objekt, h), 0);  // no stream
        Call_Typ_Destroy(h, &objekt);  // does nothing
    }
    // Three tables, not one shared.
    EXPECT_NE(tabellen[0], tabellen[1]);
    EXPECT_NE(tabellen[1], tabellen[2]);
    const DefTyphandler* z = Get_Zusatz_Typhandler(5);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->typ, DEF_TYP_FAKTORSATZ);
    EXPECT_EQ(z, Get_Modul_Typhandler_Faktorsatz(0));
}

// The attachment's factor record knows its attachment, load case and
// action, and travels through the table in the kit's text form.
TEST_F(Typhandler, FactorRecordThroughTheAttachmentTable)
{
    DefEinwirkung einwirkung{};
    DefLastfall lastfall{};
    lastfall.einwirkung = &einwirkung;
    DefZusatz zusatz{};
    zusatz.lastfall = &lastfall;
    const DefTyphandler* h = Get_Zusatz_Typhandler(DEF_TYP_FAKTORSATZ);

    FaktorsatzPtr f(static_cast<Faktorsatz*>(Call_Typ_Create(h, &zusatz)));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->besitzer, &zusatz);
    EXPECT_EQ(f->lastfall, &lastfall);
    EXPECT_EQ(f->einwirkung, &einwirkung);
    f->wert = 3;
    f->kraefte[0] = -250.0;
    f->kraefte[4] = 12.5;

    auto w = Textdatei("");
    ASSERT_EQ(Call_Typ_Write(h, w.get(), f.get()), 1);
    const std::string text = Inhalt(w.get());
    EXPECT_EQ(text, "1 3\n6 -250.0000 0.0000 0.0000 0.0000 12.5000 0.0000\n");

    std::rewind(w.get());
    void* daten = nullptr;
    ASSERT_EQ(Call_Typ_Read(h, w.get(), &zusatz, nullptr, &daten), 1);
    FaktorsatzPtr g(static_cast<Faktorsatz*>(daten));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->wert, 3);
    EXPECT_EQ(g->kraefte[4], 12.5);
    EXPECT_EQ(g->lastfall, &lastfall);
    EXPECT_EQ(g->einwirkung, &einwirkung);

    // A damaged record is a read error, not empty data.
    auto kaputt = Textdatei("1 3\n6 1 2 nan\n");
    daten = reinterpret_cast<void*>(1);
    EXPECT_EQ(Call_Typ_Read(h, kaputt.get(), &zusatz, nullptr, &daten), 0);
    EXPECT_EQ(daten, nullptr);
    // Writing no record fails.
    EXPECT_EQ(Call_Typ_Write(h, w.get(), nullptr), 0);
    // An attachment without load case still gets a record.
    DefZusatz lose{};
    FaktorsatzPtr l(static_cast<Faktorsatz*>(Call_Typ_Create(h, &lose)));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->lastfall, nullptr);
}

int erzeugt = 0;
int zerstoert = 0;
void* Zaehl_Create(void*) { ++erzeugt; return &erzeugt; }
void Zaehl_Destroy(void*, const DefTyphandler*) { ++zerstoert; }
constexpr DefTyphandler HOST_LASTFALL = {42, Zaehl_Create, Zaehl_Destroy, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr};
int letzter_typ = -1;
const DefTyphandler* Host_Lastfall(int typ) { letzter_typ = typ; return &HOST_LASTFALL; }

TEST_F(Typhandler, InstalledProviderAnswersAndEmptySlotsFallBack)
{
    DefHandlerProvider host{};
    host.slot[DEF_SLOT_LASTFALL] = Host_Lastfall;
    const DefHandlerProvider* vorher = Set_Def_Handlerprovider(&host);
    EXPECT_EQ(vorher, Get_Modul_Handlerprovider());
    EXPECT_EQ(Get_Lastfall_Typhandler(17), &HOST_LASTFALL);
    EXPECT_EQ(letzter_typ, 17);  // the type code reaches the host
    // Empty slots: the module's own tables.
    EXPECT_EQ(Get_Einwirkung_Typhandler(17), Get_Modul_Typhandler_Leer_C(0));
    EXPECT_EQ(Get_Zusatz_Typhandler(17), Get_Modul_Typhandler_Faktorsatz(0));
    // Installing none restores the module's provider.
    EXPECT_EQ(Set_Def_Handlerprovider(nullptr), &host);
    EXPECT_EQ(Get_Lastfall_Typhandler(17), Get_Modul_Typhandler_Leer_A(0));
}

// Empty slots do nothing and fail nothing; a table without read gives no
// data and no error.
TEST_F(Typhandler, EmptySlotsDoNothing)
{
    erzeugt = zerstoert = 0;
    const DefTyphandler* h = &HOST_LASTFALL;
    auto d = Textdatei("1 2 3");
    void* daten = &erzeugt;
    EXPECT_EQ(Call_Typ_Read(h, d.get(), nullptr, nullptr, &daten), 1);
    EXPECT_EQ(daten, nullptr);
    EXPECT_EQ(std::ftell(d.get()), 0);
    EXPECT_EQ(Call_Typ_Write(h, d.get(), &erzeugt), 1);
    EXPECT_EQ(Call_Typ_Count(h, nullptr), 0);
    EXPECT_EQ(Call_Typ_Item(h, nullptr, 0), nullptr);
    EXPECT_EQ(Call_Typ_Art(h), 0);
    Call_Typ_Forget(h, nullptr, nullptr);
    Call_Typ_Destroy(h, nullptr);  // no data: destroy is not called
    EXPECT_EQ(zerstoert, 0);
    EXPECT_EQ(Call_Typ_Create(h, nullptr), &erzeugt);
    Call_Typ_Destroy(h, &erzeugt);
    EXPECT_EQ(zerstoert, 1);
    // No table at all.
    EXPECT_EQ(Call_Typ_Create(nullptr, nullptr), nullptr);
    EXPECT_EQ(Call_Typ_Read(nullptr, d.get(), nullptr, nullptr, &daten), 1);
    EXPECT_EQ(Call_Typ_Write(nullptr, d.get(), nullptr), 1);
    EXPECT_EQ(Get_Typhandler_Typ(nullptr), 0);
    EXPECT_EQ(Get_Typhandler_Typ(h), 42);
}

} // namespace
