#include "prestressed/frame/spannbeton_vorlaeufig.h"

#include "frame/bauteil_dateien.h"
#include "frame/oli.h"
#include "frame/prozessdateien.h"
#include "kit/meldung.h"
#include "prestressed/frame/sicherheitsbeiwerte_druck.h"

void Show_Noch_Nicht_Verfuegbar(const char* was)
{
    Show_Meldung(0, MELDUNGSMODUS_ZEIGEN, "%s\nnoch nicht verfügbar", was ? was : "");
}

void Set_Kontext_aus_Querschnitt_Vorlaeufig(int) {}

int Update_Editormodelle_Vorlaeufig() { return 0; }
int Close_Nachweis_Arbeitsdateien_Vorlaeufig() { return 0; }

int Run_Nachweisberechnung_Vorlaeufig(const char* ausgabe)
{
    if (!ausgabe) return 1;
    const int r = Write_File_Replacing(ausgabe, "~", [](FILE* f) -> int {
        if (Write_Output_Document_Head(f, prozessdateien.positionNumber, prozessdateien.positionTitle, 0) != 0)
            return 1;
        Print_Materialsicherheitsbeiwerte(f, DRUCK_VOLLSTAENDIG);
        std::fputs(OLI_TEXTTABELLE " " OLI_BOLD "Nachweisberechnung noch nicht verfügbar" OLI_REGULAR "\n" OLI_END_OF_TEXT,
                   f);
        return std::ferror(f) ? 1 : 0;
    });
    Show_Noch_Nicht_Verfuegbar("Nachweisberechnung");
    return r;
}
