/*
 * Closes an editing session by asking whether to save, discard or carry on, and shows or prints
 * the component's document. The main sheet is undefined only once the answer is to leave and, when
 * saving, the caller's check has passed.
 */
#include "frame/abschluss.h"

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"

namespace {

const int Code_OK = 1;
const int Code_Abbruch = 3;

}  // namespace

int Ask_Bearbeitung_Beenden()
{
    int cx = _NPIXEL_X / 2;
    int cy = _NPIXEL_Y / 2;
    int save = 1;
    Define_Prop_Sheet_(cx - 115, cy - 57, cx + 114, cy + 57, 1, 1, "BEARBEITUNG BEENDEN", 4, 1);
    Draw_Funny_Text_to_PS_(cx - 25, cy + 9, "speichern", 0, 2);
    Draw_Funny_Text_to_PS_(cx - 82, cy - 7, "Bearbeitungszustand", 0, 2);
    Add_Single_Button_to_PS_(cx + 70, cy + 29, 1, Code_OK, nullptr, &_SYMBOLIC_OK_RASTER);
    Add_Help_to_PS_(cx - 11, cy + 30, 1, 0, nullptr, "FINISH_ZRV_000");
    Add_Single_Button_to_PS_(cx - 94, cy + 29, 1, Code_Abbruch, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Logical_Button_to_PS_(cx + 53, cy, 1, 0, &save, nullptr, &_SYMBOLIC_YES_RASTER,
                              &_SYMBOLIC_NO_RASTER);
    Init_Mouse_Position_(cx + 78, cy + 37);
    Activate_Prop_Sheet_();
    int code = 0;
    do {
        code = Edit_Prop_Sheet_();
    } while (code != Code_OK && code != Code_Abbruch);
    Undefine_Prop_Sheet_();
    // The save switch counts only with OK: switched off it gives BEENDEN_VERWERFEN, while
    // cancelling gives BEENDEN_WEITER whatever its state.
    return code == Code_OK ? (save ? BEENDEN_SPEICHERN : BEENDEN_VERWERFEN) : BEENDEN_WEITER;
}

int Hauptblatt_Beenden(bool (*speicherbar)())
{
    const int antwort = Ask_Bearbeitung_Beenden();
    if (antwort == BEENDEN_WEITER) return -1;
    // A null callback means no check. A refusal returns -1 with the main sheet still defined, so
    // editing can continue.
    if (antwort == BEENDEN_SPEICHERN && speicherbar && !speicherbar()) return -1;
    Undefine_Prop_Sheet_();
    return antwort == BEENDEN_SPEICHERN ? 1 : 0;
}

void Zeige_Bauteildokument(int drucken)
{
    char name[260];
    // Without a file name nothing is shown or printed.
    if (!Build_Bauteil_Dateiname(name, prozessdateien.oliName, sizeof name)) return;
    if (drucken)
        Quick_OLI_Print_(prozessdateien.componentId, name);
    else
        Quick_OLI_View_(prozessdateien.componentId, name);
}
