// The real drevofund binary started as the desktop environment starts it:
// a position folder with the environment folders, the events from a script
// (or typed at a pseudo terminal, for a run that is killed while it
// waits), and what the run printed, left in the transcript and returned.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fund {

namespace fs = std::filesystem;

struct Lauf {
    int exitCode = -1;
    std::string out;
    std::string transcript;
};

inline std::string Slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FundLauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/drevofund_XXXXXX";
        dir = ::mkdtemp(tmpl);
        for (const char* d : {"data", "exec", "temp", "privat"}) fs::create_directories(dir / d);
        env = {
            {"DATA", (dir / "data").string()},
            {"EXEC", (dir / "exec").string()},
            {"TEMP", (dir / "temp").string()},
            {"ZEV_DATAPATH", (dir / "privat").string()},
            {"ORVI_TRANSCRIPT", (dir / "transcript.txt").string()},
        };
    }
    void TearDown() override { fs::remove_all(dir); }

    void Child_Environment(const char* script)
    {
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::clearenv();
        ::setenv("PATH", "/usr/bin:/bin", 1);
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        if (script) ::setenv("ORVI_SCRIPT", script, 1);
    }
    [[noreturn]] void Exec(const std::vector<std::string>& args)
    {
        std::vector<char*> argv{const_cast<char*>(DREVOFUND_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(DREVOFUND_BINARY, argv.data());
        ::_exit(127);
    }

    // drevofund B1 1 1 1 (or the given arguments) on a script.
    Lauf Start(const std::string& script, const std::vector<std::string>& args = {"B1", "1", "1", "1"})
    {
        const fs::path scriptFile = dir / "script.txt", outFile = dir / "stdout.txt";
        std::ofstream(scriptFile, std::ios::binary) << script;
        fs::remove(dir / "transcript.txt");
        const pid_t pid = ::fork();
        if (pid == 0) {
            Child_Environment(scriptFile.c_str());
            if (!std::freopen(outFile.c_str(), "w", stdout)) ::_exit(126);
            if (!std::freopen("/dev/null", "w", stderr)) ::_exit(126);
            if (!std::freopen("/dev/null", "r", stdin)) ::_exit(126);
            Exec(args);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        Lauf r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = Slurp(outFile);
        r.transcript = Slurp(dir / "transcript.txt");
        return r;
    }

    // drevofund B1 1 1 1 at a pseudo terminal: the lines are typed, and the
    // run is killed (SIGKILL) as soon as the transcript shows `warten`.
    // Returns the transcript; false in `gefunden` when it never showed.
    std::string Start_Und_Toeten(const std::string& eingabe, const std::string& warten, bool* gefunden)
    {
        fs::remove(dir / "transcript.txt");
        int master = -1;
        const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            Child_Environment(nullptr);
            Exec({"B1", "1", "1", "1"});
        }
        *gefunden = false;
        if (pid < 0) return "";
        if (::write(master, eingabe.data(), eingabe.size()) < 0) *gefunden = false;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        char puffer[4096];
        while (std::chrono::steady_clock::now() < ende) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && ::read(master, puffer, sizeof puffer) <= 0) break;
            if (Slurp(dir / "transcript.txt").find(warten) != std::string::npos) {
                *gefunden = true;
                break;
            }
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(master);
        return Slurp(dir / "transcript.txt");
    }

    fs::path dir;
    std::map<std::string, std::string> env;
};

}  // namespace fund
