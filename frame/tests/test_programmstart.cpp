#include "frame/orvi.h"
#include "frame/programmstart.h"
#include "frame/prozessdateien.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Environment variables set for one test and removed afterwards.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars)
    {
        for (auto [k, v] : vars) {
            names.push_back(k);
            if (v) ::setenv(k, v, 1);
            else ::unsetenv(k);
        }
    }
    ~ScopedEnv()
    {
        for (const std::string& k : names) ::unsetenv(k.c_str());
    }

private:
    std::vector<std::string> names;
};

class Programmstart : public ::testing::Test {
protected:
    void SetUp() override
    {
        Orvi_Test_Reset_();
        Init_Grafik_Mode_(nullptr);
        Init_Prop_Sheets_();
    }
    void TearDown() override { Orvi_Test_Reset_(); }
    static void Expect_Slot(int slot, int r, int g, int b)
    {
        int qr = -1, qg = -1, qb = -1;
        pxQCR_(slot, &qr, &qg, &qb);
        EXPECT_EQ(qr, r) << "slot " << slot;
        EXPECT_EQ(qg, g) << "slot " << slot;
        EXPECT_EQ(qb, b) << "slot " << slot;
    }
    static std::vector<int> Setting(const char* name)
    {
        int n = 0;
        const int* v = Orvi_Recorded_Setting_(name, &n);
        return v ? std::vector<int>(v, v + n) : std::vector<int>{};
    }
};

} // namespace

TEST_F(Programmstart, ColourOverridesNeedAllThreeNumbers)
{
    ScopedEnv env{{"BUTTON.CI", "1 2"}, {"MENUE.CI", "10 20 30"}, {"DARK.CI", "a b c"}};
    Init_Screen_Settings();
    Expect_Slot(14, 177, 139, 95); // only two numbers: default
    Expect_Slot(13, 10, 20, 30);
    Expect_Slot(6, 46, 36, 24);
    Expect_Slot(15, 229, 175, 113);
    Expect_Slot(9, 194, 194, 194);
    // The menus keep the slots of the program's own palette.
    EXPECT_EQ(Setting("Set_Menue_Colours_"), (std::vector<int>{13, 11, 15, 6, 1, 14}));
}

TEST_F(Programmstart, ScreenSaverOffWhateverTheDelaySays)
{
    {
        ScopedEnv env{{"SCREENSAVE.FUNC", "0"}, {"SCREENSAVE.DELAY", "30"}};
        Init_Screen_Settings();
        EXPECT_EQ(Setting("Define_Screen_Care_Function_"), (std::vector<int>{0, 0}));
    }
    {
        ScopedEnv env{{"SCREENSAVE.DELAY", "30"}};
        Init_Screen_Settings();
        EXPECT_EQ(Setting("Define_Screen_Care_Function_"), (std::vector<int>{1, 30}));
    }
    {
        ScopedEnv env{{"SCREENSAVE.DELAY", "lang"}, {"MENUE.SPACE", "12"}};
        Init_Screen_Settings();
        EXPECT_EQ(Setting("Define_Screen_Care_Function_"), (std::vector<int>{1, 120}));
        EXPECT_EQ(Setting("Set_Menue_Spaces_"), (std::vector<int>{7, 5, 9, 7, 12}));
        EXPECT_EQ(Setting("Config_Mouse_Event_"), (std::vector<int>{3, 0}));
        EXPECT_EQ(Setting("Set_Menue_Click_Time_"), (std::vector<int>{2}));
    }
}

