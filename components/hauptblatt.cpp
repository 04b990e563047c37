#include "components/hauptblatt.h"

#include "frame/abschluss.h"
#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"

void Zeige_Bauteildokument(int drucken) {
  char name[260];
  Build_Bauteil_Dateiname(name, prozessdateien.oliName, sizeof name);
  if (drucken)
    Quick_OLI_Print_(prozessdateien.componentId, name);
  else
    Quick_OLI_View_(prozessdateien.componentId, name);
}

int Hauptblatt_Beenden() {
  const int antwort = Ask_Bearbeitung_Beenden();
  if (antwort == BEENDEN_WEITER) return -1;
  Undefine_Prop_Sheet_();
  return antwort == BEENDEN_SPEICHERN ? 1 : 0;
}
