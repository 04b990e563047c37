// Import of an "EINWIRK-2003" block into the actions model of the
// definitions, as the actions editor hands it back: merged into a model
// with every kind.  A refused block must leave the model exactly as it was
// (the target aborts otherwise); an accepted one is exported again.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "definitionen/austausch.h"
#include "definitionen/def_wurzeln.h"
#include "definitionen/einwirkungen.h"
#include "fuzz/fuzz_rahmen.h"
#include "kit/faktorsatz.h"

namespace {

DefEinwirkungsliste* Modell()
{
    DefEinwirkungsliste* l = Create_Einwirkungsliste();
    DefEinwirkung* g = Create_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
    DefEinwirkung* q = Create_Einwirkung(1, 2, 1, 2, 2, "Q", 0, nullptr);
    DefEinwirkung* c = Create_Einwirkung(1, 0, 0, IMPERFEKTIONEN_NUMMER, IMPERFEKTIONEN_NUMMER, IMPERFEKTIONEN_NAME,
                                         0, nullptr);
    c->flags2 |= EINWIRKUNG_FLAG_IMPERFEKTION;
    (void)Add_Einwirkung(l, g);
    (void)Add_Einwirkung(l, q);
    (void)Add_Einwirkung(l, c);
    DefLastfallordner* o = Create_Lastfallordner(ORDNER_ART_ALTERNATIV, q, 1, 1, 1, "A", 0, nullptr, nullptr);
    (void)Add_Lastfallordner(q, o);
    DefLastfall* lf = Create_Lastfall(1, 1, 1, "g", 0, nullptr, g, nullptr);
    DefZusatz* z = Create_Lastfall_Zusatz(DEF_TYP_FAKTORSATZ, nullptr, lf);
    z->daten = Call_Typ_Create(z->handler, z);
    (void)Add_Lastfall_Zusatz(lf, z);
    (void)Add_Lastfall(g, lf);
    (void)Add_Lastfall(q, Create_Lastfall(31, 2, 2, "q", 0, nullptr, q, o));
    (void)Add_Lastfall(c, Create_Lastfall(1, Make_Imperfektion_Id(1), Make_Imperfektion_Nummer(1), "i", 0, nullptr, c,
                                          nullptr));
    return l;
}

std::string Text(const DefEinwirkungsliste* l)
{
    FILE* f = std::tmpfile();
    std::string s;
    if (!f) return s;
    (void)Write_Einwirkungsliste(f, l);
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    std::fclose(f);
    return s;
}

}  // namespace

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  Set_Aktuelle_Einwirkungsliste(Modell());
  const std::string vorher = Text(Get_Aktuelle_Einwirkungsliste());
  if (Import_Einwirk_2003(f)) {
    (void)Export_Einwirk_2003(Fuzz_Ausgabe());
  } else if (Text(Get_Aktuelle_Einwirkungsliste()) != vorher) {
    std::abort();
  }
  Free_Einwirkungsliste(Set_Aktuelle_Einwirkungsliste(nullptr));
}