TEST_F(Programmstart, EnvironmentFoldersAreAllNeeded)
{
    {
        ScopedEnv env{{"ZEV_DATAPATH", "/p"}, {"DATA", "/d"}, {"EXEC", "/e"}, {"TEMP", "/t"}};
        EXPECT_EQ(Init_ZEV_Paths(), 0);
        EXPECT_STREQ(prozessdateien.privateDataPath, "/p");
        EXPECT_STREQ(prozessdateien.dataPath, "/d");
        EXPECT_STREQ(prozessdateien.execPath, "/e");
        EXPECT_STREQ(prozessdateien.tempPath, "/t");
    }
    {
        ScopedEnv env{{"ZEV_DATAPATH", "/p"}, {"DATA", "/d"}, {"EXEC", nullptr}, {"TEMP", "/t"}};
        Orvi_Test_Set_Script_("ok\n");
        EXPECT_EQ(Init_ZEV_Paths(), 1);
        std::string t = Orvi_Test_Transcript_();
        EXPECT_NE(t.find("ABBRUCH"), std::string::npos);
        EXPECT_NE(t.find("(DATA, EXEC oder/und TEMP unbekannt)"), std::string::npos);
    }
}

TEST_F(Programmstart, PositionTitleFromTheTextFile)
{
    char tmpl[] = "/tmp/postitel_XXXXXX";
    fs::path dir = ::mkdtemp(tmpl);
    Build_Prozessdateien("B1", 7, 0);
    std::string langer_titel;
    for (int k = 0; k < 96; ++k) langer_titel += static_cast<char>('a' + k % 26);
    const std::string langer_inhalt = "1:" + langer_titel + "\nzweite Zeile\n";
    struct Case { const char* id; const char* file; const char* content; const char* number; const char* title; int rc; };
    const Case cases[] = {
        {"B1", "B1_07.TXT", "3.2:Unterzug\n", "3.2", "Unterzug", 0},
        {"POS12", "POS1_07.TXT", "7:Decke\r\n", "7", "Decke", 0},        // first four characters
        {"B1", "B1_07.TXT", "12345678:abcdefghijklmnopqrstuvwxyz\n", "123456", "abcdefghijklmnopqrstuvwxyz", 0},
        // The title prints whole: a line of 98 characters keeps its last one.
        {"B1", "B1_07.TXT", langer_inhalt.c_str(), "1", langer_titel.c_str(), 0},
        {"B1", "B1_07.TXT", "ohne Doppelpunkt\n", "ohne D", "", 0},
        {"B1", "B1_07.TXT", ":nur Titel\n", "", "nur Titel", 0},
        {"B1", nullptr, nullptr, "", "", 1},                             // missing: no failure
    };
    for (const Case& c : cases) {
        fs::remove(dir / "B1_07.TXT");
        if (c.file) std::ofstream(dir / c.file, std::ios::binary) << c.content;
        std::string id = (dir / c.id).string();
        EXPECT_EQ(Read_Position_Title(id.c_str()), c.rc) << c.id;
        EXPECT_STREQ(prozessdateien.positionNumber, c.number) << c.content;
        EXPECT_STREQ(prozessdateien.positionTitle, c.title) << c.content;
    }
    fs::remove_all(dir);
}

TEST_F(Programmstart, MainSheetHasEightButtonsWithTheirCodes)
{
    Build_Hauptknopfleiste();
    for (int code = 1; code <= 8; ++code) EXPECT_GT(hauptknopfleiste.button[code], 0) << code;
    Orvi_Test_Set_Script_("dump\npress 3\n");
    Activate_Prop_Sheet_();
    EXPECT_EQ(Edit_Prop_Sheet_(), 3);
    std::string t = Orvi_Test_Transcript_();
    for (const char* tip : {"Material ausw\x84hlen", "Geometrie festlegen", "Belastung angeben",
                            "Bemessungsoptionen", "Ergebnisse drucken", "Hilfe", "Ende"})
        EXPECT_NE(t.find(tip), std::string::npos) << tip;
    Undefine_Prop_Sheet_();
}

TEST(HelpFiles, ChosenByCheckType)
{
    struct Case { int type; const char* file; };
    const Case cases[] = {{1, "/DREVO_1.hlp"}, {4, "/DREVO_1.hlp"}, {15, "/DREVO_2.hlp"},
                          {18, "/DREVO_2.hlp"}, {21, "/DREVO_2.hlp"}, {24, "/DREVO_2.hlp"},
                          {26, "/ZRV_026.hlp"}, {28, "/ZRV_026.hlp"}, {0, nullptr},
                          {5, nullptr}, {19, nullptr}, {25, nullptr}, {29, nullptr}};
    for (const Case& c : cases) {
        const char* f = Help_File_For_Check_Type(c.type);
        if (c.file) EXPECT_STREQ(f, c.file) << c.type;
        else EXPECT_EQ(f, nullptr) << c.type;
    }
}

