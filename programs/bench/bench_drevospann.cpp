// drevospann's whole session on the saved example position (examples/
// spannbeton, the box girder with its tendons from the section and tendon
// libraries, thirteen verifications) under application 53, as the example
// runs: start, compute, end without saving; the time is the processor time
// of the session's process.  DREVO_BENCH_DREVOSPANN names another binary
// (an older build, to compare on the same machine).  The traffic action gets `n`
// extra load cases (argument), each a row of every extremisation that
// holds the traffic load case, with the traffic's factors.  Goal: 4,096
// load cases under 0.6 s, and the time growing linearly with the load cases
// (exponent at most 1.1 from 1,024 to 8,192: the 8,192 run at most 2^3.3 =
// 9.8 times the 1,024 run).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The source tree: DREVO_SOURCE_DIR from the environment (another tree's
// examples), else the tree this benchmark was built from.
fs::path Quellordner()
{
    if (const char* d = std::getenv("DREVO_SOURCE_DIR")) return d;
    return DREVO_SOURCE_DIR;
}

// The binary: DREVO_BENCH_DREVOSPANN, else drevospann beside this benchmark
// (both are built in the folder of programs/).
std::string Programm()
{
    if (const char* p = std::getenv("DREVO_BENCH_DREVOSPANN"); p && *p) return p;
    std::error_code fehler;
    return (fs::read_symlink("/proc/self/exe", fehler).parent_path() / "drevospann").string();
}

std::string Lies(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) z.push_back(text.substr(a, e - a));
    if (a < text.size()) z.push_back(text.substr(a));
    return z;
}

// The example's input file with `n` load cases added to the traffic action
// behind its load case 4 ("LM1 Feld 1"), ids and numbers 5, 6, ...; every
// extremisation row of load case 4 ("2 4" and its factors) is followed by
// the rows of the new ones.  Empty when the file is not shaped as expected.
std::string Mit_Lastfaellen(const std::string& inp, int n)
{
    std::vector<std::string> z = Zeilen(inp);
    std::vector<std::string> aus;
    aus.reserve(z.size() + 8 * static_cast<size_t>(n));
    bool lastfaelle = false;
    for (size_t i = 0; i < z.size(); ++i) {
        const std::string& s = z[i];
        if (s.rfind("0x1 3 \256Verkehr\257 3", 0) == 0 && i + 3 < z.size() && z[i + 3] == "1") {
            // head, kind, folders, then the count of its load cases
            for (int k = 0; k < 3; ++k) aus.push_back(z[i + k]);
            aus.push_back(std::to_string(n + 1));
            i += 3;
            continue;
        }
        if (s.rfind("0x1 4 \256LM1 Feld 1\257 4", 0) == 0 && i + 6 < z.size()) {
            for (int k = 0; k < 7; ++k) aus.push_back(z[i + k]);
            for (int l = 0; l < n; ++l) {
                const int id = 5 + l;
                char kraefte[160];
                std::snprintf(kraefte, sizeof kraefte, "6 0.0000 0.0000 %.4f 0.0000 %.4f 0.0000",
                              30.0 + 30.0 * std::sin(l * 0.7), 350.0 + 350.0 * std::cos(l * 0.3));
                aus.push_back("0x1 " + std::to_string(id) + " \256Lastfall " + std::to_string(id) + "\257 " +
                              std::to_string(id));
                for (int k = 1; k < 6; ++k) aus.push_back(z[i + k]);
                aus.push_back(kraefte);
            }
            i += 6;
            lastfaelle = true;
            continue;
        }
        aus.push_back(s);
    }
    if (!lastfaelle) return {};
    // The extremisations: a head of kind 0x2 or 0x100002, its row count,
    // then per row the kind and id and one line of factors.
    std::vector<std::string> fertig;
    fertig.reserve(aus.size() + 2 * static_cast<size_t>(n) * 13);
    int zeilen = 0;
    for (size_t i = 0; i < aus.size(); ++i) {
        const std::string& s = aus[i];
        if ((s.rfind("0x2 ", 0) == 0 || s.rfind("0x100002 ", 0) == 0) && i + 1 < aus.size()) {
            const int anzahl = std::atoi(aus[i + 1].c_str());
            bool mit_verkehr = false;
            for (int r = 0; r < anzahl; ++r)
                if (i + 2 + 2 * r < aus.size() && aus[i + 2 + 2 * r] == "2 4") mit_verkehr = true;
            fertig.push_back(s);
            fertig.push_back(std::to_string(anzahl + (mit_verkehr ? n : 0)));
            for (int r = 0; r < anzahl && i + 3 + 2 * r < aus.size(); ++r) {
                fertig.push_back(aus[i + 2 + 2 * r]);
                fertig.push_back(aus[i + 3 + 2 * r]);
                if (aus[i + 2 + 2 * r] != "2 4") continue;
                for (int l = 0; l < n; ++l) {
                    fertig.push_back("2 " + std::to_string(5 + l));
                    fertig.push_back(aus[i + 3 + 2 * r]);
                }
                ++zeilen;
            }
            i += 1 + 2 * static_cast<size_t>(anzahl);
            continue;
        }
        fertig.push_back(s);
    }
    if (zeilen == 0) return {};
    std::string t;
    for (size_t i = 0; i < fertig.size(); ++i) t += fertig[i] + (i + 1 < fertig.size() ? "\n" : "");
    if (!inp.empty() && inp.back() == '\n') t += '\n';
    return t;
}

