// Starts the real drevo binary as the desktop environment does and checks
// what it prints, what it leaves in the transcript and how it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Lauf {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::string transcript;
};

std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DrevoStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/drevo_start_XXXXXX";
        dir = ::mkdtemp(tmpl);
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "exec");
        fs::create_directories(dir / "temp");
        fs::create_directories(dir / "privat");
        env = {
            {"DATA", (dir / "data").string()},
            {"EXEC", (dir / "exec").string()},
            {"TEMP", (dir / "temp").string()},
            {"ZEV_DATAPATH", (dir / "privat").string()},
            {"ORVI_TRANSCRIPT", (dir / "transcript.txt").string()},
        };
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs drevo in the position folder with the given arguments and script.
    Lauf Start(const std::vector<std::string>& args, const std::string& script)
    {
        fs::path scriptFile = dir / "script.txt";
        std::ofstream(scriptFile, std::ios::binary) << script;
        fs::remove(dir / "transcript.txt");
        fs::path outFile = dir / "stdout.txt", errFile = dir / "stderr.txt";
        pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir.c_str()) != 0) ::_exit(126);
            ::clearenv();
            ::setenv("PATH", "/usr/bin:/bin", 1);
            for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
            ::setenv("ORVI_SCRIPT", scriptFile.c_str(), 1);
            if (!std::freopen(outFile.c_str(), "w", stdout)) ::_exit(126);
            if (!std::freopen(errFile.c_str(), "w", stderr)) ::_exit(126);
            if (!std::freopen("/dev/null", "r", stdin)) ::_exit(126);
            std::vector<char*> argv{const_cast<char*>(DREVO_BINARY)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(DREVO_BINARY, argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        Lauf r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = Slurp(outFile);
        r.err = Slurp(errFile);
        r.transcript = Slurp(dir / "transcript.txt");
        return r;
    }

    fs::path dir;
    std::map<std::string, std::string> env;
};

} // namespace

TEST_F(DrevoStart, ThreeArgumentsPrintTheUsageLineAndEndWithZero)
{
    Lauf r = Start({"B1", "15", "7"}, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, std::string("usage: ") + DREVO_BINARY +
                         " Bauteilkennung Nachweistyp ProzessNr Plotfilename\n");
    EXPECT_EQ(r.transcript, ""); // before any sheet exists
}

TEST_F(DrevoStart, UnreadableNumbersAreNamed)
{
    struct Case { std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {{"B1", "x", "7", "12"}, "Nachweistyp nicht lesbar\n"},
        {{"B1", "15", "sieben", "12"}, "ProzessNr nicht lesbar\n"},
        {{"B1", "15", "7", ""}, "Plotfilename nicht lesbar\n"},
    };
    for (const Case& c : cases) {
        Lauf r = Start(c.args, "");
        EXPECT_EQ(r.exitCode, 0) << c.message;
        EXPECT_EQ(r.out, c.message);
        EXPECT_EQ(r.transcript, "");
    }
}

TEST_F(DrevoStart, MissingEnvironmentFolderGivesTheThreeLineMessage)
{
    for (const char* missing : {"ZEV_DATAPATH", "DATA", "EXEC", "TEMP"}) {
        auto saved = env;
        env.erase(missing);
        Lauf r = Start({"B1", "15", "7", "12"}, "ok\n");
        env = saved;
        EXPECT_EQ(r.exitCode, 0) << missing;
        EXPECT_NE(r.transcript.find("ABBRUCH"), std::string::npos) << missing;
        EXPECT_NE(r.transcript.find("ZEV ist nicht korrekt installiert"), std::string::npos);
        EXPECT_NE(r.transcript.find("(DATA, EXEC oder/und TEMP unbekannt)"), std::string::npos);
        // The program ends there: no main sheet waits.
        EXPECT_EQ(r.transcript.find("Ergebnisse drucken"), std::string::npos) << missing;
    }
}

TEST_F(DrevoStart, UnknownCheckTypeRunsNoComponent)
{
    Lauf r = Start({"B1", "19", "7", "12"}, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.transcript.find(" Position :"), std::string::npos);
}

TEST_F(DrevoStart, ScriptThatEndsWhileTheMainSheetWaitsEndsTheRun)
{
    Lauf r = Start({"B1", "15", "7", "12"}, "# nothing to do\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.exitCode, 1);
    EXPECT_NE(r.err, "");
}

TEST_F(DrevoStart, PositionTitleGoesIntoTheFrameTitle)
{
    // Number and title from the position text file; the title is code page 850.
    std::ofstream(dir / "B1_07.TXT", std::ios::binary) << "12a:St\x81tze Achse A\nmore\n";
    Lauf r = Start({"B1", "19", "7", "12"}, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.transcript.find(" Position 12a:St\x81tze Achse A"), std::string::npos) << r.transcript;
}

TEST_F(DrevoStart, StandInComponentRunsTheMainSheetUntilEnde)
{
    for (const char* checkType : {"1", "15", "21", "26"}) {
        Lauf r = Start({"B1", checkType, "7", "12"}, "press 5\nok\npress 8\n");
        EXPECT_EQ(r.exitCode, 0) << checkType << "\n" << r.err;
        EXPECT_NE(r.transcript.find("noch nicht verf\x81gbar"), std::string::npos) << checkType;
        EXPECT_NE(r.transcript.find("Ergebnisse drucken"), std::string::npos) << checkType;
    }
}
