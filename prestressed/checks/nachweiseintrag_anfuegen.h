// Appending one entry of a check's own entry type: every check of a point
// grows its array by one zero-filled entry per extreme and writes the label
// of the extreme into it.  A corrupt (negative) count and exhausted memory
// are the fatal messages 6201 "<name> <code> %d" with the point number; the
// codes are the check's own ("001"/"002" for most).
//
// T needs the field bezeichnung (char[20]); its array is malloc'ed
// (Add_Feldeintrag) and released by the record that holds it.
#pragma once

#include "kit/meldung.h"
#include "prestressed/results/ergebniseintraege.h"

template <typename T>
T* Add_Bezeichneter_Eintrag(T** feld, int* anzahl, const char* name, const char* code_anzahl,
                            const char* code_speicher, int punktnummer, int komponente, int maxflag)
{
    if (*anzahl < 0) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "%s %s %d", name, code_anzahl, punktnummer);
        return nullptr;
    }
    T* e = Add_Feldeintrag(feld, anzahl);
    if (!e) {
        Show_Meldung(6201, MELDUNGSMODUS_FATAL, "%s %s %d", name, code_speicher, punktnummer);
        return nullptr;
    }
    Format_Komponentenbezeichnung(komponente, maxflag, e->bezeichnung);
    return e;
}

// The same for the entry types that also keep -1 (fest), the component,
// the min/max flag and the caller's result-set value; codes "001"/"002".
template <typename T>
T* Add_Pruefeintrag(T** feld, int* anzahl, const char* name, int punktnummer, int komponente, int maxflag, int wert)
{
    T* e = Add_Bezeichneter_Eintrag(feld, anzahl, name, "001", "002", punktnummer, komponente, maxflag);
    if (!e) return nullptr;
    e->fest = -1;
    e->komponente = komponente;
    e->maxflag = maxflag;
    e->wert = wert;
    return e;
}
