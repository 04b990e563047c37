#include "frame/abschluss.h"

#include "frame/orvi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Abschlussfall {
    const char* name;
    const char* script;
    int result;
};

TEST(Abschlussblatt, ScriptedOutcomes)
{
    const Abschlussfall cases[] = {
        {"OK untouched saves", "press 1\n", BEENDEN_SPEICHERN},
        {"switch to no, then OK", "press #6\npress 1\n", BEENDEN_VERWERFEN},
        {"cancel with the switch on", "press 3\n", BEENDEN_WEITER},
        {"cancel with the switch off", "press #6\npress 3\n", BEENDEN_WEITER},
        {"help asked first", "press #4\npress 1\n", BEENDEN_SPEICHERN},
    };
    for (const auto& c : cases) {
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_(c.script);
        EXPECT_EQ(Ask_Bearbeitung_Beenden(), c.result) << c.name;
        std::string transcript = Orvi_Test_Transcript_();
        EXPECT_NE(transcript.find("=== SHEET \"BEARBEITUNG BEENDEN\""), std::string::npos) << c.name;
        EXPECT_EQ(Current_Prop_Sheet_(), 0) << c.name;  // the sheet is gone again
    }
}

TEST(Abschlussblatt, TranscriptShowsTheSheetAndTheAnswer)
{
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("press #4\npress 3\n");
    Ask_Bearbeitung_Beenden();
    std::string transcript = Orvi_Test_Transcript_();
    EXPECT_NE(transcript.find("#6 logical code=0 active value=\"1\""), std::string::npos);  // on by default
    EXPECT_NE(transcript.find("Bearbeitungszustand"), std::string::npos);
    EXPECT_NE(transcript.find("=== HELP \"FINISH_ZRV_000\""), std::string::npos);
    EXPECT_NE(transcript.find("=== RETURN 3"), std::string::npos);
}

}  // namespace
