// Origin tables of the superposition: for every result point (row) and
// every component a min and a max cell, each holding the chain of entries
// that says which verification, extremisation, load collective and which
// load cases with which factors produced the value; and the label text
// made from a chain ("Nw3:Ex2[max My]:1.35*Lf1+0.7*1.5*Lf4").
//
// Ownership: a table owns its cells, its pool of entries and its list of
// referenced objects; the objects themselves (definition-model records,
// cells, paths of a request) are not owned.  Chains link pool indices, and
// entries name their object by an index into the table's object list, so a
// dump (Write/Read_Herkunftstabelle) holds no addresses.
//
// Every operation accepts a missing table or cell and then does nothing
// (status 0, or -1 where said).  Status returns: 1 success, 0 failure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

struct DefKopf;
struct DefNachweis;
struct DefExtremierung;
struct DefLastkollektiv;
struct Herkunftstabelle;

// Kind word of an entry (first matching bit decides).
inline constexpr int32_t HERKUNFT_NACHWEIS = 0x8000;        // object: DefNachweis
inline constexpr int32_t HERKUNFT_EXTREMIERUNG = 0x10000;   // object: DefExtremierung; f1 component, f2 side
inline constexpr int32_t HERKUNFT_LASTKOLLEKTIV = 0x20000;  // object: DefLastkollektiv
inline constexpr int32_t HERKUNFT_LASTFALL = 0x2000;        // term, object: DefLastfall (imperfections too)
inline constexpr int32_t HERKUNFT_EINWIRKUNG = 0x4000;      // term, object: DefEinwirkung
// Low bits of a term set by the extremisation rule (ignored by the label).
inline constexpr int32_t HERKUNFT_UNGUENSTIG = 0x0001;
inline constexpr int32_t HERKUNFT_LEITEND = 0x0002;
// Request bits: such an entry is expanded when added and never stays.
inline constexpr int32_t HERKUNFT_KOPIE = 0x10000000;         // object: Herkunftszelle
inline constexpr int32_t HERKUNFT_PFAD = 0x20000000;          // object: Herkunftspfad
inline constexpr int32_t HERKUNFT_PFAD_OHNE_LK = 0x08000000;  // path: no load-collective header
inline constexpr int32_t HERKUNFT_PFAD_LK_ZEILEN = 0x40000000;  // path: one term per row of its collective

// What a caller adds: kind, two factors and the object.
struct Herkunftseintrag {
    int32_t art = 0;
    float faktor1 = 1.0f;
    float faktor2 = 1.0f;
    const void* objekt = nullptr;
};

struct Herkunftszelle {
    int32_t anzahl = 0;   // entries in the chain
    int32_t erster = -1;  // pool index, -1 when empty
    int32_t letzter = -1;
    Herkunftstabelle* tabelle = nullptr;  // owner
};

// The object of a path request: header entries then a copied chain.
struct Herkunftspfad {
    const Herkunftszelle* zelle = nullptr;  // chained cell or none
    float faktor1 = 0.0f;  // component index of the extreme vector
    float faktor2 = 0.0f;  // side, 0.0 min, 1.0 max
    const DefLastkollektiv* lastkollektiv = nullptr;
    const DefExtremierung* extremierung = nullptr;
    const void* weiter = nullptr;  // always none in this program
    const DefNachweis* nachweis = nullptr;
};

// An entry of the pool (20 bytes, as dumped).
struct Herkunftsglied {
    int32_t art;
    float faktor1;
    float faktor2;
    int32_t objekt;  // index into the table's object list, -1 none
    int32_t naechster;  // pool index, -1 at the end of a chain
};

struct Herkunftstabelle {
    int32_t zeilen = 0;
    int32_t komponenten = 0;
    int32_t extra = 0;
    int32_t zeilenbreite = 0;  // extra + 2 * components
    int32_t laengste_kette = 0;
    std::vector<Herkunftszelle> zellen;  // zeilen * zeilenbreite + 1; the last heads the free list
    std::vector<Herkunftsglied> pool;
    std::vector<const void*> objekte;    // grows only; entries name objects by index here
    // The index of each object in `objekte`, open-addressed: a power-of-two
    // count of places, at most half of them taken, an empty place null.
    struct Objektplatz {
        const void* objekt;
        int32_t index;
    };
    std::vector<Objektplatz> objektindex;
    const void* letztes_objekt = nullptr;  // the object looked up last and its index
    int32_t letzter_index = -1;
    Herkunftszelle* frei() { return &zellen.back(); }
};

