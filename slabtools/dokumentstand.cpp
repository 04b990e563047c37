#include "slabtools/dokumentstand.h"

#include "frame/bauteil_dateien.h"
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
    if (sicherung_da || !kopf) return s;
    s.dokument = Get_Eingabedokument_Start(prozessdateien.inpName, prozessdateien.oliName, dateitext, kopf);
    if (!s.dokument.gueltig) return s;
    s.daten = std::move(daten);
    s.herkunft = Dokumentherkunft::START;
    return s;
}

Dokumentstand Get_Dokumentstand_Berechnet(const std::string& dateitext, std::string daten)
{
    Dokumentstand s;
    if (dateitext.empty() || !Get_Bauteil_Dateistand(prozessdateien.oliName, s.dokument.zeit, s.dokument.groesse))
        return s;
    s.dokument.eingabe = dateitext;
    s.dokument.gueltig = true;
    s.daten = std::move(daten);
    s.herkunft = Dokumentherkunft::SITZUNG;
    return s;
}

Dokumentherkunft Get_Dokumentherkunft_Ende(const Dokumentstand& stand, const std::string& dateitext,
                                           const std::string& daten)
{
    return daten == stand.daten && Is_Eingabedokument_Unveraendert(stand.dokument, prozessdateien.oliName, dateitext)
               ? stand.herkunft
               : Dokumentherkunft::SPEICHERLAUF;
}

void Set_Dokumentstand_Gespeichert(const Dokumentstand& stand, Dokumentherkunft herkunft,
                                   const std::string& dateitext)
{
    (void)Set_Eingabedokument_Zeit(prozessdateien.inpName, prozessdateien.oliName, dateitext, herkunft,
                                   stand.dokument);
}

void Mark_Dokument_Veraltet()
{
    std::error_code fehler;
    const fs::path oli = Pfad(prozessdateien.oliName);
    const fs::file_time_type eingabe = fs::last_write_time(Pfad(prozessdateien.inpName), fehler);
    if (fehler || !fs::exists(oli, fehler)) return;
    fs::last_write_time(oli, eingabe + std::chrono::seconds(1), fehler);
}
