// Type data of a verification of the definitions model: its check number,
// ten values and ten ints for the check plug-in, and one flag word per
// structural element of its check group (bit 0 = the verification applies
// at that element).  Values, ints and flags lie in one heap block behind
// the record.
#pragma once

#include <cstdint>
#include <memory>

struct Komponentenbeschreibung;
struct NachweisPlugin;
struct Ausgabehaken;

// Description of a check group, built and owned by the check run; the
// fields the superposition reads.
struct Nachweisgruppenbeschreibung {
    int32_t punktanzahl;        // points of the batch
    const int32_t* punkt_element;  // per point the index of its element, or null
    int32_t elementanzahl;
    const int32_t* elementnummern;  // sorted
    int32_t frei;
    Komponentenbeschreibung* komponenten;
    NachweisPlugin* plugin;
    Ausgabehaken* haken;
    void* punktgruppen[2];
};

inline constexpr int WERTELISTE_WERTE = 10;  // n and m of every creator of the programs
inline constexpr int WERTELISTE_MAX = 1 << 20;  // largest n, m and element count

struct Werteliste {
    int32_t id;       // check number of the verification
    int32_t n;        // values
    double* werte;
    int32_t m;        // ints
    int32_t* ints;
    int32_t flaggenanzahl;   // element count of the description (0 without)
    int32_t* elementflags;
    const Nachweisgruppenbeschreibung* beschreibung;  // from the lookup; not owned
    void* extra;  // owned by the definitions model, freed there first
};

inline constexpr int32_t ELEMENTFLAG_AKTIV = 1;

using Nachweisgruppen_Suche = const Nachweisgruppenbeschreibung* (*)(int id, int n);

// New record with everything 0; negative counts become 0.  The lookup (may
// be null) gives the description, whose element count sizes the flags.
// Null when a count exceeds WERTELISTE_MAX or memory runs out.
Werteliste* Create_Werteliste(int id, int n, int m, Nachweisgruppen_Suche suche);
// Frees block and record (null-safe).
void Free_Werteliste(Werteliste* w);

// 1 when the verification applies at a point: no map, an entry outside the
// elements, or bit 0 of the element's flag set.
int Is_Punkt_Aktiv(const Werteliste* w, int punkt);

struct Werteliste_Loeschen {
    void operator()(Werteliste* w) const { Free_Werteliste(w); }
};
using WertelistePtr = std::unique_ptr<Werteliste, Werteliste_Loeschen>;
