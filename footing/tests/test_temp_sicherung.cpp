// The crash guard of the project file: the sentinel and the copy behind
// the regular data around a calculation, and what the next start makes of
// what a run left behind (authored files of each case).
#include "footing/temp_sicherung.h"
#include "fund_position.h"

#include <cstring>

namespace {

using TempSicherung = FundPosition;

const char* INP = "B1_01.INP";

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
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    EXPECT_NE(Transcript().find("temporäre Sicherung"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 1.2);
    Expect_Liest_Ganz(Lies(INP), 1.2);
}

TEST_F(TempSicherung, SentinelAndFullCopyAnsweredNoKeepsTheRegularData)
{
    Schreibe(INP, Regulaer() + "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("no\n");
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
    Expect_Liest_Ganz(Lies(INP), 0.9);
}

TEST_F(TempSicherung, TruncatedCopyCostsOnlyTheCopy)
{
    const std::string kopie = Kopie();
    const std::string text = Regulaer() + "\n#temp\n" + kopie.substr(0, kopie.size() / 2);
    Schreibe(INP, text);
    Orvi_Test_Set_Script_("yes\nok\n");
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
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
    ASSERT_EQ(Load_Projektdatei_Start(), 0);  // a question would wait on an empty script
    EXPECT_EQ(Transcript().find("MESSAGE"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
    EXPECT_EQ(Lies(INP), text);
}

TEST_F(TempSicherung, SentinelWithoutRegularDataOffersTheCopy)
{
    // A new position whose first calculation never ended.
    Schreibe(INP, "\n#temp\n" + Kopie());
    Orvi_Test_Set_Script_("yes\n");
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    EXPECT_EQ(Transcript().find("Lesefehler"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 1.2);
    Expect_Liest_Ganz(Lies(INP), 1.2);
}

TEST_F(TempSicherung, MissingAndDamagedFilesGiveTheDefaults)
{
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    EXPECT_NE(Transcript().find("Eingabdatei fehlerhaft oder nicht vorhanden !"), std::string::npos);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.8);
    Schreibe(INP, " 2.460000 \n 1 1 kaputt");
    Orvi_Test_Set_Script_("ok\n");
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    EXPECT_NE(Transcript().find("Lesefehler"), std::string::npos);
    EXPECT_EQ(Lies(INP), " 2.460000 \n 1 1 kaputt");  // never replaced by the defaults
}

TEST_F(TempSicherung, CalculationsWriteAtTheEndOfTheRegularData)
{
    const std::string regulaer = Regulaer();
    Schreibe(INP, regulaer);
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    fundamentdaten.dicke = 1.5;  // edited, not saved
    ASSERT_EQ(Write_Temp_Sicherung(), 0);
    std::string text = Lies(INP);
    EXPECT_EQ(Temp_Sicherung_Position, static_cast<long>(regulaer.size()) - 2);  // behind the last field
    EXPECT_EQ(text.substr(0, Temp_Sicherung_Position), regulaer.substr(0, Temp_Sicherung_Position));
    EXPECT_EQ(text.substr(Temp_Sicherung_Position, 7), "\n#temp\n");
    ASSERT_EQ(Clear_Temp_Sicherung(), 0);
    text = Lies(INP);
    EXPECT_EQ(text.find("#temp"), std::string::npos);
    const size_t laenge = text.size();
    // Further calculations of the run: the same offset, the file does not grow.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Write_Temp_Sicherung(), 0);
        ASSERT_EQ(Clear_Temp_Sicherung(), 0);
    }
    EXPECT_EQ(Lies(INP).size(), laenge);
    // The next start reads the regular data and asks nothing.
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("");
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    EXPECT_DOUBLE_EQ(fundamentdaten.dicke, 0.9);
}

TEST_F(TempSicherung, NewPositionGetsAFileOfTheCopyOnlyForTheCalculation)
{
    ASSERT_EQ(Load_Projektdatei_Start(), 0);
    fundamentdaten.dicke = 1.1;
    ASSERT_EQ(Write_Temp_Sicherung(), 0);
    const std::string text = Lies(INP);
    EXPECT_EQ(text.rfind("\n#temp\n", 0), 0u);
    EXPECT_EQ(Temp_Sicherung_Position, 0);
    // Killed here, the next start offers this copy (SentinelWithoutRegularData).
    ASSERT_EQ(Clear_Temp_Sicherung(), 0);
    EXPECT_FALSE(std::filesystem::exists(INP));
    // The final save writes the whole file.
    ASSERT_EQ(Save_Projektdatei(), 0);
    Expect_Liest_Ganz(Lies(INP), 1.1);
}
