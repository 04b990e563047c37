#include "kit/symbolliste.h"

#include "kit/tests/textdatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class SymbollisteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_Symbolliste();
        Set_Symbolausgabe(1);
    }
};

TEST_F(SymbollisteTest, AddsEachSymbolOnce)
{
    EXPECT_EQ(Add_Symbolerklaerung("d\316\\v\316r", "%s", "Durchm.-Einzeldraht"),
              static_cast<int>(std::string("d\316\\v\316r\316r - Durchm.-Einzeldraht\316r").size()));
    EXPECT_STREQ(Get_Symboltext(0), "d\316\\v\316r\316r - Durchm.-Einzeldraht\316r");
    EXPECT_EQ(Add_Symbolerklaerung("d\316\\v\316r", "anders"), 0);
    EXPECT_EQ(Get_Symbolanzahl(), 1);
    EXPECT_GT(Add_Symbolerklaerung("c", "Randabstand %.1f cm", 3.5), 0);
    EXPECT_STREQ(Get_Symboltext(1), "c\316r - Randabstand 3.5 cm\316r");
}

TEST_F(SymbollisteTest, PercentInTheSymbolIsText)
{
    ASSERT_GT(Add_Symbolerklaerung("%s%n", "Anteil %d", 5), 0);
    EXPECT_STREQ(Get_Symboltext(0), "%s%n\316r - Anteil 5\316r");
}

TEST_F(SymbollisteTest, RefusesLongKeysAndA76thEntry)
{
    EXPECT_EQ(Add_Symbolerklaerung("12345678901234567890", "zu lang"), -1);
    EXPECT_GT(Add_Symbolerklaerung("1234567890123456789", "passt"), 0);
    for (int i = 1; i < SYMBOL_MAX_EINTRAEGE; ++i) ASSERT_GT(Add_Symbolerklaerung(std::to_string(i).c_str(), "x"), 0);
    EXPECT_EQ(Get_Symbolanzahl(), 75);
    EXPECT_EQ(Add_Symbolerklaerung("neu", "x"), -1);
    EXPECT_EQ(Add_Symbolerklaerung("5", "x"), 0);  // a listed one is still found
    // a long explanation is cut to 149 characters
    Clear_Symbolliste();
    const std::string lang(300, 'e');
    EXPECT_EQ(Add_Symbolerklaerung("L", "%s", lang.c_str()), 149);
}

TEST_F(SymbollisteTest, SavedCountDropsLaterEntries)
{
    Add_Symbolerklaerung("a", "eins");
    const int gemerkt = Get_Symbolanzahl();
    Add_Symbolerklaerung("b", "zwei");
    Set_Symbolanzahl(gemerkt);
    EXPECT_EQ(Get_Symbolanzahl(), 1);
    Set_Symbolanzahl(5);  // larger than the list: ignored
    Set_Symbolanzahl(-1);
    EXPECT_EQ(Get_Symbolanzahl(), 1);
    EXPECT_GT(Add_Symbolerklaerung("b", "wieder"), 0);
}

TEST_F(SymbollisteTest, PrintPacksEntriesInto160Characters)
{
    // Each text has 70 characters, 75 with its five blanks: two fit into 160,
    // the third opens a line; each line keeps one blank behind its last entry.
    const std::string e(62, 'x');  // "A" + "\316r - " (5) + 62 + "\316r" (2) = 70
    for (const char* s : {"A", "B", "C"}) ASSERT_EQ(Add_Symbolerklaerung(s, "%s", e.c_str()), 70);
    auto f = Textdatei("");
    Print_Symbolliste(f.get());
    std::rewind(f.get());
    const std::string t = Rest(f.get());
    const std::string a = std::string("A\316r - ") + e + "\316r";
    const std::string b = std::string("B\316r - ") + e + "\316r";
    const std::string c = std::string("C\316r - ") + e + "\316r";
    EXPECT_NE(t.find("#SHOWTABLE\n 0 0 2\n " + a + "     " + b + " \n " + c + " \n0 0 -1 -1\n#END_OF_TEXT\n"),
              std::string::npos)
        << t;
}

TEST_F(SymbollisteTest, PrintWritesNothingWhenOffEmptyOrNull)
{
    auto f = Textdatei("");
    Print_Symbolliste(f.get());
    Add_Symbolerklaerung("a", "eins");
    Set_Symbolausgabe(0);
    Print_Symbolliste(f.get());
    Print_Symbolliste(nullptr);
    std::rewind(f.get());
    EXPECT_EQ(Rest(f.get()), "");
}

TEST(Tabellenmarken, ValuesAreBounded)
{
    struct Fall {
        int flag, wert;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 5, " \316{\316R 5 -1 -1 -1 -1} "},     {0, 64, " \316{\316R 64 -1 -1 -1 -1} "},
        {0, 65, " \316{\316R 0 -1 -1 -1 -1} "},    {1, 65, " \316{\316R 3840 -1 -1 -1 -1} "},
        {1, 2, " \316{\316R 3842 -1 -1 -1 -1} "},  {0, -7, " \316{\316R -7 -1 -1 -1 -1} "},
    };
    for (const Fall& c : faelle) {
        auto f = Textdatei("");
        Write_Tabellenmarke_R(f.get(), c.flag, c.wert);
        std::rewind(f.get());
        EXPECT_EQ(Rest(f.get()), c.text);
    }
    const std::pair<double, const char*> linien[] = {
        {0.25, " \316{\316L 0 -1 -1 0.250000 0.250000 }"}, {-1, " \316{\316L 0 -1 -1 0.000000 0.000000 }"},
        {3, " \316{\316L 0 -1 -1 1.000000 1.000000 }"},    {NAN, " \316{\316L 0 -1 -1 0.000000 0.000000 }"}};
    for (const auto& [anteil, text] : linien) {
        auto f = Textdatei("");
        Write_Tabellenmarke_L(f.get(), anteil);
        std::rewind(f.get());
        EXPECT_EQ(Rest(f.get()), text);
    }
}

TEST(Versionszeile, FirstLineWithoutItsLineEndOnly)
{
    const auto ordner = std::filesystem::temp_directory_path() / ("kit_version_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner / "9G-DREVO");
    setenv("EXEC", ordner.c_str(), 1);
    struct Fall {
        const char* inhalt;
        const char* text;
    };
    const Fall faelle[] = {
        {"Version 4.2\nzweite\n", "Version 4.2"},
        {"Version 4.2\r\n", "Version 4.2"},
        {"ohne Zeilenende", "ohne Zeilenende"},
    };
    for (const Fall& c : faelle) {
        std::ofstream(ordner / "9G-DREVO" / "VERSION", std::ios::binary) << c.inhalt;
        const char* t = Read_Versionstext("9G-DREVO");
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t, c.text);
    }
    std::ofstream(ordner / "9G-DREVO" / "VERSION", std::ios::binary) << "";
    EXPECT_EQ(Read_Versionstext("9G-DREVO"), nullptr);
    EXPECT_EQ(Read_Versionstext("fehlt"), nullptr);
    unsetenv("EXEC");
    EXPECT_EQ(Read_Versionstext("9G-DREVO"), nullptr);
    std::filesystem::remove_all(ordner);
}

}  // namespace
