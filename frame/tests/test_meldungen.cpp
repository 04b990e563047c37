#include "frame/meldungen.h"

#include "frame/orvi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// Every test starts with all levels closed and the console as the target.
class Meldungen : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        for (int level = 0; level < MELDUNG_EBENEN; ++level) {
            Close_Meldungsebene(level);
        }
        Select_Meldungsebene(0);
        Set_Meldungsausgabe(MELDUNG_KONSOLE);
    }
    static const Meldungsebene& Ebene(int level) { return Get_Meldungsstapel()->levels[level]; }
};

TEST_F(Meldungen, KindsAreFramedOnTheConsole)
{
    CaptureStdout();
    Print_Hinweis("Bewehrung %d cm", 4);
    Print_Warnung("Druckzone zu klein");
    Print_Fehler("Datei %s fehlt", "A.INP");
    Print_Meldung("frei %.1f", 2.25);
    EXPECT_EQ(GetCapturedStdout(),
              "HINWEIS: Bewehrung 4 cm.\n"
              "WARNUNG: Druckzone zu klein !\n"
              "FEHLER: Datei A.INP fehlt !\n"
              "frei 2.2\n");
}

TEST_F(Meldungen, DiscardAndClosedLevelLoseMessages)
{
    Set_Meldungsausgabe(MELDUNG_VERWERFEN);
    CaptureStdout();
    Print_Fehler("weg");
    EXPECT_EQ(GetCapturedStdout(), "");

    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    CaptureStdout();
    Print_Fehler("auch weg");
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(Get_Meldungsanzahl(), 0);
    EXPECT_EQ(Ebene(0).lines, nullptr);
}

TEST_F(Meldungen, ElevenMessagesGrowTheLevelTwiceAndReplayInOrder)
{
    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    ASSERT_EQ(Open_Meldungsebene(), 0);
    std::string expected;
    for (int i = 1; i <= 11; ++i) {
        Print_Meldung("Meldung %d", i);
        if (i == 1) {
            EXPECT_EQ(Ebene(0).capacity, 10);
        }
        expected += "Meldung " + std::to_string(i) + "\n\n";
    }
    EXPECT_EQ(Ebene(0).capacity, 20);
    EXPECT_EQ(Get_Meldungsanzahl(), 11);
    EXPECT_EQ(Get_Meldungsanzahl_Ebene(0), 11);

    CaptureStdout();
    Replay_Meldungsebene(1);
    EXPECT_EQ(GetCapturedStdout(), expected);
    EXPECT_EQ(Get_Meldungsstapel()->mode, MELDUNG_KONSOLE);  // stays so
    EXPECT_EQ(Get_Meldungsanzahl(), 11);                      // the level keeps its lines

    CaptureStdout();
    Replay_Meldungsebene_Index(0, 1);
    EXPECT_EQ(GetCapturedStdout(), expected);
}

TEST_F(Meldungen, PercentSignsSurviveFramingAndReplay)
{
    CaptureStdout();
    Print_Hinweis("%s", "Ausnutzung 100%");
    EXPECT_EQ(GetCapturedStdout(), "HINWEIS: Ausnutzung 100%.\n");

    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    Open_Meldungsebene();
    Print_Warnung("%s", "50% %d %s");
    CaptureStdout();
    Replay_Meldungsebene(1);
    EXPECT_EQ(GetCapturedStdout(), "WARNUNG: 50% %d %s !\n\n");
}

TEST_F(Meldungen, LongMessagesAreCutToTheirSlot)
{
    std::string huge(700, 'x');
    CaptureStdout();
    Print_Meldung("%s", huge.c_str());
    EXPECT_EQ(GetCapturedStdout(), std::string(499, 'x') + "\n");

    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    Open_Meldungsebene();
    Print_Fehler("%s", huge.c_str());
    const std::string stored(Ebene(0).lines);
    EXPECT_EQ(stored.size(), 499u);
    EXPECT_EQ(stored.substr(0, 8), "FEHLER: ");
    EXPECT_EQ(stored.back(), '\n');
}

TEST_F(Meldungen, LevelSelectionAndReopening)
{
    EXPECT_EQ(Select_Meldungsebene(10), 2);
    EXPECT_EQ(Select_Meldungsebene(-1), 2);
    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    Open_Meldungsebene();
    Print_Meldung("eins");
    EXPECT_EQ(Select_Meldungsebene(3), 1);
    EXPECT_EQ(Get_Meldungsstapel()->currentLevel, 0);
    EXPECT_EQ(Get_Meldungsanzahl(), 1);
    EXPECT_EQ(Get_Meldungsanzahl_Ebene(3), 0);
    EXPECT_EQ(Get_Meldungsanzahl_Ebene(12), 0);

    // Opening the open level again empties it.
    Open_Meldungsebene();
    EXPECT_EQ(Get_Meldungsanzahl(), 0);
    EXPECT_EQ(Ebene(0).closed, 0);

    Print_Meldung("zwei");
    Close_Meldungsebene(0);
    EXPECT_EQ(Ebene(0).closed, 1);
    EXPECT_EQ(Get_Meldungsanzahl(), 0);
    CaptureStdout();
    Replay_Meldungsebene(1);  // closed: nothing
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(Get_Meldungsstapel()->mode, MELDUNG_SAMMELN);
}

}  // namespace

namespace {

TEST_F(Meldungen, UserModeGoesThroughTheLibrary)
{
    Orvi_Test_Reset_();
    Set_Meldungsausgabe(MELDUNG_BENUTZER);
    Print_Warnung("Riss %d%%", 3);
    Set_Meldungsausgabe(7);  // unknown modes act as 0
    Print_Meldung("frei");
    std::string transcript = Orvi_Test_Transcript_();
    EXPECT_NE(transcript.find("=== PRINTMESSAGE \"WARNUNG: Riss 3% !\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("=== PRINTMESSAGE \"frei\""), std::string::npos) << transcript;

    Orvi_Test_Reset_();
    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    Open_Meldungsebene();
    Print_Fehler("Grenzwert");
    Replay_Meldungsebene(0);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("=== PRINTMESSAGE \"FEHLER: Grenzwert !\\n\""),
              std::string::npos)
        << Orvi_Test_Transcript_();
    EXPECT_EQ(Get_Meldungsstapel()->mode, MELDUNG_BENUTZER);
}

}  // namespace
