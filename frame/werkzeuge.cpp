#include "frame/werkzeuge.h"

#include "frame/orvi.h"
#include "frame/texte.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

// "EXEC" (or another folder variable) + "/" + name; empty when unset.
std::string Werkzeugpfad(const char* variable, const char* name)
{
    const char* folder = std::getenv(variable);
    if (!folder || !*folder) {
        return {};
    }
    return std::string(folder) + "/" + name;
}

// Starts program with at most one argument through the environment's
// starter (an argument vector, no shell); mode 1 or 2: without waiting.
// 0 when it cannot be started.
pid_t Starte(const std::string& program, const char* argument, int mode)
{
    if (program.empty()) {
        return 0;
    }
    std::fflush(nullptr);
    const char* argv[3] = {program.c_str(), argument, nullptr};
    int process = ZEVSpawnv_(mode, program.c_str(), argv);
    return process > 0 ? static_cast<pid_t>(process) : 0;
}

// 1 while the process runs; reaps it once it has ended.
int Laeuft(pid_t pid) { return pid > 0 && CheckZEVProcess_(static_cast<int>(pid)) == 0 ? 1 : 0; }

void Warte_ms(int ms)
{
    timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

void Meldung(const char* title, const char* const* lines, int n)
{
    Init_Message_();
    if (title) {
        Set_Message_Title_(title);
    }
    for (int i = 0; i < n; ++i) {
        Fill_Message_(lines[i]);
    }
    Draw_Message_();
}

// The tools of the environment show a window while they run; here the
// running process stands for it.
struct Werkzeug {
    const char* program;
    const char* argument;
    const char* purpose;  // second half of the "already active" message
    const char* waitText;
    pid_t pid;
};

Werkzeug Zeichnix = {"Zeichnix.exe", nullptr, "Das ZEV-Werkzeug zur Planbearbeitung",
                     "Warte auf Ende des Planerstellungsmoduls", 0};
Werkzeug Partpick = {"PARTPICK.exe", "1", "Das ZEV-Werkzeug zur Auswahl von Bauteilen",
                     "Bitte wählen Sie ein Bauteil aus", 0};

// The wait box in the middle of the screen with a row of ten squares.
struct Wartebox {
    int x, y;
    explicit Wartebox(const char* text)
    {
        x = (_NPIXEL_X - 260) / 2;
        y = (_NPIXEL_Y - 60) / 2;
        Save_Screen_Rectangle_(x, y, x + 260, y + 60);
        pxFgc_(_WHITE_CI);
        pxRect_(x, y, x + 260, y + 60);
        pxFgc_(_BLACK_CI);
        pxLine_(x, y, x + 260, y);
        pxLine_(x + 260, y, x + 260, y + 60);
        pxLine_(x + 260, y + 60, x, y + 60);
        pxLine_(x, y + 60, x, y);
        int length = static_cast<int>(std::strlen(text));
        pxText_(x + 10, y + 10, text, length);
        pxText_(x + 11, y + 10, text, length);
        msStCu_(1);
        pxFlsh_();
    }
    void Quadrat(int i)
    {
        pxFgc_(Nearest_Color_Index_(0, 128, 255));
        pxRect_(x + 15 + 23 * i, y + 35, x + 30 + 23 * i, y + 50);
        pxFlsh_();
    }
    ~Wartebox()
    {
        msStCu_(0);
        Restore_Screen_Rectangle_();
        pxFlsh_();
    }
};

// Steps 1 to 5 of the tools that the program waits for: 1 when the tool
// ran, 0 when it was already active or could not be started.
int Starte_Und_Warte(Werkzeug& tool, const char* argument)
{
    if (Laeuft(tool.pid)) {
        const char* lines[] = {tool.purpose, "ist bereits aktiv. Bitte schließen Sie",
                               "das Fenster und versuchen es erneut."};
        Meldung(nullptr, lines, 3);
        return 0;
    }
    tool.pid = Starte(Werkzeugpfad("EXEC", tool.program), argument, 1);
    if (!tool.pid) {
        return 0;
    }
    Wartebox box(tool.waitText);
    for (int square = 0; Laeuft(tool.pid); square = (square + 1) % 10) {
        box.Quadrat(square);
        Warte_ms(120);
    }
    tool.pid = 0;
    return 1;
}

pid_t Bildlupe = 0;

}  // namespace

int Start_Zeichnix(const char* argument) { return Starte_Und_Warte(Zeichnix, argument); }

