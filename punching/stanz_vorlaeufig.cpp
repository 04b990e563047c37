#include "punching/stanz_vorlaeufig.h"

#include "kit/meldung.h"

namespace {

int Nicht_Verfuegbar(const char* was) {
  Show_Meldung(0, MELDUNGSMODUS_ZEIGEN, "%s ist in dieser Programmversion noch nicht verfügbar.", was);
  return 0;
}

}  // namespace

int Edit_Geometrie_Durchstanz_Vorlaeufig(int, DurchstanzGeometrie*, int) { return Nicht_Verfuegbar("Geometrieblatt"); }
