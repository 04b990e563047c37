#include "footing/model/temp_sicherung.h"

#include "footing/model/projektdaten.h"
#include "slabtools/versionsdaten_fund.h"
#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string Projektpfad() { return Get_Bauteil_Dateiname(prozessdateien.inpName); }

// The question over a sheet of 2 x 2 pixels, activated and removed at once.
bool Frage_Sicherung()
{
    Define_Prop_Sheet_(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
    Activate_Prop_Sheet_();
    Undefine_Prop_Sheet_();
    return Ask_Temp_Sicherung_Laden();
}

const Eingabesicherung projekt{
    [](FILE* f) { return Read_Projektdatei(f); },
    [](FILE* f) { return Write_Projektdatei(f); },
    [] { Init_Projektdaten(); },
    Frage_Sicherung,
    Get_Versionsdaten_Fehlerstelle,
};

}  // namespace

int Load_Projektdatei_Start() { return Load_Eingabedatei_Gesichert(Projektpfad().c_str(), projekt); }

bool Exists_Temp_Sicherung()
{
    std::error_code fehler;
    return std::filesystem::exists(Get_Sicherungsdatei(Projektpfad().c_str()), fehler);
}

int Write_Temp_Sicherung() { return Write_Eingabesicherung(Projektpfad().c_str(), projekt); }

int Clear_Temp_Sicherung() { return Clear_Eingabesicherung(Projektpfad().c_str()); }

int Save_Projektdatei()
{
    return Write_File_Replacing(Projektpfad().c_str(), EINGABE_GESCHWISTER,
                                [](FILE* f) { return Write_Projektdatei(f); });
}
