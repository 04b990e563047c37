#include "footing/temp_sicherung.h"

#include "footing/projektdaten.h"
#include "frame/bauteil_dateien.h"
#include "frame/fehlerliste.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

long Temp_Sicherung_Position = 0;

namespace {

struct Zustand {
    long regulaer_ende = -1;   // end of the regular data; -1 unknown (no file or unreadable)
    bool nur_sicherung = false;  // the file was made for the copy alone
    bool geschrieben = false;  // a sentinel of this run stands in the file
};
Zustand zustand;

std::string Projektpfad() { return Get_Bauteil_Dateiname(prozessdateien.inpName); }

int Write_Ganz(const std::string& pfad)
{
    const int r = Write_File_Replacing(pfad.c_str(), ".neu", [](FILE* f) { return Write_Projektdatei(f); });
    if (r == 0) {
        struct stat st {};
        zustand.regulaer_ende = ::stat(Native_Dateiname(pfad.c_str()).c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
        zustand.nur_sicherung = false;
    }
    return r;
}

bool Frage_Sicherung()
{
    Define_Prop_Sheet_(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
    Activate_Prop_Sheet_();
    Undefine_Prop_Sheet_();
    Init_Message_();
    Set_Message_Symbol_(3);
    Fill_Message_("Es existiert noch eine temporäre Sicherung, die vor");
    Fill_Message_("der letzten Berechnung der Position gespeichert wurde.");
    Fill_Message_("Dies läßt auf einen irregulären Abbruch während der");
    Fill_Message_("Berechnung schließen.");
    Fill_Message_("");
    Fill_Message_("Soll die temporäre Sicherung anstelle der");
    Fill_Message_("älteren regulären Sicherung geladen werden?");
    return Answer_is_Yes_(1) != 0;
}

// Nothing but white space between the file's start and the position.
bool Nur_Leerraum_Bis(FILE* datei, long position)
{
    std::rewind(datei);
    for (long i = 0; i < position; ++i) {
        const int c = std::fgetc(datei);
        if (c == EOF) break;
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return false;
    }
    return true;
}

}  // namespace

void Reset_Temp_Sicherung()
{
    Temp_Sicherung_Position = 0;
    zustand = Zustand{};
}

int Find_Temp_Sentinel(FILE* datei)
{
    if (!datei) return 0;
    const size_t n = std::strlen(TEMP_SENTINEL);
    // The search starts inside the line the reader stopped in; that rest
    // of a line is the end of the regular data, never a sentinel of its own
    // (the sentinel is always written behind a line end).
    std::string zeile;
    int c;
    while ((c = std::fgetc(datei)) != EOF) {
        if (c == '\n') {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (zeile == TEMP_SENTINEL) return 1;
            zeile.clear();
        } else if (zeile.size() <= n + 1) {
            zeile.push_back(static_cast<char>(c));
        }
    }
    return 0;
}

int Load_Projektdatei_Start()
{
    Reset_Temp_Sicherung();
    const std::string pfad = Projektpfad();
    const std::string nativ = Native_Dateiname(pfad.c_str());
    struct stat st {};
    if (::stat(nativ.c_str(), &st) != 0) {
        PrintMessage_("Eingabdatei fehlerhaft oder nicht vorhanden !");
        PrintMessage_("Daten werden auf Default Werte gesetzt!");
        Init_Projektdaten();
        return 0;
    }
    FILE* datei = std::fopen(nativ.c_str(), "r");
    if (!datei) {
        Show_Lesefehler();
        PrintMessage_("Daten werden auf Default Werte gesetzt!");
        Init_Projektdaten();
        zustand.regulaer_ende = -1;
        return 0;
    }
    Init_Projektdaten();
    const bool gelesen = Read_Projektdatei(datei) == 0;
    bool gefunden = false, ohne_regulaere_daten = false;
    if (gelesen) {
        zustand.regulaer_ende = std::ftell(datei);
        gefunden = Find_Temp_Sentinel(datei) != 0;
    } else {
        // A run of a new position ended during its calculation: the file holds
        // the sentinel and the copy only.  (Damaged regular data with a copy
        // behind them offer the copy as well.)
        std::rewind(datei);
        gefunden = Find_Temp_Sentinel(datei) != 0;
        if (gefunden) {
            const long nach = std::ftell(datei);
            ohne_regulaere_daten = Nur_Leerraum_Bis(datei, nach - static_cast<long>(std::strlen(TEMP_SENTINEL)) - 1);
            std::fseek(datei, nach, SEEK_SET);
        } else {
            Show_Lesefehler();
            PrintMessage_("Daten werden auf Default Werte gesetzt!");
        }
        Init_Projektdaten();
    }
    if (!gefunden) {
        std::fclose(datei);
        return 0;
    }
    const bool ja = Frage_Sicherung();
    if (ja && Read_Projektdatei(datei) != 0) {
        // The copy cannot be read: it costs only the copy; the file stays as
        // it is and the question comes again at the next start.
        std::fclose(datei);
        Show_Lesefehler();
        return 0;
    }
    std::fclose(datei);
    if (!ja && !gelesen && !ohne_regulaere_daten) {
        // Regular data that cannot be read are not replaced by the defaults.
        return 0;
    }
    if (Write_Ganz(pfad) != 0) Show_Schreibfehler();
    return 0;
}

int Write_Temp_Sicherung()
{
    const std::string pfad = Projektpfad();
    const std::string nativ = Native_Dateiname(pfad.c_str());
    struct stat st {};
    if (::stat(nativ.c_str(), &st) != 0) {
        // A new position: a file of the sentinel and the copy, beside and renamed.
        const int r = Write_File_Replacing(pfad.c_str(), ".neu", [](FILE* f) {
            if (std::fprintf(f, "\n%s\n", TEMP_SENTINEL) < 0) return 1;
            return Write_Projektdatei(f);
        });
        if (r != 0) return 1;
        Temp_Sicherung_Position = 0;
        zustand.nur_sicherung = true;
        zustand.regulaer_ende = 0;
        zustand.geschrieben = true;
        return 0;
    }
    FILE* datei = std::fopen(nativ.c_str(), "r+");
    if (!datei) return 1;
    long position = zustand.regulaer_ende;
    if (position < 0) {
        // Regular data that could not be read: the copy goes behind the whole file.
        std::fseek(datei, 0, SEEK_END);
        position = std::ftell(datei);
        zustand.regulaer_ende = position;
    }
    Temp_Sicherung_Position = position;
    int r = std::fseek(datei, position, SEEK_SET) != 0 ? 1 : 0;
    if (!r) r = std::fprintf(datei, "\n%s\n", TEMP_SENTINEL) < 0 ? 1 : 0;
    if (!r) r = Write_Projektdatei(datei);
    if (std::fflush(datei) != 0) r = 1;
    ::fsync(::fileno(datei));
    if (std::fclose(datei) != 0) r = 1;
    zustand.geschrieben = true;
    return r;
}

int Clear_Temp_Sicherung()
{
    if (!zustand.geschrieben) return 0;
    zustand.geschrieben = false;
    const std::string nativ = Native_Dateiname(Projektpfad().c_str());
    if (zustand.nur_sicherung) {
        zustand.nur_sicherung = false;
        zustand.regulaer_ende = -1;
        return std::remove(nativ.c_str()) == 0 ? 0 : 1;
    }
    FILE* datei = std::fopen(nativ.c_str(), "r+");
    if (!datei) return 1;
    int r = std::fseek(datei, Temp_Sicherung_Position, SEEK_SET) != 0 ? 1 : 0;
    if (!r) r = std::fputs("\n                 \n", datei) < 0 ? 1 : 0;
    if (std::fflush(datei) != 0) r = 1;
    ::fsync(::fileno(datei));
    if (std::fclose(datei) != 0) r = 1;
    return r;
}

int Save_Projektdatei() { return Write_Ganz(Projektpfad()); }
