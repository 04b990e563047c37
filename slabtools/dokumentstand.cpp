#include "slabtools/dokumentstand.h"

#include "frame/bauteil_dateien.h"
#include "frame/prozessdateien.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

fs::path Pfad(const char* name) { return Native_Dateiname(Get_Bauteil_Dateiname(name)); }

bool Lies_Datei(const fs::path& pfad, std::string& text)
{
    std::ifstream in(pfad, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// The time of change (ns) and the size of a file; false when it is not there.
bool Stand(const fs::path& pfad, std::int64_t& zeit, std::uintmax_t& groesse)
{
    std::error_code fehler;
    const fs::file_time_type t = fs::last_write_time(pfad, fehler);
    if (fehler) return false;
    groesse = fs::file_size(pfad, fehler);
    if (fehler) return false;
    zeit = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    return true;
}

}  // namespace

Dokumentstand Get_Dokumentstand_Start(bool sicherung_da, const std::string& dateitext, std::string daten,
                                      bool (*kopf)(const std::string&))
{
    Dokumentstand s;
    std::string datei, dokument;
    std::int64_t zeit_eingabe = 0;
    std::uintmax_t groesse_eingabe = 0;
    if (sicherung_da || dateitext.empty() || !Lies_Datei(Pfad(prozessdateien.inpName), datei) || datei != dateitext)
        return s;
    const fs::path oli = Pfad(prozessdateien.oliName);
    if (!Stand(oli, s.zeit, s.groesse) || !Stand(Pfad(prozessdateien.inpName), zeit_eingabe, groesse_eingabe) ||
        s.zeit > zeit_eingabe)
        return s;
    if (!Lies_Datei(oli, dokument) || dokument.size() != s.groesse || !kopf || !kopf(dokument)) return s;
    s.daten = std::move(daten);
    s.gueltig = true;
    return s;
}

Dokumentstand Get_Dokumentstand_Berechnet(std::string daten)
{
    Dokumentstand s;
    if (!Stand(Pfad(prozessdateien.oliName), s.zeit, s.groesse)) return s;
    s.daten = std::move(daten);
    s.gueltig = true;
    return s;
}

bool Is_Dokument_Der_Eingabe(const Dokumentstand& stand, const std::string& daten)
{
    std::int64_t zeit = 0;
    std::uintmax_t groesse = 0;
    return stand.gueltig && Stand(Pfad(prozessdateien.oliName), zeit, groesse) && zeit == stand.zeit &&
           groesse == stand.groesse && daten == stand.daten;
}

void Mark_Dokument_Veraltet()
{
    std::error_code fehler;
    const fs::path oli = Pfad(prozessdateien.oliName);
    const fs::file_time_type eingabe = fs::last_write_time(Pfad(prozessdateien.inpName), fehler);
    if (fehler || !fs::exists(oli, fehler)) return;
    fs::last_write_time(oli, eingabe + std::chrono::seconds(1), fehler);
}
