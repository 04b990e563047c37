// The readers of the check run's exchange files on one input taken as a
// load-case result file and as a result-point file: the header, the ids,
// windows of 12 and 16 components in one block and in several.
#include <cstdio>
#include <string>
#include <unistd.h>

#include "fuzz/fuzz_rahmen.h"
#include "prestressed/run/xtr_dateien.h"

void Fuzz_Datei(FILE*, const unsigned char* daten, size_t laenge) {
  // The readers take a name and check counts against the file size.
  static const std::string name = "/tmp/fuzz_xtr_" + std::to_string(getpid()) + ".xtr";
  FILE* f = fopen(name.c_str(), "wb");
  if (!f) return;
  fwrite(daten, 1, laenge, f);
  fclose(f);

  Ergebnisquelle q;
  XtrLeseOptionen o;
  o.extra_ids = {7, 100003};
  if (Read_Xtr_Ergebnisdatei(name.c_str(), o, q) == 1 && q.gelesen) {
    const int p = q.p < 64 ? q.p : 64;
    for (int r : {12, 16}) {
      (void)Load_Xtr_Fenster(r, 0, p, q, [](int, int, double* w) { return w[0] >= -1e300 ? 1 : 0; });
      for (int erster = 0; erster < p; erster += 5) {
        const int w = p - erster < 5 ? p - erster : 5;
        if (Load_Xtr_Fenster(r, erster, w, q, nullptr) == 1) {
          XtrWerte werte;
          if (q.gesamt > 0 && q.ids[0] != 0) (void)Get_Xtr_Punktwerte(q.ids[0], 1, 0, q, w, r, &werte);
        }
      }
    }
  }
  Close_Xtr_Ergebnisdatei(q);

  FILE* s = fopen(name.c_str(), "rb");
  if (s) {
    Ergebnispunktsatz satz;
    (void)Read_Systeminformation_Xtr(s, satz, 1, 1);
    Free_Systeminformation(satz);
    fclose(s);
  }
  unlink(name.c_str());
}
