// Appending one entry of a check's own entry type: every check of a point
// grows its array by one zero-filled entry per extreme and writes the label
// of the extreme, -1, the component, the min/max flag and the caller's
// result-set value into it.  A corrupt (negative) count and exhausted
// memory are the fatal messages 6201 "<name> 001 %d" and "<name> 002 %d"
// with the point number.
//
// T needs the fields bezeichnung (char[20]), fest, komponente, maxflag and
// wert; its array is malloc'ed (Add_Feldeintrag) and released by the
// record that holds it.
#pragma once

#include "kit/meldung.h"
#include "prestressed/checks/ergebniseintraege.h"

template <typename T>
T* Add_Pruefeintrag(T** feld, int* anzahl, const char* name, int punktnummer, int komponente, int maxflag, int wert)
{
    if (*anzahl < 0) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "%s 001 %d", name, punktnummer);
        return nullptr;
    }
    T* e = Add_Feldeintrag(feld, anzahl);
    if (!e) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "%s 002 %d", name, punktnummer);
        return nullptr;
    }
    Format_Komponentenbezeichnung(komponente, maxflag, e->bezeichnung);
    e->fest = -1;
    e->komponente = komponente;
    e->maxflag = maxflag;
    e->wert = wert;
    return e;
}
