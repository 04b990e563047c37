#include "slabtools/dokumentstand.h"

#include "frame/bauteil_dateien.h"
#include "frame/eingabedokument.h"
#include "frame/prozessdateien.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

fs::path Pfad(const char* name) { return Native_Dateiname(Get_Bauteil_Dateiname(name)); }

}  // namespace

Dokumentstand Get_Dokumentstand_Start(bool sicherung_da, const std::string& dateitext, std::string daten,
                                      bool (*kopf)(const std::string&))
{
    Dokumentstand s;
    std::string datei, dokument;
    std::int64_t zeit_eingabe = 0;
    std::uintmax_t groesse_eingabe = 0;
    if (sicherung_da || dateitext.empty() || !Read_Bauteil_Text(prozessdateien.inpName, datei) || datei != dateitext)
        return s;
    if (!Get_Bauteil_Dateistand(prozessdateien.oliName, s.zeit, s.groesse) ||
        !Get_Bauteil_Dateistand(prozessdateien.inpName, zeit_eingabe, groesse_eingabe) || s.zeit > zeit_eingabe)
        return s;
    if (!Read_Bauteil_Text(prozessdateien.oliName, dokument) || dokument.size() != s.groesse || !kopf ||
        !kopf(dokument))
        return s;
    s.daten = std::move(daten);
    s.gueltig = true;
    return s;
}

Dokumentstand Get_Dokumentstand_Berechnet(std::string daten)
{
    Dokumentstand s;
    if (!Get_Bauteil_Dateistand(prozessdateien.oliName, s.zeit, s.groesse)) return s;
    s.daten = std::move(daten);
    s.gueltig = true;
    return s;
}

bool Is_Dokument_Der_Eingabe(const Dokumentstand& stand, const std::string& daten)
{
    std::int64_t zeit = 0;
    std::uintmax_t groesse = 0;
    return stand.gueltig && Get_Bauteil_Dateistand(prozessdateien.oliName, zeit, groesse) && zeit == stand.zeit &&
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
