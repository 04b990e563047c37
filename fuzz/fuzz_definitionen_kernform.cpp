// Generated load collectives in the check engine's kernel form, as the
// generation of a type-100 group reads them back, against a fixed action
// model; a collection read is written again in the list table's form.
#include <cstdio>

#include "definitionen/lk_gruppen.h"
#include "fuzz/fuzz_rahmen.h"

namespace {

DefEinwirkungsliste* Aktionen() {
  DefEinwirkungsliste* l = Create_Einwirkungsliste();
  DefEinwirkung* g = Create_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
  DefEinwirkung* imp = Create_Einwirkung(1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
  imp->flags2 |= EINWIRKUNG_FLAG_IMPERFEKTION;
  (void)Add_Lastfall(g, Create_Lastfall(1, 1, 1, "g1", 0, nullptr, g, nullptr));
  (void)Add_Lastfall(g, Create_Lastfall(1, 2, 2, "g2", 0, nullptr, g, nullptr));
  (void)Add_Lastfall(imp, Create_Lastfall(1, 50001, 50001, "Schief", 0, nullptr, imp, nullptr));
  (void)Add_Einwirkung(l, g);
  (void)Add_Einwirkung(l, imp);
  return l;
}

}  // namespace

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  static DefEinwirkungsliste* aktionen = Aktionen();
  static DefLastkollektivgruppe* gruppe = Create_Lastkollektivgruppe(0, 40, 1000001, "G", 0, nullptr);
  LKGruppe_Ergebnis* e = Read_LKGruppe_Ergebnis(f, gruppe, aktionen);
  if (e) (void)Write_LKGruppeListe_Daten(Fuzz_Ausgabe(), e, Get_LKGruppeListe_Typhandler());
  Free_LKGruppe_Ergebnis(e);
}
