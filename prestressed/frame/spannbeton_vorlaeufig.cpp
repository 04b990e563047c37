#include "prestressed/frame/spannbeton_vorlaeufig.h"

#include "kit/meldung.h"

void Show_Noch_Nicht_Verfuegbar(const char* was)
{
    Show_Meldung(0, MELDUNGSMODUS_ZEIGEN, "%s\nnoch nicht verfügbar", was ? was : "");
}
