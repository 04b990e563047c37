#include "kit/meldung.h"

#include "frame/orvi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Transkript() { return Orvi_Test_Transcript_(); }

TEST(ShowMeldung, SilentModeShowsNothing)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("");
    EXPECT_EQ(Show_Meldung(0, MELDUNGSMODUS_STILL, "nie %d", 1), 0);
    EXPECT_EQ(Show_Meldung(0, 0x100, "nie"), 0);  // only the low byte counts
    EXPECT_EQ(Transkript().find("=== MESSAGE"), std::string::npos);
}

TEST(ShowMeldung, EachLineFeedStartsALine)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\n");
    EXPECT_EQ(Show_Meldung(6201, MELDUNGSMODUS_ZEIGEN, "Rissnachweis 101 %d\nzweite Zeile", 7), 0);
    const std::string t = Transkript();
    EXPECT_NE(t.find("=== MESSAGE"), std::string::npos);
    EXPECT_NE(t.find("| Rissnachweis 101 7\n"), std::string::npos) << t;
    EXPECT_NE(t.find("| zweite Zeile\n"), std::string::npos) << t;
}

TEST(ShowMeldung, AnEmptyTextShowsNoBox)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("");
    EXPECT_EQ(Show_Meldung(0, MELDUNGSMODUS_ZEIGEN, "%s", ""), 0);
    EXPECT_EQ(Transkript().find("=== MESSAGE"), std::string::npos);
}

TEST(ShowMeldung, ALongTextIsCutAt999Characters)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\n");
    const std::string lang(1500, 'x');
    Show_Meldung(0, MELDUNGSMODUS_ZEIGEN, "%s", lang.c_str());
    const std::string t = Transkript();
    EXPECT_NE(t.find("| " + std::string(999, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(t.find(std::string(1000, 'x')), std::string::npos);
}

// A fatal message inside a run unwinds to the run frame: the objects of
// the run are destroyed (its cleanup runs), the frame answers 999 and is
// disarmed afterwards; the program goes on.
TEST(ShowMeldung, FatalInsideARunUnwindsToTheFrame)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\n");
    struct Aufraeumen {
        int* zaehler;
        ~Aufraeumen() { ++*zaehler; }
    };
    int aufgeraeumt = 0;
    bool danach = false;
    EXPECT_EQ(Is_Laufrahmen_Aktiv(), 0);
    const int code = Run_Im_Laufrahmen([&] {
        Aufraeumen a{&aufgeraeumt};
        EXPECT_EQ(Is_Laufrahmen_Aktiv(), 1);
        Show_Meldung(9903, MELDUNGSMODUS_FATAL, "%s", "interner Fehler");
        danach = true;
        return 0;
    });
    EXPECT_EQ(code, MELDUNG_ABBRUCHCODE);
    EXPECT_EQ(aufgeraeumt, 1);
    EXPECT_FALSE(danach);
    EXPECT_EQ(Is_Laufrahmen_Aktiv(), 0);
    EXPECT_NE(Transkript().find("| interner Fehler"), std::string::npos);
    // A run without a fatal message answers its own result.
    EXPECT_EQ(Run_Im_Laufrahmen([] { return 1; }), 1);
}

TEST(ShowMeldung, NestedFramesRestoreTheOuterState)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("");
    const int code = Run_Im_Laufrahmen([] {
        const int innen = Run_Im_Laufrahmen([] { return Show_Meldung(0, 0x103, "%s", ""); });
        EXPECT_EQ(Is_Laufrahmen_Aktiv(), 1);
        return innen;
    });
    EXPECT_EQ(code, MELDUNG_ABBRUCHCODE);  // low byte 3 is fatal, also without a text
    EXPECT_EQ(Is_Laufrahmen_Aktiv(), 0);
}

TEST(ShowMeldungDeathTest, FatalOutsideARunEndsTheProgramWith999)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Orvi_Test_Reset_();
            Orvi_Test_Set_Script_("ok\n");
            Show_Meldung(9901, MELDUNGSMODUS_FATAL, "%s %s ", "Speicher", "voll");
        },
        ::testing::ExitedWithCode(999 & 0xff), "");  // the system keeps the low byte of 999
}

}  // namespace
