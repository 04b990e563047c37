// The run's reader of the check input "NWIN.TMP" on one input: the action
// sections, the verifications of both sections against them with the
// run's group lookup left out, the calculated load cases, and their values
// over a small window.
#include <cstdio>
#include <vector>

#include "fuzz/fuzz_rahmen.h"
#include "frame/zahlen_lesen.h"
#include "prestressed/run/laufeingabe.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  EinwirkungslistePtr e;
  if (Read_Einwirkungen_Lauf(f, e) != 1) return;
  for (const char* abschnitt : {"#NACHWEISE", "#STARTNACHWEISE"}) {
    NachweislistePtr n;
    const int arten[1] = {2};
    if (Read_Nachweise_Lauf(f, e.get(), n, nullptr, abschnitt, arten, 1, LAUF_ALLE_AKTIV) == 1)
      Free_Nachweis_Wertelisten(n.get());
  }
  if (Find_Abschnitt(f, "CALCLOADS")) {
    int anzahl = 0;
    if (!Lies_Ganzzahl(f, &anzahl, 0, 64)) return;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
    Rechenlastfaelle r;
    if (Read_Rechenlastfaelle(f, anzahl, e.get(), r) == 1) {
      // Three points of 16 components for as many entities as the entries name.
      int entitaeten = 1;
      for (const Rechenlastfall& x : r.eintraege) {
        if (x.ziel + 1 > entitaeten && x.ziel < 128) entitaeten = x.ziel + 1;
        if (x.quelle + 1 > entitaeten && x.quelle < 128) entitaeten = x.quelle + 1;
      }
      std::vector<double> werte(static_cast<size_t>(entitaeten) * 3 * 16, 1.0);
      (void)Calc_Rechenlastfaelle(r, 0, werte.data(), 3, 16, entitaeten);
    }
  }
}
