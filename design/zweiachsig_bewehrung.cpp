#include "design/zweiachsig_bewehrung.h"

#include <cstdio>
#include <cstring>

void Clear_Gewaehlte_Bewehrung_Zweiachsig(GewaehlteBewehrungZweiachsig* g) {
  std::memset(g, 0, sizeof *g);
}

const char* Get_Gruppenname(int gruppe, int anzahl_einzelgruppen) {
  static char name[16];
  std::snprintf(name, sizeof name, "%c%d", gruppe < anzahl_einzelgruppen ? 'E' : 'L', gruppe + 1);
  return name;
}
