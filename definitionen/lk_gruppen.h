// Load-collective groups of the definitions model: the type data of a
// type-100 group (a generation rule of the verifications editor, whose load
// collectives are generated on demand by the editor's generator), the plain
// list of collectives of a type-0 group, the reader of generated collectives
// in the check engine's kernel form, and the table of the parameter data of
// the verification root.
//
// Which table a group gets is the host's choice
// (Set_Lastkollektivgruppe_Typhandler_Getter, definitionen/def_nachweise.h);
// the tables here are what it hands out.
//
// Ownership: type-100 data owns its items, factor rows and its collection
// of generated collectives; a collection owns its collectives (their
// `gruppe` word names the group, their owner is the group's verification;
// neither is owned).  The list table's data is the collection itself.
#pragma once

#include "definitionen/def_nachweise.h"

#include <cstdint>
#include <cstdio>

// ---- collections of generated collectives -------------------------------------------

struct LKGruppe_Ergebnis {
    int32_t typ;                // 0
    PtrArray* lastkollektive;   // DefLastkollektiv*, owned
};

inline constexpr int LKGRUPPE_MAX_LASTKOLLEKTIVE = 100000;  // collectives read from the kernel form
inline constexpr int LKGRUPPE_MAX_ZEILEN = DEF_MAX_ZEILEN;  // rows of one of them
inline constexpr int LKGRUPPE_NAME_MAX = 99;

LKGruppe_Ergebnis* Create_LKGruppe_Ergebnis(int kapazitaet);
int Get_LKGruppe_Ergebnis_Anzahl(const LKGruppe_Ergebnis* e);
DefLastkollektiv* Get_LKGruppe_Ergebnis_Element(const LKGruppe_Ergebnis* e, int i);  // none outside 0..count-1
// Frees the collectives from the last to the first, then the list and the
// record.
void Free_LKGruppe_Ergebnis(LKGruppe_Ergebnis* e);

// Reads generated collectives in kernel form (" %d /" count line, per
// collective its number, kind word, row count and name, then its rows of a
// reference and two factors).  Each collective gets id = its number,
// number = the group's number + its position, art 2 (load-case rows) when
// the kind word without 0x100 and 0x200 is 0, else 1 (action rows), plus
// 0x100000 for 0x100 and 0x200000 for 0x200.  References resolve by id in
// the action root (a negative one is the imperfection of that index).  On
// any failure the message of the failure is printed (Print_Meldung), the
// collection freed and none returned.
LKGruppe_Ergebnis* Read_LKGruppe_Ergebnis(FILE* stream, DefLastkollektivgruppe* gruppe,
                                          const DefEinwirkungsliste* einwirkungen);

inline constexpr int32_t LKGRUPPE_ART_SONDERLAST = 0x100000;  // kind word 0x100
inline constexpr int32_t LKGRUPPE_ART_ERDBEBEN = 0x200000;    // kind word 0x200
// art of the collectives a type-100 group generates.
inline constexpr int32_t LKGRUPPE100_ART = 0x10000001;

// ---- type-100 data ----------------------------------------------------------------------

inline constexpr int LKGRUPPE100_VERSION = 3;
inline constexpr int LKGRUPPE100_EINSTELLUNGEN = 7;
inline constexpr int LKGRUPPE100_FLAG_GENERIERT = 1;
inline constexpr int LKGRUPPE100_MAX_ELEMENTE = 100000;    // items read
inline constexpr int LKGRUPPE100_MAX_FAKTORZEILEN = 100000; // each of n1, n2, n3 read

struct LKGruppe100Element {
    int32_t werte[4];
};

struct LKGruppe100Faktorzeile {
    int32_t werte[2];
    float faktoren[4];
};

struct LKGruppe100Daten {
    int32_t typ;       // 100
    int32_t version;   // 3
    int32_t flags;     // LKGRUPPE100_FLAG_GENERIERT
    int32_t generiert; // number of generated collectives
    int32_t elementanzahl;
    LKGruppe100Element* elemente;  // owned; none for no items
    int32_t einstellungen[LKGRUPPE100_EINSTELLUNGEN];  // defaults -1, -1, -1, 0, 0, 0, 1
    int32_t n1, n2, n3;                                // factor-row counts of the three blocks
    LKGruppe100Faktorzeile* faktorzeilen;              // n1 + n2 + n3 rows, the blocks in order; owned
    int32_t weitere[2];                                // defaults 1, 1
    LKGruppe_Ergebnis* ergebnis;                       // generated collection, owned; none before generation
};

// New data with that many items (zeroed) and factor rows (zeroed), the
// defaults elsewhere; counts below 0 count as 0; none above the bounds or
// without memory.
LKGruppe100Daten* Alloc_LKGruppe100_Daten(int elemente, int n1, int n2, int n3);
// Keeps what fits: items cut or extended (new ones zeroed; a count below 1
// frees them), each row block keeps its first min(old, new) rows at the
// start of its new place; counts below 0 count as 0.  0 (data unchanged)
// for no data, counts above the bounds or no memory.
[[nodiscard]] int Resize_LKGruppe100_Daten(LKGruppe100Daten* d, int elemente, int n1, int n2, int n3);
void Free_LKGruppe100_Daten(LKGruppe100Daten* d);

