// Labels and result entries of the extremes that the check engine hands to
// the checks of a check point: the short label of an extreme (" max M<y>",
// " min - " ...) that the result tables print in their first column, and
// the generic result entry of 52 words that the checks append one per
// extreme.
//
// A word is 4 bytes; the words not named below are the check's own.  The
// entry array belongs to the result record that holds it; it is grown with
// realloc and released with free.
#pragma once

#include <cstdint>

// Components of the 16-value vector of a result point.
enum Ergebniskomponente : int {
    KOMPONENTE_KOLLEKTIV = -1,  // a whole load collective
    KOMPONENTE_U = 0,
    KOMPONENTE_UY = 1,
    KOMPONENTE_UZ = 2,
    KOMPONENTE_V = 3,
    KOMPONENTE_VY = 4,
    KOMPONENTE_VZ = 5,
    KOMPONENTE_N = 6,
    KOMPONENTE_QY = 7,
    KOMPONENTE_QZ = 8,
    KOMPONENTE_T = 9,
    KOMPONENTE_MY = 10,
    KOMPONENTE_MZ = 11,
    KOMPONENTE_ECKE1 = 12,  // concrete stresses at the four characteristic corners
    KOMPONENTE_ECKE2 = 13,
    KOMPONENTE_ECKE3 = 14,
    KOMPONENTE_ECKE4 = 15,
};
inline constexpr int ERGEBNISKOMPONENTEN = 16;

// Min/max flag of an extreme.
enum Extremart : int {
    EXTREM_MIN = 0,
    EXTREM_MAX = 1,
};

// Room of a label: at most 11 characters and the terminating zero.
inline constexpr int KOMPONENTENBEZEICHNUNG_GROESSE = 12;

// Writes the lead (" min ", " max ", "  ---" for any other flag) and the
// label of the component (symbols of the output font as single bytes:
// 0xC1 subscript y (eta), 0xD3 subscript z (zeta), 0xCC the stress sign) into ziel,
// which must hold KOMPONENTENBEZEICHNUNG_GROESSE bytes.  Returns ziel.
char* Format_Komponentenbezeichnung(int komponente, int maxflag, char* ziel);

// The generic entry: words 0..4 the label (20 bytes, zero-terminated),
// 15 and 16 two ints of the caller, 35 the value -1, 36 the component, 37
// the min/max flag, 38 and 39 two ints of the caller, 50 an int of the
// caller; the rest is the check's own.
inline constexpr int NACHWEISEINTRAG_WORTE = 52;
struct Nachweiseintrag {
    int32_t wort[NACHWEISEINTRAG_WORTE];
};
inline constexpr int EINTRAG_WORT_FEST = 35;
inline constexpr int EINTRAG_WORT_KOMPONENTE = 36;
inline constexpr int EINTRAG_WORT_MAXFLAG = 37;

// The label text of the entry (words 0..4).
char* Get_Eintragsbezeichnung(Nachweiseintrag* e);
const char* Get_Eintragsbezeichnung(const Nachweiseintrag* e);

enum Eintrag_Ergebnis : int {
    EINTRAG_ANGEFUEGT = 0,
    EINTRAG_ANZAHL_UNGUELTIG = 1,   // negative count: nothing changed
    EINTRAG_KEIN_SPEICHER = 2,      // the array could not grow: array and count unchanged
};

// Grows *feld by one zero-filled entry (to *anzahl + 1 entries) and fills
// it as above; *anzahl grows by one.  For tests: the checks append entries
// of their own types (Add_Feldeintrag), the tests fill the generic records
// with this.
[[nodiscard]] int Add_Nachweiseintrag(Nachweiseintrag** feld, int wort50, int* anzahl, int wort39, int komponente,
                                      int maxflag, int wort38, int wort15, int wort16);

// Grows a typed entry array by one zero-filled entry; the address of the
// new entry, or null (array and count unchanged) for a negative count or
// exhausted memory.  For the result records whose entries are their own
// structs (plain data).
void* Add_Feldeintrag(void** feld, int* anzahl, int groesse);
template <typename T>
T* Add_Feldeintrag(T** feld, int* anzahl)
{
    void* p = *feld;
    T* neu = static_cast<T*>(Add_Feldeintrag(&p, anzahl, static_cast<int>(sizeof(T))));
    *feld = static_cast<T*>(p);
    return neu;
}
