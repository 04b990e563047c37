#include "design/querkraft_satz.h"

#include <cstring>

int Reset_Schubbemessungsdaten(Schubbemessungsdaten* s) {
  std::memset(s, 0, sizeof *s);
  s->material = nullptr;
  s->alpha = 90.0;
  s->sigma_s = 300.0;
  s->wirkung = 1.0;
  return 0;
}

const BetonEintrag& Schub_Beton(const Schubbemessungsdaten* s) {
  static const BetonEintrag leer{};
  const MaterialRecord* m = s->material;
  if (!m || m->Anzahl_Beton < 1 || !m->Betoneintraege) return leer;
  return m->Betoneintraege[0];
}

double Schub_fyd_Stahl(const Schubbemessungsdaten* s) {
  const MaterialRecord* m = s->material;
  if (!m || m->Anzahl_Stahl < 1 || !m->Stahleintraege) return 0.0;
  return m->Stahleintraege[0].f_yd;
}
