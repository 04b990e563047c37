#include "frame/werkzeuge.h"

#include "frame/orvi.h"
#include "positionsordner.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// EXEC, DATA and TEMP point into the test folder; tools are small shell
// scripts written there.
class Werkzeuge : public Positionsordner {
protected:
    void SetUp() override
    {
        Positionsordner::SetUp();
        Orvi_Test_Reset_();
        for (const char* sub : {"exec", "data", "temp"}) {
            fs::create_directories(dir + "/" + sub);
        }
        exec = std::make_unique<Umgebung>("EXEC", (dir + "/exec").c_str());
        data = std::make_unique<Umgebung>("DATA", (dir + "/data").c_str());
        temp = std::make_unique<Umgebung>("TEMP", (dir + "/temp").c_str());
    }
    void TearDown() override
    {
        exec.reset();
        data.reset();
        temp.reset();
        Positionsordner::TearDown();
    }
    void Tool(const std::string& name, const std::string& body)
    {
        Write("exec/" + name, "#!/bin/sh\n" + body);
        fs::permissions(dir + "/exec/" + name, fs::perms::owner_all);
    }
    std::unique_ptr<Umgebung> exec, data, temp;
};

TEST_F(Werkzeuge, MissingExecOrToolGivesNone)
{
    {
        Umgebung no_exec("EXEC", nullptr);
        EXPECT_EQ(Start_Zeichnix("plan"), 0);
        EXPECT_EQ(Start_Partpick(), nullptr);
        EXPECT_EQ(Start_Sectlib(1), nullptr);
        EXPECT_EQ(Start_Sectlib(0), nullptr);
    }
    EXPECT_EQ(Start_Zeichnix("plan"), 0);  // EXEC set, tool not installed
    EXPECT_EQ(Start_Partpick(), nullptr);
    EXPECT_EQ(Start_Sectlib(1), nullptr);
}

// The argument reaches the tool as one word, never through a shell.
TEST_F(Werkzeuge, ArgumentPassesUnchanged)
{
    Tool("Zeichnix.exe", "printf '%s|%s' \"$#\" \"$1\" > \"$TEMP/arg\"\n");
    const char* nasty = "plan 1; touch \"$TEMP/pwned\" `id` $(id)";
    EXPECT_EQ(Start_Zeichnix(nasty), 1);
    EXPECT_EQ(Read("temp/arg"), std::string("1|") + nasty);
    EXPECT_FALSE(fs::exists(dir + "/temp/pwned"));
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("=== SPAWN"), std::string::npos);
}

TEST_F(Werkzeuge, PartpickResultIsReadAndItsFileDeleted)
{
    Tool("PARTPICK.exe",
         "[ \"$1\" = 1 ] || exit 1\n"
         "printf '3 17\\n\\256B1\\257 \\256Balken\\257 \\256\\257 \\256d\\257 \\256e\\257 \\256f\\257\\n'"
         " > \"$TEMP/PARTPICK.tmp\"\n");
    const PartpickErgebnis* r = Start_Partpick();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->werte[0], 3);
    EXPECT_EQ(r->werte[1], 17);
    EXPECT_STREQ(r->texte[0], "B1");
    EXPECT_STREQ(r->texte[1], "Balken");
    EXPECT_STREQ(r->texte[2], "");
    EXPECT_STREQ(r->texte[5], "f");
    EXPECT_FALSE(fs::exists(dir + "/temp/PARTPICK.tmp"));

    Tool("PARTPICK.exe", "exit 0\n");  // no selection made
    EXPECT_EQ(Start_Partpick(), nullptr);
}

TEST_F(Werkzeuge, SectlibAnswerWithAndWithoutWaiting)
{
    Tool("SECTLIB", "[ \"$1\" = TRANSFER ] && printf 'HEB300 rest' > \"$TEMP/SECTLB\"\n"
                    "[ -z \"$1\" ] && : > \"$TEMP/started\"\nexit 0\n");
    const char* answer = Start_Sectlib(1);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "HEB300");
    EXPECT_FALSE(fs::exists(dir + "/temp/SECTLB"));

    EXPECT_EQ(Start_Sectlib(0), nullptr);
    for (int i = 0; i < 200 && !fs::exists(dir + "/temp/started"); ++i) {
        ::usleep(10000);
    }
    EXPECT_TRUE(fs::exists(dir + "/temp/started"));
}

std::string Satz(const char* name, unsigned char art, float first)
{
    std::string record(SECTLIB_SATZ, '\0');
    std::memcpy(record.data(), name, std::strlen(name));
    record[SECTLIB_NAME] = static_cast<char>(art);
    for (int i = 0; i < 36; ++i) {
        float v = first + static_cast<float>(i);
        std::memcpy(record.data() + 16 + 4 * i, &v, 4);
    }
    return record;
}

TEST_F(Werkzeuge, ProfileLookupIgnoresCaseAndBlanks)
{
    Write("data/SECTLB", Satz("IPE 200        ", 'I', 1.0f) + Satz("heb 300        ", 'H', 100.0f));
    const SectlibProfil* p = Find_Sectlib_Profile("  heb 300 ");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "heb 300        ");
    EXPECT_EQ(p->art, 'H');
    EXPECT_EQ(p->werte[0], 100.0f);
    EXPECT_EQ(p->werte[24], 124.0f);
    ASSERT_NE(Find_Sectlib_Profile("ipe 200"), nullptr);
    EXPECT_EQ(Find_Sectlib_Profile("IPE 220"), nullptr);
    EXPECT_EQ(Find_Sectlib_Profile("IPE"), nullptr);  // the whole padded name must match
    Write("data/SECTLB", std::string(100, 'x'));  // a torn record is no record
    EXPECT_EQ(Find_Sectlib_Profile("x"), nullptr);
}

TEST_F(Werkzeuge, BildlupeMessages)
{
    Orvi_Test_Set_Script_("ok\nok\n");
    EXPECT_EQ(Start_Bildlupe("foto.jpg"), 0);
    std::string transcript = Orvi_Test_Transcript_();
    EXPECT_NE(transcript.find("=== MESSAGE \"Installationsproblem\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("| - BILDLUPE -"), std::string::npos);
    {
        Umgebung no_exec("EXEC", nullptr);
        EXPECT_EQ(Start_Bildlupe("foto.jpg"), 0);
    }
    transcript = Orvi_Test_Transcript_();
    EXPECT_NE(transcript.find("=== MESSAGE \"Installationsfehler\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("| ist nicht ermittelbar!"), std::string::npos);

    // A viewer that runs until told to stop: a second call finds it running.
    Tool("BILDLUPE.EXE", "while [ ! -f \"$TEMP/stop\" ]; do sleep 0.02; done\n");
    pid_t viewer = Start_Bildlupe("foto.jpg");
    EXPECT_GT(viewer, 0);
    EXPECT_EQ(Start_Bildlupe("anderes.jpg"), viewer);
    Write("temp/stop", "");
    ::waitpid(viewer, nullptr, 0);
}

}  // namespace