// New table with rows * (extra + 2 * components) empty cells and an empty
// pool; negative counts become 0.  None when memory runs out or the cell
// count does not fit an int32.
Herkunftstabelle* Create_Herkunftstabelle(int zeilen, int komponenten, int extra);
void Free_Herkunftstabelle(Herkunftstabelle* tabelle);
struct Herkunftstabelle_Loeschen {
    void operator()(Herkunftstabelle* t) const { Free_Herkunftstabelle(t); }
};
using HerkunftstabellePtr = std::unique_ptr<Herkunftstabelle, Herkunftstabelle_Loeschen>;

// Empties every cell, longest chain 0, the whole pool into the free list
// in index order.  1, or 0 without table.
int Reset_Herkunftstabelle(Herkunftstabelle* tabelle);

// side 0 min, 1 max.  None outside the table.
Herkunftszelle* Get_Herkunftszelle(Herkunftstabelle* tabelle, int zeile, int komponente, int seite);
Herkunftszelle* Get_Herkunftszelle_Extra(Herkunftstabelle* tabelle, int zeile, int index);

[[nodiscard]] int Set_Herkunft(const Herkunftseintrag& eintrag, Herkunftszelle* zelle);
[[nodiscard]] int Add_Herkunft(const Herkunftseintrag& eintrag, Herkunftszelle* zelle);
[[nodiscard]] int Prepend_Herkunft(const Herkunftseintrag& eintrag, Herkunftszelle* zelle);
[[nodiscard]] int Set_Herkunft_Kopie(const Herkunftszelle* quelle, Herkunftszelle* zelle, float faktor);
[[nodiscard]] int Add_Herkunft_Kopie(const Herkunftszelle* quelle, Herkunftszelle* zelle, float faktor);
// One term per row: 0x4000 for an action row, 0x2000 for a load-case row,
// others skipped; factor 1 = factor * the row's first factor.
[[nodiscard]] int Add_Lastkollektiv_Herkunft(const DefLastkollektiv* lk, Herkunftszelle* zelle, float faktor);
// Empties the cell; its entries go to the front of the free list.
void Release_Herkunftskette(Herkunftszelle* zelle);

// Dump for the scratch file of the point-wise superposition: int32 cell
// count, per cell count/first/last, int32 pool capacity, the pool entries,
// int32 object count and nothing else (objects stay in the table, indices
// only).  Read back only into the table that wrote it; a cell count that
// does not match or a short read resets the table and gives 0.
[[nodiscard]] int Write_Herkunftstabelle(FILE* stream, const Herkunftstabelle* tabelle);
[[nodiscard]] int Read_Herkunftstabelle(FILE* stream, Herkunftstabelle* tabelle);

// Label flags.
inline constexpr int HERKUNFT_OHNE_NACHWEIS = 0x01;
inline constexpr int HERKUNFT_OHNE_EXTREMIERUNG = 0x02;
inline constexpr int HERKUNFT_OHNE_LASTKOLLEKTIV = 0x04;
inline constexpr int HERKUNFT_MIT_KOMPONENTE = 0x08;

// "%.3f" without trailing zeros and point (1.350 -> "1.35", 2.000 -> "2").
void Format_Faktor(char* puffer, int groesse, double faktor);
// The label of a chain; length, or -1 without buffer or cell.  The buffer
// is always terminated; a label that does not fit ends in "...".  With
// HERKUNFT_MIT_KOMPONENTE the names must cover every component index the
// chain's extremisation headers carry.
int Format_Herkunft(char* puffer, int groesse, const Herkunftszelle* zelle, int flags,
                    const char* const* komponentennamen);
// Where a printed label goes in its line: the lead text, the width of the
// first piece, the prefix of each continuation line and the width of its
// piece (0 or less: no continuation lines), the fill character (0: none).
struct Herkunftsumbruch {
    const char* vortext = nullptr;
    int erste_breite = 0;
    const char* fortsetzung = nullptr;
    int fortsetzung_breite = 0;
    char fuellzeichen = 0;
};
// Prints the label (Format_Herkunft with the flags and names) after the
// lead text, cut into pieces of the first and then the continuation width,
// cutting before a "+" where the piece holds one after its first
// character; pieces are filled up with the fill character.  1 done, 0 on a
// write or label error.
[[nodiscard]] int Print_Extremwert_Herkunft(FILE* stream, const Herkunftszelle* zelle, int flags,
                                            const char* const* komponentennamen, const Herkunftsumbruch& umbruch);