const PartpickErgebnis* Start_Partpick()
{
    static PartpickErgebnis result;
    if (!Starte_Und_Warte(Partpick, Partpick.argument)) {
        return nullptr;
    }
    std::string path = Werkzeugpfad("TEMP", "PARTPICK.tmp");
    FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
    if (!file) {
        return nullptr;
    }
    result = PartpickErgebnis{};
    if (std::fscanf(file, "%d%d", &result.werte[0], &result.werte[1]) != 2) {
        result.werte[0] = result.werte[1] = 0;
    }
    for (auto& text : result.texte) {
        if (Read_Guillemet_Text(file, text) < 0) {
            text[0] = '\0';
        }
    }
    std::fclose(file);
    std::remove(path.c_str());
    return &result;
}

const char* Start_Sectlib(int wait)
{
    static char answer[256];
    std::string program = Werkzeugpfad("EXEC", "SECTLIB");
    if (!wait) {
        // Left running; a thread of its own reaps it when it ends.
        if (pid_t pid = Starte(program, nullptr, 1)) {
            std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
        }
        return nullptr;
    }
    pid_t pid = Starte(program, "TRANSFER", 1);
    if (!pid) {
        return nullptr;
    }
    // The box waits while the tool runs: the running process stands for the
    // busy flag, polled between the animation frames.
    int x = (_NPIXEL_X - 240) / 2, y = (_NPIXEL_Y - 90) / 2;
    Save_Screen_Rectangle_(x, y, x + 240, y + 90);
    pxText_(x + 20, y + 10, "Warte auf Antwort", 17);
    pxText_(x + 20, y + 26, "des Profilmanagers", 18);
    for (int frame = 0; Laeuft(pid); frame = (frame + 1) % 18) {
        pxDrawPartialTransparentDIB_("Anima1.bmp", x + 88, y + 24, x + 150, y + 85, 0, 63 * frame, -1,
                                     -1, -1);
        pxFlsh_();
        Warte_ms(60);
    }
    Restore_Screen_Rectangle_();
    std::string path = Werkzeugpfad("TEMP", "SECTLB");
    FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
    if (!file) {
        return nullptr;
    }
    if (std::fscanf(file, "%255s", answer) != 1) {
        answer[0] = '\0';
    }
    std::fclose(file);
    std::remove(path.c_str());
    return answer;
}

const SectlibProfil* Find_Sectlib_Profile(const char* name)
{
    static SectlibProfil result;
    std::string path = Werkzeugpfad("DATA", "SECTLB");
    if (!name || path.empty()) {
        return nullptr;
    }
    char key[SECTLIB_NAME + 1];
    std::snprintf(key, sizeof key, "%-15.15s", Trim_Text(name));
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return nullptr;
    }
    unsigned char record[SECTLIB_SATZ];
    const SectlibProfil* found = nullptr;
    while (!found && std::fread(record, 1, sizeof record, file) == sizeof record) {
        bool same = true;
        for (int i = 0; i < SECTLIB_NAME && same; ++i) {
            int c = record[i];
            if (c >= 'a' && c <= 'z') {
                c = c - 'a' + 'A';
            }
            same = c == static_cast<unsigned char>(key[i]);
        }
        if (same) {
            result = SectlibProfil{};
            std::memcpy(result.name, record, SECTLIB_NAME);
            result.art = record[SECTLIB_NAME];
            std::memcpy(result.werte, record + 16, sizeof result.werte);
            found = &result;
        }
    }
    std::fclose(file);
    return found;
}

pid_t Start_Bildlupe(const char* argument)
{
    if (Laeuft(Bildlupe)) {
        ShowZEVProcessWindow_(static_cast<int>(Bildlupe), 4);
        return Bildlupe;
    }
    Bildlupe = 0;
    if (!std::getenv("EXEC")) {
        const char* lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"};
        Meldung("Installationsfehler", lines, 2);
        return 0;
    }
    std::string program = Werkzeugpfad("EXEC", "BILDLUPE.EXE");
    struct stat st{};
    if (::stat(program.c_str(), &st) != 0) {
        const char* lines[] = {"Das ZEV-Werkzeug", "- BILDLUPE -", "ist nicht installiert!"};
        Meldung("Installationsproblem", lines, 3);
        return 0;
    }
    Bildlupe = Starte(program, argument, 2);
    return Bildlupe;
}
