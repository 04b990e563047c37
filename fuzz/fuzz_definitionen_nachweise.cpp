// Verifications model of the definitions in its project-file form, read
// against a fixed action model with the footing program's group tables (a
// type-100 group and a list group) and, for a root of type 100, the root
// parameter table; then written again, the groups asked for their
// collectives and every action and load case removed from the rows.
#include <cstdio>

#include "definitionen/def_nachweise.h"
#include "definitionen/lk_gruppen.h"
#include "fuzz/fuzz_rahmen.h"

namespace {

const DefTyphandler* Gruppen(int typ) {
  return typ == LKGRUPPE_TYP_100 ? Get_LKGruppe100_Typhandler() : Get_LKGruppeListe_Typhandler();
}

const DefTyphandler* Wurzel(int typ) { return typ == 100 ? Get_Nachweis_Parameter_Typhandler() : nullptr; }

// G (id 1) with load case 1, Q (id 2) with load cases 2 and 3, the
// imperfection container with imperfection 50001.
DefEinwirkungsliste* Aktionen() {
  DefEinwirkungsliste* l = Create_Einwirkungsliste();
  DefEinwirkung* g = Create_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
  DefEinwirkung* q = Create_Einwirkung(1, 5, 1, 2, 2, "Q", 0, nullptr);
  DefEinwirkung* imp = Create_Einwirkung(1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
  imp->flags2 |= EINWIRKUNG_FLAG_IMPERFEKTION;
  (void)Add_Lastfall(g, Create_Lastfall(1, 1, 1, "g1", 0, nullptr, g, nullptr));
  (void)Add_Lastfall(q, Create_Lastfall(1, 2, 2, "q2", 0, nullptr, q, nullptr));
  (void)Add_Lastfall(q, Create_Lastfall(31, 3, 3, "q3", 0, nullptr, q, nullptr));
  (void)Add_Lastfall(imp, Create_Lastfall(1, 50001, 50001, "Schief", 0, nullptr, imp, nullptr));
  (void)Add_Einwirkung(l, g);
  (void)Add_Einwirkung(l, q);
  (void)Add_Einwirkung(l, imp);
  return l;
}

}  // namespace

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  static DefEinwirkungsliste* aktionen = Aktionen();
  (void)Set_Lastkollektivgruppe_Typhandler_Getter(Gruppen);
  (void)Set_Nachweisliste_Typhandler_Getter(Wurzel);
  DefNachweisliste* l = Read_Nachweisliste(f, aktionen);
  if (l) {
    (void)Write_Nachweisliste(Fuzz_Ausgabe(), l);
    for (int i = 0; i < Get_Nachweis_Anzahl(l); ++i) (void)Count_Gruppen_Lastkollektive(Get_Nachweis(l, i));
    for (int a = 0; a < Get_Einwirkung_Anzahl(aktionen); ++a) {
      DefEinwirkung* e = Get_Einwirkung(aktionen, a);
      for (int i = 0; i < Get_Lastfall_Anzahl(e); ++i) Remove_Objekt_Referenzen(l, &Get_Lastfall(e, i)->kopf);
      Remove_Objekt_Referenzen(l, &e->kopf);
    }
    (void)Write_Nachweisliste(Fuzz_Ausgabe(), l);
  }
  Free_Nachweisliste(l);
}