// Text form (project file and the group block of the exchange use the same
// values): version, generated count, item count, the seven settings; the
// items; n1, n2, the two further ints, n3; the factor rows.
// Write: 1 when the data is type-100 data and every print succeeded.
// Read: versions above 3 refused; version 1 ends after the items; counts
// refused when negative (item count) or above the bounds (negative row
// counts count as 0); factors must be finite and fit a float; the data read
// gets version 3 and flags 0 (generated again on its next use).  None on
// any failure.
[[nodiscard]] int Write_LKGruppe100_Daten(FILE* stream, void* daten, const DefTyphandler* tabelle);
void* Read_LKGruppe100_Daten(FILE* stream, void* gruppe, void* einwirkungen);

// Generates the collectives of the group through the verifications editor:
// both blocks of the current roots into the editors' models through the
// exchange file, the editor's generator writes the rule's collectives in
// kernel form, read back into the group (lk_generierung.cpp).  The editor's
// rule of a group is its place among the type-100 groups with data of its
// verification (those the export hands over).  With `alle` every other
// type-100 group of the current root not yet generated is done from the
// same editor model.  Already generated: 1 at once.  1 on success; 0 when
// the group's verification is not in the current root, an exchange step or
// the read-back fails, or the generator's search went past its limit (the
// group is then flagged generated, without collectives): the group is left
// without collection, "Fehler: Lastkollektivgruppe %d: Die Lastkollektive
// wurden nicht generiert." is printed and the host notification gets 2.
// Not re-entrant: a call during a generation gives 0.
[[nodiscard]] int Generate_Lastkollektivgruppe(DefLastkollektivgruppe* gruppe, LKGruppe100Daten* d, int alle);

// The slots of the type-100 table.  Each checks that the data (the group's
// data, or `daten`) is type-100 data of the table's type and gives 0 or
// none otherwise.  Count and item generate first when needed (with "all").
void* Create_LKGruppe100_Daten(void* gruppe);  // none without group
void Destroy_LKGruppe100_Daten(void* daten, const DefTyphandler* tabelle);
void Nop_LKGruppe100(void* gruppe, void* entfernt, const DefTyphandler* tabelle);
int Get_LKGruppe100_Anzahl(void* gruppe, const DefTyphandler* tabelle);
void* Get_LKGruppe100_Element(void* gruppe, int i, const DefTyphandler* tabelle);
int Get_LKGruppe100_Art(const DefTyphandler* tabelle);  // LKGRUPPE100_ART, for any table

// The slots of the list table (type 0): the data is a collection.  Write
// gives the collectives in the kernel form that Read_LKGruppe_Ergebnis
// reads ("%d /" count line, per collective "<id> <kind word> <rows>
// «name» /", per row "<reference> <second factor> <first factor> /"; an
// imperfection as minus its index), so that a group read back has them all;
// it fails when a collective, row or row object is missing.  Forget (also
// of the type-100 table) takes the rows of the removed object out of the
// collectives the group holds.
void* Create_LKGruppeListe_Daten(void* gruppe);
void Destroy_LKGruppeListe_Daten(void* daten, const DefTyphandler* tabelle);
void* Read_LKGruppeListe_Daten(FILE* stream, void* gruppe, void* einwirkungen);
[[nodiscard]] int Write_LKGruppeListe_Daten(FILE* stream, void* daten, const DefTyphandler* tabelle);
void Nop_LKGruppeListe(void* gruppe, void* entfernt, const DefTyphandler* tabelle);
int Get_LKGruppeListe_Anzahl(void* gruppe, const DefTyphandler* tabelle);
void* Get_LKGruppeListe_Element(void* gruppe, int i, const DefTyphandler* tabelle);
int Get_LKGruppeListe_Art(const DefTyphandler* tabelle);  // 0

const DefTyphandler* Get_LKGruppe100_Typhandler();
const DefTyphandler* Get_LKGruppeListe_Typhandler();

// ---- parameter data of the verification root ----------------------------------------------

inline constexpr int NACHWEIS_PARAMETER_FAKTOREN = 8;
// The factors are entered on "Allgemeine Nachweiseinstellungen" in fields
// of five characters ("%5.2f"): a value beyond 99999 (either sign) is no
// value of the sheet and is refused by both readers.
inline constexpr double NACHWEIS_PARAMETER_FAKTOR_GRENZE = 99999.0;

// The general verification settings in the order of the exchange's "Para"
// line: snow flag, two ints, eight factors.
struct NachweisParameter {
    int32_t schnee;
    int32_t werte[2];
    double faktoren[NACHWEIS_PARAMETER_FAKTOREN];
};

// Defaults: snow 0, ints 4 and 1, factors 1.5, 1.15, 1.3, 1.0, 1.5, 1.15,
// 1.5, 1.15.
// The slots of the table (type 100, the first five slots); create takes the
// root and gives the defaults.  Text: " 1", the three ints, the eight
// factors (" %.3f ").  Read: none (nothing kept) when a value is missing,
// not finite or a factor beyond NACHWEIS_PARAMETER_FAKTOR_GRENZE.  Neither program's root getter hands the table out.
void* Create_Nachweis_Parameter(void* liste);
void Free_Nachweis_Parameter(void* daten, const DefTyphandler* tabelle);
void* Read_Nachweis_Parameter(FILE* stream, void* liste, void* kontext);
[[nodiscard]] int Write_Nachweis_Parameter(FILE* stream, void* daten, const DefTyphandler* tabelle);
const DefTyphandler* Get_Nachweis_Parameter_Typhandler();