// One session of the binary in `ordner`: 0 when it ended as a session ends;
// `sekunden` the processor time the session took (user and system).
int Sitzung(const fs::path& ordner, double* sekunden)
{
    const std::string programm = Programm();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(ordner.c_str()) != 0) ::_exit(126);
        ::clearenv();
        ::setenv("PATH", "/usr/bin:/bin", 1);
        ::setenv("DATA", (ordner / "data").c_str(), 1);
        ::setenv("EXEC", (ordner / "exec").c_str(), 1);
        ::setenv("TEMP", (ordner / "temp").c_str(), 1);
        ::setenv("ZEV_DATAPATH", (ordner / "privat").c_str(), 1);
        ::setenv("ZEV_APPNUMBER", "53", 1);
        ::setenv("ORVI_SCRIPT", (ordner / "script.txt").c_str(), 1);
        ::setenv("ORVI_TRANSCRIPT", (ordner / "transcript.txt").c_str(), 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr) ||
            !std::freopen("/dev/null", "r", stdin))
            ::_exit(126);
        char* argv[] = {const_cast<char*>(programm.c_str()), const_cast<char*>("P1"), const_cast<char*>("31"),
                        const_cast<char*>("1"), nullptr};
        ::execv(programm.c_str(), argv);
        ::_exit(127);
    }
    int status = 0;
    struct rusage r {};
    ::wait4(pid, &status, 0, &r);
    *sekunden = static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                1e-6 * static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void BM_Drevospann_Beispiel_Lastfaelle(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const fs::path quelle = Quellordner() / "examples" / "spannbeton";
    char vorlage[] = "/tmp/bench_drevospann_XXXXXX";
    if (!::mkdtemp(vorlage)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path ordner = vorlage;
    for (const char* d : {"data", "exec", "temp", "privat"}) fs::create_directories(ordner / d);
    const std::string installieren = Quellordner().string() + "/scripts/install-data.sh '" +
                                     (ordner / "exec").string() + "' '" + (ordner / "privat").string() + "'";
    const std::string inp = Mit_Lastfaellen(Lies(quelle / "erwartet" / "P1_01.INP"), n);
    if (std::system(installieren.c_str()) != 0 || inp.empty()) {
        state.SkipWithError("no example position");
        fs::remove_all(ordner);
        return;
    }
    std::ofstream(ordner / "script.txt", std::ios::binary) << "press 5\npress 8\nset #6 0\npress 1\n";
    fs::copy_file(quelle / "P1_01.TXT", ordner / "P1_01.TXT");
    for (auto _ : state) {
        std::ofstream(ordner / "P1_01.INP", std::ios::binary) << inp;
        fs::remove(ordner / "P1_01.OLI");
        double sekunden = 0.0;
        if (Sitzung(ordner, &sekunden) != 0) {
            state.SkipWithError("session failed");
            break;
        }
        state.SetIterationTime(sekunden);
    }
    state.counters["Dokument"] = fs::exists(ordner / "P1_01.OLI") ? static_cast<double>(fs::file_size(ordner / "P1_01.OLI")) : 0.0;
    fs::remove_all(ordner);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Drevospann_Beispiel_Lastfaelle)
    ->Arg(0)
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();

}  // namespace
