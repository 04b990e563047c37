#include "definitionen/nachweise_projekt.h"

#include "definitionen/def_nachweise.h"
#include "definitionen/def_wurzeln.h"
#include "definitionen/tests/def_testmodell.h"

#include <gtest/gtest.h>

namespace {

// Makes the test's roots current and restores the previous ones (freeing
// what the test left current).
class AktuelleWurzeln {
public:
    explicit AktuelleWurzeln(DefEinwirkungsliste* a)
        : einwirkungen_(Set_Aktuelle_Einwirkungsliste(a)), nachweise_(Set_Aktuelle_Nachweisliste(nullptr))
    {
    }
    ~AktuelleWurzeln()
    {
        Free_Nachweisliste(Set_Aktuelle_Nachweisliste(nachweise_));
        (void)Set_Aktuelle_Einwirkungsliste(einwirkungen_);
    }

private:
    DefEinwirkungsliste* einwirkungen_;
    DefNachweisliste* nachweise_;
};

TEST(NachweiseProjekt, WriteAndReadTheCurrentRoot)
{
    auto a = Testaktionen();
    AktuelleWurzeln wurzeln(a.get());
    // Without a root nothing is written, and that is no failure.
    auto leer = Textdatei("");
    EXPECT_EQ(Write_Nachweise_Projekt(leer.get()), 1);
    EXPECT_EQ(Inhalt(leer.get()), "");

    NachweislistePtr l(Create_Nachweisliste());
    DefNachweis* n = Create_Nachweis(NACHWEIS_ART_LASTKOLLEKTIVE, 4, 1, "N", 12, nullptr);
    DefLastkollektiv* k = Create_Lastkollektiv(2, 9, 9, "K");
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, DEF_ZEILE_LASTFALL, &Find_Lastfall_By_Id(a.get(), 2)->kopf, 1.35, 1), 1);
    ASSERT_EQ(Add_Lastkollektiv(n, k), 1);
    ASSERT_EQ(Add_Nachweis(l.get(), n), 1);
    (void)Set_Aktuelle_Nachweisliste(l.release());
    auto f = Textdatei("");
    ASSERT_EQ(Write_Nachweise_Projekt(f.get()), 1);
    const std::string text = Inhalt(f.get());
    EXPECT_EQ(text.substr(0, 4), "1 0\n");

    // Reading replaces the current root by the one read.
    std::rewind(f.get());
    const DefNachweisliste* vorher = Get_Aktuelle_Nachweisliste();
    ASSERT_EQ(Read_Nachweise_Projekt(f.get()), 1);
    const DefNachweisliste* jetzt = Get_Aktuelle_Nachweisliste();
    ASSERT_NE(jetzt, nullptr);
    EXPECT_NE(jetzt, vorher);
    DefLastkollektiv* gelesen = Get_Lastkollektiv(Get_Nachweis(jetzt, 0), 0);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(gelesen, 0)->objekt, &Find_Lastfall_By_Id(a.get(), 2)->kopf);
    auto g = Textdatei("");
    ASSERT_EQ(Write_Nachweise_Projekt(g.get()), 1);
    EXPECT_EQ(Inhalt(g.get()), text);

    // A damaged section: no root, 0.
    auto kaputt = Textdatei("1 0\n0x0 0 \xAE\xAF 0\n0x10000002 4 \xAE" "N\xAF 1\n12\n");
    EXPECT_EQ(Read_Nachweise_Projekt(kaputt.get()), 0);
    EXPECT_EQ(Get_Aktuelle_Nachweisliste(), nullptr);
    FILE* nur_lesen = std::fopen("/dev/null", "r");
    EXPECT_EQ(Write_Nachweise_Projekt(nur_lesen), 1);  // nothing to write
    std::fclose(nur_lesen);
}

}  // namespace
