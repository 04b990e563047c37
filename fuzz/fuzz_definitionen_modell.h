// The actions model of the definitions that the import targets merge into:
// a permanent action (id 10) with a load case carrying load-case forces, an
// accidental action (id 20, type code 6) with an alternative folder and two
// load cases, and the imperfection container with one imperfection.
#pragma once

#include "definitionen/austausch.h"
#include "definitionen/einwirkungen.h"

inline DefEinwirkungsliste* Fuzz_Einwirkungsmodell()
{
    DefEinwirkungsliste* l = Create_Einwirkungsliste();
    DefEinwirkung* g = Create_Einwirkung(0, 1, 1, 10, 1, "G", 0, nullptr);
    DefEinwirkung* q = Create_Einwirkung(1, 6, 1, 20, 2, "Q", 0, nullptr);
    DefEinwirkung* c = Create_Einwirkung(1, 0, 0, IMPERFEKTIONEN_NUMMER, IMPERFEKTIONEN_NUMMER, IMPERFEKTIONEN_NAME,
                                         0, nullptr);
    c->flags2 |= EINWIRKUNG_FLAG_IMPERFEKTION;
    (void)Add_Einwirkung(l, g);
    (void)Add_Einwirkung(l, q);
    (void)Add_Einwirkung(l, c);
    DefLastfallordner* o = Create_Lastfallordner(ORDNER_ART_ALTERNATIV, q, 1, 1, 1, "A", 0, nullptr, nullptr);
    (void)Add_Lastfallordner(q, o);
    DefLastfall* lf = Create_Lastfall(1, 11, 3, "g", 0, nullptr, g, nullptr);
    DefZusatz* z = Create_Lastfall_Zusatz(DEF_TYP_FAKTORSATZ, nullptr, lf);
    z->daten = Call_Typ_Create(z->handler, z);
    (void)Add_Lastfall_Zusatz(lf, z);
    (void)Add_Lastfall(g, lf);
    (void)Add_Lastfall(q, Create_Lastfall(31, 21, 4, "q1", 0, nullptr, q, o));
    (void)Add_Lastfall(q, Create_Lastfall(1, 22, 5, "q2", 0, nullptr, q, nullptr));
    (void)Add_Lastfall(c, Create_Lastfall(1, Make_Imperfektion_Id(1), Make_Imperfektion_Nummer(1), "i", 0, nullptr, c,
                                          nullptr));
    return l;
}