namespace {

const char* Nur_Neun(int typ) { return typ == 9 ? nullptr : "Typ out of range\n"; }

} // namespace

TEST(Programmaufruf, ReadAsPercentDReadsButNeverWrapped)
{
    const Programmbeschreibung mit_plot = {.argumente = "K T P N", .mit_plotnummer = true};
    const Programmbeschreibung ohne_plot = {.argumente = "K T P"};
    const Programmbeschreibung nur_neun = {.argumente = "K T P N", .mit_plotnummer = true,
                                           .pruefe_nachweistyp = Nur_Neun};
    struct Fall {
        const Programmbeschreibung* programm;
        std::vector<const char*> args; // after the program name "prog"
        const char* meldung;
        int typ, prozess, plot; // when read
    };
    const Fall faelle[] = {
        {&mit_plot, {"B1", "15", "7"}, "usage: prog K T P N\n", 0, 0, 0},
        {&ohne_plot, {"B1", "15"}, "usage: prog K T P\n", 0, 0, 0},
        {&mit_plot, {"B1", "15", "7", "12"}, "", 15, 7, 12},
        // White space, a sign, the digits; what follows them is not read.
        {&mit_plot, {"B1", " \t+15", "-7", "12abc", "more"}, "", 15, -7, 12},
        {&mit_plot, {"B1", "2147483647", "-2147483648", "0x10"}, "", INT_MAX, INT_MIN, 0},
        {&ohne_plot, {"B1", "31", "7", "not read"}, "", 31, 7, 0},
        {&mit_plot, {"B1", "", "7", "12"}, "Nachweistyp nicht lesbar\n", 0, 0, 0},
        {&mit_plot, {"B1", "x", "y", "z"}, "Nachweistyp nicht lesbar\n", 0, 0, 0},
        {&mit_plot, {"B1", "15", "- 7", "12"}, "ProzessNr nicht lesbar\n", 0, 0, 0},
        // 2^32 + 7 would wrap to process 07, 2^31 to INT_MIN.
        {&mit_plot, {"B1", "15", "4294967303", "12"}, "ProzessNr nicht lesbar\n", 0, 0, 0},
        {&mit_plot, {"B1", "15", "7", "2147483648"}, "Plotfilename nicht lesbar\n", 0, 0, 0},
        {&mit_plot, {"B1", "99999999999999999999", "7", "12"}, "Nachweistyp nicht lesbar\n", 0, 0, 0},
        // The program's check of the check type comes before the next number.
        {&nur_neun, {"B1", "8", "y", "z"}, "Typ out of range\n", 0, 0, 0},
        {&nur_neun, {"B1", "9", "y", "z"}, "ProzessNr nicht lesbar\n", 0, 0, 0},
        {&nur_neun, {"B1", "9", "7", "1"}, "", 9, 7, 1},
    };
    for (const Fall& f : faelle) {
        std::vector<char*> argv{const_cast<char*>("prog")};
        for (const char* a : f.args) argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        Programmaufruf aufruf;
        const std::string meldung =
            Read_Programmaufruf(static_cast<int>(argv.size()) - 1, argv.data(), *f.programm, &aufruf);
        const std::string fall = f.args.size() > 2 ? std::string(f.args[1]) + " " + f.args[2] : "";
        EXPECT_EQ(meldung, f.meldung) << fall;
        if (!meldung.empty()) continue;
        EXPECT_STREQ(aufruf.kennung, "B1");
        EXPECT_EQ(aufruf.nachweistyp, f.typ) << fall;
        EXPECT_EQ(aufruf.prozessnummer, f.prozess) << fall;
        EXPECT_EQ(aufruf.plotnummer, f.plot) << fall;
    }
}
