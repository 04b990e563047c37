// The crash guard of the project file: the guard beside the file around a
// calculation, and what the next start makes of what a run left behind
// (authored files of each case, also the copy behind the sentinel line in
// the file itself that earlier versions wrote).
#include "footing/model/temp_sicherung.h"
#include "fund_position.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using TempSicherung = FundPosition;

const char* INP = "B1_01.INP";
const char* GUARD = "B1_01.INP#temp";

// Regular data: a footing 0.9 m thick; the copy: 1.2 m.
std::string Regulaer()
{
    Init_Projektdaten();
    fundamentdaten.dicke = 0.9;
    return FundPosition::Projekttext();
}
std::string Kopie()
{
    Init_Projektdaten();
    fundamentdaten.dicke = 1.2;
    return FundPosition::Projekttext();
}

// The file reads whole, as the start reads it: regular data and no sentinel.
void Expect_Liest_Ganz(const std::string& text, double dicke)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    Init_Projektdaten();
    EXPECT_EQ(Read_Projektdatei(f), 0);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, dicke);
    EXPECT_EQ(Find_Temp_Sentinel(f), 0);
    std::fclose(f);
    EXPECT_EQ(text.find("#temp"), std::string::npos);
}

}  // namespace

TEST_F(TempSicherung, SentinelAndFullCopyAnsweredYesLoadsTheCopy)
{
    Schreibe(INP, Regulaer() + "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("yes\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_NE(Transcript().find("temporäre Sicherung"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 1.2);
    Expect_Liest_Ganz(Lies(INP), 1.2);
}

TEST_F(TempSicherung, SentinelAndFullCopyAnsweredNoKeepsTheRegularData)
{
    Schreibe(INP, Regulaer() + "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("no\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
    Expect_Liest_Ganz(Lies(INP), 0.9);
}

TEST_F(TempSicherung, TruncatedCopyCostsOnlyTheCopy)
{
    const std::string kopie = Kopie();
    const std::string text = Regulaer() + "\n#temp\n" + kopie.substr(0, kopie.size() / 2);
    Schreibe(INP, text);
    Orvi_Test_Set_Script_("yes\nok\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_NE(Transcript().find("Lesefehler"), std::string::npos);
    // The regular data stay, the file is untouched (the question comes again).
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
    EXPECT_EQ(Lies(INP), text);
}

TEST_F(TempSicherung, BlankedSentinelAndStaleCopyStartWithoutQuestion)
{
    std::string rest = "\n#temp\n" + Kopie();
    rest.replace(0, 19, "\n                 \n");
    const std::string text = Regulaer() + rest;
    Schreibe(INP, text);
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);  // a question would wait on an empty script
    EXPECT_EQ(Transcript().find("MESSAGE"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
    EXPECT_EQ(Lies(INP), text);
}

TEST_F(TempSicherung, SentinelWithoutRegularDataOffersTheCopy)
{
    // A new position whose first calculation never ended.
    Schreibe(INP, "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("yes\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_EQ(Transcript().find("Lesefehler"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 1.2);
    Expect_Liest_Ganz(Lies(INP), 1.2);
}

TEST_F(TempSicherung, GuardBesideTheFileAnsweredYesLoadsTheCopy)
{
    const std::string regulaer = Regulaer();
    Schreibe(INP, regulaer);
    Schreibe(GUARD, "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("yes\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_NE(Transcript().find("temporäre Sicherung"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 1.2);
    Expect_Liest_Ganz(Lies(INP), 1.2);
    EXPECT_FALSE(std::filesystem::exists(GUARD));
}

TEST_F(TempSicherung, GuardBesideTheFileAnsweredNoLeavesTheFileAsItIs)
{
    const std::string regulaer = Regulaer();
    Schreibe(INP, regulaer);
    Schreibe(GUARD, "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("no\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
    EXPECT_EQ(Lies(INP), regulaer);
    EXPECT_FALSE(std::filesystem::exists(GUARD));
}

TEST_F(TempSicherung, TruncatedGuardCostsOnlyTheCopy)
{
    const std::string regulaer = Regulaer();
    const std::string kopie = Kopie();
    const std::string guard = "\n#temp\n" + kopie.substr(0, kopie.size() / 2);
    Schreibe(INP, regulaer);
    Schreibe(GUARD, guard);
    Orvi_Test_Set_Script_("yes\nok\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_NE(Transcript().find("Lesefehler"), std::string::npos);
    // The regular data are loaded again, both files stay (the question comes again).
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
    EXPECT_EQ(Lies(INP), regulaer);
    EXPECT_EQ(Lies(GUARD), guard);
}

TEST_F(TempSicherung, GuardOfANewPositionOffersTheCopy)
{
    Schreibe(GUARD, "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("yes\n");
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    EXPECT_EQ(Transcript().find("Eingabdatei fehlerhaft"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 1.2);
    Expect_Liest_Ganz(Lies(INP), 1.2);
    EXPECT_FALSE(std::filesystem::exists(GUARD));
}

TEST_F(TempSicherung, MissingFileGivesTheDefaultsAndAnUnreadableOneEndsTheSession)
{
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    // A new position is no error: only the note that the defaults are taken.
    EXPECT_EQ(Transcript().find("Eingabdatei fehlerhaft"), std::string::npos);
    EXPECT_NE(Transcript().find("=== PRINTMESSAGE \"Daten werden auf Default Werte gesetzt!\""), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.8);
    Schreibe(INP, " 2.460000 \n 1 1 kaputt");
    Orvi_Test_Set_Script_("ok\n");
    EXPECT_EQ(Load_Projektdatei_Start(), EINGABE_ENDE);
    EXPECT_NE(Transcript().find("Lesefehler"), std::string::npos);
    EXPECT_EQ(Lies(INP), " 2.460000 \n 1 1 kaputt");
    // Damaged regular data with a copy behind them: the copy is offered;
    // refused, the session ends and the file stays.
    const std::string text = " 2.460000 \n 1 1 kaputt\n#temp\n" + Kopie();
    Schreibe(INP, text);
    Orvi_Test_Set_Script_("no\nok\n");
    EXPECT_EQ(Load_Projektdatei_Start(), EINGABE_ENDE);
    EXPECT_EQ(Lies(INP), text);
}

TEST_F(TempSicherung, CalculationsNeverWriteIntoTheProjectFile)
{
    const std::string regulaer = Regulaer();
    Schreibe(INP, regulaer);
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    fundamentdaten.dicke = 1.5;  // edited, not saved
    ASSERT_EQ(Write_Temp_Sicherung(), 0);
    EXPECT_EQ(Lies(INP), regulaer);
    const std::string guard = Lies(GUARD);
    ASSERT_EQ(guard.rfind("\n#temp\n", 0), 0u);
    Expect_Liest_Ganz(guard.substr(7), 1.5);
    ASSERT_EQ(Clear_Temp_Sicherung(), 0);
    EXPECT_FALSE(std::filesystem::exists(GUARD));
    EXPECT_EQ(Lies(INP), regulaer);

    // A write-protected file: the guard goes beside it all the same, the
    // file does not grow.
    std::filesystem::permissions(INP, std::filesystem::perms::owner_read);
    ASSERT_EQ(Write_Temp_Sicherung(), 0);
    EXPECT_EQ(Lies(INP), regulaer);
    ASSERT_EQ(Clear_Temp_Sicherung(), 0);
    EXPECT_NE(Save_Projektdatei(), 0);
    EXPECT_EQ(Lies(INP), regulaer);
    std::filesystem::permissions(INP, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A folder without write permission: no guard, the file as it was.
    if (::geteuid() != 0) {
        std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_NE(Write_Temp_Sicherung(), 0);
        EXPECT_EQ(Clear_Temp_Sicherung(), 0);
        std::filesystem::permissions(".", std::filesystem::perms::owner_all);
        EXPECT_EQ(Lies(INP), regulaer);
        EXPECT_FALSE(std::filesystem::exists(GUARD));
    }
}

TEST_F(TempSicherung, NewPositionGetsOnlyAGuardForTheCalculation)
{
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    fundamentdaten.dicke = 1.1;
    ASSERT_EQ(Write_Temp_Sicherung(), 0);
    EXPECT_FALSE(std::filesystem::exists(INP));
    EXPECT_EQ(Lies(GUARD).rfind("\n#temp\n", 0), 0u);
    // Killed here, the next start offers this copy (GuardOfANewPosition).
    ASSERT_EQ(Clear_Temp_Sicherung(), 0);
    EXPECT_FALSE(std::filesystem::exists(GUARD));
    // The final save writes the whole file.
    ASSERT_EQ(Save_Projektdatei(), 0);
    Expect_Liest_Ganz(Lies(INP), 1.1);
}

// Saves killed before their rename leave their siblings; the next start
// removes them, but not the sibling that a running save of another session
// holds locked.
TEST_F(TempSicherung, StartRemovesStaleSiblingsOfItsOwnPosition)
{
    const std::string regulaer = Regulaer();
    Schreibe(INP, regulaer);
    Schreibe("B1_01.INP.neuAb3dE9", regulaer);
    Schreibe("B1_01.INP#temp.neuQ1w2e3", "\n#temp\n");
    Schreibe("B1_02.INP.neuAb3dE9", regulaer);  // another position
    Schreibe("B1_01.INP.neu", regulaer);        // no sibling's name
    Schreibe("B1_01.INP.neuLOCKED", regulaer);
    const int fd = ::open("B1_01.INP.neuLOCKED", O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The lock belongs to another open file description, as another session's would.
    ASSERT_EQ(Load_Projektdatei_Start(), EINGABE_WEITER);
    ::close(fd);
    EXPECT_FALSE(std::filesystem::exists("B1_01.INP.neuAb3dE9"));
    EXPECT_FALSE(std::filesystem::exists("B1_01.INP#temp.neuQ1w2e3"));
    EXPECT_TRUE(std::filesystem::exists("B1_01.INP.neuLOCKED"));
    EXPECT_TRUE(std::filesystem::exists("B1_02.INP.neuAb3dE9"));
    EXPECT_TRUE(std::filesystem::exists("B1_01.INP.neu"));
    EXPECT_EQ(Lies(INP), regulaer);
}
