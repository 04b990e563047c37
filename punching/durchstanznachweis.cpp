#include <cstdarg>

#include "punching/durchstanz_1045_1.h"
#include "punching/durchstanz_din1045.h"
#include "punching/durchstanz_duebel.h"
#include "punching/durchstanz_ergebnis.h"

namespace {

FILE* notizen = nullptr;

}  // namespace

void Set_Durchstanz_Notizen(FILE* f) { notizen = f; }

void Durchstanz_Notiz(const char* format, ...) {
  if (!notizen) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(notizen, format, args);
  va_end(args);
}

int Calc_Durchstanznachweis(const DurchstanzGeometrie* g, const DurchstanzLasten* l, const DurchstanzParameter* p,
                            DurchstanzErgebnis* e, FILE* f) {
  notizen = f;
  if (p->norm == Norm_Zahl(Bemessungsnorm::DIN1045_1)) return Calc_Durchstanz_DIN1045_1(g, l, p, e->e1045_1);
  if (p->duebel) return Calc_Durchstanz_Schubduebel(g, l, p, e->duebel);
  return Calc_Durchstanz_DIN1045(g, l, p, e->e788);
}
