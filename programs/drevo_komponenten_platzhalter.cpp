// TEMPORARY STAND-INS for the components that are not built yet.  Each
// shows the main sheet, runs its loop until "Ende" and says that the
// component is not available when a sheet or the computation is asked for.
// A component that is built replaces its stand-in here.
#include "programs/drevo_komponenten.h"

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"

namespace {

int Platzhalter_Komponente(const char* name)
{
    if (!Set_Bauteil_Prefix(prozessdateien.componentId)) return 0;
    Activate_Prop_Sheet_();
    for (;;) {
        int code = Edit_Prop_Sheet_();
        if (code == 8 || code == 0) return 0;
        if (code == 7) {
            Helpview_("GLOBAL_HELP");
            continue;
        }
        Init_Message_();
        Fill_Message_(name);
        Fill_Message_("ist in dieser Programmversion noch nicht verfügbar.");
        Draw_Message_();
    }
}

} // namespace

int Run_Bauteil_Zweiachsig(int) { return Platzhalter_Komponente("Bauteil zweiachsig"); }
